// The chord-search subroutines that sets of many groups call. Subroutine 19
// reads the chord size that set 127 left on the first note of each chord;
// 20 to 23 work on the rule's event array, so each first keeps the caller's
// array in _ary1 and puts it back before it returns.

#include "rulegen/groups/stroke/RuleSmithDataStroke.h"

namespace {

using Lines = const char* const[];

// The orders CQuarnSrchSortArrayEvntType knows, for the callers of 22 and 23.
constexpr Lines kSortKeys = {
    "; sort keys: 0 key up, 1 key down, 2 on time up, 3 on time down, 4 note number up,",
    ";   5 note number down, 6 duration up, 7 duration down, 8 off time up,",
    ";   9 off time down, 10 string up (highest string first), 11 string down",
};

// Of 22 and 23: the inputs, whether the note exists, and the tolerance of the
// harmony search clipped to half the note (the smaller of the two).
constexpr Lines kInputs = {
    "#in1:_evnt11",
    "#in2:_val2  ; tolerance in ticks",
    "#in3:_val7  ; sort key",
    "#func1:CQuarnSrchIsEvnt( _evnt11, &_val11)",
    "#val8:1 - _val11",
};
constexpr Lines kClipAndCollect = {
    "#val1:((_val10/2)-1)*_val11",
    "#func19:CQuarnSrchSelType( 1, _val2, _val1, &_val5)",
    "#func4:CQuarnSrchGetArrayEvntAry( &_ary1, &_val4)",
    "#func5:CQuarnSrchClrAllArrayEvnt()",
    "#func6:CQuarnSrchPutArrayEvntHarmo( _evnt11, _val5, &_val104)",
};
// The caller's order, nothing without a note, entries 0 to 5 into the
// outputs and the caller's array back.
constexpr Lines kSortAndHandOut = {
    "#func9:CQuarnSrchSortArrayEvntType( _val7, &_val3)",
    "#func10:CQuarnSrchClrAllArrayEvntType( _val8)",
    "#func11:CQuarnSrchGetArrayEvnt( 0, &_evnt1)",
    "#func12:CQuarnSrchGetArrayEvnt( 1, &_evnt2)",
    "#func13:CQuarnSrchGetArrayEvnt( 2, &_evnt3)",
    "#func14:CQuarnSrchGetArrayEvnt( 3, &_evnt4)",
    "#func15:CQuarnSrchGetArrayEvnt( 4, &_evnt5)",
    "#func16:CQuarnSrchGetArrayEvnt( 5, &_evnt6)",
    "#func17:CQuarnSrchClrAllArrayEvnt()",
    "#func18:CQuarnSrchPutArrayEvntAry( _ary1, &_val6)",
    "#out1:_evnt1",
    "#out2:_evnt2",
    "#out3:_evnt3",
    "#out4:_evnt4",
    "#out5:_evnt5",
    "#out6:_evnt6",
    "#out7:_val3  ; how many notes qualified, also beyond six",
};

constexpr Lines kGetChordNum = {
    "; the number of notes of the note's chord: the first note of a chord holds it",
    "; in register 8, the other notes find it on the nearest chord head before them",
    "#in1:_evnt1",
    "#val3:_evnt1.Prob127  ; 1 on the first note of its chord",
    "#func1:CQuarnSrchGetNoteInfo( _evnt1, 8, &_val1)",
    "#func2:CQuarnSrchProbWrkPre2( 127, _evnt1, &_evnt2, &_val2)",
    "#func3:CQuarnSrchGetNoteInfo( _evnt2, 8, &_val4)",
    "#func4:CQuarnSrchSelSw( _val3, _val4, _val1, &_val5)",
    "#out1:_val5",
};

constexpr Lines kGetChordEvnt = {
    "; the first and the last note of the note's chord: sorted by key and then",
    "; by on time, the earliest and lowest comes first, the latest and highest last",
    "#in1:_evnt1",
    "#func1:CQuarnSrchGetArrayEvntAry( &_ary1, &_val1)",
    "#func2:CQuarnSrchClrAllArrayEvnt()",
    "#func3:CQuarnSrchGetChord( _evnt1, &_ary2, &_val2)",
    "#func6:CQuarnSrchPutArrayEvntAry( _ary2, &_val4)",
    "#func7:CQuarnSrchSortArrayEvntType( 0, &_val5)",
    "#func8:CQuarnSrchSortArrayEvntType( 2, &_val6)",
    "#func4:CQuarnSrchGetArrayEvnt( 0, &_evnt2)",
    "#val3:_val2 - 1",
    "#func5:CQuarnSrchGetArrayEvnt( _val3, &_evnt3)",
    "#func9:CQuarnSrchClrAllArrayEvnt()",
    "#func10:CQuarnSrchPutArrayEvntAry( _ary1, &_val7)",
    "#out1:_evnt2",
    "#out2:_evnt3",
};

// The notes are taken from the first note of the part up to the note the
// calling set rates, not up to the input note. The onset filter reads a
// time below 0 as 0, so for a note at tick 0, or no note at all, it would
// keep the notes starting at tick 0, the note itself among them: the array
// is emptied then, since nothing starts before tick 0.
constexpr Lines kSearchLatestOffTimeEvntNonHarmo = {
    "; of the notes that start before the note and end no later than its on time",
    "; plus the tolerance, the one that ends last; found flag 1 when there is one",
    "#in1:_evnt1",
    "#in2:_val1  ; tolerance in ticks",
    "#func1:CQuarnSrchGetArrayEvntAry( &_ary1, &_val3)",
    "#func2:CQuarnSrchClrAllArrayEvnt()",
    "#func3:CQuarnSrchGetNoteInfo( _evnt1, 0, &_val6)",
    "#val7:_val6 + _val1",
    "#func4:CQuarnSrchWrkFirstEvnt( &_evnt3)",
    "#func6:CQuarnSrchPutArrayEvntAreaEvnt( _evnt3, _thisEvnt, &_val101)",
    "#func7:CQuarnSrchRmvArrayEvntType( 5, _val7, &_val102)  ; off time at most _val7",
    "#val9:_val6 - 1",
    "#func8:CQuarnSrchRmvArrayEvntType( 1, _val9, &_val103)  ; starting before the note",
    "#func14:CQuarnSrchValLess( _val6, 1, &_val10)",
    "#func15:CQuarnSrchClrAllArrayEvntType( _val10)  ; nothing starts before tick 0",
    "#func9:CQuarnSrchSortArrayEvntType( 9, &_val104)  ; off time, latest first",
    "#func10:CQuarnSrchGetArrayEvnt( 0, &_evnt2)",
    "#func11:CQuarnSrchIsEvnt( _evnt2, &_val2)",
    "#func12:CQuarnSrchClrAllArrayEvnt()",
    "#func13:CQuarnSrchPutArrayEvntAry( _ary1, &_val105)",
    "#out1:_evnt2",
    "#out2:_val2",
};

// Planned times: the note-information registers. The off times compare
// with the full tolerance.
constexpr Lines kSameOffTimeHead = {
    "; up to six notes sounding with the note whose off time lies within the tolerance",
    "; of the note's own, in the caller's order; the harmony search takes the tolerance",
    "; clipped to half the note",
};
constexpr Lines kSameOffTimeWindow = {
    "#func2:CQuarnSrchGetNoteInfo( _evnt11, 0, &_val9)",
    "#func3:CQuarnSrchGetNoteInfo( _evnt11, 1, &_val10)",
    "#val12:(_val9 + _val10 - _val2)*_val11",
    "#val13:(_val9 + _val10 + _val2)*_val11",
};
constexpr Lines kSameOffTimeFilter = {
    "#func7:CQuarnSrchRmvArrayEvntType( 4, _val12, &_val102)",
    "#func8:CQuarnSrchRmvArrayEvntType( 5, _val13, &_val103)",
};

// The note's own time and duration, not its registers.
constexpr Lines kOffTimeHarmoHead = {
    "; up to six notes sounding with the note that end at or after its off time plus",
    "; the tolerance, in the caller's order",
};
constexpr Lines kOffTimeHarmoWindow = {
    "#val9:_evnt11.Time",
    "#val10:_evnt11.Dur",
    "#val13:(_val9 + _val10 + _val2)*_val11",
};
constexpr Lines kOffTimeHarmoFilter = {
    "#func20:CQuarnSrchClrDupArrayEvnt( &_val106)",
    "#func7:CQuarnSrchRmvArrayEvntType( 4, _val13, &_val102)",
};

} // namespace

int CRuleSmithDataStroke::WriteFixedSub(int subNo, const char* name,
                                        std::initializer_list<std::span<const char* const>> parts)
{
    Begin(subNo, name);
    PutF("#sub:%d", subNo);
    PutName(name);
    for (std::span<const char* const> part : parts)
        PutLines(part);
    return 1;
}

int CRuleSmithDataStroke::MakeGetChordNum() { return WriteFixedSub(19, "GetChordNum", {kGetChordNum}); }

int CRuleSmithDataStroke::MakeGetChordEvnt() { return WriteFixedSub(20, "GetChordEvnt", {kGetChordEvnt}); }

int CRuleSmithDataStroke::MakeSearchLatestOffTimeEvntNonHarmo()
{
    return WriteFixedSub(21, "SearchLatestOffTimeEvntNonHarmo", {kSearchLatestOffTimeEvntNonHarmo});
}

int CRuleSmithDataStroke::MakeSearchSameOffTime()
{
    return WriteFixedSub(22, "SearchSameOffTime",
                         {kSameOffTimeHead, kSortKeys, kInputs, kSameOffTimeWindow, kClipAndCollect,
                          kSameOffTimeFilter, kSortAndHandOut});
}

int CRuleSmithDataStroke::MakeSearchOffTimeHarmo()
{
    return WriteFixedSub(23, "SearchOffTimeHarmo",
                         {kOffTimeHarmoHead, kSortKeys, kInputs, kOffTimeHarmoWindow, kClipAndCollect,
                          kOffTimeHarmoFilter, kSortAndHandOut});
}
