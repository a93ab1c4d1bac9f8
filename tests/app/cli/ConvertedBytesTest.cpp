// The exact bytes of whole conversions, pinned.
//
// ConvertedBytes.txt: the example song with every model, a one-minute band
// song made from a seed and a few songs of the Debian package
// openttd-openmsx, each converted with "--seed 1". Work on how the engine
// finds its answers (indexes in place of walks, edits in one step in place
// of many) must not change a single byte of what it writes, and other tests
// only check properties of the output; these hashes catch any change at all.
//
// PresetConversions.txt: every preset of the data folder playing its
// family's songs (the articulation songs and the figure songs that
// tools/articulationsongs writes), each converted with the voice the preset
// is for and "--seed 1". A preset is a player's habits written as values,
// and the test that compares a preset file with the recipe table it was
// built from moves with any value changed; here a changed value shows as a
// changed conversion, which its author records and explains.
//
// Both files hold one line per conversion: name, FNV-1a hash (64 bits,
// hexadecimal) and size of the written file. A change that is meant to
// change the output (a new rule group, a changed preset) records them anew
// on purpose:
//
//     VOLANTRIX_RECORD_CONVERSIONS=1 build/tests/app/cli/app_cli_tests --gtest_filter='ConvertedBytes*'
//
// rewrites both files from what the conversions write now (a filter of
// 'ConvertedBytes.EveryPreset*' the presets' file alone); review their diff
// and commit it with the change, saying which conversions changed and why.

#include "CliTestSupport.h"
#include "app/core/AppCoreTestSupport.h"
#include "app/core/LumoVoiceTable.h"
#include "support/SongBytes.h"
#include "tools/music/ArticulationSongs.h"
#include "tools/music/InertSets.h"

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iomanip>
#include <map>

namespace {

using namespace clitest;

const fs::path kRecordFile = VOLANTRIX_CONVERTED_BYTES;
const fs::path kPresetRecordFile = VOLANTRIX_PRESET_CONVERSIONS;
const fs::path kOpenMsx = "/usr/share/games/openttd/baseset/openmsx";
const char* const kRecordCommand =
    "VOLANTRIX_RECORD_CONVERSIONS=1 build/tests/app/cli/app_cli_tests --gtest_filter='ConvertedBytes*'";

struct Recorded {
    std::string hash;
    uintmax_t size = 0;
};

std::map<std::string, Recorded> ReadRecords(const fs::path& file)
{
    std::map<std::string, Recorded> records;
    std::ifstream in(file);
    std::string name;
    Recorded r;
    while (in >> name >> r.hash >> r.size)
        records[name] = r;
    return records;
}

std::string Fnv1a64(const std::string& bytes)
{
    uint64_t h = 0xcbf29ce484222325ull;
    for (unsigned char c : bytes) {
        h ^= c;
        h *= 0x100000001b3ull;
    }
    std::ostringstream s;
    s << std::hex << std::setw(16) << std::setfill('0') << h;
    return s.str();
}

struct SongConversion {
    std::string name;
    fs::path song;
    std::vector<std::string> options;
    std::string about; // what a changed conversion means, for the message
};

// Converts each song and compares what it writes with the records of
// `file`, or, with VOLANTRIX_RECORD_CONVERSIONS set, writes the file anew
// from it. A song not installed here is not compared, and recording keeps
// its value; a record no conversion makes any more fails the comparison
// and goes at the next recording.
void CompareWithRecords(const fs::path& file, const std::vector<SongConversion>& conversions, const fs::path& scratch)
{
    const bool record = std::getenv("VOLANTRIX_RECORD_CONVERSIONS") != nullptr;
    const std::map<std::string, Recorded> recorded = ReadRecords(file);
    if (!record)
        ASSERT_FALSE(recorded.empty()) << "no recorded conversions in " << file << "; record them with\n  "
                                       << kRecordCommand;
    std::map<std::string, Recorded> now;
    for (const SongConversion& c : conversions) {
        SCOPED_TRACE(c.name);
        if (!fs::exists(c.song)) {
            std::printf("not installed, not compared: %s\n", c.song.c_str());
            if (const auto it = recorded.find(c.name); it != recorded.end())
                now[c.name] = it->second;
            continue;
        }
        const fs::path out = scratch / "converted.mid";
        std::vector<std::string> args{"convert", c.song.string(), "--output", out.string(), "--seed", "1"};
        args.insert(args.end(), c.options.begin(), c.options.end());
        const CliResult r = RunHere(args);
        ASSERT_EQ(r.code, 0) << r.err;
        const std::string bytes = ReadText(out);
        now[c.name] = {Fnv1a64(bytes), bytes.size()};
        if (record)
            continue;
        const auto it = recorded.find(c.name);
        if (it == recorded.end()) {
            ADD_FAILURE() << c.name << " has no recorded value in " << file.filename().string() << "; " << c.about
                          << ". Record it with\n  " << kRecordCommand;
            continue;
        }
        if (now[c.name].hash != it->second.hash || now[c.name].size != it->second.size)
            ADD_FAILURE() << c.name << " writes other bytes than recorded in " << file.filename().string() << " ("
                          << (now[c.name].size == it->second.size
                                  ? std::string("as many")
                                  : std::to_string(now[c.name].size) + " where " + std::to_string(it->second.size))
                          << "). " << c.about << ". If the change is meant, record anew with\n  " << kRecordCommand
                          << "\nand say in the commit which conversions changed and why.";
    }
    if (!record) {
        for (const auto& [name, r] : recorded)
            EXPECT_TRUE(now.count(name)) << name << " is recorded in " << file.filename().string()
                                         << " but no longer converted; record anew with\n  " << kRecordCommand;
        return;
    }
    std::ofstream out(file);
    for (const auto& [name, r] : now)
        out << name << ' ' << r.hash << ' ' << r.size << '\n';
    std::printf("recorded %zu conversions in %s\n", now.size(), file.c_str());
}

TEST(ConvertedBytes, EveryRecordedConversionWritesTheSameBytes)
{
    const apptest::ScratchFolder scratch;
    scratch.Write("band.mid", songbytes::BandSong(64, 1));
    const std::string engine = "the engine or a rule group writes another song";
    const fs::path example = DataDir() / "examples" / "demo_band.mid";
    std::vector<SongConversion> list;
    for (const char* model : {"ULBRIN90", "PELMO-50", "Vandrel", "Demo12"})
        list.push_back({std::string("demo_band.") + model, example, {"--model", model}, engine});
    list.push_back({"band_one_minute",
                    scratch.path / "band.mid",
                    {"--enable", "6", "--enable", "7", "--voice", "7=Girls/DaBaDoBe"},
                    engine});
    for (const char* song : {"coconut_run2", "city_blues_redfarn", "tttheme2", "chuggachugga"})
        list.push_back({std::string("openmsx.") + song, kOpenMsx / (std::string(song) + ".mid"), {}, engine});
    CompareWithRecords(kRecordFile, list, scratch.path);
}

// The songs of each family besides its figure songs: the articulation songs
// of tools/music/ArticulationSongs.cpp, by family.
const std::map<std::string, std::vector<std::string>> kArticulationSongs = {
    {"guitar", {"guitar_strum.mid", "guitar_lead.mid"}},
    {"bass", {"bass_finger.mid", "bass_slap.mid"}},
    {"strings", {"strings_pad_spiccato.mid"}},
    {"brass", {"brass_riff.mid"}},
    {"sax", {"sax_line.mid"}},
    {"vocal", {"choir_pad.mid"}},
};

// Every preset of the data folder converts its family's songs, each once,
// with the first voice of the table that converts with it: channel 1, on
// whatever program the song gives it, switched on for the voices a channel
// of that program would not take by itself.
TEST(ConvertedBytes, EveryPresetPlaysItsFamilysSongsAsRecorded)
{
    const apptest::ScratchFolder scratch;
    for (const ArticulationSong& song : MakeArticulationSongs())
        scratch.Write(song.fileName, song.bytes);
    for (const ArticulationSong& song : MakeFigureSongs())
        scratch.Write(song.fileName, song.bytes);

    std::vector<SongConversion> list;
    for (const auto& entry : fs::directory_iterator(DataDir())) {
        if (entry.path().extension() != ".pr5")
            continue;
        const std::string preset = entry.path().filename().string();
        SCOPED_TRACE(preset);
        int type = 1;
        while (type < LumoVoice::Other && LumoVoice::PrmFileName(type) != preset)
            ++type;
        ASSERT_LT(type, LumoVoice::Other) << "no voice converts with " << preset;
        const std::string voice = LumoVoice::TypeName(type, false);
        const auto& families = InertSetFamilies();
        const auto family = std::find_if(families.begin(), families.end(), [&](const InertSetFamily& f) {
            return std::find(f.presets.begin(), f.presets.end(), preset) != f.presets.end();
        });
        ASSERT_NE(family, families.end()) << preset << " is in no family of the preset tables";
        std::vector<std::string> songs = kArticulationSongs.at(family->name);
        for (const ArticulationSong& figures : family->songs)
            songs.push_back(figures.fileName);
        for (const std::string& song : songs)
            list.push_back({preset + ":" + song,
                            scratch.path / song,
                            {"--enable", "1", "--voice", "1=" + voice},
                            "The " + family->name + " preset " + preset + " plays " + song + " with the voice " +
                                voice + " otherwise than it did: a changed preset value, rule set or layer "
                                "table changes how the family plays"});
    }
    ASSERT_GE(list.size(), 57u * 2) << "the data folder's presets";
    CompareWithRecords(kPresetRecordFile, list, scratch.path);
}

} // namespace
