// Writes the seed presets of the preset-loading fuzz target into a folder:
// a preset of the current version as the program stores it, and for every
// way the loader reads an older file one file of the newest version that
// reads it so: the version, the header it holds and zero sections of the
// groups, of the sizes the tests' preset files take, so that each loads
// whole. Versions whose groups all read with the loaders of the version
// above them (and whose files take the same steps) get no seed of their
// own. Run it again whenever a group's section changes size.
//   presetseeds <folder>

#include "platform/Archive.h"
#include "platform/FileAccess.h"
#include "rulegen/framework/RuleSmithVersion.h"
#include "rulegen/groups/RuleSmithParamSet.h"
#include "tests/rulegen/groups/PresetFiles.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace {

struct Seed {
    std::string version;
    std::vector<uint8_t> bytes;
    std::vector<std::string> trace; // what the load ran, the notice left out
};

// The header a version's files hold: none before 2.000, the category from
// 2.000, the voice kind as well from 3.000.
std::vector<uint8_t> FileOf(const std::string& version, size_t sectionBytes)
{
    const int key = RuleSmithVersion::Key(version);
    const std::optional<int32_t> category = key >= 2000 ? std::optional<int32_t>(2) : std::nullopt;
    const std::optional<int32_t> voiceKind = key >= 3000 ? std::optional<int32_t>(2) : std::nullopt;
    return PresetFiles::File(version, category, voiceKind, sectionBytes);
}

// Loads the file, recording what the load ran; true when it read every byte.
bool LoadsWhole(const std::vector<uint8_t>& bytes, std::vector<std::string>& trace)
{
    CRuleSmithParamSet set;
    set.SetLoadTrace(&trace);
    Archive in(bytes);
    try {
        set.Serialize(in);
    } catch (const ArchiveError&) {
        return false;
    }
    return in.atEnd();
}

// A file of the version that loads whole, with the load's trace; empty
// bytes when none does.
Seed SeedOf(const std::string& version)
{
    Seed seed{version, {}, {}};
    // Which loaders the version's file runs: read from a file longer than
    // any layout, then the file made of just their sections.
    std::vector<std::string> loaders;
    LoadsWhole(FileOf(version, 65536), loaders);
    size_t sections = 0;
    for (const std::string& loader : loaders)
        sections += PresetFiles::SectionSize(loader);
    const std::vector<uint8_t> bytes = FileOf(version, sections);
    std::vector<std::string> trace;
    if (!LoadsWhole(bytes, trace) || trace != loaders)
        return seed;
    CRuleSmithParamSet set;
    if (!set.Load(bytes, version).ok)
        return seed;
    seed.bytes = bytes;
    for (const std::string& step : trace)
        if (step.rfind("notice:", 0) != 0)
            seed.trace.push_back(step);
    return seed;
}

bool Save(const std::filesystem::path& path, const std::vector<uint8_t>& bytes)
{
    const FileResult written = WriteFileAtomically(path, bytes);
    if (!written) {
        std::fprintf(stderr, "%s\n", FileErrorMessage(path.string(), written.cause).c_str());
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: presetseeds <folder>\n");
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    CRuleSmithParamSet current;
    bool ok = Save(folder / "current.pr5", current.Store());
    std::vector<std::string> versions = PresetFiles::SetVersions();
    for (const std::string& v : PresetFiles::Ver1Versions())
        versions.push_back(v);
    std::vector<std::string> previous;
    int written = 0;
    for (const std::string& version : versions) {
        const Seed seed = SeedOf(version);
        if (seed.bytes.empty()) {
            std::fprintf(stderr, "presetseeds: no file of version %s loads whole\n", version.c_str());
            ok = false;
            continue;
        }
        if (seed.trace == previous)
            continue;
        previous = seed.trace;
        ok = Save(folder / ("v" + version + ".pr5"), seed.bytes) && ok;
        ++written;
    }
    std::printf("%d seeds of older versions written to %s\n", written, folder.string().c_str());
    return ok ? 0 : 1;
}
