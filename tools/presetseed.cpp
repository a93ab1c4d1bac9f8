// presetseed: writes the preset a fresh rule-parameter set stores, every
// group at its defaults, in the newest layout. The preset fuzz target takes
// it as its seed of the current layout, so it is written again whenever a
// group's part of the file changes.
//   presetseed <out.pr5>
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
