// presetseed <file>: writes the preset of a freshly built rule-parameter set,
// the current-version seed of the preset-loading fuzz target
// (fuzz/corpus/preset_load/current.pr5). Run it again whenever a group's
// stored section changes.

#include "platform/FileAccess.h"
#include "rulegen/groups/RuleSmithParamSet.h"

#include <cstdio>
#include <vector>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: presetseed <file>\n");
        return 2;
    }
    CRuleSmithParamSet set;
    const std::vector<uint8_t> bytes = set.Store();
    const FileResult written = WriteFileAtomically(argv[1], bytes);
    if (!written) {
        std::fprintf(stderr, "%s\n", FileErrorMessage(argv[1], written.cause).c_str());
        return 1;
    }
    return 0;
}
