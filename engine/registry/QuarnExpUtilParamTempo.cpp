// The parameter-text writers of the tempo expressions. A position is
// measure/beat/tick (event type 1) or the low 32 bits of its time (event
// type 2); any other event type writes no position.

#include "engine/expressions/ExpTempo.h"
#include "engine/registry/QuarnExpParamText.h"
#include "engine/registry/QuarnExpUtil.h"

using QuarnExpParamText::Params;
using QuarnExpParamText::Write;

namespace {

// Narrowing to unsigned first and to signed second keeps the bit pattern: 3000000000 is handed to
// Num as -1294967296, and 4294967301 as 5.
Params& Low32(Params& p, LONGLONG time)
{
    return p.Num(static_cast<LONG>(static_cast<DWORD>(time)));
}

// Type, then the position.
void TypeAndPosition(Params& p, const CQuarnExpTempo* exp)
{
    // With another event type only this number goes out, so the text has one argument less than
    // the class's kinds string names.
    p.Num(exp->GetType());
    if (exp->GetEvntType() == CQuarnExpEvnt::kTypeMeas)
        p.Meas(exp->GetMeas());
    else if (exp->GetEvntType() == CQuarnExpEvnt::kTypeTime)
        Low32(p, exp->GetTime());
}

// Type, the notes, Mag and the length of the stretch.
template <class T>
int WriteArea(const T* exp, DWORD length, CExStringList* list)
{
    // Evnts decides the outcome: when it returns false, Mag and the length stay unwritten and the
    // lambda returns false; otherwise the comma expression writes both and yields true.
    return Write(exp, list, [&](Params& p) {
        p.Num(exp->GetType());
        return p.Evnts(exp) && (p.Num(exp->GetMag()).Num32(length), true);
    });
}

} // namespace

int CQuarnExpUtil::GetExpTempoAbsParam(const CQuarnExpTempoAbs* exp, CExStringList* list)
{
    return Write(exp, list, [exp](Params& p) {
        TypeAndPosition(p, exp);
        p.Num(exp->GetTickPerBeat()).Num(exp->GetTempo());
        return true;
    });
}

int CQuarnExpUtil::GetExpTempoAbsRelParam(const CQuarnExpTempoAbsRel* exp, CExStringList* list)
{
    return Write(exp, list, [exp](Params& p) {
        TypeAndPosition(p, exp);
        return true;
    });
}

int CQuarnExpUtil::GetExpTempoRelFixParam(const CQuarnExpTempoRelFix* exp, CExStringList* list)
{
    return Write(exp, list, [exp](Params& p) {
        TypeAndPosition(p, exp);
        p.Num(exp->GetMag());
        return true;
    });
}

int CQuarnExpUtil::GetExpTempoRelCrvParam(const CQuarnExpTempoRelCrv* exp, CExStringList* list)
{
    return Write(exp, list, [exp](Params& p) {
        p.Num(exp->GetType());
        // kTypeMeas writes two measure positions, kTypeTime a measure start and a time end,
        // kTypeTimeW two times, with the inner Low32 putting the start first. Another type leaves
        // both out, so five of the seven arguments remain.
        switch (exp->GetEvntType()) {
        case CQuarnExpEvnt::kTypeMeas: p.Meas(exp->GetMeas()).Meas(exp->GetEndMeas()); break;
        case CQuarnExpEvnt::kTypeTime: Low32(p.Meas(exp->GetMeas()), exp->GetTimeW()); break;
        case CQuarnExpTempoRel::kTypeTimeW: Low32(Low32(p, exp->GetTime()), exp->GetTimeW()); break;
        default: break;
        }
        p.Num(exp->GetStartMag()).Num(exp->GetEndMag()).Num(exp->GetCurve()).Num(exp->GetDevide());
        return true;
    });
}

int CQuarnExpUtil::GetExpTempoFermataParam(const CQuarnExpTempoFermata* exp, CExStringList* list)
{
    // The length is worked out before Write is entered, so a null exp has to be caught here; it
    // passes 0.
    return WriteArea(exp, exp ? exp->GetFermataTime() : 0, list);
}

int CQuarnExpUtil::GetExpTempoBreathParam(const CQuarnExpTempoBreath* exp, CExStringList* list)
{
    return WriteArea(exp, exp ? exp->GetBreathTime() : 0, list);
}
