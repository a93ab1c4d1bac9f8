/*
 * Keeps the rules as two owning lists, one of sets and one of subroutines, together with two init
 * blocks, numbered global values and a table of data events. An entry is marked as set or
 * subroutine when it is listed. Clear empties the contents but keeps the work and the editor, and
 * CopyFrom starts from it before rebuilding everything from another object. Lookups by an index
 * that finds nothing return 0 or null.
 */
#include "engine/rules/QuarnRul.h"

#include "engine/rules/RulSlots.h"
#include "engine/work/QuarnWrk.h"

CQuarnRul::CQuarnRul(CQuarnWrk* wrk, CPLIXManager* editor) : m_pWrk(wrk), m_pEditor(editor)
{
    m_init[0] = std::make_unique<CQuarnRulInit>(this);
    m_init[1] = std::make_unique<CQuarnRulInit>(this);
}

// Sets may call subroutines: the sets go first.
CQuarnRul::~CQuarnRul()
{
    m_sets.Clear();
    m_subs.Clear();
}

void CQuarnRul::Clear()
{
    m_iProcNestFlag = 0;
    m_iProcNest = 0;
    m_iDirection = 0;
    m_ulEvntCount = 0;
    ClearRulInit();
    m_sets.Clear();
    m_subs.Clear();
    m_globals.clear();
    m_view.Reset();
    LetGoAll();
    Edited();
}

UINT CQuarnRul::GetFreeEvntNo()
{
    if (!m_pWrk)
        return kNoEvntNo;
    // The own count is added to the work's free number, so while that stays at 100 successive
    // calls give 100, 101 and 102. Clear sets the count back to 0.
    return m_pWrk->GetFreeEvntNo() + m_ulEvntCount++;
}

int CQuarnRul::GetSetNo(int index) const
{
    const CQuarnRulSet* s = Get(index);
    return s ? s->GetSetNo() : 0;
}

POSITION CQuarnRul::AddTail(std::unique_ptr<CQuarnRulSet> set)
{
    // Marked before the move, as the pointer is empty afterwards.
    set->SetListed(CQuarnRulSet::Listed::AsSet);
    return m_sets.AddTail(std::move(set));
}

POSITION CQuarnRul::AddHead(std::unique_ptr<CQuarnRulSet> set)
{
    set->SetListed(CQuarnRulSet::Listed::AsSet);
    return m_sets.AddHead(std::move(set));
}

int CQuarnRul::RemoveRulSetNo(int no)
{
    m_sets.RemoveNo(no);
    return 0;
}

int CQuarnRul::GetSubNo(int index) const
{
    const CQuarnRulSub* s = GetSub(index);
    return s ? s->GetSubNo() : 0;
}

POSITION CQuarnRul::AddSubTail(std::unique_ptr<CQuarnRulSub> sub)
{
    sub->SetListed(CQuarnRulSet::Listed::AsSub);
    return m_subs.AddTail(std::move(sub));
}

POSITION CQuarnRul::AddSubHead(std::unique_ptr<CQuarnRulSub> sub)
{
    sub->SetListed(CQuarnRulSet::Listed::AsSub);
    return m_subs.AddHead(std::move(sub));
}

int CQuarnRul::GetInit(int index, CQuarnRulInit** out) const
{
    // Returns 1 when found and 0 when not, in which case out is left untouched.
    CQuarnRulInit* init = GetInit(index);
    if (!init)
        return 0;
    *out = init;
    return 1;
}

CQuarnRulInit* CQuarnRul::GetInit(int index) const
{
    return index == 0 || index == 1 ? m_init[index].get() : nullptr;
}

void CQuarnRul::ClearRulInit()
{
    m_init[0]->Clear();
    m_init[1]->Clear();
}

double CQuarnRul::GetGlobal(UINT n) const { return n < m_globals.size() ? m_globals[n] : 0.0; }

int CQuarnRul::SetGlobal(UINT n, double v)
{
    // Slots are made on demand; 1 means stored and 0 that no slot could be had. Reading a slot
    // beyond the end gives 0.0.
    if (!GrowSlotsFor(m_globals, n))
        return 0;
    m_globals[n] = v;
    return 1;
}

int CQuarnRul::CopyFrom(const CQuarnRul& other)
{
    // Must come before Clear, which would otherwise empty the source itself.
    if (this == &other)
        return 0;
    Clear();
    m_iProcNestFlag = other.m_iProcNestFlag;
    m_iProcNest = other.m_iProcNest;
    m_iDirection = other.m_iDirection;
    m_ulEvntCount = other.m_ulEvntCount;
    m_init[0]->CopyFrom(*other.m_init[0]);
    m_init[1]->CopyFrom(*other.m_init[1]);
    int result = 0;
    for (const auto& sub : other.m_subs.Items()) {
        // Each copy is built for this object and its own work, not those of the source. A failed
        // copy is still listed and the loop goes on; the failure shows only in the combined
        // result.
        auto mine = std::make_unique<CQuarnRulSub>(this, m_pWrk, CQuarnRulSet::ForLoad::Made);
        result |= mine->CopyFrom(*sub);
        AddSubTail(std::move(mine));
    }
    for (const auto& set : other.m_sets.Items()) {
        auto mine = std::make_unique<CQuarnRulSet>(this, m_pWrk, CQuarnRulSet::ForLoad::Made);
        result |= mine->CopyFrom(*set);
        AddTail(std::move(mine));
    }
    m_globals = other.m_globals;
    const CQuarnRulDataEvntArray& theirs = *other.GetRulDataEvntArray();
    Settle();
    Edited();
    // Sized like the source first, so that an index names the same entry in both; null entries are
    // skipped.
    m_evnts.resize(theirs.size());
    for (size_t i = 0; i < theirs.size(); ++i)
        if (theirs[i])
            SetRulDataEvnt(static_cast<UINT>(i), theirs[i]);
    return result;
}
