/*
 * Carries out a subroutine call from the calling set. Search looks the subroutine up by number,
 * gives it the caller's set number and current event, passes the inputs, runs its search and
 * passes the outputs back. The passing takes one of two routes: a prepared list of direct copies,
 * worked out by Make and replayed by Search, or the element-wise route of PassIn and PassOut.
 * Stand chooses between them and needs the resolved subroutine, because a prepared list holds
 * pointers into that one subroutine's parameters.
 */
#include "engine/rules/QuarnSrchSubRoutine.h"

#include "engine/rules/QuarnRul.h"
#include "engine/rules/QuarnRulDataEvnt.h"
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
    // The condition is shared, not cloned: both entries read the same datum of the same set.
    m_pCondition = other.m_pCondition;
}

int CQuarnSrchSubRoutine::Search()
{
    // A skipped call returns 0 just like a completed one, and the output operands keep their
    // earlier values.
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
    if (!Stand(*sub)) {
        // A failed input ends the call before the subroutine searches, so no output is written.
        if (const int r = PassIn(*sub))
            return r;
        sub->Search();
        return PassOut(*sub);
    }
    for (const Pass& p : m_form.in)
        switch (p.how) {
        case Pass::How::Val:
            // The factor carries the sign: a datum reading 3 with factor -1 arrives as -3.
            static_cast<CQuarnRulDataVal*>(p.to)->SetData(static_cast<const CQuarnRulDataVal*>(p.from)->GetData() *
                                                          p.k);
            break;
        // A written number has no source datum; k is already the signed value.
        case Pass::How::Number: static_cast<CQuarnRulDataVal*>(p.to)->SetData(p.k); break;
        case Pass::How::Evnt:
            static_cast<CQuarnRulDataEvnt*>(p.to)->SetEvnt(
                static_cast<const CQuarnRulDataEvnt*>(p.from)->Navigate(p.code, 1), 1);
            break;
        }
    sub->Search();
    // Make stores only Val and Evnt outputs, so the else branch is the event case.
    for (const Pass& p : m_form.out)
        if (p.how == Pass::How::Val)
            static_cast<CQuarnRulDataVal*>(p.to)->SetData(static_cast<const CQuarnRulDataVal*>(p.from)->GetData());
        else
            static_cast<CQuarnRulDataEvnt*>(p.to)->SetEvnt(static_cast<const CQuarnRulDataEvnt*>(p.from)->GetEvnt(1),
                                                            1);
    return 0;
}

int CQuarnSrchSubRoutine::PassIn(CQuarnRulSub& sub) const
{
    // Parameters count from 1, and null elements use up no number: in the list a, null, b, a goes
    // to parameter 1 and b to parameter 2. Make has to count the same way, or the two routes would
    // bind differently.
    UINT k = 1;
    for (const auto& e : m_in) {
        if (!e)
            continue;
        if (CQuarnRulDataIn* in = sub.GetDataIn(k))
            if (const int r = in->SetData(*e))
                return r;
        ++k;
    }
    return 0;
}

int CQuarnSrchSubRoutine::PassOut(CQuarnRulSub& sub) const
{
    UINT k = 1;
    for (const auto& e : m_out) {
        if (!e)
            continue;
        if (CQuarnRulDataOut* out = sub.GetDataOut(k))
            if (const int r = out->SetData(*e))
                return r;
        ++k;
    }
    return 0;
}

void CQuarnSrchSubRoutine::Make(const CQuarnRulSub& sub)
{
    Form& f = m_form;
    // The stamp is set before anything can return, so a negative answer is kept as well: Stand
    // does not try again until the edit count or the subroutine changes. While direct is false, a
    // partly filled list is never replayed.
    f.at = CQuarnRulEpoch::Edits();
    f.sub = &sub;
    f.direct = false;
    f.in.clear();
    f.out.clear();
    if (!CQuarnRulDerived::On())
        return;
    // Arguments are matched to parameters in order, a missing parameter
    // taking its argument along.
    UINT k = 1;
    for (const auto& e : m_in) {
        if (!e)
            continue;
        const CQuarnRulDataIn* param = sub.GetDataIn(k++);
        if (!param)
            continue;
        Pass p;
        p.to = param->GetData();
        // In stands for a parameter without data here; it matches neither branch below, so the
        // call falls back to its elements.
        const RulDataKind kind = p.to ? p.to->Kind() : RulDataKind::In;
        const CQuarnRulDataEvnt* rel = CQuarnRulDataEvnt::RelationOf(*e);
        const CQuarnRulDataVal* val = nullptr;
        // NumberForm leaves val null for a number written in the statement, and that tells Number
        // from Val.
        if (kind == RulDataKind::Val && NumberForm(e.get(), val, p.k)) {
            p.how = val ? Pass::How::Val : Pass::How::Number;
            p.from = val;
        } else if (kind == RulDataKind::Evnt && rel) {
            p.how = Pass::How::Evnt;
            p.from = rel;
            p.code = e->GetDataType();
        } else {
            // One unfit argument rules out the direct route for the entire call; the two routes
            // are not mixed.
            return;
        }
        f.in.push_back(p);
    }
    k = 1;
    for (const auto& e : m_out) {
        if (!e)
            continue;
        const CQuarnRulDataOut* param = sub.GetDataOut(k++);
        if (!param)
            continue;
        Pass p;
        p.from = param->GetData();
        p.to = e->GetRulData();
        if (!p.from || !p.to)
            return;
        const RulDataKind kind = p.from->Kind();
        // A number output is copied directly only when the element names the whole datum; any
        // other data type is left to PassOut.
        if (kind == RulDataKind::Val && p.to->Kind() == RulDataKind::Val && e->GetDataType() == kElmWhole)
            p.how = Pass::How::Val;
        else if (kind == RulDataKind::Evnt && p.to->Kind() == RulDataKind::Evnt)
            p.how = Pass::How::Evnt;
        else
            return;
        f.out.push_back(p);
    }
    f.direct = true;
}
