/*
 * Tests how one set of search functions sees the results and marks that another set, or the same
 * set, leaves on the notes. Some tests load a work with its rules and let Run drive the sets over
 * the notes; others run a single function on a chosen note with Call or CallOnce, after preparing
 * the events by hand. Probabilities and search marks sit on the events under a set's number, so
 * the preparation has to follow the loading. In the results, -1 stands for an event that was not
 * found.
 */
#include "engine/search/SrchProb.h"

#include "SearchFixture.h"

using namespace search_test;

namespace {

// Keys 60, 64, 60, 65, 60 in one block.
const char* const kProbNotes = "w1:1/1/0, Note, 60, 240\nw2:1/2/0, Note, 64, 240\nw3:1/3/0, Note, 60, 240\n"
                               "w4:1/4/0, Note, 65, 240\nw5:2/1/0, Note, 60, 240\n";

// Set 1 accepts the notes above key 61.
const char* const kAcceptHigh = "#set:1\n#func1:CQuarnSrchKeyMore(_thisEvnt,61,&_val1)\n#prob:_val1\n";

// Gives set 1 the probability p on the listed notes.
std::function<void(SearchEngine&)> Accept(std::initializer_list<DWORD> list, double p = 0.5)
{
    // The numbers are copied into a vector held by the lambda, because the array behind an
    // initializer_list is gone by the time the returned function runs.
    return [notes = std::vector<DWORD>(list), p](SearchEngine& eng) {
        for (DWORD n : notes)
            eng.Evnt(n)->SetProb(1, p);
    };
}

} // namespace

// Set 1 accepts w2 and w4, whose keys 64 and 65 lie above 61. Both sets finish on a note before
// the driver moves on, so set 2 finds earlier results. The search starts beside the current note:
// w4 is itself accepted, yet its previous accepted note is w2.
TEST(SrchProb, PreviousAcceptedNoteSeesOnlyWhatTheDriverStoredSoFar)
{
    SearchEngine eng;
    ASSERT_EQ(eng.Load(Work(kProbNotes), std::string(kAcceptHigh) +
                                             "#set:2\n#func1:CQuarnSrchProbPre(1,&_evnt1,&_val1)\n"
                                             "#func2:CQuarnSrchProbWrkPre(1,&_evnt2,&_val2)\n"
                                             "#func3:CQuarnSrchProbNext(1,&_evnt3,&_val3)\n#prob:1"),
              0);
    struct Want {
        DWORD note;
        long long pre;
    };
    const auto runs = eng.Run(2);
    for (const Want w : {Want{1, -1}, Want{2, -1}, Want{3, 2}, Want{4, 2}, Want{5, 4}}) {
        SCOPED_TRACE(w.note);
        const NoteRun r = SearchEngine::Of(runs, w.note);
        EXPECT_EQ(r.Evnt(1), w.pre);
        EXPECT_DOUBLE_EQ(r.Val(1), w.pre < 0 ? 0.0 : 1.0);
        EXPECT_EQ(r.Evnt(2), w.pre);
        // Later notes have no probability for set 1 yet when set 2 runs.
        EXPECT_EQ(r.Evnt(3), -1);
        EXPECT_DOUBLE_EQ(r.Val(3), 0.0);
    }
}

// The forms ending in 2 start beside the event they are given, not beside the current note. From
// w1, Next2 starting at w2 passes over w2, although it is accepted, and gives w4. A probability of
// -0.5 does not count as accepted.
TEST(SrchProb, NeighbourWalksByStringAndByWorkSequence)
{
    struct Case {
        const char* call;
        DWORD cur;
        std::function<void(SearchEngine&)> prepare;
        long long evnt;
        int result;
    };
    // Changes the finger info of w4 so that the plain walks pass over it. From w5, Pre then gives
    // w2 while WrkPre still gives w4.
    const auto otherString = [](SearchEngine& eng) {
        Accept({2, 4})(eng);
        eng.Evnt(4)->SetFngrInfo(0, 1, 0, 0);
    };
    // Track 2 holds w6 between w1 and w2 by event number.
    const auto withTrack2 = [](SearchEngine& eng) { Accept({6})(eng); };
    const Case cases[] = {
        {"CQuarnSrchProbNext(1,&_evnt1,&_val1)", 1, Accept({4}), 4, 0},
        {"CQuarnSrchProbNext(1,&_evnt1,&_val1)", 1, Accept({4}, -0.5), -1, 0},
        {"CQuarnSrchProbNext(1,&_evnt1,&_val1)", 3, otherString, -1, 0},
        {"CQuarnSrchProbPre(1,&_evnt1,&_val1)", 5, otherString, 2, 0},
        {"CQuarnSrchProbWrkPre(1,&_evnt1,&_val1)", 5, otherString, 4, 0},
        {"CQuarnSrchProbNext2(1,_thisEvnt.Next,&_evnt1,&_val1)", 1, Accept({2, 4}), 4, 0},
        {"CQuarnSrchProbPre2(1,_thisEvnt.Pre,&_evnt1,&_val1)", 5, Accept({2, 4}), 2, 0},
        {"CQuarnSrchProbWrkNext2(1,_thisEvnt,&_evnt1,&_val1)", 1, Accept({2}), 2, 0},
        {"CQuarnSrchProbWrkPre2(1,_thisEvnt.WrkPre,&_evnt1,&_val1)", 5, Accept({3, 4}), 3, 0},
        {"CQuarnSrchProbWrkNext(1,&_evnt1,&_val1)", 1, withTrack2, 6, 0},
        {"CQuarnSrchProbWrkNext(2,&_evnt1,&_val1)", 1, withTrack2, -1, 0},
        {"CQuarnSrchProbNext(1,&_evnt1,&_val1)", 1, withTrack2, -1, 0},
        {"CQuarnSrchProbWrkNext(1,&_evnt1,&_val1)", 1,
         [&](SearchEngine& eng) {
             // Both w6 and w5 are accepted here, so the answer 5 shows that a walk through the
             // work passes over the track that is switched off.
             withTrack2(eng);
             Accept({5})(eng);
             eng.Select(2, 0);
         },
         5, 0},
        // A negative set number fails without naming the operand.
        {"CQuarnSrchProbWrkNext(-1,&_evnt1,&_val1)", 1, withTrack2, -1, 1},
        // A missing start event fails too.
        {"CQuarnSrchProbNext2(1,_thisEvnt.Pre,&_evnt1,&_val1)", 1, Accept({2}), -1, 1},
    };
    const std::string work = Work(kProbNotes) + "TRK:2, ch2, port0\nBLK:0, Normal\nw6:1/1/10, Note, 70, 240\n";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.call);
        SCOPED_TRACE(c.cur);
        const CallResult r = CallOnce(work, std::string("#func1:") + c.call, c.cur, c.prepare);
        ASSERT_EQ(r.loaded, 0);
        EXPECT_EQ(r.result, c.result);
        EXPECT_EQ(r.data.Evnt(1), c.evnt);
        // The value is a found flag and not the stored probability: the accepted notes carry 0.5,
        // yet 1 is expected.
        EXPECT_DOUBLE_EQ(r.data.Val(1), c.evnt < 0 ? 0.0 : 1.0);
        EXPECT_EQ(r.err, "");
    }
}

// Set 1 runs before set 2 on each note, so a mark on the current or next note arrives in time.
// With Next, w1 marks w2, and set 1 still runs on w2 and marks w3, which leaves set 2 only w1. A
// flag of 0.99 is too small to mark anything.
TEST(SrchProb, MarkedNotesAreNotSearchedByTheLaterSet)
{
    struct Case {
        const char* mark;   // set 1's marking call for set 2
        bool ran[5];        // whether set 2 ran on w1..w5
    };
    const Case cases[] = {
        {"CQuarnSrchSetSearched(1,_thisEvnt.Next,2)", {true, false, false, false, false}},
        {"CQuarnSrchSetSearched(0.99,_thisEvnt.Next,2)", {true, true, true, true, true}},
        {"CQuarnSrchSetSearched(1,_thisEvnt,2)", {false, false, false, false, false}},
        // A mark for a set that already passed the note changes nothing for it.
        {"CQuarnSrchSetSearched(1,_thisEvnt.Pre,2)", {true, true, true, true, true}},
        {"CQuarnSrchSetSearchedThis(1,_thisEvnt.Next)", {true, true, true, true, true}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mark);
        SearchEngine eng;
        ASSERT_EQ(eng.Load(Work(kProbNotes), std::string("#set:1\n#func1:") + c.mark + "\n#prob:1\n#set:2\n#prob:1"), 0);
        const auto runs = eng.Run(2);
        ASSERT_EQ(runs.size(), 5u);
        for (int k = 0; k < 5; ++k) {
            SCOPED_TRACE(k + 1);
            EXPECT_EQ(runs[k].ran, c.ran[k]);
            EXPECT_DOUBLE_EQ(runs[k].prob, c.ran[k] ? 1.0 : 0.0);
        }
    }
}

// A note that is passed over cannot mark its neighbour, so the runs alternate: w1 marks w2, w2 is
// skipped, w3 therefore runs and marks w4, and w5 runs again.
TEST(SrchProb, ThisFormsMarkForTheirOwnSet)
{
    SearchEngine eng;
    ASSERT_EQ(eng.Load(Work(kProbNotes), "#set:3\n#func1:CQuarnSrchSetSearchedThis(1,_thisEvnt.Next)\n#prob:1"), 0);
    const auto runs = eng.Run(3);
    const bool ran[] = {true, false, true, false, true};
    ASSERT_EQ(runs.size(), 5u);
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(runs[k].ran, ran[k]) << "w" << k + 1;
}

// Both ends belong to the range. From w4, Pre and WrkNext give w2 and w5, so w2, w4 and w5 are
// marked. When one end is missing, as with Next from w5, the call fails and the end that does
// exist stays unmarked too.
TEST(SrchProb, AreaMarksTheNoteOnsBetweenTwoEventsEitherWayRound)
{
    // w3 is a key signature inside the range and stays unmarked.
    const std::string work = Work("w1:1/1/0, Note, 60, 240\nw2:1/2/0, Note, 62, 240\nw3:1/2/0, Meter, 1\n"
                                  "w4:1/3/0, Note, 64, 240\nw5:1/4/0, Note, 65, 240\n");
    struct Case {
        const char* call;
        DWORD cur;
        int result;
        LONG marked[5];
    };
    const Case cases[] = {
        {"CQuarnSrchSetSearchedArea(1,_thisEvnt,_thisEvnt.Next,7)", 2, 0, {0, 1, 0, 1, 0}},
        {"CQuarnSrchSetSearchedArea(1,_thisEvnt.Next,_thisEvnt,7)", 2, 0, {0, 1, 0, 1, 0}},
        {"CQuarnSrchSetSearchedArea(2,_thisEvnt.Pre,_thisEvnt.WrkNext,7)", 4, 0, {0, 1, 0, 1, 1}},
        {"CQuarnSrchSetSearchedArea(0.5,_thisEvnt,_thisEvnt.Next,7)", 2, 0, {0, 0, 0, 0, 0}},
        {"CQuarnSrchSetSearchedArea(1,_thisEvnt,_thisEvnt.Next,-7)", 2, 1, {0, 0, 0, 0, 0}},
        {"CQuarnSrchSetSearchedArea(1,_thisEvnt,_thisEvnt.Next,7)", 5, 1, {0, 0, 0, 0, 0}},
        {"CQuarnSrchSetSearchedAreaThis(1,_thisEvnt.Pre,_thisEvnt)", 5, 0, {0, 0, 0, 1, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.call);
        SearchEngine eng;
        ASSERT_EQ(eng.Load(work, std::string("#set:7\n#func1:") + c.call + "\n#prob:1"), 0);
        EXPECT_EQ(eng.Call(7, 1, c.cur), c.result);
        for (DWORD n = 1; n <= 5; ++n)
            EXPECT_EQ(eng.Evnt(n)->GetSearch(7), c.marked[n - 1]) << "w" << n;
        EXPECT_EQ(eng.Evnt(c.cur)->GetErr(7), 0) << "a missing event leaves no mark";
    }
}

TEST(SrchProb, ArrayFormsMarkEveryNoteOfTheArrayWhateverTheFlag)
{
    const std::string work = Work("w1:1/1/0, Note, 60, 240\nw2:1/2/0, Note, 62, 240\nw3:1/2/0, Meter, 1\n"
                                  "w4:1/3/0, Note, 64, 240\n");
    for (const char* call : {"CQuarnSrchSetSearchedAry(0,4,_ary1)", "CQuarnSrchSetSearchedAryThis(-3,_ary1)"}) {
        SCOPED_TRACE(call);
        SearchEngine eng;
        ASSERT_EQ(eng.Load(work, std::string("#set:4\n#func1:CQuarnSrchGetChord(_thisEvnt,&_ary1,&_val9)\n#func2:") +
                                     call + "\n#prob:1"),
                  0);
        // The array is filled by hand and only function 2 is called, so the contents do not depend
        // on the chord search in function 1.
        CQuarnRulDataAry* ary = eng.Set(4)->GetDataAry(1);
        ASSERT_NE(ary, nullptr);
        ary->SetDataEvnt(0, eng.Evnt(1));
        ary->SetDataEvnt(1, eng.Evnt(3));
        ary->SetDataEvnt(2, eng.Evnt(4));
        // The current note is w2, which is not in the array and stays unmarked. The entry w3 is no
        // note and is passed over without making the call fail.
        EXPECT_EQ(eng.Call(4, 2, 2), 0);
        const LONG marked[] = {1, 0, 0, 1};
        for (DWORD n = 1; n <= 4; ++n)
            EXPECT_EQ(eng.Evnt(n)->GetSearch(4), marked[n - 1]) << "w" << n;
    }
}

// The work has a single note, so Next and WrkNext lead nowhere. A missing event fails quietly with
// an empty error text, while a negative set number is reported by its own text, "-1".
TEST(SrchProb, BadOperandsOfMarkingMarkNothing)
{
    struct Case {
        const char* call;
        const char* err;
    };
    const Case cases[] = {
        {"CQuarnSrchSetSearched(1,_thisEvnt,-1)", "-1"},
        {"CQuarnSrchSetSearched(1,_thisEvnt.Next,2)", ""},
        {"CQuarnSrchSetSearchedThis(1,_thisEvnt.WrkNext)", ""},
        // An event member of a datum without event names nothing.
        {"CQuarnSrchSetSearched(1,_thisEvnt,_evnt5.Key)", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.call);
        SearchEngine eng;
        ASSERT_EQ(eng.Load(Work("w1:1/1/0, Note, 60, 240\n"), std::string("#set:2\n#func1:") + c.call + "\n#prob:1"), 0);
        EXPECT_EQ(eng.Call(2, 1, 1), 1);
        EXPECT_EQ(eng.Evnt(1)->GetSearch(2), 0);
        EXPECT_EQ(eng.Evnt(1)->GetErr(2), 0);
        EXPECT_EQ(eng.ErrText(2), c.err);
    }
}
