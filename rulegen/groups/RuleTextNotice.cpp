/*
 * Keeps non-finite doubles out of rule text and reports each replaced value through the engine's
 * message list.
 */
#include "rulegen/groups/RuleTextNotice.h"

#include "engine/work/QuarnErr.h"
#include "rulegen/framework/RuleTextFormat.h"

#include <algorithm>
#include <cmath>

void PostRuleTextNotice(const std::string& content, const char* cls, const char* func)
{
    CExStringList posted;
    // A nonzero return skips the duplicate check, so the notice is then posted even if it repeats.
    if (CQuarnErr::GetMsgStrList(&posted) == 0 && std::find(posted.begin(), posted.end(), content) != posted.end())
        return;
    CQuarnErr::Set(CQuarnErrMsg::kStatus, CExString(content), CExString(cls), CExString(func), CExString());
}

double FiniteRuleValue(double value, const char* name, const char* cls)
{
    if (std::isfinite(value))
        return value;
    // Duplicates are matched on this text alone, so the same value name coming from two classes
    // gives one notice.
    PostRuleTextNotice(
        RuleTextFormat("The preset value %s is not a number; the rule text uses 0.00 in its place.", name), cls,
        "Finite");
    return 0.0;
}
