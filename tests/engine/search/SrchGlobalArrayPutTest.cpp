/*
 * Runs the functions that put notes into the global array, each from a line of rule text, and
 * compares the resulting array, the written output and the return code with literal expectations.
 * Most tests hand a table to one helper, which loads a new engine for each row, fills the array,
 * calls the function at a current note and checks what is left. The tests that need several calls
 * in a row build their own set, since puts add to what the array already holds and recorded errors
 * are read right after the call that caused them. Result 0 means success and 1 a refusal.
 */
#include "engine/search/SrchGlobalArrayPut.h"

#include "GlobalArrayFixture.h"

#include <string>
#include <vector>

using namespace array_test;

namespace {

// Track 1 is string 0, track 2 string 1 (the work text gives every track
// after the master track a string of its own). Event numbers interleave the
// tracks, so the work sequence and the string neighbours differ.
const std::string kTwoStrings = "w1:1/1/0, Note, 60, 240\n"
                                "w3:1/2/0, Note, 62, 240\n"
                                "w5:1/3/0, Note, 64, 240\n"
                                "w7:2/1/0, Note, 65, 240\n"
                                "TRK:2, ch2, port0\nBLK:0, Normal\n"
                                "w2:1/1/0, Note, 48, 960\n"
                                "w4:1/2/0, Note, 50, 240\n"
                                "w6:1/4/0, Note, 52, 240\n";

// The functions without output leave _val1 undefined.
constexpr double kNoVal = -12345.0;

// One row of a table: a call, the state before it and the three things checked after it. The rows
// are brace-initialised by position, so the order of the fields must stay as it is. In the array
// text a dot stands for a position that was never written, as in ". . w1" after a put at position
// 2.
struct PutCase {
    const char* call;    // "#func" body; outputs into _val1
    DWORD note;          // current event
    std::vector<DWORD> before;  // array content before the call
    std::string array;   // array after the call
    // The meaning depends on the function: some write how many notes they added, others the length
    // of the array afterwards. A refused call that has an output is expected to write 0, even when
    // the array still holds entries.
    double val1;         // the written count or length
    int result;
};

// Checks each row on its own. The body becomes function 1 of a one-line rule text, and only value
// 1 is read back, so a row whose function has an output must write it to _val1.
void CheckPuts(const std::string& notes, const std::vector<PutCase>& cases)
{
    for (const auto& c : cases) {
        SCOPED_TRACE(c.call);
        // A new set for each row keeps array entries, values and recorded errors from one row out
        // of the next.
        ArraySet s(notes, std::string("#func1:") + c.call);
        // A rule text that does not load leaves the helper at once, so the rows after it are not
        // run. The checks below are EXPECTs, so a wrong row still lets the others report.
        ASSERT_EQ(s.loaded, 0);
        s.Fill(c.before);
        EXPECT_EQ(s.Call(1, c.note), c.result);
        EXPECT_EQ(s.Array(), c.array);
        EXPECT_DOUBLE_EQ(s.Val(1), c.val1);
    }
}

} // namespace

// Only loading and class lookup are tested here; none of the 19 functions is called. The rule text
// also covers constant, event, array and value arguments.
TEST(SrchGlobalArrayPut, BuildsEveryNameOfTheFamilyFromRuleText)
{
    ArraySet s(kTwoStrings, "#func1:CQuarnSrchPutArrayEvnt(0,_thisEvnt)\n"
                            "#func2:CQuarnSrchPutArrayEvntType(1,-1,_thisEvnt)\n"
                            "#func3:CQuarnSrchPutArrayEvntNumNext(_thisEvnt,2,&_val1)\n"
                            "#func4:CQuarnSrchPutArrayEvntNumPre(_thisEvnt,2,&_val2)\n"
                            "#func5:CQuarnSrchPutArrayEvntNumWrkNext(_thisEvnt,2,&_val3)\n"
                            "#func6:CQuarnSrchPutArrayEvntNumWrkPre(_thisEvnt,2,&_val4)\n"
                            "#func7:CQuarnSrchPutArrayEvntArea(0,480,&_val5)\n"
                            "#func8:CQuarnSrchPutArrayEvntAreaWrk(0,480,&_val6)\n"
                            "#func9:CQuarnSrchPutArrayEvntAreaEvnt(_thisEvnt,_thisEvnt.Next,&_val7)\n"
                            "#func10:CQuarnSrchPutArrayEvntAreaWrkByEvnt(_thisEvnt,0,0,480,&_val8)\n"
                            "#func11:CQuarnSrchPutArrayEvntChord(_thisEvnt,10,&_val9)\n"
                            "#func12:CQuarnSrchPutArrayEvntChord2(_thisEvnt,10,0.5,240,&_val10)\n"
                            "#func13:CQuarnSrchPutArrayEvntChord3(_thisEvnt,10,0.50,240,&_val11)\n"
                            "#func14:CQuarnSrchPutArrayEvntHarmo(_thisEvnt,0,&_val12)\n"
                            "#func15:CQuarnSrchPutArrayEvntMeas(_thisEvnt,&_val13)\n"
                            "#func16:CQuarnSrchPutArrayEvntMeasWrk(_thisEvnt,&_val14)\n"
                            "#func17:CQuarnSrchGetArrayEvntAry(&_ary1,&_val15)\n"
                            "#func18:CQuarnSrchPutArrayEvntAry(_ary1,&_val16)\n"
                            "#func19:CQuarnSrchAddArrayEvntNoteInfo(0,1)");
    ASSERT_EQ(s.loaded, 0);
    // The names stand in the order of functions 1 to 19 in the rule text above, so an added
    // function belongs at the same place in both lists.
    const std::vector<const char*> names = {
        "CQuarnSrchPutArrayEvnt",           "CQuarnSrchPutArrayEvntType",       "CQuarnSrchPutArrayEvntNumNext",
        "CQuarnSrchPutArrayEvntNumPre",     "CQuarnSrchPutArrayEvntNumWrkNext", "CQuarnSrchPutArrayEvntNumWrkPre",
        "CQuarnSrchPutArrayEvntArea",       "CQuarnSrchPutArrayEvntAreaWrk",    "CQuarnSrchPutArrayEvntAreaEvnt",
        "CQuarnSrchPutArrayEvntAreaWrkByEvnt", "CQuarnSrchPutArrayEvntChord",   "CQuarnSrchPutArrayEvntChord2",
        "CQuarnSrchPutArrayEvntChord3",     "CQuarnSrchPutArrayEvntHarmo",      "CQuarnSrchPutArrayEvntMeas",
        "CQuarnSrchPutArrayEvntMeasWrk",    "CQuarnSrchGetArrayEvntAry",        "CQuarnSrchPutArrayEvntAry",
        "CQuarnSrchAddArrayEvntNoteInfo",
    };
    s.ExpectClasses(names, 1);
    // One buffer serves for both the input and the output masks, because only the return code of
    // the lookup is looked at.
    int in = 0, out = 0, masks[CQuarnSrchUtil::kMaskSlots];
    EXPECT_EQ(CQuarnSrchUtil::GetArgmentInfo(CExString("CQuarnSrchAddArrayEvnt"), &in, masks, &out, masks), 1)
        << "a layout only";
}

TEST(SrchGlobalArrayPut, WritesAtAPositionOrAppendsBehindTheLastEvent)
{
    CheckPuts(kTwoStrings,
              {
                  {"CQuarnSrchPutArrayEvnt(-1,_thisEvnt)", 1, {}, "w1", kNoVal, 0},
                  {"CQuarnSrchPutArrayEvnt(7,_thisEvnt)", 1, {}, ". . . . . . . w1", kNoVal, 0},
                  {"CQuarnSrchPutArrayEvnt(1,_thisEvnt)", 5, {1, 3, 7}, "w1 w5 w7", kNoVal, 0},
                  {"CQuarnSrchPutArrayEvnt(-1,_thisEvnt)", 5, {1, 3}, "w1 w3 w5", kNoVal, 0},
                  {"CQuarnSrchPutArrayEvnt(-1,_thisEvnt)", 1, {1}, "w1 w1", kNoVal, 0},
                  {"CQuarnSrchPutArrayEvnt(2.9,_thisEvnt)", 1, {}, ". . w1", kNoVal, 0},
                  {"CQuarnSrchPutArrayEvnt(-1,_thisEvnt.Next)", 7, {1}, "w1", kNoVal, 1},
                  {"CQuarnSrchPutArrayEvntType(0,-1,_thisEvnt)", 1, {3}, "w3", kNoVal, 0},
                  {"CQuarnSrchPutArrayEvntType(0.5,-1,_thisEvnt)", 1, {3}, "w3 w1", kNoVal, 0},
                  {"CQuarnSrchPutArrayEvntType(1,0,_thisEvnt.Next)", 1, {5}, "w3", kNoVal, 0},
                  // Positions are bounded: a stray number cannot make the array allocate without limit.
                  {"CQuarnSrchPutArrayEvnt(2000000000,_thisEvnt)", 1, {3}, "w3", kNoVal, 1},
              });
}

// The gap that a far write leaves must not be filled by a later append. The first call puts w1 at
// position 7, so the second must put w3 at 8 and report a length of 9, not 2.
TEST(SrchGlobalArrayPut, AppendsAfterThePositionWrittenBeyondTheEnd)
{
    ArraySet s(kTwoStrings, "#func1:CQuarnSrchPutArrayEvnt(7,_thisEvnt)\n"
                            "#func2:CQuarnSrchPutArrayEvntNumWrkNext(_thisEvnt,1,&_val1)");
    ASSERT_EQ(s.loaded, 0);
    EXPECT_EQ(s.Call(1, 1), 0);
    EXPECT_EQ(s.Call(2, 3), 0);
    EXPECT_EQ(s.Array(), ". . . . . . . w1 w3");
    EXPECT_DOUBLE_EQ(s.Val(1), 9.0);
}

// The starting note counts towards n, so 3 from w1 gives w1 w3 w5. Running out of notes is no
// failure: 9 from w3 stops at w7 and succeeds with three. The number is cut to a whole one first,
// which makes 0.9 a refused 0. The output is the array's length, so one note added to w1 w2 writes
// 3.
TEST(SrchGlobalArrayPut, CollectsTheNextAndPreviousNotesNearestFirst)
{
    CheckPuts(kTwoStrings,
              {
                  // Same string within the block, or by event number over the selected tracks.
                  {"CQuarnSrchPutArrayEvntNumNext(_thisEvnt,3,&_val1)", 1, {}, "w1 w3 w5", 3.0, 0},
                  {"CQuarnSrchPutArrayEvntNumNext(_thisEvnt,9,&_val1)", 3, {}, "w3 w5 w7", 3.0, 0},
                  {"CQuarnSrchPutArrayEvntNumPre(_thisEvnt,2,&_val1)", 5, {}, "w5 w3", 2.0, 0},
                  {"CQuarnSrchPutArrayEvntNumWrkNext(_thisEvnt,3,&_val1)", 1, {}, "w1 w2 w3", 3.0, 0},
                  {"CQuarnSrchPutArrayEvntNumWrkPre(_thisEvnt,3,&_val1)", 5, {}, "w5 w4 w3", 3.0, 0},
                  {"CQuarnSrchPutArrayEvntNumWrkNext(_thisEvnt,1,&_val1)", 3, {1, 2}, "w1 w2 w3", 3.0, 0},
                  {"CQuarnSrchPutArrayEvntNumNext(_thisEvnt,2,&_val1)", 2, {}, "w2 w4", 2.0, 0},
                  // A length counts every position up to the last event, gaps included.
                  {"CQuarnSrchPutArrayEvntNumWrkNext(_thisEvnt,3,&_val1)", 5, {1, 2, 3, 4, 1}, "w1 w2 w3 w4 w1 w5 w6 w7",
                   8.0, 0},
                  // n below 1 and a neighbour that does not exist fail without appending.
                  {"CQuarnSrchPutArrayEvntNumNext(_thisEvnt,0,&_val1)", 1, {3}, "w3", 0.0, 1},
                  {"CQuarnSrchPutArrayEvntNumNext(_thisEvnt,0.9,&_val1)", 1, {3}, "w3", 0.0, 1},
                  {"CQuarnSrchPutArrayEvntNumWrkNext(_thisEvnt.Next,2,&_val1)", 7, {3}, "w3", 0.0, 1},
              });
}

// Note w7 is the last of its track, so its next note does not exist. The refusal must not put an
// error mark on w7 itself, which was only the way to the missing neighbour.
TEST(SrchGlobalArrayPut, MissingNeighbourFailsWithoutMarkingTheCurrentNote)
{
    ArraySet s(kTwoStrings, "#func1:CQuarnSrchPutArrayEvntNumNext(_thisEvnt.Next,2,&_val1)\n"
                            "#func2:CQuarnSrchPutArrayEvntNumNext(_thisEvnt,-3,&_val2)");
    ASSERT_EQ(s.loaded, 0);
    EXPECT_EQ(s.Call(1, 7), 1);
    EXPECT_EQ(s.Note(7)->GetErr(1), 0);
    EXPECT_EQ(s.Call(2, 7), 1);
    EXPECT_EQ(s.Err(), "") << "n below 1 is not recorded";
    EXPECT_EQ(s.Array(), "");
    EXPECT_DOUBLE_EQ(s.Val(1), 0.0);
}

// Both bounds are included: 0 to 960 takes w1 at 0 and w5 at 960. An area that holds no note
// succeeds with 0, whereas reversed bounds or a negative start are refused. The output counts only
// the notes added, so w5 already present and then added again still gives 2 for w5 w5 w6. The
// outward form takes absolute times: from w5, 480 to 1440 ends at w6 and does not reach w7 at
// 1920.
TEST(SrchGlobalArrayPut, CollectsTheNotesOfATimeArea)
{
    CheckPuts(kTwoStrings,
              {
                  // The current note's block only, in block order; the count is written.
                  {"CQuarnSrchPutArrayEvntArea(0,960,&_val1)", 3, {2}, "w2 w1 w3 w5", 3.0, 0},
                  {"CQuarnSrchPutArrayEvntArea(0,960,&_val1)", 4, {}, "w2 w4", 2.0, 0},
                  {"CQuarnSrchPutArrayEvntArea(481,959,&_val1)", 1, {}, "", 0.0, 0},
                  {"CQuarnSrchPutArrayEvntArea(480,480,&_val1)", 1, {}, "w3", 1.0, 0},
                  {"CQuarnSrchPutArrayEvntArea(480,0,&_val1)", 1, {}, "", 0.0, 1},
                  {"CQuarnSrchPutArrayEvntArea(-1,480,&_val1)", 1, {}, "", 0.0, 1},
                  // Every selected track, in event-number order.
                  {"CQuarnSrchPutArrayEvntAreaWrk(0,480,&_val1)", 7, {}, "w1 w2 w3 w4", 4.0, 0},
                  {"CQuarnSrchPutArrayEvntAreaWrk(960,1440,&_val1)", 7, {5}, "w5 w5 w6", 2.0, 0},
                  {"CQuarnSrchPutArrayEvntAreaWrk(960,0,&_val1)", 7, {}, "", 0.0, 1},
                  // By event numbers between two notes, whatever their order.
                  {"CQuarnSrchPutArrayEvntAreaEvnt(_thisEvnt,_thisEvnt.Next,&_val1)", 3, {}, "w3 w4 w5", 3.0, 0},
                  {"CQuarnSrchPutArrayEvntAreaEvnt(_thisEvnt,_thisEvnt.Pre,&_val1)", 5, {}, "w3 w4 w5", 3.0, 0},
                  // One missing end stands for both.
                  {"CQuarnSrchPutArrayEvntAreaEvnt(_thisEvnt.Next,_thisEvnt,&_val1)", 7, {}, "w7", 1.0, 0},
                  {"CQuarnSrchPutArrayEvntAreaEvnt(_thisEvnt.Next,_thisEvnt.Next,&_val1)", 7, {1}, "w1", 0.0, 1},
                  // Outward from a note over all tracks, in time order; the second input must be 0.
                  {"CQuarnSrchPutArrayEvntAreaWrkByEvnt(_thisEvnt,0,480,1440,&_val1)", 5, {}, "w3 w4 w5 w6", 4.0, 0},
                  {"CQuarnSrchPutArrayEvntAreaWrkByEvnt(_thisEvnt,1,480,1440,&_val1)", 5, {}, "", 0.0, 1},
              });
}

// The bounds are passed as values rather than literals so that an error record has a value to
// name. Each record is read before the next call, and the second call shows that the earlier
// "val2" does not linger.
TEST(SrchGlobalArrayPut, AreaFailuresRecordTheirBounds)
{
    ArraySet s(kTwoStrings, "#val1:480\n#val2:0\n#val3:1\n"
                            "#func1:CQuarnSrchPutArrayEvntArea(_val1,_val2,&_val4)\n"
                            "#func2:CQuarnSrchPutArrayEvntAreaWrkByEvnt(_thisEvnt,_val3,0,480,&_val5)\n"
                            "#func3:CQuarnSrchPutArrayEvntHarmo(_thisEvnt,-_val3,&_val6)");
    ASSERT_EQ(s.loaded, 0);
    EXPECT_EQ(s.Call(1, 1), 1);
    EXPECT_EQ(s.Err(), "val2") << "both bounds are recorded, the end last";
    EXPECT_EQ(s.Call(2, 1), 1);
    EXPECT_EQ(s.Err(), "") << "a second input other than 0 is not recorded";
    EXPECT_EQ(s.Call(3, 1), 1);
    EXPECT_EQ(s.Err(), "val3");
    EXPECT_EQ(s.Array(), "");
}

TEST(SrchGlobalArrayPut, OnlySelectedTracksEnterTheWorkSequence)
{
    CheckPuts(kTwoStrings, {{"CQuarnSrchPutArrayEvntAreaWrk(0,480,&_val1)", 1, {}, "w1 w2 w3 w4", 4.0, 0}});
    ArraySet s(kTwoStrings, "#func1:CQuarnSrchPutArrayEvntAreaWrk(0,480,&_val1)\n"
                            "#func2:CQuarnSrchPutArrayEvntAreaWrkByEvnt(_thisEvnt,0,0,480,&_val2)\n"
                            "#func3:CQuarnSrchPutArrayEvntAreaEvnt(_thisEvnt,_thisEvnt.Next,&_val3)");
    ASSERT_EQ(s.loaded, 0);
    // Takes track 2 out of the selection, which leaves w1 and w3 as the only selected notes
    // between 0 and 480.
    s.eng.Select(2, 0);
    EXPECT_EQ(s.Call(1, 1), 0);
    EXPECT_EQ(s.Array(), "w1 w3");
    // Puts append, so without clearing the array the next expectation would also contain w1 w3
    // from the call before.
    s.eng.rul.ClearRulDataEvntArray();
    EXPECT_EQ(s.Call(2, 1), 0);
    EXPECT_EQ(s.Array(), "w1 w2 w3 w4") << "the outward walk takes every track";
    s.eng.rul.ClearRulDataEvntArray();
    // From w1 to its next note w3 the event numbers run from 1 to 3; w2 lies between them but is
    // skipped because its track is not selected.
    EXPECT_EQ(s.Call(3, 1), 0);
    EXPECT_EQ(s.Array(), "w1 w3");
}

// A beat is 480 ticks, so w4 starts 5 ticks after the chord and w5 at 960. The margin rows follow
// from w1's span of 0 to 480: 200 leaves 200 to 280, past the end of w3 at 8; 240 leaves the
// single point 240, which still finds three notes; 241 turns the span inside out and finds none,
// yet succeeds. The last two rows start with w5 in the array and show that the output is its
// length.
TEST(SrchGlobalArrayPut, CollectsChordsAndSoundingNotes)
{
    // A chord w1 w2 w3 at 0 (w3 very short), w4 just after, w5 long after.
    const std::string chord = "w1:1/1/0, Note, 60, 480\n"
                              "w2:1/1/0, Note, 64, 480\n"
                              "w3:1/1/0, Note, 67, 8\n"
                              "w4:1/1/5, Note, 72, 480\n"
                              "w5:1/3/0, Note, 74, 480\n";
    CheckPuts(chord,
              {
                  // Onsets from the note's time to time + width, either way round.
                  {"CQuarnSrchPutArrayEvntChord(_thisEvnt,5,&_val1)", 1, {}, "w1 w2 w3 w4", 4.0, 0},
                  {"CQuarnSrchPutArrayEvntChord(_thisEvnt,0,&_val1)", 1, {}, "w1 w2 w3", 3.0, 0},
                  {"CQuarnSrchPutArrayEvntChord(_thisEvnt,-960,&_val1)", 5, {}, "w1 w2 w3 w4 w5", 5.0, 0},
                  // By spread, overlap ratio and length: the collector's order, the note last ...
                  {"CQuarnSrchPutArrayEvntChord2(_thisEvnt,10,0.5,8,&_val1)", 1, {}, "w4 w3 w2 w1", 4.0, 0},
                  {"CQuarnSrchPutArrayEvntChord2(_thisEvnt,2,0.5,8,&_val1)", 1, {}, "w3 w2 w1", 3.0, 0},
                  {"CQuarnSrchPutArrayEvntChord2(_thisEvnt,10,0.5,480,&_val1)", 1, {}, "w2 w1", 2.0, 0},
                  // ... or the note first, each new member a chord with all before it
                  // (w4 overlaps the short w3 too little).
                  {"CQuarnSrchPutArrayEvntChord3(_thisEvnt,10,0.5,8,&_val1)", 1, {}, "w1 w2 w3", 3.0, 0},
                  // The notes sounding in the note's span, the margin taken off both ends.
                  {"CQuarnSrchPutArrayEvntHarmo(_thisEvnt,0,&_val1)", 1, {}, "w1 w2 w3 w4", 4.0, 0},
                  {"CQuarnSrchPutArrayEvntHarmo(_thisEvnt,200,&_val1)", 1, {}, "w1 w2 w4", 3.0, 0},
                  {"CQuarnSrchPutArrayEvntHarmo(_thisEvnt,240,&_val1)", 1, {5}, "w5 w1 w2 w4", 4.0, 0},
                  {"CQuarnSrchPutArrayEvntHarmo(_thisEvnt,241,&_val1)", 1, {5}, "w5", 1.0, 0},
              });
}

// The first measure ends before 1920, where w7 starts, so w7 is found alone in the second. The
// output is the number of notes added: w7 put behind w1 gives 1. The second function gathers from
// both tracks, here in event-number order.
TEST(SrchGlobalArrayPut, CollectsTheNotesOfAMeasure)
{
    CheckPuts(kTwoStrings,
              {
                  {"CQuarnSrchPutArrayEvntMeas(_thisEvnt,&_val1)", 3, {}, "w1 w3 w5", 3.0, 0},
                  {"CQuarnSrchPutArrayEvntMeas(_thisEvnt,&_val1)", 7, {1}, "w1 w7", 1.0, 0},
                  {"CQuarnSrchPutArrayEvntMeasWrk(_thisEvnt,&_val1)", 4, {}, "w1 w2 w3 w4 w5 w6", 6.0, 0},
                  {"CQuarnSrchPutArrayEvntMeasWrk(_thisEvnt.Next,&_val1)", 7, {}, "", 0.0, 1},
              });
}

// The datum keeps its own list of events, so it can be appended to the array it was taken from,
// doubling w3 w1 to a length of 4, and it outlasts a clearing of that array.
TEST(SrchGlobalArrayPut, AppendsTheEventsOfAnArrayDatum)
{
    ArraySet s(kTwoStrings, "#func1:CQuarnSrchGetArrayEvntAry(&_ary1,&_val9)\n"
                            "#func2:CQuarnSrchPutArrayEvntAry(_ary1,&_val1)\n"
                            "#func3:CQuarnSrchPutArrayEvnt(-1,_thisEvnt)");
    ASSERT_EQ(s.loaded, 0);
    s.Fill({3, 1});
    ASSERT_EQ(s.Call(1, 1), 0);
    EXPECT_EQ(s.Call(2, 1), 0);
    EXPECT_EQ(s.Array(), "w3 w1 w3 w1");
    EXPECT_DOUBLE_EQ(s.Val(1), 4.0);

    // An event that is no note-on leaves an entry without event, which the
    // next append writes over.
    CQuarnWrkEvnt* cc = s.eng.AddEvnt(1, 0, 20, 100, 0xB0, 7, 100);
    ASSERT_NE(cc, nullptr);
    // Index 2 is the place behind w3 and w1, so the entry without an event comes last. The length
    // then written is 2, since a trailing entry of that kind is not counted.
    s.eng.Set(1)->GetDataAry(1)->SetDataEvnt(2, cc);
    s.eng.rul.ClearRulDataEvntArray();
    EXPECT_EQ(s.Call(2, 1), 0);
    EXPECT_EQ(s.Array(), "w3 w1 x");
    EXPECT_DOUBLE_EQ(s.Val(1), 2.0);
    EXPECT_EQ(s.Call(3, 5), 0);
    EXPECT_EQ(s.Array(), "w3 w1 w5");
}

// The second argument starts the sum; each entry's register is added to it and receives the total.
// With 10 and w5 before w1, w5 gets 10 + 3 = 13 and w1 gets 13 + 1 = 14, so array order matters.
// For w1 twice, the second pass reads the 1 just written and makes it 2. Registers 10 and -1 are
// refused with nothing changed, and an empty array succeeds.
TEST(SrchGlobalArrayPut, AddsARunningSumToARegisterOfEveryEvent)
{
    struct Case {
        const char* call;
        std::vector<DWORD> array;
        std::vector<LONG> after;  // register 3 of w1, w3, w5
        int result;
    };
    const Case cases[] = {
        {"CQuarnSrchAddArrayEvntNoteInfo(3,0)", {1, 3, 5}, {1, 3, 6}, 0},
        {"CQuarnSrchAddArrayEvntNoteInfo(3,10)", {5, 1}, {14, 2, 13}, 0},
        // An event that stands twice is updated twice.
        {"CQuarnSrchAddArrayEvntNoteInfo(3,0)", {1, 1}, {2, 2, 3}, 0},
        {"CQuarnSrchAddArrayEvntNoteInfo(3,5)", {}, {1, 2, 3}, 0},
        {"CQuarnSrchAddArrayEvntNoteInfo(10,5)", {1}, {1, 2, 3}, 1},
        {"CQuarnSrchAddArrayEvntNoteInfo(-1,5)", {1}, {1, 2, 3}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.call);
        ArraySet s(kTwoStrings, std::string("#func1:") + c.call);
        ASSERT_EQ(s.loaded, 0);
        // Registers of 1, 2 and 3 give every note a different share, so a wrong order or a skipped
        // entry shows in the totals.
        s.Note(1)->SetNoteInfo(3, 1);
        s.Note(3)->SetNoteInfo(3, 2);
        s.Note(5)->SetNoteInfo(3, 3);
        s.Fill(c.array);
        EXPECT_EQ(s.Call(1, 1), c.result);
        EXPECT_EQ((std::vector<LONG>{s.Note(1)->GetNoteInfo(3), s.Note(3)->GetNoteInfo(3), s.Note(5)->GetNoteInfo(3)}),
                  c.after);
    }
}

TEST(SrchGlobalArrayPut, RunningSumWrapsAtThirtyTwoBits)
{
    ArraySet s(kTwoStrings, "#func1:CQuarnSrchAddArrayEvntNoteInfo(0,1)");
    ASSERT_EQ(s.loaded, 0);
    s.Note(1)->SetNoteInfo(0, 2147483647);
    s.Fill({1});
    EXPECT_EQ(s.Call(1, 1), 0);
    // The sum 1 + 2147483647 is one above the largest 32-bit value and comes out as the smallest.
    // That value is written as a subtraction because 2147483648 does not fit an int literal before
    // the minus sign is applied.
    EXPECT_EQ(s.Note(1)->GetNoteInfo(0), -2147483647 - 1);
}
