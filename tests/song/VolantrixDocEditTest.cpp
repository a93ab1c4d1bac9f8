/*
 * Checks how CVolantrixDoc edits tracks, blocks and events when an edit must be adjusted or
 * refused. Each test starts from an Edited, which builds the same song and leaves one undo step
 * open, and then edits through the positions in SongPos. Some rules act within the edit and show
 * in the return value, the edit flags or the record read back. Snapping a time signature and
 * dropping a duplicate tempo are checked after CloseUndoStep instead, so the order of edit, close
 * and check matters.
 */
#include "song/DocEditSupport.h"
#include "song/DocTestDoubles.h"

#include <gtest/gtest.h>

using namespace docedit;

namespace {

struct Edited {
    CVolantrixDoc doc;
    doctest::TestView view;
    SongPos p;
    Edited()
    {
        doc.AddView(&view);
        p = BuildSong(doc);
        // Cleared after BuildSong so that a test sees only the hints its own edits send.
        view.hints.clear();
        doc.OpenUndoStep("Edit");
    }
    // Looks the record up again at each call, so it shows the block as the last edit left it. It
    // needs the block still at its first position in the piano track.
    const BlockRecord& Piano()
    {
        return doc.GetTrackList().GetAt(p.piano)->GetBlockList().GetAt(p.pianoBlock)->GetInfo();
    }
};

// Edits by a track and block follow a block moved to another track, and
// one deleted, right after an edit of the same block.
TEST(VolantrixDocEdit, EditsFollowABlockMovedOrDeleted)
{
    Edited e;
    // This insert makes the block the one last edited. A lookup that remembered it after the move
    // would still take the next event under the old track and position.
    ASSERT_TRUE(e.doc.InsertEvent(e.p.piano, e.p.pianoBlock, NoteRec(100, 60, 90, 100), FALSE, 0));
    const POSITION moved = e.doc.MoveBlock(e.p.piano, e.p.pianoBlock, e.p.bass, 0);
    ASSERT_TRUE(moved);
    EXPECT_EQ(e.doc.InsertEvent(e.p.piano, e.p.pianoBlock, NoteRec(200, 61, 90, 100), FALSE, 0), nullptr);
    ASSERT_TRUE(e.doc.InsertEvent(e.p.bass, moved, NoteRec(200, 61, 90, 100), FALSE, 0));
    ASSERT_TRUE(e.doc.DeleteBlock(e.p.bass, moved));
    EXPECT_EQ(e.doc.InsertEvent(e.p.bass, moved, NoteRec(300, 62, 90, 100), FALSE, 0), nullptr);
}

TEST(VolantrixDocEdit, BlockEnds)
{
    Edited e;
    // The call succeeds although 1000 is not used: the last event ends at 2880, so the end stops
    // there.
    EXPECT_TRUE(e.doc.SetBlockEnd(e.p.piano, e.p.pianoBlock, 1000));
    EXPECT_EQ(e.Piano().end, 2880) << "never before the last event's end";

    BlockRecord link;
    link.kind = BlockKind::Link;
    link.start = 7680;
    link.end = 8000;
    link.linkTrack = e.p.piano;
    link.linkBlock = e.p.pianoBlock;
    const POSITION linkPos = e.doc.InsertBlock(e.p.bass, link, FALSE, 0);
    ASSERT_TRUE(linkPos);
    // 2900 + 500 = 3400 lies past the end at 2880, so the insert itself lengthens the block. The
    // link's own 320 ticks (7680 to 8000) do not count.
    ASSERT_TRUE(e.doc.InsertEvent(e.p.piano, e.p.pianoBlock, NoteRec(2900, 60, 90, 500), FALSE, 0));
    EXPECT_EQ(e.Piano().end, 3400);
    BlockRecord played;
    ASSERT_TRUE(e.doc.GetBlockInfo(e.p.bass, linkPos, played));
    EXPECT_EQ(played.end - played.start, 3400) << "the link block plays the longer block";
    EXPECT_FALSE(e.doc.SetBlockEnd(e.p.bass, linkPos, 9000)) << "a link block's end follows its source";
    EXPECT_EQ(e.doc.InsertEvent(e.p.bass, linkPos, NoteRec(0, 1, 1, 1), FALSE, 0), nullptr);
    EXPECT_TRUE(e.doc.GetEditFlags() & EditFlag::LinkChangeRefused);
    SongEventRecord viaLink;
    ASSERT_TRUE(e.doc.GetEvent(e.p.bass, linkPos, e.doc.GetFirstEventPos(e.p.bass, linkPos), viaLink, TRUE));
    EXPECT_EQ(viaLink.time, 7680) << "events of a link block read at its own start";

    // A source block that does not start at 0: its links play its length.
    link.linkTrack = e.p.bass;
    link.linkBlock = e.p.bassBlock;
    const POSITION bassLink = e.doc.InsertBlock(e.p.piano, link, FALSE, 0);
    ASSERT_TRUE(bassLink);
    // The source now lasts 6720 - 1920 = 4800 ticks, so the link, which keeps its start, ends at
    // 12480 and not at 6720.
    EXPECT_TRUE(e.doc.SetBlockEnd(e.p.bass, e.p.bassBlock, 6720));
    ASSERT_TRUE(e.doc.GetBlockInfo(e.p.piano, bassLink, played));
    EXPECT_EQ(played.start, 7680);
    EXPECT_EQ(played.end - played.start, 4800) << "the link plays 1920 to 6720";
}

TEST(VolantrixDocEdit, TickZeroTempoAndMeterAreGuarded)
{
    Edited e;
    const POSITION timeSig = e.doc.GetFirstEventPos(e.p.master, e.p.masterBlock);
    const POSITION tempo = OwnedPtrList<CSongEvent>::Next(timeSig);
    // The refused delete still returns TRUE; the flag and the unchanged count tell that the tempo
    // stayed. The refused move below returns null instead.
    EXPECT_TRUE(e.doc.DeleteEvent(e.p.master, e.p.masterBlock, tempo));
    EXPECT_TRUE(e.doc.GetEditFlags() & EditFlag::TickZeroRefused);
    EXPECT_EQ(e.doc.GetEventCount(e.p.master, e.p.masterBlock), 2) << "kept";

    SongEventRecord moved;
    ASSERT_TRUE(e.doc.GetEvent(e.p.master, e.p.masterBlock, timeSig, moved));
    std::vector<BYTE> bytes(moved.block, moved.block + moved.size);
    moved.block = bytes.data();
    moved.time = 960;
    EXPECT_EQ(e.doc.SetEvent(e.p.master, e.p.masterBlock, timeSig, moved, FALSE), nullptr);

    // A later time signature may move; it is snapped to a bar line when the step closes.
    std::vector<BYTE> threeFour{0x58, 0x03, 0x02, 0x18, 0x08};
    const POSITION later =
        e.doc.InsertEvent(e.p.master, e.p.masterBlock, DataRec(EventType::Meta, 7680, threeFour), FALSE, 0);
    ASSERT_TRUE(later);
    // Cleared so that the first hint is the one SetEvent sends: the view hears of the new meter at
    // the edit, before the step closes.
    e.view.hints.clear();
    const POSITION moved2 =
        e.doc.SetEvent(e.p.master, e.p.masterBlock, later, DataRec(EventType::Meta, 8000, threeFour), FALSE);
    ASSERT_TRUE(moved2);
    ASSERT_FALSE(e.view.hints.empty());
    EXPECT_EQ(e.view.hints[0].id, MPNotify::MeterChanged);
    e.doc.CloseUndoStep();
    SongEventRecord snapped;
    ASSERT_TRUE(
        e.doc.GetEvent(e.p.master, e.p.masterBlock, e.doc.GetLastEventPos(e.p.master, e.p.masterBlock), snapped));
    EXPECT_EQ(snapped.time, 7680) << "back to the start of its measure";
    LONG measure = 0, beat = 0, tick = 0;
    // Measure 3 begins at 7680, after two measures of 3840 ticks. A 3/4 measure is 3 * 960 = 2880
    // ticks, so 10560 opens measure 4; under measures of 3840 it would still lie in measure 3.
    e.doc.TickToMeasure(7680 + 2880, measure, beat, tick);
    EXPECT_EQ(measure, 4) << "the meter list was rebuilt";
}

// A tempo keeps the value the edit gives it, any that three bytes carry, but
// 0 microseconds a quarter, which is written as 1; the song's times in
// milliseconds read it within 4 to 300 beats a minute.
TEST(VolantrixDocEdit, TemposKeepTheirValueAndDuplicatesGo)
{
    Edited e;
    struct Case {
        std::vector<BYTE> bytes;
        DWORD written;
    };
    const Case cases[] = {
        {{0x51, 0x01, 0x86, 0xA0}, 100000}, // 600 beats a minute
        {{0x51, 0xFF, 0xFF, 0xFF}, 0xFFFFFF},
        {{0x51, 0x00, 0x00, 0x01}, 1},
        {{0x51, 0x00, 0x00, 0x00}, 1},
    };
    for (Case c : cases) {
        SCOPED_TRACE(c.written);
        const POSITION at =
            e.doc.InsertEvent(e.p.master, e.p.masterBlock, DataRec(EventType::Meta, 3000, c.bytes), FALSE, 0);
        SongEventRecord rec;
        ASSERT_TRUE(e.doc.GetEvent(e.p.master, e.p.masterBlock, at, rec));
        EXPECT_EQ(GetEventTempo(rec), c.written);
        // 0x07A120 is 500000, a value no case has, so the second SetEvent really changes the tempo
        // and must write 0 as 1 just as the insert did.
        std::vector<BYTE> other{0x51, 0x07, 0xA1, 0x20};
        ASSERT_TRUE(e.doc.SetEvent(e.p.master, e.p.masterBlock, at, DataRec(EventType::Meta, 3000, other), FALSE));
        ASSERT_TRUE(e.doc.SetEvent(e.p.master, e.p.masterBlock, at, DataRec(EventType::Meta, 3000, c.bytes), FALSE));
        ASSERT_TRUE(e.doc.GetEvent(e.p.master, e.p.masterBlock, at, rec));
        EXPECT_EQ(GetEventTempo(rec), c.written) << "set";
        // Removed so that the next case does not meet a second tempo at tick 3000.
        ASSERT_TRUE(e.doc.DeleteEvent(e.p.master, e.p.masterBlock, at, TRUE));
    }
    std::vector<BYTE> fast{0x51, 0x01, 0x86, 0xA0}; // 100000
    const POSITION at = e.doc.InsertEvent(e.p.master, e.p.masterBlock, DataRec(EventType::Meta, 960, fast), FALSE, 0);
    ASSERT_TRUE(at);
    // The step is still open, so the test rebuilds the map itself. In units of 100 ns, 960 ticks
    // at 500000 microseconds a quarter last 5000000. The next 960 are read at 300 beats a minute
    // and add 2000000; the stored 600 would add only 1000000.
    e.doc.RebuildTempoMap();
    EXPECT_EQ(e.doc.TickToRefTime(1920), 5000000 + 2000000) << "half a second, then 960 ticks at 300 a minute";
    std::vector<BYTE> slow{0x51, 0x07, 0xA1, 0x20};
    ASSERT_TRUE(e.doc.InsertEvent(e.p.master, e.p.masterBlock, DataRec(EventType::Meta, 960, slow), FALSE, 0));
    // Closing leaves the time signature, the tempo at tick 0 and the later one at 960. The times
    // follow without a call to RebuildTempoMap.
    e.doc.CloseUndoStep();
    EXPECT_EQ(e.doc.GetEventCount(e.p.master, e.p.masterBlock), 3) << "of two tempos at one tick the later stays";
    EXPECT_EQ(e.doc.TickToRefTime(1920), 10000000);
}

TEST(VolantrixDocEdit, MergeSplitAndNames)
{
    Edited e;
    EXPECT_FALSE(e.doc.MergeBlockInto(e.p.piano, e.p.pianoBlock, e.p.bass, e.p.bassBlock, 100));
    EXPECT_TRUE(e.doc.GetEditFlags() & EditFlag::MergeRefused);

    ASSERT_TRUE(e.doc.SplitBlock(e.p.piano, e.p.pianoBlock, 480));
    EXPECT_EQ(e.Piano().end, 480);
    SongEventRecord first;
    ASSERT_TRUE(e.doc.GetEvent(e.p.piano, e.p.pianoBlock, e.p.firstNote, first));
    EXPECT_EQ(first.length, 480) << "the note crossing the split is cut";
    const POSITION second = e.doc.GetLastBlockPos(e.p.piano);
    BlockRecord rest;
    ASSERT_TRUE(e.doc.GetBlockInfo(e.p.piano, second, rest));
    EXPECT_EQ(rest.start, 480);
    EXPECT_EQ(rest.name, "Block3");
    EXPECT_EQ(e.doc.GetEventCount(e.p.piano, second), 2);

    BlockRecord renamed = rest;
    renamed.name.clear();
    ASSERT_TRUE(e.doc.SetBlock(e.p.piano, second, renamed, FALSE));
    ASSERT_TRUE(e.doc.GetBlockInfo(e.p.piano, second, rest));
    EXPECT_EQ(rest.name, "Untitled");
    EXPECT_TRUE(e.doc.HasLastingChanges());
}

TEST(VolantrixDocEdit, EventsOfOneTickKeepTheirOrderWhenSplit)
{
    Edited e;
    BlockRecord rec;
    rec.start = 7680;
    rec.end = 9600;
    const POSITION b = e.doc.InsertBlock(e.p.bass, rec, FALSE, 0);
    ASSERT_TRUE(b);
    // Event times count from the block's start: 7680 + 960 = 8640 lies past the split at 8000, so
    // all three events go to the new block, the last in the list. A synthesizer applies a bank
    // select at the next program change, so a changed order would pick the wrong sound.
    e.doc.InsertEvent(e.p.bass, b, ShortRec(EventType::ControlChange, 960, 0, 1), FALSE, 0);
    e.doc.InsertEvent(e.p.bass, b, ShortRec(EventType::ControlChange, 960, 32, 2), FALSE, 0);
    e.doc.InsertEvent(e.p.bass, b, ShortRec(EventType::ProgramChange, 960, 5), FALSE, 0);
    ASSERT_TRUE(e.doc.SplitBlock(e.p.bass, b, 8000));
    std::string order;
    for (const CSongEvent* ev : e.doc.GetTrackList().GetAt(e.p.bass)->GetBlockList().GetTail()->GetEventList())
        order += std::to_string(ev->Record().data[0]) + " ";
    EXPECT_EQ(order, "0 32 5 ") << "bank select before program change";
}

} // namespace
