/*
 * Checks the expressions that set an NRPN or RPN value at a note and bring the old value back 5
 * ticks before the next one. Parameter events are put into the block by hand, the expression is
 * added over one note, and after Run the events other than notes are compared as text. A star in
 * the expected text tells a value laid by the expression from one that was already there.
 */
#include "engine/expressions/ExpPack.h"
#include "support/ExpEventKit.h"
#include "support/ExpTestKit.h"

#include <gtest/gtest.h>

using namespace exp_test;

namespace {

// The status byte of the events listed as NRPN; 0x20, used further down, is the one listed as RPN.
constexpr BYTE kNrpn = 0x10;

} // namespace

TEST(ExpPack, AValueAtTheNoteAndTheOldOneFiveTicksBeforeTheNext)
{
    struct Case {
        const char* name;
        DWORD note;
        BYTE type;
        bool before;
        Strs want;
    };
    // Notes at 0 and 480; NRPN 1/8 events at 100, 300, 475 and 600.
    const Case cases[] = {
        {"restore, events between removed", 1, 0, true,
         {"0:NRPN1/8=10*", "475:NRPN1/8=30*", "600:NRPN1/8=40"}},
        {"the default returns where nothing was before", 1, 0, false, {"0:NRPN1/8=10*"}},
        {"no restore: the event at the return point stays", 1, 1, true,
         {"0:NRPN1/8=10*", "475:NRPN1/8=30", "600:NRPN1/8=40"}},
        {"restore, events between stay", 1, 2, true,
         {"0:NRPN1/8=10*", "100:NRPN1/8=20", "300:NRPN1/8=25", "475:NRPN1/8=30*", "600:NRPN1/8=40"}},
        {"the last note: nothing returns, what follows goes", 2, 0, true,
         {"100:NRPN1/8=20", "300:NRPN1/8=25", "475:NRPN1/8=30", "480:NRPN1/8=10*"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExpWork w("w1:1/1/0, Note, 60, 240\nw2:1/2/0, Note, 62, 240\n");
        if (c.before)
            for (auto [t, v] : {std::pair{100, 20}, {300, 25}, {475, 30}, {600, 40}})
                AddEvnt(w.PartBlk(), t, kNrpn, 1, 8, static_cast<BYTE>(v));
        w.Add<CQuarnExpPackNrpnNoteCreAbs>(w.List({c.note}), c.type, BYTE{1}, BYTE{8}, LONG{0}, BYTE{10});
        EXPECT_EQ(w.Run(), 0);
        Strs want = c.want;
        // With no earlier event the value that returns is the default, 64.
        if (!c.before && c.note == 1)
            want.push_back("475:NRPN1/8=64*");
        EXPECT_EQ(Evnts(w.PartBlk(), NotNote), want);
    }
}

TEST(ExpPack, RelativeValuesAndTheirShift)
{
    struct Case {
        const char* name;
        BYTE type;
        LONG time;
        signed char add;
        Strs want;
    };
    // The value at the time is replaced; bit 1 clear removes the events up
    // to the return point.
    const Case cases[] = {
        {"held at 127", 1, 0, 10, {"0:NRPN1/8=127*"}},
        {"kept events raised too", 3, 10, 10, {"0:NRPN1/8=120", "10:NRPN1/8=127*", "300:NRPN1/8=110"}},
        {"kept events left", 7, 10, 10, {"0:NRPN1/8=120", "10:NRPN1/8=127*", "300:NRPN1/8=100"}},
        {"a time before the start is held at 0", 1, -50, -20, {"0:NRPN1/8=100*"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExpWork w("w1:1/1/0, Note, 60, 240\nw2:1/2/0, Note, 62, 240\n");
        AddEvnt(w.PartBlk(), 0, kNrpn, 1, 8, 120);
        AddEvnt(w.PartBlk(), 300, kNrpn, 1, 8, 100);
        w.Add<CQuarnExpPackNrpnNoteCreRel>(w.List({1}), c.type, BYTE{1}, BYTE{8}, c.time, c.add);
        EXPECT_EQ(w.Run(), 0);
        EXPECT_EQ(Evnts(w.PartBlk(), NotNote), c.want);
    }
}

TEST(ExpPack, TheBendRangeFollowsItsParameter)
{
    ExpWork w("w1:1/1/0, Note, 60, 240\nw2:1/1/100, Note, 62, 240\nw3:1/2/0, Note, 64, 240\n");
    AddEvnt(w.PartBlk(), 50, 0x20, 0, 0, 4);
    // The next note is at 100, so the old range returns at 95. The second expression then adds 2
    // to the 4 in force at 480.
    w.Add<CQuarnExpPackRpnNoteCreAbs>(w.List({1}), BYTE{0}, BYTE{0}, BYTE{0}, LONG{0}, BYTE{12});
    w.Add<CQuarnExpPackRpnNoteCreRel>(w.List({3}), BYTE{1}, BYTE{0}, BYTE{0}, LONG{0}, (signed char)2);
    EXPECT_EQ(w.Run(), 0);
    // The range set at 50 goes with its event (and its condition entry);
    // its value, in force before the next note, returns 5 ticks before it.
    EXPECT_EQ(Evnts(w.PartBlk(), NotNote), (Strs{"0:RPN0/0=12*", "95:RPN0/0=4*", "480:RPN0/0=6*"}));
    // The lookups are checked besides the events: a condition entry left at 50 would make the
    // range at 60 read 4 instead of 12.
    EXPECT_EQ(CQuarnWrkUtil::GetPbRange(w.PartBlk(), 60), 12);
    EXPECT_EQ(CQuarnWrkUtil::GetPbRange(w.PartBlk(), 100), 4);
    EXPECT_EQ(CQuarnWrkUtil::GetPbRange(w.PartBlk(), 500), 6);
}

TEST(ExpPack, ANextNoteWithinFiveTicksReturnsTheValueAtZero)
{
    // A next note at 3 would put the return at -2, which is held at 0; one at 6 puts it at 1. At
    // equal times the new value stays listed first and the returning one after it.
    for (auto [next, want] : {std::pair{"1/1/3", "0:NRPN1/8=64*"}, {"1/1/6", "1:NRPN1/8=64*"}}) {
        SCOPED_TRACE(next);
        ExpWork w(std::string("w1:1/1/0, Note, 60, 240\nw2:") + next + ", Note, 62, 240\n");
        w.Add<CQuarnExpPackNrpnNoteCreAbs>(w.List({1}), BYTE{0}, BYTE{1}, BYTE{8}, LONG{0}, BYTE{10});
        EXPECT_EQ(w.Run(), 0);
        EXPECT_EQ(Evnts(w.PartBlk(), NotNote), (Strs{"0:NRPN1/8=10*", want}));
    }
}

TEST(ExpPack, AnEmptyListFails)
{
    ExpWork w("w1:1/1/0, Note, 60, 240\n");
    // No note is matched, so nothing can be laid and the expression records an error.
    auto* e = w.Add<CQuarnExpPackRpnNoteCreAbs>(CQuarnWrkEvntList{}, BYTE{0}, BYTE{0}, BYTE{0}, LONG{0}, BYTE{12});
    EXPECT_EQ(w.Run(), 1);
    EXPECT_EQ(e->GetError(), 1);
}
