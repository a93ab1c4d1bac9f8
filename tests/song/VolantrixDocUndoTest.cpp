/*
 * Checks that the undo history of CVolantrixDoc restores a song exactly. A table of edits is run
 * once on fresh songs and once in sequence on one song, with text snapshots compared after Undo
 * and Redo. The remaining tests cover how steps nest, what discards or aborts them, what views are
 * told, and records added by hand with AddUndoRecord. Edits are made between OpenUndoStep and
 * CloseUndoStep, and Undo works once the outermost step is closed. Positions held from before an
 * undo may be stale afterwards, so the tests fetch them again or rely on the records following the
 * items.
 */
#include "song/DocEditSupport.h"
#include "song/DocTestDoubles.h"
#include "song/VolantrixDoc.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace docedit;

namespace {

// One edit to run inside an open step. It returns true when its calls succeeded; on false it may
// have changed part of the song already.
struct Case {
    const char* name;
    std::function<bool(CVolantrixDoc&, const SongPos&)> edit;
};

// The type byte comes first and the tempo follows as a big-endian number without a length byte:
// 0x03D090 = 250000.
std::vector<BYTE> g_undoTempo{0x51, 0x03, 0xD0, 0x90};       // 250000 microseconds
// The denominator is an exponent, so 3 and 2 stand for 3 over 2 to the power of 2.
std::vector<BYTE> g_undoMeter{0x58, 0x03, 0x02, 0x18, 0x08}; // 3/4

// Every kind of change the edit layer and the track operations record.
const Case kCases[] = {
    {"insert event",
     [](CVolantrixDoc& d, const SongPos& p) {
         return d.InsertEvent(p.piano, p.pianoBlock, NoteRec(480, 62, 70, 240), FALSE, 0) != nullptr;
     }},
    {"insert a note past the block end",
     [](CVolantrixDoc& d, const SongPos& p) {
         // The note starts at 3600 and lasts 960 ticks, to 4560. The old block end is therefore
         // part of what Undo has to restore, besides taking the note out.
         return d.InsertEvent(p.piano, p.pianoBlock, NoteRec(3600, 62, 70, 960), FALSE, 0) != nullptr;
     }},
    {"delete event",
     [](CVolantrixDoc& d, const SongPos& p) { return bool(d.DeleteEvent(p.piano, p.pianoBlock, p.firstNote)); }},
    {"move an event in time",
     [](CVolantrixDoc& d, const SongPos& p) {
         return d.SetEvent(p.piano, p.pianoBlock, p.firstNote, NoteRec(1500, 61, 100, 480), FALSE) != nullptr;
     }},
    {"move an event twice, change it in place, and delete one made in the step",
     [](CVolantrixDoc& d, const SongPos& p) {
         // Every record of the step that names an event follows it each time
         // it moves: undo takes the changes back in reverse through them all.
         POSITION e = d.SetEvent(p.piano, p.pianoBlock, p.firstNote, NoteRec(1500, 61, 100, 480), FALSE);
         // Each move returns the position to use for the next one, and a failure turns the rest of
         // the chain into null.
         e = e ? d.SetEvent(p.piano, p.pianoBlock, e, NoteRec(2500, 61, 100, 480), FALSE) : nullptr;
         // The time stays 2500, so this changes key, velocity and length without a move.
         e = e ? d.SetEvent(p.piano, p.pianoBlock, e, NoteRec(2500, 66, 90, 240), FALSE) : nullptr;
         // This event is made, moved and deleted within the step. Undo has to bring it back first
         // in order to take back its move and then its insertion.
         POSITION made = e ? d.InsertEvent(p.piano, p.pianoBlock, NoteRec(300, 50, 60, 10), FALSE, 0) : nullptr;
         made = made ? d.SetEvent(p.piano, p.pianoBlock, made, NoteRec(2300, 50, 60, 10), FALSE) : nullptr;
         return made && d.DeleteEvent(p.piano, p.pianoBlock, made);
     }},
    {"insert runs of events at one time into blocks in turn, then move and delete some of them and move a block",
     [](CVolantrixDoc& d, const SongPos& p) {
         // The events inserted into a block one after another share one
         // record, which follows each of them as it moves; the run's events
         // of one time come back in the order they had, also into a block
         // moved to another track later.
         BlockRecord r;
         // A second block on the piano track, which the last call of this case moves to the bass
         // track.
         r.start = 3840;
         r.end = 7680;
         const POSITION second = d.InsertBlock(p.piano, r, FALSE, 0);
         std::vector<POSITION> run;
         // Four notes at the same tick, so nothing but their order in the list tells which was
         // first.
         for (BYTE key : {70, 71, 72, 73})
             run.push_back(d.InsertEvent(p.piano, p.pianoBlock, NoteRec(960, key, 80, 120), FALSE, 0));
         // Insertions into two other blocks interrupt the run, before one more event goes into the
         // piano block at the same tick.
         const POSITION other = second ? d.InsertEvent(p.piano, second, NoteRec(0, 48, 90, 240), FALSE, 0) : nullptr;
         const POSITION bass = d.InsertEvent(p.bass, p.bassBlock, NoteRec(0, 38, 90, 240), FALSE, 0);
         const POSITION late = d.InsertEvent(p.piano, p.pianoBlock, NoteRec(960, 74, 80, 120), FALSE, 0);
         for (POSITION e : run)
             if (!e)
                 return false;
         // Moved away to 1500 and back to 960. The event may now stand elsewhere among its
         // neighbours at that tick, and Undo has to give it its old place.
         const POSITION moved = d.SetEvent(p.piano, p.pianoBlock, run[1], NoteRec(1500, 71, 80, 120), FALSE);
         const POSITION back = moved ? d.SetEvent(p.piano, p.pianoBlock, moved, NoteRec(960, 71, 80, 120), FALSE)
                                     : nullptr;
         // The block moves last, after an event was inserted into it, so the record of that
         // insertion has to find the block on its new track.
         return other && bass && late && back && d.DeleteEvent(p.piano, p.pianoBlock, run[2]) &&
                d.InsertEvent(p.piano, p.pianoBlock, NoteRec(960, 75, 80, 120), FALSE, 0) &&
                d.MoveBlock(p.piano, second, p.bass, 9600) != nullptr;
     }},
    {"insert a long run of events, then move and delete some of it",
     [](CVolantrixDoc& d, const SongPos& p) {
         // Thousands of insertions into one block, as a converted channel
         // makes them: their run's index grows many times over, and each
         // event moved or deleted is found in it and follows.
         std::vector<POSITION> run;
         // Ticks 0, 2, 4 up to 5998, with keys 40 to 79 in rotation.
         for (int i = 0; i < 3000; ++i) {
             run.push_back(d.InsertEvent(p.piano, p.pianoBlock, NoteRec(2 * i, 40 + i % 40, 80, 10), FALSE, 0));
             if (!run.back())
                 return false;
         }
         // Stores the new position back into run, because some of these events are deleted below.
         // Event 0 goes to 7000, event 7 to 6993, and the last one, 2996, to 4004.
         for (size_t i = 0; i < run.size(); i += 7)
             if (!(run[i] = d.SetEvent(p.piano, p.pianoBlock, run[i], NoteRec(7000 - int(i), 90, 80, 10), FALSE)))
                 return false;
         // Some of these were moved just before: event 14 was made at tick 28, moved to 6986 and
         // is deleted here. Undo has to go back through all three changes.
         for (size_t i = 3; i < run.size(); i += 11)
             if (!d.DeleteEvent(p.piano, p.pianoBlock, run[i]))
                 return false;
         return true;
     }},
    {"change an event in place",
     [](CVolantrixDoc& d, const SongPos& p) {
         SongEventRecord r = NoteRec(0, 72, 127, 100);
         r.tailWord2 = 9;
         return d.SetEvent(p.piano, p.pianoBlock, p.firstNote, r, TRUE) != nullptr;
     }},
    {"insert and delete a block",
     [](CVolantrixDoc& d, const SongPos& p) {
         BlockRecord r;
         r.start = 7680;
         r.end = 9600;
         const POSITION b = d.InsertBlock(p.bass, r, FALSE, 0);
         // The new block gets an event before the old one is deleted, so the step mixes records of
         // a block made and a block removed on one track.
         return b && d.InsertEvent(p.bass, b, NoteRec(0, 40, 90, 100), FALSE, 0) && d.DeleteBlock(p.bass, p.bassBlock);
     }},
    {"move a block to another track",
     [](CVolantrixDoc& d, const SongPos& p) { return d.MoveBlock(p.piano, p.pianoBlock, p.bass, 9600) != nullptr; }},
    {"copy a block",
     [](CVolantrixDoc& d, const SongPos& p) { return d.CopyBlock(p.piano, p.pianoBlock, p.bass, 11520) != nullptr; }},
    {"link, then unlink",
     [](CVolantrixDoc& d, const SongPos& p) {
         BlockRecord r;
         r.kind = BlockKind::Link;
         r.start = 3840;
         r.end = 7680;
         r.linkTrack = p.piano;
         r.linkBlock = p.pianoBlock;
         const POSITION link = d.InsertBlock(p.piano, r, FALSE, 0);
         // The source block gains a note from 3000 to 5000 while the link exists. Undo has to make
         // the block a link again before it takes that note out of the source.
         return link && d.InsertEvent(p.piano, p.pianoBlock, NoteRec(3000, 50, 50, 2000), FALSE, 0) &&
                d.UnlinkBlock(p.piano, link);
     }},
    {"delete a block that a link plays",
     [](CVolantrixDoc& d, const SongPos& p) {
         BlockRecord r;
         r.kind = BlockKind::Link;
         r.start = 7680;
         r.end = 9000;
         r.linkTrack = p.piano;
         r.linkBlock = p.pianoBlock;
         // The link depends on the deleted block, so Undo has to bring back both, with the link
         // pointing at its source again.
         return d.InsertBlock(p.bass, r, FALSE, 0) && d.DeleteBlock(p.piano, p.pianoBlock);
     }},
    {"block end", [](CVolantrixDoc& d, const SongPos& p) { return bool(d.SetBlockEnd(p.bass, p.bassBlock, 9000)); }},
    {"merge",
     [](CVolantrixDoc& d, const SongPos& p) {
         return bool(d.MergeBlockInto(p.piano, p.pianoBlock, p.bass, p.bassBlock, 4000));
     }},
    {"split", [](CVolantrixDoc& d, const SongPos& p) { return bool(d.SplitBlock(p.piano, p.pianoBlock, 1440)); }},
    {"insert a track",
     [](CVolantrixDoc& d, const SongPos&) {
         TrackRecord r;
         r.number = 3;
         r.name = "new";
         return d.InsertTrack(r, TRUE) != nullptr;
     }},
    {"delete a track", [](CVolantrixDoc& d, const SongPos& p) { return bool(d.DeleteTrack(p.bass)); }},
    {"move a track down and up",
     [](CVolantrixDoc& d, const SongPos& p) {
         // The second move has to use the position that the first returned. Both targets are
         // looked up at the time of their own call, since the list has changed in between.
         const POSITION moved = d.MoveTrack(p.piano, d.GetTrackList().FindIndex(20));
         return moved && d.MoveTrack(moved, d.GetTrackList().FindIndex(2));
     }},
    {"tempo of the master track",
     [](CVolantrixDoc& d, const SongPos& p) {
         return d.InsertEvent(p.master, p.masterBlock, DataRec(EventType::Meta, 960, g_undoTempo), FALSE, 0) != nullptr;
     }},
    {"shift events later in one change",
     [](CVolantrixDoc& d, const SongPos& p) {
         // One call shifts events in blocks on two tracks, and one undo has to put them all back.
         std::vector<CVolantrixDoc::EventShift> shifts{{p.piano, p.pianoBlock, {}}, {p.bass, p.bassBlock, {}}};
         for (auto& s : shifts) {
             const OwnedPtrList<CSongEvent>& list = d.GetTrackList().GetAt(s.track)->GetBlockList().GetAt(s.block)->GetEventList();
             // Starts at the second event, so the first one stays where it is. Both blocks need at
             // least one event for the first Next to be valid.
             for (POSITION e = list.Next(list.GetHeadPosition()); e; e = list.Next(e))
                 s.events.push_back(e);
         }
         return bool(d.ShiftEventsLater(shifts, 2500));
     }},
    {"time signature off the bar line",
     [](CVolantrixDoc& d, const SongPos& p) {
         // In 4/4 the bar lines fall on multiples of 3840, so 4000 lies inside the second measure.
         return d.InsertEvent(p.master, p.masterBlock, DataRec(EventType::Meta, 4000, g_undoMeter), FALSE, 0) != nullptr;
     }},
};

// Runs each edit on a fresh song, so a failure points to that edit alone. Besides the snapshot it
// compares a converted time and the size of the meter list, which are derived from master events
// and have to be rebuilt when these change.
TEST(VolantrixDocUndo, UndoAndRedoRestoreTheWholeSong)
{
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        CVolantrixDoc doc;
        const SongPos p = BuildSong(doc);
        const std::string before = Snapshot(doc);
        const LONGLONG refBefore = doc.TickToRefTime(1920);
        const int meterEntries = doc.GetMeterList().GetCount();

        ASSERT_TRUE(doc.OpenUndoStep(c.name));
        ASSERT_TRUE(c.edit(doc, p));
        doc.CloseUndoStep();
        const std::string after = Snapshot(doc);
        const LONGLONG refAfter = doc.TickToRefTime(1920);
        // Without a visible difference the comparisons below would prove nothing.
        ASSERT_NE(before, after);
        EXPECT_TRUE(doc.IsModified());
        std::string name;
        ASSERT_TRUE(doc.GetUndoName(name));
        EXPECT_EQ(name, c.name);

        // The second round works on items that the first redo brought back, so it shows that the
        // records now refer to those.
        for (int round = 0; round < 2; ++round) {
            ASSERT_TRUE(doc.Undo());
            EXPECT_EQ(Snapshot(doc), before);
            EXPECT_FALSE(doc.IsModified()) << "every step of a fresh song undone";
            EXPECT_EQ(doc.TickToRefTime(1920), refBefore) << "tempo map rebuilt";
            EXPECT_EQ(doc.GetMeterList().GetCount(), meterEntries);
            // With one step undone there is no name left to undo, while TRUE asks for the name of
            // the step to redo.
            EXPECT_FALSE(doc.GetUndoName(name));
            ASSERT_TRUE(doc.GetUndoName(name, TRUE));
            EXPECT_EQ(name, c.name);

            ASSERT_TRUE(doc.Redo());
            EXPECT_EQ(Snapshot(doc), after);
            EXPECT_TRUE(doc.IsModified());
            EXPECT_EQ(doc.TickToRefTime(1920), refAfter);
        }
    }
}

// Runs the edits one after another on one song and keeps a snapshot after each success, then walks
// back through the snapshots and forward again. This finds records that work on a fresh song but
// break when later steps have removed or moved what they name.
TEST(VolantrixDocUndo, StepsOfSeveralEditsUndoInReverse)
{
    CVolantrixDoc doc;
    SongPos p = BuildSong(doc);
    std::vector<std::string> states{Snapshot(doc)};
    for (size_t i = 0; i < std::size(kCases); ++i) {
        // Positions of removed items go stale: rebuild a step's inputs from
        // the song as it now stands.
        p.piano = doc.GetTrackList().FindIndex(9);
        p.bass = doc.GetTrackList().FindIndex(10);
        p.pianoBlock = doc.GetFirstBlockPos(p.piano);
        p.bassBlock = doc.GetFirstBlockPos(p.bass);
        p.firstNote = doc.GetFirstEventPos(p.piano, p.pianoBlock);
        // Earlier edits can leave a track without a block or a note, and then this edit has
        // nothing to work on.
        if (!p.pianoBlock || !p.bassBlock || !p.firstNote)
            continue;
        const int steps = doc.GetUndoCount();
        ASSERT_TRUE(doc.OpenUndoStep(kCases[i].name));
        const bool done = kCases[i].edit(doc, p);
        doc.CloseUndoStep();
        if (done)
            states.push_back(Snapshot(doc));
        else if (doc.GetUndoCount() > steps)
            ASSERT_TRUE(doc.Undo()) << kCases[i].name; // what it did before failing goes
    }
    // Six states mean the start and at least five edits that worked, so the loops below cannot
    // pass by doing nothing.
    ASSERT_GE(states.size(), 6u);
    // states[0] is the song before the first edit, so undoing step i has to give states[i - 1].
    for (size_t i = states.size() - 1; i > 0; --i) {
        ASSERT_TRUE(doc.Undo());
        ASSERT_EQ(Snapshot(doc), states[i - 1]) << "undo to state " << i - 1;
    }
    // There are as many steps as recorded changes of state, so a further undo finds nothing.
    EXPECT_FALSE(doc.Undo());
    for (size_t i = 1; i < states.size(); ++i) {
        ASSERT_TRUE(doc.Redo());
        ASSERT_EQ(Snapshot(doc), states[i]) << "redo to state " << i;
    }
    EXPECT_FALSE(doc.Redo());
}

TEST(VolantrixDocUndo, StepStructure)
{
    CVolantrixDoc doc;
    const SongPos p = BuildSong(doc);

    // An empty step leaves no trace.
    ASSERT_TRUE(doc.OpenUndoStep("Nothing"));
    doc.CloseUndoStep();
    EXPECT_EQ(doc.GetUndoCount(), 0);
    EXPECT_FALSE(doc.IsModified());

    // Nested opens make one step with the outer name.
    ASSERT_TRUE(doc.OpenUndoStep("Outer"));
    ASSERT_TRUE(doc.OpenUndoStep("Inner"));
    // The depth counts the opens that are not yet closed. The step ends when it is back at 0.
    EXPECT_EQ(doc.GetEditDepth(), 2);
    ASSERT_TRUE(doc.InsertEvent(p.piano, p.pianoBlock, NoteRec(100, 70, 70, 10), FALSE, 0));
    EXPECT_FALSE(doc.Undo()) << "undo while a step is open";
    doc.CloseUndoStep();
    EXPECT_EQ(doc.GetEditDepth(), 1);
    doc.CloseUndoStep();
    doc.CloseUndoStep(); // one close too many changes nothing
    EXPECT_EQ(doc.GetEditDepth(), 0);
    EXPECT_EQ(doc.GetUndoCount(), 1);
    std::string name;
    ASSERT_TRUE(doc.GetUndoName(name));
    EXPECT_EQ(name, "Outer");

    // Changes need an open step.
    const std::string song = Snapshot(doc);
    // The edit calls return null or false and change nothing while no step is open, which the
    // snapshot confirms.
    EXPECT_EQ(doc.InsertEvent(p.piano, p.pianoBlock, NoteRec(100, 70, 70, 10), FALSE, 0), nullptr);
    EXPECT_FALSE(doc.DeleteEvent(p.piano, p.pianoBlock, p.firstNote));
    EXPECT_FALSE(doc.DeleteTrack(p.bass));
    EXPECT_EQ(Snapshot(doc), song);

    // A new step after an undo cuts off what could have been redone.
    ASSERT_TRUE(doc.Undo());
    ASSERT_TRUE(doc.OpenUndoStep("Other"));
    ASSERT_TRUE(doc.SetBlockEnd(p.bass, p.bassBlock, 8000));
    doc.CloseUndoStep();
    // Still 1: the undone step was dropped for the new one and not kept beside it.
    EXPECT_EQ(doc.GetUndoCount(), 1);
    EXPECT_FALSE(doc.Redo());

    // Discarding a history with steps keeps the song modified for good.
    doc.DiscardUndoHistory();
    EXPECT_EQ(doc.GetUndoCount(), 0);
    ASSERT_TRUE(doc.OpenUndoStep("Late"));
    ASSERT_TRUE(doc.SetBlockEnd(p.bass, p.bassBlock, 9000));
    doc.CloseUndoStep();
    // Undo brings the block end from 9000 back to 8000. That 8000 came from a step whose record
    // was discarded, so the song as first built can no longer be reached and stays modified.
    ASSERT_TRUE(doc.Undo());
    EXPECT_TRUE(doc.IsModified());
}

// Undoing an insertion and redoing it gives the event a new position. The later step that moved
// the event was recorded with the old one, so its record has to be led over to the new event, or
// the second redo would fail.
TEST(VolantrixDocUndo, RecreatedItemsKeepOlderRecordsWorking)
{
    CVolantrixDoc doc;
    const SongPos p = BuildSong(doc);
    const std::string start = Snapshot(doc);

    ASSERT_TRUE(doc.OpenUndoStep("Insert"));
    const POSITION added = doc.InsertEvent(p.piano, p.pianoBlock, NoteRec(200, 80, 80, 20), FALSE, 0);
    doc.CloseUndoStep();
    ASSERT_TRUE(doc.OpenUndoStep("Change"));
    // Moves the event from 200 to 2500 and changes its key, so the second step depends on the
    // event made by the first.
    ASSERT_TRUE(doc.SetEvent(p.piano, p.pianoBlock, added, NoteRec(2500, 81, 80, 20), FALSE));
    doc.CloseUndoStep();

    ASSERT_TRUE(doc.Undo());
    ASSERT_TRUE(doc.Undo());
    EXPECT_FALSE(doc.IsEventPosition(p.piano, p.pianoBlock, added)) << "the caller's handle is stale";
    ASSERT_TRUE(doc.Redo());
    ASSERT_TRUE(doc.Redo());
    const std::string changed = Snapshot(doc);
    // Both older steps reach the re-created event.
    ASSERT_TRUE(doc.Undo());
    ASSERT_TRUE(doc.Undo());
    EXPECT_EQ(Snapshot(doc), start);
    EXPECT_EQ(doc.GetDeletedEvents().GetCount() > 0, true) << "the removed event waits in the trash";
    ASSERT_TRUE(doc.Redo());
    ASSERT_TRUE(doc.Redo());
    EXPECT_EQ(Snapshot(doc), changed);
}

// The view is attached before the song is built and collects the hints sent to it.
TEST(VolantrixDocUndo, UndoOfATempoChangeRebuildsTheMapAndTellsTheViews)
{
    CVolantrixDoc doc;
    doctest::TestView view;
    doc.AddView(&view);
    const SongPos p = BuildSong(doc);
    ASSERT_TRUE(doc.OpenUndoStep("Tempo"));
    ASSERT_TRUE(doc.InsertEvent(p.master, p.masterBlock, DataRec(EventType::Meta, 960, g_undoTempo), FALSE, 0));
    doc.CloseUndoStep();
    // The first quarter note lasts 500000 microseconds and the second 250000. Without the inserted
    // tempo both last 500000, and tick 1920 is at 10000000.
    EXPECT_EQ(doc.TickToRefTime(1920), 5000000 + 2500000);

    // The insertion sent hints of its own, which must not count for the undo.
    view.hints.clear();
    ASSERT_TRUE(doc.Undo());
    EXPECT_EQ(doc.TickToRefTime(1920), 10000000);
    bool tempoHint = false, undoHint = false;
    for (const SongChangeHint& h : view.hints) {
        // The first reserved value carries the tick of the tempo change, here 960.
        tempoHint |= h.id == MPNotify::TempoChanged && h.reserved[0] == 960;
        undoHint |= h.id == MPNotify::UndoChanged;
    }
    EXPECT_TRUE(tempoHint);
    EXPECT_TRUE(undoHint);
    EXPECT_EQ(doc.GetChangeHint().id, GUID{}) << "the identifier is cleared after the views had it";
}

TEST(VolantrixDocUndo, ARecordThatCannotBeAppliedDiscardsTheHistory)
{
    CVolantrixDoc doc;
    const SongPos p = BuildSong(doc);
    ASSERT_TRUE(doc.OpenUndoStep("Insert"));
    ASSERT_TRUE(doc.InsertEvent(p.piano, p.pianoBlock, NoteRec(200, 80, 80, 20), FALSE, 0));
    // A record type that nothing can replay.
    ASSERT_TRUE(doc.AddUndoRecord(UndoType::BlockEvents, UndoWords{}));
    doc.CloseUndoStep();
    // Changes are taken back in reverse, so the unusable record is met before the insertion. A
    // step that cannot be undone as a whole makes Undo fail and empties the history together with
    // the deleted events kept for it.
    EXPECT_FALSE(doc.Undo());
    EXPECT_EQ(doc.GetUndoCount(), 0);
    EXPECT_EQ(doc.GetDeletedEvents().GetCount(), 0);
}

} // namespace

namespace {

// The events of a block in list order.
std::vector<POSITION> EventsOf(const CVolantrixDoc& doc, POSITION track, POSITION block)
{
    std::vector<POSITION> out;
    // A null first position, as from a block without events, ends the loop at once and gives an
    // empty list.
    for (POSITION e = doc.GetFirstEventPos(track, block); e; e = OwnedPtrList<CSongEvent>::Next(e))
        out.push_back(e);
    return out;
}

TEST(VolantrixDocUndo, AHistoryHoldingBlockEventRecordsUndoesAndRedoes)
{
    CVolantrixDoc doc;
    const SongPos p = BuildSong(doc);
    const std::string before = Snapshot(doc);
    BlockRecord info;
    // Read before the insertions, since the note from 3600 to 4560 changes the block end and the
    // record needs the old one.
    ASSERT_TRUE(doc.GetBlockInfo(p.piano, p.pianoBlock, info));

    // Events put into the block as one batch: the record lists them and
    // keeps the block end it had.
    ASSERT_TRUE(doc.OpenUndoStep("Batch"));
    const POSITION a = doc.InsertEventAbsolute(p.piano, p.pianoBlock, NoteRec(3600, 70, 80, 960), FALSE);
    const POSITION b = doc.InsertEventAbsolute(p.piano, p.pianoBlock, NoteRec(100, 71, 80, 10), FALSE);
    // Word 1 holds the track, word 2 the block and word 6 the old block end. The inserted events
    // are passed beside the words as a list of positions.
    UndoWords w;
    w.Set(1, p.piano);
    w.Set(2, p.pianoBlock);
    w.Set(6, info.end);
    ASSERT_TRUE(doc.AddUndoRecord(UndoType::BlockEvents, w, std::vector<POSITION>{a, b}));
    doc.CloseUndoStep();
    const std::string after = Snapshot(doc);
    ASSERT_NE(after, before);

    // Redo has to insert the events again, so the second round works on positions that the list
    // did not hold at first.
    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(doc.Undo());
        EXPECT_EQ(Snapshot(doc), before);
        ASSERT_TRUE(doc.Redo());
        EXPECT_EQ(Snapshot(doc), after);
    }
}

TEST(VolantrixDocUndo, AHistoryHoldingASplitRecordUndoesAndRedoes)
{
    CVolantrixDoc doc;
    const SongPos p = BuildSong(doc);
    const std::string whole = Snapshot(doc);
    BlockRecord info;
    // Keeps the end of the undivided block, which the split shortens.
    ASSERT_TRUE(doc.GetBlockInfo(p.piano, p.pianoBlock, info));

    // The song as a split left it, taken as it stands, then the one record
    // that says how the second block came about.
    ASSERT_TRUE(doc.OpenUndoStep("Split"));
    ASSERT_TRUE(doc.SplitBlock(p.piano, p.pianoBlock, 480));
    doc.CloseUndoStep();
    // Clears the history of the real split but leaves the song divided, so the record added below
    // is the only one and has to explain the second block by itself.
    doc.ResetEditState();
    const std::string split = Snapshot(doc);
    ASSERT_EQ(doc.GetBlockCount(p.piano), 2);
    const POSITION second = doc.GetBlockAt(p.piano, 1);
    ASSERT_TRUE(doc.OpenUndoStep("Split"));
    // Words 1 and 2 name the first block with its track, words 3 and 4 the second block with its
    // track, and word 6 the end before the split. The list holds the events that go back to the
    // first block on undo.
    UndoWords w;
    w.Set(1, p.piano);
    w.Set(2, p.pianoBlock);
    w.Set(3, p.piano);
    w.Set(4, second);
    w.Set(6, info.end);
    ASSERT_TRUE(doc.AddUndoRecord(UndoType::SplitEvents, w, EventsOf(doc, p.piano, second)));
    doc.CloseUndoStep();

    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(doc.Undo());
        EXPECT_EQ(Snapshot(doc), whole);
        ASSERT_TRUE(doc.Redo());
        EXPECT_EQ(Snapshot(doc), split);
    }
}

TEST(VolantrixDocUndo, AbortingTheOpenStepTakesItsChangesBackAndLeavesNoStep)
{
    CVolantrixDoc doc;
    SongPos p = BuildSong(doc);
    ASSERT_TRUE(doc.OpenUndoStep("Kept"));
    ASSERT_TRUE(doc.InsertEvent(p.piano, p.pianoBlock, NoteRec(100, 70, 70, 10), FALSE, 0));
    doc.CloseUndoStep();
    const std::string before = Snapshot(doc);
    const LONGLONG refBefore = doc.TickToRefTime(3840);
    // The kept step has already modified the song, so the abort has to bring back this state and
    // not a cleared flag.
    const BOOL modified = doc.IsModified();

    // A conversion-sized step: a block deleted, a block made and filled, a
    // tempo, all inside an inner step as the engine's edit makes it.
    ASSERT_TRUE(doc.OpenUndoStep("Auto Articulation"));
    ASSERT_TRUE(doc.OpenUndoStep("inner"));
    ASSERT_TRUE(doc.DeleteBlock(p.bass, p.bassBlock));
    BlockRecord rec;
    rec.start = 960;
    rec.end = 2880;
    const POSITION made = doc.InsertBlock(p.bass, rec, FALSE, 0);
    ASSERT_TRUE(made);
    ASSERT_TRUE(doc.InsertEvent(p.bass, made, NoteRec(0, 40, 90, 100), FALSE, 0));
    ASSERT_TRUE(doc.InsertEvent(p.master, p.masterBlock, DataRec(EventType::Meta, 960, g_undoTempo), FALSE, 0));
    // Closes the inner step alone. The outer one is still open, which AbortUndoStep needs.
    doc.CloseUndoStep();
    ASSERT_NE(Snapshot(doc), before);

    EXPECT_TRUE(doc.AbortUndoStep());
    EXPECT_EQ(Snapshot(doc), before);
    EXPECT_EQ(doc.TickToRefTime(3840), refBefore) << "the tempo map is rebuilt";
    EXPECT_EQ(doc.GetEditDepth(), 0);
    EXPECT_EQ(doc.GetUndoCount(), 1);
    std::string name;
    ASSERT_TRUE(doc.GetUndoName(name));
    EXPECT_EQ(name, "Kept");
    EXPECT_EQ(doc.IsModified(), modified);
    EXPECT_FALSE(doc.AbortUndoStep()) << "nothing open";
    ASSERT_TRUE(doc.Undo());
    // GetUndoCount also counts a step that has been undone, as it can still be redone.
    EXPECT_EQ(doc.GetUndoCount(), 1) << "the earlier step is still there";
}

} // namespace
