// How the choir and pop-vocal presets sing a part: small parts made here,
// converted with each voice chosen by name. A choir's swell over held
// chords survives within its vowel layers (every layer is a window of 16
// velocities on the choir program, so a note's place in its window is its
// loudness), and a scat singer holds a long note on the vibrato form of its
// syllable.

#include "CliTestSupport.h"
#include "app/core/ConversionTestSupport.h"

#include "PartMeasure.h"
#include "tools/music/MusicCheck.h"

#include "tools/music/MusicMath.h"
#include "tools/music/SongNotes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

using convtest::At;
using convtest::Bytes;
using convtest::NoteOff;
using convtest::NoteOn;

struct SungPart {
    Bytes source, written;
};

// A one-part song on channel 1 of `program` (0-based), converted with
// `voice` and one seed.
SungPart Convert(int program, const std::vector<At>& events, const std::string& voice,
                 const std::vector<At>& conductor = {convtest::FourFour(0), convtest::TempoOf120(0)})
{
    apptest::ScratchFolder folder;
    SungPart out;
    out.source = convtest::Song({{0, program, 60, 0, 480, 400, events}}, conductor);
    folder.Write("part.mid", out.source);
    const fs::path song = folder / "part.mid", output = folder / "part_lumo.mid";
    const clitest::CliResult r = clitest::RunHere(
        {"convert", song.string(), "--output", output.string(), "--enable", "1", "--voice", "1=" + voice, "--seed", "1"});
    EXPECT_EQ(r.code, 0) << r.err;
    out.written = convtest::ReadFile(output);
    return out;
}

// The notes of a converted part in time and key order; the pop vocal's
// control notes above the voice (key 96 and up) are left out.
std::vector<PlayedNote> NotesOf(const SungPart& c)
{
    SongNotes converted;
    EXPECT_TRUE(ReadSongNotesBytes(c.written, "converted.mid", converted).ok);
    std::vector<PlayedNote> notes;
    for (const ChannelPart& part : converted.channels)
        for (const PlayedNote& n : part.notes)
            if (n.key < 96)
                notes.push_back(n);
    std::sort(notes.begin(), notes.end(),
              [](const PlayedNote& a, const PlayedNote& b) { return a.tick != b.tick ? a.tick < b.tick : a.key < b.key; });
    return notes;
}

// The notes of a one-part song on channel 1 of `program` after converting
// it with `voice`.
std::vector<PlayedNote> Sung(int program, const std::vector<At>& events, const std::string& voice)
{
    return NotesOf(Convert(program, events, voice));
}

// Four voices holding a chord three and a half beats, a bar each from bar
// 2, swelling from pp to ff over six chords and falling back over four.
constexpr int kSwell[] = {40, 52, 64, 76, 92, 110, 96, 80, 64, 48};

std::vector<At> SwellingChords()
{
    const int chords[2][4] = {{48, 55, 64, 67}, {45, 57, 60, 64}};
    std::vector<At> events;
    for (uint32_t i = 0; i < 10; ++i) {
        const uint32_t t = 1920 + i * 1920;
        for (int key : chords[i % 2]) {
            events.push_back(NoteOn(t, 0, key, kSwell[i]));
            events.push_back(NoteOff(t + 1680, 0, key));
        }
    }
    return events;
}

// Each choir preset keeps the written swell: its chords' places in their
// layer windows follow the written velocities (the part's mean, a drawn
// offset or a normalisation would flatten or redraw them).
TEST(VocalPlaying, AChoirKeepsTheSwellOfItsHeldChords)
{
    for (const char* voice : {"GospelChoir(Multi)", "GospelChoir(Adlib)", "GospelChoir(Hmm)", "GospelChoir(Wow)",
                              "GospelChoir(Hee)", "GospelChoir(Aaa)"}) {
        SCOPED_TRACE(voice);
        const std::vector<PlayedNote> notes = Sung(52, SwellingChords(), voice);
        ASSERT_EQ(notes.size(), 40u);
        std::vector<double> written, sung;
        for (size_t i = 0; i < notes.size(); ++i) {
            written.push_back(kSwell[i / 4]);
            sung.push_back((notes[i].velocity - 1) % 16);
        }
        const std::optional<double> r = MusicMath::Spearman(written, sung);
        ASSERT_TRUE(r.has_value());
        EXPECT_GE(*r, 0.6);
    }
}

// A pop singer holds a note of a bar and a half on its syllable's vibrato
// form (the syllables' vibrato windows lie at 33-64) and sings the short
// notes before it plain.
TEST(VocalPlaying, APopVocalHoldsALongNoteWithVibrato)
{
    std::vector<At> events;
    for (uint32_t i = 0; i < 4; ++i) {
        events.push_back(NoteOn(1920 + i * 480, 0, 67 + int(i), 96));
        events.push_back(NoteOff(1920 + i * 480 + 400, 0, 67 + int(i)));
    }
    events.push_back(NoteOn(3840, 0, 72, 96));
    events.push_back(NoteOff(3840 + 2880, 0, 72));
    for (const char* voice : {"Girls/DaBaDoBe", "Boys/DaBaDoBe"}) {
        SCOPED_TRACE(voice);
        const std::vector<PlayedNote> notes = Sung(52, events, voice);
        ASSERT_EQ(notes.size(), 5u);
        for (size_t i = 0; i < 4; ++i)
            EXPECT_LE(notes[i].velocity, 32) << "note " << i;
        EXPECT_GE(notes[4].velocity, 33);
        EXPECT_LE(notes[4].velocity, 64);
    }
}

// Two bars' rest at 76 a minute, then eight bars of held chords (the
// choir) or of quarter notes, the first four of each bar a step apart (the
// scat singer).
std::vector<At> Entrance(bool chords)
{
    const int pad[][4] = {{48, 55, 64, 67}, {45, 57, 60, 64}};
    std::vector<At> events;
    for (uint32_t b = 0; b < 8; ++b) {
        const uint32_t t = 2 * 1920 + b * 1920;
        if (chords) {
            for (int key : pad[b % 2]) {
                events.push_back(NoteOn(t, 0, key, 72));
                events.push_back(NoteOff(t + 1800, 0, key));
            }
            continue;
        }
        for (uint32_t q = 0; q < 4; ++q) {
            events.push_back(NoteOn(t + q * 480, 0, 67 + int(q), 90));
            events.push_back(NoteOff(t + q * 480 + 400, 0, 67 + int(q)));
        }
    }
    return events;
}

// A choir, or a scat singer whose cycle opens on a Shoo, enters with the
// band: its first chord or note is sung where it is written, give or take
// the random timing's few milliseconds, not ahead of the downbeat (the
// layer shift took it 46 ms early). The shift still takes every later note
// of its slow-speaking syllables: the choir's second chord comes sooner
// after the first than it is written.
TEST(VocalPlaying, AChoirAndAScatSingerEnterOnTheBeat)
{
    const At tempo76 = {0, {0xFF, 0x51, 0x03, 0x0C, 0x0B, 0xE2}};
    struct Case {
        const char* voice;
        bool chords;
    };
    const Case cases[] = {
        {"GospelChoir(Multi)", true}, {"GospelChoir(Adlib)", true}, {"GospelChoir(Hmm)", true},
        {"GospelChoir(Wow)", true},   {"GospelChoir(Hee)", true},   {"GospelChoir(Aaa)", true},
        {"Girls/ShooBaDooBa", false}, {"Boys/ShooBaDooBa", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.voice);
        const SungPart part = Convert(52, Entrance(c.chords), c.voice, {convtest::FourFour(0), tempo76});
        const ChannelMeasure m = clitest::MeasureOnePart(part.source, part.written);
        EXPECT_FALSE(m.preFirst) << m.preFirstMs << " ms before the first written note";
        EXPECT_LE(m.preFirstMs, 20.0);
        if (!c.chords)
            continue;
        const std::vector<PlayedNote> notes = NotesOf(part);
        ASSERT_EQ(notes.size(), 32u);
        EXPECT_LT(notes[4].ms - notes[0].ms, 60000.0 / 76 * 4);
    }
}

} // namespace
