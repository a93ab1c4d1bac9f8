// Feeds arbitrary bytes to the engine's rule loader as rule text, split into
// lines as a conversion splits the text it built, with the expression
// registry's signatures as a conversion has them. Loading the same lines
// into a fresh rule must end the same way and make the same rule sets: the
// loader keeps nothing from one text to the next.

#include "engine/expressions/QuarnExp.h"
#include "engine/registry/QuarnExpUtil.h"
#include "engine/registry/QuarnLoadMgrExp.h"
#include "engine/rules/QuarnRul.h"
#include "engine/rules/QuarnRulSet.h"
#include "engine/work/QuarnErr.h"
#include "engine/work/QuarnWrk.h"
#include "rulegen/framework/RuleTextLines.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

struct Loaded {
    int code = 0;
    std::vector<std::string> sets; // number and name of each rule set
    int subs = 0;
};

Loaded Load(const CExStringList& lines)
{
    CQuarnErr::Clear();
    CQuarnWrk wrk;
    CQuarnExp exp;
    CQuarnRul rul(&wrk, nullptr);
    CQuarnLoadMgrExp loader(&wrk, &exp, &rul);
    Loaded loaded;
    loaded.code = loader.LoadRul(lines);
    for (const auto& set : rul.GetRulSetList())
        loaded.sets.push_back(std::to_string(set->GetSetNo()) + ":" + set->GetName());
    loaded.subs = rul.GetSubCount();
    return loaded;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    CQuarnExpUtil::Register();
    CExStringList lines;
    for (const std::string& line : SplitRuleTextLines(std::string_view(reinterpret_cast<const char*>(data), size)))
        lines.emplace_back(line);
    const Loaded first = Load(lines);
    const Loaded again = Load(lines);
    if (first.code != again.code || first.sets != again.sets || first.subs != again.subs)
        std::abort();
    CQuarnErr::Clear();
    return 0;
}
