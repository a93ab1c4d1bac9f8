// The example song of the data folder, read back through the song reader.
// The reader keeps 960 ticks per quarter note: a bar of 4/4 is 3840 ticks.

#include "platform/FileAccess.h"
#include "song/SmfTestSupport.h"
#include "tools/datagen/ExampleSong.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <unistd.h>

namespace fs = std::filesystem;
using smftest::TestDoc;

namespace {

constexpr LONG kBar = 3840;

// Bars count from 1 as in the test names, so bar 1 starts at 0 and bar 17 at 16 * 3840 = 61440.
// BarStart(25) is therefore the end of bar 24.
LONG BarStart(int bar) { return LONG(bar - 1) * kBar; }

struct Note {
    LONG time, length;
    int key, velocity;
    // The first tick after the note; two notes that merely touch have End() equal to the next
    // start.
    LONG End() const { return time + length; }
};

struct Channel {
    std::vector<Note> notes;
    std::vector<int> programs;
    std::vector<std::pair<LONG, int>> expression; // controller 11
};

// Every channel event of the song by channel, and the meta events of the
// master track as "time:hex".
struct ReadBack {
    std::map<int, Channel> channels;
    std::vector<std::string> master;
};

// Walks tracks, blocks and events and copies out plain values, so the result stays usable after
// the document is gone. Track position decides only what counts as master; notes, programs and
// expression are filed by the channel in each event.
ReadBack Collect(const CVolantrixDoc& doc)
{
    ReadBack out;
    int index = 0;
    for (const CTrack* track : doc.GetTrackList()) {
        for (const CBlock* block : track->GetBlockList())
            for (const CSongEvent* e : block->GetEventList()) {
                const SongEventRecord& r = e->Record();
                // Event times are relative to their block, so the block start has to be added to
                // compare them with BarStart.
                const LONG time = block->GetStart() + r.time;
                // The hex starts with the meta type and has no length byte: a tempo of 625000 at
                // tick 0 reads "0:51098968".
                if (index == 0 && r.type == EventType::Meta)
                    out.master.push_back(std::to_string(time) + ":" + smftest::Hex(r.block, r.size));
                // Meta events get here too, so the map can gain a channel that stays empty. The
                // check for unused channels therefore looks for empty lists, not for absent
                // entries.
                Channel& ch = out.channels[int(r.channel)];
                if (r.type == EventType::Note)
                    ch.notes.push_back({time, r.length, r.data[0], r.data[1]});
                else if (r.type == EventType::ProgramChange)
                    ch.programs.push_back(r.data[0]);
                else if (r.type == EventType::ControlChange && r.data[0] == 11)
                    ch.expression.push_back({time, r.data[1]});
            }
        ++index;
    }
    // The tests below compare neighbouring notes, which needs time order. The stable sort keeps
    // notes that start together in the order they were read.
    for (auto& [number, ch] : out.channels)
        std::stable_sort(ch.notes.begin(), ch.notes.end(),
                         [](const Note& a, const Note& b) { return a.time < b.time; });
    return out;
}

// The song is made and read once for the whole suite, and the tests then look only at the shared
// bytes and the collected copy.
class ExampleSongTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        s_bytes = MakeExampleSong();
        TestDoc t;
        LONG type = 0;
        ASSERT_TRUE(t.Read(s_bytes, &type, "demo_band.mid")) << t.LastMessage();
        ASSERT_EQ(type, LONG(SongFileType::Smf1));
        s_song = Collect(t.doc);
    }

    // A channel the song lacks comes back empty, so a loop over its notes would check nothing. The
    // exact note counts in the channel test catch that case.
    static const Channel& Ch(int channel) { return s_song.channels[channel]; }

    static inline std::vector<uint8_t> s_bytes;
    static inline ReadBack s_song;
};

TEST_F(ExampleSongTest, IsAFormatOneFileOfEightTracksAt480)
{
    ASSERT_GE(s_bytes.size(), 14u);
    // Chunk length 6, format 1, 8 tracks, then 0x01E0 = 480 ticks per quarter. The reader doubles
    // these ticks, so lengths in the file are half of those checked below.
    EXPECT_EQ(std::vector<uint8_t>(s_bytes.begin(), s_bytes.begin() + 14),
              (std::vector<uint8_t>{'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 1, 0, 8, 0x01, 0xE0}));
}

TEST_F(ExampleSongTest, MasterTrackHoldsFourFourAndTempo96ThenFromBar17Tempo100)
{
    // The colon in ":51" ties the match to the meta type; 51 among the data bytes or in the time
    // does not count.
    const std::vector<std::string> tempos = [] {
        std::vector<std::string> t;
        for (const std::string& m : s_song.master)
            if (m.find(":51") != std::string::npos)
                t.push_back(m);
        return t;
    }();
    // 625000 and 600000 microseconds a quarter note.
    EXPECT_EQ(tempos, (std::vector<std::string>{"0:51098968", std::to_string(BarStart(17)) + ":510927C0"}));
    // Type 58 is the time signature: numerator 4, denominator as a power of two (2 gives 4), 0x18
    // = 24 clocks per click and 8 thirty-seconds per quarter.
    EXPECT_NE(std::find(s_song.master.begin(), s_song.master.end(), "0:5804021808"), s_song.master.end());
}

TEST_F(ExampleSongTest, ChannelsCarryTheirProgramsAndNoteCounts)
{
    struct Case {
        int channel; // 0-based
        int program;
        size_t notes;
    };
    const Case cases[] = {
        {0, 25, 19 * 4 * 6 + 3 * 6 + 4}, // 19 bars of four six-string strums, a lead of 3 bars of 6 and 4 notes
        {1, 33, 23 * 8}, // eighths from bar 2
        {2, 48, 10 * 4 + 9 * 3}, // bars 6-24: four notes in the even bars, three in the odd ones
        {3, 61, 11 * 2 * 3 + 4 * 3}, // bars 10-24: two stabs of three, every fourth bar one held chord
        {4, 66, 6 * 4 + 1}, // bars 9-14 four notes a bar, then the long note
        {5, 52, 4 * 3}, // four two-bar chords from bar 17
        {9, 0, 23 * 12}, // kick, snare and eight hi-hats a bar from bar 2
    };
    std::set<int> used;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.channel + 1);
        used.insert(c.channel);
        EXPECT_EQ(Ch(c.channel).programs, std::vector<int>{c.program});
        EXPECT_EQ(Ch(c.channel).notes.size(), c.notes);
    }
    for (const auto& [channel, ch] : s_song.channels) {
        if (!used.count(channel)) {
            EXPECT_TRUE(ch.notes.empty() && ch.programs.empty()) << "channel " << channel + 1;
        }
    }
}

TEST_F(ExampleSongTest, FirstNoteInBar2AndEveryNoteWithinTheVelocityWindowAnd24Bars)
{
    // Starts far beyond the 24 bars, so that the first note found replaces it; a song without
    // notes then fails the check against bar 2.
    LONG first = BarStart(100);
    LONG end = 0;
    int quietest = 127, loudest = 0;
    for (const auto& [channel, ch] : s_song.channels)
        for (const Note& n : ch.notes) {
            first = std::min(first, n.time);
            end = std::max(end, n.End());
            quietest = std::min(quietest, n.velocity);
            loudest = std::max(loudest, n.velocity);
        }
    EXPECT_EQ(first, BarStart(2));
    // A last note may end exactly where bar 25 would begin, but it must sound into bar 24.
    EXPECT_LE(end, BarStart(25));
    EXPECT_GT(end, BarStart(24));
    EXPECT_GE(quietest, 40);
    EXPECT_LE(loudest, 120);
    // Both ends of the window are used, so that soft and hard layers sound.
    EXPECT_LT(quietest, 50);
    EXPECT_GT(loudest, 115);
}

TEST_F(ExampleSongTest, GuitarStrumsWithSpreadsOf10To20TicksThenPlaysASingleLine)
{
    std::vector<Note> strums, lead;
    for (const Note& n : Ch(0).notes)
        (n.time < BarStart(21) ? strums : lead).push_back(n);
    // Chords: notes closer than a sixteenth to the previous belong together.
    std::vector<std::vector<Note>> chords;
    for (const Note& n : strums) {
        // 240 ticks are a sixteenth. The gap is measured from the chord's latest note, not its
        // first, so strings strummed one after another stay together while the next strum opens a
        // new chord.
        if (chords.empty() || n.time - chords.back().back().time > 240)
            chords.emplace_back();
        chords.back().push_back(n);
    }
    ASSERT_EQ(chords.size(), 19u * 4);
    for (size_t i = 0; i < chords.size(); ++i) {
        SCOPED_TRACE(i);
        ASSERT_EQ(chords[i].size(), 6u);
        // First to last string, in the reader's doubled ticks: 10 to 20 ticks in the file become
        // 20 to 40 here.
        const LONG spread = chords[i].back().time - chords[i].front().time;
        EXPECT_GE(spread, 2 * 10);
        EXPECT_LE(spread, 2 * 20);
        // A set drops repeats, so a size of six means that no two strings play the same key.
        std::set<int> keys;
        for (const Note& n : chords[i])
            keys.insert(n.key);
        EXPECT_EQ(keys.size(), 6u);
    }
    ASSERT_FALSE(lead.empty());
    // Touching notes are allowed, overlapping ones are not. Writing i + 1 < size avoids
    // subtracting from an unsigned size.
    for (size_t i = 0; i + 1 < lead.size(); ++i)
        EXPECT_LE(lead[i].End(), lead[i + 1].time) << "lead note " << i << " overlaps the next";
}

TEST_F(ExampleSongTest, BassPlaysRootAndFifthInEighths)
{
    const auto& notes = Ch(1).notes;
    ASSERT_EQ(notes.size() % 2, 0u);
    // Notes are taken in pairs, which the even count above makes possible: the root on a quarter
    // beat, then the fifth an eighth (480 ticks) later and 7 semitones higher.
    for (size_t i = 0; i < notes.size(); i += 2) {
        SCOPED_TRACE(i);
        EXPECT_EQ(notes[i].time % 960, 0);
        EXPECT_EQ(notes[i + 1].time - notes[i].time, 480);
        EXPECT_EQ(notes[i + 1].key - notes[i].key, 7);
    }
}

TEST_F(ExampleSongTest, StringsHoldPadsAboveKey36WithExpressionSwells)
{
    int lowest = 127;
    std::map<LONG, int> sizes;
    for (const Note& n : Ch(2).notes) {
        lowest = std::min(lowest, n.key);
        // A pad may stop up to 40 ticks before its bar is over, so 3800 is the shortest length
        // accepted.
        EXPECT_GE(n.length, kBar - 40) << "at " << n.time;
        // Notes with the same start form one chord, so each count is a chord size.
        ++sizes[n.time];
    }
    EXPECT_GE(lowest, 36);
    for (const auto& [time, size] : sizes)
        EXPECT_TRUE(size == 3 || size == 4) << size << " notes at " << time;

    // One rise and fall of controller 11 a bar, after the set-up value.
    const auto& swell = Ch(2).expression;
    ASSERT_GT(swell.size(), 1u);
    // The values of one sample bar in the order read: the first must be 70, the peak 110 and the
    // last below the peak, which shows both the rise and the fall.
    std::vector<int> bar6;
    for (const auto& [time, value] : swell)
        if (time >= BarStart(6) && time < BarStart(7))
            bar6.push_back(value);
    ASSERT_FALSE(bar6.empty());
    EXPECT_EQ(bar6.front(), 70);
    EXPECT_EQ(*std::max_element(bar6.begin(), bar6.end()), 110);
    EXPECT_LT(bar6.back(), 110);
}

TEST_F(ExampleSongTest, BrassStabsOnOffBeatsAndHoldsChords)
{
    int stabs = 0, held = 0;
    for (const Note& n : Ch(3).notes) {
        // Shorter than a quarter is a stab and must start on the second eighth of a beat
        // (remainder 480); anything longer must last at least three quarters, 2880 ticks.
        if (n.length < 960) {
            ++stabs;
            EXPECT_EQ(n.time % 960, 480) << "stab at " << n.time;
        } else {
            ++held;
            EXPECT_GE(n.length, 2880) << "at " << n.time;
        }
    }
    // Both kinds must occur, otherwise one branch above would pass without having checked a note.
    EXPECT_GT(stabs, 0);
    EXPECT_GT(held, 0);
}

TEST_F(ExampleSongTest, SaxPlaysLegatoWithOneLongNote)
{
    const auto& notes = Ch(4).notes;
    ASSERT_GT(notes.size(), 2u);
    int longNotes = 0;
    for (size_t i = 0; i < notes.size(); ++i) {
        SCOPED_TRACE(i);
        if (notes[i].length > kBar)
            ++longNotes;
        if (i + 1 < notes.size()) {
            EXPECT_GT(notes[i].End(), notes[i + 1].time); // each note reaches into the next
            // Overlapping notes need different keys, since on one key the first note-off could end
            // either of them.
            EXPECT_NE(notes[i].key, notes[i + 1].key);
        }
    }
    EXPECT_EQ(longNotes, 1);
    // Together with the count of one, this places the long note at the end of the line.
    EXPECT_GT(notes.back().length, kBar);
}

TEST_F(ExampleSongTest, ChoirHoldsLongPadsAndDrumsUseKickSnareAndHiHat)
{
    for (const Note& n : Ch(5).notes)
        EXPECT_GT(n.length, kBar) << "at " << n.time;
    std::set<int> keys;
    for (const Note& n : Ch(9).notes)
        keys.insert(n.key);
    EXPECT_EQ(keys, (std::set<int>{36, 38, 42}));
}

TEST(ExampleSongFileTest, WritesTheSameBytesEveryTimeAndReportsWhatItCannotWrite)
{
    // The process id keeps test programs running at the same time out of each other's folder.
    // Clearing it first means the first write has to create the folders itself.
    const fs::path folder = fs::temp_directory_path() / ("vx_example_song_" + std::to_string(::getpid()));
    fs::remove_all(folder);
    ASSERT_TRUE(WriteExampleSong(folder).ok);
    std::vector<uint8_t> written;
    ASSERT_TRUE(ReadWholeFile(folder / "examples" / "demo_band.mid", written).ok());
    EXPECT_EQ(written, MakeExampleSong());
    // The second write goes over an existing file, which must be replaced with identical bytes.
    ASSERT_TRUE(WriteExampleSong(folder).ok);
    std::vector<uint8_t> again;
    ASSERT_TRUE(ReadWholeFile(folder / "examples" / "demo_band.mid", again).ok());
    EXPECT_EQ(again, written);

    const fs::path blocked = folder / "blocked";
    fs::create_directories(blocked);
    // A plain file named "examples" stands where the folder is needed, so the folder cannot be
    // made and the message has to name that path.
    ASSERT_TRUE(WriteFileAtomically(blocked / "examples", std::vector<uint8_t>{1}).ok());
    const GenResult noFolder = WriteExampleSong(blocked);
    EXPECT_FALSE(noFolder.ok);
    EXPECT_NE(noFolder.message.find((blocked / "examples").string()), std::string::npos) << noFolder.message;

    // A folder where the song belongs cannot be written over.
    const fs::path taken = folder / "taken";
    fs::create_directories(taken / "examples" / "demo_band.mid");
    const GenResult noFile = WriteExampleSong(taken);
    EXPECT_FALSE(noFile.ok);
    // Here the examples folder exists and only the file fails, so the message must give the full
    // path of the song.
    EXPECT_NE(noFile.message.find((taken / "examples" / "demo_band.mid").string()), std::string::npos)
        << noFile.message;
    fs::remove_all(folder);
}

} // namespace
