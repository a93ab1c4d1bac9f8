/*
 * Checks the expressions that join notes, lengthen them, spread chords or delete notes. A test
 * builds a work from text, adds expressions over notes picked by event number, calls Run and
 * compares the block's listing, the note lengths and the error codes. Merging takes two passes:
 * the first changes the note that stays, the second deletes the absorbed ones, so several tests
 * look at what a failed first pass leaves behind. The message list is shared by the whole program,
 * and MessageLog empties it around a test that reads it.
 */
#include "engine/expressions/ExpArrayDur.h"
#include "engine/expressions/ExpLegato.h"
#include "engine/expressions/QuarnExpNoteGroup.h"
#include "engine/work/QuarnErr.h"
#include "support/ExpEventKit.h"
#include "support/ExpTestKit.h"

#include <gtest/gtest.h>

using namespace exp_test;

namespace {

// C3 at 0, E3 at 480, G3 at 960 (each 480 long) and A3 at 1440.
const char* const kRun = "w1:1/1/0, Note, 60, 480\nw2:1/2/0, Note, 64, 480\nw3:1/3/0, Note, 67, 480\n"
                         "w4:1/4/0, Note, 69, 480\n";

// Clears the shared message list on entry and deletes it on exit, so a message left by another
// test is not taken for one of this test.
struct MessageLog {
    MessageLog() { CQuarnErr::Clear(); }
    ~MessageLog() { CQuarnErr::Delete(); }
    BYTE LastKind() const
    {
        // Starts at 0 so that an empty list reads as kind 0, the value expected where nothing is
        // reported.
        BYTE kind = 0;
        CExString content, cls, func, detail;
        CQuarnErr::Get(&kind, &content, &cls, &func, &detail);
        return kind;
    }
};

} // namespace

TEST(ExpArraySlurPb, OneNoteHeldAndThePitchBentFromKeyToKey)
{
    struct Case {
        const char* name;
        BYTE range;
        Strs want;
        BYTE messageKind;
    };
    // At range 12 a semitone counts 683, so E3 is 4 x 683 = 2732 above C3 and G3 is 7 x 683 =
    // 4781. At range 2 both intervals exceed the range, so the bend stays at 8191 and a status
    // message is left. At 1440 the former level 0 returns for A3, which is not in the run.
    const Case cases[] = {
        {"range 12", 12, {"0:N60", "0:RPN0/0=12", "480:PB2732*", "960:PB4781*", "1440:N69", "1440:PB0*"}, 0},
        {"range 2: held at the top and said", 2,
         {"0:N60", "0:RPN0/0=2", "480:PB8191*", "960:PB8191*", "1440:N69", "1440:PB0*"}, CQuarnErrMsg::kStatus},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MessageLog log;
        ExpWork w(kRun);
        // Status 0x20 with 0/0 is RPN 0/0, the pitch bend range in semitones.
        AddEvnt(w.PartBlk(), 0, 0x20, 0, 0, c.range);
        w.Add<CQuarnExpArraySlurPb>(w.List({1, 2, 3}), BYTE{0});
        EXPECT_EQ(w.Run(), 0);
        EXPECT_EQ(Evnts(w.PartBlk()), c.want);
        EXPECT_EQ(w.Evnt(1)->GetGateTime(), 1440) << "C3 lasts until G3's end";
        EXPECT_EQ(log.LastKind(), c.messageKind);
    }
}

// Type 1 keeps E3, which starts at 0 and lasts to 960. Four semitones down at range 12 is 4 x 8192
// / 12, rounded to 2731, and the bend of 50 at 100 is shifted by it to 50 - 2731 = -2681.
TEST(ExpArraySlurPb, KeepingTheLastNoteMovesItToTheRunsStart)
{
    ExpWork w(kRun);
    AddEvnt(w.PartBlk(), 0, 0x20, 0, 0, 12);
    AddPb(w.PartBlk(), 100, 50);
    // Keep the last note, with the first note's velocity.
    w.Evnt(1)->SetPost2(99);
    w.Add<CQuarnExpArraySlurPb>(w.List({1, 2}), BYTE{1});
    EXPECT_EQ(w.Run(), 0);
    // C3's span sounds on E3 bent 4 semitones down; the bend in force at
    // E3's old start stays there, and the one at C3's start follows the
    // moved note.
    EXPECT_EQ(Evnts(w.PartBlk()), (Strs{"0:RPN0/0=12", "0:N64", "0:PB-2731*", "100:PB-2681", "480:PB50*",
                                        "960:N67", "1440:N69"}));
    EXPECT_EQ(w.Evnt(2)->GetGateTime(), 960);
    EXPECT_EQ(w.Evnt(2)->GetPost2(), 99);
}

TEST(ExpArraySlurPb, RunsThatCannotMergeLeaveTheirNotes)
{
    for (const bool deleted : {false, true}) {
        SCOPED_TRACE(deleted ? "a deleted note" : "one note");
        ExpWork w(kRun);
        auto* e = w.Add<CQuarnExpArraySlurPb>(deleted ? w.List({1, 2}) : w.List({2}), BYTE{0});
        // The note is deleted after the expression was added, so the expression's list still names
        // it when Run starts.
        if (deleted)
            CQuarnWrkUtil::DelEvnt(w.Evnt(2));
        EXPECT_EQ(w.Run(), 1);
        EXPECT_EQ(e->GetError(), 1);
        // The count of 3 comes from the deletion made by the test itself; the expression must not
        // take away another note.
        EXPECT_EQ(w.PartBlk()->GetCount(), deleted ? 3 : 4) << "no note deleted";
        EXPECT_EQ(w.Evnt(1)->GetGateTime(), 480);
    }
}

TEST(ExpArraySlurPb, ARunThatFailedToMergeKeepsItsNotesInTheSecondPass)
{
    // The notes lie in two blocks, so the merge fails; the deleting pass
    // must then leave both notes where they are.
    ExpWork w("w1:1/1/0, Note, 60, 400\nBLK:1, Normal\nw2:1/2/0, Note, 64, 400\n");
    auto* e = w.Add<CQuarnExpArraySlurPb>(w.List({1, 2}), BYTE{0});
    // The failure of the first pass has to be remembered per run: if the second pass deleted
    // regardless, E3 would be lost while C3 had not been lengthened to cover it.
    EXPECT_EQ(w.Run(), 1);
    EXPECT_EQ(e->GetError(), 1);
    EXPECT_EQ(Evnts(w.PartBlk()), (Strs{"0:N60"}));
    EXPECT_EQ(w.eng.wrk.Get(1)->Get(1)->GetCount(), 1) << "the second block keeps its note";
}

TEST(ExpArraySlurPb, ASecondRunJoinsTheGroupOfTheFirst)
{
    ExpWork w(kRun);
    AddEvnt(w.PartBlk(), 0, 0x20, 0, 0, 12);
    // This first run makes one group of notes 1 and 2, with note 1 as its root and a length of
    // 960.
    w.Add<CQuarnExpArraySlurPb>(w.List({1, 2}), BYTE{0});
    // Its first pair is one group already and is passed over.
    w.Add<CQuarnExpArraySlurPb>(w.List({1, 2, 3}), BYTE{2});
    EXPECT_EQ(w.Run(), 0);
    CQuarnWrkEvnt* root = nullptr;
    EXPECT_EQ(w.Evnt(1)->GetGateTime(), 1440) << "the group's root grows";
    EXPECT_EQ(w.Evnt(1)->GetPost2(), 64) << "the root takes the velocity of the second run's last note";
    EXPECT_EQ(Evnts(w.PartBlk()), (Strs{"0:N60", "0:RPN0/0=12", "480:PB2732*", "960:PB4781*", "1440:N69",
                                        "1440:PB0*"}));
    // The call returns 0 when it finds a group and writes the group's root through the pointer.
    EXPECT_EQ(CQuarnExpNoteGroup::GetRefWrkEvnt(&w.eng.wrk, w.Evnt(4), &root), 0);
    EXPECT_EQ(root, w.Evnt(4)) << "a note outside the runs keeps its own group";
}

TEST(ExpArrayTie, NotesOfOneKeyJoinIntoOne)
{
    struct Case {
        const char* name;
        const char* notes;
        BYTE type;
        int code;
        Strs want;
    };
    // The type is a set of bits: 1 keeps the last note instead of the first, 4 lets the keys
    // differ. Where the blocks differ, the listing covers the first block only, hence the single
    // note.
    const Case cases[] = {
        {"keep the first", "w1:1/1/0, Note, 60, 400\nw2:1/2/0, Note, 60, 400\n", 0, 0, {"0:N60"}},
        {"keep the last", "w1:1/1/0, Note, 60, 400\nw2:1/2/0, Note, 60, 400\n", 1, 0, {"0:N60"}},
        {"keys differ", "w1:1/1/0, Note, 60, 400\nw2:1/2/0, Note, 62, 400\n", 0, 1, {"0:N60", "480:N62"}},
        {"keys may differ", "w1:1/1/0, Note, 60, 400\nw2:1/2/0, Note, 62, 400\n", 4, 0, {"0:N60"}},
        {"blocks differ", "w1:1/1/0, Note, 60, 400\nBLK:1, Normal\nw2:1/2/0, Note, 60, 400\n", 0, 1, {"0:N60"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExpWork w(c.notes);
        w.Add<CQuarnExpArrayTie>(w.List({1, 2}), c.type);
        EXPECT_EQ(w.Run(), c.code);
        EXPECT_EQ(Evnts(w.PartBlk()), c.want);
        // Either way the note that stays is at index 0. Its length runs from 0 to 480 + 400 = 880,
        // across the gap between 400 and 480.
        if (c.code == 0)
            EXPECT_EQ(w.PartBlk()->Get(0)->GetGateTime(), 880) << "from the first start to the last end";
    }
}

TEST(ExpArrayTie, ANoteTwoBlocksMayShareWithTheFlag)
{
    ExpWork w("w1:1/1/0, Note, 60, 400\nBLK:1, Normal\nw2:1/2/0, Note, 60, 400\n");
    // Bit 8 permits the join across blocks, which fails without it.
    w.Add<CQuarnExpArrayTie>(w.List({1, 2}), BYTE{8});
    EXPECT_EQ(w.Run(), 0);
    EXPECT_EQ(w.Evnt(1)->GetGateTime(), 880);
    EXPECT_EQ(w.eng.wrk.Get(1)->Get(1)->GetCount(), 0) << "the absorbed note left its block";
}

TEST(ExpArraySlurDur, EachNoteLastsUntilTheNextLessTheGap)
{
    struct Case {
        LONG gap;
        int code;
        LONGLONG first, second;
    };
    // The starts are 480 apart, so the new length is 480 less the gap: 470 for 10, and 500 for
    // -20, which overlaps the next note. A gap of 480 would leave length 0; it is refused and the
    // lengths stay at 240.
    for (const Case& c : {Case{10, 0, 470, 470}, Case{-20, 0, 500, 500}, Case{480, 1, 240, 240}}) {
        SCOPED_TRACE(c.gap);
        ExpWork w("w1:1/1/0, Note, 60, 240\nw2:1/2/0, Note, 62, 240\nw3:1/3/0, Note, 64, 240\n");
        w.Add<CQuarnExpArraySlurDur>(w.List({1, 2, 3}), BYTE{0}, c.gap);
        EXPECT_EQ(w.Run(), c.code);
        EXPECT_EQ(w.Evnt(1)->GetGateTime(), c.first);
        EXPECT_EQ(w.Evnt(2)->GetGateTime(), c.second);
        EXPECT_EQ(w.Evnt(3)->GetGateTime(), 240) << "the last keeps its own";
    }
    // Notes 2 and 3 both start at 480. A distance of 0 is refused even though the gap of -20 would
    // make the length 20.
    ExpWork w("w1:1/1/0, Note, 60, 240\nw2:1/2/0, Note, 62, 240\nw3:1/2/0, Note, 64, 240\n");
    w.Add<CQuarnExpArraySlurDur>(w.List({1, 2, 3}), BYTE{0}, LONG{-20});
    EXPECT_EQ(w.Run(), 1) << "two notes at one time";
    EXPECT_EQ(w.Evnt(1)->GetGateTime(), 500) << "earlier changes stay";
    EXPECT_EQ(w.Evnt(2)->GetGateTime(), 240);
}

TEST(ExpArrayStop, ChordsPlayedAsBowedStops)
{
    struct Case {
        const char* name;
        const char* notes;
        signed char direction;
        int code;
        Strs want;  // "start-end" in key order
    };
    const char* const triple = "w1:1/1/0, Note, 60, 480\nw2:1/1/3, Note, 64, 480\nw3:1/1/1, Note, 67, 480\n";
    const char* const quad =
        "w1:1/1/0, Note, 55, 480\nw2:1/1/3, Note, 60, 480\nw3:1/1/1, Note, 64, 480\nw4:1/1/2, Note, 67, 480\n";
    // From below, the lowest note runs from 0 to 60 + 30 = 90, and the top one starts 60 later but
    // keeps its end, 1 + 480 = 481. The middle note of a triple sounds with both pairs, from the
    // chord's earliest start to its own end 483. A quadruple splits into two lower and two upper
    // notes. Direction 0 leaves the uneven starts alone and fails.
    const Case cases[] = {
        {"triple from below", triple, 1, 0, {"0-90", "0-483", "60-481"}},
        {"triple from above", triple, -1, 0, {"60-480", "0-483", "0-90"}},
        {"quadruple from below", quad, 1, 0, {"0-90", "0-90", "60-481", "60-482"}},
        {"direction 0", triple, 0, 1, {"0-480", "3-483", "1-481"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExpWork w(c.notes);
        const int n = c.want.size() == 4 ? 4 : 3;
        // Listed out of key order: the expression sorts them.
        w.Add<CQuarnExpArrayStop>(n == 4 ? w.List({4, 3, 1, 2}) : w.List({3, 1, 2}), c.direction, DWORD{60},
                                  DWORD{30});
        EXPECT_EQ(w.Run(), c.code);
        Strs got;
        // Event numbers rise with the key in both chords, so reading by number gives key order.
        for (DWORD no = 1; no <= static_cast<DWORD>(n); ++no)
            got.push_back(std::to_string(w.Evnt(no)->GetTime()) + "-" +
                          std::to_string(w.Evnt(no)->GetTime() + w.Evnt(no)->GetGateTime()));
        EXPECT_EQ(got, c.want);
    }
    ExpWork five("w1:1/1/0, Note, 60, 480\nw2:1/1/0, Note, 62, 480\nw3:1/1/0, Note, 64, 480\n"
                 "w4:1/1/0, Note, 65, 480\nw5:1/1/0, Note, 67, 480\n");
    five.Add<CQuarnExpArrayUsrStop>(five.List({1, 2, 3, 4, 5}), CExString("a:b"), BYTE{1}, CQuarnMeas(), CQuarnMeas(),
                                    (signed char)0, DWORD{60}, DWORD{30});
    EXPECT_EQ(five.Run(), 0) << "five notes: nothing to do";
}

TEST(ExpDel, MatchedNotesGoInTheSecondPass)
{
    ExpWork w(kRun);
    auto* del = w.Add<CQuarnExpDel>(w.List({2, 3}));
    auto* again = w.Add<CQuarnExpDel>(w.List({3}));
    // Both expressions match note 3. The first deletes it, so the second finds nothing left in its
    // second pass; Run reports this although neither expression carries an error.
    EXPECT_EQ(w.Run(), 1);
    EXPECT_EQ(del->GetError(), 0);
    EXPECT_EQ(again->GetError(), 0) << "the second pass does not record errors";
    EXPECT_EQ(Evnts(w.PartBlk()), (Strs{"0:N60", "1440:N69"}));
    EXPECT_EQ(again->ConvToWrk2(), 1) << "nothing left to delete";
}
