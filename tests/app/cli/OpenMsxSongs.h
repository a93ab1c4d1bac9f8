#pragma once
// The songs the corpus checks convert: every MIDI file of the Debian package
// openttd-openmsx, which nobody on this project wrote, and the channels the
// program itself lists for conversion.

#include "CliTestSupport.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace clitest {

// The package's MIDI files, as the package manager lists them. With
// VOLANTRIX_CORPUS_EVERY=N only every Nth of them (from the first): the
// sanitizer run, where a conversion takes some ten times as long, checks the
// memory on a tenth of the songs and leaves the rest to the normal run.
inline std::vector<std::string> PackageSongs()
{
    std::vector<std::string> songs;
    FILE* pipe = ::popen("dpkg -L openttd-openmsx 2>/dev/null", "r");
    if (!pipe)
        return songs;
    char line[4096];
    while (std::fgets(line, sizeof line, pipe)) {
        std::string path(line);
        while (!path.empty() && (path.back() == '\n' || path.back() == '\r'))
            path.pop_back();
        if (path.size() > 4 && path.compare(path.size() - 4, 4, ".mid") == 0)
            songs.push_back(path);
    }
    ::pclose(pipe);
    std::sort(songs.begin(), songs.end());
    const char* every = std::getenv("VOLANTRIX_CORPUS_EVERY");
    const long step = every ? std::strtol(every, nullptr, 10) : 1;
    if (step > 1) {
        std::vector<std::string> sample;
        for (size_t i = 0; i < songs.size(); i += size_t(step))
            sample.push_back(songs[i]);
        songs = std::move(sample);
    }
    return songs;
}

// An empty folder of the running process for one song.
inline fs::path SongScratch(const std::string& prefix, const fs::path& song)
{
    const fs::path folder =
        fs::temp_directory_path() / (prefix + "_" + std::to_string(::getpid()) + "_" + song.stem().string());
    fs::remove_all(folder);
    fs::create_directories(folder);
    return folder;
}

// The channels (0-15) the program will convert, from its own listing.
inline std::set<int> ConvertedChannels(const std::string& listing)
{
    std::set<int> on;
    for (const auto& [channel, voice] : ConvertedVoices(listing))
        on.insert(channel);
    return on;
}

// The channels that hold notes.
inline std::set<int> NoteChannels(const CsvSong& song)
{
    std::set<int> channels;
    for (const CsvNote& n : song.notes)
        channels.insert(n.channel);
    return channels;
}

// A test name from the song's file name.
inline std::string SongName(const ::testing::TestParamInfo<std::string>& info)
{
    std::string name = fs::path(info.param).stem().string();
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    return name;
}

} // namespace clitest
