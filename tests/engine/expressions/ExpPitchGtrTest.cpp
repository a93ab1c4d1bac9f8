/*
 * Checks the expressions that merge two notes into one and bend it from key to key inside a
 * window, smoothly or in semitone steps. The window is counted from the start of the later note,
 * at 480. The works share three notes, the second with a key chosen by the test, and the third
 * shows that the bend in force before is back when it starts. Results are read as pairs of time
 * and bend value, along with the note that stays.
 */
#include "engine/expressions/ExpPitchGtr.h"
#include "support/ExpEventKit.h"
#include "support/ExpTestKit.h"

#include <gtest/gtest.h>

using namespace exp_test;

namespace {

// The second note fills 480 to 960 and the third starts only at 1440, which leaves room for a bend
// event after the merged note and before the next one.
std::string ThreeNotesWithSecond(const char* second)
{
    return std::string("w1:1/1/0, Note, 60, 480\nw2:1/2/0, Note, ") + second + ", 480\nw3:1/4/0, Note, 64, 240\n";
}

} // namespace

TEST(ExpPitchGtrBend, AMoveUpOrDownInTheWindowAndTheBendsAfterItFollow)
{
    struct Case {
        const char* key;
        signed char up, down;
        int after;
    };
    // The bend at 1000 lies between the move and the next note.
    for (const Case& c : {Case{"62", 0, -16, 8191}, Case{"58", 16, 0, -8092}}) {
        SCOPED_TRACE(c.key);
        ExpWork w(ThreeNotesWithSecond(c.key));
        AddPb(w.PartBlk(), 1000, 100);
        w.Add<CQuarnExpPitchGtrBend>(w.List({1, 2}), BYTE{0}, LONG{0}, LONG{240}, c.up, c.down, WORD{10});
        EXPECT_EQ(w.Run(), 0);
        const auto bends = Bends(w.PartBlk());
        ASSERT_GE(bends.size(), 4u);
        EXPECT_EQ(bends.front().first, 480) << "the move starts at the later note";
        EXPECT_NE(bends.front().second, 0) << "its flat start is cut";
        // The move ends at 480 + 240 = 720, at full bend. The last three bends are this end, the
        // shifted event at 1000 and the return at 1440.
        EXPECT_EQ(bends[bends.size() - 3], (std::pair<LONGLONG, int>{720, c.after > 0 ? 8191 : -8192}));
        EXPECT_EQ(bends[bends.size() - 2], (std::pair<LONGLONG, int>{1000, c.after}));
        EXPECT_EQ(bends.back(), (std::pair<LONGLONG, int>{1440, 100})) << "the next note sounds as before";
        EXPECT_EQ(w.Evnt(1)->GetGateTime(), 960);
        // Besides the bends the block holds the merged note and the third note.
        EXPECT_EQ(w.PartBlk()->GetCount(), static_cast<int>(bends.size()) + 2) << "the second note is gone";
    }
}

TEST(ExpPitchGtrBend, ABendAtTheWindowsEndTakesTheMoveOnce)
{
    ExpWork w(ThreeNotesWithSecond("62"));
    AddEvnt(w.PartBlk(), 0, 0x20, 0, 0, 12);
    AddPb(w.PartBlk(), 720, 0);
    w.Add<CQuarnExpPitchGtrBend>(w.List({1, 2}), BYTE{0}, LONG{0}, LONG{240}, (signed char)0, (signed char)0,
                                 WORD{10});
    EXPECT_EQ(w.Run(), 0);
    // Two semitones are 2 x 683 = 1366. If the event already at 720 were shifted after the move's
    // end had been laid there, the result would be twice that.
    for (const auto& [t, v] : Bends(w.PartBlk()))
        if (t == 720)
            EXPECT_EQ(v, 1366) << "two semitones at range 12";
}

TEST(ExpPitchGtrSlide, AStaircaseOfOneStepPerSemitone)
{
    struct Case {
        const char* key;
        std::vector<int> levels;
    };
    // At range 12 a semitone is 683.
    for (const Case& c : {Case{"64", {683, 1366, 2049, 2732}}, Case{"60", {}}}) {
        // Key 64 lies four semitones above 60 and gives four levels; equal keys give no step at
        // all.
        SCOPED_TRACE(c.key);
        ExpWork w(ThreeNotesWithSecond(c.key));
        AddEvnt(w.PartBlk(), 0, 0x20, 0, 0, 12);
        w.Add<CQuarnExpPitchGtrSlide>(w.List({1, 2}), BYTE{0}, LONG{0}, LONG{240}, (signed char)0, (signed char)0,
                                      WORD{10});
        EXPECT_EQ(w.Run(), 0);
        std::vector<int> levels;
        // Only whole semitones inside the window count, and a level repeated by neighbouring
        // points is taken once. Zero is left out because it is the level before the move.
        for (const auto& [t, v] : Bends(w.PartBlk()))
            if (t >= 480 && t <= 720 && v % 683 == 0 && v != 0 && (levels.empty() || levels.back() != v))
                levels.push_back(v);
        EXPECT_EQ(levels, c.levels);
    }
}

TEST(ExpPitchGtrBend, KeepingTheLaterNoteBendsItsSpanFromTheEarlierKey)
{
    ExpWork w(ThreeNotesWithSecond("62"));
    AddPb(w.PartBlk(), 100, 100);
    // The window is 480 - 60 = 420 to 480 + 120 = 600. Before it the bend of 100 at 100 is lowered
    // with the rest: 100 - 8192 = -8092.
    w.Add<CQuarnExpPitchGtrBend>(w.List({1, 2}), BYTE{1}, LONG{-60}, LONG{120}, (signed char)0, (signed char)0,
                                 WORD{10});
    EXPECT_EQ(w.Run(), 0);
    const auto bends = Bends(w.PartBlk());
    ASSERT_GE(bends.size(), 4u);
    // D3 now starts at 0; C3's span sounds 2 semitones down from it.
    EXPECT_EQ(w.PartBlk()->Get(0)->GetPost1(), 62);
    EXPECT_EQ(bends[0], (std::pair<LONGLONG, int>{0, -8192}));
    EXPECT_EQ(bends[1], (std::pair<LONGLONG, int>{100, -8092}));
    EXPECT_EQ(bends[2].first, 420) << "the move starts 60 ticks before the kept note's old start";
    EXPECT_EQ(bends.back(), (std::pair<LONGLONG, int>{600, 100})) << "and leads back to the level at its end";
}

TEST(ExpPitchGtr, AWindowThatDoesNotOpenOrAStepOf0LeavesTheNotes)
{
    struct Case {
        const char* name;
        LONG start, end;
        WORD devide;
    };
    // From the later note at 480, -600 and -500 give -120 and -20. Both are held at 0, so the
    // window has no length.
    for (const Case& c : {Case{"end before start", 100, 50, 10}, Case{"both before the song", -600, -500, 10},
                          Case{"step 0", 0, 240, 0}}) {
        SCOPED_TRACE(c.name);
        ExpWork w(ThreeNotesWithSecond("62"));
        AddPb(w.PartBlk(), 1000, 100);
        // The listing is taken before Run, so that a refusal can be compared with the untouched
        // block, the bend at 1000 included.
        const Strs before = Evnts(w.PartBlk());
        auto* bend = w.Add<CQuarnExpPitchGtrBend>(w.List({1, 2}), BYTE{0}, c.start, c.end, (signed char)0,
                                                  (signed char)0, c.devide);
        EXPECT_EQ(w.Run(), 1);
        EXPECT_EQ(bend->GetError(), 1);
        EXPECT_EQ(Evnts(w.PartBlk()), before);
    }
}
