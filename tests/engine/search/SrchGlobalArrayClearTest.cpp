/*
 * Checks the statements that empty positions of an event array or thin it by a filter. A test
 * fills the array with numbered notes, runs a statement on a current note, and compares the array
 * as text, the count the statement writes and its result. CheckThinning does this for tables of
 * single calls, with a new ArraySet for each row; tests that need several statements in a row
 * build their own ArraySet. Some statements leave holes where events were and others close the
 * array up, and the expected texts tell the two apart.
 */
#include "engine/search/SrchGlobalArrayClear.h"

#include "GlobalArrayFixture.h"

#include "engine/work/QuarnWrkTrk.h"

#include <string>
#include <vector>

using namespace array_test;

namespace {

// Eight notes of string 0 (track 1) and one of string 1 (track 2):
//   no  key  time  gate  end   velocity (set in Velocities)
//   w1  60   0     240   240   100
//   w2  64   0     480   480   80
//   w3  67   0     120   120   60
//   w4  62   480   240   720   90
//   w5  65   480   960   1440  70
//   w6  60   960   240   1200  50
//   w7  72   1440  240   1680  110
//   w8  48   1920  480   2400  40
//   w9  55   0     240   240   64   (track 2)
const std::string kClearNotes = "w1:1/1/0, Note, 60, 240\n"
                                "w2:1/1/0, Note, 64, 480\n"
                                "w3:1/1/0, Note, 67, 120\n"
                                "w4:1/2/0, Note, 62, 240\n"
                                "w5:1/2/0, Note, 65, 960\n"
                                "w6:1/3/0, Note, 60, 240\n"
                                "w7:1/4/0, Note, 72, 240\n"
                                "w8:2/1/0, Note, 48, 480\n"
                                "TRK:2, ch2, port0\nBLK:0, Normal\n"
                                "w9:1/1/0, Note, 55, 240\n";

void Velocities(ArraySet& s)
{
    // Index 0 is filler so that the index equals the event number. w9 is left out and keeps the
    // velocity it was loaded with.
    const BYTE velo[] = {0, 100, 80, 60, 90, 70, 50, 110, 40};
    for (DWORD no = 1; no <= 8; ++no)
        s.Note(no)->SetPost2(velo[no]);
}

struct ThinCase {
    const char* call;  // writes _val1
    std::vector<DWORD> before;
    // The array as text: a dot is an empty position with an event somewhere after it, and empty
    // positions at the end are not shown. Emptying position 2 of w1 w2 w3 therefore reads "w1 w2",
    // emptying position 1 reads "w1 . w3".
    std::string after;
    // Rows whose call has no &_val1 argument expect -12345 here, so a 0 always means that the call
    // wrote it.
    double val1;
    int result;
};

// Runs each call over the given array with the velocities set; prepare
// changes the work first.
void CheckThinning(const std::vector<ThinCase>& cases, void (*prepare)(ArraySet&) = nullptr, DWORD current = 1,
                   const std::string& notes = kClearNotes)
{
    for (const auto& c : cases) {
        SCOPED_TRACE(c.call);
        // Each row gets its own set, so what one call removes can't affect the next row.
        ArraySet s(notes, std::string("#func1:") + c.call);
        ASSERT_EQ(s.loaded, 0);
        // Velocities writes to notes 1 to 8, and the other works used here have only four or seven
        // notes.
        if (notes == kClearNotes)
            Velocities(s);
        if (prepare)
            prepare(s);
        // The array is filled last, once the notes have their final values, and holds exactly the
        // listed events in the listed order, repeats included.
        s.Fill(c.before);
        EXPECT_EQ(s.Call(1, current), c.result);
        EXPECT_EQ(s.Array(), c.after);
        EXPECT_DOUBLE_EQ(s.Val(1), c.val1);
    }
}

// The notes of track 1 in event order; w9 on track 2 is used just by the test of track attributes.
const std::vector<DWORD> kAll = {1, 2, 3, 4, 5, 6, 7, 8};

} // namespace

TEST(SrchGlobalArrayClear, BuildsEveryNameOfTheFamilyFromRuleText)
{
    ArraySet s(kClearNotes, "#func1:CQuarnSrchGetArrayEvntAry(&_ary1,&_val1)\n"
                            "#func2:CQuarnSrchClrAllArrayEvnt()\n"
                            "#func3:CQuarnSrchClrAllArrayEvntType(0)\n"
                            "#func4:CQuarnSrchClrArrayEvnt(9)\n"
                            "#func5:CQuarnSrchClrNumArrayEvnt(0,9,&_val2)\n"
                            "#func6:CQuarnSrchClrDupArrayEvnt(&_val3)\n"
                            "#func7:CQuarnSrchClrExvArrayEvnt(_ary1,&_val4)\n"
                            "#func8:CQuarnSrchRmvArrayEvntTimeCmp(9999,&_val5)\n"
                            "#func9:CQuarnSrchRmvArrayEvntAttri(3,0,&_val6)\n"
                            "#func10:CQuarnSrchRmvArrayEvntChord(0,0,&_val7)\n"
                            "#func11:CQuarnSrchRmvArrayEvntProb(1,1,&_val8)\n"
                            "#func12:CQuarnSrchRmvArrayEvntType(0,0,&_val9)\n"
                            "#func13:CQuarnSrchRmvArrayEvntNoteInfoType(0,0,0,&_val10)\n"
                            "#func14:CQuarnSrchRmvArrayEvntNoteInfoBitType(9,27,1,&_val11)");
    ASSERT_EQ(s.loaded, 0);
    // Entry i belongs to "#func" number i + 1, so a statement added to the text needs its name at
    // the same place in this list.
    const std::vector<const char*> names = {"CQuarnSrchGetArrayEvntAry",     "CQuarnSrchClrAllArrayEvnt",
                           "CQuarnSrchClrAllArrayEvntType", "CQuarnSrchClrArrayEvnt",
                           "CQuarnSrchClrNumArrayEvnt",     "CQuarnSrchClrDupArrayEvnt",
                           "CQuarnSrchClrExvArrayEvnt",     "CQuarnSrchRmvArrayEvntTimeCmp",
                           "CQuarnSrchRmvArrayEvntAttri",   "CQuarnSrchRmvArrayEvntChord",
                           "CQuarnSrchRmvArrayEvntProb",    "CQuarnSrchRmvArrayEvntType",
                           "CQuarnSrchRmvArrayEvntNoteInfoType", "CQuarnSrchRmvArrayEvntNoteInfoBitType"};
    s.Fill({1, 2, 4});
    s.ExpectClasses(names, 1);
}

TEST(SrchGlobalArrayClear, ClearsTheWholeArrayOrOnePosition)
{
    // The argument of ClrAllArrayEvntType is a switch on being non-zero, not on its whole part:
    // -0.5 clears the array, although it would truncate to 0. ClrArrayEvnt leaves a hole and
    // doesn't move later events down. Position 40 is accepted with one event in the array, while
    // 2000000000 and -1 give result 1 and change nothing.
    CheckThinning({
        {"CQuarnSrchClrAllArrayEvnt()", {1, 2, 3}, "", -12345.0, 0},
        {"CQuarnSrchClrAllArrayEvntType(0)", {1, 2, 3}, "w1 w2 w3", -12345.0, 0},
        {"CQuarnSrchClrAllArrayEvntType(-0.5)", {1, 2, 3}, "", -12345.0, 0},
        {"CQuarnSrchClrArrayEvnt(1)", {1, 2, 3}, "w1 . w3", -12345.0, 0},
        {"CQuarnSrchClrArrayEvnt(2)", {1, 2, 3}, "w1 w2", -12345.0, 0},
        {"CQuarnSrchClrArrayEvnt(-1)", {1, 2, 3}, "w1 w2 w3", -12345.0, 1},
        // Beyond the end the array grows and the position stays empty.
        {"CQuarnSrchClrArrayEvnt(40)", {1}, "w1", -12345.0, 0},
        {"CQuarnSrchClrArrayEvnt(2000000000)", {1}, "w1", -12345.0, 1},
    });
}

TEST(SrchGlobalArrayClear, KeepsTheFirstOrLastOccupiedPositions)
{
    // The number means different things for the two types. Type 0 keeps that many events from the
    // front, type 1 empties that many: 6 of 8 leaves w7 and w8 in their old places and a count of
    // 2, and 9 of 3 leaves nothing. A type of 0.5 works as 0. A refused type or number still
    // writes 0 to the count, though the array stays full.
    CheckThinning({
        {"CQuarnSrchClrNumArrayEvnt(0,6,&_val1)", kAll, "w1 w2 w3 w4 w5 w6", 6.0, 0},
        {"CQuarnSrchClrNumArrayEvnt(1,6,&_val1)", kAll, ". . . . . . w7 w8", 2.0, 0},
        {"CQuarnSrchClrNumArrayEvnt(0.5,2,&_val1)", {1, 2, 3}, "w1 w2", 2.0, 0},
        {"CQuarnSrchClrNumArrayEvnt(0,9,&_val1)", {1, 2, 3}, "w1 w2 w3", 3.0, 0},
        {"CQuarnSrchClrNumArrayEvnt(1,9,&_val1)", {1, 2, 3}, "", 0.0, 0},
        {"CQuarnSrchClrNumArrayEvnt(2,1,&_val1)", {1, 2, 3}, "w1 w2 w3", 0.0, 1},
        {"CQuarnSrchClrNumArrayEvnt(0,-1,&_val1)", {1, 2, 3}, "w1 w2 w3", 0.0, 1},
    });
}

TEST(SrchGlobalArrayClear, EmptiedPositionsAreSkippedAndPackedAway)
{
    // The before lists are empty because the loop below fills in w1 to w4 itself. Keeping two
    // events counts occupied positions, so w1 and w3 stay with the hole between them. The other
    // two statements close the hole even though they find nothing to drop.
    const ThinCase cases[] = {
        // Position 1 of w1 w2 w3 w4 is emptied first.
        {"CQuarnSrchClrNumArrayEvnt(0,2,&_val1)", {}, "w1 . w3", 2.0, 0},
        {"CQuarnSrchRmvArrayEvntType(0,0,&_val1)", {}, "w1 w3 w4", 3.0, 0},
        {"CQuarnSrchClrDupArrayEvnt(&_val1)", {}, "w1 w3 w4", 3.0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.call);
        // The hole is made by a statement of the same rule, so that the statement under test meets
        // an array as ClrArrayEvnt leaves it.
        ArraySet s(kClearNotes, std::string("#func1:CQuarnSrchClrArrayEvnt(1)\n#func2:") + c.call);
        ASSERT_EQ(s.loaded, 0);
        s.Fill({1, 2, 3, 4});
        EXPECT_EQ(s.CallUpTo(2, 1), c.result);
        EXPECT_EQ(s.Array(), c.after);
        EXPECT_DOUBLE_EQ(s.Val(1), c.val1);
    }
}

TEST(SrchGlobalArrayClear, DropsRepeatsAndListedEventsAndPacks)
{
    // The first of equal events stays, so 1, 2, 1, 3, 2 becomes w1 w2 w3 in the order of first
    // appearance.
    CheckThinning({
        {"CQuarnSrchClrDupArrayEvnt(&_val1)", {1, 2, 1, 3, 2}, "w1 w2 w3", 3.0, 0},
        {"CQuarnSrchClrDupArrayEvnt(&_val1)", {}, "", 0.0, 0},
    });
    ArraySet s(kClearNotes, "#func1:CQuarnSrchGetArrayEvntAry(&_ary1,&_val1)\n"
                            "#func2:CQuarnSrchClrArrayEvnt(1)\n"
                            "#func3:CQuarnSrchClrExvArrayEvnt(_ary1,&_val2)");
    ASSERT_EQ(s.loaded, 0);
    // The events to be excluded pass through the array first: the first statement reads w2 and w5
    // into _ary1, which keeps them when the array is filled anew below.
    s.Fill({2, 5});
    s.Call(1, 1);
    // The second statement empties position 1, which holds w3, and the third drops w2 and w5. Of
    // w1 w3 w2 w4 w5 w6 that leaves w1 w4 w6, closed up, and a count of 3.
    s.Fill({1, 3, 2, 4, 5, 6});
    s.Call(2, 1);
    EXPECT_EQ(s.Call(3, 1), 0);
    EXPECT_EQ(s.Array(), "w1 w4 w6");
    EXPECT_DOUBLE_EQ(s.Val(2), 3.0);
}

TEST(SrchGlobalArrayClear, KeepsTheNotesSoundingWithTheFirst)
{
    // The starts are 100, 0, 340 and 341. Measured from w1, w3 is exactly 240 ticks away and w4 is
    // 241.
    const std::string notes = "w1:1/1/100, Note, 60, 240\nw2:1/1/0, Note, 62, 240\n"
                              "w3:1/1/340, Note, 64, 240\nw4:1/1/341, Note, 65, 240\n";
    // What counts is the distance between start times in either direction, not whether the notes
    // overlap: w2 sounds until 240, past w1's start at 100, and is still dropped with tolerance 0.
    // A repeat of the first note has distance 0 and stays.
    CheckThinning(
        {
            {"CQuarnSrchRmvArrayEvntTimeCmp(240,&_val1)", {1, 2, 3, 4}, "w1 w2 w3", 3.0, 0},
            {"CQuarnSrchRmvArrayEvntTimeCmp(0,&_val1)", {1, 2, 3, 1}, "w1 w1", 2.0, 0},
            {"CQuarnSrchRmvArrayEvntTimeCmp(-1,&_val1)", {1, 2, 3, 4}, "w1 w2 w3 w4", 0.0, 1},
        },
        nullptr, 1, notes);
    // The reference is the event at position 0 itself. When that position is empty, the next event
    // doesn't take its place, and the notes after it go as well.
    ArraySet s(notes, "#func1:CQuarnSrchClrArrayEvnt(0)\n#func2:CQuarnSrchRmvArrayEvntTimeCmp(240,&_val1)");
    ASSERT_EQ(s.loaded, 0);
    s.Fill({1, 2, 3});
    EXPECT_EQ(s.CallUpTo(2, 1), 0);
    EXPECT_EQ(s.Array(), "") << "without a note at position 0 nothing stays";
}

TEST(SrchGlobalArrayClear, KeepsEventsByTheirTracksAttribute)
{
    // w1 and w2 belong to track 1 with attribute 2, w9 to track 2 with attribute 0. The lambda
    // can't capture anything, because CheckThinning takes prepare as a plain function pointer.
    auto attributes = [](ArraySet& s) {
        s.eng.wrk.Get(1)->SetTrkAttr(2);
        s.eng.wrk.Get(2)->SetTrkAttr(0);
    };
    // Type 1 keeps the track whose attribute equals the number. Type 2 never keeps w9 here, whose
    // track has attribute 0, and keeps w1 and w2 for 5 but not for their own value 2. Type 4 is
    // accepted and keeps nothing, whereas type 5 and a negative attribute are refused and leave
    // the array alone.
    CheckThinning(
        {
            {"CQuarnSrchRmvArrayEvntAttri(0,2,&_val1)", {1, 9, 2}, "w9", 1.0, 0},
            {"CQuarnSrchRmvArrayEvntAttri(1,2,&_val1)", {1, 9, 2}, "w1 w2", 2.0, 0},
            {"CQuarnSrchRmvArrayEvntAttri(2,2,&_val1)", {1, 9, 2}, "", 0.0, 0},
            {"CQuarnSrchRmvArrayEvntAttri(3,2,&_val1)", {1, 9, 2}, "w1 w9 w2", 3.0, 0},
            {"CQuarnSrchRmvArrayEvntAttri(2,5,&_val1)", {1, 9, 2}, "w1 w2", 2.0, 0},
            {"CQuarnSrchRmvArrayEvntAttri(4,2,&_val1)", {1, 9, 2}, "", 0.0, 0},
            {"CQuarnSrchRmvArrayEvntAttri(5,2,&_val1)", {1, 9, 2}, "w1 w9 w2", 0.0, 1},
            {"CQuarnSrchRmvArrayEvntAttri(0,-2,&_val1)", {1, 9, 2}, "w1 w9 w2", 0.0, 1},
        },
        attributes);
}

TEST(SrchGlobalArrayClear, KeepsNotesByTimeDurationVelocityKeyAndString)
{
    // The string filters need three kinds of note: w2 gets string 3, w3 loses its fingering, and
    // w1 and w4 stay as loaded on string 0.
    auto strings = [](ArraySet& s) {
        s.Note(2)->GetFngrInfo()->SetGen(3);
        s.Note(3)->DeleteFngrInfo();
    };
    // Types 0 to 7 come in pairs of lower and upper limit, both inclusive, for start, gate, end
    // and velocity: type 4 with 1440 keeps w5, which ends exactly there. A start limit of -5 keeps
    // all eight notes, so it doesn't turn into a huge unsigned tick. Key and string numbers wrap
    // as bytes: 316 works as key 60 and drops only w8, and 259 works as string 3. The current note
    // is w4, which makes _thisEvnt.Time 480.
    CheckThinning(
        {
            {"CQuarnSrchRmvArrayEvntType(0,480,&_val1)", kAll, "w4 w5 w6 w7 w8", 5.0, 0},
            {"CQuarnSrchRmvArrayEvntType(1,_thisEvnt.Time,&_val1)", kAll, "w1 w2 w3 w4 w5", 5.0, 0},
            {"CQuarnSrchRmvArrayEvntType(0,-5,&_val1)", kAll, "w1 w2 w3 w4 w5 w6 w7 w8", 8.0, 0},
            {"CQuarnSrchRmvArrayEvntType(2,480,&_val1)", kAll, "w2 w5 w8", 3.0, 0},
            {"CQuarnSrchRmvArrayEvntType(3,120,&_val1)", kAll, "w3", 1.0, 0},
            {"CQuarnSrchRmvArrayEvntType(4,1440,&_val1)", kAll, "w5 w7 w8", 3.0, 0},
            {"CQuarnSrchRmvArrayEvntType(5,480,&_val1)", kAll, "w1 w2 w3", 3.0, 0},
            {"CQuarnSrchRmvArrayEvntType(6,90,&_val1)", kAll, "w1 w4 w7", 3.0, 0},
            {"CQuarnSrchRmvArrayEvntType(7,50,&_val1)", kAll, "w6 w8", 2.0, 0},
            {"CQuarnSrchRmvArrayEvntType(8,316,&_val1)", kAll, "w1 w2 w3 w4 w5 w6 w7", 7.0, 0},
            {"CQuarnSrchRmvArrayEvntType(9,-5,&_val1)", kAll, "", 0.0, 0},
            {"CQuarnSrchRmvArrayEvntType(10,0,&_val1)", kAll, "", 0.0, 0},
            {"CQuarnSrchRmvArrayEvntType(10,256,&_val1)", kAll, "", 0.0, 0},
            {"CQuarnSrchRmvArrayEvntType(10,1,&_val1)", {1, 2}, "w1 w2", 2.0, 0},
            {"CQuarnSrchRmvArrayEvntType(11,0,&_val1)", {1, 2}, "w1 w2", 2.0, 0},
            {"CQuarnSrchRmvArrayEvntType(11,1,&_val1)", {1, 2}, "", 0.0, 0},
            // Notes without fingering stay under both string filters.
            {"CQuarnSrchRmvArrayEvntType(12,3,&_val1)", {1, 2, 3, 4}, "w1 w3 w4", 3.0, 0},
            {"CQuarnSrchRmvArrayEvntType(13,3,&_val1)", {1, 2, 3, 4}, "w2 w3", 2.0, 0},
            {"CQuarnSrchRmvArrayEvntType(13,259,&_val1)", {1, 2, 3, 4}, "w2 w3", 2.0, 0},
            {"CQuarnSrchRmvArrayEvntType(14,0,&_val1)", {1, 2}, "w1 w2", 0.0, 1},
        },
        strings, 4);
}

TEST(SrchGlobalArrayClear, ThinsChordsInListOrder)
{
    // C4 E4 G4 at 0, D4 F4 at 480, two equal notes at 960.
    const std::string chords = "w1:1/1/0, Note, 60, 240\nw2:1/1/0, Note, 64, 240\nw3:1/1/0, Note, 67, 240\n"
                               "w4:1/2/0, Note, 62, 240\nw5:1/2/0, Note, 65, 240\n"
                               "w6:1/3/0, Note, 70, 240\nw7:1/3/0, Note, 70, 240\n";
    // Type 0 keeps the highest note of a chord, type 1 the lowest, type 2 drops the highest and
    // type 3 the lowest. With type 3, w1 goes first, then w2 and w3 form a new chord and w2 goes,
    // so only w3 is left of three. Among equal keys the one listed first stays, hence w7 for the
    // order 7, 6. A tolerance of 480 also joins w4 and w5 to w1's chord. An array of a single note
    // succeeds and keeps the note but reports a count of 0.
    CheckThinning(
        {
            {"CQuarnSrchRmvArrayEvntChord(0,10,&_val1)", {1, 2, 3, 4, 5}, "w3 w5", 2.0, 0},
            {"CQuarnSrchRmvArrayEvntChord(1,10,&_val1)", {1, 2, 3, 4, 5}, "w1 w4", 2.0, 0},
            // Dropping the top (bottom) group moves on by one note when the base
            // stays, and starts again from the next note when it goes.
            {"CQuarnSrchRmvArrayEvntChord(2,10,&_val1)", {1, 2, 3, 4, 5}, "w1 w2 w4", 3.0, 0},
            {"CQuarnSrchRmvArrayEvntChord(3,10,&_val1)", {1, 2, 3, 4, 5}, "w3 w5", 2.0, 0},
            // Three chords thinned one after the other: what stays of each
            // closes up before the next is read.
            {"CQuarnSrchRmvArrayEvntChord(2,10,&_val1)", {1, 2, 3, 4, 5, 6, 7}, "w1 w2 w4 w6", 4.0, 0},
            {"CQuarnSrchRmvArrayEvntChord(1,10,&_val1)", {3, 2, 1, 5, 4, 7, 6}, "w1 w4 w7", 3.0, 0},
            // A wide tolerance makes one chord of all five.
            {"CQuarnSrchRmvArrayEvntChord(1,480,&_val1)", {1, 2, 3, 4, 5}, "w1", 1.0, 0},
            // Equal notes: one of them stays.
            {"CQuarnSrchRmvArrayEvntChord(2,0,&_val1)", {6, 7}, "w6", 1.0, 0},
            {"CQuarnSrchRmvArrayEvntChord(0,0,&_val1)", {6, 7}, "w6", 1.0, 0},
            // The chord follows list order, not time.
            {"CQuarnSrchRmvArrayEvntChord(0,10,&_val1)", {1, 4, 2, 3}, "w1 w4 w3", 3.0, 0},
            {"CQuarnSrchRmvArrayEvntChord(0,10,&_val1)", {1}, "w1", 0.0, 0},
            {"CQuarnSrchRmvArrayEvntChord(4,10,&_val1)", {1, 2}, "w1 w2", 0.0, 1},
            {"CQuarnSrchRmvArrayEvntChord(0,-1,&_val1)", {1, 2}, "w1 w2", 0.0, 1},
        },
        nullptr, 1, chords);
}

TEST(SrchGlobalArrayClear, KeepsNotesByProbabilityAndRegisters)
{
    // w2 gets no probability in slot 5, and slot 6 is written for no note, so both stand for an
    // unset value. Register 2 holds a value below, at and above the limit 5 used in the cases. In
    // register 9, w1 has bit 27, w2 just the neighbouring bit 26, and w3 is not written.
    auto prepare = [](ArraySet& s) {
        s.Note(1)->SetProb(5, 0.5);
        s.Note(3)->SetProb(5, 1.0);
        s.Note(1)->SetNoteInfo(2, 5);
        s.Note(2)->SetNoteInfo(2, 10);
        s.Note(3)->SetNoteInfo(2, -3);
        s.Note(1)->SetNoteInfo(9, 1 << 27);
        s.Note(2)->SetNoteInfo(9, 1 << 26);
    };
    const std::vector<DWORD> three = {1, 2, 3};
    // Probability type 0 keeps the notes with a value in the slot and type 1 those without. For
    // registers, types 0 to 3 mean at least, at most, different from and equal to, with 5.9 cut to
    // 5. For bits, type 0 keeps notes with the bit set and type 1 those with it clear; bit 59
    // works as 59 - 32 = 27.
    CheckThinning(
        {
            {"CQuarnSrchRmvArrayEvntProb(0,5,&_val1)", three, "w1 w3", 2.0, 0},
            {"CQuarnSrchRmvArrayEvntProb(1,5,&_val1)", three, "w2", 1.0, 0},
            {"CQuarnSrchRmvArrayEvntProb(1,6,&_val1)", three, "w1 w2 w3", 3.0, 0},
            {"CQuarnSrchRmvArrayEvntProb(3,5,&_val1)", three, "", 0.0, 0},
            {"CQuarnSrchRmvArrayEvntProb(4,5,&_val1)", three, "w1 w2 w3", 0.0, 1},
            {"CQuarnSrchRmvArrayEvntNoteInfoType(2,0,5,&_val1)", three, "w1 w2", 2.0, 0},
            {"CQuarnSrchRmvArrayEvntNoteInfoType(2,1,5,&_val1)", three, "w1 w3", 2.0, 0},
            {"CQuarnSrchRmvArrayEvntNoteInfoType(2,2,5,&_val1)", three, "w2 w3", 2.0, 0},
            {"CQuarnSrchRmvArrayEvntNoteInfoType(2,3,5.9,&_val1)", three, "w1", 1.0, 0},
            // An unknown type keeps every note, packs and still fails.
            {"CQuarnSrchRmvArrayEvntNoteInfoType(2,4,5,&_val1)", {1, 2, 1}, "w1 w2 w1", 3.0, 1},
            {"CQuarnSrchRmvArrayEvntNoteInfoType(10,0,5,&_val1)", three, "w1 w2 w3", 0.0, 1},
            {"CQuarnSrchRmvArrayEvntNoteInfoBitType(9,27,1,&_val1)", three, "w2 w3", 2.0, 0},
            {"CQuarnSrchRmvArrayEvntNoteInfoBitType(9,27,0,&_val1)", three, "w1", 1.0, 0},
            {"CQuarnSrchRmvArrayEvntNoteInfoBitType(9,59,0,&_val1)", three, "w1", 1.0, 0},
            // An unknown type changes nothing and succeeds.
            {"CQuarnSrchRmvArrayEvntNoteInfoBitType(9,27,2,&_val1)", three, "w1 w2 w3", 0.0, 0},
            {"CQuarnSrchRmvArrayEvntNoteInfoBitType(-1,27,0,&_val1)", three, "w1 w2 w3", 0.0, 1},
        },
        prepare);
}

TEST(SrchGlobalArrayClear, RangeFailuresOfTheRemoversAreRecorded)
{
    struct Case {
        const char* call;
        const char* err;
    };
    // The error text is the name of the variable in the failing argument, without its underscore
    // or a minus sign, so the arguments are variables instead of plain numbers. CheckThinning
    // doesn't look at this text.
    const Case cases[] = {
        {"CQuarnSrchRmvArrayEvntChord(_val1,0,&_val9)", "val1"},
        {"CQuarnSrchRmvArrayEvntProb(0,-_val2,&_val9)", "val2"},
        {"CQuarnSrchRmvArrayEvntType(_val3,0,&_val9)", "val3"},
        {"CQuarnSrchRmvArrayEvntTimeCmp(-_val2,&_val9)", "val2"},
        {"CQuarnSrchRmvArrayEvntNoteInfoType(_val3,0,0,&_val9)", "val3"},
        // Not recorded: out-of-range selectors of these two.
        {"CQuarnSrchClrNumArrayEvnt(_val3,0,&_val9)", ""},
        {"CQuarnSrchClrArrayEvnt(-_val2)", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.call);
        // The values put each argument out of range: _val1 is 4, one past the last chord type,
        // _val3 is 14, one past the last type of RmvArrayEvntType, and -_val2 is -1.
        ArraySet s(kClearNotes, std::string("#val1:4\n#val2:1\n#val3:14\n#func1:") + c.call);
        ASSERT_EQ(s.loaded, 0);
        s.Fill({1, 2});
        EXPECT_EQ(s.Call(1, 1), 1);
        EXPECT_EQ(s.Err(), c.err);
        // A refused argument must be noticed before any event is removed, so both events are still
        // there, also for the two statements that record nothing.
        EXPECT_EQ(s.Array(), "w1 w2");
    }
}
