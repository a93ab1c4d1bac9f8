/*
 * Tests the yes-or-no questions about how notes lie to each other: neighbours, identity, overlap,
 * rests and time windows. Most cases are rows of a table that CheckRelations passes to CallOnce,
 * one function on one current note, with the answer read from _val1. The neighbour test uses Run
 * instead, because its functions share data within a set. Thresholds are tried on both sides of
 * the exact tick count, so the rows also fix whether a comparison is strict.
 */
#include "engine/search/SrchRelation.h"

#include "SearchFixture.h"

using namespace search_test;

namespace {

struct RelationCase {
    const char* call;   // the "#func1" line without its head
    DWORD cur;
    double val;         // _val1 afterwards
    // Tells a failed call from a plain "no": the value is 0 in both, but the result is 1 when an
    // operand or an event could not be used.
    int result;
};

// Error text and error mark must stay empty even for rows that expect a failure. A failed
// ASSERT_EQ leaves only this helper, so the calling test goes on with its next statement.
void CheckRelations(const std::string& work, std::initializer_list<RelationCase> cases,
                    const std::function<void(SearchEngine&)>& prepare = {})
{
    for (const auto& c : cases) {
        SCOPED_TRACE(c.call);
        SCOPED_TRACE(c.cur);
        const CallResult r = CallOnce(work, std::string("#func1:") + c.call, c.cur, prepare);
        ASSERT_EQ(r.loaded, 0);
        EXPECT_EQ(r.result, c.result);
        EXPECT_DOUBLE_EQ(r.data.Val(1), c.val);
        EXPECT_EQ(r.err, "");
        EXPECT_EQ(r.data.errMark, 0);
    }
}

} // namespace

// The functions of a set run in order and share its data: function 5 stores the first event in
// _evnt1 and function 6 compares the current note with it. Notes 1 and 2 open their blocks, and 3
// and 4 close them, while the walk through the work links all four.
TEST(SrchRelation, NeighbourAndIdentityTestsPerNote)
{
    SearchEngine eng;
    ASSERT_EQ(eng.Load(TwoTracks(), "#set:1\n"
                                    "#func1:CQuarnSrchIsNext(_thisEvnt,&_val1)\n"
                                    "#func2:CQuarnSrchIsPre(_thisEvnt,&_val2)\n"
                                    "#func3:CQuarnSrchIsWrkNext(_thisEvnt,&_val3)\n"
                                    "#func4:CQuarnSrchIsWrkPre(_thisEvnt,&_val4)\n"
                                    "#func5:CQuarnSrchFirstEvnt(_thisEvnt,&_evnt1)\n"
                                    "#func6:CQuarnSrchIsSameEvnt(_thisEvnt,_evnt1,&_val6)\n"
                                    "#func7:CQuarnSrchIsEvnt(_thisEvnt.Next,&_val7)\n"
                                    "#prob:1"),
              0);
    struct Want {
        DWORD note;
        double next, pre, wrkNext, wrkPre, first;
    };
    const Want wants[] = {{1, 1, 0, 1, 0, 1}, {2, 1, 0, 1, 1, 1}, {3, 0, 1, 1, 1, 0}, {4, 0, 1, 0, 1, 0}};
    const auto runs = eng.Run(1);
    ASSERT_EQ(runs.size(), 4u);
    for (const auto& w : wants) {
        SCOPED_TRACE(w.note);
        const NoteRun r = SearchEngine::Of(runs, w.note);
        EXPECT_DOUBLE_EQ(r.Val(1), w.next);
        EXPECT_DOUBLE_EQ(r.Val(2), w.pre);
        EXPECT_DOUBLE_EQ(r.Val(3), w.wrkNext);
        EXPECT_DOUBLE_EQ(r.Val(4), w.wrkPre);
        EXPECT_DOUBLE_EQ(r.Val(6), w.first);
        EXPECT_DOUBLE_EQ(r.Val(7), w.next) << "IsEvnt of the member Next";
        EXPECT_EQ(r.errMark, 0) << "a missing Next leaves no mark";
    }
}

// With all tracks selected, note 3 has a next note in the work. Switching off track 2 takes that
// note away, while the one before note 3 remains.
TEST(SrchRelation, WorkNeighboursIgnoreUnselectedTracks)
{
    CheckRelations(TwoTracks(), {{"CQuarnSrchIsWrkNext(_thisEvnt,&_val1)", 3, 0.0, 0},
                                 {"CQuarnSrchIsWrkPre(_thisEvnt,&_val1)", 3, 1.0, 0},
                                 {"CQuarnSrchIsWrkPre(_thisEvnt,&_val1)", 1, 0.0, 0}},
                   [](SearchEngine& eng) { eng.Select(2, 0); });
}

// Identity goes by event and not by time. Next and WrkNext of w1 both reach w2 and are the same,
// while w1 and w2 share a tick and are not. From w2 there is no next event, so the comparison
// itself fails.
TEST(SrchRelation, DistinctNotesAtOneTickAreNotTheSameEvent)
{
    const std::string work = Work("w1:1/1/0, Note, 60, 240\nw2:1/1/0, Note, 64, 240\n");
    CheckRelations(work, {{"CQuarnSrchIsSameEvnt(_thisEvnt,_thisEvnt.Next,&_val1)", 1, 0.0, 0},
                          {"CQuarnSrchIsSameEvnt(_thisEvnt.Next,_thisEvnt.WrkNext,&_val1)", 1, 1.0, 0},
                          {"CQuarnSrchIsSameEvnt(_thisEvnt,_thisEvnt.Next,&_val1)", 2, 0.0, 1}});
}

TEST(SrchRelation, ChordAndHarmonyMeasureTheOverlap)
{
    // By event number: w1 0-480, w2 240-960, w3 480-960, w4 0-100; the block
    // lists them as w1, w4, w2, w3.
    const std::string work = Work("w1:1/1/0, Note, 60, 480\nw4:1/1/0, Note, 55, 100\nw2:1/1/240, Note, 64, 720\n"
                                  "w3:1/2/0, Note, 67, 480\n");
    // The overlap must be longer than the tolerance. w1 and w2 share ticks 240 to 480, so 239
    // passes and 240 does not; w2 and w3 share 480 ticks, so 479 is the last that passes. The
    // Harmo functions fail on a tolerance of 0 or less, but a missing neighbour is just a "no".
    CheckRelations(work, {
                       {"CQuarnSrchIsChord(_thisEvnt,_thisEvnt.WrkNext,239,&_val1)", 1, 1.0, 0},
                       {"CQuarnSrchIsChord(_thisEvnt,_thisEvnt.WrkNext,240,&_val1)", 1, 0.0, 0},
                       {"CQuarnSrchHarmoNext(_thisEvnt,1,&_val1)", 2, 1.0, 0},
                       {"CQuarnSrchHarmoNext(_thisEvnt,479,&_val1)", 2, 1.0, 0},
                       {"CQuarnSrchHarmoNext(_thisEvnt,480,&_val1)", 2, 0.0, 0},
                       {"CQuarnSrchHarmoNext(_thisEvnt,0,&_val1)", 2, 0.0, 1},
                       {"CQuarnSrchHarmoNext(_thisEvnt,-5,&_val1)", 2, 0.0, 1},
                       {"CQuarnSrchHarmoNext(_thisEvnt,1,&_val1)", 3, 0.0, 0},
                       {"CQuarnSrchHarmoWrkNext(_thisEvnt,1,&_val1)", 1, 1.0, 0},
                       // w4 has a higher number but starts before w3.
                       {"CQuarnSrchHarmoWrkNext(_thisEvnt,1,&_val1)", 3, 0.0, 0},
                       // Only notes listed before count for Pre: w1 is first in its block.
                       {"CQuarnSrchHarmoPre(_thisEvnt,1,&_val1)", 1, 0.0, 0},
                       {"CQuarnSrchHarmoPre(_thisEvnt,99,&_val1)", 4, 1.0, 0},
                       {"CQuarnSrchHarmoPre(_thisEvnt,100,&_val1)", 4, 0.0, 0},
                       {"CQuarnSrchHarmoPre(_thisEvnt,1,&_val1)", 3, 1.0, 0},
                       {"CQuarnSrchHarmoWrkPre(_thisEvnt,1,&_val1)", 1, 0.0, 0},
                       {"CQuarnSrchHarmoWrkPre(_thisEvnt,239,&_val1)", 2, 1.0, 0},
                       {"CQuarnSrchHarmoWrkPre(_thisEvnt,240,&_val1)", 2, 0.0, 0},
                       {"CQuarnSrchHarmoWrkPre(_thisEvnt,0,&_val1)", 2, 0.0, 1},
                         });
    // Notes that only touch never sound together, whatever the tolerance.
    CheckRelations(Work("w1:1/1/0, Note, 60, 480\nw2:1/2/0, Note, 62, 240\n"),
                   {{"CQuarnSrchIsChord(_thisEvnt,_thisEvnt.Next,-5,&_val1)", 1, 0.0, 0},
                    {"CQuarnSrchIsChord(_thisEvnt,_thisEvnt.Next,0,&_val1)", 1, 0.0, 0}});
}

TEST(SrchRelation, RestBeforeANoteAgainstUnsignedOrSignedThresholds)
{
    // w2 starts 240 ticks after w1 ends; w3 starts while w2 still sounds.
    const std::string work = Work("w1:1/1/0, Note, 60, 240\nw2:1/2/0, Note, 62, 480\nw3:1/2/240, Note, 64, 240\n");
    // A rest as long as the threshold is enough: 240 passes and 241 does not. With nothing before
    // it, w1 counts as having a rest of 0. PreRest takes -1 as a huge unsigned number that no rest
    // here reaches, whereas WrkPreRest takes it as signed, so it holds even for w3, which starts
    // 240 ticks before w2 ends.
    CheckRelations(work, {
                       {"CQuarnSrchPreRest(_thisEvnt,240,&_val1)", 2, 1.0, 0},
                       {"CQuarnSrchPreRest(_thisEvnt,241,&_val1)", 2, 0.0, 0},
                       {"CQuarnSrchPreRest(_thisEvnt,0,&_val1)", 1, 1.0, 0},
                       {"CQuarnSrchPreRest(_thisEvnt,1,&_val1)", 1, 0.0, 0},
                       {"CQuarnSrchPreRest(_thisEvnt,1,&_val1)", 3, 0.0, 0},
                       {"CQuarnSrchPreRest(_thisEvnt,-1,&_val1)", 2, 0.0, 0},
                       {"CQuarnSrchWrkPreRest(_thisEvnt,240,&_val1)", 2, 1.0, 0},
                       {"CQuarnSrchWrkPreRest(_thisEvnt,-1,&_val1)", 1, 1.0, 0},
                       {"CQuarnSrchWrkPreRest(_thisEvnt,-1,&_val1)", 3, 1.0, 0},
                         });
}

TEST(SrchRelation, WindowFlagsOfABlockAndOfTheWork)
{
    struct Window {
        const char* note;
        const char* call;
        double val;
        int result;
    };
    // The second number is the end of the window, not its length, which is why 480 to 480 is empty
    // and gives 0. For 480 to 960, a note over ticks 0 to 1920 covers it and gives 4, one over 600
    // to 700 lies inside and gives 3, and one over 0 to 500 only ends inside and gives 2.
    const Window windows[] = {
        {"w1:1/1/0, Note, 60, 1920\n", "CQuarnSrchTime(_thisEvnt,480,960,&_val1)", 4.0, 0},
        {"w1:1/2/120, Note, 60, 100\n", "CQuarnSrchTime(_thisEvnt,480,960,&_val1)", 3.0, 0},
        {"w1:1/1/0, Note, 60, 500\n", "CQuarnSrchTime(_thisEvnt,480,960,&_val1)", 2.0, 0},
        {"w1:1/1/0, Note, 60, 400\n", "CQuarnSrchTime(_thisEvnt,480,960,&_val1)", 0.0, 0},
        {"w1:1/1/0, Note, 60, 1920\n", "CQuarnSrchTime(_thisEvnt,480,480,&_val1)", 0.0, 0},
        {"w1:1/1/0, Note, 60, 1920\n", "CQuarnSrchTime(_thisEvnt,-1,480,&_val1)", 0.0, 1},
        {"w1:1/1/0, Note, 60, 1920\n", "CQuarnSrchWrkTime(480,960,&_val1)", 4.0, 0},
        {"w1:1/2/120, Note, 60, 100\n", "CQuarnSrchWrkTime(480,960,&_val1)", 3.0, 0},
        {"w1:1/1/0, Note, 60, 1920\n", "CQuarnSrchWrkTime(480,-960,&_val1)", 0.0, 1},
    };
    for (const auto& w : windows)
        CheckRelations(Work(w.note), {{w.call, 1, w.val, w.result}});
    // Flags of several blocks combine; without a selected track the test fails.
    CheckRelations(TwoTracks(), {{"CQuarnSrchWrkTime(200,500,&_val1)", 1, 3.0, 0}});
    CheckRelations(TwoTracks(), {{"CQuarnSrchWrkTime(200,500,&_val1)", 1, 0.0, 1}}, [](SearchEngine& eng) {
        eng.Select(0, 0);
        eng.Select(1, 0);
        eng.Select(2, 0);
    });
}
