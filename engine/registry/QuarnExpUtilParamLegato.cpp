// The parameter-text writers of the legato, tie, chord-stop and deletion
// expressions. Unsigned times are written through a signed 32-bit value.

#include "engine/expressions/ExpArrayDur.h"
#include "engine/expressions/ExpLegato.h"
#include "engine/registry/QuarnExpParamText.h"
#include "engine/registry/QuarnExpUtil.h"

using QuarnExpParamText::Params;
using QuarnExpParamText::Write;

namespace {

// The notes, then the Type.
template <class T>
int WriteRun(const T* exp, CExStringList* list)
{
    // A template, so that each expression class can be passed as its own type; T needs GetType and
    // has to be accepted by Evnts.
    return Write(exp, list, [exp](Params& p) { return p.Evnts(exp) && (p.Num(exp->GetType()), true); });
}

// Kept apart so that both chord-stop writers end in the same three values.
void StopValues(Params& p, const CQuarnExpArrayStop* exp)
{
    p.Num(exp->GetDirection()).Num32(exp->GetDirectionTime()).Num32(exp->GetAllowableTime());
}

} // namespace

int CQuarnExpUtil::GetExpArraySlurPbParam(const CQuarnExpArraySlurPb* exp, CExStringList* list)
{
    return WriteRun(exp, list);
}

int CQuarnExpUtil::GetExpArrayTieParam(const CQuarnExpArrayTie* exp, CExStringList* list)
{
    return WriteRun(exp, list);
}

int CQuarnExpUtil::GetExpArraySlurDurParam(const CQuarnExpArraySlurDur* exp, CExStringList* list)
{
    // The base text has to be finished before GetGap is added through a second Params on the same
    // list. If WriteRun returns non-zero, the gap is skipped and that result is passed on.
    const int r = WriteRun(exp, list);
    if (r == 0)
        Params(list).Num(exp->GetGap());
    return r;
}

int CQuarnExpUtil::GetExpArrayStopParam(const CQuarnExpArrayStop* exp, CExStringList* list)
{
    return Write(exp, list, [exp](Params& p) { return p.Evnts(exp) && (StopValues(p, exp), true); });
}

int CQuarnExpUtil::GetExpArrayUsrStopParam(const CQuarnExpArrayUsrStop* exp, CExStringList* list)
{
    return Write(exp, list, [exp](Params& p) {
        if (!p.Evnts(exp))
            return false;
        // The two dummy values hold the first places after the events, so leaving them out would
        // shift the two measures and the stop values behind them.
        p.Quoted(exp->GetStrDummy()).Num(exp->GetDummy()).Meas(exp->GetMeas()).Meas(exp->GetEndMeas());
        StopValues(p, exp);
        return true;
    });
}

int CQuarnExpUtil::GetExpDelParam(const CQuarnExpDel* exp, CExStringList* list)
{
    // The event list is the whole text, so the result of Evnts serves directly as the result of
    // the lambda.
    return Write(exp, list, [exp](Params& p) { return p.Evnts(exp); });
}
