#include "tools/music/MusicCheck.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

// Songs made by hand at 120 a minute (960 ticks = 500 ms), format 1, one
// track chunk a source channel unless a test gives the chunks.
PlayedNote N(LONG tick, int key, int velocity, LONG length = 480, int channel = 0)
{
    PlayedNote n;
    n.tick = tick;
    n.length = length;
    n.key = key;
    n.velocity = velocity;
    n.channel = channel;
    n.ms = double(tick) / 1.92;
    n.endMs = double(tick + length) / 1.92;
    return n;
}

ChannelChange Wheel(LONG tick, int value, int channel = 0)
{
    return {tick, double(tick) / 1.92, channel, ChangeKind::PitchWheel, value};
}

SongNotes Song(const std::string& name)
{
    SongNotes s;
    s.path = name;
    s.format = 1;
    s.barTicks = {0, 3840, 7680, 11520};
    return s;
}

// A source channel of the program with these notes, and its conversion on
// a Lumo voice of the same channel in a track of its own.
struct Pair {
    SongNotes source = Song("src.mid");
    SongNotes converted = Song("src_lumo.mid");
    Pair(int program, std::vector<PlayedNote> sourceNotes, std::vector<PlayedNote> convertedNotes, int channel = 0)
    {
        source.channels[size_t(channel)].program = program;
        source.channels[size_t(channel)].notes = std::move(sourceNotes);
        converted.channels[size_t(channel)].program = 25;
        converted.channels[size_t(channel)].lumo = true;
        converted.channels[size_t(channel)].notes = std::move(convertedNotes);
        converted.chunks = {{"", 0}, {"", uint16_t(1u << channel)}};
    }
    std::vector<ChannelMeasure> Measure() const
    {
        std::string skipped;
        return MeasureSong(source, converted, skipped);
    }
    ChannelMeasure One() const
    {
        std::vector<ChannelMeasure> m = Measure();
        EXPECT_EQ(m.size(), 1u);
        return m.empty() ? ChannelMeasure{} : m.front();
    }
};

std::vector<PlayedNote> Line(const std::vector<int>& velocities, LONG step = 480, int key = 60)
{
    std::vector<PlayedNote> notes;
    for (size_t i = 0; i < velocities.size(); ++i)
        notes.push_back(N(LONG(i) * step, key + int(i % 5), velocities[i]));
    return notes;
}

TEST(MusicCheckPairing, PairsByKeyAndNearestOnsetWithinABeat)
{
    struct Case {
        const char* name;
        std::vector<PlayedNote> source, converted;
        std::vector<std::pair<LONG, LONG>> pairs; // source tick, converted tick
    };
    const Case cases[] = {
        {"same onset", {N(0, 60, 90)}, {N(0, 60, 50)}, {{0, 0}}},
        {"nearer of two", {N(1000, 60, 90)}, {N(900, 60, 50), N(1050, 60, 50)}, {{1000, 1050}}},
        {"earlier of two as near", {N(1000, 60, 90)}, {N(900, 60, 50), N(1100, 60, 50)}, {{1000, 900}}},
        {"a beat away", {N(1000, 60, 90)}, {N(1960, 60, 50)}, {{1000, 1960}}},
        {"just over a beat", {N(1000, 60, 90)}, {N(1961, 60, 50), N(38, 60, 50)}, {}},
        {"another key", {N(0, 60, 90)}, {N(0, 61, 50)}, {}},
        {"one to one", {N(0, 60, 90), N(100, 60, 90)}, {N(60, 60, 50)}, {{0, 60}}},
        {"a repeated key moved late keeps its order",
         {N(0, 40, 90), N(480, 40, 90), N(960, 40, 90)},
         {N(300, 40, 50), N(780, 40, 50), N(1260, 40, 50)},
         {{0, 300}, {480, 780}, {960, 1260}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::pair<LONG, LONG>> got;
        for (const NotePair& p : PairNotes(c.source, c.converted))
            got.emplace_back(p.source->tick, p.converted->tick);
        EXPECT_EQ(got, c.pairs);
    }
}

TEST(MusicCheckPairing, OnsetGroupsStartWithinTheSpreadOfTheirFirstNote)
{
    const std::vector<PlayedNote> notes = {N(0, 60, 90), N(9, 64, 90), N(19, 67, 90), N(20, 72, 90), N(960, 60, 90),
                                           N(961, 64, 90)};
    // 9.9 ms is 19 ticks: the note at 20 begins a group of its own.
    EXPECT_EQ(Onsets(notes, 9.9, 3), (std::vector<std::vector<size_t>>{{0, 1, 2}}));
    EXPECT_EQ(Onsets(notes, 9.9, 2), (std::vector<std::vector<size_t>>{{0, 1, 2}, {4, 5}}));
}

TEST(MusicCheckMeasures, DynamicsCorrelateOnChannelsThatVary)
{
    struct Case {
        const char* name;
        std::vector<int> source, converted;
        std::optional<double> r;
    };
    const Case cases[] = {
        // Ranks of the converted: 1 3 2 4 6 5 7 8; d^2 sums to 4.
        {"eight notes", {40, 50, 60, 70, 80, 90, 100, 110}, {20, 30, 25, 40, 50, 45, 60, 70}, 1 - 24.0 / 504},
        {"all at one velocity out", {40, 50, 60, 70, 80, 90, 100, 110}, {30, 30, 30, 30, 30, 30, 30, 30}, std::nullopt},
        {"seven notes", {40, 50, 60, 70, 80, 90, 100}, {20, 30, 40, 50, 60, 70, 80}, std::nullopt},
        // A standard deviation of 4.9: too even a source to say anything.
        {"an even source", {80, 80, 90, 90, 80, 90, 80, 89}, {20, 30, 40, 50, 60, 70, 80, 90}, std::nullopt},
        // Source ranks 2.5 and 6.5 in turn, converted 1 8 2 7 3 6 4 5.
        {"an s.d. of exactly 5", {80, 90, 80, 90, 80, 90, 80, 90}, {10, 90, 20, 80, 30, 70, 40, 60},
         32 / std::sqrt(32.0 * 42.0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ChannelMeasure m = Pair(24, Line(c.source), Line(c.converted)).One();
        ASSERT_EQ(m.dynR.has_value(), c.r.has_value());
        if (m.dynR) {
            EXPECT_NEAR(*m.dynR, *c.r, 1e-12);
        }
    }
}

TEST(MusicCheckMeasures, AVelocityLiesInTheNarrowestWindowThatHoldsIt)
{
    const LayerWindows windows = {{1, 21}, {22, 42}, {43, 63}, {1, 127}, {100, 100}, {110, 120}, {115, 125}};
    struct Case {
        int velocity;
        size_t window;
    };
    const Case cases[] = {
        {1, 0}, {21, 0}, {22, 1}, {63, 2},
        {64, 3},  // only the whole range holds it
        {100, 4}, // a window of one velocity
        {117, 5}, // two as narrow: the lower
        {122, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.velocity);
        EXPECT_EQ(WindowOf(windows, c.velocity), std::optional<size_t>(c.window));
    }
    EXPECT_FALSE(WindowOf({{1, 21}, {43, 63}}, 30).has_value());
    EXPECT_FALSE(WindowOf({}, 30).has_value());
}

TEST(MusicCheckMeasures, WindowDynamicsFollowTheSourceInsideLayersTheVelocityChose)
{
    // A line rising from 40 to 110: its first four notes tongued, on a
    // layer of velocities 41-127, the last four slurred, on one of 1-40 (the
    // converter chose the layer by the articulation, not the loudness), and
    // each note placed in its window by the line's rise.
    const LayerWindows windows = {{1, 40}, {41, 127}};
    const std::vector<int> source = {40, 50, 60, 70, 80, 90, 100, 110};
    const bool loud[8] = {true, true, true, true, false, false, false, false};
    std::vector<int> out;
    for (size_t i = 0; i < source.size(); ++i) {
        const LayerWindow& w = windows[loud[i] ? 1 : 0];
        out.push_back(w.min + int((w.max - w.min) * double(i) / 7.0 + 0.5));
    }
    Pair p(65, Line(source), Line(out));
    SongLayerTables layers;
    layers[0] = windows;
    std::string skipped;
    const std::vector<ChannelMeasure> m = MeasureSong(p.source, p.converted, skipped, layers);
    ASSERT_EQ(m.size(), 1u);
    ASSERT_TRUE(m[0].dynR && m[0].dynW);
    EXPECT_LT(*m[0].dynR, 0.0);
    EXPECT_DOUBLE_EQ(*m[0].dynW, 1.0);
    EXPECT_TRUE(m[0].layerTable);
    // A riff written at two velocities, played on the legato layer and the
    // wider falls layer: each soft note a step under the loud ones of its
    // window, though the loud ones of the two windows lie at other places.
    {
        const LayerWindows sax = {{1, 21}, {106, 127}};
        Pair riff(65, Line({96, 96, 64, 96, 96, 64, 96, 96, 64, 96}),
                  Line({16, 122, 13, 16, 122, 119, 16, 122, 13, 16}));
        SongLayerTables tables;
        tables[0] = sax;
        const ChannelMeasure r = MeasureSong(riff.source, riff.converted, skipped, tables).at(0);
        ASSERT_TRUE(r.dynW);
        EXPECT_DOUBLE_EQ(*r.dynW, 1.0);
        // One window that goes against the source weighs by its pairs.
        Pair mixed(65, Line({96, 96, 64, 96, 96, 64, 96, 96, 64, 96}),
                   Line({16, 119, 13, 16, 119, 122, 16, 119, 13, 16}));
        const ChannelMeasure x = MeasureSong(mixed.source, mixed.converted, skipped, tables).at(0);
        ASSERT_TRUE(x.dynW);
        EXPECT_NEAR(*x.dynW, (6 * 1.0 + 4 * -1.0) / 10, 1e-12);
    }
    // Without the channel's layer table (a voice without one, or none
    // known) the channel has no window dynamics.
    EXPECT_FALSE(p.One().dynW.has_value());
    EXPECT_FALSE(p.One().layerTable);
    // A table of another channel is not this one's.
    SongLayerTables elsewhere;
    elsewhere[1] = windows;
    EXPECT_FALSE(MeasureSong(p.source, p.converted, skipped, elsewhere)[0].dynW.has_value());
}

TEST(MusicCheckMeasures, WindowDynamicsLeaveOutVelocitiesNoWindowHolds)
{
    struct Case {
        const char* name;
        std::vector<int> source, converted;
        std::optional<double> w;
    };
    // Windows 1-40 and 61-127: 50 lies between them.
    const Case cases[] = {
        // The 50 is left out: the other seven rise with the source.
        {"a gap note among nine", {40, 50, 60, 70, 80, 90, 100, 110, 120}, {1, 50, 10, 20, 95, 100, 110, 120, 127}, 1.0},
        // Seven left: too few to say anything.
        {"seven left of eight", {40, 50, 60, 70, 80, 90, 100, 110}, {1, 50, 10, 20, 95, 100, 110, 120}, std::nullopt},
        // Left out, the loud note leaves an even source (s.d. under 5).
        {"an even source once the gap note goes",
         {80, 80, 81, 81, 82, 82, 83, 83, 120},
         {1, 5, 10, 20, 61, 70, 80, 90, 50},
         std::nullopt},
    };
    SongLayerTables layers;
    layers[0] = {{1, 40}, {61, 127}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Pair p(65, Line(c.source), Line(c.converted));
        std::string skipped;
        const ChannelMeasure m = MeasureSong(p.source, p.converted, skipped, layers).at(0);
        ASSERT_EQ(m.dynW.has_value(), c.w.has_value());
        if (m.dynW) {
            EXPECT_NEAR(*m.dynW, *c.w, 1e-12);
        }
    }
}

TEST(MusicCheckMeasures, QuietCountsLoudSourceNotesThatComeOutNearSilent)
{
    // Source 39 is not loud; out at 10 is quiet, at 11 not.
    const ChannelMeasure m = Pair(24, Line({39, 40, 100, 64}), Line({1, 10, 11, 5})).One();
    EXPECT_EQ(m.quietBase, 3u);
    EXPECT_EQ(m.quietHits, 2u);
}

TEST(MusicCheckMeasures, QuietReadsALayersVelocityInsideItsWindow)
{
    // Windows 1-21 (a legato layer), 22-63 and 64-127. In 1-21, 2 lies as low
    // as 7 of 1-127 and 3 as 14; 6 in 6-16 as 1, 7 and 10 as 14 and 51 (the
    // narrowest window that holds a velocity is its layer's). Above 10 no
    // window makes a note quiet, and a velocity no window holds is the
    // loudness itself.
    struct Case {
        const char* name;
        LayerWindows windows;
        std::vector<int> converted;
        size_t quiet;
    };
    const Case cases[] = {
        {"no table: the velocity itself", {}, {2, 3, 10, 11, 25, 26}, 3},
        {"the low ends of the windows", {{1, 21}, {22, 63}, {64, 127}}, {2, 3, 22, 23, 64, 1}, 2},
        {"a legato line at mid-window", {{1, 21}, {22, 63}, {64, 127}}, {8, 9, 10, 11, 12, 13}, 0},
        {"the narrowest window decides", {{1, 127}, {6, 16}, {10, 127}}, {7, 6, 10, 5, 11, 12}, 2},
        {"outside every window", {{5, 21}, {22, 63}}, {70, 8, 3, 64, 127, 1}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SongLayerTables layers;
        layers[0] = c.windows;
        Pair p(65, Line({90, 90, 90, 90, 90, 90}), Line(c.converted));
        std::string skipped;
        const ChannelMeasure m = MeasureSong(p.source, p.converted, skipped, layers).at(0);
        EXPECT_EQ(m.quietBase, 6u);
        EXPECT_EQ(m.quietHits, c.quiet);
    }
}

TEST(MusicCheckMeasures, DurationIsConvertedOverSourceLength)
{
    Pair p(32, {N(0, 40, 90, 480), N(960, 41, 90, 960), N(1920, 42, 90, 100)},
           {N(0, 40, 90, 240), N(960, 41, 90, 960), N(1920, 42, 90, 300)});
    EXPECT_EQ(p.One().durRatios, (std::vector<double>{0.5, 1.0, 3.0}));
}

TEST(MusicCheckMeasures, ConvertedPartIsTheTrackOfTheChannelBelowTheSwitchKeys)
{
    // The source plays channel 3; its converted track carries channel 3
    // and an added channel 12; channel 7 lies in another track.
    Pair p(48, {N(0, 60, 90), N(960, 62, 90), N(1920, 64, 90)}, {N(0, 60, 80, 480, 3)}, 3);
    p.converted.channels[12].notes = {N(960, 62, 70, 480, 12), N(960, 100, 1, 10, 12)};
    p.converted.channels[7].notes = {N(1920, 64, 60, 480, 7)};
    p.converted.chunks = {{"", 0}, {"", (1 << 3) | (1 << 12)}, {"", 1 << 7}};
    const ChannelMeasure m = p.One();
    EXPECT_EQ(m.channel, 3);
    EXPECT_EQ(m.family, Family::Strings);
    EXPECT_EQ(m.convertedNotes, 2u);
    EXPECT_EQ(m.pairs, 2u);
}

TEST(MusicCheckMeasures, OnlyConvertedChannelsOfAFamilyAreMeasured)
{
    struct Case {
        const char* name;
        int program, channel;
        bool lumo;
        bool measured;
    };
    const Case cases[] = {
        {"guitar", 24, 0, true, true},       {"sax, the last family program", 67, 0, true, true},
        {"piano", 0, 0, true, false},        {"orchestra hit between choir and brass", 55, 0, true, false},
        {"not converted", 33, 0, false, false}, {"drum channel", 33, 9, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Pair p(c.program, Line({60, 70}), Line({60, 70}), c.channel);
        p.converted.channels[size_t(c.channel)].lumo = c.lumo;
        EXPECT_EQ(p.Measure().size(), c.measured ? 1u : 0u);
    }
    Pair zero(24, Line({60, 70}), Line({60, 70}));
    zero.converted.format = 0;
    std::string skipped;
    EXPECT_TRUE(MeasureSong(zero.source, zero.converted, skipped).empty());
    EXPECT_EQ(skipped, "not a format 1 song");
}

TEST(MusicCheckMeasures, ASongMovedOnByABarIsPairedAfterItsLeadIn)
{
    std::vector<PlayedNote> source = Line({60, 70, 80, 90}), converted = source;
    for (PlayedNote& n : converted) {
        n.tick += 3840 + 10;
        n.ms = double(n.tick) / 1.92;
    }
    const ChannelMeasure m = Pair(32, source, converted).One();
    EXPECT_EQ(m.leadIn, 3840);
    EXPECT_EQ(m.pairs, 4u);
}

TEST(MusicCheckMeasures, StrumSpreadAndChordAccentsOfAGuitar)
{
    // Eight three-note chords struck together in the source, loud and soft
    // in turn; converted strummed 12.5 ms a string, every other chord
    // keeping its accent.
    std::vector<PlayedNote> source, converted;
    const int loudOut[8] = {90, 40, 91, 41, 92, 42, 50, 93};
    for (int c = 0; c < 8; ++c) {
        const LONG at = c * 960;
        for (int s = 0; s < 3; ++s) {
            source.push_back(N(at, 52 + 4 * s, c % 2 ? 80 : 120));
            converted.push_back(N(at + LONG(s) * 24, 52 + 4 * s, loudOut[c]));
        }
    }
    const ChannelMeasure m = Pair(25, source, converted).One();
    EXPECT_EQ(m.chords, 8u);
    ASSERT_EQ(m.strumMs.size(), 8u);
    EXPECT_DOUBLE_EQ(m.strumMs[0], 25.0);
    // Source ranks 6.5 and 2.5 in turn; converted 5 1 6 2 7 3 4 8.
    ASSERT_TRUE(m.accentR.has_value());
    EXPECT_NEAR(*m.accentR, 16.0 / std::sqrt(32.0 * 42.0), 1e-12);
}

TEST(MusicCheckMeasures, AStrumMissingAStringIsNotMeasuredAcrossToTheNext)
{
    // Two four-note chords a beat apart; the first comes out without its
    // 52, whose nearest match is the 52 of the second strum.
    std::vector<PlayedNote> source, converted;
    for (LONG at : {0, 960})
        for (int s = 0; s < 4; ++s) {
            source.push_back(N(at, 48 + 4 * s, 100));
            if (!(at == 0 && s == 1))
                converted.push_back(N(at + 24 * s, 48 + 4 * s, 100));
        }
    // Each strum is measured on its own 48, 56 and 60 (the second's 52 went
    // to the first).
    const ChannelMeasure m = Pair(25, source, converted).One();
    EXPECT_EQ(m.strumMs, (std::vector<double>{37.5, 37.5}));
}

TEST(MusicCheckMeasures, APartMovedByAnOctaveIsPairedAnOctaveUp)
{
    const std::vector<PlayedNote> source = {N(0, 48, 60), N(0, 55, 62), N(960, 52, 64)};
    std::vector<PlayedNote> converted = source;
    for (PlayedNote& n : converted)
        n.key += 12;
    // One converted note happens to lie on a source key unmoved.
    converted.push_back(N(960, 55, 30));
    const ChannelMeasure m = Pair(52, source, converted).One();
    EXPECT_EQ(m.transpose, 12);
    EXPECT_EQ(m.pairs, 3u);
}

TEST(MusicCheckMeasures, BassClustersCountWhereTheSourcePlayedNoChord)
{
    // One note and then a three-note dead chord 12 ms wide; later a chord
    // the source played itself, kept.
    std::vector<PlayedNote> source = {N(0, 40, 90), N(1920, 40, 90), N(1920, 47, 90), N(1920, 52, 90)};
    std::vector<PlayedNote> converted = {N(0, 40, 90),      N(480, 28, 91),   N(490, 33, 91),
                                         N(503, 38, 91),    N(1920, 40, 90),  N(1920, 47, 90),
                                         N(1920, 52, 90)};
    const ChannelMeasure m = Pair(33, source, converted).One();
    EXPECT_EQ(m.convertedNotes, 7u);
    EXPECT_EQ(m.clusterNotes, 3u);
}

TEST(MusicCheckMeasures, BentEndIsAWheelLeftOffCentreWhereTheSourceEndedCentred)
{
    struct Case {
        const char* name;
        std::vector<ChannelChange> source, converted, added;
        bool bent;
    };
    const Case cases[] = {
        {"never bent", {}, {}, {}, false},
        {"bent back to centre", {}, {Wheel(0, 9000), Wheel(500, 8192)}, {}, false},
        {"left bent", {}, {Wheel(0, 8192), Wheel(500, 6000)}, {}, true},
        {"an added channel left bent", {Wheel(0, 8192)}, {}, {Wheel(500, 10000, 12)}, true},
        {"the source ended bent too", {Wheel(0, 9000)}, {Wheel(0, 9000)}, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Pair p(56, Line({60, 70}), Line({60, 70}));
        p.source.channels[0].changes = c.source;
        p.converted.channels[0].changes = c.converted;
        p.converted.channels[12].changes = c.added;
        p.converted.chunks = {{"", 0}, {"", (1 << 0) | (1 << 12)}};
        EXPECT_EQ(p.One().bentEnd, c.bent);
    }
}

TEST(MusicCheckMeasures, VibratoCountsChangesWhileALongNoteSounds)
{
    struct Case {
        const char* name;
        std::vector<ChannelChange> changes;
        LONG sourceLength;
        size_t longNotes, withVibrato;
    };
    const std::vector<ChannelChange> three = {Wheel(100, 8300), Wheel(200, 8100), Wheel(300, 8300)};
    const Case cases[] = {
        {"three wheel changes", three, 1920, 1, 1},
        {"wheel and modulation", {Wheel(100, 8300), Wheel(200, 8100), {300, 0, 0, ChangeKind::Modulation, 30}}, 1920, 1, 1},
        {"two changes", {Wheel(100, 8300), Wheel(200, 8100)}, 1920, 1, 0},
        {"the third after the note ends", {Wheel(100, 8300), Wheel(200, 8100), Wheel(1920, 8192)}, 1920, 1, 0},
        {"a source note under a second", three, 1919, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Pair p(40, {N(0, 67, 90, c.sourceLength)}, {N(0, 67, 90, 1920)});
        p.converted.channels[0].changes = c.changes;
        const ChannelMeasure m = p.One();
        EXPECT_EQ(m.longNotes, c.longNotes);
        EXPECT_EQ(m.vibratoNotes, c.withVibrato);
    }
}

TEST(MusicCheckMeasures, GuitarVibratoCountsSingleNotesOnly)
{
    // A long note of 1920 ticks (1 s) from tick 960, and others beside it;
    // 115 ticks are 59.9 ms, 116 ticks 60.4 ms. A guitar's long note is a
    // single one where nothing else sounds with it but in its first and
    // last 60 ms: a note let ring into it, or struck as it ends. A chord's
    // notes and a picked arpeggio whose strings ring under each other are
    // no single notes, which a guitarist lets ring; a string player sings
    // them all the same.
    struct Case {
        const char* name;
        int program;
        std::vector<PlayedNote> others;
        size_t longNotes;
    };
    const Case cases[] = {
        {"guitar, a note struck 59.9 ms later", 25, {N(960 + 115, 60, 90, 240)}, 0},
        {"guitar, a note struck 60.4 ms later and sounding on", 25, {N(960 + 116, 60, 90, 240)}, 0},
        {"guitar, a note struck 59.9 ms before", 25, {N(960 - 115, 60, 90, 240)}, 0},
        {"guitar, a note let ring into it, ending 59.9 ms after its start", 25, {N(480, 60, 90, 480 + 115)}, 1},
        {"guitar, a note let ring into it, ending 60.4 ms after its start", 25, {N(480, 60, 90, 480 + 116)}, 0},
        {"guitar, a note struck 59.9 ms before it ends", 25, {N(2880 - 115, 60, 90, 480)}, 1},
        {"guitar, a note struck 60.4 ms before it ends", 25, {N(2880 - 116, 60, 90, 480)}, 0},
        {"guitar, notes before and after it, each its own", 25, {N(0, 60, 90, 960), N(2880, 62, 90, 480)}, 1},
        {"strings, a note struck 59.9 ms later", 48, {N(960 + 115, 60, 90, 240)}, 1},
        {"string ensemble 2", 49, {N(960 + 115, 60, 90, 240)}, 1},
    };
    const std::vector<ChannelChange> three = {Wheel(1000, 8300), Wheel(1100, 8100), Wheel(1200, 8300)};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<PlayedNote> notes = c.others;
        notes.push_back(N(960, 67, 90, 1920));
        std::sort(notes.begin(), notes.end(), [](const PlayedNote& a, const PlayedNote& b) { return a.tick < b.tick; });
        Pair p(c.program, notes, notes);
        p.converted.channels[0].changes = three;
        const ChannelMeasure m = p.One();
        EXPECT_EQ(m.longNotes, c.longNotes);
        EXPECT_EQ(m.vibratoNotes, c.longNotes);
    }

    // A picked arpeggio, each string struck 240 ticks (125 ms) after the one
    // before and let ring for 2 s: no single note, where a line of the same
    // notes each stopped as the next is struck holds four.
    const auto line = [](LONG ring) {
        std::vector<PlayedNote> notes;
        for (int i = 0; i < 4; ++i)
            notes.push_back(N(960 + 2160 * i, 60 + 4 * i, 90, ring));
        return notes;
    };
    const std::vector<PlayedNote> arpeggio = {N(960, 52, 90, 3840), N(1200, 59, 90, 3840), N(1440, 64, 90, 3840),
                                              N(1680, 67, 90, 3840)};
    EXPECT_EQ(Pair(25, arpeggio, arpeggio).One().longNotes, 0u);
    EXPECT_EQ(Pair(25, line(2160), line(2160)).One().longNotes, 4u);
}

// The wheel of a shake from the centre: `steps` up and `downSteps` down in
// turn, `turns` times, 64 ticks apart from tick 240 on.
std::vector<ChannelChange> Shake(int steps, int turns, int downSteps = 0)
{
    std::vector<ChannelChange> wheel;
    for (int i = 0; i < turns; ++i)
        wheel.push_back(Wheel(240 + 64 * i, i % 2 ? WheelCentre - downSteps : WheelCentre + steps));
    return wheel;
}

TEST(MusicCheckMeasures, ShakeCountsWheelSwingsOfTwoHundredCentsOnLongBrassNotes)
{
    struct Case {
        const char* name;
        std::vector<ChannelChange> wheel;
        std::vector<BendRangeChange> range;
        bool shakes;
    };
    // In the range of 2 semitones a step is 200/8191 cents up and 200/8192
    // down: 4301 up and 4301 down swing by 210.0 cents, 3891 and 3892 by
    // 190.0 (from the centre the wheel goes only half as far). In 12
    // semitones 1366 steps are 200.1 cents, in 2 only 33.4.
    const Case cases[] = {
        {"three swings of 210 cents", Shake(4301, 4, 4301), {}, true},
        {"two swings of 210 cents", Shake(4301, 3, 4301), {}, false},
        {"up and back and up", Shake(8191, 3), {}, true},
        {"up and back", Shake(8191, 2), {}, false},
        {"five swings of 190 cents", Shake(3891, 6, 3892), {}, false},
        {"a range of 12 semitones set before", Shake(1366, 3), {{0, 1200}}, true},
        {"the same wheel in the default range", Shake(1366, 3), {}, false},
        {"a range of 12 semitones set after the note", Shake(1366, 3), {{1920, 1200}}, false},
        {"a scoop and a fall", {Wheel(0, 4096), Wheel(120, 8192), Wheel(1200, 0)}, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Pair p(56, {N(0, 67, 90, 1920)}, {N(0, 67, 90, 1920)});
        p.converted.channels[0].changes = c.wheel;
        p.converted.channels[0].bendRanges = c.range;
        const ChannelMeasure m = p.One();
        EXPECT_EQ(m.shakeBase, 1u);
        EXPECT_EQ(m.shakeNotes, c.shakes ? 1u : 0u);
    }
}

TEST(MusicCheckMeasures, ShakeCountsNotesOfABeatAndAHalfWhereTheSourceHeldTheNote)
{
    struct Case {
        const char* name;
        LONG length;
        std::vector<SongNotes::MeterStep> meters;
        std::vector<ChannelChange> sourceWheel;
        std::vector<BendRangeChange> sourceRange;
        size_t base;
    };
    const Case cases[] = {
        {"a beat and a half of 4/4", 1440, {}, {}, {}, 1},
        {"a tick less", 1439, {}, {}, {}, 0},
        {"a beat and a half of 2/2 is three quarters", 1440, {{0, 1920, 2}}, {}, {}, 0},
        {"three quarters of 2/2", 2880, {{0, 1920, 2}}, {}, {}, 1},
        {"a beat and a half of 6/8 is a dotted half", 2160, {{0, 480, 6}}, {}, {}, 1},
        {"the source shakes", 1920, {}, Shake(8191, 3), {}, 0},
        // The source's own range of 12 semitones makes its small wheel a shake.
        {"the source shakes in its own range", 1920, {}, Shake(1366, 3), {{0, 1200}}, 0},
        {"the source bends in its own range", 1920, {}, Shake(1366, 3), {}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Pair p(59, {N(0, 55, 90, c.length)}, {N(0, 55, 90, c.length)});
        p.source.meters = c.meters;
        p.source.channels[0].changes = c.sourceWheel;
        p.source.channels[0].bendRanges = c.sourceRange;
        p.converted.channels[0].changes = Shake(8191, 4);
        const ChannelMeasure m = p.One();
        EXPECT_EQ(m.shakeBase, c.base);
        EXPECT_EQ(m.shakeNotes, c.base);
    }
    // Only brass is measured.
    Pair sax(65, {N(0, 55, 90, 1920)}, {N(0, 55, 90, 1920)});
    sax.converted.channels[0].changes = Shake(8191, 4);
    EXPECT_EQ(sax.One().shakeBase, 0u);
}

TEST(MusicCheckMeasures, BendOffIsTheHeldTopOfEachBend)
{
    // A note from tick 0 to 960 (500 ms), bent from tick 96 (50 ms on). In
    // the default range 16301 is 198.0 cents up, 8192 + 6553 160.0, + 2867
    // 70.0, + 7782 190.0 (95% of the 200 of 16383), + 7740 189.0.
    struct Case {
        const char* name;
        std::vector<ChannelChange> wheel, sourceWheel;
        std::vector<double> tops;
        LONG struck = 0; // where the converted note begins
    };
    const Case cases[] = {
        {"held at 198 cents", {Wheel(96, 12000), Wheel(140, 16301), Wheel(500, 8192)}, {}, {198.0}},
        {"held at 160 cents", {Wheel(96, 12000), Wheel(140, 8192 + 6553), Wheel(500, 8192)}, {}, {160.0}},
        {"a peak of 70 cents", {Wheel(96, 8192 + 2867), Wheel(500, 8192)}, {}, {}},
        // 97 ticks are 50.5 ms, 95 ticks 49.5.
        {"the top held 50.5 ms", {Wheel(96, 12000), Wheel(140, 16301), Wheel(237, 8192)}, {}, {198.0}},
        {"the top held 49.5 ms", {Wheel(96, 12000), Wheel(140, 16301), Wheel(235, 8192)}, {}, {}},
        {"a top wavering by 5%",
         {Wheel(96, 8192 + 7782), Wheel(140, 16383), Wheel(188, 8192 + 7782), Wheel(236, 8192)},
         {},
         {200.0}},
        {"a top wavering by more",
         {Wheel(96, 8192 + 7740), Wheel(140, 16383), Wheel(188, 8192 + 7740), Wheel(236, 8192)},
         {},
         {}},
        {"two bends", {Wheel(96, 16301), Wheel(300, 8192), Wheel(400, 8192 + 6553), Wheel(600, 8192)}, {}, {198.0, 160.0}},
        {"left bent to the end", {Wheel(96, 16301)}, {}, {198.0}},
        {"the source bends there", {Wheel(96, 16301), Wheel(500, 8192)}, {Wheel(300, 12000), Wheel(400, 8192)}, {}},
        {"the source bent elsewhere",
         {Wheel(96, 16301), Wheel(500, 8192)},
         {Wheel(600, 12000), Wheel(700, 8192)},
         {198.0}},
        // A note struck on a wheel already up slides down from the note
        // before it: no string is bent.
        {"a note struck bent", {Wheel(0, 16301), Wheel(500, 8192)}, {}, {}, 10},
        {"a bend down", {Wheel(96, 0), Wheel(500, 8192)}, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Pair p(27, {N(0, 64, 90, 960)}, {N(c.struck, 64, 90, 960 - c.struck)});
        p.source.channels[0].changes = c.sourceWheel;
        p.converted.channels[0].changes = c.wheel;
        p.converted.endTick = 960;
        const ChannelMeasure m = p.One();
        ASSERT_EQ(m.bendTops.size(), c.tops.size());
        for (size_t i = 0; i < c.tops.size(); ++i)
            EXPECT_NEAR(m.bendTops[i], c.tops[i], 0.05);
    }
    // The table gives the median distance to the nearest semitone.
    MusicCheck check;
    for (int top : {16301, 8192 + 6553, 8192 + 6553}) {
        Pair p(27, {N(0, 64, 90, 960)}, {N(0, 64, 90, 960)});
        p.converted.channels[0].changes = {Wheel(96, top), Wheel(500, 8192)};
        p.converted.endTick = 960;
        check.Add(p.Measure());
    }
    const MusicCheck::Cell off = check.Value(MusicCheck::Measure::BendOff, Family::Guitar);
    EXPECT_EQ(off.count, 3u);
    EXPECT_NEAR(*off.value, 40.0, 0.01);
}

TEST(MusicCheckMeasures, BendOffReadsEachAddedChannelInItsOwnRange)
{
    // A guitar whose added channel 12 bends by 1365 steps in a range of 12
    // semitones: 200 cents, where the source's channel sets no range.
    Pair p(25, {N(0, 64, 90, 960)}, {N(0, 64, 90, 960, 12)});
    p.converted.channels[12].notes = {N(0, 64, 90, 960, 12)};
    p.converted.channels[0].notes.clear();
    p.converted.channels[12].changes = {Wheel(96, 8192 + 1365, 12), Wheel(500, 8192, 12)};
    p.converted.channels[12].bendRanges = {{0, 1200}};
    p.converted.channels[0].bendRanges = {{0, 300}};
    p.converted.chunks = {{"", 0}, {"", (1 << 0) | (1 << 12)}};
    p.converted.endTick = 960;
    const ChannelMeasure m = p.One();
    ASSERT_EQ(m.bendTops.size(), 1u);
    EXPECT_NEAR(m.bendTops[0], 199.98, 0.01);
    MusicCheck check;
    check.Add({m});
    EXPECT_NEAR(*check.Value(MusicCheck::Measure::BendOff, Family::Guitar).value, 0.02, 0.01);
}

TEST(MusicCheckMeasures, TheSourcesWheelIsReadInItsOwnTimeAfterALeadIn)
{
    // The song moved on by a bar: a source bend or shake at the note's own
    // time is the converted note's, one a bar later lies elsewhere.
    struct Case {
        const char* name;
        LONG sourceWheelAt;
        bool sourceBends;
    };
    const Case cases[] = {{"the source bends the note", 96, true}, {"the source bends a bar later", 3840 + 96, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto wheel = [](LONG at) {
            return std::vector<ChannelChange>{Wheel(at, 16383), Wheel(at + 100, 8192), Wheel(at + 200, 16383),
                                              Wheel(at + 300, 8192)};
        };
        Pair guitar(25, {N(0, 64, 90, 1920)}, {N(3840, 64, 90, 1920)});
        guitar.source.channels[0].changes = wheel(c.sourceWheelAt);
        guitar.converted.channels[0].changes = wheel(3840 + 96);
        guitar.converted.endTick = 3840 + 1920;
        const ChannelMeasure g = guitar.One();
        EXPECT_EQ(g.leadIn, 3840);
        EXPECT_EQ(g.bendTops.size(), c.sourceBends ? 0u : 2u);
        Pair trumpet(56, {N(0, 64, 90, 1920)}, {N(3840, 64, 90, 1920)});
        trumpet.source.channels[0].changes = wheel(c.sourceWheelAt);
        trumpet.converted.channels[0].changes = wheel(3840 + 96);
        const ChannelMeasure t = trumpet.One();
        EXPECT_EQ(t.shakeBase, c.sourceBends ? 0u : 1u);
        EXPECT_EQ(t.shakeNotes, t.shakeBase);
    }
}

TEST(MusicCheckMeasures, RestsFilledAreWrittenRestsTheConversionLeavesUnheard)
{
    // Two notes with a rest of 480 ticks (250 ms) between them; the
    // converted first note reaches into it. A quarter of it is 62.5 ms.
    struct Case {
        const char* name;
        LONG restTicks, firstLength, secondStart;
        size_t rests, filled;
    };
    const Case cases[] = {
        {"kept", 480, 480, 960, 1, 0},
        {"69.8 ms left silent", 480, 826, 960, 1, 0},
        {"59.9 ms left: under a quarter of it", 480, 845, 960, 1, 1},
        {"closed", 480, 960, 960, 1, 1},
        {"the next note played early", 480, 480, 500, 1, 1},
        // 1920 ticks are 1000 ms: 240 ms of silence under a quarter, 260 not.
        {"a long rest, 240 ms left", 1920, 480 + 1920 - 461, 480 + 1920, 1, 1},
        {"a long rest, 260 ms left", 1920, 480 + 1920 - 499, 480 + 1920, 1, 0},
        // 40 ms is under 50 ms, though more than a quarter of 100.5 ms.
        {"a rest of 100.5 ms, 40 ms left", 193, 480 + 193 - 77, 480 + 193, 1, 1},
        {"a rest of 99 ms", 190, 480, 480 + 190, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const LONG second = 480 + c.restTicks;
        Pair p(57, {N(0, 60, 90, 480), N(second, 62, 90, 480)},
               {N(0, 60, 90, c.firstLength), N(c.secondStart, 62, 90, second + 480 - c.secondStart)});
        const ChannelMeasure m = p.One();
        EXPECT_EQ(m.rests, c.rests);
        EXPECT_EQ(m.restsFilled, c.filled);
    }
}

TEST(MusicCheckMeasures, RestsFilledMeasureSingleLines)
{
    // Ten onsets a beat apart, each a note of 480 ticks and a rest of 480;
    // `chords` of them struck with a second note 100 ticks (52 ms) later.
    // The conversion closes every rest.
    struct Case {
        const char* name;
        int program;
        int chords;
        size_t rests;
    };
    const Case cases[] = {
        {"a line", 57, 0, 9}, {"one chord in ten", 57, 1, 9}, {"two in ten", 57, 2, 0},
        {"a sax line", 66, 0, 9}, {"a guitar line", 25, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<PlayedNote> source, converted;
        for (int i = 0; i < 10; ++i) {
            source.push_back(N(960 * i, 60, 90, 480));
            converted.push_back(N(960 * i, 60, 90, 960));
            if (i < c.chords) {
                source.push_back(N(960 * i + 100, 64, 90, 380));
                converted.push_back(N(960 * i + 100, 64, 90, 380));
            }
        }
        const ChannelMeasure m = Pair(c.program, source, converted).One();
        EXPECT_EQ(m.rests, c.rests);
        EXPECT_EQ(m.restsFilled, c.rests);
    }
}

TEST(MusicCheckMeasures, PreFirstIsANoteBeginningBeforeThePartsFirstWrittenNote)
{
    // The first written note at tick 1920; 58 ticks are 30.2 ms.
    struct Case {
        const char* name;
        std::vector<PlayedNote> converted;
        bool early, added;
    };
    const Case cases[] = {
        {"on time", {N(1920, 40, 90)}, false, false},
        {"20 ms early", {N(1920 - 38, 40, 90)}, false, false},
        {"29.7 ms early", {N(1920 - 57, 40, 90)}, false, false},
        {"30.2 ms early", {N(1920 - 58, 40, 90)}, true, false},
        {"40 ms early", {N(1920 - 77, 40, 90)}, true, false},
        {"a dead note before it", {N(1920 - 240, 28, 110, 110), N(1920, 40, 90)}, true, true},
        {"a switch key before it", {N(0, 100, 1, 10), N(1920, 40, 90)}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ChannelMeasure m = Pair(33, {N(1920, 40, 90)}, c.converted).One();
        EXPECT_EQ(m.preFirst, c.early);
        EXPECT_EQ(m.preFirst && m.preFirstAdded, c.added);
    }
    // After a lead-in of a bar, measured from where the first note went.
    std::vector<PlayedNote> source = Line({60, 70, 80, 90}), converted = source;
    for (PlayedNote& n : converted)
        n = N(n.tick + 3840, n.key, n.velocity, n.length);
    converted.insert(converted.begin(), N(3840 - 240, 28, 110, 110));
    const ChannelMeasure m = Pair(32, source, converted).One();
    EXPECT_EQ(m.leadIn, 3840);
    EXPECT_TRUE(m.preFirst);
    EXPECT_NEAR(m.preFirstMs, 125.0, 1e-9);
}

TEST(MusicCheckTable, ShowsEachMeasureOfEachFamilyWithItsCount)
{
    MusicCheck check;
    // A guitar line, one note of it bent to 160 cents and held.
    Pair guitar(25, Line({40, 50, 60, 70, 80, 90, 100, 110}), Line({20, 30, 25, 40, 50, 45, 60, 70}));
    guitar.converted.channels[0].changes = {Wheel(96, 8192 + 6553), Wheel(400, 8192)};
    guitar.converted.endTick = 3840;
    check.Add(guitar.Measure());
    check.Add(Pair(33, {N(0, 40, 90, 480), N(960, 41, 30, 480)}, {N(0, 40, 5, 240)}).Measure());
    // A trumpet whose long note shakes and reaches across the rest after
    // it, with a note 135 ms before its first.
    Pair trumpet(56, {N(960, 67, 90, 1920), N(3840, 69, 90, 480)},
                 {N(700, 40, 110, 100), N(960, 67, 90, 2880), N(3840, 69, 90, 480)});
    trumpet.converted.channels[0].changes = {Wheel(1200, 16383), Wheel(1300, 8192), Wheel(1400, 16383),
                                             Wheel(2000, 8192)};
    check.Add(trumpet.Measure());
    // A sax whose layers follow the source inside their windows: at 0,
    // 1/7, ... 7/7 of windows mid, low, high, low, mid, high, low, high.
    Pair sax(65, Line({40, 50, 60, 70, 80, 90, 100, 110}), Line({22, 4, 82, 10, 45, 109, 18, 127}));
    SongLayerTables layers;
    layers[0] = {{1, 21}, {22, 63}, {64, 127}};
    std::string skipped;
    check.Add(MeasureSong(sax.source, sax.converted, skipped, layers));
    EXPECT_EQ(check.Table(),
              "measure       guitar         bass           strings        choir          brass          sax\n"
              "channels      1              1              0              0              1              1\n"
              "pairs         100% (8)       50% (2)        - (0)          - (0)          100% (2)       100% (8)\n"
              "dyn_r         0.95 (1)       - (0)          - (0)          - (0)          - (0)          0.52 (1)\n"
              "dyn_w         - (0)          - (0)          - (0)          - (0)          - (0)          1.00 (1)\n"
              "quiet         0% (8)         100% (1)       - (0)          - (0)          0% (2)         0% (8)\n"
              "dur           1.00 (8)       0.50 (1)       - (0)          - (0)          1.25 (2)       1.00 (8)\n"
              "strum_ms      - (0)\n"
              "accent_r      - (0)\n"
              "clusters                     0% (1)\n"
              "bent_end      0 (1)          0 (1)          0 (0)          0 (0)          0 (1)          0 (1)\n"
              "vibrato       - (0)                         - (0)                                        - (0)\n"
              "shake                                                                     100% (1)\n"
              "bend_off      40.0 (1)\n"
              "rests_filled                                                              100% (1)       - (0)\n"
              "pre_first     0 (1)          0 (1)          0 (0)          0 (0)          1 (1)          0 (1)\n");
    // Each channel's row shows its own window dynamics, "-" without a table.
    const std::string list = check.ChannelList();
    EXPECT_NE(list.find("guitar: pairs 8/8, dyn_r 0.95, dyn_w -,"), std::string::npos) << list;
    EXPECT_NE(list.find("sax: pairs 8/8, dyn_r 0.52, dyn_w 1.00,"), std::string::npos) << list;
    EXPECT_NE(list.find(", bend_off 40.00 of 1\n"), std::string::npos) << list;
    EXPECT_NE(list.find(", shake 1/1, rests filled 1/1, a note added 135 ms before the first written\n"),
              std::string::npos)
        << list;
}

} // namespace
