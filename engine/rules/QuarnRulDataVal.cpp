#include "engine/rules/QuarnRulDataVal.h"

#include "engine/work/QuarnWrkEvnt.h"
#include "platform/SlotPool.h"

namespace {
// Every value of every set of a channel's rules is made when its rule text
// is compiled and freed when the next channel starts, some fifteen thousand
// for a short song: they are made and freed in the slots of a pool of their
// own rather than on the heap. The searched datum, made from the value, is
// of the same size.
SlotPool& ValPool() { return PoolOf<CQuarnRulDataVal>(); }
} // namespace

void* CQuarnRulDataVal::operator new(std::size_t size) { return ValPool().AllocateSized(size); }

void CQuarnRulDataVal::operator delete(void* p, std::size_t size) noexcept { ValPool().FreeSized(p, size); }

// The definition goes last, after the rows and lists: its elements are
// asked for first, so that they come in while those are freed.
CQuarnRulDataVal::~CQuarnRulDataVal() { PrefetchRulElms(m_def); }

void CQuarnRulDataVal::CopyFrom(const CQuarnRulDataVal& other)
{
    if (this == &other)
        return;
    CQuarnRulEpoch::Edited();
    m_def.clear();
    ::CopyRulElmList(other.m_def, m_def);
    m_bConst = other.m_bConst;
    m_dConst = other.m_dConst;
    m_exv = other.m_exv;
    m_inv = other.m_inv;
}

void CQuarnRulDataVal::SetNewConst(double v)
{
    m_dConst = v;
    // A definition that is a lone constant already is kept.
    if (m_def.size() == 1 && m_def[0] && m_def[0]->IsNumberConst() && m_def[0]->GetPlus() &&
        m_def[0]->GetSign() == kOpNone) {
        m_def[0]->StoreData(v);
    } else {
        m_def.clear();
        auto e = std::make_unique<CQuarnRulElm>();
        e->StoreData(v);
        m_def.push_back(std::move(e));
    }
    m_bConst = true;
    // The kept results are told either way. The datum's own terms are not
    // read while it is a constant; it stops being one only by an edit.
    if (TellMakers())
        CQuarnRulEpoch::Bump();
    else
        CQuarnRulEpoch::Edited();
}

int CQuarnRulDataVal::GetExv() const
{
    CQuarnWrkEvnt* cur = GetCurEvnt();
    if (!cur)
        return 1;
    for (int n : m_exv)
        if (cur->GetExv(n))
            return 0;
    return 1;
}

int CQuarnRulDataVal::GetInv() const
{
    CQuarnWrkEvnt* cur = GetCurEvnt();
    if (!cur || m_inv.empty())
        return 1;
    for (int n : m_inv)
        if (cur->GetExv(n))
            return 1;
    return 0;
}

int CQuarnRulDataSrchd::GetWrkEvnt(const CQuarnRulElm& elm, CQuarnWrkEvnt** out) const
{
    const int before = ReadErr();
    CQuarnWrkEvnt* e = nullptr;
    ReadEvnt(elm, e);
    if (before == 0 && ReadErr() == 1)
        MarkErr(0);
    *out = e;
    return e ? 0 : 1;
}

int CQuarnRulDataSrchd::SetSearchFlag(int value) const
{
    CQuarnRulSet* set = GetRulSet();
    if (!set)
        return 1;
    const int setNo = GetCurSetNo();
    for (const auto& elm : GetRulElmList()) {
        CQuarnWrkEvnt* e = nullptr;
        if (elm && GetWrkEvnt(*elm, &e) == 0)
            e->SetSearch(setNo, value);
    }
    return 0;
}
