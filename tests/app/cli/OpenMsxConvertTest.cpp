// Real-world files that nobody on this project wrote: every MIDI file of the
// Debian package openttd-openmsx is converted by the program "volantrix"
// and the result read back by the independent reader midicsv. It must parse
// without complaint, every note-on must have its note-off, every data byte
// must be below 128, no note-on may have velocity 0, and each channel that
// held notes and was not converted keeps every note (key and length) with all
// onsets moved by one common lead-in offset. A converted part may spread over
// channels (a guitar or bass part over its strings, each on a channel of its
// own; a strings part by note length): those channels are ones the song left
// wholly unused, and the part's own channel keeps what it held besides notes,
// so no channel the song used falls silent. Every channel a converted part
// is written on has a voice before its first note, follows the source
// channel's controllers as the part plays and ends with its wheel at the
// centre. The package's songs without a time signature convert as
// they do with a 4/4 one put in.

#include "CliTestSupport.h"
#include "OpenMsxSongs.h"

#include "rulegen/framework/RuleSmithDataCommon.h"

#include <algorithm>
#include <cstdio>
#include <set>

namespace {

using namespace clitest;

struct KeptNote {
    int channel, key;
    long on, length;
    auto operator<=>(const KeptNote&) const = default;
};

// The channels that hold notes and are not converted.
std::set<int> KeptChannels(const CsvSong& song, const std::set<int>& converted)
{
    std::set<int> kept;
    for (const CsvNote& n : song.notes)
        if (!converted.count(n.channel))
            kept.insert(n.channel);
    return kept;
}

// The notes of the given channels, at 960 ticks per quarter note (as our
// reader scales: the absolute time rounded down).
std::vector<KeptNote> KeptNotes(const CsvSong& song, const std::set<int>& channels)
{
    std::vector<KeptNote> kept;
    const auto scale = [&](long t) { return long((int64_t(t) * 960) / song.division); };
    for (const CsvNote& n : song.notes)
        if (channels.count(n.channel) && n.off >= 0)
            kept.push_back({n.channel, n.key, scale(n.on), scale(n.off) - scale(n.on)});
    std::sort(kept.begin(), kept.end(), [](const KeptNote& a, const KeptNote& b) {
        return std::tie(a.channel, a.on, a.key, a.length) < std::tie(b.channel, b.on, b.key, b.length);
    });
    return kept;
}

class OpenMsxConvertTest : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override
    {
        if (FindOnPath("midicsv").empty())
            GTEST_SKIP() << "midicsv is not installed (Debian package midicsv)";
    }
};

TEST_P(OpenMsxConvertTest, ConvertsAndEveryUnconvertedChannelKeepsItsNotes)
{
    const fs::path source = GetParam();
    const fs::path scratch = SongScratch("vx_openmsx_cli", source);
    const fs::path output = scratch / (source.stem().string() + "_lumo.mid");

    const CliResult listed = RunProgram(Program(), {"list", source.string()}, scratch);
    ASSERT_EQ(listed.code, 0) << listed.err;
    const std::set<int> converted = ConvertedChannels(listed.out);
    const CliResult run = RunProgram(Program(), {"convert", source.string(), "--output", output.string()}, scratch);
    ASSERT_TRUE(run.code == 0 || run.code == 1) << "exit " << run.code << "\n" << run.err;
    if (converted.empty()) {
        // Nothing to convert: said so, and nothing written.
        EXPECT_EQ(run.code, 1);
        EXPECT_NE(run.err.find("There is no process channel"), std::string::npos) << run.err;
        EXPECT_FALSE(fs::exists(output));
        fs::remove_all(scratch);
        return;
    }
    ASSERT_TRUE(fs::exists(output)) << run.err;
    // One note's rule that has nothing to lay costs no channel its conversion.
    EXPECT_EQ(run.code, 0) << run.err;

    const CsvSong before = ReadCsv(source, scratch);
    const CsvSong after = ReadCsv(output, scratch);
    ASSERT_TRUE(before.parsed) << before.complaint;
    ASSERT_TRUE(after.parsed) << after.complaint;
    EXPECT_EQ(after.complaint, "");
    EXPECT_EQ(after.division, 960);
    EXPECT_EQ(OpenNotes(after), 0);
    EXPECT_TRUE(after.highBytes.empty()) << ::testing::PrintToString(after.highBytes);
    EXPECT_TRUE(after.zeroVelocityOns.empty()) << ::testing::PrintToString(after.zeroVelocityOns);

    for (int channel : before.channels)
        EXPECT_TRUE(after.channels.count(channel)) << "channel " << channel + 1 << " lost every message";
    const std::set<int> notesBefore = NoteChannels(before);
    for (int channel : NoteChannels(after)) {
        if (!notesBefore.count(channel)) {
            EXPECT_FALSE(before.channels.count(channel)) << "notes put on channel " << channel + 1 << ", which the song used";
        }
    }

    const std::set<int> keptChannels = KeptChannels(before, converted);
    const std::vector<KeptNote> was = KeptNotes(before, keptChannels);
    const std::vector<KeptNote> is = KeptNotes(after, keptChannels);
    ASSERT_EQ(is.size(), was.size());
    if (!was.empty()) {
        const long offset = is.front().on - was.front().on;
        EXPECT_GE(offset, 0);
        for (size_t i = 0; i < was.size(); ++i) {
            KeptNote moved = was[i];
            moved.on += offset;
            ASSERT_EQ(is[i], moved) << "note " << i << " of channel " << was[i].channel + 1;
        }
    }
    fs::remove_all(scratch);
}

// A package song converted with seed 1 and both read back, with the
// channels the program converts and those it writes a part on: its own and
// the ones it adds.
struct PackageConversion {
    std::set<int> converted, written;
    CsvSong before, after;
};

PackageConversion ConvertPackageSong(const std::string& test, const fs::path& source)
{
    const fs::path scratch = SongScratch("vx_openmsx_" + test, source);
    PackageConversion c;
    c.converted = ConvertedChannels(RunProgram(Program(), {"list", source.string()}, scratch).out);
    const fs::path output = scratch / (source.stem().string() + "_lumo.mid");
    const CliResult run = RunProgram(Program(), {"convert", source.string(), "--seed", "1", "--output", output.string()}, scratch);
    EXPECT_EQ(run.code, c.converted.empty() ? 1 : 0) << run.err;
    c.before = ReadCsv(source, scratch);
    c.after = ReadCsv(output, scratch);
    c.written = c.converted;
    for (const auto& [channel, note] : c.after.firstNoteOn)
        if (!c.before.channels.count(channel))
            c.written.insert(channel);
    fs::remove_all(scratch);
    return c;
}

// Every channel a converted part is written on has a voice before its first
// note; the channels it adds play a piano otherwise.
TEST_P(OpenMsxConvertTest, EveryChannelOfAConvertedPartHasItsVoiceBeforeItsFirstNote)
{
    const PackageConversion c = ConvertPackageSong("voice", GetParam());
    EXPECT_EQ(NotesBeforeTheirVoice(c.after, c.written), std::vector<std::string>{});
}

// No channel a converted part is written on ends with its wheel off the
// centre.
TEST_P(OpenMsxConvertTest, EveryChannelOfAConvertedPartEndsWithItsWheelAtTheCentre)
{
    const PackageConversion c = ConvertPackageSong("wheel", GetParam());
    EXPECT_EQ(WheelsLeftOffCentre(c.after, c.written), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Package, OpenMsxConvertTest, ::testing::ValuesIn(PackageSongs()), SongName);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(OpenMsxConvertTest);

// Every channel a converted part is written on follows the source channel's
// controllers as the part plays: a volume fade of a guitar part fades each
// of its strings, a swell of a strings part reaches each of the parts its
// notes are written as. The example song's strings swell on every note.
class OpenMsxControllersTest : public OpenMsxConvertTest {};

TEST_P(OpenMsxControllersTest, EveryChannelOfAConvertedPartFollowsItsSourcesControllers)
{
    const PackageConversion c = ConvertPackageSong("controls", GetParam());
    EXPECT_EQ(ControllersNotFollowed(c.before, c.after, c.converted), std::vector<std::string>{});
}

std::vector<std::string> PackageSongsAndTheExample()
{
    std::vector<std::string> songs = PackageSongs();
    songs.push_back((DataDir() / "examples" / "demo_band.mid").string());
    return songs;
}

INSTANTIATE_TEST_SUITE_P(Songs, OpenMsxControllersTest, ::testing::ValuesIn(PackageSongsAndTheExample()), SongName);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(OpenMsxControllersTest);

// With the vibrato switched on in every preset, every expression of the
// rules applies: a vibrato whose start and end round to one tick, or a
// brass attack on a note shorter than one step, lays nothing for its note
// and warns of nothing. The example song converts its choir too, so that
// every family's preset runs.
class OpenMsxVibratoTest : public OpenMsxConvertTest {
protected:
    static void SetUpTestSuite()
    {
        data = fs::temp_directory_path() / ("vx_openmsx_vibrato_" + std::to_string(::getpid()));
        fs::remove_all(data);
        CopyDataFolder(data, [](CRuleSmithParamSet& set) { set.Common().m_bPbProc = 0; });
    }
    static void TearDownTestSuite() { fs::remove_all(data); }

    // The song converted with the vibrato on and the options given: the
    // program's exit code and what it said.
    static CliResult Convert(const fs::path& source, const std::vector<std::string>& options)
    {
        const fs::path scratch = SongScratch("vx_openmsx_vibrato", source);
        std::vector<std::string> args = {"convert", source.string(), "--seed", "1", "--data-dir", data.string(),
                                         "--output", (scratch / "out.mid").string()};
        args.insert(args.end(), options.begin(), options.end());
        CliResult run = RunProgram(Program(), args, scratch);
        fs::remove_all(scratch);
        return run;
    }

    static bool Warned(const CliResult& run)
    {
        return (run.out + run.err).find("could not be applied") != std::string::npos;
    }

    static inline fs::path data;
};

TEST_P(OpenMsxVibratoTest, WithTheVibratoOnEveryExpressionApplies)
{
    const fs::path source = GetParam();
    const bool example = source.stem() == "demo_band";
    const CliResult run = Convert(source, example ? std::vector<std::string>{"--enable", "6"} : std::vector<std::string>{});
    if (run.code == 1 && run.err.find("There is no process channel") != std::string::npos)
        return;
    EXPECT_EQ(run.code, 0) << run.err;
    EXPECT_FALSE(Warned(run)) << run.out << run.err;
}

// A trumpet playing the piano part of a song: the attack of a note
// shorter than one step of its curve has no window.
TEST_F(OpenMsxVibratoTest, ABrassVoiceOnAPianoPartAppliesEveryExpression)
{
    const fs::path source = "/usr/share/games/openttd/baseset/openmsx/say_what_redfarn.mid";
    if (!fs::exists(source))
        GTEST_SKIP() << source << " is not installed (Debian package openttd-openmsx)";
    const CliResult run = Convert(source, {"--enable", "2", "--voice", "2=Trumpet"});
    EXPECT_EQ(run.code, 0) << run.err;
    EXPECT_NE(run.out.find("2 channels converted"), std::string::npos) << run.out;
    EXPECT_FALSE(Warned(run)) << run.out << run.err;
}

INSTANTIATE_TEST_SUITE_P(Songs, OpenMsxVibratoTest, ::testing::ValuesIn(PackageSongsAndTheExample()), SongName);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(OpenMsxVibratoTest);

// The package's songs that have no time signature.
std::vector<std::string> SongsWithoutMeter()
{
    const std::set<std::string> names = {"busy_schedule", "chuggachugga", "modern_motion", "the_fast_route",
                                         "train_filled_with_cash"};
    std::vector<std::string> songs;
    for (const std::string& song : PackageSongs())
        if (names.count(fs::path(song).stem().string()))
            songs.push_back(song);
    return songs;
}

// A song without a time signature is in 4/4: it converts to what the same
// song with a 4/4 time signature at its start converts to.
class OpenMsxMeterTest : public OpenMsxConvertTest {};

TEST_P(OpenMsxMeterTest, ConvertsAsTheSameSongInFourFour)
{
    const fs::path source = GetParam();
    const fs::path scratch = SongScratch("vx_openmsx_meter", source);
    const std::vector<std::string> lines = CsvLines(source, scratch);
    ASSERT_FALSE(lines.empty());
    ASSERT_EQ(WithoutTimeSignatures(lines).size(), lines.size()) << "the song has a time signature";
    const fs::path fourFour = scratch / "four_four.mid";
    std::ofstream(fourFour, std::ios::binary) << WithFourFour(ReadText(source));
    const fs::path bareOut = scratch / "bare_lumo.mid", fourFourOut = scratch / "four_four_lumo.mid";
    const CliResult bare = RunProgram(Program(), {"convert", source.string(), "--seed", "1", "--output", bareOut.string()}, scratch);
    const CliResult withMeter =
        RunProgram(Program(), {"convert", fourFour.string(), "--seed", "1", "--output", fourFourOut.string()}, scratch);
    ASSERT_EQ(bare.code, 0) << bare.err;
    ASSERT_EQ(withMeter.code, 0) << withMeter.err;
    EXPECT_EQ(FirstDifference(WithoutTimeSignatures(CsvLines(bareOut, scratch)),
                              WithoutTimeSignatures(CsvLines(fourFourOut, scratch))),
              "");
    fs::remove_all(scratch);
}

INSTANTIATE_TEST_SUITE_P(Package, OpenMsxMeterTest, ::testing::ValuesIn(SongsWithoutMeter()), SongName);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(OpenMsxMeterTest);

} // namespace
