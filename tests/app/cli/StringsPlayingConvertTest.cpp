// How the string presets play a part, measured as the musical check measures
// a song: small string parts made here, converted with the preset the
// program picks for each string voice, and the converted part set beside its
// source. A section's swells survive within its layers, loud notes are not
// pushed to the floor of their layer, held notes keep their length and carry
// vibrato, and the tremolo and pizzicato programs reach their bowings.

#include "CliTestSupport.h"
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

struct ListedPart {
    Bytes source, written;
    std::string voice; // as the listing names it
};

// A one-part song on channel 1 of `program` (0-based), converted by the
// program with one seed and the preset it picks for the voice it detects,
// or for `voice` where one is named, with `options` beside.
ListedPart ConvertPart(int program, const std::vector<At>& events, const std::string& voice = "",
                       const std::vector<At>& conductor = {convtest::FourFour(0), convtest::TempoOf120(0)},
                       const std::vector<std::string>& options = {})
{
    apptest::ScratchFolder folder;
    ListedPart out;
    out.source = convtest::Song({{0, program, 60, 0, 480, 400, events}}, conductor);
    folder.Write("part.mid", out.source);
    const fs::path song = folder / "part.mid", output = folder / "part_lumo.mid";
    const clitest::CliResult listed = clitest::RunHere({"list", song.string()});
    EXPECT_EQ(listed.code, 0) << listed.err;
    out.voice = listed.out.substr(listed.out.find("\n1\t") + 1);
    out.voice = out.voice.substr(0, out.voice.find('\n'));
    std::vector<std::string> args = {"convert", song.string(), "--output", output.string(), "--seed", "1"};
    if (!voice.empty()) {
        args.push_back("--voice");
        args.push_back("1=" + voice);
    }
    args.insert(args.end(), options.begin(), options.end());
    const clitest::CliResult r = clitest::RunHere(args);
    EXPECT_EQ(r.code, 0) << r.err;
    out.written = convtest::ReadFile(output);
    return out;
}

ChannelMeasure Measure(const ListedPart& c) { return clitest::MeasureOnePart(c.source, c.written); }

// The converted notes of every channel below the voices' switch keys, in
// time order.
std::vector<PlayedNote> ConvertedNotes(const ListedPart& c)
{
    SongNotes converted;
    EXPECT_TRUE(ReadSongNotesBytes(c.written, "converted.mid", converted).ok);
    std::vector<PlayedNote> notes;
    for (const ChannelPart& part : converted.channels)
        for (const PlayedNote& n : part.notes)
            if (n.key < 96)
                notes.push_back(n);
    std::stable_sort(notes.begin(), notes.end(),
                     [](const PlayedNote& a, const PlayedNote& b) { return a.tick < b.tick; });
    return notes;
}

// Their velocities: the layers choose by velocity, so these say which
// bowing each note got.
std::vector<int> ConvertedVelocities(const ListedPart& c)
{
    std::vector<int> velocities;
    for (const PlayedNote& n : ConvertedNotes(c))
        velocities.push_back(n.velocity);
    return velocities;
}

size_t InWindow(const std::vector<int>& velocities, int low, int high)
{
    return size_t(std::count_if(velocities.begin(), velocities.end(), [&](int v) { return v >= low && v <= high; }));
}

// A slow melody from bar 2, a note of seven beats (3.5 s) every two bars
// with a beat's breath after it, swelling from pp to ff over eight notes and
// falling back over four, as a section shapes a long phrase.
std::vector<At> SwellingLine()
{
    const int keys[] = {67, 69, 71, 72, 74, 72, 71, 69, 67, 65, 64, 62};
    const int velocities[] = {40, 48, 56, 64, 72, 84, 96, 110, 96, 80, 64, 48};
    std::vector<At> events;
    for (uint32_t i = 0; i < 12; ++i) {
        const uint32_t t = 1920 + i * 3840;
        events.push_back(NoteOn(t, 0, keys[i], velocities[i]));
        events.push_back(NoteOff(t + 3360, 0, keys[i]));
    }
    return events;
}

// Each string voice the detection gives a preset of its own keeps a
// phrase's swell, its held lengths and its vibrato, and leaves the wheel
// centred.
TEST(StringsPlaying, ASwellingLineKeepsItsDynamicsLengthsAndVibrato)
{
    for (const int program : {48, 49}) {
        SCOPED_TRACE("program " + std::to_string(program));
        const ListedPart c = ConvertPart(program, SwellingLine());
        SCOPED_TRACE(c.voice);
        const ChannelMeasure m = Measure(c);
        EXPECT_EQ(m.family, Family::Strings);
        EXPECT_EQ(m.pairs, 12u);
        ASSERT_TRUE(m.dynR.has_value());
        EXPECT_GE(*m.dynR, 0.8);
        EXPECT_EQ(m.quietHits, 0u) << "of " << m.quietBase;
        EXPECT_GE(MusicMath::Median(m.durRatios).value_or(0), 0.9);
        EXPECT_EQ(m.longNotes, 12u);
        EXPECT_GE(m.vibratoNotes * 10, m.longNotes * 3);
        EXPECT_FALSE(m.bentEnd);
        // The swell crosses the layers: the softest notes and the loudest
        // do not share one.
        const std::vector<int> v = ConvertedVelocities(c);
        ASSERT_FALSE(v.empty());
        EXPECT_GT(*std::max_element(v.begin(), v.end()) - *std::min_element(v.begin(), v.end()), 16);
    }
}

// A tremolo part of whole notes (its group time a bar) bows each of them
// tremolo (97-112); pizzicato strings play their detached notes of a
// sixteenth's length spiccato (65-96), not on the held f layer.
TEST(StringsPlaying, TremoloAndPizzicatoReachTheirBowings)
{
    struct Case {
        const char* what;
        int program;
        uint32_t step, length;
        int count, low, high;
    };
    const Case cases[] = {
        {"tremolo", 44, 3840, 3800, 4, 97, 112},
        {"pizzicato", 45, 240, 60, 32, 65, 96},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        std::vector<At> events;
        for (int i = 0; i < k.count; ++i) {
            const uint32_t t = 1920 + uint32_t(i) * k.step;
            const int key = 60 + (i % 8) * 2 - (i % 8 > 3 ? 8 : 0);
            events.push_back(NoteOn(t, 0, key, 80 + (i % 4) * 8));
            events.push_back(NoteOff(t + k.length, 0, key));
        }
        const ListedPart c = ConvertPart(k.program, events);
        const std::vector<int> v = ConvertedVelocities(c);
        ASSERT_GE(v.size(), size_t(k.count));
        EXPECT_GE(InWindow(v, k.low, k.high) * 4, size_t(k.count) * 3) << c.voice;
    }
}

// A string pad that enters after two bars' rest, as a section comes in
// under a band: eight whole-note chords of three notes at 96 a minute
// (2.5 s each), each let go a little before the next.
std::vector<At> PadEntrance()
{
    const int chords[][3] = {{60, 64, 67}, {57, 60, 64}, {53, 57, 60}, {55, 59, 62}};
    std::vector<At> events;
    for (uint32_t b = 0; b < 8; ++b)
        for (int key : chords[b % 4]) {
            const uint32_t t = 3 * 1920 + b * 1920;
            events.push_back(NoteOn(t, 0, key, 72));
            events.push_back(NoteOff(t + 1900, 0, key));
        }
    return events;
}

// Every string voice enters on the beat, not ahead of the band: the
// section's first chord begins no earlier than 30 ms before it is written
// (its slow attack is met inside the line, where the bow already moves).
// Its held chords carry the section's vibrato, and the wheel ends centred.
TEST(StringsPlaying, APadEntersOnTheBeatAndSingsItsHeldChords)
{
    const At tempo96 = {0, {0xFF, 0x51, 0x03, 0x09, 0x89, 0x68}};
    for (const char* voice :
         {"SmallStrings(Classic)", "SmallStrings(Pop)", "LargeStrings(Classic)", "LargeStrings(Pop)",
          "ClassicalStr(Legato)", "ClassicalStr(Active)", "ClassicalStr(Pop)", "RealStr(Legato)", "RealStr(Active)",
          "RealStr(Pop)"}) {
        SCOPED_TRACE(voice);
        const ListedPart c = ConvertPart(48, PadEntrance(), voice, {convtest::FourFour(0), tempo96});
        const ChannelMeasure m = Measure(c);
        EXPECT_EQ(m.family, Family::Strings);
        EXPECT_EQ(m.pairs, 24u);
        EXPECT_FALSE(m.preFirst) << m.preFirstMs << " ms before the first written chord";
        EXPECT_LE(m.preFirstMs, 30.0);
        EXPECT_EQ(m.longNotes, 24u);
        EXPECT_GE(m.vibratoNotes * 10, m.longNotes * 3) << m.vibratoNotes << " of " << m.longNotes;
        EXPECT_FALSE(m.bentEnd);
    }
}

// Forte strokes of the lengths on both sides of each spiccato breakpoint.
// A detached stroke longer than the shortest length its key's breakpoints
// give is thrown on a spiccato layer, one of that length or shorter stays
// on the held f layer (49-64). The shortest lengths, in ticks of 480 a
// quarter at 120 a minute: 60 at key 24, 30 at 42, 30 at 66 for f (at 60
// for ff), 20 at 95, straight between. Strokes of a run (an eighth apart) take
// the f spiccato (65-80), strokes apart from both neighbours (a half note
// apart) the ff one (81-96). A legato section never throws its bow: every
// stroke stays held.
TEST(StringsPlaying, ForteStrokesReachSpiccatoFromTheBreakpointsLengthsOn)
{
    struct Stroke {
        int key;
        uint32_t length;
        bool spiccato;
    };
    struct Case {
        const char* what;
        uint32_t step; // from one stroke to the next
        int low, high; // the spiccato window
        std::vector<Stroke> strokes;
    };
    const Case cases[] = {
        {"f, in a run",
         240,
         65,
         80,
         {{24, 60, false}, {24, 61, true}, {42, 30, false}, {42, 31, true}, {66, 30, false}, {66, 31, true},
          // 30 at 66 to 20 at 95: 23.8 at 84, 21.0 at 92
          {84, 23, false}, {84, 24, true}, {92, 21, false}, {92, 22, true}}},
        {"ff, apart",
         960,
         81,
         96,
         {{24, 60, false}, {24, 61, true}, {42, 30, false}, {42, 31, true}, {60, 30, false}, {60, 31, true},
          // 30 at 60 to 20 at 95: 23.1 at 84, 20.9 at 92
          {84, 23, false}, {84, 24, true}, {92, 20, false}, {92, 21, true}}},
    };
    constexpr int perLength = 3;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<At> events;
        uint32_t t = 1920;
        for (const Stroke& s : c.strokes)
            for (int i = 0; i < perLength; ++i, t += c.step) {
                events.push_back(NoteOn(t, 0, s.key, 100));
                events.push_back(NoteOff(t + s.length, 0, s.key));
            }
        // A held note ends the passage, so that no stroke is the part's last.
        events.push_back(NoteOn(t, 0, 60, 100));
        events.push_back(NoteOff(t + 400, 0, 60));
        // Channels with notes this low are converted when asked for.
        for (const char* voice : {"", "ClassicalStr(Legato)"}) {
            SCOPED_TRACE(*voice ? voice : "the voice the program picks");
            const bool legato = *voice != 0;
            const std::vector<int> v = ConvertedVelocities(
                ConvertPart(48, events, voice, {convtest::FourFour(0), convtest::TempoOf120(0)}, {"--enable", "1"}));
            ASSERT_EQ(v.size(), c.strokes.size() * perLength + 1);
            for (size_t i = 0; i < c.strokes.size() * perLength; ++i) {
                const Stroke& s = c.strokes[i / perLength];
                SCOPED_TRACE("key " + std::to_string(s.key) + ", " + std::to_string(s.length) + " ticks");
                if (s.spiccato && !legato) {
                    EXPECT_GE(v[i], c.low);
                    EXPECT_LE(v[i], c.high);
                } else {
                    EXPECT_GE(v[i], 49);
                    EXPECT_LE(v[i], 64);
                }
            }
        }
    }
}

// Strokes a section plays off the string, the same times at any tempo:
// short notes with two to three beats' rest after each (the glissando
// down), then strokes a quarter apart (spiccato ff) and an eighth apart
// (spiccato f). The written rest after each note but the last, in ms.
struct Strokes {
    std::vector<At> events;
    std::vector<double> restsMs;
};
Strokes DetachedStrokes(double tempo)
{
    const int keys[] = {60, 62, 64, 65, 67, 65, 64, 62};
    struct Run {
        int count;
        uint32_t length; // at tempo 120
        uint32_t steps[3];
        int velocity;
    };
    const Run runs[] = {{9, 112, {960, 1200, 1440}, 90}, {12, 100, {480, 480, 480}, 100}, {16, 90, {240, 240, 240}, 80}};
    Strokes s;
    uint32_t t = 1920;
    for (const Run& run : runs) {
        for (int i = 0; i < run.count; ++i) {
            const int key = keys[i % 8];
            const auto length = uint32_t(run.length * tempo / 120 + 0.5);
            const uint32_t step = i + 1 < run.count ? run.steps[i % 3] : 1920 + run.steps[i % 3];
            s.events.push_back(NoteOn(t, 0, key, run.velocity));
            s.events.push_back(NoteOff(t + length, 0, key));
            s.restsMs.push_back((step - length) * 60000.0 / tempo / 480);
            t += step;
        }
    }
    s.restsMs.pop_back();
    return s;
}

// A section's glissando down and its spiccato strokes sound their wave past
// the written note, but each ends with a breath left before the next note,
// at a slow tempo as at a fast one, where the wave ran up to the next note
// (it lasts a time, and at 200 a minute it covers more of the written rest).
TEST(StringsPlaying, AGlissandoDownOrASpiccatoStrokeLeavesTheRestABreath)
{
    for (const double tempo : {120.0, 200.0}) {
        SCOPED_TRACE(testing::Message() << "tempo " << tempo);
        const Strokes s = DetachedStrokes(tempo);
        const auto us = uint32_t(60000000 / tempo);
        const At tempoAt = {0, {0xFF, 0x51, 0x03, uint8_t(us >> 16), uint8_t(us >> 8), uint8_t(us)}};
        const ListedPart c = ConvertPart(48, s.events, "", {convtest::FourFour(0), tempoAt});
        const std::vector<PlayedNote> notes = ConvertedNotes(c);
        ASSERT_EQ(notes.size(), s.restsMs.size() + 1);
        std::vector<int> velocities;
        for (size_t i = 0; i < notes.size(); ++i) {
            velocities.push_back(notes[i].velocity);
            if (i + 1 == notes.size())
                continue;
            const double silentMs = notes[i + 1].ms - notes[i].endMs;
            EXPECT_GE(silentMs, s.restsMs[i] / 5) << "note " << i << " at " << notes[i].tick << " of velocity "
                                                   << notes[i].velocity << ", written rest " << s.restsMs[i] << " ms";
        }
        // The strings layer table's glissando-down, spiccato ff and f windows.
        EXPECT_GE(InWindow(velocities, 113, 127), 6u) << c.voice;
        EXPECT_GE(InWindow(velocities, 81, 96), 10u) << c.voice;
        EXPECT_GE(InWindow(velocities, 65, 80), 12u) << c.voice;
    }
}

} // namespace
