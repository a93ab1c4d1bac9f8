/*
 * Puts notices on the engine's message list and replaces preset values that are not finite with 0,
 * Finite reporting each through Post.
 */
#include "rulegen/groups/RuleSmithNotice.h"

#include "engine/work/QuarnErr.h"
#include "rulegen/framework/RuleTextFormat.h"

#include <algorithm>
#include <cmath>

namespace RuleSmithNotice {

void Post(const std::string& content, const char* cls, const char* func)
{
    CExStringList posted;
    // When GetMsgStrList answers other than 0, the text is posted even if it repeats.
    if (CQuarnErr::GetMsgStrList(&posted) == 0 && std::find(posted.begin(), posted.end(), content) != posted.end())
        return;
    CQuarnErr::Set(CQuarnErrMsg::kStatus, CExString(content), CExString(cls), CExString(func), CExString());
}

double Finite(double value, const char* name, const char* cls)
{
    if (std::isfinite(value))
        return value;
    Post(RuleTextFormat("The preset value %s is not a number; the rule text uses 0 in its place.", name), cls,
         "Finite");
    return 0.0;
}

} // namespace RuleSmithNotice
