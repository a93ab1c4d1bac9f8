/*
 * Supplies the checks and the event transfers that the global-array and note-register functions
 * build on. InIntIn and NoteRegGate decide whether a call may run, NoteRegForm::Make resolves
 * register operands ahead of the accesses that reuse them, and the remaining helpers pass event
 * lists to and from the rule or an event-array datum.
 */
#include "engine/search/SrchGlobalAry.h"

#include "engine/rules/QuarnRul.h"
#include "engine/rules/QuarnRulSet.h"

LONG CQuarnSrchGlobalAry::InIntIn(int k, LONG lo, LONG hi, bool record, int& result) const
{
    // A flag of its own keeps this read apart from earlier failures in result, so the range is
    // still checked, and the operand recorded, after another one failed.
    int read = 0;
    const LONG v = InInt(k, read);
    if (read) {
        result = 1;
    } else if (v < lo || v > hi) {
        if (record)
            SetErrInfo(GetRulElmI(k));
        result = 1;
    }
    return v;
}

void CQuarnSrchGlobalAry::NoteRegForm::Make(const CQuarnSrchEvnt& f, bool typed, bool withBit, bool value, bool out)
{
    // Stamped before anything can fail, so a form that does not fit is not worked out again until
    // the next edit. Until the last line, every early return leaves the form refused.
    m_at = CQuarnRulEpoch::Edits();
    m_direct = false;
    if (!CQuarnRulDerived::On())
        return;
    // arg counts the inputs and k the number slots; the event takes an input but no slot. With
    // switch, bit and value all present, the value is input 5 in slot 3, the slot that Value
    // computes as 2 + 1.
    int arg = 1, k = 0;
    const auto number = [&](const CQuarnRulElm* elm) {
        if (!CQuarnSrchEvnt::NumberForm(elm, m_val[k], m_k[k]))
            return false;
        ++k;
        return true;
    };
    if (typed && !number(f.GetRulElmI(arg++)))
        return;
    const CQuarnRulElm* evnt = f.GetRulElmI(arg++);
    m_evnt = evnt ? CQuarnRulDataEvnt::RelationOf(*evnt) : nullptr;
    if (!m_evnt)
        return;
    m_code = evnt->GetDataType();
    if (!number(f.GetRulElmI(arg++)) || (withBit && !number(f.GetRulElmI(arg++))) ||
        (value && !number(f.GetRulElmI(arg++))))
        return;
    m_out = nullptr;
    if (out && CQuarnSrchEvnt::GetRulDataVal(f.GetRulElmO(1), &m_out) != 0)
        return;
    m_direct = true;
}

int CQuarnSrchGlobalAry::NoteRegGate(const NoteReg& r, bool typed, bool withBit, int result)
{
    if (result)
        return 1;
    // Tested before the ranges, so a switch of 0 ends the call quietly whatever the register and
    // bit hold.
    if (typed && r.on == 0.0)
        return 0;
    if (r.reg < 0 || r.reg > 9 || (withBit && (r.bit < 0 || r.bit > 31)))
        return typed ? 0 : 1;
    return -1;
}

CQuarnRul* CQuarnSrchGlobalAry::Rul() const { return GetRulSet() ? GetRulSet()->GetRul() : nullptr; }

bool CQuarnSrchGlobalAry::Append(CQuarnRul* rul, const std::vector<CQuarnWrkEvnt*>& events, int& count)
{
    return rul->AppendRulDataEvnts(events, count);
}

bool CQuarnSrchGlobalAry::Append(CQuarnRul* rul, const CQuarnWrkEvntList& events, int& count)
{
    return rul->AppendRulDataEvnts(events, count);
}

int CQuarnSrchGlobalAry::Repack(CQuarnRul* rul, const std::vector<CQuarnWrkEvnt*>& events)
{
    rul->RefillRulDataEvntArray(events);
    return static_cast<int>(events.size());
}

std::vector<CQuarnWrkEvnt*> CQuarnSrchGlobalAry::ArrayEvnts(const CQuarnRul* rul)
{
    std::vector<CQuarnWrkEvnt*> out;
    if (rul)
        rul->GetRulDataEvntAll(out);
    return out;
}

void CQuarnSrchGlobalAry::PutEvntList(CQuarnRulDataAry* out, const std::vector<CQuarnWrkEvnt*>& events)
{
    if (out)
        out->RefillEvnts(events);
}

std::vector<CQuarnWrkEvnt*> CQuarnSrchGlobalAry::EvntsOf(const CQuarnRulDataAry* ary)
{
    std::vector<CQuarnWrkEvnt*> out;
    if (ary)
        ary->GetEvntList(out);
    return out;
}
