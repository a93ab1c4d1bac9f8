// Copying a rule set: its data, search functions, subroutine calls and
// expression calls, rebuilt so that every element of the copy refers to the
// copy's own data (the source may go away first).

#include "engine/rules/QuarnRulSet.h"
#include "engine/rules/QuarnRulSub.h"
#include "engine/rules/QuarnSrchUtil.h"

#include <unordered_map>

namespace {

using DataMap = std::unordered_map<const CQuarnRulData*, CQuarnRulData*>;

CQuarnRulData* Mapped(const DataMap& map, CQuarnRulData* d)
{
    const auto it = map.find(d);
    return it != map.end() ? it->second : d;
}

void Remap(const DataMap& map, CQuarnRulElmList& list)
{
    for (auto& e : list) {
        if (!e)
            continue;
        e->SetRulData(Mapped(map, e->GetRulData()));
        if (CQuarnRulElmList* group = e->EditRulElmList())
            Remap(map, *group);
    }
}

CQuarnRulElmList RemappedCopy(const DataMap& map, const CQuarnRulElmList& src)
{
    CQuarnRulElmList out;
    CopyRulElmList(src, out);
    Remap(map, out);
    return out;
}

template <class T>
void CopySlots(CQuarnRulSet* owner, const std::vector<std::unique_ptr<T>>& from, std::vector<std::unique_ptr<T>>& to,
               DataMap& map)
{
    to.clear();
    to.resize(from.size());
    for (size_t i = 0; i < from.size(); ++i)
        if (from[i]) {
            to[i] = std::make_unique<T>(owner, static_cast<UINT>(i));
            map[from[i].get()] = to[i].get();
        }
}

void CopyEvnt(const DataMap& map, const CQuarnRulDataEvnt& from, CQuarnRulDataEvnt& to)
{
    if (CQuarnRulDataEvnt* rel = from.GetDataEvnt())
        to.SetDataEvnt(static_cast<CQuarnRulDataEvnt*>(Mapped(map, rel)), from.GetDataType());
    else
        to.CopyFrom(from);
}

void CopyVal(const DataMap& map, const CQuarnRulDataVal& from, CQuarnRulDataVal& to)
{
    to.CopyFrom(from);
    Remap(map, to.GetRulElmList());
    to.SetDepth(from.GetDepth());
}

} // namespace

int CQuarnRulSet::CopyFrom(const CQuarnRulSet& other)
{
    if (this == &other)
        return 0;
    Clear();
    DataMap map;
    m_iSetNo = other.m_iSetNo;
    m_strName = other.m_strName;
    m_iDirection = other.m_iDirection;
    m_iBreak = other.m_iBreak;
    m_strErrInfo = other.m_strErrInfo;
    m_iHasExp = other.m_iHasExp;
    map[other.m_pThis.get()] = m_pThis.get();
    map[other.m_pProb.get()] = m_pProb.get();
    map[other.m_pExv.get()] = m_pExv.get();
    map[other.m_pSrchd.get()] = m_pSrchd.get();
    CopySlots(this, other.m_evnt, m_evnt, map);
    CopySlots(this, other.m_val, m_val, map);
    CopySlots(this, other.m_str, m_str, map);
    CopySlots(this, other.m_ary, m_ary, map);
    CopySlots(this, other.m_vary, m_vary, map);
    CopyDataFrom(other, map);

    CopyEvnt(map, *other.m_pThis, *m_pThis);
    CopyVal(map, *other.m_pProb, *m_pProb);
    m_pExv->CopyFrom(*other.m_pExv);
    m_pSrchd->GetRulElmList() = RemappedCopy(map, other.m_pSrchd->GetRulElmList());
    for (size_t i = 0; i < other.m_evnt.size(); ++i)
        if (other.m_evnt[i])
            CopyEvnt(map, *other.m_evnt[i], *m_evnt[i]);
    for (size_t i = 0; i < other.m_val.size(); ++i)
        if (other.m_val[i])
            CopyVal(map, *other.m_val[i], *m_val[i]);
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
    for (size_t i = 0; i < other.m_srch.size(); ++i) {
        const CQuarnSrchEvnt* f = other.m_srch[i].get();
        if (!f)
            continue;
        std::vector<const CQuarnRulElm*> refs;
        f->GetRulElmList(refs);
        CQuarnRulElmList elms;
        for (const CQuarnRulElm* e : refs)
            elms.push_back(e ? std::make_unique<CQuarnRulElm>(*e) : nullptr);
        Remap(map, elms);
        if (CQuarnSrchUtil::MakeEvntTaking(this, f->GetClassNameA(), f->GetEvntNo(), elms, &m_srch[i]))
            result = 1;
    }
    m_sub.resize(other.m_sub.size());
    for (size_t i = 0; i < other.m_sub.size(); ++i)
        if (const CQuarnSrchSubRoutine* call = other.m_sub[i].get()) {
            m_sub[i] = std::make_unique<CQuarnSrchSubRoutine>(this, static_cast<UINT>(i));
            m_sub[i]->CopyFrom(*call);
            Remap(map, m_sub[i]->GetRulElmInList());
            Remap(map, m_sub[i]->GetRulElmOutList());
            m_sub[i]->SetCondition(static_cast<CQuarnRulDataVal*>(Mapped(map, call->GetCondition())));
        }
    m_iSubCount = other.m_iSubCount;
    for (const CQuarnSrchEvnt* f : other.m_srchList) {
        const bool isCall = std::string_view(f->GetClassNameA()) == "CQuarnSrchSubRoutine";
        CQuarnSrchEvnt* mine = isCall ? static_cast<CQuarnSrchEvnt*>(GetSubRoutine(f->GetEvntNo())) : GetSrchEvnt(f->GetEvntNo());
        if (mine)
            m_srchList.push_back(mine);
    }
    m_exp.resize(other.m_exp.size());
    for (size_t i = 0; i < other.m_exp.size(); ++i)
        if (const CQuarnRulExpEvnt* call = other.m_exp[i].get()) {
            m_exp[i] = std::make_unique<CQuarnRulExpEvnt>(this, static_cast<UINT>(i));
            m_exp[i]->CopyFrom(*call);
            Remap(map, m_exp[i]->GetRulElmList());
            m_exp[i]->SetRulDataVal(static_cast<CQuarnRulDataVal*>(Mapped(map, call->GetRulDataVal())));
        }
    for (const CQuarnRulExpEvnt* call : other.m_expList)
        if (CQuarnRulExpEvnt* mine = GetRulExpEvnt(call->GetEvntNo()))
            m_expList.push_back(mine);
    return result;
}

void CQuarnRulSet::CopyDataFrom(const CQuarnRulSet&, std::unordered_map<const CQuarnRulData*, CQuarnRulData*>&) {}

void CQuarnRulSub::CopyDataFrom(const CQuarnRulSet& other, std::unordered_map<const CQuarnRulData*, CQuarnRulData*>& map)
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
            m_in[i]->SetData(Mapped(map, sub->m_in[i]->GetData()));
        }
    m_out.clear();
    m_out.resize(sub->m_out.size());
    for (size_t i = 0; i < sub->m_out.size(); ++i)
        if (sub->m_out[i]) {
            m_out[i] = std::make_unique<CQuarnRulDataOut>(this, static_cast<UINT>(i));
            m_out[i]->SetData(Mapped(map, sub->m_out[i]->GetData()));
        }
}
