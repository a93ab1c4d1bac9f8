// The chord-search subroutines: their statements, and what they answer when
// a set calls them over a few notes.

#include "rulegen/groups/analysis/AnalysisFixture.h"
#include "rulegen/groups/stroke/RuleSmithDataStroke.h"

#include <gtest/gtest.h>

using analysis_test::AnalysisEngine;
using analysis_test::Statements;
using analysis_test::Work;

namespace {

std::string SubText(int subNo)
{
    CRuleSmithDataStroke stroke;
    EXPECT_EQ(stroke.GenerateSub(subNo), 0);
    return *stroke.GetRuleText();
}

TEST(RuleSmithDataStrokeChordSubs, WriteTheirStatementsInOrder)
{
    const std::vector<std::string> sixEntries = {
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
        "#out7:_val3",
    };
    auto join = [](std::vector<std::string> head, const std::vector<std::string>& tail) {
        head.insert(head.end(), tail.begin(), tail.end());
        return head;
    };
    struct Case {
        int subNo;
        const char* name;
        std::vector<std::string> statements;
    };
    const Case cases[] = {
        {19,
         "GetChordNum",
         {"#sub:19", "#name:GetChordNum", "#in1:_evnt1", "#val3:_evnt1.Prob127",
          "#func1:CQuarnSrchGetNoteInfo( _evnt1, 8, &_val1)",
          "#func2:CQuarnSrchProbWrkPre2( 127, _evnt1, &_evnt2, &_val2)",
          "#func3:CQuarnSrchGetNoteInfo( _evnt2, 8, &_val4)", "#func4:CQuarnSrchSelSw( _val3, _val4, _val1, &_val5)",
          "#out1:_val5"}},
        {20,
         "GetChordEvnt",
         {"#sub:20", "#name:GetChordEvnt", "#in1:_evnt1", "#func1:CQuarnSrchGetArrayEvntAry( &_ary1, &_val1)",
          "#func2:CQuarnSrchClrAllArrayEvnt()", "#func3:CQuarnSrchGetChord( _evnt1, &_ary2, &_val2)",
          "#func6:CQuarnSrchPutArrayEvntAry( _ary2, &_val4)", "#func7:CQuarnSrchSortArrayEvntType( 0, &_val5)",
          "#func8:CQuarnSrchSortArrayEvntType( 2, &_val6)", "#func4:CQuarnSrchGetArrayEvnt( 0, &_evnt2)",
          "#val3:_val2 - 1", "#func5:CQuarnSrchGetArrayEvnt( _val3, &_evnt3)", "#func9:CQuarnSrchClrAllArrayEvnt()",
          "#func10:CQuarnSrchPutArrayEvntAry( _ary1, &_val7)", "#out1:_evnt2", "#out2:_evnt3"}},
        {21,
         "SearchLatestOffTimeEvntNonHarmo",
         {"#sub:21", "#name:SearchLatestOffTimeEvntNonHarmo", "#in1:_evnt1", "#in2:_val1",
          "#func1:CQuarnSrchGetArrayEvntAry( &_ary1, &_val3)", "#func2:CQuarnSrchClrAllArrayEvnt()",
          "#func3:CQuarnSrchGetNoteInfo( _evnt1, 0, &_val6)", "#val7:_val6 + _val1",
          "#func4:CQuarnSrchWrkFirstEvnt( &_evnt3)",
          "#func6:CQuarnSrchPutArrayEvntAreaEvnt( _evnt3, _thisEvnt, &_val101)",
          "#func7:CQuarnSrchRmvArrayEvntType( 5, _val7, &_val102)", "#val9:_val6 - 1",
          "#func8:CQuarnSrchRmvArrayEvntType( 1, _val9, &_val103)",
          "#func14:CQuarnSrchValLess( _val6, 1, &_val10)", "#func15:CQuarnSrchClrAllArrayEvntType( _val10)",
          "#func9:CQuarnSrchSortArrayEvntType( 9, &_val104)", "#func10:CQuarnSrchGetArrayEvnt( 0, &_evnt2)",
          "#func11:CQuarnSrchIsEvnt( _evnt2, &_val2)", "#func12:CQuarnSrchClrAllArrayEvnt()",
          "#func13:CQuarnSrchPutArrayEvntAry( _ary1, &_val105)", "#out1:_evnt2", "#out2:_val2"}},
        {22,
         "SearchSameOffTime",
         join({"#sub:22", "#name:SearchSameOffTime", "#in1:_evnt11", "#in2:_val2", "#in3:_val7",
               "#func1:CQuarnSrchIsEvnt( _evnt11, &_val11)", "#val8:1 - _val11",
               "#func2:CQuarnSrchGetNoteInfo( _evnt11, 0, &_val9)",
               "#func3:CQuarnSrchGetNoteInfo( _evnt11, 1, &_val10)", "#val12:(_val9 + _val10 - _val2)*_val11",
               "#val13:(_val9 + _val10 + _val2)*_val11", "#val1:((_val10/2)-1)*_val11",
               "#func19:CQuarnSrchSelType( 1, _val2, _val1, &_val5)",
               "#func4:CQuarnSrchGetArrayEvntAry( &_ary1, &_val4)", "#func5:CQuarnSrchClrAllArrayEvnt()",
               "#func6:CQuarnSrchPutArrayEvntHarmo( _evnt11, _val5, &_val104)",
               "#func7:CQuarnSrchRmvArrayEvntType( 4, _val12, &_val102)",
               "#func8:CQuarnSrchRmvArrayEvntType( 5, _val13, &_val103)"},
              sixEntries)},
        {23,
         "SearchOffTimeHarmo",
         join({"#sub:23", "#name:SearchOffTimeHarmo", "#in1:_evnt11", "#in2:_val2", "#in3:_val7",
               "#func1:CQuarnSrchIsEvnt( _evnt11, &_val11)", "#val8:1 - _val11", "#val9:_evnt11.Time",
               "#val10:_evnt11.Dur", "#val13:(_val9 + _val10 + _val2)*_val11", "#val1:((_val10/2)-1)*_val11",
               "#func19:CQuarnSrchSelType( 1, _val2, _val1, &_val5)",
               "#func4:CQuarnSrchGetArrayEvntAry( &_ary1, &_val4)", "#func5:CQuarnSrchClrAllArrayEvnt()",
               "#func6:CQuarnSrchPutArrayEvntHarmo( _evnt11, _val5, &_val104)",
               "#func20:CQuarnSrchClrDupArrayEvnt( &_val106)",
               "#func7:CQuarnSrchRmvArrayEvntType( 4, _val13, &_val102)"},
              sixEntries)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CRuleSmithDataStroke stroke;
        ASSERT_EQ(stroke.GenerateSub(c.subNo), 0);
        EXPECT_EQ(stroke.GetSetNo(), c.subNo);
        EXPECT_EQ(*stroke.GetSetName(), c.name);
        EXPECT_EQ(stroke.GetRuleText()->substr(0, 3), "\n\n#");
        EXPECT_EQ(Statements(*stroke.GetRuleText()), c.statements);
    }

    // Numbers that are not the group's subroutines write nothing.
    CRuleSmithDataStroke stroke;
    stroke.GenerateSub(19);
    for (int other : {18, 24, 0}) {
        EXPECT_EQ(stroke.GenerateSub(other), 1);
        EXPECT_EQ(stroke.GetSetNo(), 19);
    }
}

// Set 127 over chords whose notes start up to width ticks after the first
// one: 1 on the first note, every note gets the whole chord as its chord
// list (highest key first, so that no order of the list helps a reader),
// and only the first note holds the chord's size in register 8.
std::string ChordHeads(int width)
{
    const std::string w = std::to_string(width);
    return "\n#set:127\n#name:cntChordNum\n#dir:0\n"
           "#func1:CQuarnSrchClrAllArrayEvnt()\n"
           "#func2:CQuarnSrchPutArrayEvntChord( _thisEvnt, -" + w + ", &_val1)\n"
           "#func3:CQuarnSrchSortArrayEvntType( 4, &_val3)\n"
           "#func4:CQuarnSrchGetArrayEvnt( 0, &_evnt1)\n"
           "#func5:CQuarnSrchIsSameEvnt( _thisEvnt, _evnt1, &_val4)\n"
           "#func6:CQuarnSrchClrAllArrayEvnt()\n"
           "#func7:CQuarnSrchPutArrayEvntChord( _evnt1, " + w + ", &_val5)\n"
           "#func11:CQuarnSrchSortArrayEvntType( 1, &_val6)\n"
           "#func8:CQuarnSrchGetArrayEvntAry( &_ary1, &_val2)\n"
           "#func9:CQuarnSrchPutChord( _thisEvnt, _ary1)\n"
           "#func10:CQuarnSrchPutNoteInfoType( _val4, _thisEvnt, 8, _val2)\n"
           "#prob:_val4\n";
}

// Set 114's planned times as the registers hold them: onset and duration of
// every note, with the planned duration of the notes of key moveKey
// replaced.
std::string PlannedTimes(int moveKey = -1, int plannedDur = 0)
{
    return "\n#set:114\n#name:plan\n#dir:0\n"
           "#val1:_thisEvnt.Time\n#val2:_thisEvnt.Dur\n"
           "#func1:CQuarnSrchPutNoteInfo( _thisEvnt, 0, _val1)\n"
           "#func2:CQuarnSrchPutNoteInfo( _thisEvnt, 1, _val2)\n"
           "#func3:CQuarnSrchValCmp( _thisEvnt.Key, " + std::to_string(moveKey) + ", 0, &_val3)\n"
           "#func4:CQuarnSrchPutNoteInfoType( _val3, _thisEvnt, 1, " + std::to_string(plannedDur) + ")\n";
}

// Set 900: the event array holds the rated note alone, the call runs, and
// _val90 is 1 when the array is still that note alone afterwards. _evnt50
// is the note after the rated one, for calls without an input note.
std::string Probe(const std::string& call)
{
    return "\n#set:900\n#name:probe\n#dir:0\n"
           "#evnt50:_thisEvnt.WrkNext\n"
           "#func81:CQuarnSrchClrAllArrayEvnt()\n"
           "#func82:CQuarnSrchPutArrayEvnt( -1, _thisEvnt)\n" +
           call +
           "\n"
           "#func83:CQuarnSrchGetArrayEvntAry( &_ary90, &_val91)\n"
           "#func84:CQuarnSrchGetArrayEvnt( 0, &_evnt90)\n"
           "#func85:CQuarnSrchIsSameEvnt( _thisEvnt, _evnt90, &_val92)\n"
           "#func86:CQuarnSrchValCmp( _val91, 1, 0, &_val93)\n"
           "#val90:_val92 * _val93\n"
           "#prob:1\n";
}

// Loads the notes and the rule and runs it; the probe's data per event
// number.
struct ProbeRun {
    AnalysisEngine eng;
    std::vector<search_test::NoteRun> runs;

    ProbeRun(const std::string& notes, const std::string& rule)
    {
        EXPECT_EQ(eng.Load(Work(notes), rule), 0);
        runs = eng.Run(900);
    }
    search_test::NoteRun Of(DWORD no) const { return search_test::SearchEngine::Of(runs, no); }
};

TEST(RuleSmithDataStrokeChordSubs, ChordSizeComesFromTheFirstNoteOfTheChord)
{
    // A three-note chord, a single note and a two-note chord; only the first
    // note of each holds the size.
    const std::string notes = "w1:1/1/0, Note, 60, 240\nw2:1/1/0, Note, 64, 240\nw3:1/1/0, Note, 67, 240\n"
                              "w4:1/2/0, Note, 62, 240\nw5:1/3/0, Note, 60, 240\nw6:1/3/0, Note, 65, 240\n";
    ProbeRun r(notes, SubText(19) + ChordHeads(0) + Probe("#sub19( _thisEvnt, &_val1)"));
    const double expected[] = {3, 3, 3, 1, 2, 2};
    for (DWORD n = 1; n <= 6; ++n)
        EXPECT_EQ(r.Of(n).Val(1), expected[n - 1]) << "w" << n;
}

TEST(RuleSmithDataStrokeChordSubs, FirstAndLastNoteOfAChordAreTheSameFromEveryNote)
{
    // A strummed chord over 20 ticks: the lowest key starts last and the
    // highest first, so neither order alone finds the first and last note.
    const std::string notes = "w1:1/1/0, Note, 60, 240\nw2:1/1/0, Note, 76, 240\nw3:1/1/10, Note, 67, 240\n"
                              "w4:1/1/20, Note, 55, 240\nw5:1/1/20, Note, 72, 240\nw6:1/2/0, Note, 62, 240\n";
    ProbeRun r(notes, SubText(20) + ChordHeads(30) + Probe("#sub20( _thisEvnt, &_evnt1, &_evnt2)"));
    for (DWORD n = 1; n <= 6; ++n) {
        SCOPED_TRACE(testing::Message() << "w" << n);
        EXPECT_EQ(r.Of(n).Evnt(1), n < 6 ? 1 : 6);
        EXPECT_EQ(r.Of(n).Evnt(2), n < 6 ? 5 : 6);
        EXPECT_EQ(r.Of(n).Val(90), 1) << "the caller's event array is back";
    }

    // A note without chord list: no first and no last note.
    ProbeRun bare(notes, SubText(20) + Probe("#sub20( _thisEvnt, &_evnt1, &_evnt2)"));
    EXPECT_EQ(bare.Of(3).Evnt(1), -1);
    EXPECT_EQ(bare.Of(3).Evnt(2), -1);
    EXPECT_EQ(bare.Of(3).Val(90), 1);
}

TEST(RuleSmithDataStrokeChordSubs, LatestEarlierEndWithinTheTolerance)
{
    // Ends: w1 200, w2 300, w3 600, w4 520; w5 (the usual input) starts at
    // 480 and ends at 780, w6 starts with it and ends last of all.
    const std::string notes = "w1:1/1/0, Note, 60, 200\nw2:1/1/100, Note, 62, 200\nw3:1/1/200, Note, 64, 400\n"
                              "w4:1/1/300, Note, 65, 220\nw5:1/2/0, Note, 67, 300\nw6:1/2/0, Note, 69, 420\n";
    struct Case {
        const char* name;
        DWORD rated;
        int tolerance;
        long long found; // event number, -1 for none
    };
    const Case cases[] = {
        {"w4 ends 40 after the onset", 5, 50, 4},
        {"the end at onset plus tolerance counts", 5, 40, 4},
        {"one tick less leaves w4 out", 5, 39, 2},
        {"a wide tolerance: not the note itself nor w6, which starts with it", 5, 1000, 3},
        {"rated w6: not w5, which starts with it", 6, 1000, 3},
        // w1 itself starts at tick 0 and ends within the tolerance.
        {"nothing starts before a note at tick 0", 1, 1000, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ProbeRun r(notes, SubText(21) + PlannedTimes() +
                              Probe("#sub21( _thisEvnt, " + std::to_string(c.tolerance) + ", &_evnt1, &_val1)"));
        EXPECT_EQ(r.Of(c.rated).Evnt(1), c.found);
        EXPECT_EQ(r.Of(c.rated).Val(1), c.found > 0 ? 1 : 0);
        EXPECT_EQ(r.Of(c.rated).Val(90), 1);
    }

    // Without an input note nothing is found.
    ProbeRun none(notes, SubText(21) + PlannedTimes() + Probe("#sub21( _evnt50, 1000, &_evnt1, &_val1)"));
    EXPECT_EQ(none.Of(6).Evnt(1), -1);
    EXPECT_EQ(none.Of(6).Val(1), 0);
}

// The six output events and the count of subroutine 22 or 23 called on the
// rated note.
struct OffTimeFound {
    std::vector<long long> events;
    double count = -1;
    double arrayBack = -1;
};
OffTimeFound CallOffTimeSub(int subNo, const std::string& notes, const std::string& sets, DWORD rated,
                            int tolerance, int sortKey, const char* input = "_thisEvnt")
{
    const std::string call = "#sub" + std::to_string(subNo) + "( " + input + ", " + std::to_string(tolerance) + ", " +
                             std::to_string(sortKey) +
                             ", &_evnt1, &_evnt2, &_evnt3, &_evnt4, &_evnt5, &_evnt6, &_val1)";
    ProbeRun r(notes, SubText(subNo) + sets + Probe(call));
    OffTimeFound out;
    const search_test::NoteRun run = r.Of(rated);
    for (UINT k = 1; k <= 6; ++k)
        out.events.push_back(run.Evnt(k));
    out.count = run.Val(1);
    out.arrayBack = run.Val(90);
    return out;
}

TEST(RuleSmithDataStrokeChordSubs, NotesEndingWithThePlannedEnd)
{
    // w1 (the input) sounds 0-100; w2 0-150, w3 40-60, w4 52-170 and w5
    // 10-210 sound with it.
    const std::string notes = "w1:1/1/0, Note, 60, 100\nw2:1/1/0, Note, 64, 150\nw3:1/1/40, Note, 67, 20\n"
                              "w4:1/1/52, Note, 72, 118\nw5:1/1/10, Note, 55, 200\n";
    struct Case {
        const char* name;
        int tolerance;
        std::string plan;
        std::vector<long long> events;
        double count;
    };
    const Case cases[] = {
        // The harmony search takes 49 (half the note less one): w4 starts
        // after 51 and stays out; the ends compare with 80, so 20 to 180.
        {"a tolerance above half the note", 80, PlannedTimes(), {1, 2, 3, -1, -1, -1}, 3},
        {"ends within 10 of 100", 10, PlannedTimes(), {1, -1, -1, -1, -1, -1}, 1},
        // The planned end of w1 is 150: w2 ends with it, w1 itself no more.
        {"the planned end counts", 10, PlannedTimes(60, 150), {2, -1, -1, -1, -1, -1}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const OffTimeFound f = CallOffTimeSub(22, notes, c.plan, 1, c.tolerance, 0);
        EXPECT_EQ(f.events, c.events);
        EXPECT_EQ(f.count, c.count);
        EXPECT_EQ(f.arrayBack, 1);
    }
}

TEST(RuleSmithDataStrokeChordSubs, NotesEndingAfterTheNotesOwnEnd)
{
    // w1 (the input) sounds 0-200; w2 ends at 300, w3 at 220 (its end plus
    // 20), w4 at 210; w5 starts after w1 has ended.
    const std::string notes = "w1:1/1/0, Note, 60, 200\nw2:1/1/0, Note, 64, 300\nw3:1/1/0, Note, 67, 220\n"
                              "w4:1/1/100, Note, 62, 110\nw5:1/1/250, Note, 72, 150\n";
    const OffTimeFound f = CallOffTimeSub(23, notes, "", 1, 20, 0);
    EXPECT_EQ(f.events, (std::vector<long long>{2, 3, -1, -1, -1, -1}));
    EXPECT_EQ(f.count, 2);
    EXPECT_EQ(f.arrayBack, 1);

    // The note's own time and duration count, not its planned ones.
    const OffTimeFound planned = CallOffTimeSub(23, notes, PlannedTimes(60, 400), 1, 20, 3);
    EXPECT_EQ(planned.events, f.events);
}

TEST(RuleSmithDataStrokeChordSubs, AtMostSixNotesAndTheCountOfAll)
{
    // Seven notes start and end together.
    std::string notes;
    for (int k = 0; k < 7; ++k)
        notes += "w" + std::to_string(k + 1) + ":1/1/0, Note, " + std::to_string(60 + 2 * k) + ", 100\n";
    for (int subNo : {22, 23}) {
        SCOPED_TRACE(subNo);
        // Highest key first: w7 down to w2; w1 is left out.
        const OffTimeFound f = CallOffTimeSub(subNo, notes, PlannedTimes(), 1, 0, 1);
        EXPECT_EQ(f.events, (std::vector<long long>{7, 6, 5, 4, 3, 2}));
        EXPECT_EQ(f.count, 7);
        EXPECT_EQ(f.arrayBack, 1);
    }
}

TEST(RuleSmithDataStrokeChordSubs, NoInputNoteFindsNothing)
{
    const std::string notes = "w1:1/1/0, Note, 60, 100\nw2:1/1/0, Note, 64, 100\n";
    for (int subNo : {22, 23}) {
        SCOPED_TRACE(subNo);
        // The note after w2 does not exist.
        const OffTimeFound f = CallOffTimeSub(subNo, notes, PlannedTimes(), 2, 0, 0, "_evnt50");
        EXPECT_EQ(f.events, std::vector<long long>(6, -1));
        EXPECT_EQ(f.count, 0);
        EXPECT_EQ(f.arrayBack, 1);
    }
}

} // namespace
