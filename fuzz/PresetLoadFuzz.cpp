// Feeds arbitrary bytes to the rule-parameter set as a preset file. A file
// that loads is stored; what the store wrote must load again and store to
// the same bytes. A file that does not load leaves the set as it was. The
// rule text of a loaded file, free texts and their positions included, is
// assembled whole and ends with a line feed.

#include "rulegen/groups/RuleSmithParamSet.h"

#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    CRuleSmithParamSet set;
    const std::vector<uint8_t> before = set.Store();
    const RuleSmithLoadResult result = set.Load(std::span<const uint8_t>(data, size), "fuzz.pr5");
    if (!result.ok) {
        if (set.Store() != before)
            std::abort();
        return 0;
    }
    const std::vector<uint8_t> stored = set.Store();
    CRuleSmithParamSet again;
    if (!again.Load(stored, "stored.pr5").ok || again.Store() != stored)
        std::abort();
    std::string text;
    set.SetPbFlags(size % 2);
    set.BuildRuleText(text);
    if (text.rfind("; This file is made by RuleSmith.exe", 0) != 0 || text.back() != '\n')
        std::abort();
    return 0;
}
