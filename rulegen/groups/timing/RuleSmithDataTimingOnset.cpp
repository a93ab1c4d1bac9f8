// The sets that move onsets: the shifted upper note of a two-note chord
// (101), swing of even beats (1) and random timing by chord (202).

#include "rulegen/groups/timing/RuleSmithDataTiming.h"

#include "rulegen/framework/RuleTextWriter.h"

#include <string>

// Writes three rule sets as text: a shift of one note in a two-note chord, swing, and a random
// shift per chord. Each method opens its set with BeginSet, prints the group's parameters in as
// numbers and appends fixed statements through the writer. The statements hand data on through
// numbered _val and _evnt slots, so renumbering one means changing its readers too. An onset
// change comes with a duration change, which decides where the note ends. The random set is
// completed by two helpers, for the chord and for the chord before it, which share the amount in
// _val3.
int CRuleSmithDataTiming::MakeChordSft()
{
    CRuleTextWriter w = BeginSet(101, "ChordSft");
    w.Put("#dir:0");
    w.Put("; the higher note of a chord of exactly two notes starts later, keeps its end and changes its velocity");
    // _val9 is 1920 divided by 2 to the power _val13, which comes from the meter at the note's
    // time: _val13 at 2 gives 480, at 3 it gives 240.
    w.Lines({
        "#func11:CQuarnSrchMstrMeter( _thisEvnt.Time, &_val10, &_val13)",
        "#func12:CQuarnSrchPow( 2, _val13, &_val14)",
        "#val9:1920 / _val14",
    });
    // The chord window is 0.05 of _val9, so 480 gives 24 and 240 gives 12. The time filter on the
    // array uses it to decide which notes count as one chord.
    w.PutF("#val7:_val9 * %5.2lf  ; starting together", 0.05);
    // The shift is used twice, added to the onset and subtracted from the duration. A negative
    // value therefore starts the note earlier and makes it longer.
    w.PutF("#val11:%d", m_iChordTs);
    w.PutF("#val12:%d", m_sChordVs);
    // Two tests leave a count of exactly two: _val22 needs more than one note, and _val23, being 1
    // - _val1, drops to 0 once there are more than two. The array is sorted twice, first for
    // _evnt1, which the searched area uses, then for _evnt2, the note that is changed; both are
    // fetched before the array is cleared again. With a shift of 10, onset 100 and duration 200
    // become 110 and 190, so the end stays at 300.
    w.Lines({
        "#func9:CQuarnSrchClrAllArrayEvnt()",
        "#func17:CQuarnSrchPutArrayEvntNumWrkNext( _thisEvnt, 20, &_val19)",
        "#func20:CQuarnSrchRmvArrayEvntTimeCmp( _val7, &_val21)",
        "#func21:CQuarnSrchValMore( _val21, 1, &_val22)",
        "#func7:CQuarnSrchBreak( _val22)",
        "#func18:CQuarnSrchSortArrayEvntType( 5, &_val20)",
        "#func19:CQuarnSrchGetArrayEvnt( 0, &_evnt1)",
        "#func2:CQuarnSrchValMore( _val21, 2, &_val1)",
        "#func22:CQuarnSrchSetSearchedAreaThis( _val1, _thisEvnt, _evnt1)",
        "#val23:1 - _val1",
        "#func23:CQuarnSrchBreak( _val23)",
        "#prob:1.00",
        "#func1:CQuarnSrchSortArrayEvntType( 1, &_val6)",
        "#func8:CQuarnSrchGetArrayEvnt( 0, &_evnt2)",
        "#func10:CQuarnSrchClrAllArrayEvnt()",
        "#func3:CQuarnSrchGetNoteInfo( _evnt2, 0, &_val5)",
        "#val4:_val5 + _val11",
        "#func4:CQuarnSrchPutNoteInfo( _evnt2, 0, _val4)",
        "#func13:CQuarnSrchGetNoteInfo( _evnt2, 1, &_val15)",
        "#val8:_val15 - _val11",
        "#func14:CQuarnSrchPutNoteInfo( _evnt2, 1, _val8)",
        "#func5:CQuarnSrchGetNoteInfo( _evnt2, 3, &_val3)",
        "#val2:_val3 + _val12",
        "#func6:CQuarnSrchPutNoteInfo( _evnt2, 3, _val2)",
        "#func15:CQuarnSrchSetSearchedThis(1, _evnt2)",
    });
    return 1;
}

// Forwards: backwards would read the next note's information after that
// note was changed.
int CRuleSmithDataTiming::MakeSwing()
{
    // The swing works on pairs of groups: a note near the middle of a pair moves to the swung
    // split, while its note-off is judged separately by the onset of a following note. The two
    // decisions end in the gates _val236 and _val36, which blend old and new values, so with both
    // at 0 the note keeps its onset and duration.
    const double factor = CRuleTextWriter::Num(GetSwingGrpFactor());
    const double triplet = m_cSwing1SwTri ? 0.6666667 : 1.0;
    CRuleTextWriter w = BeginSet(1, "swing");
    w.Put("#dir:0");
    w.Put("; the group time of the note, scaled to the swing note value");
    w.Put("#val3:_thisEvnt.Prob22");
    // Both factors are printed with two decimals, so the triplet factor reaches the text as 0.67.
    // With _val3 at 480 and a factor of 1, _val1 is 321.6 with triplets and 480 without.
    w.PutF("#val1:_val3 * %5.2lf * %5.2lf", factor, triplet);
    // A tenth of the group is the margin for the time comparisons below, 48 for a group of 480.
    w.Put("#val2:(_val1 * 1 )/ 10");
    // The rate is the share of a pair that comes before the split. With _val1 at 480 the pair
    // _val7 is 960, so 0.5 puts _val8 at the even 480 and 0.6 puts it at 576.
    w.PutF("#val4:%7.4lf", CRuleTextWriter::Num(m_dSwing1Rate));
    // With _val1 at 480, the margin is added before the remainder by _val7, so a note 10 early
    // gives 38 instead of 950 and still counts as near the start; a note at 480 gives 528, equal
    // to _val60. Windows from 32 to 288 before and after the onset are searched, and a result of 1
    // or 3 in either makes _val234 zero, which keeps the onset from swinging. _val110 is 1 when
    // WrkNext starts together with this note; the note-off is then judged by Next.
    w.Lines({
        "#val5:(_val1 * 3 )/ 6",
        "#val6:(_val1 * 1 )/ 6",
        "#val7:(_val1 * 2)",
        "#val8:_val7 * _val4",
        "#func16:CQuarnSrchGetNoteInfo( _thisEvnt, 1, &_val11)",
        "#func17:CQuarnSrchGetNoteInfo( _thisEvnt, 0, &_val100)",
        "#func30:CQuarnSrchMstrGetTimeFromMeter( _thisEvnt, &_val112)",
        "#val113:_val112 +(_val100 - _thisEvnt.Time)",
        "; the note-off swings when the following note falls near a split point or a group start",
        "#evnt1:_thisEvnt.WrkNext",
        "#func18:CQuarnSrchGetNoteInfo( _evnt1, 0, &_val101)",
        "#func31:CQuarnSrchMstrGetTimeFromMeter( _evnt1, &_val115)",
        "#val116:_val115 +(_val101 - _evnt1.Time)",
        "#func100:CQuarnSrchValCmp( _val101, _val100, _val2, &_val110)",
        "#evnt2:_thisEvnt.Next",
        "#func19:CQuarnSrchGetNoteInfo( _evnt2, 0, &_val102)",
        "#func32:CQuarnSrchMstrGetTimeFromMeter( _evnt2, &_val118)",
        "#val119:_val118 +(_val102 - _evnt2.Time)",
        "#val103:(_val102*_val110)+(_val101*(1-_val110))",
        "#val104:_val2+(_val119*_val110)+(_val116*(1-_val110))",
        "#func61:CQuarnSrchRem( _val104, _val7, &_val64)",
        "#val60:_val1+_val2",
        "#func4:CQuarnSrchValCmp( _val64, _val60, _val2, &_val12)",
        "#func24:CQuarnSrchValCmp( _val64, _val2, _val2, &_val15)",
        "#func23:CQuarnSrchSelType( 0, _val12, _val15, &_val19)",
        "#val22:_val103 - (_val5 + _val2)",
        "#val23:_val103 - (_val6 - _val2)",
        "#func11:CQuarnSrchWrkTime( _val22,_val23, &_val24)",
        "#func12:CQuarnSrchValCmp( _val24,1,0, &_val25)",
        "#func72:CQuarnSrchValCmp( _val24,3,0, &_val75)",
        "#val27:_val103 + (_val5 + _val2)",
        "#val29:_val103 + (_val6 - _val2)",
        "#func13:CQuarnSrchWrkTime( _val29, _val27, &_val28)",
        "#func14:CQuarnSrchValCmp( _val28,1,0, &_val30)",
        "#func75:CQuarnSrchValCmp( _val28,3,0, &_val70)",
        "#val34:(1-_val25)*(1-_val75)*(1-_val30)*(1-_val70)",
        "#val35:_val19*_val34",
        "#func29:CQuarnSrchSelType( 0, _val35, _val15, &_val36)",
        "; the onset swings when the note itself falls near a split point",
        "#val105:_val2+_val113",
        "#func261:CQuarnSrchRem( _val105, _val7, &_val264)",
        "#func204:CQuarnSrchValCmp( _val264, _val60, _val2, &_val212)",
        "#val222:_val100 - (_val5 + _val2)",
        "#val223:_val100 - (_val6 - _val2)",
        "#func211:CQuarnSrchWrkTime( _val222,_val223, &_val224)",
        "#func212:CQuarnSrchValCmp( _val224,1,0, &_val225)",
        "#func272:CQuarnSrchValCmp( _val224,3,0, &_val275)",
        "#val227:_val100 + (_val5 + _val2)",
        "#val229:_val100 + (_val6 - _val2)",
        "#func213:CQuarnSrchWrkTime( _val229, _val227, &_val228)",
        "#func214:CQuarnSrchValCmp( _val228,1,0, &_val230)",
        "#func275:CQuarnSrchValCmp( _val228,3,0, &_val270)",
        "#val234:(1-_val225)*(1-_val275)*(1-_val230)*(1-_val270)",
        "#val236:_val212    *    _val234",
        "#func25:CQuarnSrchNoteInfoSwing( 3, _thisEvnt, 0, 1, _val7, 2, 1, _val8, &_val20, &_val21)",
        "#func26:CQuarnSrchNoteInfoSwing( 5, _thisEvnt, 0, 1, _val7, 2, 1, _val8, &_val40, &_val41)",
        "#func1:CQuarnSrchValMore(_val212, 0, &_val9)",
        "#func2:CQuarnSrchValMore(_val234, 0, &_val10)",
        "#val42:_val11 + ((_val41 - _val11) * _val236) + ((_val21 - _val11) * _val36)",
        "#func56:CQuarnSrchPutNoteInfo( _thisEvnt, 1, _val42)",
        "#val39:_val40 * _val236 + (_val100 * ( 1-_val236))",
        "#val43:_val39 - _val100",
        "#func40:CQuarnSrchPutNoteInfo( _thisEvnt, 0, _val39)",
        "#prob:  1.00",
        "#val121:_val21*_val36",
        "#exp1:nSrch:CQuarnExpDebug_i2( 1{_thisEvnt}, \"GrpTime\", _val3)",
        "#exp2:nSrch:CQuarnExpDebug_i2( 1{_thisEvnt}, \"Mergin\", _val2)",
        "#exp3:nSrch:CQuarnExpDebug_i2( 1{_thisEvnt}, \"SwingRate\", _val4)",
        "#exp9:nSrch:CQuarnExpDebug_i2( 1{_thisEvnt}, \"TimeNextByNoteInfo\", _val119)",
        "#exp7:nSrch:CQuarnExpDebug_i2( 1{_thisEvnt}, \"TimeFromMeas&Mrgn\", _val104)",
        "#exp8:nSrch:CQuarnExpDebug_i2( 1{_thisEvnt}, \"2GrpTime\", _val7)",
        "#exp6:nSrch:CQuarnExpDebug_i2( 1{_thisEvnt}, \"TimeFromStart\", _val64)",
        "#exp4:nSrch:CQuarnExpDebug_i2( 1{_thisEvnt}, \"DivPoint\", _val12)",
        "#exp5:nSrch:CQuarnExpDebug_i2( 1{_thisEvnt}, \"startPonit\", _val15)",
        "#exp17:nSrch:CQuarnExpDebug_i2( 1{_thisEvnt}, \"thisTimeFromMeas\", _val112)",
        "#exp18:nSrch:CQuarnExpDebug_i2( 1{_thisEvnt}, \"WrkNextTimeFromMeas\", _val115)",
        "#exp19:nSrch:CQuarnExpDebug_i2( 1{_thisEvnt}, \"NextTimeFromMeas\", _val102)",
        "#exp10:nSrch:CQuarnExpDebug_i2( 1{_thisEvnt}, \"OffTime Swing\", _val36)",
        "#exp11:nSrch:CQuarnExpDebug_i2( 1{_thisEvnt}, \"OnTime Swing\", _val236)",
        "#exp12:nSrch:CQuarnExpDebug_i2( 1{_thisEvnt}, \"OnTime Shift\", _val43)",
        "#exp13:nSrch:CQuarnExpDebug_i2( 1{_thisEvnt}, \"Dur\", _val11)",
        "#exp14:nSrch:CQuarnExpDebug_i2( 1{_thisEvnt}, \"OnTSwng Dur\", _val41)",
        "#exp15:nSrch:CQuarnExpDebug_i2( 1{_thisEvnt}, \"OfTSwng Dur\", _val21)",
    });
    w.PutF("#exp16:nSrch:CQuarnExpDebug_i2( 1{_thisEvnt}, \"Swing\", %5.2lf)", factor * triplet);
    return 1;
}

namespace {

// Of set 202: the chord notes _evnt11 to _evnt16 each take the amount on
// their onset and lose it from their duration, gated by _val201 to _val206;
// the notes of the chord before, _evnt21 to _evnt26, gated by _val51 to
// _val56, take it on their duration. The statement numbers are as the set
// always had them.
void PutChordNoteShifts(CRuleTextWriter& w)
{
    // For i = 1 this writes functions 11, 21, 31 and 61 for _evnt11 with gate _val201. The
    // duration writes are numbered from 61, not 41, because MakeRandomTiming uses 41 to 46 for its
    // gate tests.
    for (int i = 1; i <= 6; ++i) {
        w.PutF("#func%d:CQuarnSrchGetNoteInfoType(_val%d,_evnt%d,0, &_val%d)", 10 + i, 200 + i, 10 + i, 10 + i);
        w.PutF("#val%d:_val%d+_val3", 20 + i, 10 + i);
        w.PutF("#func%d:CQuarnSrchPutNoteInfoType(_val%d,_evnt%d,0, _val%d)", 20 + i, 200 + i, 10 + i, 20 + i);
        w.PutF("#func%d:CQuarnSrchGetNoteInfoType(_val%d,_evnt%d,1, &_val%d)", 30 + i, 200 + i, 10 + i, 30 + i);
        // Taking the amount off the duration holds the end still: with _val3 at 5, onset 480 and
        // duration 240 become 485 and 235, and the note still ends at 720.
        w.PutF("#val%d:_val%d-_val3", 40 + i, 30 + i);
        w.PutF("#func%d:CQuarnSrchPutNoteInfoType(_val%d,_evnt%d,1, _val%d)", 60 + i, 200 + i, 10 + i, 40 + i);
    }
}

// Changes the durations and leaves the onsets alone, so the earlier chord follows the moved one
// without a new gap or overlap: a note at 240 lasting 240 becomes 245 long and ends at 485 when
// the next chord moves from 480 to 485.
void PutPreviousChordShifts(CRuleTextWriter& w)
{
    for (int i = 1; i <= 6; ++i) {
        w.PutF("#func%d:CQuarnSrchGetNoteInfoType(_val%d,_evnt%d,1, &_val%d)", 70 + i, 50 + i, 20 + i, 70 + i);
        w.PutF("#val%d:_val%d+_val3", 80 + i, 70 + i);
        w.PutF("#func%d:CQuarnSrchPutNoteInfoType(_val%d,_evnt%d,1, _val%d)", 80 + i, 50 + i, 20 + i, 80 + i);
    }
}

} // namespace

// The range is written as at most 32767: the page allows up to 65535, which
// the 16-bit member would turn into a negative range.
int CRuleSmithDataTiming::MakeRandomTiming()
{
    // A page value of 40000 would sit in the 16-bit member as -25536 and is written as 32767.
    const int range = m_wTimeRndRnd < 0 ? 32767 : m_wTimeRndRnd;
    CRuleTextWriter w = BeginSet(202, "Random_Timimg", "RandomTimimg");
    w.Put("#dir:2");
    w.Put("; one whole random amount per chord: onsets move by it, note-offs stay");
    // The amount is drawn once and kept in _val3, so the notes of a chord move together. The
    // offset is added after the cut to a whole number: a range of 20 with an offset of -10 gives
    // shifts from -10 upward.
    w.PutF("#func1:CQuarnSrchRnd(%d, &_val2)", range);
    w.Put("#func2:CQuarnSrchInt(_val2,&_val92)");
    w.PutF("#val3:_val92 + %d", m_sTimeRndOffset);
    // The array is filled from this note in both directions, so duplicates are cleared before the
    // time filter leaves its count in _val63. The filter's limit is the fixed _val4 of 24, not a
    // share of the meter as in set 101.
    w.Lines({
        "#prob:1",
        "#val4:24",
        "#evnt1:_thisEvnt",
        "#func3:CQuarnSrchClrAllArrayEvnt()",
        "#func4:CQuarnSrchPutArrayEvntNumWrkNext( _evnt1, 6, &_val60)",
        "#func5:CQuarnSrchPutArrayEvntNumWrkPre( _evnt1, 6, &_val61)",
        "#func7:CQuarnSrchClrDupArrayEvnt( &_val62)",
        "#func8:CQuarnSrchRmvArrayEvntTimeCmp( _val4, &_val63)",
    });
    static const int kMoreFuncs[] = {41, 42, 43, 44, 45, 46};
    // Gate i is set when the count is more than i: three notes open _val201 to _val203 and close
    // _val204 to _val206. The closed gates keep the later statements off slots that hold no chord
    // note.
    for (int i = 0; i < 6; ++i)
        w.PutF("#func%d:CQuarnSrchValMore( _val63, %d, &_val%d)", kMoreFuncs[i], i, 201 + i);
    w.Put("#func9:CQuarnSrchSortArrayEvntType( 4, &_val64)");
    // The notes are fetched after the sort, since the index refers to the sorted order. Six slots
    // is the limit throughout this set; raising it means extending the gates, both helpers and the
    // number tables together.
    for (int i = 0; i < 6; ++i)
        w.PutF("#func%d:CQuarnSrchGetArrayEvnt( %d, &_evnt%d)", 51 + i, i, 11 + i);
    PutChordNoteShifts(w);
    w.Put("; the chord before lengthens by the same amount");
    // The walk back starts at the first chord note in sorted order, so it relies on that note's
    // WrkPre lying in the chord before.
    w.Put("#evnt21:_evnt11.WrkPre");
    for (int i = 2; i <= 6; ++i)
        w.PutF("#evnt%d:_evnt%d.WrkPre", 20 + i, 19 + i);
    // The array is reused for the earlier chord, which is possible because _evnt11 to _evnt16 are
    // already fetched. _val66 then counts the notes close to _evnt21.
    w.Lines({
        "#func10:CQuarnSrchClrAllArrayEvnt()",
        "#func17:CQuarnSrchPutArrayEvntNumWrkPre( _evnt21, 6, &_val65)",
        "#func18:CQuarnSrchRmvArrayEvntTimeCmp( _val4, &_val66)",
        "#exp31:nSrch:CQuarnExpDebug_i2( 1{_evnt1}, \"Pre how many chord notes?\", _val66)",
    });
    // These numbers fill gaps between the ranges that the helpers use, such as 11 to 16 and 21 to
    // 26; a number added here must not repeat one used elsewhere in the set.
    static const int kPreMoreFuncs[] = {19, 20, 27, 28, 29, 30};
    for (int i = 0; i < 6; ++i)
        w.PutF("#func%d:CQuarnSrchValMore( _val66, %d, &_val%d)", kPreMoreFuncs[i], i, 51 + i);
    PutPreviousChordShifts(w);
    static const int kSearchedFuncs[] = {6, 37, 38, 39, 40, 47};
    // The same gates as for the shifts are used, so an empty slot is not marked either.
    for (int i = 0; i < 6; ++i)
        w.PutF("#func%d:CQuarnSrchSetSearchedThis(_val%d, _evnt%d)", kSearchedFuncs[i], 201 + i, 11 + i);
    return 1;
}
