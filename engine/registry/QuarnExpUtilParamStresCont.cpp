// The parameter-text writers of the controller stress and packed-parameter
// expressions.

#include "engine/expressions/ExpPack.h"
#include "engine/expressions/ExpStresCont.h"
#include "engine/registry/QuarnExpParamText.h"
#include "engine/registry/QuarnExpUtil.h"

#include <type_traits>

using QuarnExpParamText::Params;
using QuarnExpParamText::Write;

namespace {

// The notes, Type and ContNo, then rest(params).
template <class T, class Rest>
int WriteNote(const T* exp, CExStringList* list, Rest rest)
{
    // The lambda captures by reference, so it relies on Write calling it before returning. When
    // the event list fails, rest is not called.
    return Write(exp, list, [&](Params& p) {
        if (!p.Evnts(exp))
            return false;
        // The chained Num calls return the same Params, so rest continues right after ContNo.
        rest(p.Num(exp->GetType()).Num(exp->GetContNo()));
        return true;
    });
}

// Type and the position, the end when the class has one, ContNo, then
// rest(params).
template <class T, class Rest>
int WriteTime(const T* exp, CExStringList* list, bool bEnd, Rest rest)
{
    // No event list is involved: Type and position place the change, and the lambda reports
    // success unconditionally.
    return Write(exp, list, [&](Params& p) {
        p.Num(exp->GetType()).Meas(exp->GetMeas());
        // For a T outside the CQuarnExpStresContCcTimeRel family this block is discarded at
        // compile time, so such a class need not have GetEndMeas or GetTimeW.
        if constexpr (std::is_base_of_v<CQuarnExpStresContCcTimeRel, T>) {
            // Within the family, bEnd still decides at run time, because the Fix form belongs to
            // it by type or not but passes false. With true, the event type selects an end
            // position or a 32-bit width.
            if (bEnd && exp->GetEvntType() == CQuarnExpEvnt::kTypeMeas)
                p.Meas(exp->GetEndMeas());
            else if (bEnd && exp->GetEvntType() == CQuarnExpEvnt::kTypeTime)
                p.Num32(exp->GetTimeW());
        }
        rest(p.Num(exp->GetContNo()));
        return true;
    });
}

// The notes, Type, MSB, LSB and Time, then the value.
template <class T>
int WritePack(const T* exp, CExStringList* list, LONG value)
{
    // The value arrives as a plain number, which lets the absolute and relative classes share this
    // code although they read it from different getters.
    return Write(exp, list, [&](Params& p) {
        return p.Evnts(exp) &&
               (p.Num(exp->GetType()).Num(exp->GetMSB()).Num(exp->GetLSB()).Num(exp->GetTime()).Num(value), true);
    });
}

} // namespace

int CQuarnExpUtil::GetExpStresContCcNoteCreAbsParam(const CQuarnExpStresContCcNoteCreAbs* exp, CExStringList* list)
{
    return WriteNote(exp, list, [exp](Params& p) { p.Num(exp->GetTime()).Num(exp->GetVal()); });
}

// Puts GetTimeR between the time and the value, so the value moves from second to third place
// after ContNo.
int CQuarnExpUtil::GetExpStresContCcNoteCreAbs2Param(const CQuarnExpStresContCcNoteCreAbs2* exp, CExStringList* list)
{
    return WriteNote(exp, list, [exp](Params& p) { p.Num(exp->GetTime()).Num(exp->GetTimeR()).Num(exp->GetVal()); });
}

int CQuarnExpUtil::GetExpStresContCcNoteCreRelParam(const CQuarnExpStresContCcNoteCreRel* exp, CExStringList* list)
{
    return WriteNote(exp, list, [exp](Params& p) { p.Num(exp->GetTime()).Num(exp->GetAdd()); });
}

int CQuarnExpUtil::GetExpStresContCcNoteCreRel2Param(const CQuarnExpStresContCcNoteCreRel2* exp, CExStringList* list)
{
    return WriteNote(exp, list, [exp](Params& p) { p.Num(exp->GetTime()).Num(exp->GetTimeR()).Num(exp->GetAdd()); });
}

int CQuarnExpUtil::GetExpStresContCcNoteCrvParam(const CQuarnExpStresContCcNoteCrv* exp, CExStringList* list)
{
    return WriteNote(exp, list, [exp](Params& p) {
        // Start and End come first, then the two amounts, then curve and step. 0, 100, 10, 20, 1,
        // 5 therefore means Start 0, End 100, StartAdd 10, EndAdd 20, Curve 1 and Devide 5.
        p.Num(exp->GetStart()).Num(exp->GetEnd()).Num(exp->GetStartAdd()).Num(exp->GetEndAdd());
        p.Num(exp->GetCurve()).Num(exp->GetDevide());
    });
}

// Passes false, so ContNo follows the start position directly and GetContVal closes the text.
int CQuarnExpUtil::GetExpStresContCcTimeAbsParam(const CQuarnExpStresContCcTimeAbs* exp, CExStringList* list)
{
    return WriteTime(exp, list, false, [exp](Params& p) { p.Num(exp->GetContVal()); });
}

int CQuarnExpUtil::GetExpStresContCcTimeRelFixParam(const CQuarnExpStresContCcTimeRelFix* exp, CExStringList* list)
{
    return WriteTime(exp, list, false, [exp](Params& p) { p.Num(exp->GetAdd()); });
}

int CQuarnExpUtil::GetExpStresContCcTimeRelAreaFixParam(const CQuarnExpStresContCcTimeRelAreaFix* exp,
                                                         CExStringList* list)
{
    // Passes true, so a range end can appear before ContNo. The magnitude then precedes the added
    // amount.
    return WriteTime(exp, list, true, [exp](Params& p) { p.Num(exp->GetMag()).Num(exp->GetAdd()); });
}

int CQuarnExpUtil::GetExpStresContCcTimeRelCrvParam(const CQuarnExpStresContCcTimeRelCrv* exp, CExStringList* list)
{
    return WriteTime(exp, list, true, [exp](Params& p) {
        p.Num(exp->GetStartAdd()).Num(exp->GetEndAdd()).Num(exp->GetCurve()).Num(exp->GetDevide());
    });
}

int CQuarnExpUtil::GetExpPackNrpnNoteCreAbsParam(const CQuarnExpPackNrpnNoteCreAbs* exp, CExStringList* list)
{
    // The value is read before Write is entered, so exp has to be tested for null here. A null
    // pointer is passed on with 0 in place of the value.
    return WritePack(exp, list, exp ? exp->GetVal() : 0);
}

int CQuarnExpUtil::GetExpPackNrpnNoteCreRelParam(const CQuarnExpPackNrpnNoteCreRel* exp, CExStringList* list)
{
    // Reads GetAdd instead of GetVal, with the same null test ahead of the call. The rest of the
    // text is identical to the absolute form.
    return WritePack(exp, list, exp ? exp->GetAdd() : 0);
}

int CQuarnExpUtil::GetExpPackRpnNoteCreAbsParam(const CQuarnExpPackRpnNoteCreAbs* exp, CExStringList* list)
{
    return WritePack(exp, list, exp ? exp->GetVal() : 0);
}

int CQuarnExpUtil::GetExpPackRpnNoteCreRelParam(const CQuarnExpPackRpnNoteCreRel* exp, CExStringList* list)
{
    return WritePack(exp, list, exp ? exp->GetAdd() : 0);
}
