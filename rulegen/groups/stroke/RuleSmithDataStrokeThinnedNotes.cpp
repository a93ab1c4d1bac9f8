// What the phrase thinning (set 281) and the tap set (236) leave behind. Set
// 267 counts, on each chord head, how many of the chord's first six notes
// (highest first) are tied as a later half (bit 23 of register 9) or marked
// to be erased (bit 26), and leaves the count as its probability; the Lumo
// strum of the timbre-noise group reads it. Set 266 deletes every note marked
// to be erased.

#include "rulegen/groups/stroke/RuleSmithDataStroke.h"

namespace {

using Lines = const char* const[];

// The rule text works in three stages. It fills an event array with the chord, sorts it and takes
// entries 0 to 5; it replaces entries past the chord's size, so that six valid events exist; it
// then sums two bits over them. In a chord of three, _val12 to _val14 are 1 and _val15 to _val17
// are 0, so the last three events are the head, and their zero switches keep them out of the sums.
// With one note tied and another both tied and marked, _val3 is 2, _val5 is 1 and the result 3.
// The highest result is 12; a seventh note is not looked at.
constexpr Lines kThinnedCount = {
    "; on chord heads: the chord's notes, highest first",
    "#val1:_thisEvnt.Prob127",
    "#func2:CQuarnSrchBreak( _val1)",
    "#sub20( _thisEvnt, &_evnt7, &_evnt8)",
    "#func1:CQuarnSrchClrAllArrayEvnt()",
    "#func3:CQuarnSrchPutArrayEvntAreaEvnt( _evnt7, _evnt8, &_val2)",
    "#func4:CQuarnSrchBreak( _val2)",
    "#func6:CQuarnSrchSortArrayEvntType( 1, &_val4)",
    "#func7:CQuarnSrchGetArrayEvnt( 0, &_evnt1)",
    "#func8:CQuarnSrchGetArrayEvnt( 1, &_evnt2)",
    "#func9:CQuarnSrchGetArrayEvnt( 2, &_evnt3)",
    "#func10:CQuarnSrchGetArrayEvnt( 3, &_evnt4)",
    "#func11:CQuarnSrchGetArrayEvnt( 4, &_evnt5)",
    "#func12:CQuarnSrchGetArrayEvnt( 5, &_evnt6)",
    "; entries past the chord's size stand for the head and are not read",
    "#sub19( _thisEvnt, &_val11)",
    "#func5:CQuarnSrchValMore( _val11, 0,  &_val12)",
    "#func13:CQuarnSrchValMore( _val11, 1,  &_val13)",
    "#func14:CQuarnSrchValMore( _val11, 2,  &_val14)",
    "#func15:CQuarnSrchValMore( _val11, 3,  &_val15)",
    "#func16:CQuarnSrchValMore( _val11, 4,  &_val16)",
    "#func17:CQuarnSrchValMore( _val11, 5,  &_val17)",
    "#func18:CQuarnSrchSelEvntSw( _val12,  _thisEvnt, _evnt1, &_evnt9)",
    "#func19:CQuarnSrchSelEvntSw( _val13,  _thisEvnt, _evnt2, &_evnt10)",
    "#func20:CQuarnSrchSelEvntSw( _val14,  _thisEvnt, _evnt3, &_evnt11)",
    "#func21:CQuarnSrchSelEvntSw( _val15,  _thisEvnt, _evnt4, &_evnt12)",
    "#func22:CQuarnSrchSelEvntSw( _val16,  _thisEvnt, _evnt5, &_evnt13)",
    "#func23:CQuarnSrchSelEvntSw( _val17,  _thisEvnt, _evnt6, &_evnt14)",
    "; notes tied by the thinning (bit 23 of register 9)",
    "#func24:CQuarnSrchGetNoteInfoBitType(_val12,_evnt9,9,23, &_val24)",
    "#func25:CQuarnSrchGetNoteInfoBitType(_val13,_evnt10,9,23, &_val25)",
    "#func26:CQuarnSrchGetNoteInfoBitType(_val14,_evnt11,9,23, &_val26)",
    "#func27:CQuarnSrchGetNoteInfoBitType(_val15,_evnt12,9,23, &_val27)",
    "#func28:CQuarnSrchGetNoteInfoBitType(_val16,_evnt13,9,23, &_val28)",
    "#func29:CQuarnSrchGetNoteInfoBitType(_val17,_evnt14,9,23, &_val29)",
    "#val3:_val24+_val25+_val26+_val27+_val28+_val29",
    "; notes marked to be erased (bit 26 of register 9); a note with both counts twice",
    "#func30:CQuarnSrchGetNoteInfoBitType(_val12,_evnt9,9,26, &_val30)",
    "#func31:CQuarnSrchGetNoteInfoBitType(_val13,_evnt10,9,26, &_val31)",
    "#func32:CQuarnSrchGetNoteInfoBitType(_val14,_evnt11,9,26, &_val32)",
    "#func33:CQuarnSrchGetNoteInfoBitType(_val15,_evnt12,9,26, &_val33)",
    "#func34:CQuarnSrchGetNoteInfoBitType(_val16,_evnt13,9,26, &_val34)",
    "#func35:CQuarnSrchGetNoteInfoBitType(_val17,_evnt14,9,26, &_val35)",
    "#val5:_val30+_val31+_val32+_val33+_val34+_val35",
    "#val10:_val3+_val5",
    "#prob:_val10",
};

// The break comes before the probability and the delete expression, so a note with bit 26 clear
// leaves the rule there and stays. The test looks at the single event and not at its chord, so one
// note of a chord can go while the others remain.
constexpr Lines kEraseNote = {
    "; every note marked to be erased (bit 26 of register 9), chord head or not",
    "#func1:CQuarnSrchGetNoteInfoBit( _thisEvnt, 9, 26, &_val1)",
    "#func2:CQuarnSrchBreak( _val1)",
    "#prob:1",
    "#exp1:CQuarnExpDel( 1{_thisEvnt})",
};

} // namespace

int CRuleSmithDataStroke::MakeCheckPhraseMabiki()
{
    // The number ties this text to set 267, whose probability other rules read, so number and name
    // have to stay as their readers expect.
    PutSet(267, "CheckPhraseMabiki");
    PutName("CheckPhraseMabiki");
    PutDir();
    Put(";");
    Put("; Counts the thinned and erased notes of each chord.");
    Put(";");
    PutLines(kThinnedCount);
    // 1 reports that text was written; a generator without a text answers 0.
    return 1;
}

int CRuleSmithDataStroke::MakeEraseNote()
{
    PutSet(266, "EraseNote");
    PutName("EraseNote");
    Put(";");
    Put("; Erases the notes marked to be erased.");
    Put(";");
    // Here the directory line follows the heading comment, while set 267 puts it before; the calls
    // append in this order, so moving one changes the generated text.
    PutDir();
    PutLines(kEraseNote);
    return 1;
}
