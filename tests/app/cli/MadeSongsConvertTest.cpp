// Songs made here, a few parts each, converted by the program "volantrix"
// and read back with midicsv: a song without a time signature converts as
// the same song does in 4/4.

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

} // namespace madesongs

} // namespace
