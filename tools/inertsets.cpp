// inertsets: the switched-on rule sets of each preset that change nothing
// in the song its family is checked on (tools/music/InertSets.h says how).
//   inertsets [--preset FILE]... [--family NAME]... [--data FOLDER] [--lines]
// Without --preset or --family every preset of the tables is checked. The
// presets are built from the tables in memory; the data folder (the build's
// by default) gives the models, the pattern table and the phrase library.
// Prints per preset the sets switched on, the inert ones (the rule text
// changes, the song does not), the unwritten ones (not even the rule text
// changes), those whose switching off fails the conversion, the number of
// conversions and the time taken; --lines prints the lines of the recorded
// file (tests/tools/music/InertSets.txt) instead. Exit code 1 when a preset
// could not be checked.

#include "tools/music/InertSets.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

int Usage()
{
    std::fprintf(stderr, "usage: inertsets [--preset FILE]... [--family NAME]... [--data FOLDER] [--lines]\n");
    return 1;
}

std::string Joined(const std::vector<int>& sets)
{
    std::string text;
    for (int n : sets)
        text += (text.empty() ? "" : " ") + std::to_string(n);
    return text.empty() ? "-" : text;
}

} // namespace

int main(int argc, char** argv)
{
    std::vector<std::string> presets, families;
    fs::path data = VOLANTRIX_DATA_DIR;
    bool lines = false;
    for (int i = 1; i < argc; ++i) {
        const bool more = i + 1 < argc;
        if (!std::strcmp(argv[i], "--preset") && more)
            presets.push_back(argv[++i]);
        else if (!std::strcmp(argv[i], "--family") && more)
            families.push_back(argv[++i]);
        else if (!std::strcmp(argv[i], "--data") && more)
            data = argv[++i];
        else if (!std::strcmp(argv[i], "--lines"))
            lines = true;
        else
            return Usage();
    }
    for (const std::string& name : families) {
        const auto& all = InertSetFamilies();
        const auto f = std::find_if(all.begin(), all.end(), [&](const InertSetFamily& x) { return x.name == name; });
        if (f == all.end()) {
            std::string known;
            for (const InertSetFamily& x : all)
                known += " " + x.name;
            std::fprintf(stderr, "inertsets: no family '%s' (families:%s)\n", name.c_str(), known.c_str());
            return 1;
        }
        presets.insert(presets.end(), f->presets.begin(), f->presets.end());
    }
    if (presets.empty())
        for (const InertSetFamily& f : InertSetFamilies())
            presets.insert(presets.end(), f.presets.begin(), f.presets.end());

    const fs::path scratch = fs::temp_directory_path() / ("vx_inertsets_" + std::to_string(::getpid()));
    int failed = 0;
    {
        InertSetCheck check(data, scratch);
        for (const std::string& preset : presets) {
            const auto start = std::chrono::steady_clock::now();
            const InertSetReport r = check.Check(preset);
            const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            if (!r.error.empty())
                ++failed;
            if (lines) {
                for (const std::string& line : InertSetLines(r))
                    std::printf("%s\n", line.c_str());
                continue;
            }
            if (!r.error.empty()) {
                std::printf("%s: not checked: %s\n", preset.c_str(), r.error.c_str());
                continue;
            }
            std::printf("%s (%s, %zu sets on, %d conversions, %.1f s%s)\n  inert: %s\n  unwritten: %s\n", preset.c_str(),
                        r.family.c_str(), r.switchedOn.size(), r.conversions, seconds,
                        r.textAssembledHere ? "" : ", every set converted", Joined(r.inert).c_str(),
                        Joined(r.unwritten).c_str());
            for (size_t i = 0; i < r.failing.size(); ++i)
                std::printf("  failing: %d:%s\n", r.failing[i], r.failures[i].c_str());
            std::fflush(stdout);
        }
    }
    std::error_code ec;
    fs::remove_all(scratch, ec);
    return failed ? 1 : 0;
}
