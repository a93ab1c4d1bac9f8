#include "engine/search/SrchNavigation.h"

#include "SearchFixture.h"

using namespace search_test;

namespace {

// Five notes over three measures of 4/4 in one block: w1 and w2 in measure
// 1, w3 and w4 in measure 2, w5 in measure 3.
const char* const kNavigationNotes = "w1:1/1/0, Note, 60, 240\nw2:1/3/0, Note, 62, 240\nw3:2/1/0, Note, 64, 240\n"
                                     "w4:2/2/0, Note, 65, 480\nw5:3/1/0, Note, 67, 240\n";

struct NavigationCase {
    const char* call;   // the "#func1" line without its head
    DWORD cur;          // the current event
    long long evnt;     // event number in _evnt1, -1 for none
    int result;
    LONG mark;          // the current event's error mark afterwards
    const char* err;    // the set's error text afterwards
};

void CheckNavigation(const std::string& work, const NavigationCase& c, const std::function<void(SearchEngine&)>& prepare = {})
{
    SCOPED_TRACE(c.call);
    const CallResult r = CallOnce(work, std::string("#func1:") + c.call, c.cur, prepare);
    ASSERT_EQ(r.loaded, 0);
    EXPECT_EQ(r.result, c.result);
    EXPECT_EQ(r.data.Evnt(1), c.evnt);
    EXPECT_EQ(r.data.errMark, c.mark);
    EXPECT_EQ(r.err, c.err);
}

} // namespace

TEST(SrchNavigation, FirstAndLastOfBlockMeasureAndWork)
{
    SearchEngine eng;
    ASSERT_EQ(eng.Load(Work(kNavigationNotes), "#set:1\n"
                                               "#func1:CQuarnSrchFirstEvnt(_thisEvnt,&_evnt1)\n"
                                               "#func2:CQuarnSrchLastEvnt(_thisEvnt,&_evnt2)\n"
                                               "#func3:CQuarnSrchFirstEvntMeas(_thisEvnt,&_evnt3)\n"
                                               "#func4:CQuarnSrchLastEvntMeas(_thisEvnt,&_evnt4)\n"
                                               "#func5:CQuarnSrchWrkFirstEvnt(&_evnt5)\n"
                                               "#func6:CQuarnSrchWrkLastEvnt(&_evnt6)\n"
                                               "#func7:CQuarnSrchWrkFirstEvntMeas(_thisEvnt,&_evnt7)\n"
                                               "#func8:CQuarnSrchWrkLastEvntMeas(_thisEvnt,&_evnt8)\n"
                                               "#prob:1"),
              0);
    struct Want {
        DWORD note;
        long long firstMeas, lastMeas;
    };
    const Want wants[] = {{1, 1, 2}, {2, 1, 2}, {3, 3, 4}, {4, 3, 4}, {5, 5, 5}};
    const auto runs = eng.Run(1);
    ASSERT_EQ(runs.size(), 5u);
    for (const auto& w : wants) {
        SCOPED_TRACE(w.note);
        const NoteRun r = SearchEngine::Of(runs, w.note);
        EXPECT_EQ(r.Evnt(1), 1);
        EXPECT_EQ(r.Evnt(2), 5);
        EXPECT_EQ(r.Evnt(3), w.firstMeas);
        EXPECT_EQ(r.Evnt(4), w.lastMeas);
        EXPECT_EQ(r.Evnt(5), 1);
        EXPECT_EQ(r.Evnt(6), 5);
        EXPECT_EQ(r.Evnt(7), w.firstMeas);
        EXPECT_EQ(r.Evnt(8), w.lastMeas);
        EXPECT_EQ(r.errMark, 0);
        EXPECT_EQ(r.errors, "");
    }
}

TEST(SrchNavigation, MeasuresOfATimeAndShiftedMeasureWindows)
{
    // w2 lies 220 ticks before the bar line of measure 2 (tick 1920).
    const std::string work = Work("w1:1/1/0, Note, 60, 240\nw2:1/4/260, Note, 62, 100\nw3:2/1/0, Note, 64, 240\n"
                                  "w4:2/4/0, Note, 65, 240\nw5:3/1/0, Note, 67, 240\n");
    const NavigationCase cases[] = {
        {"CQuarnSrchFirstEvntMeas2(1920,&_evnt1)", 1, 3, 0, 0, ""},
        {"CQuarnSrchLastEvntMeas2(2500,&_evnt1)", 1, 4, 0, 0, ""},
        {"CQuarnSrchFirstEvntMeas2(10000,&_evnt1)", 1, -1, 0, 1, ""},
        {"CQuarnSrchFirstEvntMeas2(-1,&_evnt1)", 1, -1, 1, 0, "-1"},
        {"CQuarnSrchFirstEvntMeas3(1920,0,&_evnt1)", 1, 3, 0, 0, ""},
        {"CQuarnSrchLastEvntMeas3(1920,0,&_evnt1)", 1, 4, 0, 0, ""},
        // With a shift of 240 the window of measure 2 runs from 1680 to 3599.
        {"CQuarnSrchFirstEvntMeas3(1920,240,&_evnt1)", 1, 2, 0, 0, ""},
        {"CQuarnSrchLastEvntMeas3(1920,240,&_evnt1)", 1, 4, 0, 0, ""},
        // The first measure's start stays 0; its end moves to 1679.
        {"CQuarnSrchLastEvntMeas3(0,240,&_evnt1)", 3, 1, 0, 0, ""},
        {"CQuarnSrchFirstEvntMeas3(1920,-5,&_evnt1)", 1, -1, 1, 0, "-5"},
        {"CQuarnSrchWrkFirstEvntMeas2(1920,&_evnt1)", 1, 3, 0, 0, ""},
        {"CQuarnSrchWrkLastEvntMeas2(0,&_evnt1)", 5, 2, 0, 0, ""},
        {"CQuarnSrchWrkFirstEvntMeas2(7680,&_evnt1)", 5, -1, 0, 1, ""},
        {"CQuarnSrchWrkFirstEvntMeas3(1920,240,&_evnt1)", 1, 2, 0, 0, ""},
        {"CQuarnSrchWrkLastEvntMeas3(1920,240,&_evnt1)", 1, 4, 0, 0, ""},
        {"CQuarnSrchWrkLastEvntMeas3(-1,0,&_evnt1)", 1, -1, 1, 0, "-1"},
    };
    for (const auto& c : cases)
        CheckNavigation(work, c);
}

TEST(SrchNavigation, CountedStepsFollowTheStringOrTheWorkSequence)
{
    const NavigationCase cases[] = {
        {"CQuarnSrchNextNum(_thisEvnt,2,&_evnt1)", 1, 3, 0, 0, ""},
        {"CQuarnSrchNextNum(_thisEvnt,2.9,&_evnt1)", 1, 3, 0, 0, ""},
        {"CQuarnSrchPreNum(_thisEvnt,1,&_evnt1)", 5, 4, 0, 0, ""},
        {"CQuarnSrchNextNum(_thisEvnt,5,&_evnt1)", 1, -1, 0, 1, ""},
        {"CQuarnSrchNextNum(_thisEvnt,0,&_evnt1)", 1, -1, 0, 1, ""},
        {"CQuarnSrchNextNum(_thisEvnt,0.5,&_evnt1)", 1, -1, 0, 1, ""},
        {"CQuarnSrchPreNum(_thisEvnt,-1,&_evnt1)", 5, -1, 0, 1, ""},
        {"CQuarnSrchWrkNextNum(_thisEvnt,3,&_evnt1)", 2, 5, 0, 0, ""},
        {"CQuarnSrchWrkPreNum(_thisEvnt,4,&_evnt1)", 5, 1, 0, 0, ""},
        {"CQuarnSrchWrkPreNum(_thisEvnt,1,&_evnt1)", 1, -1, 0, 1, ""},
    };
    for (const auto& c : cases)
        CheckNavigation(Work(kNavigationNotes), c);
}

TEST(SrchNavigation, BlockCountsSkipOtherStringsAndNotesWithoutFingering)
{
    // w2 moves to string 1: counted steps pass over it.
    CheckNavigation(Work(kNavigationNotes), {"CQuarnSrchNextNum(_thisEvnt,1,&_evnt1)", 1, 3, 0, 0, ""},
                    [](SearchEngine& eng) { eng.Evnt(2)->SetFngrInfo(0, 1, 0, 0); });
    // Without fingering records the member Next still finds w2, while the
    // counted step finds nothing and marks the current note.
    auto bare = [](SearchEngine& eng) {
        for (DWORD n = 1; n <= 5; ++n)
            eng.Evnt(n)->DeleteFngrInfo();
    };
    CheckNavigation(Work(kNavigationNotes), {"CQuarnSrchNextNum(_thisEvnt,1,&_evnt1)", 1, -1, 0, 1, ""}, bare);
    CheckNavigation(Work(kNavigationNotes), {"CQuarnSrchFirstEvnt(_thisEvnt.Next,&_evnt1)", 1, 1, 0, 0, ""}, bare);
}

TEST(SrchNavigation, WorkSequenceCrossesTracksAndPassesOverUnselectedOnes)
{
    const NavigationCase all[] = {
        {"CQuarnSrchWrkNextNum(_thisEvnt,1,&_evnt1)", 1, 2, 0, 0, ""},
        {"CQuarnSrchNextNum(_thisEvnt,1,&_evnt1)", 1, 3, 0, 0, ""},
        {"CQuarnSrchWrkLastEvnt(&_evnt1)", 1, 4, 0, 0, ""},
        {"CQuarnSrchWrkLastEvntMeas2(0,&_evnt1)", 1, 2, 0, 0, ""},
    };
    for (const auto& c : all)
        CheckNavigation(TwoTracks(), c);
    const NavigationCase firstOnly[] = {
        {"CQuarnSrchWrkNextNum(_thisEvnt,1,&_evnt1)", 1, 3, 0, 0, ""},
        {"CQuarnSrchWrkLastEvnt(&_evnt1)", 1, 3, 0, 0, ""},
        {"CQuarnSrchWrkLastEvntMeas2(0,&_evnt1)", 1, 1, 0, 0, ""},
    };
    for (const auto& c : firstOnly)
        CheckNavigation(TwoTracks(), c, [](SearchEngine& eng) { eng.Select(2, 0); });
    // No note on a selected track: the work-sequence ends give none, unmarked.
    CheckNavigation(TwoTracks(), {"CQuarnSrchWrkFirstEvnt(&_evnt1)", 1, -1, 0, 0, ""}, [](SearchEngine& eng) {
        eng.Select(1, 0);
        eng.Select(2, 0);
    });
}

TEST(SrchNavigation, NonChordFindsTheFirstNoteStartingAfterTheLimit)
{
    // w1 sounds from 0 to 480; w2 starts with it, w3 inside it, w4 at its end.
    const std::string work = Work("w1:1/1/0, Note, 60, 480\nw2:1/1/0, Note, 64, 240\nw3:1/1/400, Note, 67, 240\n"
                                  "w4:1/2/0, Note, 72, 240\nw5:1/2/1, Note, 74, 240\n");
    const NavigationCase cases[] = {
        {"CQuarnSrchNonChord(_thisEvnt,0,&_evnt1)", 1, 5, 0, 0, ""},
        {"CQuarnSrchNonChord(_thisEvnt,100,&_evnt1)", 1, 3, 0, 0, ""},
        {"CQuarnSrchNonChord(_thisEvnt,-100,&_evnt1)", 1, 5, 0, 0, ""},
        // A tolerance above the gate time makes the limit the note's start,
        // so a note at the same tick is never the result.
        {"CQuarnSrchNonChord(_thisEvnt,1000,&_evnt1)", 1, 3, 0, 0, ""},
        {"CQuarnSrchWrkNonChord(_thisEvnt,0,&_evnt1)", 1, 5, 0, 0, ""},
        {"CQuarnSrchNonChord(_thisEvnt,0,&_evnt1)", 5, -1, 0, 0, ""},
    };
    for (const auto& c : cases)
        CheckNavigation(work, c);
}

TEST(SrchNavigation, AreaTypeTakesTheEarliestOrLatestOtherNoteOfTheKey)
{
    // Key 60 at 0 (w1, the searched note), 240 (w3) and 480 (w5); other keys between.
    const std::string work = Work("w1:1/1/0, Note, 60, 240\nw2:1/1/100, Note, 62, 240\nw3:1/1/240, Note, 60, 240\n"
                                  "w4:1/1/300, Note, 127, 240\nw5:1/2/0, Note, 60, 240\nw6:1/2/10, Note, 0, 240\n");
    struct AreaCase {
        const char* call;
        long long evnt;
        double found;
        int result;
    };
    const AreaCase cases[] = {
        {"CQuarnSrchAreaType(0,_thisEvnt,0,480,60,&_evnt1,&_val1)", 3, 1.0, 0},
        {"CQuarnSrchAreaType(0.5,_thisEvnt,0,480,60,&_evnt1,&_val1)", 3, 1.0, 0},
        {"CQuarnSrchAreaType(1,_thisEvnt,0,480,60,&_evnt1,&_val1)", 5, 1.0, 0},
        {"CQuarnSrchAreaType(1,_thisEvnt,0,479,60,&_evnt1,&_val1)", 3, 1.0, 0},
        {"CQuarnSrchAreaType(1,_thisEvnt,-100,0,60,&_evnt1,&_val1)", -1, 0.0, 0},
        {"CQuarnSrchAreaType(1,_thisEvnt,0,1000,200,&_evnt1,&_val1)", 4, 1.0, 0},
        {"CQuarnSrchAreaType(0,_thisEvnt,0,1000,-3,&_evnt1,&_val1)", 6, 1.0, 0},
        {"CQuarnSrchAreaType(1.5,_thisEvnt,0,480,60,&_evnt1,&_val1)", -1, 0.0, 1},
        {"CQuarnSrchAreaType(-0.1,_thisEvnt,0,480,60,&_evnt1,&_val1)", -1, 0.0, 1},
        {"CQuarnSrchAreaType(0,_thisEvnt,480,0,60,&_evnt1,&_val1)", -1, 0.0, 0},
        {"CQuarnSrchAreaTypeWrk(0,_thisEvnt,0,480,60,&_evnt1,&_val1)", 3, 1.0, 0},
        {"CQuarnSrchAreaTypeWrk(1,_thisEvnt,0,480,60,&_evnt1,&_val1)", 5, 1.0, 0},
        {"CQuarnSrchAreaTypeWrk(0,_thisEvnt,480,0,60,&_evnt1,&_val1)", -1, 0.0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.call);
        const CallResult r = CallOnce(work, std::string("#func1:") + c.call, 1);
        ASSERT_EQ(r.loaded, 0);
        EXPECT_EQ(r.result, c.result);
        EXPECT_EQ(r.data.Evnt(1), c.evnt);
        EXPECT_DOUBLE_EQ(r.data.Val(1), c.found);
        EXPECT_EQ(r.err, "") << "a mode out of range names no operand";
    }
}

TEST(SrchNavigation, MissingEventOperandFailsWithoutMarkingTheCurrentNote)
{
    // The last note has no next note: the read fails quietly, the output is none.
    const NavigationCase cases[] = {
        {"CQuarnSrchFirstEvnt(_thisEvnt.Next,&_evnt1)", 5, -1, 1, 0, ""},
        {"CQuarnSrchFirstEvntMeas(_thisEvnt.Next,&_evnt1)", 5, -1, 1, 0, ""},
        {"CQuarnSrchWrkNextNum(_thisEvnt.WrkNext,1,&_evnt1)", 5, -1, 1, 0, ""},
        // An event member of a datum without event fails the number read.
        {"CQuarnSrchNextNum(_thisEvnt,_evnt2.Key,&_evnt1)", 1, -1, 1, 0, ""},
    };
    for (const auto& c : cases)
        CheckNavigation(Work(kNavigationNotes), c);
}

