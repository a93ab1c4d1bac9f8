// Copying a rule set: its data, search functions, subroutine calls and
// expression calls, rebuilt so that every element of the copy refers to the
// copy's own data (the source may go away first).

#include "engine/rules/QuarnRulSet.h"
#include "engine/rules/QuarnRulSub.h"
#include "engine/rules/QuarnSrchUtil.h"

#include <unordered_map>

namespace {

// The datum of the copy's slots that stands where d stands in the source's,
// or null where the source holds no d. A datum sits at its number; one
// numbered otherwise is looked for.
template <class T>
CQuarnRulData* SlotCounterpart(const std::vector<std::unique_ptr<T>>& from, const std::vector<std::unique_ptr<T>>& to,
                               const CQuarnRulData* d)
{
    const size_t n = d->GetDataNo();
    if (n < from.size() && from[n].get() == d)
        return to[n].get();
    for (size_t i = 0; i < from.size(); ++i)
        if (from[i].get() == d)
            return to[i].get();
    return nullptr;
}

template <class T>
void CopySlots(CQuarnRulSet* owner, const std::vector<std::unique_ptr<T>>& from, std::vector<std::unique_ptr<T>>& to)
{
    to.clear();
    to.resize(from.size());
    for (size_t i = 0; i < from.size(); ++i)
        if (from[i])
            to[i] = std::make_unique<T>(owner, static_cast<UINT>(i));
}

// The row of a search function's class among the registered names, found
// once for each class: its name is the class's own text, one in memory for
// the program's life, and a set's copy rebuilds a score of functions.
int RowOfClass(const char* name)
{
    static std::unordered_map<const char*, int> rows;
    if (const auto it = rows.find(name); it != rows.end())
        return it->second;
    int inNum = 0, outNum = 0, row = -1;
    int inMasks[CQuarnSrchUtil::kMaskSlots] = {}, outMasks[CQuarnSrchUtil::kMaskSlots] = {};
    if (CQuarnSrchUtil::GetArgmentInfo(name, &inNum, inMasks, &outNum, outMasks, &row))
        row = -1;
    rows.emplace(name, row);
    return row;
}

} // namespace

CQuarnRulData* CQuarnRulSet::CopyOfDatum(const CQuarnRulSet& other, CQuarnRulData* d) const
{
    if (!d)
        return nullptr;
    CQuarnRulData* mine = nullptr;
    switch (d->Kind()) {
    case RulDataKind::Evnt:
        mine = d == other.m_pThis.get() ? m_pThis.get() : SlotCounterpart(other.m_evnt, m_evnt, d);
        break;
    case RulDataKind::Val:
        mine = d == other.m_pProb.get() ? m_pProb.get() : SlotCounterpart(other.m_val, m_val, d);
        break;
    case RulDataKind::Srchd:
        mine = d == other.m_pSrchd.get() ? m_pSrchd.get() : nullptr;
        break;
    case RulDataKind::Exv:
        mine = d == other.m_pExv.get() ? m_pExv.get() : nullptr;
        break;
    case RulDataKind::Str:
        mine = SlotCounterpart(other.m_str, m_str, d);
        break;
    case RulDataKind::Ary:
        mine = SlotCounterpart(other.m_ary, m_ary, d);
        break;
    case RulDataKind::VAry:
        mine = SlotCounterpart(other.m_vary, m_vary, d);
        break;
    default:
        break;
    }
    // A datum of no slot of the source (another set's, an array entry's) is
    // referred to as it stands.
    return mine ? mine : d;
}

void CQuarnRulSet::RemapToCopy(const CQuarnRulSet& other, CQuarnRulElmList& list) const
{
    for (auto& e : list) {
        if (!e)
            continue;
        e->SetRulData(CopyOfDatum(other, e->GetRulData()));
        if (CQuarnRulElmList* group = e->EditRulElmList())
            RemapToCopy(other, *group);
    }
}

int CQuarnRulSet::CopyFrom(const CQuarnRulSet& other)
{
    if (this == &other)
        return 0;
    Clear();
    m_iSetNo = other.m_iSetNo;
    m_strName = other.m_strName;
    m_iDirection = other.m_iDirection;
    m_iBreak = other.m_iBreak;
    m_strErrInfo = other.m_strErrInfo;
    m_iHasExp = other.m_iHasExp;
    CopySlots(this, other.m_evnt, m_evnt);
    CopySlots(this, other.m_val, m_val);
    CopySlots(this, other.m_str, m_str);
    CopySlots(this, other.m_ary, m_ary);
    ListAry();
    CopySlots(this, other.m_vary, m_vary);
    CopyDataFrom(other);

    // An event datum's relation and a definition's terms refer to the
    // copy's own data.
    const auto copyEvnt = [&](const CQuarnRulDataEvnt& from, CQuarnRulDataEvnt& to) {
        if (CQuarnRulDataEvnt* rel = from.GetDataEvnt())
            to.SetDataEvnt(static_cast<CQuarnRulDataEvnt*>(CopyOfDatum(other, rel)), from.GetDataType());
        else
            to.CopyFrom(from);
    };
    const auto copyVal = [&](const CQuarnRulDataVal& from, CQuarnRulDataVal& to) {
        to.CopyFrom(from);
        RemapToCopy(other, to.GetRulElmList());
        to.SetDepth(from.GetDepth());
    };
    copyEvnt(*other.m_pThis, *m_pThis);
    copyVal(*other.m_pProb, *m_pProb);
    m_pExv->CopyFrom(*other.m_pExv);
    {
        CQuarnRulElmList searched;
        CopyRulElmList(other.m_pSrchd->GetRulElmList(), searched);
        RemapToCopy(other, searched);
        m_pSrchd->GetRulElmList() = std::move(searched);
    }
    for (size_t i = 0; i < other.m_evnt.size(); ++i)
        if (other.m_evnt[i])
            copyEvnt(*other.m_evnt[i], *m_evnt[i]);
    for (size_t i = 0; i < other.m_val.size(); ++i)
        if (other.m_val[i])
            copyVal(*other.m_val[i], *m_val[i]);
    for (size_t i = 0; i < other.m_str.size(); ++i)
        if (other.m_str[i])
            m_str[i]->CopyFrom(*other.m_str[i]);
    for (size_t i = 0; i < other.m_ary.size(); ++i)
        if (other.m_ary[i])
            m_ary[i]->CopyFrom(*other.m_ary[i]);
    for (size_t i = 0; i < other.m_vary.size(); ++i)
        if (other.m_vary[i])
            m_vary[i]->CopyFrom(*other.m_vary[i]);

    int result = 0;
    m_srch.resize(other.m_srch.size());
    // The lists of one function's elements, kept for the next: a set holds
    // a score of functions.
    std::vector<const CQuarnRulElm*> refs;
    CQuarnRulElmList elms;
    for (size_t i = 0; i < other.m_srch.size(); ++i) {
        const CQuarnSrchEvnt* f = other.m_srch[i].get();
        if (!f)
            continue;
        f->GetRulElmList(refs);
        elms.clear();
        elms.reserve(refs.size());
        for (const CQuarnRulElm* e : refs)
            elms.push_back(e ? std::make_unique<CQuarnRulElm>(*e) : nullptr);
        RemapToCopy(other, elms);
        if (CQuarnSrchUtil::MakeEvntTaking(this, RowOfClass(f->GetClassNameA()), f->GetEvntNo(), elms, &m_srch[i]))
            result = 1;
    }
    m_sub.resize(other.m_sub.size());
    for (size_t i = 0; i < other.m_sub.size(); ++i)
        if (const CQuarnSrchSubRoutine* call = other.m_sub[i].get()) {
            m_sub[i] = std::make_unique<CQuarnSrchSubRoutine>(this, static_cast<UINT>(i));
            m_sub[i]->CopyFrom(*call);
            RemapToCopy(other, m_sub[i]->GetRulElmInList());
            RemapToCopy(other, m_sub[i]->GetRulElmOutList());
            m_sub[i]->SetCondition(static_cast<CQuarnRulDataVal*>(CopyOfDatum(other, call->GetCondition())));
        }
    m_iSubCount = other.m_iSubCount;
    m_srchList.reserve(other.m_srchList.size());
    for (const CQuarnSrchEvnt* f : other.m_srchList) {
        const bool isCall = std::string_view(f->GetClassNameA()) == "CQuarnSrchSubRoutine";
        CQuarnSrchEvnt* mine = isCall ? static_cast<CQuarnSrchEvnt*>(GetSubRoutine(f->GetEvntNo())) : GetSrchEvnt(f->GetEvntNo());
        if (mine)
            List(mine);
    }
    m_exp.resize(other.m_exp.size());
    for (size_t i = 0; i < other.m_exp.size(); ++i)
        if (const CQuarnRulExpEvnt* call = other.m_exp[i].get()) {
            m_exp[i] = std::make_unique<CQuarnRulExpEvnt>(this, static_cast<UINT>(i));
            m_exp[i]->CopyFrom(*call);
            RemapToCopy(other, m_exp[i]->GetRulElmList());
            m_exp[i]->SetRulDataVal(static_cast<CQuarnRulDataVal*>(CopyOfDatum(other, call->GetRulDataVal())));
        }
    for (const CQuarnRulExpEvnt* call : other.m_expList)
        if (CQuarnRulExpEvnt* mine = GetRulExpEvnt(call->GetEvntNo()))
            m_expList.push_back(mine);
    return result;
}

void CQuarnRulSet::CopyDataFrom(const CQuarnRulSet&) {}

void CQuarnRulSub::CopyDataFrom(const CQuarnRulSet& other)
{
    const auto* sub = dynamic_cast<const CQuarnRulSub*>(&other);
    if (!sub)
        return;
    m_iSubNo = sub->m_iSubNo;
    m_in.clear();
    m_in.resize(sub->m_in.size());
    for (size_t i = 0; i < sub->m_in.size(); ++i)
        if (sub->m_in[i]) {
            m_in[i] = std::make_unique<CQuarnRulDataIn>(this, static_cast<UINT>(i));
            m_in[i]->SetData(CopyOfDatum(other, sub->m_in[i]->GetData()));
        }
    m_out.clear();
    m_out.resize(sub->m_out.size());
    for (size_t i = 0; i < sub->m_out.size(); ++i)
        if (sub->m_out[i]) {
            m_out[i] = std::make_unique<CQuarnRulDataOut>(this, static_cast<UINT>(i));
            m_out[i]->SetData(CopyOfDatum(other, sub->m_out[i]->GetData()));
        }
}
