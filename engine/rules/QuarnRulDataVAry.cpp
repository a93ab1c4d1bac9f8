#include "engine/rules/QuarnRulDataVAry.h"

#include "engine/rules/QuarnRul.h"
#include "engine/rules/QuarnRulDataAry.h"
#include "engine/rules/QuarnRulSet.h"
#include "engine/rules/RulSlots.h"

void CQuarnRulDataVAry::CopyFrom(const CQuarnRulDataVAry& other)
{
    if (this == &other)
        return;
    m_slots.clear();
    m_slots.resize(other.m_slots.size());
    for (size_t i = 0; i < other.m_slots.size(); ++i)
        if (const auto& src = other.m_slots[i])
            m_slots[i] = std::make_unique<CQuarnRulDataVEvnt>(nullptr, static_cast<UINT>(i), src->GetEvntNo());
}

// A time range's rule takes the numbers from the rule it is linked to, so
// that the events of two ranges never share one; the conversion's own rule
// is linked to none and hands them out itself, else the expressions that
// make events (layer notes) would get an empty list on every conversion.
UINT CQuarnRulDataVAry::GetFreeEvntNo() const
{
    CQuarnRulSet* set = GetRulSet();
    CQuarnRul* rul = set ? set->GetRul() : nullptr;
    if (!rul)
        return kNoEvntNo;
    CQuarnRul* linked = rul->GetRul();
    return linked ? linked->GetFreeEvntNo() : rul->GetFreeEvntNo();
}

int CQuarnRulDataVAry::SetDataEvnt(UINT n, UINT no)
{
    if (!GrowSlotsFor(m_slots, n))
        return 0;
    if (no == kNoEvntNo) {
        m_slots[n].reset();
        return 1;
    }
    if (!m_slots[n])
        m_slots[n] = std::make_unique<CQuarnRulDataVEvnt>(nullptr, n);
    m_slots[n]->SetEvntNo(no);
    return 1;
}

int CQuarnRulDataVAry::SetDataEvnt(std::unique_ptr<CQuarnRulDataVEvnt>& d)
{
    if (!d)
        return 0;
    return StoreInSlot(m_slots, d->GetDataNo(), d) ? 1 : 0;
}

int CQuarnRulDataVAry::GetDataEvnt(UINT n, CQuarnRulDataVEvnt** out) const
{
    *out = SlotAt(m_slots, n);
    return *out ? 1 : 0;
}

CQuarnRulDataVEvnt* CQuarnRulDataVAry::GetDataEvnt(UINT n) const { return SlotAt(m_slots, n); }

void CQuarnRulDataVAry::SetData(int count)
{
    for (int i = 0; i < count && static_cast<UINT>(i) <= kQuarnMaxSlotNo; ++i) {
        const UINT no = GetFreeEvntNo();
        if (no != kNoEvntNo)
            SetDataEvnt(static_cast<UINT>(i), no);
    }
}

CExString CQuarnRulDataVAry::GetData() const
{
    std::vector<UINT> numbers;
    for (const auto& d : m_slots)
        if (d && d->GetEvntNo() != kNoEvntNo)
            numbers.push_back(d->GetEvntNo());
    return FormatEvntNoList(numbers);
}
