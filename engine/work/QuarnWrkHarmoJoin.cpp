#include "engine/work/QuarnWrkHarmoJoin.h"

namespace {

// Join numbers are never given twice in a process and grow: an event's
// first join names the arrays its list holds whole, and a join number
// names one array only.
uint64_t NextJoin()
{
    static uint64_t joins = 0;
    return ++joins;
}

} // namespace

const std::vector<CQuarnWrkEvnt*>& CQuarnWrkHarmoJoin::Lacked(Kept& k, uint64_t join,
                                                              std::span<CQuarnWrkEvnt* const> members)
{
    if (k.uLackedFor != join) {
        k.lacked.clear();
        for (CQuarnWrkEvnt* m : members)
            if (!k.members.Contains(m))
                k.lacked.push_back(m);
        k.uLackedFor = join;
    }
    return k.lacked;
}

void CQuarnWrkHarmoJoin::Join(std::span<CQuarnWrkEvnt* const> to, std::span<CQuarnWrkEvnt* const> members)
{
    // No event takes an array joined to none: it is not kept.
    if (to.empty())
        return;
    const uint64_t join = NextJoin();
    // This array takes the place of the oldest, which is asked no more.
    const size_t fresh = (m_uNewest + 1) % kKept;
    Kept& k = m_kept[fresh];
    k.uJoin = 0;
    k.bOwnTo = to.data() == members.data() && to.size() == members.size();
    k.members.Clear();
    k.to.Clear();
    for (CQuarnWrkEvnt* e : to) {
        // An event named twice took the array the first time.
        if (!k.To().Insert(e))
            continue;
        // An array kept that the list holds whole: the list lacks at most
        // the events of this array that one lacks. The newest such first;
        // where it lacks few, no other is asked.
        const uint64_t from = e->GetHarmoJoinFrom();
        std::span<CQuarnWrkEvnt* const> lacking = members;
        for (size_t age = 1; from != 0 && age < kKept; ++age) {
            Kept& kept = m_kept[(fresh + kKept - age) % kKept];
            if (kept.uJoin == 0 || kept.uJoin < from || !kept.To().Contains(e))
                continue;
            const std::vector<CQuarnWrkEvnt*>& lacked = Lacked(kept, join, members);
            if (lacked.size() < lacking.size())
                lacking = lacked;
            if (16 * lacking.size() <= members.size())
                break;
        }
        for (CQuarnWrkEvnt* m : lacking)
            e->AddHarmoEvnt(m);
        if (from == 0)
            e->SetHarmoJoinFrom(join);
    }
    if (!k.bOwnTo)
        for (const CQuarnWrkEvnt* m : members)
            k.members.Insert(m);
    k.uJoin = join;
    m_uNewest = fresh;
}
