// How the bass presets play a line, measured as the musical check measures a
// song: a small bass line made here, converted with the preset the program
// picks for each bass voice, and the converted part set beside its source.
// A bassist keeps the line's accents, holds each note for its written length
// and stops it with a soft dead note; only a slap player slaps, and no one
// buries the line under dead chords.

#include "app/core/ConversionTestSupport.h"

#include "tools/music/MusicCheck.h"
#include "tools/music/MusicMath.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

namespace {

using convtest::At;
using convtest::Bytes;
using convtest::NoteOff;
using convtest::NoteOn;

using Converted = convtest::ConvertedPart;

// The source and the converted song of a one-part song on channel 1 whose
// part is `events` with `program` (0-based) before them, in one seed.
Converted ConvertPart(int program, const std::vector<At>& events)
{
    return convtest::ConvertOnePart(convtest::Song({{0, program, 40, 0, 480, 400, events}}));
}

struct Measured {
    ChannelMeasure measure;
    SongNotes source;
    std::vector<PlayedNote> converted;  // the converted part, below the switch keys
    std::vector<NotePair> pairs;        // of the source part, moved by the lead-in, and the converted one
    size_t wheelChanges = 0;
};

// Measured must stay where it was made: its pairs point into it.
void Measure(const Converted& c, Measured& out)
{
    SongNotes converted;
    EXPECT_TRUE(ReadSongNotesBytes(c.source, "source.mid", out.source).ok);
    EXPECT_TRUE(ReadSongNotesBytes(c.written, "converted.mid", converted).ok);
    std::string skipped;
    const std::vector<ChannelMeasure> channels = MeasureSong(out.source, converted, skipped);
    EXPECT_EQ(channels.size(), 1u) << skipped;
    if (!channels.empty())
        out.measure = channels.front();
    const uint16_t track = converted.TrackChannelsOf(0);
    for (int ch = 0; ch < 16; ++ch) {
        if (!((track >> ch) & 1))
            continue;
        for (const PlayedNote& n : converted.channels[size_t(ch)].notes)
            if (n.key < FirstSwitchKey)
                out.converted.push_back(n);
        for (const ChannelChange& change : converted.channels[size_t(ch)].changes)
            out.wheelChanges += change.kind == ChangeKind::PitchWheel ? 1 : 0;
    }
    std::sort(out.converted.begin(), out.converted.end(),
              [](const PlayedNote& a, const PlayedNote& b) { return a.tick < b.tick; });
    std::vector<PlayedNote>& line = out.source.channels[0].notes;
    for (PlayedNote& n : line)
        n.tick += out.measure.leadIn;
    out.pairs = PairNotes(line, out.converted);
}

// Eight bars of a line from bar 2, as a bassist plays under a groove: the
// root dug in on the downbeat, a soft pushed eighth, a short hard accent on
// the fifth, the octave on beat three and a soft fifth that ends before the
// next bar, leaving a short rest; the line walks E A D G, its downbeats
// swell over the eight bars, and a held root ends it.
std::vector<At> GrooveLine()
{
    struct Step {
        uint32_t at, length;
        int interval, velocity;
    };
    const Step bar[] = {{0, 420, 0, 100}, {480, 200, 0, 58}, {720, 200, 7, 116}, {960, 420, 12, 92},
                        {1440, 200, 7, 52}};
    const int roots[] = {28, 33, 38, 43};
    std::vector<At> events;
    for (uint32_t b = 0; b < 8; ++b)
        for (const Step& s : bar) {
            const uint32_t t = 1920 + b * 1920 + s.at;
            const int key = roots[b % 4] + s.interval;
            const int velocity = s.at == 0 ? s.velocity + int(b) * 3 : s.velocity;
            events.push_back(NoteOn(t, 0, key, velocity));
            events.push_back(NoteOff(t + s.length, 0, key));
        }
    events.push_back(NoteOn(1920 * 9, 0, 28, 96));
    events.push_back(NoteOff(1920 * 10 - 60, 0, 28));
    return events;
}

// Velocities in the dead-note window every bass layer table keeps.
bool IsDead(const PlayedNote& n) { return n.velocity >= 91 && n.velocity <= 120; }

struct BassVoice {
    const char* name;
    int program;  // 0-based
    const char* preset;
    // The window of the voice's own articulation layer (the pick's mutes, the
    // slaps), 0 0 for none: its velocities pick the layer, not the loudness,
    // so the accents are compared on the notes outside it.
    int layerLow, layerHigh;
    bool slaps;    // its short hard notes reach the slap layer
    bool vibrato;  // it sings its held note
};

const BassVoice kVoices[] = {
    {"acoustic", 32, "17.pr5", 0, 0, false, false},   {"finger", 33, "18.pr5", 56, 70, false, false},
    {"pick", 34, "19.pr5", 61, 70, false, false},      {"fretless", 35, "20.pr5", 0, 0, false, true},
    {"slap", 36, "18_1.pr5", 56, 70, true, false},
};

void PrintTo(const BassVoice& voice, std::ostream* os) { *os << voice.name; }

class BassPlayingConvertTest : public ::testing::TestWithParam<BassVoice> {};

// Each bass voice plays the line with its accents, at its written lengths,
// with no note pushed to the floor and no dead chord, and stops its notes.
TEST_P(BassPlayingConvertTest, PlaysTheLineWithItsAccentsAndLengthsAndStopsItsNotes)
{
    const BassVoice& voice = GetParam();
    const std::vector<At> line = GrooveLine();
    const Converted c = ConvertPart(voice.program, line);
    EXPECT_EQ(c.preset, voice.preset);
    Measured m;
    Measure(c, m);
    const ChannelMeasure& cm = m.measure;

    EXPECT_EQ(cm.pairs, line.size() / 2) << "every note of the line is played";
    EXPECT_EQ(cm.quietHits, 0u) << "of " << cm.quietBase << " firm notes";
    ASSERT_FALSE(cm.durRatios.empty());
    std::vector<double> dur = cm.durRatios;
    std::sort(dur.begin(), dur.end());
    EXPECT_GE(dur[dur.size() / 2], 0.6) << "notes keep their length";
    EXPECT_GE(dur.front(), 0.3) << "no note is cut to a stub";
    EXPECT_EQ(cm.clusterNotes, 0u) << "dead chords over a single line";
    EXPECT_FALSE(cm.bentEnd);

    // The accents, on the notes outside the articulation layer.
    const auto inLayer = [&](const PlayedNote& n) {
        return n.velocity >= voice.layerLow && n.velocity <= voice.layerHigh;
    };
    std::vector<double> from, to;
    for (const NotePair& pair : m.pairs)
        if (!inLayer(*pair.converted)) {
            from.push_back(pair.source->velocity);
            to.push_back(pair.converted->velocity);
        }
    ASSERT_GE(from.size(), 16u);
    const std::optional<double> r = MusicMath::Spearman(from, to);
    ASSERT_TRUE(r.has_value());
    EXPECT_GE(*r, 0.5) << "the line keeps its accents";

    // The stops: a soft dead note ends most notes of the line, about one a
    // note (a stop may also fall before a downbeat).
    const size_t dead = size_t(std::count_if(m.converted.begin(), m.converted.end(), IsDead));
    EXPECT_GE(dead, cm.pairs / 2);
    EXPECT_LE(dead, cm.pairs + cm.pairs / 4);

    const bool slapped = std::any_of(m.converted.begin(), m.converted.end(), inLayer);
    if (voice.layerLow == 56)
        EXPECT_EQ(slapped, voice.slaps);
    EXPECT_EQ(m.wheelChanges > 0, voice.vibrato);
}

INSTANTIATE_TEST_SUITE_P(Voices, BassPlayingConvertTest, ::testing::ValuesIn(kVoices),
                         [](const ::testing::TestParamInfo<BassVoice>& info) { return std::string(info.param.name); });

} // namespace
