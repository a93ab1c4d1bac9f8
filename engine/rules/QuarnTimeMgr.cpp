/*
 * Keeps an ordered list of owned time ranges and runs division and merging over it. The list
 * starts as one default range; ranges are then appended, overwritten or removed by index, or
 * replaced as a whole by Edit. Edit settles the new order with borrowed pointers and leaves it to
 * EditTimeInfoList to move the ownership. Calls that take an index look it up through GetTimeInfo,
 * so one bounds check serves them, and the divide and merge calls share ForEachRange.
 */
#include "engine/rules/QuarnTimeMgr.h"

#include "engine/rules/QuarnTimeExp.h"
#include "engine/work/QuarnWrk.h"
#include "platform/CRuntime.h"

#include <algorithm>

CQuarnTimeMgr::CQuarnTimeMgr(CQuarnWrk* wrk, IQuarnTimeExp* exp, CQuarnRul* rul) : m_pWrk(wrk), m_pExp(exp), m_pRul(rul)
{
    Initialize();
}

CQuarnTimeMgr::~CQuarnTimeMgr() = default;

// The new range is not in m_list yet; the caller decides where it goes. Edit relies on this to
// hold new ranges aside until the order is settled.
std::unique_ptr<CQuarnTimeInfo> CQuarnTimeMgr::NewRange(LONGLONG start, LONGLONG end, int rulType,
                                                        const CExString& fileName)
{
    auto info = std::make_unique<CQuarnTimeInfo>(this);
    info->SetTimeS(start);
    info->SetTimeE(end);
    info->SetRulType(rulType);
    info->SetRulFileName(fileName);
    return info;
}

void CQuarnTimeMgr::Initialize()
{
    m_list.clear();
    m_list.push_back(NewRange(0, kEndOfSong, CQuarnTimeInfo::kRulGeneral, CExString()));
}

int CQuarnTimeMgr::AddTail(LONGLONG start, LONGLONG end, int rulType, const CExString& fileName)
{
    m_list.push_back(NewRange(start, end, rulType, fileName));
    return 0;
}

int CQuarnTimeMgr::Set(int index, LONGLONG start, LONGLONG end, int rulType, const CExString& fileName)
{
    CQuarnTimeInfo* info = GetTimeInfo(index);
    if (!info)
        return 1;
    // The range object itself stays, so pointers to it remain valid; only its contents are
    // replaced.
    info->Clear();
    info->SetTimeS(start);
    info->SetTimeE(end);
    info->SetRulType(rulType);
    info->SetRulFileName(fileName);
    return 0;
}

int CQuarnTimeMgr::Remove(int index)
{
    if (!GetTimeInfo(index))
        return 1;
    // Frees the range and moves the later ones down: after Remove(1) the former index 2 is index
    // 1.
    m_list.erase(m_list.begin() + index);
    return 0;
}

int CQuarnTimeMgr::Get(int index, LONGLONG* start, LONGLONG* end, int* rulType, CExString* fileName) const
{
    // A negative index or a null pointer returns with the outputs untouched; an index past the end
    // also returns 1, but with the outputs zeroed.
    if (index < 0 || !start || !end || !rulType || !fileName)
        return 1;
    *start = *end = 0;
    *rulType = 0;
    fileName->clear();
    const CQuarnTimeInfo* info = GetTimeInfo(index);
    if (!info)
        return 1;
    *start = info->GetTimeS();
    *end = info->GetTimeE();
    *rulType = info->GetRulType();
    *fileName = info->GetRulFileName();
    return 0;
}

int CQuarnTimeMgr::GetTimeInfo(int index, CQuarnTimeInfo** out) const
{
    // A bad index shows as a null *out, not in the return value, which is 0 either way.
    if (out)
        *out = GetTimeInfo(index);
    return 0;
}

CQuarnTimeInfo* CQuarnTimeMgr::GetTimeInfo(int index) const
{
    return index >= 0 && index < GetCount() ? m_list[static_cast<size_t>(index)].get() : nullptr;
}

int CQuarnTimeMgr::GetInfoStrList(CExStringList& out) const
{
    out.clear();
    if (!m_pWrk || m_pWrk->GetCount() == 0)
        return 1;
    int n = 0;
    for (const auto& info : m_list) {
        const CExString line = info->GetString();
        // Skipped before the number is counted up, so the numbers have no gaps: with the second of
        // three ranges blank, the third is shown as 2. A number can therefore differ from the list
        // index.
        if (line.empty())
            continue;
        out.emplace_back("時間範囲" + FormatC("%-3d", ++n) + line);
    }
    return 0;
}

bool CQuarnTimeMgr::Holds(const CQuarnTimeInfo* info) const
{
    // Compares addresses only; info itself is not dereferenced.
    return std::any_of(m_list.begin(), m_list.end(), [info](const auto& p) { return p.get() == info; });
}

int CQuarnTimeMgr::Edit(const std::vector<CQuarnTimeData*>* records, int* changed)
{
    if (!records || !changed)
        return 0;
    *changed = 0;
    // order borrows pointers to old and new ranges alike, while created owns the new ones. For a
    // list A, B, C and records for C, a new range and A, the order becomes C, new, A, and B is
    // dropped.
    std::vector<CQuarnTimeInfo*> order;
    std::vector<std::unique_ptr<CQuarnTimeInfo>> created;
    for (const CQuarnTimeData* rec : *records) {
        if (!rec)
            continue;
        CQuarnTimeInfo* info = rec->GetTimeInfo();
        // A record can only edit a range this manager holds, and only once;
        // anything else would hand the manager a range it does not own.
        if (info && Holds(info) && std::find(order.begin(), order.end(), info) == order.end()) {
            // A record without the edit flag keeps its range's values but still fixes its place,
            // so a mere reordering leaves changed at 0.
            if (rec->IsEdit()) {
                info->SetTimeS(rec->GetTimeS());
                info->SetTimeE(rec->GetTimeE());
                info->SetRulType(rec->GetRulType());
                info->SetRulFileName(rec->GetRulFileName());
                info->Devide(0);
                *changed = 1;
            }
            order.push_back(info);
            continue;
        }
        // A held range gets here only when an earlier record has already placed it, so the repeat
        // is ignored. A record with no range, or with one not held here, goes on to become a new
        // range.
        if (info && Holds(info))
            continue;
        created.push_back(NewRange(rec->GetTimeS(), rec->GetTimeE(), rec->GetRulType(), rec->GetRulFileName()));
        created.back()->Devide(0);
        // The pointer survives growth of created, because only the owning pointers move, not the
        // ranges.
        order.push_back(created.back().get());
        *changed = 1;
    }
    EditTimeInfoList(order, created, changed);
    return 0;
}

void CQuarnTimeMgr::EditTimeInfoList(std::vector<CQuarnTimeInfo*>& order,
                                     std::vector<std::unique_ptr<CQuarnTimeInfo>>& created, int* changed)
{
    std::vector<std::unique_ptr<CQuarnTimeInfo>> next;
    for (CQuarnTimeInfo* info : order) {
        // Moves the owner out and leaves a null slot instead of erasing it; the nulls later tell
        // which old ranges were taken.
        auto take = [info](std::vector<std::unique_ptr<CQuarnTimeInfo>>& from) {
            auto it = std::find_if(from.begin(), from.end(), [info](const auto& p) { return p.get() == info; });
            std::unique_ptr<CQuarnTimeInfo> out;
            if (it != from.end())
                out = std::move(*it);
            return out;
        };
        std::unique_ptr<CQuarnTimeInfo> p = take(m_list);
        if (!p)
            p = take(created);
        if (p)
            next.push_back(std::move(p));
    }
    // Slots still filled are ranges that no record kept. This must be tested before the assignment
    // below, which destroys them.
    if (std::any_of(m_list.begin(), m_list.end(), [](const auto& p) { return p != nullptr; }) && changed)
        *changed = 1;
    m_list = std::move(next);
}

// A nonzero answer from op stops the walk: earlier ranges keep what was done to them and later
// ones are not visited.
template <class Op>
int CQuarnTimeMgr::ForEachRange(Op op) const
{
    if (m_list.empty())
        return 1;
    for (const auto& info : m_list)
        if (const int r = op(*info))
            return r;
    return 0;
}

int CQuarnTimeMgr::Devide()
{
    return ForEachRange([](CQuarnTimeInfo& i) { return i.Devide(0); });
}

int CQuarnTimeMgr::Merge(int flag)
{
    // Cleared once ahead of the walk, and also when there is no range and the result is 1.
    if (m_pExp)
        m_pExp->ClearEvntStrList();
    return ForEachRange([flag](CQuarnTimeInfo& i) { return i.Merge(flag); });
}

int CQuarnTimeMgr::MergeWrk(int flag)
{
    return ForEachRange([flag](CQuarnTimeInfo& i) { return i.MergeWrk(flag); });
}

int CQuarnTimeMgr::MergeExp()
{
    if (m_pExp)
        m_pExp->ClearEvntStrList();
    return ForEachRange([](CQuarnTimeInfo& i) { return i.MergeExp(); });
}
