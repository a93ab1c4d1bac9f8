/*
 * Builds the articulation songs in memory, reads them back as MIDI and measures the notes that
 * come out. ReadAll feeds the first two tests: one checks structure, tempo and velocity spread,
 * the other the figures each song must contain. The last test skips the reader and compares the
 * bytes of two builds. Expectations are tied to file names, so a renamed or added song needs its
 * entry in the family table and, where it has figures of its own, a branch in the second test.
 */
#include "tools/music/ArticulationSongs.h"

#include "tools/music/MusicCheck.h"
#include "tools/music/MusicMath.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace {

struct Read {
    ArticulationSong song;
    SongNotes notes;
};

std::vector<Read> ReadAll()
{
    std::vector<Read> out;
    for (ArticulationSong& song : MakeArticulationSongs()) {
        // The song moves into the row first, so the reader below must take its bytes from r.song;
        // the loop variable is spent by then.
        Read r{std::move(song), {}};
        const SongReadResult read = ReadSongNotesBytes(r.song.bytes, r.song.fileName, r.notes);
        // A failed read is reported but its row stays in the list, so the song count still holds.
        // ASSERT can't be used here, as it needs a function returning void.
        EXPECT_TRUE(read.ok) << read.error;
        out.push_back(std::move(r));
    }
    return out;
}

// Takes a plain function pointer, so the lambdas passed in can't capture anything.
size_t Count(const std::vector<PlayedNote>& notes, bool (*test)(const PlayedNote&))
{
    return size_t(std::count_if(notes.begin(), notes.end(), test));
}

TEST(ArticulationSongs, EachIsAMeasurableFormat1PartOfItsFamily)
{
    const std::map<std::string, Family> families = {
        {"guitar_strum.mid", Family::Guitar},   {"guitar_lead.mid", Family::Guitar}, {"bass_finger.mid", Family::Bass},
        {"bass_slap.mid", Family::Bass},        {"strings_pad_spiccato.mid", Family::Strings},
        {"brass_riff.mid", Family::Brass},      {"sax_line.mid", Family::Sax},        {"choir_pad.mid", Family::Choir},
    };
    const std::vector<Read> songs = ReadAll();
    ASSERT_EQ(songs.size(), families.size());
    for (const Read& r : songs) {
        SCOPED_TRACE(r.song.fileName);
        // Stops before families.at() below, which would throw for a name not in the table.
        ASSERT_EQ(families.count(r.song.fileName), 1u);
        const SongNotes& s = r.notes;
        EXPECT_EQ(s.format, 1);
        ASSERT_EQ(s.chunks.size(), 2u);
        EXPECT_EQ(s.chunks[1].channels, 1);
        EXPECT_FALSE(s.chunks[1].name.empty());
        const ChannelPart& part = s.channels[0];
        EXPECT_EQ(FamilyOfProgram(part.program), families.at(r.song.fileName));
        EXPECT_EQ(part.program, r.song.program);
        // 4/4 and a tempo of its own.
        ASSERT_GE(s.barTicks.size(), 3u);
        // Ticks count 960 to the quarter here, so a 4/4 bar is 4 * 960 = 3840.
        EXPECT_EQ(s.barTicks[1], 3840);
        ASSERT_EQ(s.tempo.size(), 1u);
        // 500 ms a quarter is MIDI's default of 120 bpm, which a song without a tempo event would
        // get.
        EXPECT_NE(s.tempo[0].msPerTick, 500.0 / 960);
        // Velocities that vary enough for the dynamics measure.
        std::vector<double> velocities;
        for (const PlayedNote& n : part.notes)
            velocities.push_back(n.velocity);
        EXPECT_GE(velocities.size(), 8u);
        // No deviation counts as 0 and fails.
        EXPECT_GE(MusicMath::StdDev(velocities).value_or(0), 5.0);
    }
}

TEST(ArticulationSongs, EachAsksForWhatItsFamilyPlays)
{
    for (const Read& r : ReadAll()) {
        SCOPED_TRACE(r.song.fileName);
        const std::vector<PlayedNote>& notes = r.notes.channels[0].notes;
        const std::string& name = r.song.fileName;
        // Measured in milliseconds, so a song's tempo decides which notes are long.
        const size_t longNotes = Count(notes, [](const PlayedNote& n) { return n.endMs - n.ms >= 1000; });
        if (name == "guitar_strum.mid") {
            // Block chords the converter is to strum, accents 120 and 80.
            std::vector<double> means;
            for (const auto& chord : Onsets(notes, 5, 3)) {
                double sum = 0;
                for (size_t i : chord)
                    sum += notes[i].velocity;
                means.push_back(sum / double(chord.size()));
            }
            EXPECT_GE(means.size(), 32u);
            // A chord counts by its mean velocity: 120 falls here, 80 in the band below, and 100
            // in neither.
            EXPECT_GE(std::count_if(means.begin(), means.end(), [](double v) { return v >= 115; }), 16);
            EXPECT_GE(std::count_if(means.begin(), means.end(), [](double v) { return v >= 75 && v <= 85; }), 16);
        } else if (name == "bass_finger.mid") {
            // Stopped notes: most end before the next begins.
            size_t stopped = 0;
            // Writing i + 1 < size keeps an empty list from wrapping round. A note at tick 0 of
            // length 400 counts if the next starts at 480, but not if it starts at 400.
            for (size_t i = 0; i + 1 < notes.size(); ++i)
                stopped += notes[i].tick + notes[i].length < notes[i + 1].tick;
            EXPECT_GE(stopped, notes.size() / 2);
        } else if (name == "bass_slap.mid") {
            EXPECT_GE(Count(notes, [](const PlayedNote& n) { return n.velocity <= 45; }), 16u); // ghosts
            EXPECT_GE(Count(notes, [](const PlayedNote& n) { return n.velocity >= 110; }), 16u); // pops
        } else if (name == "strings_pad_spiccato.mid") {
            EXPECT_GE(longNotes, 12u);
            // 240 ticks are a sixteenth, whatever the tempo.
            EXPECT_GE(Count(notes, [](const PlayedNote& n) { return n.length <= 240; }), 24u);
        } else if (name == "brass_riff.mid") {
            EXPECT_GE(longNotes, 12u);
            EXPECT_GE(Count(notes, [](const PlayedNote& n) { return n.velocity >= 112; }), 9u); // phrase heads
        } else {
            // The lead, the sax and the choir hold notes.
            EXPECT_GE(longNotes, 4u);
        }
    }
}

TEST(ArticulationSongs, AreTheSameEveryTime)
{
    const std::vector<ArticulationSong> a = MakeArticulationSongs(), b = MakeArticulationSongs();
    // Equal sizes are required before b is indexed by a's positions.
    ASSERT_EQ(a.size(), b.size());
    for (size_t i = 0; i < a.size(); ++i)
        EXPECT_EQ(a[i].bytes, b[i].bytes) << a[i].fileName;
}

} // namespace
