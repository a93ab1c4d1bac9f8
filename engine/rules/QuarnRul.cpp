#include "engine/rules/QuarnRul.h"

#include "engine/rules/RulSlots.h"
#include "engine/work/QuarnWrk.h"

namespace {
constexpr UINT kNoEvntNo = 0x7FFFFFFF;

// The first of a list whose number (as numberOf reads it) equals no.
template <class T, class NumberOf>
T* FindByNo(const std::vector<std::unique_ptr<T>>& list, int no, NumberOf numberOf)
{
    for (const auto& item : list)
        if (numberOf(*item) == no)
            return item.get();
    return nullptr;
}

template <class T>
T* At(const std::vector<std::unique_ptr<T>>& list, int index)
{
    return index >= 0 && static_cast<size_t>(index) < list.size() ? list[static_cast<size_t>(index)].get() : nullptr;
}
} // namespace

CQuarnRul::CQuarnRul(CQuarnWrk* wrk, CPLIXManager* editor) : m_pWrk(wrk), m_pEditor(editor)
{
    m_init[0] = std::make_unique<CQuarnRulInit>(this);
    m_init[1] = std::make_unique<CQuarnRulInit>(this);
}

// Sets may call subroutines: the sets go first.
CQuarnRul::~CQuarnRul()
{
    m_sets.clear();
    m_subs.clear();
}

void CQuarnRul::Clear()
{
    m_iProcNestFlag = 0;
    m_iProcNest = 0;
    m_iDirection = 0;
    m_ulEvntCount = 0;
    m_init[0]->Clear();
    m_init[1]->Clear();
    m_sets.clear();
    m_subs.clear();
    m_globals.clear();
    m_evnts.clear();
}

UINT CQuarnRul::GetFreeEvntNo()
{
    if (!m_pWrk)
        return kNoEvntNo;
    return m_pWrk->GetFreeEvntNo() + m_ulEvntCount++;
}

CQuarnRulSet* CQuarnRul::Get(int index) const { return At(m_sets, index); }

CQuarnRulSet* CQuarnRul::GetBySetNo(int no) const
{
    return FindByNo(m_sets, no, [](const CQuarnRulSet& s) { return s.GetSetNo(); });
}

int CQuarnRul::GetSetNo(int index) const
{
    const CQuarnRulSet* s = Get(index);
    return s ? s->GetSetNo() : 0;
}

int CQuarnRul::RemoveRulSetNo(int no)
{
    for (auto it = m_sets.begin(); it != m_sets.end(); ++it)
        if ((*it)->GetSetNo() == no) {
            m_sets.erase(it);
            break;
        }
    return 0;
}

CQuarnRulSub* CQuarnRul::GetSub(int index) const { return At(m_subs, index); }

CQuarnRulSub* CQuarnRul::GetBySubNo(int no) const
{
    return FindByNo(m_subs, no, [](const CQuarnRulSub& s) { return s.GetSubNo(); });
}

int CQuarnRul::GetSubNo(int index) const
{
    const CQuarnRulSub* s = GetSub(index);
    return s ? s->GetSubNo() : 0;
}

int CQuarnRul::GetInit(int index, CQuarnRulInit** out) const
{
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

double CQuarnRul::GetGlobal(UINT n) const { return n < m_globals.size() ? m_globals[n] : 0.0; }

int CQuarnRul::SetGlobal(UINT n, double v)
{
    if (!GrowSlotsFor(m_globals, n))
        return 0;
    m_globals[n] = v;
    return 1;
}

int CQuarnRul::CopyFrom(const CQuarnRul& other)
{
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
    for (const auto& sub : other.m_subs) {
        auto mine = std::make_unique<CQuarnRulSub>(this, m_pWrk);
        result |= mine->CopyFrom(*sub);
        m_subs.push_back(std::move(mine));
    }
    for (const auto& set : other.m_sets) {
        auto mine = std::make_unique<CQuarnRulSet>(this, m_pWrk);
        result |= mine->CopyFrom(*set);
        m_sets.push_back(std::move(mine));
    }
    m_globals = other.m_globals;
    m_evnts.resize(other.m_evnts.size());
    for (size_t i = 0; i < other.m_evnts.size(); ++i)
        if (other.m_evnts[i])
            SetRulDataEvnt(static_cast<UINT>(i), other.m_evnts[i].get());
    return result;
}
