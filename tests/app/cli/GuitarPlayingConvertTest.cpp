// How the guitar presets play a part, measured as the musical check measures
// a song: small guitar parts made here, converted with the preset the
// program picks for each guitar voice, and the converted part set beside its
// source. A comping guitarist's accents and swells survive, loud chords are
// not pushed to the floor of their layers, chords ring for their length and
// a strum spreads over the strings as a hand crosses them.

#include "app/core/ConversionTestSupport.h"

#include "PartMeasure.h"
#include "tools/music/MusicCheck.h"
#include "tools/music/MusicMath.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using convtest::At;
using convtest::Bytes;
using convtest::NoteOff;
using convtest::NoteOn;

using Converted = convtest::ConvertedPart;

// The source and the converted song of a one-part song on channel 1 whose
// part is `events` with `program` (0-based) before them; the random draws
// follow one seed.
Converted ConvertGuitar(int program, const std::vector<At>& events)
{
    return convtest::ConvertOnePart(convtest::Song({{0, program, 60, 0, 480, 400, events}}));
}

// The musical check's measures of that channel.
ChannelMeasure Measure(const Converted& c) { return clitest::MeasureOnePart(c.source, c.written); }

// An open E chord, low string first, as six strings sound it.
constexpr int kChord[] = {40, 47, 52, 56, 59, 64};

// Eight bars of a strummed comping part from bar 2: a chord every `step`
// ticks held for `length`, the bar's head dug in hardest, its third beat
// less, its backbeats less again and the strokes between beats laid back
// (66-72), and over it a lift from the sixth bar,
// as a player comps a verse into a chorus. All strings strike at once, as
// a sequenced part holds them.
std::vector<At> CompingPart(uint32_t step, uint32_t length)
{
    std::vector<At> events;
    const uint32_t chords = 8 * 1920 / step;
    for (uint32_t i = 0; i < chords; ++i) {
        const uint32_t t = 1920 + i * step;
        const int beat = int(t % 1920 / 480);
        const int head = beat == 0 ? 116 : beat == 2 ? 104 : 90;
        const int swell = t >= 1920 * 6 ? 6 : 0;
        const int velocity = (t % 480 == 0 ? head : 66) + int(i * 5 % 7) + swell;
        for (int key : kChord) {
            events.push_back(NoteOn(t, 0, key, velocity));
            events.push_back(NoteOff(t + length, 0, key));
        }
    }
    return events;
}

struct CompingCase {
    const char* name;
    int program;  // 0-based General MIDI
    uint32_t step, length;
};

const CompingCase kComping[] = {
    {"nylon eighths", 24, 240, 220},
    {"steel eighths", 25, 240, 220},
    {"steel quarters", 25, 480, 440},
    {"jazz quarters", 26, 480, 440},
    {"clean eighths", 27, 240, 220},
    {"overdrive quarters", 29, 480, 440},
};

class GuitarComping : public testing::TestWithParam<CompingCase> {};

// The measures the converted songs are held to: the accented chords stay
// the accented ones (accent_r; each string of a stroke is shaded by the
// stroke itself, so the chord's mean is what follows the source), no loud chord comes out near silent (quiet), notes keep most
// of their length (dur), and a strum takes 10-45 ms across the strings.
TEST_P(GuitarComping, KeepsItsAccentsRingsAndStrums)
{
    const CompingCase& c = GetParam();
    const Converted converted = ConvertGuitar(c.program, CompingPart(c.step, c.length));
    SCOPED_TRACE(converted.preset);
    const ChannelMeasure m = Measure(converted);
    ASSERT_TRUE(m.accentR.has_value());
    EXPECT_GE(*m.accentR, 0.5);
    EXPECT_EQ(m.quietHits, 0u) << "of " << m.quietBase;
    const std::optional<double> dur = MusicMath::Median(m.durRatios);
    ASSERT_TRUE(dur.has_value());
    EXPECT_GE(*dur, 0.75);
    const std::optional<double> strum = MusicMath::Median(m.strumMs);
    ASSERT_TRUE(strum.has_value());
    EXPECT_GE(*strum, 10.0);
    EXPECT_LE(*strum, 45.0);
}

INSTANTIATE_TEST_SUITE_P(Presets, GuitarComping, testing::ValuesIn(kComping),
                         [](const testing::TestParamInfo<CompingCase>& info) {
                             std::string name = info.param.name;
                             std::replace(name.begin(), name.end(), ' ', '_');
                             return name;
                         });

// Sixteen chords a quarter apart from bar 2, struck at the four levels in
// turn.
std::vector<At> QuarterChords(const int (&levels)[4])
{
    std::vector<At> events;
    for (uint32_t i = 0; i < 16; ++i) {
        const uint32_t t = 1920 + i * 480;
        for (int key : kChord) {
            events.push_back(NoteOn(t, 0, key, levels[i % 4]));
            events.push_back(NoteOff(t + 440, 0, key));
        }
    }
    return events;
}

// Within its layer a loud stroke plays loud: chords the source strikes at
// 100 to 127 come out clear of the floor of the layer window each note lands
// in (the guitar layer table: 1-20, 21-40, 41-60, 61-75, 76-90, 91-105,
// 106-120, 121-127), and the harder strokes the louder ones.
TEST(GuitarComping, LoudChordsPlayClearOfTheFloorOfTheirLayer)
{
    const int levels[] = {100, 110, 120, 127};
    const std::vector<At> events = QuarterChords(levels);
    const Converted converted = ConvertGuitar(convtest::SteelGuitar, events);
    const int floors[] = {121, 106, 91, 76, 61, 41, 21, 1};
    std::vector<double> source, played;
    for (const convtest::NoteAt& n : convtest::ReadNotes(converted.written).notes) {
        if (n.key >= 96)
            continue;
        const int floor = *std::find_if(std::begin(floors), std::end(floors), [&](int f) { return n.velocity >= f; });
        EXPECT_GE(n.velocity, floor + 3) << "key " << n.key << " at " << n.onset;
        // Written at 960 a quarter; the strum starts a little before the beat.
        const long chord = (n.onset / 2 - 1920 + 120) / 480;
        ASSERT_GE(chord, 0);
        ASSERT_LT(chord, 16);
        source.push_back(levels[chord % 4]);
        played.push_back(n.velocity);
    }
    ASSERT_GE(played.size(), 16u * 4) << "most strings of each chord sound";
    const std::optional<double> r = MusicMath::Spearman(source, played);
    ASSERT_TRUE(r.has_value());
    EXPECT_GE(*r, 0.5);
}

// A soft comping part stays audible and keeps its shading: chords struck
// at 40 to 85 come out above velocity 10 (the lowest layer's window is
// 1-20), and the harder ones louder.
TEST(GuitarComping, SoftChordsStayAudibleAndKeepTheirOrder)
{
    const int levels[] = {40, 55, 70, 85};
    const std::vector<At> events = QuarterChords(levels);
    const ChannelMeasure m = Measure(ConvertGuitar(convtest::SteelGuitar, events));
    EXPECT_GE(m.quietBase, 16u * 4);
    EXPECT_EQ(m.quietHits, 0u) << "of " << m.quietBase;
    ASSERT_TRUE(m.dynR.has_value());
    EXPECT_GE(*m.dynR, 0.5);
}

// A slow line of long single notes, each held a bar (2 s at 120 a minute)
// after a beat's rest, with no pitch bend of its own.
std::vector<At> LongNotes()
{
    std::vector<At> events;
    const int keys[] = {64, 67, 69, 71, 69, 67, 64, 62};
    for (uint32_t i = 0; i < 8; ++i) {
        const uint32_t t = 1920 + i * (1920 + 480);
        events.push_back(NoteOn(t, 0, keys[i], 100));
        events.push_back(NoteOff(t + 1880, 0, keys[i]));
    }
    return events;
}

struct VibratoCase {
    const char* name;
    int program;  // 0-based General MIDI
    bool shakes;  // the player gives long notes a vibrato
};

const VibratoCase kVibrato[] = {
    {"clean electric", 27, true},
    {"overdrive", 29, true},
    {"distortion", 30, true},
    {"jazz", 26, true},
    {"nylon", 24, false},
    {"steel", 25, false},
};

class GuitarLead : public testing::TestWithParam<VibratoCase> {};

// The lead and jazz players shake most of their long notes with the pitch
// wheel and bring the wheel back to the centre by the song's end; the
// strummers leave theirs straight: they slide into a phrase's first note
// rather than pre-bend it, and shake none.
TEST_P(GuitarLead, LongNotesCarryAVibratoWhereThePlayerUsesIt)
{
    const VibratoCase& c = GetParam();
    const Converted converted = ConvertGuitar(c.program, LongNotes());
    SCOPED_TRACE(converted.preset);
    EXPECT_FALSE(Measure(converted).bentEnd);
    // A note is shaken when the wheel turns back and forth in its second
    // half, past where a bend into the note has long arrived.
    SongNotes song;
    ASSERT_TRUE(ReadSongNotesBytes(converted.written, "converted.mid", song).ok);
    size_t longNotes = 0, shaken = 0;
    for (const ChannelPart& part : song.channels)
        for (const PlayedNote& n : part.notes) {
            if (n.key >= FirstSwitchKey || n.length < 3000)
                continue;
            ++longNotes;
            std::vector<int> wheel;
            for (const ChannelChange& ch : part.changes)
                if (ch.kind == ChangeKind::PitchWheel && ch.tick >= n.tick + n.length / 2 && ch.tick < n.tick + n.length)
                    wheel.push_back(ch.value);
            int turns = 0;
            for (size_t i = 2; i < wheel.size(); ++i)
                turns += (wheel[i] - wheel[i - 1]) * (wheel[i - 1] - wheel[i - 2]) < 0;
            shaken += turns >= 2;
        }
    ASSERT_EQ(longNotes, 8u);
    if (c.shakes)
        EXPECT_GE(shaken, 6u);
    else
        EXPECT_EQ(shaken, 0u);
}

INSTANTIATE_TEST_SUITE_P(Presets, GuitarLead, testing::ValuesIn(kVibrato),
                         [](const testing::TestParamInfo<VibratoCase>& info) {
                             std::string name = info.param.name;
                             std::replace(name.begin(), name.end(), ' ', '_');
                             return name;
                         });

} // namespace
