/*
 * Checks what a channel scan reports for a song: the bank and program of a channel, facts about
 * its notes and programs, whether it is enabled, and the grid estimated from the notes. Songs are
 * built as SMF bytes, read into a test document and scanned into a set of test channels. The grid
 * estimate takes the same channels and depends on their enabled flags, so the scan has to run
 * first. Some tests then edit the document inside an undo step and scan or estimate again with a
 * new scanner.
 */
#include "song/ChannelScan.h"

#include "song/DocTestDoubles.h"
#include "song/SmfTestSupport.h"

#include <gtest/gtest.h>

using namespace smftest;

namespace {

// A SysEx event for one XG part. The 0x08 after 0xF0 is the SMF length and counts the eight bytes
// from 0x43 to 0xF7, so it must change with any byte added. The tests use parameter 3 for the
// part's program and 4 for its receive channel.
Bytes XgPart(uint32_t delta, uint8_t part, uint8_t parameter, uint8_t value)
{
    return Ev(delta, {0xF0, 0x08, 0x43, 0x10, 0x4C, 0x08, part, parameter, value, 0xF7});
}

// Document and results stay together because tests go on with both after the first scan: they edit
// the document, switch channels off or scan again.
struct Scanned {
    TestDoc t;
    doctest::TestChannels channels;
};

// Returns void because ASSERT_TRUE needs that. A file that cannot be read ends this helper, not
// the calling test. The scanner is local; its findings remain in s.channels.
void Scan(Scanned& s, const Bytes& file)
{
    ASSERT_TRUE(s.t.Read(file)) << s.t.LastMessage();
    CChannelScan scan(&s.t.doc);
    EXPECT_TRUE(scan.ScanChannels(&s.channels));
}

TEST(ChannelScan, VoiceAndFactsOfEachChannel)
{
    // The facts in a row stand for several programs, no notes, Lumo program, notes below 36 and
    // notes below 24, in that order; {} means all 0.
    struct Case {
        const char* name;
        Bytes events;
        int channel;
        int msb, lsb, program;
        ChannelScanFacts facts;
        LONG enabled;
    };
    // Before the first note the later program wins, so XG program 40 replaces 5. After it the
    // voice is fixed: 5 stays and the change to 6 only sets severalPrograms. Key 35 sets the fact
    // for below 36 alone, key 23 sets both. Several programs, no notes or a Lumo bank disable the
    // channel; low notes do not.
    const Case cases[] = {
        {"program 0 on bank 0/0 is no change", Ev(0, {0xC0, 0}) + Ev(10, {0x90, 60, 90}), 0, 0, 0, 0, {}, 1},
        {"bank and program before the note",
         Ev(0, {0xB0, 0, 1}) + Ev(0, {0xB0, 32, 2}) + Ev(0, {0xC0, 5}) + Ev(10, {0x90, 60, 90}),
         0,
         1,
         2,
         5,
         {},
         1},
        {"a Lumo Voice bank cannot be converted",
         Ev(0, {0xB1, 0, 8}) + Ev(0, {0xC1, 3}) + Ev(10, {0x91, 60, 90}),
         1,
         8,
         0,
         3,
         {0, 0, 1, 0, 0},
         0},
        {"the drum channel starts on bank 127",
         Ev(0, {0xC9, 0}) + Ev(10, {0x99, 36, 90}),
         9,
         127,
         0,
         0,
         {0, 0, 0, 0, 0},
         1},
        {"a program change after the first note",
         Ev(0, {0xC2, 5}) + Ev(10, {0x92, 60, 90}) + Ev(10, {0xC2, 6}),
         2,
         0,
         0,
         5,
         {1, 0, 0, 0, 0},
         0},
        {"low notes", Ev(0, {0x93, 35, 90}), 3, 0, 0, 0, {0, 0, 0, 1, 0}, 1},
        {"very low notes", Ev(0, {0x93, 23, 90}), 3, 0, 0, 0, {0, 0, 0, 1, 1}, 1},
        {"no notes", Ev(0, {0xC4, 7}), 4, 0, 0, 7, {0, 1, 0, 0, 0}, 0},
        {"XG part set-up after the channel's own program",
         Ev(0, {0xC0, 5}) + XgPart(5, 0, 3, 40) + Ev(10, {0x90, 60, 90}),
         0,
         0,
         0,
         40,
         {},
         1},
        {"a part received on another channel",
         XgPart(0, 2, 4, 5) + XgPart(0, 2, 3, 40) + Ev(10, {0x95, 60, 90}),
         5,
         0,
         0,
         40,
         {},
         1},
        {"XG program change after the first note",
         Ev(0, {0x90, 60, 90}) + XgPart(10, 0, 3, 40),
         0,
         0,
         0,
         0,
         {1, 0, 0, 0, 0},
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new document and new channels for each case, so the single voice update expected at
        // the end belongs to one scan.
        Scanned s;
        Scan(s, Smf0(c.events));
        const doctest::TestChannel& ch = s.channels.at(c.channel);
        EXPECT_EQ(ch.msb, c.msb);
        EXPECT_EQ(ch.lsb, c.lsb);
        EXPECT_EQ(ch.program, c.program);
        EXPECT_EQ(ch.facts.severalPrograms, c.facts.severalPrograms);
        EXPECT_EQ(ch.facts.noNotes, c.facts.noNotes);
        EXPECT_EQ(ch.facts.lumoProgram, c.facts.lumoProgram);
        EXPECT_EQ(ch.facts.notesBelow36, c.facts.notesBelow36);
        EXPECT_EQ(ch.facts.notesBelow24, c.facts.notesBelow24);
        EXPECT_EQ(ch.enabled, c.enabled);
        EXPECT_EQ(ch.voiceUpdates, 1);
    }
}

TEST(ChannelScan, SettingsFollowTheTracksChannelNotItsPlace)
{
    // Format 1 without anything on channel 1: the reader drops that track,
    // so the track of channel 2 stands at position 1.
    Scanned s;
    // The first of the three tracks holds only its end mark. Program 33 must still arrive at index
    // 1, the channel its events name, and index 0 must report no notes.
    Scan(s, Header(1, 3, 960) + Track(Eot()) + Track(Ev(0, {0xC1, 33}) + Ev(0, {0x91, 40, 90}) + Eot()) +
                Track(Ev(0, {0xC9, 0}) + Ev(0, {0x99, 36, 90}) + Eot()));
    ASSERT_EQ(s.t.doc.GetTrackList().GetCount(), 16);
    EXPECT_EQ(s.channels.at(0).facts.noNotes, 1) << "channel 1 has no track";
    EXPECT_EQ(s.channels.at(1).program, 33);
    EXPECT_EQ(s.channels.at(1).facts.noNotes, 0);
    EXPECT_EQ(s.channels.at(9).msb, 127) << "the drum channel keeps its own default";
    EXPECT_EQ(s.channels.at(9).facts.noNotes, 0);
}

TEST(ChannelScan, OnlyTheFirstTrackOfAChannelFillsItsSetting)
{
    Scanned s;
    Scan(s, Smf0(Ev(0, {0xC0, 5}) + Ev(0, {0x90, 60, 90})));
    CVolantrixDoc& doc = s.t.doc;
    ASSERT_TRUE(doc.OpenUndoStep("Second part"));
    TrackRecord rec;
    rec.channel = 0;
    rec.port = 2;     // the same channel on another port
    rec.number = 100; // after the read tracks
    const POSITION other = doc.InsertTrack(rec, TRUE);
    ASSERT_TRUE(other);
    BlockRecord block;
    block.end = 960;
    const POSITION b = doc.InsertBlock(other, block, FALSE, 0);
    SongEventRecord program;
    program.type = EventType::ProgramChange;
    // Program 70 is the marker: if the second track were merged in, channel 0 would show 70 in
    // place of 5.
    program.data[0] = 70;
    ASSERT_TRUE(doc.InsertEvent(other, b, program, FALSE, 0));
    doc.CloseUndoStep();

    // The channels already hold 5 from the first scan; this one runs with both tracks in the
    // document and must arrive at 5 again.
    CChannelScan scan(&doc);
    scan.ScanChannels(&s.channels);
    EXPECT_EQ(s.channels.at(0).program, 5) << "the part on the other port is not merged in";
}

TEST(ChannelScan, GridEstimate)
{
    struct Case {
        const char* name;
        Bytes events;
        bool enable;
        LONG grid;
    };
    Bytes every240, every960, offGrid;
    // Only the first note has delta 0, so the eight notes fall at 0, 240 up to 1680 and at 0, 960
    // up to 6720.
    for (int i = 0; i < 8; ++i) {
        every240 = every240 + Ev(i ? 240 : 0, {0x90, 60, 90});
        every960 = every960 + Ev(i ? 960 : 0, {0x90, 60, 90});
    }
    offGrid = Ev(0, {0x90, 60, 90}) + Ev(37, {0x90, 61, 90});
    // Among grids that fit equally well the latest wins: multiples of 240 also lie on 80 and 120,
    // yet 240 is expected.
    const Case cases[] = {
        {"notes every 240 ticks: the latest of 80, 120 and 240", every240, true, 240},
        {"notes every quarter", every960, true, 960},
        {"no enabled channel: the default", every960, false, 240},
        {"no song at all", {}, true, 240},
        {"an offset within every tolerance but the finest: the latest candidate", offGrid, true, 2880},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scanned s;
        Scan(s, Smf0(c.events));
        // Has to follow Scan, which sets the enabled flags itself and would undo this.
        if (!c.enable)
            for (auto& ch : s.channels.settings)
                ch.enabled = 0;
        CChannelScan scan(&s.t.doc);
        EXPECT_EQ(scan.EstimateGrid(&s.channels), c.grid);
    }
}

// Notes are placed on the grid by where they sound in the song: a block that
// was moved to start at 120 puts its notes every 240 ticks on the grid of
// 120, not of 240.
TEST(ChannelScan, GridEstimateTakesTheNotesTimesInTheSong)
{
    Bytes every240;
    for (int i = 0; i < 8; ++i)
        every240 = every240 + Ev(i ? 240 : 0, {0x90, 60, 90});
    Scanned s;
    Scan(s, Smf0(every240));
    CVolantrixDoc& doc = s.t.doc;
    // The track with the notes stands at index 1 of the list, counted from 0.
    const POSITION track = doc.GetTrackList().FindIndex(1);
    ASSERT_TRUE(doc.OpenUndoStep("Move"));
    ASSERT_TRUE(doc.MoveBlock(track, doc.GetTrackList().GetAt(track)->GetBlockList().GetHeadPosition(), track, 120));
    doc.CloseUndoStep();
    // Confirms that the block did move, since the estimate below proves nothing otherwise.
    ASSERT_EQ(doc.GetTrackList().GetAt(track)->GetFirstBlock()->GetStart(), 120);
    // The notes now sound at 120, 360, 600 and so on, all multiples of 120 but each 120 off a
    // multiple of 240. Times counted from the block's start would still be 0, 240, 480 and give
    // 240. The enabled flags come from the scan made before the move.
    CChannelScan scan(&doc);
    EXPECT_EQ(scan.EstimateGrid(&s.channels), 120);
}

} // namespace
