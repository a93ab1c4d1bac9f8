// presetseed <file>: writes the seed of the preset-loading fuzz target in
// the current layout (fuzz/corpus/preset_load/current.pr5): a new
// rule-parameter set of the strings category playing a Lumo voice, stored
// as the program stores it, so the seed carries every group's section as
// the groups write it today. Run it again when a group's section changes.

#include "platform/FileAccess.h"
#include "rulegen/groups/RuleSmithParamSet.h"

#include <cstdio>
#include <filesystem>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: presetseed <file>\n");
        return 2;
    }
    CRuleSmithParamSet set;
    set.m_iCategory = 2;
    set.m_iVoiceKind = 2;
    const std::filesystem::path path(argv[1]);
    const std::vector<uint8_t> bytes = set.Store();
    const FileResult written = WriteFileAtomically(path, bytes);
    if (!written) {
        std::fprintf(stderr, "%s\n", FileErrorMessage(path.string(), written.cause).c_str());
        return 1;
    }
    return 0;
}
