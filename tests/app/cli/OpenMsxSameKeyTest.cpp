// Every MIDI file of the Debian package openttd-openmsx and the example song,
// converted by the program "volantrix" and read back by midicsv: no channel
// the conversion wrote (the converted channels and the channels it added)
// holds a note that starts while an earlier note of its key still sounds
// there. A second note-on of a sounding key has no defined sound, and the
// first note-off would end one of the two. Some of these songs hold such
// notes on the converted channels already; the conversion leaves none.

#include "CliTestSupport.h"
#include "OpenMsxSongs.h"

#include <map>

namespace {

using namespace clitest;

std::vector<std::string> Songs()
{
    std::vector<std::string> songs = PackageSongs();
    songs.push_back((DataDir() / "examples" / "demo_band.mid").string());
    return songs;
}

class OpenMsxSameKeyTest : public ::testing::TestWithParam<std::string> {};

TEST_P(OpenMsxSameKeyTest, NoWrittenChannelHoldsTwoSoundingNotesOfOneKey)
{
    if (FindOnPath("midicsv").empty())
        GTEST_SKIP() << "midicsv is not installed (Debian package midicsv)";
    const fs::path source = GetParam();
    const fs::path scratch = SongScratch("vx_samekey", source);
    const fs::path output = scratch / "out.mid";

    const CliResult listed = RunProgram(Program(), {"list", source.string()}, scratch);
    ASSERT_EQ(listed.code, 0) << listed.err;
    std::set<int> written = ConvertedChannels(listed.out);
    RunProgram(Program(), {"convert", source.string(), "--seed", "1", "--output", output.string()}, scratch);
    // A song with nothing to convert is the other test's to check.
    if (written.empty()) {
        fs::remove_all(scratch);
        return;
    }
    ASSERT_TRUE(fs::exists(output));
    const CsvSong before = ReadCsv(source, scratch);
    const CsvSong after = ReadCsv(output, scratch);
    ASSERT_TRUE(after.parsed) << after.complaint;
    const std::set<int> used = NoteChannels(before);
    for (int channel : NoteChannels(after))
        if (!used.count(channel))
            written.insert(channel);

    std::map<std::pair<int, int>, std::vector<const CsvNote*>> byKey;
    for (const CsvNote& n : after.notes)
        if (written.count(n.channel))
            byKey[{n.channel, n.key}].push_back(&n);
    for (auto& [channelKey, notes] : byKey) {
        std::stable_sort(notes.begin(), notes.end(), [](const CsvNote* a, const CsvNote* b) { return a->on < b->on; });
        for (size_t i = 0; i + 1 < notes.size(); ++i)
            EXPECT_LE(notes[i]->off, notes[i + 1]->on)
                << "channel " << channelKey.first + 1 << " key " << channelKey.second << ": a note at "
                << notes[i + 1]->on << " while the note from " << notes[i]->on << " sounds";
    }
    fs::remove_all(scratch);
}

INSTANTIATE_TEST_SUITE_P(Songs, OpenMsxSameKeyTest, ::testing::ValuesIn(Songs()), SongName);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(OpenMsxSameKeyTest);

} // namespace
