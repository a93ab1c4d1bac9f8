/*
 * Checks how ReserveLeadIn makes room for set-up events before the first note of a converted
 * block. LeadInSong builds a small song, Reserve runs the lead-in inside one undo step, and Events
 * and Master turn the outcome into short strings to compare. The engine's first note-on comes in
 * engine ticks, which the factor 2 turns into song ticks, so 960 means tick 1920. Depending on the
 * room, set-up events move earlier, the block start moves with them, or a whole measure is
 * inserted.
 */
#include "song/DocEditSupport.h"
#include "song/VolantrixDoc.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace docedit;

namespace {

std::vector<BYTE> g_gmOn{0x7E, 0x7F, 0x09, 0x01, 0xF7};
std::vector<BYTE> g_xgOn{0x43, 0x10, 0x4C, 0x00, 0x00, 0x7E, 0x00, 0xF7};
std::vector<BYTE> g_leadInTempo{0x51, 0x07, 0xA1, 0x20};

// A new song (4/4, 120 beats per minute) with the converted block on the
// channel-1 track and, when given, a block on the channel-2 track; events at
// absolute ticks.
struct LeadInSong {
    CVolantrixDoc doc;
    POSITION piano = nullptr;
    POSITION block = nullptr;
    POSITION bass = nullptr;
    POSITION bassBlock = nullptr;

    // Failures are reported with EXPECT because GoogleTest's ASSERT macros return from the
    // function, which neither a constructor nor the value-returning Fill allows.
    LeadInSong(LONG start, const std::vector<SongEventRecord>& events, const std::vector<SongEventRecord>& other = {})
    {
        piano = doc.GetTrackList().FindIndex(9);
        bass = doc.GetTrackList().FindIndex(10);
        EXPECT_TRUE(doc.OpenUndoStep("Build"));
        block = Fill(piano, start, events);
        if (!other.empty())
            bassBlock = Fill(bass, 0, other);
        doc.CloseUndoStep();
        // Drops the building step, so that later undo counts and Undo calls concern the lead-in
        // alone.
        doc.ResetEditState();
    }
    // The block is 3840 ticks long, one 4/4 measure. Events come with absolute times but are
    // inserted relative to the block: with start 1920, tick 1930 becomes 10.
    POSITION Fill(POSITION track, LONG start, const std::vector<SongEventRecord>& events)
    {
        BlockRecord rec;
        rec.start = start;
        rec.end = start + 3840;
        const POSITION b = doc.InsertBlock(track, rec, FALSE, 0);
        for (SongEventRecord e : events) {
            e.time -= start;
            EXPECT_TRUE(doc.InsertEvent(track, b, e, FALSE, 0));
        }
        return b;
    }
    // "time:type" of every event of the block (absolute ticks).
    std::string Events(POSITION track, POSITION b) const
    {
        std::string s;
        SongEventRecord rec;
        for (POSITION e = doc.GetFirstEventPos(track, b); e;) {
            EXPECT_TRUE(doc.GetNextEvent(track, b, e, rec, TRUE));
            // Controllers, program changes and SysEx messages all read as "s", so only tick and
            // order tell them apart in the expected strings.
            s += std::to_string(rec.time) + (rec.type == EventType::Note ? "n " : rec.type == EventType::Meta ? "m " : "s ");
        }
        return s;
    }
    std::string Master() const { return Events(doc.GetTrackList().GetHeadPosition(), doc.GetFirstBlockPos(doc.GetTrackList().GetHeadPosition())); }
    // The lead-in inside one step, as the conversion runs it.
    void Reserve(LONGLONG firstNoteOn, int mul = 2)
    {
        ASSERT_TRUE(doc.OpenUndoStep("Auto Articulation"));
        doc.ReserveLeadIn(piano, block, firstNoteOn, mul);
        doc.CloseUndoStep();
    }
};

SongEventRecord Cc(LONG t) { return ShortRec(EventType::ControlChange, t, 7, 100); }
SongEventRecord Pc(LONG t) { return ShortRec(EventType::ProgramChange, t, 5); }
SongEventRecord LeadInNote(LONG t) { return NoteRec(t, 60, 100, 240); }

TEST(LeadIn, SetUpEventsMoveJustBeforeTheFirstNote)
{
    struct Case {
        const char* name;
        std::vector<SongEventRecord> events;
        LONGLONG firstNoteOn;
        std::string after;
    };
    // The last set-up event has to stand two ticks before the note: 960 * 2 = 1920, so a program
    // change at 1919 goes to 1918. With events at 1918 and 1919 both move by one and keep their
    // distance. A note-on of 959 gives 1918, ahead of the block's note at 1920, and nothing moves.
    const Case cases[] = {
        {"a program change on the note's tick minus one moves one more", {Cc(0), Pc(1919), LeadInNote(1920)}, 960,
         "0s 1918s 1920n "},
        {"already two ticks before", {Cc(0), Pc(1918), LeadInNote(1920)}, 960, "0s 1918s 1920n "},
        {"the engine's first note lies before the block's", {Cc(0), Pc(1919), LeadInNote(1920)}, 959, "0s 1919s 1920n "},
        {"close set-up events move together", {Cc(0), Pc(1918), Cc(1919), LeadInNote(1920)}, 960, "0s 1917s 1918s 1920n "},
        {"the block's first event alone", {Pc(959), LeadInNote(960)}, 480, "958s 960n "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LeadInSong song(0, c.events);
        const std::string master = song.Master();
        song.Reserve(c.firstNoteOn);
        EXPECT_EQ(song.Events(song.piano, song.block), c.after);
        EXPECT_EQ(song.Master(), master);
    }
}

TEST(LeadIn, ASystemOnMessageGetsFiftyMillisecondsOfRoom)
{
    // At 120 beats per minute 50 ms are 96 ticks (the tempo map truncates
    // reference times, which costs one more); 25 engine ticks more.
    LeadInSong song(0, {DataRec(EventType::SysEx, 1900, g_xgOn), LeadInNote(1930)});
    song.Reserve(965);
    // The note is at 965 * 2 = 1930 and the room is 96 + 1 + 25 * 2 = 147 ticks, which gives 1783.
    EXPECT_EQ(song.Events(song.piano, song.block), "1783s 1930n ");

    // A GM system-on that cannot move that far stops at 0.
    LeadInSong early(0, {DataRec(EventType::SysEx, 100, g_gmOn), LeadInNote(120)});
    early.Reserve(60);
    // 120 - 147 would be -27, so the message gets less than the full room.
    EXPECT_EQ(early.Events(early.piano, early.block), "0s 120n ");
}

TEST(LeadIn, ASetUpEventBeforeTheBlockStartMovesTheBlockToZero)
{
    // The message stands on the block's first tick, so its target of 1783 can only be reached if
    // the block starts earlier. The note keeps its absolute tick.
    LeadInSong song(1920, {DataRec(EventType::SysEx, 1920, g_xgOn), LeadInNote(1930)});
    const std::string before = Snapshot(song.doc);
    song.Reserve(965);
    BlockRecord rec;
    // Looked up again through the track, since moving the block may have given it another
    // position.
    ASSERT_TRUE(song.doc.GetBlockInfo(song.piano, song.doc.GetFirstBlockPos(song.piano), rec));
    EXPECT_EQ(rec.start, 0);
    EXPECT_EQ(song.Events(song.piano, song.doc.GetFirstBlockPos(song.piano)), "1783s 1930n ");
    ASSERT_TRUE(song.doc.Undo());
    EXPECT_EQ(Snapshot(song.doc), before);
}

TEST(LeadIn, WhenNothingCanMoveAMeasureOfRoomIsInserted)
{
    LeadInSong song(0, {LeadInNote(0), Cc(480)}, {Cc(0), Cc(1920), LeadInNote(1920), LeadInNote(2400)});
    ASSERT_TRUE(song.doc.OpenUndoStep("tempo"));
    const POSITION master = song.doc.GetTrackList().GetHeadPosition();
    ASSERT_TRUE(song.doc.InsertEvent(master, song.doc.GetFirstBlockPos(master), DataRec(EventType::Meta, 1920, g_leadInTempo),
                                     FALSE, 0));
    song.doc.CloseUndoStep();
    song.doc.ResetEditState();
    const std::string before = Snapshot(song.doc);
    const std::string masterBefore = song.Master();
    // Selected events stay selected where they move, as events given
    // another time do.
    auto eachEvent = [&](auto visit) {
        // Walks the lists anew at each call, as moved events may have other positions. The next
        // event is read after the visit, so visit must not delete e.
        for (const auto& [track, block] : {std::pair{song.piano, song.block}, std::pair{song.bass, song.bassBlock}})
            for (POSITION e = song.doc.GetFirstEventPos(track, block); e; e = OwnedPtrList<CSongEvent>::Next(e))
                visit(track, block, e);
    };
    eachEvent([&](POSITION t, POSITION b, POSITION e) { song.doc.SelectEvent(t, b, e); });

    // The note at 0 has no tick before it, so it goes to 3840, behind the controller at 480. On
    // the bass 1920 and 2400 become 5760 and 6240, and the controller sharing tick 1920 with the
    // note moves too.
    song.Reserve(480);
    EXPECT_EQ(song.Events(song.piano, song.block), "480s 3840n ") << "the note moves a measure, the controller stays";
    EXPECT_EQ(song.Events(song.bass, song.bassBlock), "0s 5760s 5760n 6240n ")
        << "the other channel from its first note on";
    eachEvent([&](POSITION, POSITION, POSITION e) { EXPECT_TRUE(song.doc.IsEventSelected(e)); });
    EXPECT_EQ(masterBefore.substr(0, 6), "0m 0m ");
    EXPECT_EQ(song.Master(), "0m 0m 5760m ") << "the master's events from that note on";

    ASSERT_TRUE(song.doc.Undo()) << "one step holds the whole lead-in";
    EXPECT_EQ(Snapshot(song.doc), before);
}

TEST(LeadIn, NothingHappensWithoutRoomToMakeOrNothingToMove)
{
    struct Case {
        const char* name;
        std::vector<SongEventRecord> events;
        LONGLONG firstNoteOn;
    };
    const Case cases[] = {
        {"the engine's note-on before the block's first note", {Cc(0), LeadInNote(960)}, 100},
        {"no set-up event before the note", {LeadInNote(960), Cc(1000)}, 480},
        {"a block without notes", {Cc(0), Cc(10)}, 480},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LeadInSong song(0, c.events);
        const std::string before = Snapshot(song.doc);
        song.Reserve(c.firstNoteOn);
        EXPECT_EQ(Snapshot(song.doc), before);
        EXPECT_EQ(song.doc.GetUndoCount(), 0) << "an empty step leaves no trace";
    }
    LeadInSong song(0, {Cc(0), Pc(1919), LeadInNote(1920)});
    // With both positions given and a step open, this song's program change would move to 1918, so
    // 1919 shows that a null position makes the call do nothing.
    song.doc.ReserveLeadIn(nullptr, song.block, 960, 2);
    song.doc.ReserveLeadIn(song.piano, nullptr, 960, 2);
    EXPECT_EQ(song.Events(song.piano, song.block), "0s 1919s 1920n ");
}

} // namespace
