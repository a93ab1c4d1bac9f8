// Writes the seed presets of the preset-loading fuzz target into a folder:
// a preset of the current version as the program stores it, and files of
// older versions made of the version, the header and the shortest run of
// zero bytes that the program loads whole. Run it again whenever a group's
// section changes size, so every seed reaches the end of the file.
//   presetseeds <folder>

#include "platform/Archive.h"
#include "platform/FileAccess.h"
#include "rulegen/groups/RuleSmithParamSet.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace {

// The version string, the header the version holds and zeros for the groups.
std::vector<uint8_t> OldFile(const std::string& version, int32_t category, std::optional<int32_t> voiceKind)
{
    // No section of any layout needs more than a few kilobytes.
    for (size_t zeros = 0; zeros < 65536; ++zeros) {
        Archive out;
        out.WriteString(version);
        out << category;
        if (voiceKind)
            out << *voiceKind;
        for (size_t i = 0; i < zeros; ++i)
            out << uint8_t(0);
        std::vector<uint8_t> bytes = out.takeBytes();
        CRuleSmithParamSet set;
        if (set.Load(bytes, version).ok)
            return bytes;
    }
    return {};
}

bool Save(const std::filesystem::path& path, const std::vector<uint8_t>& bytes)
{
    if (bytes.empty()) {
        std::fprintf(stderr, "presetseeds: no file of %s loads\n", path.filename().string().c_str());
        return false;
    }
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
    ok = Save(folder / "v2050.pr5", OldFile("2.050", 0, std::nullopt)) && ok;
    ok = Save(folder / "v3045.pr5", OldFile("3.045", 3, 2)) && ok;
    return ok ? 0 : 1;
}
