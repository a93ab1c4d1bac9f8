#include "tools/music/SongNotes.h"

#include "tools/datagen/MidiFileBytes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// At 480 ticks a quarter: a conductor track (120 a minute, 60 from tick
// 1920), a guitar track whose part lies on channels 1 and 6 and selects a
// Lumo voice, and a bass track on channel 2 with a plain program.
std::vector<uint8_t> ThreeTrackSong()
{
    MidiFileBytes f(480);
    const int conductor = f.AddTrack(), guitar = f.AddTrack(), bass = f.AddTrack();
    f.Meta(conductor, 0, 0x51, {0x07, 0xA1, 0x20}); // 500000 us
    f.Meta(conductor, 1920, 0x51, {0x0F, 0x42, 0x40}); // 1000000 us
    f.Text(guitar, 0, 0x03, "Lead Guitar");
    f.Channel(guitar, 0, 0xB0, 0, 0, 8);
    f.Channel(guitar, 0, 0xB0, 0, 32, 0);
    f.Channel(bass, 0, 0xB0, 1, 32, 3);
    f.Channel(guitar, 0, 0xC0, 0, 25);
    f.Note(guitar, 0, 0, 64, 100, 480);
    f.Note(guitar, 2400, 5, 67, 90, 240); // after the tempo change
    f.Channel(guitar, 2400, 0xE0, 5, 0x00, 0x50); // wheel 10240
    f.Channel(guitar, 2500, 0xB0, 5, 1, 40);
    f.Channel(guitar, 1200, 0xC0, 0, 26); // a change after the first note: the first program counts
    f.Channel(bass, 0, 0xC0, 1, 33);
    f.Note(bass, 960, 1, 40, 70, 480);
    return f.Bytes();
}

TEST(SongNotes, ReadsNotesInSongTicksAndMilliseconds)
{
    SongNotes song;
    const SongReadResult read = ReadSongNotesBytes(ThreeTrackSong(), "three.mid", song);
    ASSERT_TRUE(read.ok) << read.error;
    EXPECT_EQ(song.format, 1);

    ASSERT_EQ(song.channels[0].notes.size(), 1u);
    const PlayedNote& first = song.channels[0].notes[0];
    EXPECT_EQ(first.tick, 0);
    EXPECT_EQ(first.length, 960);
    EXPECT_EQ(first.key, 64);
    EXPECT_EQ(first.velocity, 100);
    EXPECT_DOUBLE_EQ(first.endMs, 500.0);

    // Tick 4800 (at 960) is a beat after the change at 3840 (2000 ms).
    ASSERT_EQ(song.channels[5].notes.size(), 1u);
    const PlayedNote& late = song.channels[5].notes[0];
    EXPECT_EQ(late.tick, 4800);
    EXPECT_EQ(late.channel, 5);
    EXPECT_DOUBLE_EQ(late.ms, 3000.0);
    EXPECT_DOUBLE_EQ(late.endMs, 3500.0);
    // Ticks where no event lies convert the same way.
    EXPECT_DOUBLE_EQ(song.TickToMs(960), 500.0);
    EXPECT_DOUBLE_EQ(song.TickToMs(4800), 3000.0);
    EXPECT_DOUBLE_EQ(song.TickToMs(3840 + 96), 2100.0);
}

TEST(SongNotes, KeepsProgramsWheelAndModulationPerChannel)
{
    SongNotes song;
    ASSERT_TRUE(ReadSongNotesBytes(ThreeTrackSong(), "three.mid", song).ok);
    EXPECT_EQ(song.channels[0].program, 25);
    EXPECT_EQ(song.channels[0].bankMsb, 8);
    EXPECT_EQ(song.channels[0].bankLsb, 0);
    EXPECT_TRUE(song.channels[0].lumo);
    EXPECT_EQ(song.channels[1].program, 33);
    EXPECT_EQ(song.channels[1].bankMsb, 0);
    EXPECT_EQ(song.channels[1].bankLsb, 3);
    EXPECT_FALSE(song.channels[1].lumo);
    EXPECT_EQ(song.channels[5].program, -1);

    const std::vector<ChannelChange>& changes = song.channels[5].changes;
    ASSERT_EQ(changes.size(), 2u);
    EXPECT_EQ(changes[0].kind, ChangeKind::PitchWheel);
    EXPECT_EQ(changes[0].value, 0x50 << 7);
    EXPECT_EQ(changes[0].tick, 4800);
    EXPECT_EQ(changes[1].kind, ChangeKind::Modulation);
    EXPECT_EQ(changes[1].value, 40);
    EXPECT_EQ(changes[1].tick, 5000);
}

// Two parts of a song may select programs on one channel; its notes sound
// with the one in effect at the first of them, in the order a sequencer
// meets the events (by tick, then track by track).
TEST(SongNotes, TakesTheProgramInEffectAtTheChannelsFirstNote)
{
    struct Select {
        int track;
        uint32_t tick;
        int program;
    };
    struct Case {
        const char* name;
        std::vector<Select> programs;
        bool notes;
        int expected;
    };
    const Case cases[] = {
        {"two tracks select at the start, the later track's plays", {{0, 0, 66}, {1, 0, 26}}, true, 26},
        {"the same, the tracks the other way round", {{0, 0, 26}, {1, 0, 66}}, true, 66},
        {"a change before the first note", {{0, 0, 66}, {1, 200, 26}}, true, 26},
        {"a change after the first note", {{0, 0, 66}, {1, 600, 26}}, true, 66},
        {"no notes: the first program", {{0, 0, 66}, {1, 0, 26}}, false, 66},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MidiFileBytes f(480);
        const int conductor = f.AddTrack(), first = f.AddTrack(), second = f.AddTrack();
        f.Meta(conductor, 0, 0x51, {0x07, 0xA1, 0x20});
        for (const Select& p : c.programs)
            f.Channel(p.track ? second : first, p.tick, 0xC0, 4, uint8_t(p.program));
        if (c.notes) {
            f.Note(first, 480, 4, 60, 90, 240);
            f.Note(second, 960, 4, 48, 90, 240);
        }
        SongNotes song;
        ASSERT_TRUE(ReadSongNotesBytes(f.Bytes(), "shared.mid", song).ok);
        EXPECT_EQ(song.channels[4].program, c.expected);
    }
}

TEST(SongNotes, WheelCentsInTheChannelsBendRange)
{
    struct Case {
        int value, range;
        double cents;
    };
    const Case cases[] = {
        {8192, 200, 0.0},     {16383, 200, 200.0},  {0, 200, -200.0}, {4096, 1200, -600.0},
        {16383, 1250, 1250.0}, {8193, 8191, 1.0}, // one step up of 8191
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.value) + " in " + std::to_string(c.range));
        EXPECT_DOUBLE_EQ(WheelCents(c.value, c.range), c.cents);
    }
    EXPECT_NEAR(WheelCents(12288, 1200), 600.07, 0.005); // up, 4096 of 8191 steps
}

// The bend range is registered parameter 0: CC101 0 and CC100 0 select it,
// CC6 gives its semitones and CC38 its cents, in the order a sequencer
// meets them (by tick, then as read) whichever tracks they lie in.
TEST(SongNotes, ReadsTheBendRangeSetByRegisteredParameterZero)
{
    struct Control {
        int track;
        uint32_t tick;
        uint8_t control, value;
    };
    struct Case {
        const char* name;
        std::vector<Control> controls;
        std::vector<std::pair<LONG, int>> ranges; // tick (960 a quarter), cents
    };
    const Case cases[] = {
        {"twelve semitones", {{0, 100, 101, 0}, {0, 100, 100, 0}, {0, 100, 6, 12}}, {{200, 1200}}},
        {"semitones and cents",
         {{0, 100, 101, 0}, {0, 100, 100, 0}, {0, 100, 6, 3}, {0, 100, 38, 50}},
         {{200, 300}, {200, 350}}},
        {"cents alone keep the two semitones", {{0, 0, 101, 0}, {0, 0, 100, 0}, {0, 0, 38, 50}}, {{0, 250}}},
        {"a non-registered parameter's data", {{0, 0, 99, 1}, {0, 0, 98, 100}, {0, 0, 6, 64}}, {}},
        {"a registered parameter selected again after one",
         {{0, 0, 101, 0}, {0, 0, 100, 0}, {0, 10, 99, 1}, {0, 10, 98, 100}, {0, 10, 6, 64}, {0, 20, 101, 0},
          {0, 20, 100, 0}, {0, 20, 6, 7}},
         {{40, 700}}},
        {"fine tuning, parameter 1", {{0, 0, 101, 0}, {0, 0, 100, 1}, {0, 0, 6, 64}}, {}},
        {"the null parameter", {{0, 0, 101, 127}, {0, 0, 100, 127}, {0, 0, 6, 12}}, {}},
        {"no parameter selected", {{0, 0, 6, 12}}, {}},
        {"selected in one track, set in another",
         {{0, 0, 6, 5}, {1, 0, 101, 0}, {1, 0, 100, 0}, {0, 480, 6, 12}},
         {{960, 1200}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MidiFileBytes f(480);
        const int conductor = f.AddTrack(), first = f.AddTrack(), second = f.AddTrack();
        f.Meta(conductor, 0, 0x51, {0x07, 0xA1, 0x20});
        for (const Control& k : c.controls)
            f.Channel(k.track ? second : first, k.tick, 0xB0, 3, k.control, k.value);
        f.Note(first, 960, 3, 60, 90, 240);
        SongNotes song;
        ASSERT_TRUE(ReadSongNotesBytes(f.Bytes(), "range.mid", song).ok);
        std::vector<std::pair<LONG, int>> got;
        for (const BendRangeChange& r : song.channels[3].bendRanges)
            got.emplace_back(r.tick, r.cents);
        EXPECT_EQ(got, c.ranges);
        EXPECT_TRUE(song.channels[4].bendRanges.empty());
    }
    // The range in force at a tick: the last set at or before it, else two
    // semitones.
    ChannelPart part;
    part.bendRanges = {{200, 1200}, {200, 1250}, {960, 300}};
    EXPECT_EQ(part.BendRangeAt(199), 200);
    EXPECT_EQ(part.BendRangeAt(200), 1250);
    EXPECT_EQ(part.BendRangeAt(959), 1250);
    EXPECT_EQ(part.BendRangeAt(5000), 300);
}

TEST(SongNotes, CountsTheBeatAPlayerCounts)
{
    struct Case {
        const char* name;
        std::vector<uint8_t> signature; // numerator, power of two of the denominator
        LONG beat;
    };
    const Case cases[] = {
        {"4/4", {4, 2}, 960},  {"3/4", {3, 2}, 960},  {"2/2", {2, 1}, 1920}, {"3/8", {3, 3}, 480},
        {"6/8", {6, 3}, 1440}, {"12/8", {12, 3}, 1440}, {"9/4", {9, 2}, 2880}, {"none", {}, 960},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MidiFileBytes f(480);
        const int conductor = f.AddTrack(), part = f.AddTrack();
        if (!c.signature.empty())
            f.Meta(conductor, 0, 0x58, {c.signature[0], c.signature[1], 24, 8});
        f.Note(part, 0, 0, 60, 90, 240);
        SongNotes song;
        ASSERT_TRUE(ReadSongNotesBytes(f.Bytes(), "meter.mid", song).ok);
        EXPECT_EQ(song.BeatTicksAt(0), c.beat);
        EXPECT_EQ(song.BeatTicksAt(100000), c.beat);
    }
    // Each signature from where it begins.
    SongNotes song;
    song.meters = {{0, 960, 4}, {3840, 480, 6}};
    EXPECT_EQ(song.BeatTicksAt(3839), 960);
    EXPECT_EQ(song.BeatTicksAt(3840), 1440);
}

TEST(SongNotes, TellsWhichChannelsEachTrackCarries)
{
    SongNotes song;
    ASSERT_TRUE(ReadSongNotesBytes(ThreeTrackSong(), "three.mid", song).ok);
    ASSERT_EQ(song.chunks.size(), 3u);
    EXPECT_EQ(song.chunks[0].channels, 0);
    EXPECT_EQ(song.chunks[1].channels, (1 << 0) | (1 << 5));
    EXPECT_EQ(song.chunks[2].channels, 1 << 1);
    EXPECT_EQ(song.chunks[1].name, "Lead Guitar");

    EXPECT_EQ(song.TrackChannelsOf(5), (1 << 0) | (1 << 5));
    EXPECT_EQ(song.TrackChannelsOf(1), 1 << 1);
    EXPECT_EQ(song.TrackChannelsOf(7), 1 << 7); // no track: the channel alone
    EXPECT_EQ(song.ChannelName(0), "Lead Guitar");
    EXPECT_EQ(song.ChannelName(1), "");
}

TEST(SongNotes, BarsRunFromTheStartPastTheLastNote)
{
    SongNotes song;
    ASSERT_TRUE(ReadSongNotesBytes(ThreeTrackSong(), "three.mid", song).ok);
    // The last event ends at 5280: bars 1 and 2 and the start of bar 3.
    EXPECT_EQ(song.barTicks, (std::vector<LONG>{0, 3840, 7680}));
}

TEST(SongNotes, RefusesWhatIsNoSongNamingTheFile)
{
    std::vector<uint8_t> cut = ThreeTrackSong();
    cut.resize(cut.size() - 30);
    const struct {
        const char* name;
        std::vector<uint8_t> bytes;
    } cases[] = {
        {"text", {'h', 'e', 'l', 'l', 'o'}},
        {"empty", {}},
        {"cut short", cut},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SongNotes song;
        const SongReadResult read = ReadSongNotesBytes(c.bytes, "bad.mid", song);
        EXPECT_FALSE(read.ok);
        EXPECT_NE(read.error.find("bad.mid"), std::string::npos) << read.error;
    }
    SongNotes song;
    const SongReadResult missing = ReadSongNotes("/nonexistent/folder/song.mid", song);
    EXPECT_FALSE(missing.ok);
    EXPECT_NE(missing.error.find("/nonexistent/folder/song.mid"), std::string::npos) << missing.error;
}

} // namespace
