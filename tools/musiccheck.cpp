// musiccheck: how conversions keep what the players of their sources did.
//   musiccheck [--channels] [--data-dir DIR] SOURCE.mid CONVERTED.mid ... | FOLDER ...
// A folder stands for every "X.mid" in it beside its "X_lumo.mid" (a folder
// "volantrix convert-folder" converted). Prints one table, a row per measure
// and a column per instrument family, each value with the number of
// channels, notes or chords it rests on; --channels lists every measured
// channel before it. tools/music/MusicCheck.h says what each measure counts.
// --data-dir names the data folder the songs were converted with (default:
// the program's folder), whose presets give the layer tables dyn_w places
// the converted velocities in; what keeps a song's tables from being found
// there is said once on stderr, and those channels have no dyn_w.
// A song that cannot be read is named on stderr and ends the program with
// exit code 1 once the others are measured.

#include "song/VolantrixDoc.h"
#include "platform/FileAccess.h"
#include "tools/music/LayerTables.h"
#include "tools/music/MusicCheck.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

int Usage()
{
    std::fprintf(stderr, "usage: musiccheck [--channels] [--data-dir DIR] SOURCE.mid CONVERTED.mid ... | FOLDER ...\n");
    return 1;
}

bool EndsWith(const std::string& s, const std::string& end)
{
    return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

// The songs of a folder beside their conversions, in name order.
std::vector<std::pair<std::string, std::string>> FolderPairs(const fs::path& folder)
{
    std::vector<std::string> names;
    std::error_code ec;
    for (const fs::directory_entry& e : fs::directory_iterator(folder, ec)) {
        const std::string name = e.path().filename().string();
        if (EndsWith(name, ".mid") && !EndsWith(name, ConvertedNameSuffix))
            names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    std::vector<std::pair<std::string, std::string>> pairs;
    for (const std::string& name : names) {
        const fs::path source = folder / name;
        const fs::path converted = folder / (name.substr(0, name.size() - 4) + ConvertedNameSuffix);
        if (fs::is_regular_file(converted, ec))
            pairs.emplace_back(source.string(), converted.string());
        else
            std::fprintf(stderr, "musiccheck: '%s' is not measured: no '%s' beside it\n", source.string().c_str(),
                         converted.filename().string().c_str());
    }
    return pairs;
}

} // namespace

int main(int argc, char** argv)
{
    bool listChannels = false;
    fs::path dataFolder = ProgramFolder();
    std::vector<std::pair<std::string, std::string>> pairs;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        std::error_code ec;
        if (arg == "--channels") {
            listChannels = true;
        } else if (arg == "--data-dir") {
            if (i + 1 >= argc)
                return Usage();
            dataFolder = argv[++i];
            if (!fs::is_directory(dataFolder, ec)) {
                std::fprintf(stderr, "musiccheck: --data-dir: the folder '%s' does not exist\n",
                             dataFolder.string().c_str());
                return 1;
            }
        } else if (fs::is_directory(arg, ec)) {
            const auto found = FolderPairs(arg);
            if (found.empty())
                std::fprintf(stderr, "musiccheck: '%s' holds no song beside its conversion\n", arg.c_str());
            pairs.insert(pairs.end(), found.begin(), found.end());
        } else if (i + 1 < argc) {
            pairs.emplace_back(arg, argv[++i]);
        } else {
            return Usage();
        }
    }
    if (pairs.empty())
        return Usage();

    MusicCheck check;
    ConvertedLayerTables layerTables(dataFolder);
    std::set<std::string> layerErrors; // each said once: a folder without models is one fault
    int failed = 0, measured = 0;
    for (const auto& [sourcePath, convertedPath] : pairs) {
        SongNotes source, converted;
        SongReadResult read = ReadSongNotes(sourcePath, source);
        if (read.ok)
            read = ReadSongNotes(convertedPath, converted);
        if (!read.ok) {
            std::fprintf(stderr, "musiccheck: %s\n", read.error.c_str());
            ++failed;
            continue;
        }
        std::string layerError;
        const SongLayerTables layers = layerTables.Of(source, converted, layerError);
        if (!layerError.empty() && layerErrors.insert(layerError).second)
            std::fprintf(stderr, "musiccheck: dyn_w is not measured where %s\n", layerError.c_str());
        std::string skipped;
        std::vector<ChannelMeasure> channels = MeasureSong(source, converted, skipped, layers);
        if (!skipped.empty())
            std::fprintf(stderr, "musiccheck: '%s' is not measured: %s\n", sourcePath.c_str(), skipped.c_str());
        else
            ++measured;
        check.Add(std::move(channels));
    }
    if (listChannels)
        std::fputs(check.ChannelList().c_str(), stdout);
    std::printf("%d song(s) measured\n", measured);
    std::fputs(check.Table().c_str(), stdout);
    return failed ? 1 : 0;
}
