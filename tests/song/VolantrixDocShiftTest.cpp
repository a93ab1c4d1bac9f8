// Moving many events of a song later in one change (the lead-in the XG
// set-up makes before a song's first note): the song must end as moving
// each event in turn (inserted at its new time, then deleted where it
// stood) leaves it, with one undo record that takes it all back.

#include "song/DocEditSupport.h"
#include "song/VolantrixDoc.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace docedit;

namespace {

std::vector<BYTE> g_shiftTempo{0x51, 0x03, 0xD0, 0x90};       // 250000 microseconds
std::vector<BYTE> g_zeroTempo{0x51, 0x00, 0x00, 0x00};        // an edit writes it as 1 microsecond
std::vector<BYTE> g_shiftMeter{0x58, 0x03, 0x02, 0x18, 0x08}; // 3/4

// BuildSong's song with more events in the piano block (ties at the times
// the moved events reach, a note running past the block's end) and a tempo
// and a time signature in the master block.
SongPos SongPosOf(CVolantrixDoc& doc)
{
    SongPos p = BuildSong(doc);
    EXPECT_TRUE(doc.OpenUndoStep("More"));
    for (LONG t : {100, 600, 960, 1460, 1460, 2420})
        doc.InsertEvent(p.piano, p.pianoBlock, ShortRec(EventType::ControlChange, t, 11, BYTE(t % 128)), FALSE, 0);
    doc.InsertEvent(p.piano, p.pianoBlock, NoteRec(3000, 72, 60, 700), FALSE, 0);
    doc.InsertEvent(p.master, p.masterBlock, DataRec(EventType::Meta, 1920, g_shiftTempo), FALSE, 0);
    doc.InsertEvent(p.master, p.masterBlock, DataRec(EventType::Meta, 3840, g_shiftMeter), FALSE, 0);
    doc.CloseUndoStep();
    doc.ResetEditState();
    doc.SetModifiedFlag(FALSE);
    return p;
}

std::vector<POSITION> BlockEvents(const CVolantrixDoc& doc, POSITION track, POSITION block)
{
    std::vector<POSITION> events;
    const OwnedPtrList<CSongEvent>& list = doc.GetTrackList().GetAt(track)->GetBlockList().GetAt(block)->GetEventList();
    for (POSITION e = list.GetHeadPosition(); e; e = list.Next(e))
        events.push_back(e);
    return events;
}

// Which events of each block move: by their place in the block.
struct Pick {
    std::vector<size_t> piano, master;
};

std::vector<CVolantrixDoc::EventShift> Shifts(const CVolantrixDoc& doc, const SongPos& p, const Pick& pick)
{
    std::vector<CVolantrixDoc::EventShift> shifts;
    const auto add = [&](POSITION track, POSITION block, const std::vector<size_t>& places) {
        const std::vector<POSITION> all = BlockEvents(doc, track, block);
        CVolantrixDoc::EventShift s{track, block, {}};
        for (size_t i : places)
            s.events.push_back(all.at(i));
        if (!s.events.empty())
            shifts.push_back(s);
    };
    add(p.master, p.masterBlock, pick.master);
    add(p.piano, p.pianoBlock, pick.piano);
    return shifts;
}

// The same moves, one event after the other.
void MoveOneByOne(CVolantrixDoc& doc, const std::vector<CVolantrixDoc::EventShift>& shifts, LONG amount)
{
    for (const auto& s : shifts)
        for (POSITION e : s.events) {
            SongEventRecord rec;
            ASSERT_TRUE(doc.GetEvent(s.track, s.block, e, rec));
            rec.time += amount;
            ASSERT_TRUE(doc.InsertEvent(s.track, s.block, rec, TRUE, 0));
            ASSERT_TRUE(doc.DeleteEvent(s.track, s.block, e, TRUE));
        }
}

} // namespace

TEST(VolantrixDocShift, EndsAsMovingEachEventInTurn)
{
    struct Case {
        const char* name;
        Pick pick;
        LONG amount;
    };
    // The piano block in order: CC7@0 and note@0 (in either order), CC@100,
    // CC@600, note@960, CC@960, CC@1460 twice, note@1920, CC@2420, note@3000.
    const Case cases[] = {
        {"everything from the second event", {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {}}, 500},
        {"onto the times of events that stay", {{2, 3}, {}}, 860},
        {"past every event that stays", {{0, 1}, {}}, 5000},
        {"every other event", {{0, 2, 4, 6, 8, 10}, {}}, 1},
        {"a note past the block's end", {{10}, {}}, 2000},
        {"master events too", {{4, 5, 6}, {1, 2}}, 480},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CVolantrixDoc bulk, single;
        const SongPos pb = SongPosOf(bulk), ps = SongPosOf(single);
        ASSERT_EQ(Snapshot(bulk), Snapshot(single));
        const std::string before = Snapshot(bulk);

        ASSERT_TRUE(bulk.OpenUndoStep("Shift"));
        ASSERT_TRUE(bulk.ShiftEventsLater(Shifts(bulk, pb, c.pick), c.amount));
        bulk.CloseUndoStep();
        ASSERT_TRUE(single.OpenUndoStep("Shift"));
        MoveOneByOne(single, Shifts(single, ps, c.pick), c.amount);
        single.CloseUndoStep();
        EXPECT_EQ(Snapshot(bulk), Snapshot(single));
        EXPECT_EQ(bulk.TickToRefTime(7680), single.TickToRefTime(7680)) << "the tempo map follows";
        EXPECT_EQ(bulk.GetMeterList().GetCount(), single.GetMeterList().GetCount());

        const std::string after = Snapshot(bulk);
        for (int round = 0; round < 2; ++round) {
            ASSERT_TRUE(bulk.Undo());
            EXPECT_EQ(Snapshot(bulk), before);
            ASSERT_TRUE(bulk.Redo());
            EXPECT_EQ(Snapshot(bulk), after);
        }
    }
}

// With the selection kept, as the lead-in of a conversion moves events: the
// song ends as giving each event its later time in turn leaves it, and the
// events selected before are those selected after.
TEST(VolantrixDocShift, WithTheSelectionKeptEndsAsGivingEachEventAnotherTime)
{
    const std::vector<size_t> selected = {1, 4, 9};
    auto selectedPlaces = [](const CVolantrixDoc& doc, const SongPos& p) {
        std::vector<size_t> places;
        const std::vector<POSITION> all = BlockEvents(doc, p.piano, p.pianoBlock);
        for (size_t i = 0; i < all.size(); ++i)
            if (doc.IsEventSelected(all[i]))
                places.push_back(i);
        return places;
    };
    const std::pair<Pick, LONG> cases[] = {
        {{{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {}}, 500}, {{{2, 3}, {}}, 860}, {{{0, 2, 4, 6, 8, 10}, {}}, 1}};
    for (const auto& [pick, amount] : cases) {
        SCOPED_TRACE(amount);
        CVolantrixDoc bulk, single;
        const SongPos pb = SongPosOf(bulk), ps = SongPosOf(single);
        for (size_t i : selected) {
            bulk.SelectEvent(pb.piano, pb.pianoBlock, BlockEvents(bulk, pb.piano, pb.pianoBlock)[i]);
            single.SelectEvent(ps.piano, ps.pianoBlock, BlockEvents(single, ps.piano, ps.pianoBlock)[i]);
        }
        ASSERT_TRUE(bulk.OpenUndoStep("Shift"));
        ASSERT_TRUE(bulk.ShiftEventsLater(Shifts(bulk, pb, pick), amount, TRUE));
        bulk.CloseUndoStep();
        ASSERT_TRUE(single.OpenUndoStep("Shift"));
        for (const auto& shift : Shifts(single, ps, pick))
            for (POSITION e : shift.events) {
                SongEventRecord rec;
                ASSERT_TRUE(single.GetEvent(shift.track, shift.block, e, rec, TRUE));
                rec.time += amount;
                ASSERT_TRUE(single.SetEvent(shift.track, shift.block, e, rec, TRUE));
            }
        single.CloseUndoStep();
        EXPECT_EQ(Snapshot(bulk), Snapshot(single));
        EXPECT_EQ(selectedPlaces(bulk, pb), selectedPlaces(single, ps));
        EXPECT_EQ(selectedPlaces(bulk, pb).size(), selected.size());
    }
}

TEST(VolantrixDocShift, RefusesWhatItCannotDoInOneChange)
{
    struct Case {
        const char* name;
        // Sets the song up and answers what to shift.
        std::function<std::vector<CVolantrixDoc::EventShift>(CVolantrixDoc&, const SongPos&)> prepare;
        LONG amount;
    };
    const Case cases[] = {
        {"no ticks to move", [](CVolantrixDoc& d, const SongPos& p) { return Shifts(d, p, {{1}, {}}); }, 0},
        {"events not in the block's order", [](CVolantrixDoc& d, const SongPos& p) { return Shifts(d, p, {{3, 1}, {}}); },
         10},
        {"an event of another block",
         [](CVolantrixDoc& d, const SongPos& p) {
             auto shifts = Shifts(d, p, {{1}, {}});
             shifts[0].events.push_back(d.GetFirstEventPos(p.bass, p.bassBlock));
             return shifts;
         },
         10},
        {"a tempo the insertion would change",
         [](CVolantrixDoc& d, const SongPos& p) {
             // Put in past the edit layer, which would change it.
             CBlock* master = d.GetTrackList().GetAt(p.master)->GetBlockList().GetAt(p.masterBlock);
             auto zero = std::make_unique<CSongEvent>();
             EXPECT_TRUE(zero->SetData(DataRec(EventType::Meta, 5000, g_zeroTempo)));
             const POSITION at = master->InsertEvent(zero);
             return std::vector<CVolantrixDoc::EventShift>{{p.master, p.masterBlock, {at}}};
         },
         10},
        {"a block out of time order, after a block that could move",
         [](CVolantrixDoc& d, const SongPos& p) {
             CBlock* block = d.GetTrackList().GetAt(p.piano)->GetBlockList().GetAt(p.pianoBlock);
             block->GetEventList().GetHead()->SetTime(2000);
             return Shifts(d, p, {{5}, {1}});
         },
         10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CVolantrixDoc doc;
        const SongPos p = SongPosOf(doc);
        ASSERT_TRUE(doc.OpenUndoStep("Shift"));
        const std::vector<CVolantrixDoc::EventShift> shifts = c.prepare(doc, p);
        const std::string before = Snapshot(doc);
        EXPECT_FALSE(doc.ShiftEventsLater(shifts, c.amount));
        EXPECT_EQ(Snapshot(doc), before);
        doc.CloseUndoStep();
    }
    CVolantrixDoc doc;
    const SongPos p = SongPosOf(doc);
    EXPECT_FALSE(doc.ShiftEventsLater(Shifts(doc, p, {{1}, {}}), 10)) << "no open step";
}
