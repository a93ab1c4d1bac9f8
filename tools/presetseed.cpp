// presetseed: writes the seed preset of the preset-loading fuzz target, a
// rule-parameter set at its defaults in the current layout, so the seed
// follows the layout whenever a group's block changes.
//   presetseed <out.pr5>        (fuzz/corpus/preset_load/current.pr5)
// Problems go to stderr and end the program with exit code 1.

#include "platform/FileAccess.h"
#include "rulegen/groups/RuleSmithParamSet.h"

#include <cstdio>
#include <string>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: presetseed <out.pr5>\n");
        return 1;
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
