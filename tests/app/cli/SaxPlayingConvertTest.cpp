// How the tenor-sax presets play a line, measured as the musical check
// measures a song: a small sax line made here, converted with the hot voice
// the program picks for a tenor sax and with the smooth one chosen, and the
// converted part set beside its source. A saxophonist keeps the line's
// dynamics, holds each note to the breath, sings the long notes with
// vibrato and leaves the short ones plain.

#include "app/core/ConversionTestSupport.h"

#include "platform/FileAccess.h"
#include "rulegen/groups/RuleSmithParamSet.h"
#include "rulegen/groups/vibrato/RuleSmithDataVibrato.h"
#include "rulegen/groups/vibrato/VibGeneral.h"
#include "tools/music/MusicCheck.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <map>
#include <set>

namespace {

using convtest::At;
using convtest::Bytes;
using convtest::NoteOff;
using convtest::NoteOn;

constexpr int TenorSax = 66; // 0-based

using Converted = convtest::ConvertedPart;

// The source and the converted song of a tenor-sax part on channel 1, with
// the voice named `voice` chosen (the program's own choice where empty), in
// one seed.
Converted ConvertSax(const std::vector<At>& events, const std::string& voice)
{
    return convtest::ConvertOnePart(convtest::Song({{0, TenorSax, 60, 0, 480, 400, events}}), voice);
}

// Eight bars from bar 2 at 120 a minute, as a tenor plays a ballad chorus:
// two-bar phrases, a bar of eighth notes that climb and swell into a long
// note held for three and a half beats (1.75 s), a breath before the next
// phrase; the phrases start soft and grow to a loud last one, whose long
// note ends the line.
std::vector<At> BalladLine()
{
    std::vector<At> events;
    const int run[] = {0, 2, 4, 5, 7, 9, 7, 5};
    const int base[] = {50, 62, 74, 88};
    const int roots[] = {60, 62, 57, 60};
    for (uint32_t phrase = 0; phrase < 4; ++phrase) {
        const uint32_t start = 1920 + phrase * 3840;
        for (uint32_t i = 0; i < 8; ++i) {
            const uint32_t t = start + i * 240;
            const int key = roots[phrase] + run[i];
            events.push_back(NoteOn(t, 0, key, base[phrase] + int(i) * 3));
            events.push_back(NoteOff(t + 220, 0, key));
        }
        const int key = roots[phrase] + 12;
        events.push_back(NoteOn(start + 1920, 0, key, base[phrase] + 20));
        events.push_back(NoteOff(start + 1920 + 1680, 0, key));
    }
    return events;
}

struct SaxVoice {
    const char* name;
    const char* voice; // chosen; empty for the program's own choice
    const char* preset;
};

const SaxVoice kVoices[] = {{"hot", "", "83_2.pr5"}, {"smooth", "TenorSax(Smooth)", "83_1.pr5"}};

void PrintTo(const SaxVoice& voice, std::ostream* os) { *os << voice.name; }

class SaxPlayingConvertTest : public ::testing::TestWithParam<SaxVoice> {};

// Each tenor voice plays the line with its dynamics, at its written lengths,
// with no note pushed to the floor, vibrato on every long note and none on
// the eighths, and leaves the wheel centred.
TEST_P(SaxPlayingConvertTest, PlaysTheLineWithItsDynamicsLengthsAndVibrato)
{
    const SaxVoice& voice = GetParam();
    const std::vector<At> line = BalladLine();
    const Converted c = ConvertSax(line, voice.voice);
    EXPECT_EQ(c.preset, voice.preset);

    SongNotes source, converted;
    ASSERT_TRUE(ReadSongNotesBytes(c.source, "source.mid", source).ok);
    ASSERT_TRUE(ReadSongNotesBytes(c.written, "converted.mid", converted).ok);
    std::string skipped;
    const std::vector<ChannelMeasure> channels = MeasureSong(source, converted, skipped);
    ASSERT_EQ(channels.size(), 1u) << skipped;
    const ChannelMeasure& cm = channels.front();

    EXPECT_EQ(cm.pairs, line.size() / 2) << "every note of the line is played";
    EXPECT_EQ(cm.quietHits, 0u) << "of " << cm.quietBase << " firm notes";
    ASSERT_TRUE(cm.dynR.has_value());
    EXPECT_GE(*cm.dynR, 0.5) << "the line keeps its dynamics";
    ASSERT_FALSE(cm.durRatios.empty());
    std::vector<double> dur = cm.durRatios;
    std::sort(dur.begin(), dur.end());
    EXPECT_GE(dur[dur.size() / 2], 0.75) << "notes are held to the breath";
    EXPECT_GE(dur.front(), 0.5) << "no note is cut to a stub";
    EXPECT_FALSE(cm.bentEnd);
    EXPECT_EQ(cm.longNotes, 4u);
    EXPECT_EQ(cm.vibratoNotes, cm.longNotes) << "every long note is sung with vibrato";

    // No vibrato on the eighths: the wheel moves only while a long note
    // sounds (a change or two where one note hands over to the next).
    const uint16_t track = converted.TrackChannelsOf(0);
    for (int ch = 0; ch < 16; ++ch) {
        if (!((track >> ch) & 1))
            continue;
        const ChannelPart& part = converted.channels[size_t(ch)];
        for (const PlayedNote& n : part.notes) {
            if (n.key >= FirstSwitchKey || n.length >= 960)
                continue;
            const auto during = std::count_if(part.changes.begin(), part.changes.end(), [&](const ChannelChange& w) {
                return w.kind == ChangeKind::PitchWheel && w.tick > n.tick && w.tick < n.tick + n.length;
            });
            EXPECT_LT(during, 3) << "wheel moves under a short note at " << n.tick;
        }
    }
}

// Two bars of slurred eighth notes, each held into the next, swelling from
// 56 to 86 two steps at a time, then a rest: the written crescendo of one
// breath.
std::vector<At> SlurredSwell()
{
    std::vector<At> events;
    for (uint32_t i = 0; i < 16; ++i) {
        const uint32_t t = 1920 + i * 240;
        const int key = 62 + int(i % 4);
        events.push_back(NoteOn(t, 0, key, 56 + int(i) * 2));
        events.push_back(NoteOff(t + 250, 0, key));
    }
    return events;
}

// The window of the layer table "SX" a velocity lies in: each layer has 21
// velocities from 1, the falls 22.
int LayerWindow(int velocity) { return std::min(5, (velocity - 1) / 21); }

// The notes of the converted part below the switch keys, in time order.
std::vector<PlayedNote> PlayedNotesOf(const SongNotes& song)
{
    std::vector<PlayedNote> notes;
    const uint16_t track = song.TrackChannelsOf(0);
    for (int ch = 0; ch < 16; ++ch)
        if ((track >> ch) & 1)
            for (const PlayedNote& n : song.channels[size_t(ch)].notes)
                if (n.key < FirstSwitchKey)
                    notes.push_back(n);
    std::stable_sort(notes.begin(), notes.end(),
                     [](const PlayedNote& a, const PlayedNote& b) { return a.tick < b.tick; });
    return notes;
}

// The played notes of a sax line converted with the voice named `voice`;
// none when the written song cannot be read.
std::vector<PlayedNote> ConvertedNotes(const std::vector<At>& events, const std::string& voice)
{
    SongNotes converted;
    if (!ReadSongNotesBytes(ConvertSax(events, voice).written, "converted.mid", converted).ok) {
        ADD_FAILURE() << "the converted song cannot be read";
        return {};
    }
    return PlayedNotesOf(converted);
}

// A swell written in small steps rises note by note on the layer that
// plays it: no note of the breath comes out softer than the one before it
// on the same velocity window (the last note, which ends the phrase, aside).
TEST_P(SaxPlayingConvertTest, ASlurredSwellRisesNoteByNote)
{
    const SaxVoice& voice = GetParam();
    const std::vector<At> swell = SlurredSwell();
    const std::vector<PlayedNote> notes = ConvertedNotes(swell, voice.voice);
    ASSERT_EQ(notes.size(), swell.size() / 2) << "every note of the swell is played once";
    int sameWindow = 0;
    for (size_t i = 1; i + 1 < notes.size(); ++i) {
        if (LayerWindow(notes[i].velocity) != LayerWindow(notes[i - 1].velocity))
            continue;
        ++sameWindow;
        EXPECT_GE(notes[i].velocity, notes[i - 1].velocity) << "note " << i << " at " << notes[i].tick;
    }
    EXPECT_GE(sameWindow, 8) << "the slurred notes share a layer";
}

// Four times a two-bar riff written at one velocity, as a band chart's sax
// plays it: two short eighths, a quarter slurred into a note held for three
// and a half beats, a breath, then a quarter slurred into a short one and a
// rest.
std::vector<At> RiffAtOneVelocity()
{
    struct Note { uint32_t at, length; int key; };
    const Note riff[] = {{0, 110, 67}, {240, 110, 65}, {480, 490, 67}, {960, 1700, 70}, {2880, 490, 72},
                         {3360, 300, 70}};
    std::vector<At> events;
    for (uint32_t pass = 0; pass < 4; ++pass)
        for (const Note& n : riff) {
            const uint32_t t = 1920 + pass * 3840 + n.at;
            events.push_back(NoteOn(t, 0, n.key, 96));
            events.push_back(NoteOff(t + n.length, 0, n.key));
        }
    return events;
}

// Notes the arranger wrote at one velocity keep one velocity on each layer
// that plays them: short or long, on a strong beat or at a phrase's end,
// none is made softer or louder than its neighbours on the same window.
TEST_P(SaxPlayingConvertTest, NotesWrittenAtOneVelocityKeepItOnEachLayer)
{
    const SaxVoice& voice = GetParam();
    const std::vector<At> riff = RiffAtOneVelocity();
    const std::vector<PlayedNote> notes = ConvertedNotes(riff, voice.voice);
    ASSERT_EQ(notes.size(), riff.size() / 2) << "every note of the riff is played once";
    std::map<int, std::set<int>> velocitiesOfWindow;
    for (const PlayedNote& n : notes)
        velocitiesOfWindow[LayerWindow(n.velocity)].insert(n.velocity);
    for (const auto& [window, velocities] : velocitiesOfWindow)
        EXPECT_EQ(velocities.size(), 1u) << "window " << window << " from " << *velocities.begin() << " to "
                                         << *velocities.rbegin();
}

// Eight bars of detached half notes, each with room after it, as a band
// chart's sax plays a riff: the phrase swells from 50 to 106 and falls back.
std::vector<At> HalfNoteRiff()
{
    std::vector<At> events;
    const int keys[] = {62, 65, 67, 69, 67, 65, 62, 60};
    for (uint32_t i = 0; i < 16; ++i) {
        const uint32_t t = 1920 + i * 960;
        const int key = keys[i % 8];
        const int velocity = 50 + int(i < 8 ? i : 15 - i) * 8;
        events.push_back(NoteOn(t, 0, key, velocity));
        events.push_back(NoteOff(t + 720, 0, key));
    }
    return events;
}

// The growl takes any note of a quarter to a half with room after it: the
// hot voice, which every band-chart sax is converted with, plays such a
// riff with no growl, the smooth one growls some of it.
TEST(SaxGrowlConvertTest, TheHotVoiceLeavesARiffUngrowledAndTheSmoothOneGrowls)
{
    const std::vector<At> riff = HalfNoteRiff();
    for (const SaxVoice& voice : kVoices) {
        SCOPED_TRACE(voice.name);
        const Converted c = ConvertSax(riff, voice.voice);
        EXPECT_EQ(c.preset, voice.preset);
        SongNotes converted;
        ASSERT_TRUE(ReadSongNotesBytes(c.written, "converted.mid", converted).ok);
        int growled = 0;
        for (const PlayedNote& n : PlayedNotesOf(converted))
            growled += n.velocity >= 85 && n.velocity <= 105;
        if (std::string(voice.preset) == "83_2.pr5") {
            EXPECT_EQ(growled, 0) << "no note of the riff on the growl window";
        } else {
            EXPECT_GT(growled, 0) << "the smooth voice growls some note of the riff";
        }
    }
}

// A tenor part on the hot voice at `bpm`, converted: its notes in time order.
std::vector<PlayedNote> ConvertedAt(const std::vector<At>& events, int bpm)
{
    const uint32_t us = 60000000 / uint32_t(bpm);
    const At tempo = {0, {0xFF, 0x51, 0x03, uint8_t(us >> 16), uint8_t(us >> 8), uint8_t(us)}};
    const Converted c = convtest::ConvertOnePart(
        convtest::Song({{0, TenorSax, 60, 0, 480, 400, events}}, {convtest::FourFour(0), tempo}));
    EXPECT_EQ(c.preset, "83_2.pr5");
    SongNotes converted;
    if (!ReadSongNotesBytes(c.written, "converted.mid", converted).ok) {
        ADD_FAILURE() << "the converted song cannot be read";
        return {};
    }
    return PlayedNotesOf(converted);
}

// A note that falls: on the falls window and sounding well past its
// written length (`writtenMs`).
bool Falls(const PlayedNote& n, double writtenMs)
{
    return LayerWindow(n.velocity) == 5 && n.endMs - n.ms > 1.5 * writtenMs;
}

// Phrases of two eighths and a short note with a rest of one and a half to
// two beats after it, at 200 a minute: the hot voice lets the phrases' last
// notes fall away, and each fall ends with a breath left before the next
// note, as it does at a slow tempo.
TEST(SaxFallsConvertTest, AFallAtAFastTempoLeavesTheRestABreath)
{
    std::vector<At> events;
    std::vector<double> writtenMs, restsMs; // the rest after each note
    const double msPerTick = 60000.0 / 200 / 480;
    uint32_t t = 1920;
    for (uint32_t phrase = 0; phrase < 6; ++phrase) {
        const int key = 60 + int(phrase % 3) * 2;
        const uint32_t length = phrase % 2 ? 360 : 240;
        const uint32_t step = phrase % 2 ? 1200 : 960;
        const uint32_t lengths[] = {220, 220, length}, steps[] = {240, 240, step};
        for (int i = 0; i < 3; ++i) {
            events.push_back(NoteOn(t, 0, key + 2 * i, 100));
            events.push_back(NoteOff(t + lengths[i], 0, key + 2 * i));
            writtenMs.push_back(lengths[i] * msPerTick);
            restsMs.push_back((steps[i] - lengths[i]) * msPerTick);
            t += steps[i];
        }
    }
    const std::vector<PlayedNote> notes = ConvertedAt(events, 200);
    ASSERT_EQ(notes.size(), restsMs.size());
    int falls = 0;
    for (size_t i = 2; i + 1 < notes.size(); i += 3) {
        falls += Falls(notes[i], writtenMs[i]);
        const double silentMs = notes[i + 1].ms - notes[i].endMs;
        EXPECT_GE(silentMs, 50) << "note " << i << " at " << notes[i].tick;
        EXPECT_GE(silentMs, restsMs[i] / 4) << "note " << i << " at " << notes[i].tick;
    }
    EXPECT_GE(falls, 3) << "the phrases' last notes fall away";
}

// A section's riff at 148 a minute: three-note stabs of 0.6 beat, 1.25 to
// 2.75 beats apart, for four bars, then a bar's rest, then two bars more to
// the part's end. The section plays the stabs short, as written, and falls
// off the riff's last stab before the rest and the part's last.
TEST(SaxFallsConvertTest, ARiffFallsOffItsLastStabOnly)
{
    const uint32_t onsets[] = {0, 840, 1440, 2520, 3240, 3840, 4920, 5520, 6600, 7080};
    const int chord[] = {59, 62, 67};
    std::vector<At> events;
    std::vector<uint32_t> heads;
    // The second run five bars after the first: the first's last stab, at
    // 7080, leaves more than a bar's rest.
    for (uint32_t run = 0; run < 2; ++run)
        for (size_t i = 0; i < (run ? 5u : 10u); ++i) {
            const uint32_t t = 1920 + run * 9600 + onsets[i];
            heads.push_back(t);
            for (int key : chord) {
                events.push_back(NoteOn(t, 0, key, 70));
                events.push_back(NoteOff(t + 288, 0, key));
            }
        }
    const std::vector<PlayedNote> notes = ConvertedAt(events, 148);
    ASSERT_EQ(notes.size(), heads.size() * 3);
    const double writtenMs = 288 * 60000.0 / 148 / 480;
    const std::set<size_t> last = {9, heads.size() - 1}; // before the bar's rest, and the part's end
    for (size_t i = 0; i < heads.size(); ++i) {
        int fell = 0;
        for (int k = 0; k < 3; ++k)
            fell += Falls(notes[i * 3 + size_t(k)], writtenMs);
        if (last.count(i))
            EXPECT_EQ(fell, 3) << "stab " << i << " at " << heads[i] << " ends the riff";
        else
            EXPECT_EQ(fell, 0) << "stab " << i << " at " << heads[i];
    }
}

// The wheel's values under the first note of a converted part, by tick.
struct SungNote {
    LONG onset = -1;
    std::map<LONG, int> bends; // off the centre
};

SungNote FirstNoteBends(const Bytes& written)
{
    SungNote out;
    SongNotes song;
    if (!ReadSongNotesBytes(written, "converted.mid", song).ok) {
        ADD_FAILURE() << "the converted song cannot be read";
        return out;
    }
    const std::vector<PlayedNote> notes = PlayedNotesOf(song);
    if (notes.empty())
        return out;
    const PlayedNote& first = notes.front();
    out.onset = first.tick;
    for (const ChannelChange& c : song.channels[size_t(first.channel)].changes)
        if (c.kind == ChangeKind::PitchWheel && c.tick >= first.tick && c.tick < first.tick + first.length)
            out.bends[c.tick] = c.value - WheelCentre;
    return out;
}

// A long note's vibrato as each voice's design gives it: it comes in a while
// after the note has spoken and swells to its full depth over a while more,
// each a share of a beat at the vibrato's speed (the hot voice's 88, the
// smooth voice's the group's 100). The swell is read against the same
// vibrato converted with none: each bend of the swell is the whole
// vibrato's bend at that time scaled by the time since the vibrato came in
// over the swell's length (to the wheel's step either way), and every bend
// after the swell is the whole vibrato's.
TEST(SaxVibratoConvertTest, ALongNoteSwellsIntoItsVibratoAtTheVoicesTimes)
{
    struct Case {
        const char* name;
        const char* voice;
        const char* preset;
        LONG delay; // ticks of the written song's 960 a quarter after the note sounds
        double swell;
        int swelled, after; // bends of 40 or more compared, at least
    };
    const Case cases[] = {
        // 0.6 and 1.6 beats: comes in after the note has spoken, and swells.
        {"smooth", "TenorSax(Smooth)", "83_1.pr5", 576, 1536, 12, 40},
        // 0.4 and 1.0 beats, at the speed of 88: slower and sooner.
        {"hot", "", "83_2.pr5", 336, 743.4, 8, 0},
    };
    // A note held two bars from bar 2, then a short one.
    const std::vector<At> line = {NoteOn(1920, 0, 62, 80), NoteOff(5760, 0, 62), NoteOn(7680, 0, 64, 80),
                                  NoteOff(7920, 0, 64)};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Converted sung = ConvertSax(line, c.voice);
        ASSERT_EQ(sung.preset, c.preset);
        const Converted whole = convtest::ConvertOnePart(
            convtest::Song({{0, TenorSax, 60, 0, 480, 400, line}}), c.voice, [&](const fs::path& folder) {
                CRuleSmithParamSet set;
                ASSERT_TRUE(set.LoadFile(folder / c.preset).ok);
                for (const auto& item : set.Vibrato().Items())
                    if (auto* vibrato = dynamic_cast<CVibGeneral*>(item.get()); vibrato && vibrato->m_strName == "Vib1")
                        vibrato->m_dAt = 0;
                ASSERT_TRUE(WriteFileAtomically(folder / c.preset, set.Store()).ok());
            });
        const SungNote swelling = FirstNoteBends(sung.written), full = FirstNoteBends(whole.written);
        ASSERT_FALSE(swelling.bends.empty()) << "the long note has its vibrato";
        ASSERT_EQ(swelling.onset, full.onset);
        const LONG comesIn = swelling.bends.begin()->first;
        EXPECT_NEAR(double(comesIn - swelling.onset), double(c.delay), 1.0) << "the vibrato comes in";
        ASSERT_EQ(full.bends.begin()->first, comesIn);
        int swelled = 0, after = 0;
        for (const auto& [tick, bend] : swelling.bends) {
            // Compared where both move the wheel at the same tick: past the
            // swell the hot voice's steps lie off those of the whole vibrato.
            const auto whole = full.bends.find(tick);
            if (whole == full.bends.end())
                continue;
            const double share = std::min(1.0, double(tick - comesIn) / c.swell);
            EXPECT_NEAR(bend, whole->second * share, 1.01) << "at " << tick << ", " << share << " of the swell";
            (share < 1 ? swelled : after) += std::abs(whole->second) >= 40;
        }
        EXPECT_GE(swelled, c.swelled) << "bends of the swell compared";
        EXPECT_GE(after, c.after) << "bends of the whole vibrato compared";
    }
}

INSTANTIATE_TEST_SUITE_P(Voices, SaxPlayingConvertTest, ::testing::ValuesIn(kVoices),
                         [](const ::testing::TestParamInfo<SaxVoice>& info) { return std::string(info.param.name); });

} // namespace
