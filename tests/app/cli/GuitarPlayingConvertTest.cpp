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
#include <cmath>
#include <map>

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

// A case's voice name as a test name: its blanks made underscores.
template <class Case>
std::string VoiceName(const testing::TestParamInfo<Case>& info)
{
    std::string name = info.param.name;
    std::replace(name.begin(), name.end(), ' ', '_');
    return name;
}

// The pitch wheel of a converted song in cents, each change with its tick
// (960 a quarter) and channel, under the bend range the song sets for the
// channel (registered parameter 0; two semitones where it sets none).
struct WheelAt {
    long tick;
    int channel;
    double cents;
};

std::vector<WheelAt> WheelCents(const Bytes& file)
{
    smftest::TestDoc t;
    EXPECT_TRUE(t.Read(file)) << t.LastMessage();
    struct Range {
        int msb = 127, lsb = 127, semitones = 2;
    };
    std::map<int, Range> ranges;
    std::vector<WheelAt> out;
    for (const CTrack* track : t.doc.GetTrackList())
        for (const CBlock* block : track->GetBlockList())
            for (const CSongEvent* e : block->GetEventList()) {
                const SongEventRecord& r = e->Record();
                Range& range = ranges[int(r.channel)];
                if (r.type == EventType::ControlChange) {
                    if (r.data[0] == 101)
                        range.msb = r.data[1];
                    else if (r.data[0] == 100)
                        range.lsb = r.data[1];
                    else if (r.data[0] == 99 || r.data[0] == 98)
                        range.msb = range.lsb = 127;
                    else if (r.data[0] == 6 && range.msb == 0 && range.lsb == 0)
                        range.semitones = r.data[1];
                } else if (r.type == EventType::PitchBend) {
                    const int wheel = ((r.data[1] << 7) | r.data[0]) - 8192;
                    out.push_back({long(block->GetStart() + r.time), int(r.channel),
                                   wheel * 100.0 * range.semitones / 8192});
                }
            }
    std::stable_sort(out.begin(), out.end(), [](const WheelAt& a, const WheelAt& b) { return a.tick < b.tick; });
    return out;
}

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
                         VoiceName<CompingCase>);

// A jazz comper strikes a light voicing quickly, and the stroke's time
// grows with the strings it crosses: eight bars of quarter-note chords at
// 120 a minute from bar 2 at 84, a triad, a four-note voicing and a
// six-string chord, each strummed within its bounds and each longer than
// the one with fewer strings (at the steel player's speed the triad raked
// over 49 ms).
TEST(GuitarComping, AJazzComperStrikesALightVoicingQuickly)
{
    struct Case {
        const char* what;
        std::vector<int> keys;
        double low, high;
    };
    const Case cases[] = {
        {"a triad", {60, 64, 67}, 10, 25},
        {"a four-note voicing", {55, 60, 64, 67}, 10, 32},
        {"six strings", {40, 47, 52, 55, 59, 64}, 15, 45},
    };
    double fewer = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<At> events;
        for (uint32_t i = 0; i < 32; ++i)
            for (int key : c.keys) {
                events.push_back(NoteOn(1920 + i * 480, 0, key, 84));
                events.push_back(NoteOff(1920 + i * 480 + 440, 0, key));
            }
        const Converted converted = ConvertGuitar(26, events);
        const ChannelMeasure m = Measure(converted);
        const std::optional<double> strum = MusicMath::Median(m.strumMs);
        ASSERT_TRUE(strum.has_value());
        EXPECT_GE(*strum, c.low);
        EXPECT_LE(*strum, c.high);
        EXPECT_GT(*strum, fewer);
        fewer = *strum;
    }
}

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
    {"nylon", 24, true},
    {"steel", 25, true},
};

class GuitarLead : public testing::TestWithParam<VibratoCase> {};

// The lead, jazz, nylon and steel players shake most of their held melody
// notes with the pitch wheel and bring the wheel back to the centre by the
// song's end; the acoustic players' shake comes in later.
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
    // Where the shake begins: a lead player's within the first quarter of
    // a note held a bar, an acoustic player's later, once the note has rung.
    size_t late = 0;
    for (const ChannelPart& part : song.channels)
        for (const PlayedNote& n : part.notes) {
            if (n.key >= FirstSwitchKey || n.length < 3000)
                continue;
            bool early = false;
            for (const ChannelChange& ch : part.changes)
                early = early || (ch.kind == ChangeKind::PitchWheel && ch.tick > n.tick + n.length / 8 &&
                                  ch.tick < n.tick + n.length / 4 && ch.value > WheelCentre + 40);
            late += !early;
        }
    if (c.shakes && (c.program == 24 || c.program == 25))
        EXPECT_GE(late, 6u);
}

INSTANTIATE_TEST_SUITE_P(Presets, GuitarLead, testing::ValuesIn(kVibrato),
                         VoiceName<VibratoCase>);

// A bossa-nova comping bar as an accompaniment arrangement writes it, one
// chord of four strings a bar from bar 2 (the strings struck 15 ticks
// apart): a chord on the beat held an eighth, two chords of a dotted
// sixteenth's length on the off-beat and the next beat, a rest, a dotted
// eighth on three, an eighth on four and a short one after it.
std::vector<At> BossaComping()
{
    const int chords[4][4] = {{50, 53, 57, 60}, {48, 51, 55, 58}, {43, 50, 53, 57}, {45, 52, 55, 60}};
    struct Stroke {
        uint32_t at, length;
    };
    const Stroke bar[] = {{0, 240}, {240, 192}, {480, 192}, {960, 360}, {1440, 240}, {1680, 192}};
    std::vector<At> events;
    for (uint32_t b = 0; b < 16; ++b)
        for (const Stroke& s : bar)
            for (uint32_t i = 0; i < 4; ++i) {
                const uint32_t t = 1920 + b * 1920 + s.at + i * 15;
                events.push_back(NoteOn(t, 0, chords[b % 4][i], s.at == 0 ? 84 : 70));
                events.push_back(NoteOff(t + s.length - i * 15, 0, chords[b % 4][i]));
            }
    return events;
}

class GuitarAccompaniment : public testing::TestWithParam<VibratoCase> {};

// A strummer lets each chord ring to the next stroke or to the rest: the
// strings keep most of their written length (the grooving lengths cut these
// eighths to under half of theirs, and the chord before each rest to a
// quarter), and no string stops before a quarter of its length.
TEST_P(GuitarAccompaniment, ChordsRingTheirWrittenLength)
{
    const VibratoCase& c = GetParam();
    const Converted converted = ConvertGuitar(c.program, BossaComping());
    SCOPED_TRACE(converted.preset);
    const ChannelMeasure m = Measure(converted);
    ASSERT_GE(m.pairs, 16u * 6 * 4 * 9 / 10);
    const std::optional<double> dur = MusicMath::Median(m.durRatios);
    ASSERT_TRUE(dur.has_value());
    EXPECT_GE(*dur, 0.75);
    const double shortest = *std::min_element(m.durRatios.begin(), m.durRatios.end());
    EXPECT_GE(shortest, 0.25) << "no string is choked as soon as struck";
}

INSTANTIATE_TEST_SUITE_P(Presets, GuitarAccompaniment, testing::ValuesIn(kVibrato),
                         VoiceName<VibratoCase>);

// A lead line in A minor from bar 2 at 480 a quarter, twice over: steps up
// and down a whole tone around held notes, a rise that returns, phrases
// opened after a rest, the shapes a guitarist bends and lets down.
std::vector<At> BentLead()
{
    struct Note {
        double beat;
        int key;
        double beats;
        int velocity;
    };
    const Note phrase[] = {{0, 72, 0.5, 90},    {0.5, 74, 1.5, 100}, {2, 76, 0.5, 96},   {2.5, 74, 0.5, 88},
                           {3, 72, 1, 92},      {4, 69, 0.5, 86},    {4.5, 72, 0.5, 90}, {5, 74, 0.5, 94},
                           {5.5, 72, 2.5, 98},  {9, 76, 3, 104},     {12, 79, 0.5, 96},  {12.5, 76, 0.5, 90},
                           {13, 74, 3, 100},    {16, 74, 0.25, 86},  {16.25, 76, 1.75, 104}, {18, 74, 2, 96},
                           {20, 72, 0.5, 88},   {20.5, 74, 0.5, 92}, {21, 76, 3, 106}};
    std::vector<At> events;
    for (uint32_t rep = 0; rep < 2; ++rep)
        for (const Note& n : phrase) {
            const uint32_t t = 1920 + rep * 24 * 480 + uint32_t(n.beat * 480);
            events.push_back(NoteOn(t, 0, n.key, n.velocity - 4 * int(rep)));
            events.push_back(NoteOff(t + uint32_t(n.beats * 480), 0, n.key));
        }
    return events;
}

class GuitarBends : public testing::TestWithParam<VibratoCase> {};

// A guitarist bends in tune: where the wheel rises a half tone or more and
// holds, it holds within 20 cents of the semitone it reaches for (the group's
// own pitch offset left a whole-tone bend at 140-180 cents).
TEST_P(GuitarBends, HeldBendsLandInTune)
{
    const VibratoCase& c = GetParam();
    const Converted converted = ConvertGuitar(c.program, BentLead());
    SCOPED_TRACE(converted.preset);
    const std::vector<WheelAt> wheel = WheelCents(converted.written);
    // A held bend: the top of a rise, 50 cents or more and over 5 cents
    // above the change before it, that the channel's next change keeps or
    // lowers no sooner than 40 ticks on.
    size_t bends = 0;
    for (size_t i = 1; i + 1 < wheel.size(); ++i) {
        const WheelAt& w = wheel[i];
        const bool top = w.cents >= 50 && wheel[i - 1].cents < w.cents - 5 && wheel[i + 1].channel == w.channel &&
                         wheel[i + 1].cents <= w.cents && wheel[i + 1].tick - w.tick >= 40;
        if (!top)
            continue;
        ++bends;
        const double semitones = std::round(w.cents / 100);
        EXPECT_NEAR(w.cents, semitones * 100, 20.0) << "a bend at tick " << w.tick;
    }
    EXPECT_GE(bends, 2u);
}

INSTANTIATE_TEST_SUITE_P(Presets, GuitarBends, testing::ValuesIn(kVibrato),
                         VoiceName<VibratoCase>);

} // namespace
