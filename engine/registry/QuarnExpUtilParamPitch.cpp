// The parameter-text writers of the pitch-bend expressions.

#include "engine/expressions/ExpPitch.h"
#include "engine/expressions/ExpPitchGtr.h"
#include "engine/registry/QuarnExpParamText.h"
#include "engine/registry/QuarnExpUtil.h"

using QuarnExpParamText::Params;
using QuarnExpParamText::Write;

namespace {

// Closes both the measure-based and the note-based curve texts, so a change in this order affects
// each writer that uses it.
void Shape(Params& p, const CQuarnExpPitchShape* exp)
{
    p.Num(exp->GetStartAdd()).Num(exp->GetEndAdd()).Num(exp->GetCurve()).Num(exp->GetDevide());
}

// The matched notes, Type, Start, End and the curve values.
int WriteNote(const CQuarnExpPitchNote* exp, CExStringList* list)
{
    return Write(exp, list, [exp](Params& p) {
        if (!p.Evnts(exp))
            return false;
        // The chain writes Type, Start and End before Shape is entered, because the argument is
        // evaluated before the call, and it hands Shape the same writer.
        Shape(p.Num(exp->GetType()).Num(exp->GetStart()).Num(exp->GetEnd()), exp);
        return true;
    });
}

} // namespace

// Has no event list. The curve is placed by a measure position, so no step reports failure.
int CQuarnExpUtil::GetExpPitchCrvParam(const CQuarnExpPitchCrv* exp, CExStringList* list)
{
    return Write(exp, list, [exp](Params& p) {
        p.Num(exp->GetType()).Meas(exp->GetMeas());
        // The range end is a position for measure type and a 32-bit width for time type. With
        // another event type, the curve values follow the start position directly.
        if (exp->GetEvntType() == CQuarnExpEvnt::kTypeMeas)
            p.Meas(exp->GetEndMeas());
        else if (exp->GetEvntType() == CQuarnExpEvnt::kTypeTime)
            p.Num32(exp->GetTimeW());
        Shape(p, exp);
        return true;
    });
}

// Passes its expression as the common note class, so this writer and the two slide writers produce
// one identical layout.
int CQuarnExpUtil::GetExpPitchCrv2Param(const CQuarnExpPitchCrv2* exp, CExStringList* list)
{
    return WriteNote(exp, list);
}

int CQuarnExpUtil::GetExpPitchSlideParam(const CQuarnExpPitchSlide* exp, CExStringList* list)
{
    return WriteNote(exp, list);
}

int CQuarnExpUtil::GetExpPitchSlide2Param(const CQuarnExpPitchSlide2* exp, CExStringList* list)
{
    return WriteNote(exp, list);
}

namespace {

// The notes, Type, the window, the two curves and the step.
int WriteGtr(const CQuarnExpPitchGtr* exp, CExStringList* list)
{
    return Write(exp, list, [exp](Params& p) {
        if (!p.Evnts(exp))
            return false;
        // Does not use Shape, because there are two curve values and no start and end amounts. The
        // window times go through Num, not Num32.
        p.Num(exp->GetType()).Num(exp->GetStartTime()).Num(exp->GetEndTime());
        p.Num(exp->GetUpCurve()).Num(exp->GetDownCurve()).Num(exp->GetDevide());
        return true;
    });
}

} // namespace

int CQuarnExpUtil::GetExpPitchGtrBendParam(const CQuarnExpPitchGtrBend* exp, CExStringList* list)
{
    return WriteGtr(exp, list);
}

// Gives the same layout as the bend writer, so a change in WriteGtr alters both.
int CQuarnExpUtil::GetExpPitchGtrSlideParam(const CQuarnExpPitchGtrSlide* exp, CExStringList* list)
{
    return WriteGtr(exp, list);
}
