/*
 * Checks that repeat marks in a song are played out into a straight run of events. The marks stand
 * as sequencer meta events in the master block of the document; CRepeatUnfolder turns them into
 * jumps, then copies a source list into a target list in playing order, with times shifted and
 * notes cut where a jump is taken. Marks inside a bar are first moved to a bar line, which follows
 * the meter. CopyUnfolded needs no earlier call of BuildJumps.
 */
#include "song/RepeatUnfolder.h"

#include "song/EventSortList.h"
#include "SmfTestSupport.h"

#include <gtest/gtest.h>

using namespace smftest;

namespace {

constexpr LONG Bar = 3840; // 4/4 throughout unless a test says otherwise

// Byte 4 of the data holds the kind of mark and byte 6 its parameter.
std::unique_ptr<CSongEvent> Mark(LONG time, BYTE kind, BYTE param = 0)
{
    return Data(EventType::Meta, time, {0x7F, 0x43, 0x00, 0x02, kind, 0, param, 0});
}

struct MarkAt {
    int bar; // from 1
    BYTE kind;
    BYTE param;
    LONG extra = 0; // ticks into the bar
};

// A song of two tracks with the marks in the master block and, in track 1,
// a note at the start of each bar whose key is the bar number. Unfolds it
// and lists the bars in playing order.
std::string PlayBars(const std::vector<MarkAt>& marks, int bars, LONG songStartBar = 1)
{
    TestDoc t;
    SongBuilder song(2);
    for (const MarkAt& m : marks)
        song.Add(0, Mark((m.bar - 1) * Bar + m.extra, m.kind, m.param));
    song.Add(1, Short(EventType::ControlChange, (songStartBar - 1) * Bar, 0, {1, 1}));
    song.AdoptInto(t.doc);

    // The notes go into a separate list, not into the song: the unfolder takes the marks from the
    // document and the events to copy from the source.
    CEventSortList source, target;
    for (int b = 1; b <= bars; ++b)
        source.AddTail(Short(EventType::Note, (b - 1) * Bar, 0, {BYTE(b), 100}, 100));
    CRepeatUnfolder unfolder(&t.doc);
    EXPECT_TRUE(unfolder.CopyUnfolded(source, target));
    std::string s;
    LONG previous = -1;
    for (const CSongEvent* e : target) {
        s += (s.empty() ? "" : " ") + std::to_string(e->GetDataByte(0));
        EXPECT_GT(e->GetTime(), previous); // time order, one bar each
        previous = e->GetTime();
    }
    return s;
}

TEST(RepeatUnfolderTest, PlaysOutRepeatStructures)
{
    struct Case {
        const char* name;
        std::vector<MarkAt> marks;
        std::string order;
        int bars = 6;
    };
    // A section start with parameter 0 plays twice, with 1 three times. In the coda case bars 1 to
    // 4 play first, passing the coda jump at bar 3; kind 3 at bar 5 returns to bar 2, and now the
    // mark at bar 3 leads on to bar 6. In the snapping cases tick 1920 of bar 2 moves to bar 3,
    // while tick 1919 of bar 3 falls back to its start.
    const Case cases[] = {
        {"no marks", {}, "1 2 3 4 5 6"},
        {"a section played twice", {{1, 0, 0}, {5, 1, 0}}, "1 2 3 4 1 2 3 4 5 6"},
        {"a section played three times", {{2, 0, 1}, {4, 1, 0}}, "1 2 3 2 3 2 3 4 5 6"},
        {"a repeat end without a start", {{3, 1, 0}}, "1 2 1 2 3 4 5 6"},
        {"end and new start", {{1, 0, 0}, {3, 2, 0}, {5, 1, 0}}, "1 2 1 2 3 4 3 4 5 6"},
        {"first and second endings",
         {{1, 0, 0}, {5, 15, 1}, {7, 1, 0}, {7, 15, 2}, {9, 0, 0}},
         "1 2 3 4 5 6 1 2 3 4 7 8 9 10", 10},
        {"da capo al fine", {{5, 6, 0}, {9, 5, 0}}, "1 2 3 4 5 6 7 8 1 2 3 4", 10},
        {"a fine without a return is ignored", {{3, 6, 0}}, "1 2 3 4 5 6"},
        {"dal segno", {{3, 4, 0}, {5, 3, 0}}, "1 2 3 4 3 4 5 6"},
        {"dal segno al coda",
         {{2, 4, 0}, {3, 8, 0}, {5, 3, 0}, {6, 9, 0}},
         "1 2 3 4 2 6 7 8", 8},
        {"measure repeat, one bar twice", {{2, 12, 0}}, "1 2 2 3 4 5 6"},
        {"measure repeat, two bars four times", {{2, 14, 1}}, "1 2 3 2 3 2 3 2 3 4 5 6"},
        {"a mark at beat 3 snaps to the next bar", {{1, 0, 0}, {2, 1, 0, 1920}}, "1 2 1 2 3 4 5 6"},
        {"a mark at beat 2 tick 959 snaps back", {{1, 0, 0}, {3, 1, 0, 960 + 959}}, "1 2 1 2 3 4 5 6"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PlayBars(c.marks, c.bars), c.order);
    }
}

TEST(RepeatUnfolderTest, RepeatsShiftEventsAndCutNotesAtJumps)
{
    TestDoc t;
    SongBuilder song(2);
    song.Add(0, Mark(0, 0, 0)).Add(0, Mark(4 * Bar, 1));
    song.AdoptInto(t.doc);
    CEventSortList source, target;
    source.AddTail(Short(EventType::ControlChange, 3840, 0, {7, 1}));
    source.AddTail(Short(EventType::Note, 4 * Bar - 10, 0, {60, 100}, 500)); // crosses the jump
    source.AddTail(Short(EventType::Note, 4 * Bar - 1, 0, {61, 100}, 1));
    CRepeatUnfolder unfolder(&t.doc);
    ASSERT_TRUE(unfolder.CopyUnfolded(source, target));
    std::string s;
    for (const CSongEvent* e : target)
        s += EventText(*e) + " ";
    // The jump lies at 15360. In the first pass key 60 is cut to 15360 - 15350 = 10 ticks, while
    // key 61 ends exactly there and stays whole. The second pass adds 15360 to the times, and with
    // no jump left to cross, key 60 keeps its 500.
    EXPECT_EQ(s, "3840:C7,1/0 15350:N60,100,0+10/0 15359:N61,100,0+1/0 "
                 "19200:C7,1/0 30710:N60,100,0+500/0 30719:N61,100,0+1/0 ");
}

TEST(RepeatUnfolderTest, FollowsTheMeterWhenSnapping)
{
    TestDoc t;
    SongBuilder song(2);
    // 3/4: a bar is 2880 ticks; a repeat end at 2880 * 2 + 1500 lies past
    // the middle of bar 3 and snaps to bar 4.
    song.Add(0, Data(EventType::Meta, 0, {0x58, 3, 2, 24, 8}));
    song.Add(0, Mark(0, 0, 0)).Add(0, Mark(2 * 2880 + 1500, 1));
    song.AdoptInto(t.doc);
    CRepeatUnfolder unfolder(&t.doc);
    ASSERT_TRUE(unfolder.BuildJumps(0, &t.doc));
    ASSERT_EQ(unfolder.GetJumps().size(), 1u);
    EXPECT_EQ(unfolder.GetJumps()[0].from, 3 * 2880);
    EXPECT_EQ(unfolder.GetJumps()[0].to, 0);
    JumpNode node;
    // A jump counts once the time asked for is past it, not at its own tick. Peeking does not use
    // the jump up, so NextJump still returns it once.
    EXPECT_EQ(unfolder.PeekJump(3 * 2880, node), 0);
    EXPECT_EQ(unfolder.PeekJump(3 * 2880 + 1, node), 1);
    LONG from = 0, to = 0;
    EXPECT_EQ(unfolder.NextJump(from, to), 1);
    EXPECT_EQ(unfolder.NextJump(from, to), 0);
}

TEST(RepeatUnfolderTest, NeedsAFirstTrackWithABlock)
{
    TestDoc t;
    CRepeatUnfolder unfolder(&t.doc);
    EXPECT_FALSE(unfolder.BuildJumps(0, nullptr));
    t.doc.GetMasterTrack()->DeleteAllBlocks();
    EXPECT_FALSE(unfolder.BuildJumps(0, &t.doc));
    CEventSortList source, target;
    // Without a block in the master track there is nowhere to read marks from, and copying fails
    // too instead of passing the events through unchanged.
    EXPECT_FALSE(unfolder.CopyUnfolded(source, target));
}

} // namespace
