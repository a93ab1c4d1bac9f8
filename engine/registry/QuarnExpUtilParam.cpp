// The parameter-text writers of the velocity, note-length, key-shift,
// timing, note-creation and debug families (forms: QuarnExpParamText.h).

#include "engine/expressions/ExpCre.h"
#include "engine/expressions/ExpDebug.h"
#include "engine/expressions/ExpDur.h"
#include "engine/expressions/ExpKey.h"
#include "engine/expressions/ExpStresVelo.h"
#include "engine/expressions/ExpTime.h"
#include "engine/registry/QuarnExpParamText.h"
#include "engine/registry/QuarnExpUtil.h"

using QuarnExpParamText::Params;
using QuarnExpParamText::Write;

// --- Velocity stress ---

int CQuarnExpUtil::GetExpStresVeloNoteAbsParam(const CQuarnExpStresVeloNoteAbs* exp, CExStringList* list)
{
    // Evnts runs first, and && ends the chain when it returns false, so the velocity is not
    // written and Write receives false. Once the events are out, the comma operator drops what Num
    // returns and yields true. The other one-line writers here follow the same pattern.
    return Write(exp, list, [exp](Params& p) { return p.Evnts(exp) && (p.Num(exp->GetVelo()), true); });
}

// Differs from the absolute writer in the value that follows the events: GetAdd in place of
// GetVelo.
int CQuarnExpUtil::GetExpStresVeloNoteRelParam(const CQuarnExpStresVeloNoteRel* exp, CExStringList* list)
{
    return Write(exp, list, [exp](Params& p) { return p.Evnts(exp) && (p.Num(exp->GetAdd()), true); });
}

// Has no event list. The place is given by Type and a measure position, and no step here reports
// failure, so the lambda returns true unconditionally.
int CQuarnExpUtil::GetExpStresVeloTimeAbsParam(const CQuarnExpStresVeloTimeAbs* exp, CExStringList* list)
{
    return Write(exp, list, [exp](Params& p) {
        p.Num(exp->GetType()).Meas(exp->GetMeas()).Num(exp->GetVelo());
        return true;
    });
}

int CQuarnExpUtil::GetExpStresVeloTimeRelParam(const CQuarnExpStresVeloTimeRel* exp, CExStringList* list)
{
    return Write(exp, list, [exp](Params& p) {
        p.Num(exp->GetType()).Meas(exp->GetMeas()).Num(exp->GetAdd());
        return true;
    });
}

// The length of the text depends on the event type, because the end of the range is optional. The
// last three numbers therefore have no fixed place counted from the front.
int CQuarnExpUtil::GetExpStresVeloTimeRelCrvParam(const CQuarnExpStresVeloTimeRelCrv* exp, CExStringList* list)
{
    return Write(exp, list, [exp](Params& p) {
        p.Num(exp->GetType());
        // Type goes out ahead of the event list here, while the other event-based writers in this
        // file start with the list. Swapping the two steps would change the text.
        if (!p.Evnts(exp))
            return false;
        p.Meas(exp->GetMeas());
        // A measure-type expression gets a second position and a time-type one gets a 32-bit
        // width. With another event type, GetStartAdd follows the start position directly.
        if (exp->GetEvntType() == CQuarnExpEvnt::kTypeMeas)
            p.Meas(exp->GetEndMeas());
        else if (exp->GetEvntType() == CQuarnExpEvnt::kTypeTime)
            p.Num32(exp->GetTimeW());
        p.Num(exp->GetStartAdd()).Num(exp->GetEndAdd()).Num(exp->GetCurve());
        return true;
    });
}

// --- Note length ---

int CQuarnExpUtil::GetExpDurRelParam(const CQuarnExpDurRel* exp, CExStringList* list)
{
    return Write(exp, list, [exp](Params& p) { return p.Evnts(exp) && (p.Num(exp->GetMag()), true); });
}

// Has the same shape as the GetMag writer above, events and then one number, so the shape alone
// does not tell the two texts apart.
int CQuarnExpUtil::GetExpDurRel2Param(const CQuarnExpDurRel2* exp, CExStringList* list)
{
    return Write(exp, list, [exp](Params& p) { return p.Evnts(exp) && (p.Num(exp->GetAdd()), true); });
}

int CQuarnExpUtil::GetExpDurAbsParam(const CQuarnExpDurAbs* exp, CExStringList* list)
{
    // Durations and beat units go through Num32 in this file, whereas magnitudes and shifts go
    // through Num.
    return Write(exp, list, [exp](Params& p) { return p.Evnts(exp) && (p.Num32(exp->GetDur()), true); });
}

int CQuarnExpUtil::GetExpDurBpParam(const CQuarnExpDurBp* exp, CExStringList* list)
{
    return Write(exp, list,
                 [exp](Params& p) { return p.Evnts(exp) && (p.Num32(exp->GetBeatUnit()).Num(exp->GetMag()), true); });
}

// Works on a stretch of the song instead of matched events. Both ends are written whatever the
// event type is, unlike in the velocity curve.
int CQuarnExpUtil::GetExpDurAllParam(const CQuarnExpDurAll* exp, CExStringList* list)
{
    return Write(exp, list, [exp](Params& p) {
        p.Meas(exp->GetMeas()).Meas(exp->GetEndMeas()).Num32(exp->GetBeatUnit()).Num(exp->GetMag());
        return true;
    });
}

// --- Key shift and timing ---

int CQuarnExpUtil::GetExpKeySftParam(const CQuarnExpKeySft* exp, CExStringList* list)
{
    return Write(exp, list, [exp](Params& p) { return p.Evnts(exp) && (p.Num(exp->GetShift()), true); });
}

int CQuarnExpUtil::GetExpTimeSftParam(const CQuarnExpTimeSft* exp, CExStringList* list)
{
    return Write(exp, list, [exp](Params& p) { return p.Evnts(exp) && (p.Num(exp->GetTime()), true); });
}

int CQuarnExpUtil::GetExpTimeSwingParam(const CQuarnExpTimeSwing* exp, CExStringList* list)
{
    return Write(exp, list, [exp](Params& p) {
        if (!p.Evnts(exp))
            return false;
        // With Type 1, GroupTime 960, DevNum 2, Point 1 and PointTime 640, the values after the
        // events are 1, 960, 2, 1, 640.
        p.Num(exp->GetType()).Num32(exp->GetGroupTime()).Num(exp->GetDevNum()).Num(exp->GetPoint());
        p.Num32(exp->GetPointTime());
        return true;
    });
}

// Extends the swing layout to two points, each number followed directly by its own time. GroupTime
// 1440, DevNum 3 and the points 1 at 500 and 2 at 980 give 1440, 3, 1, 500, 2, 980 after the Type.
int CQuarnExpUtil::GetExpTimeWaltzParam(const CQuarnExpTimeWaltz* exp, CExStringList* list)
{
    return Write(exp, list, [exp](Params& p) {
        if (!p.Evnts(exp))
            return false;
        p.Num(exp->GetType()).Num32(exp->GetGroupTime()).Num(exp->GetDevNum());
        p.Num(exp->GetPoint1()).Num32(exp->GetPoint1Time()).Num(exp->GetPoint2()).Num32(exp->GetPoint2Time());
        return true;
    });
}

// --- Note creation ---

int CQuarnExpUtil::GetExpCreNoteParam(const CQuarnExpCreNote* exp, CExStringList* list)
{
    // GetExpCreNote2Param builds on this output, so a value added at the end here would also
    // appear there, just before GetGen.
    return Write(exp, list, [exp](Params& p) {
        if (!p.Evnts(exp))
            return false;
        p.Num(exp->GetType()).Num(exp->GetTime()).Num32(exp->GetDur()).Num(exp->GetKey()).Num(exp->GetVelo());
        return true;
    });
}

int CQuarnExpUtil::GetExpCreNote2Param(const CQuarnExpCreNote2* exp, CExStringList* list)
{
    const int r = GetExpCreNoteParam(exp, list);
    // A result of 0 means the base text was written. GetGen then goes out through a fresh Params
    // on the same list, after Write has finished. Another result is passed on unchanged and adds
    // nothing.
    if (r == 0)
        Params(list).Num(exp->GetGen());
    return r;
}

// --- Debug records ---

int CQuarnExpUtil::GetExpDebug_iParam(const CQuarnExpDebug_i* exp, CExStringList* list)
{
    return Write(exp, list, [exp](Params& p) { return p.Evnts(exp) && (p.Num(exp->GetValue()), true); });
}

int CQuarnExpUtil::GetExpDebug_i2Param(const CQuarnExpDebug_i2* exp, CExStringList* list)
{
    // The info text stands in quotes ahead of the number, which keeps it distinct from the numeric
    // value.
    return Write(exp, list,
                 [exp](Params& p) { return p.Evnts(exp) && (p.Quoted(exp->GetInfo()).Num(exp->GetValue()), true); });
}

int CQuarnExpUtil::GetExpDebug_dParam(const CQuarnExpDebug_d* exp, CExStringList* list)
{
    // Uses Real where the two integer records use Num.
    return Write(exp, list, [exp](Params& p) { return p.Evnts(exp) && (p.Real(exp->GetValue()), true); });
}
