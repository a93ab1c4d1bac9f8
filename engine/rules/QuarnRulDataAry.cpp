/*
 * Keeps an array's slot table and its store of entries in step: m_slots holds bare pointers, while
 * m_entries owns what they point to. Emptying lets the entries go for reuse instead of freeing
 * them, so a pointer got from GetDataEvnt may later stand for another slot. Readers walk the slots
 * by ascending position and skip the empty ones.
 */
#include "engine/rules/QuarnRulDataAry.h"

#include "engine/rules/RulSlots.h"
#include "engine/work/QuarnWrkEvnt.h"
#include "platform/CRuntime.h"

#include <algorithm>

void CQuarnRulDataAry::CopyFrom(const CQuarnRulDataAry& other)
{
    // A self-copy would empty the source before reading it.
    if (this == &other)
        return;
    ClearRulDataEvntArray();
    m_slots.resize(other.m_slots.size());
    for (size_t i = 0; i < other.m_slots.size(); ++i)
        if (const CQuarnRulDataEvnt* src = other.m_slots[i]) {
            m_slots[i] = m_entries.Take(static_cast<UINT>(i));
            // A held event that is not a note-on leaves an occupied slot without an event, which
            // GetCount counts and GetData omits.
            m_slots[i]->CopyFrom(*src);
        }
}

void CQuarnRulDataAry::ClearRulDataEvntArray()
{
    // Both go together: Take hands the released entries out again, so no slot may still point to
    // one.
    m_slots.clear();
    m_entries.LetGoAll();
}

int CQuarnRulDataAry::SetDataEvnt(UINT n, CQuarnWrkEvnt* e)
{
    if (!GrowSlotsFor(m_slots, n))
        return 0;
    if (!e) {
        m_entries.LetGo(m_slots[n]);
        m_slots[n] = nullptr;
        return 1;
    }
    if (!m_slots[n])
        m_slots[n] = m_entries.Take(n);
    m_slots[n]->SetEvnt(e, 0);
    return 1;
}

void CQuarnRulDataAry::RefillEvnts(const std::vector<CQuarnWrkEvnt*>& events)
{
    ClearRulDataEvntArray();
    if (events.empty())
        return;
    // The slots grow block by block up to the last position stored, as
    // they do for one store after the other.
    const size_t stored = std::min<size_t>(events.size(), size_t(kQuarnMaxSlotNo) + 1);
    // An empty list has returned already, so stored - 1 cannot wrap; three events give a last
    // position of 2.
    GrowSlotsFor(m_slots, UINT(stored - 1));
    for (size_t i = 0; i < stored; ++i)
        if (CQuarnWrkEvnt* e = events[i]) {
            m_slots[i] = m_entries.Take(UINT(i));
            m_slots[i]->SetEvnt(e, 0);
        }
}

int CQuarnRulDataAry::SetDataEvnt(std::unique_ptr<CQuarnRulDataEvnt>& d)
{
    if (!d)
        return 0;
    const UINT n = d->GetDataNo();
    // A refused d stays with the caller; an accepted one is left null.
    if (!GrowSlotsFor(m_slots, n) || m_slots[n])
        return 0;
    m_slots[n] = m_entries.Adopt(std::move(d));
    return 1;
}

int CQuarnRulDataAry::GetDataEvnt(UINT n, CQuarnRulDataEvnt** out) const
{
    *out = GetDataEvnt(n);
    return *out ? 1 : 0;
}

CQuarnRulDataEvnt* CQuarnRulDataAry::GetDataEvnt(UINT n) const { return n < m_slots.size() ? m_slots[n] : nullptr; }

void CQuarnRulDataAry::GetEvntList(std::vector<CQuarnWrkEvnt*>& out) const
{
    out.clear();
    out.reserve(m_slots.size());
    for (const auto& d : m_slots)
        if (d)
            if (CQuarnWrkEvnt* e = d->GetEvnt(0))
                out.push_back(e);
}

int CQuarnRulDataAry::GetCount() const
{
    int n = 0;
    for (const auto& d : m_slots)
        n += d ? 1 : 0;
    return n;
}

CExString CQuarnRulDataAry::GetData() const
{
    std::vector<UINT> numbers;
    for (const auto& d : m_slots)
        if (d)
            if (CQuarnWrkEvnt* e = d->GetEvnt(0))
                numbers.push_back(e->GetEvntNo());
    return FormatEvntNoList(numbers);
}

// Numbers 4 and 9 give "2{:w4, :w9}", an empty list "0{}".
CExString FormatEvntNoList(const std::vector<UINT>& numbers)
{
    std::string text = FormatC("%d{", static_cast<int>(numbers.size()));
    for (size_t i = 0; i < numbers.size(); ++i) {
        if (i)
            text += ", ";
        text += FormatC(":w%d", static_cast<int>(numbers[i]));
    }
    text += "}";
    return CExString(text.c_str());
}
