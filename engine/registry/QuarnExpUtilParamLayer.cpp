// The parameter-text writers of the layer-part expressions.

#include "engine/expressions/ExpLayer.h"
#include "engine/registry/QuarnExpParamText.h"
#include "engine/registry/QuarnExpUtil.h"

using QuarnExpParamText::Params;
using QuarnExpParamText::Write;

int CQuarnExpUtil::GetExpLayerBow1Param(const CQuarnExpLayerBow1* exp, CExStringList* list)
{
    return Write(exp, list,
                 [exp](Params& p) { return p.Evnts(exp) && (p.Num(exp->GetType()).Num(exp->GetDevSize()), true); });
}

// Adds GetLayer between Type and DevSize, so DevSize is the third value here and the second in the
// first bow form.
int CQuarnExpUtil::GetExpLayerBow2Param(const CQuarnExpLayerBow2* exp, CExStringList* list)
{
    return Write(exp, list, [exp](Params& p) {
        return p.Evnts(exp) && (p.Num(exp->GetType()).Num(exp->GetLayer()).Num(exp->GetDevSize()), true);
    });
}

int CQuarnExpUtil::GetExpLayerNote1Param(const CQuarnExpLayerNote1* exp, CExStringList* list)
{
    return Write(exp, list, [exp](Params& p) {
        if (!p.Evnts(exp))
            return false;
        // Nine numbers follow the events in a fixed order. The duration is the one sent through
        // Num32.
        p.Num(exp->GetType()).Num(exp->GetLayer()).Num(exp->GetTime()).Num32(exp->GetDur()).Num(exp->GetKey());
        p.Num(exp->GetVelo()).Num(exp->GetBSelMSB()).Num(exp->GetBSelLSB()).Num(exp->GetProNo());
        return true;
    });
}

int CQuarnExpUtil::GetExpLayerNote2Param(const CQuarnExpLayerNote2* exp, CExStringList* list)
{
    const int r = GetExpLayerNote1Param(exp, list);
    // A non-zero result means the first part failed, and it is returned before the second list is
    // touched.
    if (r)
        return r;
    // Adds the second event list after the note values. List reports success as true, while this
    // function returns 0 for success, so the result is mapped to 0 or 1.
    return Params(list).List(exp, &exp->GetWrkEvntList2()->Get()) ? 0 : 1;
}
