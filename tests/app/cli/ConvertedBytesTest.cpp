// The exact bytes of whole conversions, pinned: the example song with every
// model, a one-minute band song made from a seed and a few songs of the
// Debian package openttd-openmsx, each converted with "--seed 1". Work on
// how the engine finds its answers (indexes in place of walks, edits in one
// step in place of many) must not change a single byte of what it writes,
// and other tests only check properties of the output; these hashes catch
// any change at all.
//
// The recorded values lie in ConvertedBytes.txt beside this file, one line
// per conversion: name, FNV-1a hash (64 bits, hexadecimal) and size of the
// written file. A change that is meant to change the output (a new rule
// group, a changed preset) records them anew on purpose:
//
//     VOLANTRIX_RECORD_CONVERSIONS=1 build/tests/app/cli/app_cli_tests --gtest_filter='ConvertedBytes*'
//
// rewrites the file from what the conversions write now; review its diff
// and commit it with the change.

#include "CliTestSupport.h"
#include "support/SongBytes.h"

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iomanip>
#include <map>

namespace {

using namespace clitest;

const fs::path kRecordFile = VOLANTRIX_CONVERTED_BYTES;
const fs::path kOpenMsx = "/usr/share/games/openttd/baseset/openmsx";

struct Recorded {
    std::string hash;
    uintmax_t size = 0;
};

std::map<std::string, Recorded> ReadRecords()
{
    std::map<std::string, Recorded> records;
    std::ifstream in(kRecordFile);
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
    fs::path song;                 // empty: the band song, written first
    std::vector<std::string> options;
};

std::vector<SongConversion> Conversions()
{
    const fs::path example = DataDir() / "examples" / "demo_band.mid";
    std::vector<SongConversion> list;
    for (const char* model : {"ULBRIN90", "PELMO-50", "Vandrel", "Demo12"})
        list.push_back({std::string("demo_band.") + model, example, {"--model", model}});
    list.push_back({"band_one_minute", {}, {"--enable", "6", "--enable", "7", "--voice", "7=Girls/DaBaDoBe"}});
    for (const char* song : {"coconut_run2", "city_blues_redfarn", "tttheme2", "chuggachugga"})
        list.push_back({std::string("openmsx.") + song, kOpenMsx / (std::string(song) + ".mid"), {}});
    return list;
}

TEST(ConvertedBytes, EveryRecordedConversionWritesTheSameBytes)
{
    const bool record = std::getenv("VOLANTRIX_RECORD_CONVERSIONS") != nullptr;
    const std::map<std::string, Recorded> recorded = ReadRecords();
    if (!record)
        ASSERT_FALSE(recorded.empty()) << "no recorded conversions in " << kRecordFile;
    const fs::path scratch = fs::temp_directory_path() / ("vx_converted_bytes_" + std::to_string(::getpid()));
    fs::remove_all(scratch);
    fs::create_directories(scratch);
    const fs::path band = scratch / "band.mid";
    {
        const songbytes::Bytes bytes = songbytes::BandSong(64, 1);
        std::ofstream(band, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                    std::streamsize(bytes.size()));
    }

    // Recording keeps the values of songs that are not installed here.
    std::map<std::string, Recorded> now = record ? recorded : std::map<std::string, Recorded>{};
    for (const SongConversion& c : Conversions()) {
        SCOPED_TRACE(c.name);
        const fs::path song = c.song.empty() ? band : c.song;
        if (!fs::exists(song)) {
            std::printf("not installed, not compared: %s\n", song.c_str());
            continue;
        }
        const fs::path out = scratch / (c.name + ".mid");
        std::vector<std::string> args{"convert", song.string(), "--output", out.string(), "--seed", "1"};
        args.insert(args.end(), c.options.begin(), c.options.end());
        const CliResult r = RunHere(args);
        ASSERT_EQ(r.code, 0) << r.err;
        const std::string bytes = ReadText(out);
        now[c.name] = {Fnv1a64(bytes), bytes.size()};
        if (record)
            continue;
        const auto it = recorded.find(c.name);
        ASSERT_NE(it, recorded.end()) << "no recorded value; see the top of this file";
        EXPECT_EQ(now[c.name].size, it->second.size);
        EXPECT_EQ(now[c.name].hash, it->second.hash);
    }
    fs::remove_all(scratch);

    if (record) {
        std::ofstream file(kRecordFile);
        for (const auto& [name, r] : now)
            file << name << ' ' << r.hash << ' ' << r.size << '\n';
        std::printf("recorded %zu conversions in %s\n", now.size(), kRecordFile.c_str());
    }
}

} // namespace
