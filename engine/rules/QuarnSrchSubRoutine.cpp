#include "engine/rules/QuarnSrchSubRoutine.h"

#include "engine/rules/QuarnRul.h"
#include "engine/rules/QuarnRulDataParam.h"
#include "engine/rules/QuarnRulDataVal.h"
#include "engine/rules/QuarnRulSet.h"
#include "engine/rules/QuarnRulSub.h"

void CQuarnSrchSubRoutine::CopyFrom(const CQuarnSrchSubRoutine& other)
{
    if (this == &other)
        return;
    m_iSubNo = other.m_iSubNo;
    m_in.clear();
    m_out.clear();
    ::CopyRulElmList(other.m_in, m_in);
    ::CopyRulElmList(other.m_out, m_out);
    m_pCondition = other.m_pCondition;
}

int CQuarnSrchSubRoutine::Search()
{
    if (m_pCondition && m_pCondition->GetData() == 0.0)
        return 0;
    CQuarnRulSet* set = GetRulSet();
    if (!set || m_iSubNo < 0)
        return 0;
    CQuarnRul* rul = set->GetRul();
    if (!rul || !set->GetWrk())
        return 0;
    CQuarnRulSub* sub = rul->GetBySubNo(m_iSubNo);
    if (!sub)
        return 0;
    // The subroutine's own sets and current event would otherwise be
    // overwritten by a call to itself; calls do not nest that deep.
    if (sub->IsRunning())
        return 1;
    sub->SetSetNo(set->GetSetNo());
    sub->SetWrkEvnt(set->GetWrkEvnt());
    UINT k = 1;
    for (const auto& e : m_in) {
        if (!e)
            continue;
        if (CQuarnRulDataIn* in = sub->GetDataIn(k))
            if (const int r = in->SetData(*e))
                return r;
        ++k;
    }
    sub->Search();
    k = 1;
    for (const auto& e : m_out) {
        if (!e)
            continue;
        if (CQuarnRulDataOut* out = sub->GetDataOut(k))
            if (const int r = out->SetData(*e))
                return r;
        ++k;
    }
    return 0;
}
