// The parameter-text writers of the phrase-library families: the curves,
// the ornaments and the free insertion. After the event lists comes the
// file name in double quotes (the forms: QuarnExpParamText.h).

#include "engine/expressions/ExpFileSmfContCc.h"
#include "engine/expressions/ExpFileSmfContPb.h"
#include "engine/expressions/ExpFileSmfNote.h"
#include "engine/expressions/ExpFileSmfNoteTrill.h"
#include "engine/expressions/ExpFileSmfNoteTrml.h"
#include "engine/registry/QuarnExpParamText.h"
#include "engine/registry/QuarnExpUtil.h"

using QuarnExpParamText::Params;
using QuarnExpParamText::Write;

namespace {

// Event list, file name, Type and the range on the song: the end measure in
// the range form, the width in the width form, nothing in another.
bool CurveHead(Params& p, const CQuarnExpFileSmf* exp)
{
    // A false result travels back through the caller's && or if, so neither the file name nor the
    // caller's own values are written after a failed event list.
    if (!p.Evnts(exp))
        return false;
    p.Quoted(exp->GetFileName()).Num(exp->GetType()).Meas(exp->GetMeas());
    // The caller's values come right after this part, so their place moves with the event type:
    // after two positions, after a position and a width, or after one position.
    if (exp->GetEvntType() == CQuarnExpEvnt::kTypeMeas)
        p.Meas(exp->GetEndMeas());
    else if (exp->GetEvntType() == CQuarnExpEvnt::kTypeTime)
        p.Num32(exp->GetTimeW());
    return true;
}

// Event list, file name, Type, Start and End of the note-based curves.
template <class T>
bool NoteCurveHead(Params& p, const T* exp)
{
    // T has to supply GetStart and GetEnd as well as the file name and Type. Being a template, the
    // helper can read them from each concrete curve class. No measure is written, because the
    // matched notes give the place.
    if (!p.Evnts(exp))
        return false;
    p.Quoted(exp->GetFileName()).Num(exp->GetType()).Num(exp->GetStart()).Num(exp->GetEnd());
    return true;
}

// Event list and file name of the ornaments.
bool OrnamentHead(Params& p, const CQuarnExpFile* exp)
{
    // Stops after the name, so the callers add what differs between ornaments. They each continue
    // with GetTime through Num32.
    if (!p.Evnts(exp))
        return false;
    p.Quoted(exp->GetFileName());
    return true;
}

// Temp, UpShift and DownShift.
void Neighbours(Params& p, const CQuarnExpFileSmfNote* exp)
{
    // Returns nothing, so a caller that uses it inside an && chain has to wrap it in a comma
    // expression ending in true.
    p.Num(exp->GetTemp()).Num(exp->GetUpShift()).Num(exp->GetDownShift());
}

// Event list, the front, body and back names, then Time, FrontTime, BackTime.
bool TrillHead(Params& p, const CQuarnExpFileSmfNoteTrillFiles* exp)
{
    if (!p.Evnts(exp))
        return false;
    // The names run front, body, back, but the times below start with GetTime and then give front
    // and back. The two rows do not line up, and a reader of the text has to keep to both orders.
    p.Quoted(exp->GetFrontFileName()).Quoted(exp->GetFileName()).Quoted(exp->GetBackFileName());
    p.Num32(exp->GetTime()).Num32(exp->GetFrontTime()).Num32(exp->GetBackTime());
    return true;
}

} // namespace

// --- Controller curves ---

int CQuarnExpUtil::GetExpFileSmfContCcParam(const CQuarnExpFileSmfContCc* exp, CExStringList* list)
{
    return Write(exp, list, [exp](Params& p) {
        // The controller number and magnitude are evaluated after CurveHead succeeds. The comma
        // operator turns the chained writes into the true that Write expects.
        return CurveHead(p, exp) && (p.Num(exp->GetContNo()).Num(exp->GetMag()), true);
    });
}

// The note-based counterpart of the first controller writer: NoteCurveHead puts Start and End
// where CurveHead puts the range, and the two closing values stay the same.
int CQuarnExpUtil::GetExpFileSmfContCc2Param(const CQuarnExpFileSmfContCc2* exp, CExStringList* list)
{
    return Write(exp, list, [exp](Params& p) {
        return NoteCurveHead(p, exp) && (p.Num(exp->GetContNo()).Num(exp->GetMag()), true);
    });
}

// Adds GetReso at the very end, so the values before it keep the places they have in the second
// form.
int CQuarnExpUtil::GetExpFileSmfContCc3Param(const CQuarnExpFileSmfContCc3* exp, CExStringList* list)
{
    return Write(exp, list, [exp](Params& p) {
        return NoteCurveHead(p, exp) && (p.Num(exp->GetContNo()).Num(exp->GetMag()).Num(exp->GetReso()), true);
    });
}

// --- Pitch-bend curves ---

int CQuarnExpUtil::GetExpFileSmfContPbParam(const CQuarnExpFileSmfContPb* exp, CExStringList* list)
{
    // Same layout as the first controller writer without a controller number, since the magnitude
    // follows the range directly.
    return Write(exp, list, [exp](Params& p) { return CurveHead(p, exp) && (p.Num(exp->GetMag()), true); });
}

int CQuarnExpUtil::GetExpFileSmfContPb2Param(const CQuarnExpFileSmfContPb2* exp, CExStringList* list)
{
    return Write(exp, list, [exp](Params& p) { return NoteCurveHead(p, exp) && (p.Num(exp->GetMag()), true); });
}

int CQuarnExpUtil::GetExpFileSmfContPb3Param(const CQuarnExpFileSmfContPb3* exp, CExStringList* list)
{
    return Write(exp, list, [exp](Params& p) {
        return NoteCurveHead(p, exp) && (p.Num(exp->GetMag()).Num(exp->GetReso()), true);
    });
}

// GetTimeMag is inserted between GetMag and GetReso, not appended. With 100, 50 and 10 the text
// ends in 100, 50, 10, whereas the third form would end in 100, 10, so the second number after End
// means different things in the two.
int CQuarnExpUtil::GetExpFileSmfContPb4Param(const CQuarnExpFileSmfContPb4* exp, CExStringList* list)
{
    return Write(exp, list, [exp](Params& p) {
        return NoteCurveHead(p, exp) && (p.Num(exp->GetMag()).Num(exp->GetTimeMag()).Num(exp->GetReso()), true);
    });
}

int CQuarnExpUtil::GetExpFileSmfContPbEgParam(const CQuarnExpFileSmfContPbEg* exp, CExStringList* list)
{
    return Write(exp, list, [exp](Params& p) {
        if (!NoteCurveHead(p, exp))
            return false;
        // AtkTime and RlsTime go through Num32 and sit between the two magnitudes. With GetMag
        // 100, times 120 and 240, GetTimeMag 80 and GetReso 10, the text ends in 100, 120, 240,
        // 80, 10.
        p.Num(exp->GetMag()).Num32(exp->GetAtkTime()).Num32(exp->GetRlsTime()).Num(exp->GetTimeMag());
        p.Num(exp->GetReso());
        return true;
    });
}

// Follows the first Eg form up to GetTimeMag, then puts GetRandMag before GetReso, so that GetReso
// stays last as in the other pitch-bend forms that have it.
int CQuarnExpUtil::GetExpFileSmfContPbEg2Param(const CQuarnExpFileSmfContPbEg2* exp, CExStringList* list)
{
    return Write(exp, list, [exp](Params& p) {
        if (!NoteCurveHead(p, exp))
            return false;
        p.Num(exp->GetMag()).Num32(exp->GetAtkTime()).Num32(exp->GetRlsTime()).Num(exp->GetTimeMag());
        p.Num(exp->GetRandMag()).Num(exp->GetReso());
        return true;
    });
}

// --- Ornaments ---

int CQuarnExpUtil::GetExpFileSmfNoteTril2Param(const CQuarnExpFileSmfNoteTril2* exp, CExStringList* list)
{
    return Write(exp, list, [exp](Params& p) {
        if (!TrillHead(p, exp))
            return false;
        // The three types run front, body, back like the file names, not in the order of the times
        // just before them.
        p.Num(exp->GetFrontType()).Num(exp->GetType()).Num(exp->GetBackType());
        Neighbours(p, exp);
        return true;
    });
}

// The same text as the second trill form without its three types, so Temp follows BackTime
// directly.
int CQuarnExpUtil::GetExpFileSmfNoteTril3Param(const CQuarnExpFileSmfNoteTril3* exp, CExStringList* list)
{
    return Write(exp, list, [exp](Params& p) { return TrillHead(p, exp) && (Neighbours(p, exp), true); });
}

int CQuarnExpUtil::GetExpFileSmfNoteTurnParam(const CQuarnExpFileSmfNoteTurn* exp, CExStringList* list)
{
    return Write(exp, list, [exp](Params& p) {
        if (!OrnamentHead(p, exp))
            return false;
        // GetType comes after the time here, whereas in the curve heads it follows the file name.
        p.Num32(exp->GetTime()).Num(exp->GetType());
        Neighbours(p, exp);
        return true;
    });
}

// Leaves out the Type of the first turn form, so Temp comes right after the time. The comma
// expression runs Num32 and Neighbours from left to right, which fixes their order in the text.
int CQuarnExpUtil::GetExpFileSmfNoteTurn2Param(const CQuarnExpFileSmfNoteTurn2* exp, CExStringList* list)
{
    return Write(exp, list, [exp](Params& p) {
        return OrnamentHead(p, exp) && (p.Num32(exp->GetTime()), Neighbours(p, exp), true);
    });
}

// Produces the same layout as the second turn form, and a change to one does not reach the other,
// because each spells out its own sequence.
int CQuarnExpUtil::GetExpFileSmfNoteMord2Param(const CQuarnExpFileSmfNoteMord2* exp, CExStringList* list)
{
    return Write(exp, list, [exp](Params& p) {
        return OrnamentHead(p, exp) && (p.Num32(exp->GetTime()), Neighbours(p, exp), true);
    });
}

int CQuarnExpUtil::GetExpFileSmfNoteTrml1Param(const CQuarnExpFileSmfNoteTrml1* exp, CExStringList* list)
{
    return Write(exp, list, [exp](Params& p) {
        if (!OrnamentHead(p, exp))
            return false;
        // With Time 480, Num 4, RandTime 5 and RandVelo 8, the values after the file name are 480,
        // 4, 5, 8.
        p.Num32(exp->GetTime()).Num(exp->GetNum()).Num(exp->GetRandTime()).Num(exp->GetRandVelo());
        return true;
    });
}

int CQuarnExpUtil::GetExpFileSmfNoteTrml2Param(const CQuarnExpFileSmfNoteTrml2* exp, CExStringList* list)
{
    return Write(exp, list, [exp](Params& p) {
        // Two event lists precede the file name. The || tries the second list after the first has
        // succeeded, and a failure of either ends the text before the name.
        if (!p.Evnts(exp) || !p.List(exp, &exp->GetWrkEvntList2()->Get()))
            return false;
        // Repeats the first tremolo layout up to GetRandVelo and then adds GetLowVelo and
        // GetMidVelo, so the shared values keep their order.
        p.Quoted(exp->GetFileName()).Num32(exp->GetTime()).Num(exp->GetNum()).Num(exp->GetRandTime());
        p.Num(exp->GetRandVelo()).Num(exp->GetLowVelo()).Num(exp->GetMidVelo());
        return true;
    });
}

int CQuarnExpUtil::GetExpFileSmfNoteGlis1Param(const CQuarnExpFileSmfNoteGlis1* exp, CExStringList* list)
{
    return Write(exp, list, [exp](Params& p) { return OrnamentHead(p, exp) && (p.Num32(exp->GetTime()), true); });
}

// Same layout as the glissando writer: events, file name and one 32-bit time.
int CQuarnExpUtil::GetExpFileSmfNoteArpgParam(const CQuarnExpFileSmfNoteArpg* exp, CExStringList* list)
{
    return Write(exp, list, [exp](Params& p) { return OrnamentHead(p, exp) && (p.Num32(exp->GetTime()), true); });
}

// --- Free insertion ---

int CQuarnExpUtil::GetExpFileSmfFreeParam(const CQuarnExpFileSmfFree* exp, CExStringList* list)
{
    // The one writer in this file without an event list. The file name therefore opens the text,
    // the measure position follows, and no step reports failure.
    return Write(exp, list, [exp](Params& p) {
        p.Quoted(exp->GetFileName()).Meas(exp->GetMeas());
        return true;
    });
}
