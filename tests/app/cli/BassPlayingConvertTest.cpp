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
#include <cctype>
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

// A lesson song's left hand: whole notes from bar 2 that leap by up to an
// octave, every third bar a note of three and a half beats and an eighth
// on the "and" of 4 into the next bar, at `bpm` beats a minute. The
// eighths give the line a groove unit of an eighth, the figure on which a
// stop came on the "and" of 4 of every whole note.
convtest::Bytes WholeNoteSong(int bpm)
{
    const int keys[] = {28, 40, 31, 43, 33, 45, 36, 26, 38, 29, 40, 28};
    std::vector<At> events;
    for (uint32_t b = 0; b < 12; ++b) {
        const uint32_t t = 1920 + b * 1920;
        const int key = keys[b];
        if (b % 3 == 2) {
            events.push_back(NoteOn(t, 0, key, 80));
            events.push_back(NoteOff(t + 1680, 0, key));
            events.push_back(NoteOn(t + 1680, 0, key + 2, 80));
            events.push_back(NoteOff(t + 1920, 0, key + 2));
        } else {
            events.push_back(NoteOn(t, 0, key, 80));
            events.push_back(NoteOff(t + 1920, 0, key));
        }
    }
    const uint32_t micros = uint32_t(60000000 / bpm);
    const At tempo = {0, {0xFF, 0x51, 0x03, uint8_t(micros >> 16), uint8_t(micros >> 8), uint8_t(micros)}};
    return convtest::Song({{0, convtest::FingerBass, 40, 0, 480, 400, events}}, {convtest::FourFour(0), tempo});
}

struct WholeNoteCase {
    const char* voice;
    const char* preset;
    int bpm;
};

void PrintTo(const WholeNoteCase& c, std::ostream* os) { *os << c.voice << " at " << c.bpm; }

class BassWholeNoteTest : public ::testing::TestWithParam<WholeNoteCase> {};

// Every bass voice lets a whole note ring: it sounds at least 0.9 of its
// length, and no dead note is played while it rings (the soft stop as it
// ends comes in its last twentieth, where the next note begins). Nothing
// is played before the part's first written note: there is nothing to
// stop there.
TEST_P(BassWholeNoteTest, LetsAWholeNoteRingAndPlaysNothingBeforeTheFirst)
{
    const WholeNoteCase& wc = GetParam();
    const Converted c = convtest::ConvertOnePart(WholeNoteSong(wc.bpm), wc.voice);
    EXPECT_EQ(c.preset, wc.preset);
    Measured m;
    Measure(c, m);
    EXPECT_FALSE(m.measure.preFirst) << m.measure.preFirstMs << " ms before the first written note";

    const LONG bar = 4 * LONG(m.source.BeatTicksAt(0));
    size_t wholes = 0;
    for (const NotePair& pair : m.pairs) {
        const PlayedNote& written = *pair.source;
        if (written.length < bar)
            continue;
        ++wholes;
        SCOPED_TRACE("whole note at tick " + std::to_string(written.tick));
        EXPECT_GE(double(pair.converted->length), 0.9 * double(written.length));
        for (const PlayedNote& n : m.converted)
            if (IsDead(n))
                EXPECT_FALSE(n.tick > written.tick + written.length / 20 &&
                             n.tick < written.tick + written.length * 19 / 20)
                    << "dead note at " << n.tick;
    }
    EXPECT_EQ(wholes, 8u) << "every whole note is paired";
}

const WholeNoteCase kWholeNoteCases[] = {
    {"AcousticBass", "17.pr5", 80},        {"AcousticBass", "17.pr5", 120},
    {"ElectricBass(Normal)", "18.pr5", 80}, {"ElectricBass(Normal)", "18.pr5", 120},
    {"ElectricBass(Slap)", "18_1.pr5", 80}, {"ElectricBass(Slap)", "18_1.pr5", 120},
    {"VintageRound", "18_2.pr5", 80},       {"VintageRound", "18_2.pr5", 120},
    {"VintageFlat", "18_3.pr5", 80},        {"VintageFlat", "18_3.pr5", 120},
    {"PickBass", "19.pr5", 80},             {"PickBass", "19.pr5", 120},
    {"VintagePick", "19_1.pr5", 80},        {"VintagePick", "19_1.pr5", 120},
    {"FretlessBass", "20.pr5", 80},         {"FretlessBass", "20.pr5", 120},
};

INSTANTIATE_TEST_SUITE_P(Voices, BassWholeNoteTest, ::testing::ValuesIn(kWholeNoteCases),
                         [](const ::testing::TestParamInfo<WholeNoteCase>& info) {
                             std::string name = std::string(info.param.voice) + "_" + std::to_string(info.param.bpm);
                             for (char& ch : name)
                                 if (!std::isalnum(static_cast<unsigned char>(ch)))
                                     ch = '_';
                             return name;
                         });

} // namespace
