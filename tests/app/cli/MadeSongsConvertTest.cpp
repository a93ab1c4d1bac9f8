// Songs made here, a few parts each, converted by the program "volantrix"
// and read back with midicsv: a song without a time signature converts as
// the same song does in 4/4, every channel a part is written on has the
// part's voice before its first note, and every wheel a part bends is back
// at the centre after its last note.

#include "CliTestSupport.h"
#include "app/core/ConversionTestSupport.h"

#include <unistd.h>

namespace {

using namespace clitest;

namespace madesongs {

struct Converted {
    CliResult run;
    std::map<int, Voice> voices; // of the converted channels, from the listing
    CsvSong song;
    std::vector<std::string> lines;
};

class MadeSongsConvertTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (FindOnPath("midicsv").empty())
            GTEST_SKIP() << "midicsv is not installed (Debian package midicsv)";
        scratch = fs::temp_directory_path() /
                  ("vx_made_" + std::to_string(::getpid()) + "_" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(scratch);
        fs::create_directories(scratch);
    }
    void TearDown() override
    {
        if (!scratch.empty())
            fs::remove_all(scratch);
    }

    // The song written under the name, listed, converted with seed 1 and read back.
    Converted Convert(const std::string& name, const std::string& bytes) const
    {
        const fs::path song = scratch / (name + ".mid"), output = scratch / (name + "_lumo.mid");
        std::ofstream(song, std::ios::binary) << bytes;
        Converted c;
        c.voices = ConvertedVoices(RunProgram(Program(), {"list", song.string()}, scratch).out);
        c.run = RunProgram(Program(), {"convert", song.string(), "--seed", "1", "--output", output.string()}, scratch);
        c.song = ReadCsv(output, scratch);
        c.lines = CsvLines(output, scratch);
        return c;
    }

    fs::path scratch;
};

std::string Text(const convtest::Bytes& bytes) { return std::string(bytes.begin(), bytes.end()); }

// Sets of every family divide by the bar's length: without a time
// signature the engine took the bar to be 0 long, and the velocities those
// sets wrote came out at the floor of the layer windows.
TEST_F(MadeSongsConvertTest, ASongWithoutATimeSignatureConvertsAsTheSameSongInFourFour)
{
    const std::vector<convtest::Part> parts = {{0, convtest::SteelGuitar, 52, 128},
                                               {1, convtest::FingerBass, 40, 64},
                                               {2, convtest::Strings, 60, 32, 960, 900},
                                               {3, convtest::BrassSection, 64, 48},
                                               {4, convtest::TenorSax, 67, 48}};
    const std::string bare = Text(convtest::Song(parts, {convtest::TempoOf120(0)}));
    ASSERT_EQ(WithFourFour(bare), Text(convtest::Song(parts))) << "the 4/4 song is the bare one with a time signature";
    const Converted without = Convert("no_meter", bare);
    const Converted with = Convert("four_four", WithFourFour(bare));
    ASSERT_EQ(without.run.code, 0) << without.run.err;
    ASSERT_EQ(with.run.code, 0) << with.run.err;
    ASSERT_EQ(with.voices.size(), parts.size());
    ASSERT_TRUE(without.song.parsed);
    EXPECT_EQ(without.song.notes.size(), with.song.notes.size());
    EXPECT_EQ(FirstDifference(WithoutTimeSignatures(without.lines), WithoutTimeSignatures(with.lines)), "");
}

// Notes from the song's first tick, the voice set beside them: strings of
// three lengths (the strings write them back as three parts), a bass and a
// guitar (each string on a channel of its own). Rules move first notes
// earlier (the strings' time shift, a bass's push), and a channel a part
// adds takes its voice from the set-up the song has; every channel the
// conversion writes a part on has the part's voice before its first note.
TEST_F(MadeSongsConvertTest, EveryChannelOfAPartHasThePartsVoiceBeforeItsFirstNote)
{
    using convtest::NoteOn, convtest::NoteOff;
    std::vector<convtest::At> strings, bass, guitar;
    uint32_t t = 0;
    for (int i = 0; i < 24; ++i) {
        const uint32_t length = i % 3 == 0 ? 300 : i % 3 == 1 ? 700 : 1500;
        strings.push_back(NoteOn(t, 2, 60 + (i % 4) * 4, 80));
        strings.push_back(NoteOff(t + length, 2, 60 + (i % 4) * 4));
        t += length + 100;
    }
    for (int i = 0; i < 32; ++i) {
        const int key = 28 + (i % 6) * 5;
        bass.push_back(NoteOn(uint32_t(i) * 240, 3, key, 90));
        bass.push_back(NoteOff(uint32_t(i) * 240 + 200, 3, key));
        for (int key : {52, 59, 64}) {
            guitar.push_back(NoteOn(uint32_t(i) * 480, 0, key + i % 3, 85));
            guitar.push_back(NoteOff(uint32_t(i) * 480 + 420, 0, key + i % 3));
        }
    }
    const Converted c = Convert("first_tick", Text(convtest::Song({{2, convtest::Strings, 60, 0, 480, 400, strings},
                                                                   {3, convtest::FingerBass, 40, 0, 480, 400, bass},
                                                                   {0, convtest::SteelGuitar, 52, 0, 480, 400, guitar}})));
    ASSERT_EQ(c.run.code, 0) << c.run.err;
    ASSERT_EQ(c.voices.size(), 3u);
    std::set<int> channels;
    std::set<Voice> voices;
    for (const auto& [channel, voice] : c.voices) {
        channels.insert(channel);
        voices.insert(voice);
    }
    for (const auto& [channel, note] : c.song.firstNoteOn)
        channels.insert(channel);
    EXPECT_GE(channels.size(), c.voices.size() + 4) << "the strings, the bass and the guitar add channels";
    EXPECT_EQ(NotesBeforeTheirVoice(c.song, channels, voices), std::vector<std::string>{});
}

// The song sets each voice with its bank select, as a song for a GS or XG
// device does: a tenor-sax line and a steel guitar's chords, their first
// notes at the song's first tick or at the second bar. The conversion moves
// the first notes earlier (a key switch before the sax's first note, the
// strum of the guitar's strings), and each voice with them: its bank
// select too, before the program change, else the program calls the voice
// from the bank before.
TEST_F(MadeSongsConvertTest, AVoicesBankSelectComesBeforeItsProgramOnEveryChannel)
{
    using convtest::Control, convtest::NoteOn, convtest::NoteOff, convtest::Program;
    for (const uint32_t start : {0u, 1920u}) {
        SCOPED_TRACE("first notes at " + std::to_string(start));
        std::vector<convtest::At> sax, guitar;
        for (const auto& [events, channel, program] :
             {std::tuple(&sax, 0, convtest::TenorSax), std::tuple(&guitar, 1, convtest::SteelGuitar)}) {
            events->push_back(Control(0, channel, 0, 0));
            events->push_back(Control(0, channel, 32, 0));
            events->push_back(Program(0, channel, program));
        }
        const int line[] = {55, 57, 58, 60, 62, 60, 58, 57};
        for (uint32_t i = 0; i < 8; ++i) {
            const uint32_t t = start + i * 480;
            sax.push_back(NoteOn(t, 0, line[i], 70 + int(i) * 4));
            sax.push_back(NoteOff(t + 440, 0, line[i]));
            for (int key : {52, 55, 59, 64}) {
                guitar.push_back(NoteOn(t, 1, key, 90));
                guitar.push_back(NoteOff(t + 420, 1, key));
            }
        }
        const convtest::Bytes bytes = smftest::operator+(
            smftest::operator+(smftest::operator+(smftest::Header(1, 3, 480),
                                                  convtest::TrackOf({convtest::FourFour(0), convtest::TempoOf120(0)})),
                               convtest::TrackOf(sax)),
            convtest::TrackOf(guitar));
        const Converted c = Convert("banks_" + std::to_string(start), Text(bytes));
        ASSERT_EQ(c.run.code, 0) << c.run.err;
        ASSERT_EQ(c.voices.size(), 2u);
        std::set<int> channels;
        std::set<Voice> voices;
        for (const auto& [channel, voice] : c.voices)
            voices.insert(voice);
        for (const auto& [channel, note] : c.song.firstNoteOn)
            channels.insert(channel);
        EXPECT_GT(channels.size(), c.voices.size()) << "the guitar's strings take channels of their own";
        EXPECT_EQ(NotesBeforeTheirVoice(c.song, channels, voices), std::vector<std::string>{});
    }
}

// A trumpet and a brass section lift the release of every note, their last
// one too: after a part's last note its wheel comes back to the centre,
// after the note has ended, so that the release still sounds bent.
TEST_F(MadeSongsConvertTest, EveryBentWheelIsBackAtTheCentreAfterThePartsLastNote)
{
    const Converted c = Convert("horns", Text(convtest::Song({{0, convtest::Trumpet, 64, 16, 480, 300},
                                                              {1, convtest::BrassSection, 60, 16, 480, 300}})));
    ASSERT_EQ(c.run.code, 0) << c.run.err;
    ASSERT_EQ(c.voices.size(), 2u);
    std::set<int> channels;
    for (const auto& [channel, note] : c.song.firstNoteOn)
        channels.insert(channel);
    EXPECT_EQ(WheelsLeftOffCentre(c.song, channels), std::vector<std::string>{});
    for (const auto& [channel, voice] : c.voices) {
        SCOPED_TRACE(channel + 1);
        long lastOff = -1;
        for (const CsvNote& n : c.song.notes)
            if (n.channel == channel)
                lastOff = std::max(lastOff, n.off);
        ASSERT_TRUE(c.song.bends.count(channel));
        const std::vector<std::pair<long, int>>& bends = c.song.bends.at(channel);
        const auto after = std::find_if(bends.begin(), bends.end(), [&](const auto& b) { return b.first > lastOff; });
        ASSERT_NE(after, bends.begin());
        EXPECT_NE(std::prev(after)->second, 0) << "the last note's release is bent up to its end";
        ASSERT_NE(after, bends.end()) << "the wheel comes back after the last note has ended";
        EXPECT_EQ(after->second, 0);
    }
}

// A guitar strums six-string chords, holds the pedal for a bar, bends a
// chord and fades out in its last bar; a strings part swells each of its
// notes, which are of three lengths. The conversion lays each string of the
// guitar on a channel of its own and writes the strings as parts by note
// length: every one of those channels follows the song's controllers and
// its wheel as the part plays, so that the fade fades every string and the
// swells reach every strings part.
TEST_F(MadeSongsConvertTest, EveryChannelOfAPartFollowsTheSongsControllersAsThePartPlays)
{
    using convtest::At, convtest::Bend, convtest::Control, convtest::NoteOff, convtest::NoteOn;
    std::vector<At> guitar, strings;
    for (uint32_t beat = 0; beat < 16; ++beat)
        for (int key : {40, 47, 52, 56, 59, 64}) {
            const uint32_t t = 1920 + beat * 480 + uint32_t(key - 40) / 4;
            guitar.push_back(NoteOn(t, 0, key + (beat / 4 % 2) * 2, 90));
            guitar.push_back(NoteOff(1920 + beat * 480 + 420, 0, key + (beat / 4 % 2) * 2));
        }
    guitar.push_back(Control(1920 + 4 * 480, 0, 64, 127));
    guitar.push_back(Control(1920 + 8 * 480 - 20, 0, 64, 0));
    for (int step = 0; step <= 8; ++step)
        guitar.push_back(Bend(1920 + 9 * 480 + uint32_t(step) * 30, 0, step * 512));
    guitar.push_back(Bend(1920 + 11 * 480, 0, 0));
    for (int step = 0; step < 8; ++step) {
        guitar.push_back(Control(1920 + 12 * 480 + uint32_t(step) * 240 + 30, 0, 7, 100 - step * 12));
        guitar.push_back(Control(1920 + 12 * 480 + uint32_t(step) * 240 + 60, 0, 11, 127 - step * 10));
    }
    uint32_t t = 1920;
    for (int i = 0; i < 12; ++i) {
        const uint32_t length = i % 3 == 0 ? 300 : i % 3 == 1 ? 700 : 1500;
        const int key = 60 + (i % 4) * 4;
        strings.push_back(NoteOn(t, 2, key, 80));
        strings.push_back(NoteOff(t + length, 2, key));
        for (uint32_t quarter = 0; quarter < 4; ++quarter)
            strings.push_back(Control(t + 10 + quarter * length / 4, 2, 11, 60 + int(quarter) * 20));
        t += length + 100;
    }
    const convtest::Bytes song =
        convtest::Song({{0, convtest::SteelGuitar, 40, 0, 480, 400, guitar}, {2, convtest::Strings, 60, 0, 480, 400, strings}});
    const Converted c = Convert("controllers", Text(song));
    ASSERT_EQ(c.run.code, 0) << c.run.err;
    ASSERT_EQ(c.voices.size(), 2u);
    const CsvSong before = ReadCsv(scratch / "controllers.mid", scratch);
    const std::set<int> converted = {0, 2};
    const std::map<int, std::set<int>> parts = PartChannels(before, c.song, converted);
    ASSERT_GE(parts.at(0).size(), 4u) << "the guitar's strings are on channels of their own";
    ASSERT_GE(parts.at(2).size(), 3u) << "the strings are written as three parts";
    EXPECT_EQ(ControllersNotFollowed(before, c.song, converted), std::vector<std::string>{});

    // No rule writes the volume, the pedal or the wheel of a strummed chord:
    // each string has them as the song has them, at the song's times (at
    // 960 a quarter note; the wheel within the strum's spread).
    const auto played = [&](int channel, int number) {
        std::vector<std::pair<long, int>> out;
        if (c.song.controls.count(channel))
            for (const CsvControl& e : c.song.controls.at(channel))
                if (e.number == number && e.time > 3840)
                    out.push_back({e.time, e.value});
        return out;
    };
    const std::vector<std::pair<long, int>> volume = {{15420, 100}, {15900, 88}, {16380, 76}, {16860, 64},
                                                      {17340, 52}, {17820, 40}, {18300, 28}, {18780, 16}};
    const std::vector<std::pair<long, int>> pedal = {{7680, 127}, {11480, 0}};
    std::vector<std::pair<long, int>> bend;
    for (int step = 0; step <= 8; ++step)
        bend.push_back({12480 + step * 60, step * 512});
    bend.push_back({14400, 0});
    for (int channel : parts.at(0)) {
        SCOPED_TRACE("guitar channel " + std::to_string(channel + 1));
        EXPECT_EQ(played(channel, 7), volume);
        EXPECT_EQ(played(channel, 64), pedal);
        std::vector<std::pair<long, int>> wheel;
        if (c.song.bends.count(channel))
            for (const auto& b : c.song.bends.at(channel))
                if (b.first > 3840)
                    wheel.push_back(b);
        // The strum moves a string's first note, and the wheel the song gives
        // that note, a few ticks earlier.
        ASSERT_EQ(wheel.size(), bend.size());
        for (size_t i = 0; i < bend.size(); ++i) {
            EXPECT_NEAR(wheel[i].first, bend[i].first, 16) << i;
            EXPECT_EQ(wheel[i].second, bend[i].second) << i;
        }
    }
}

} // namespace madesongs

} // namespace
