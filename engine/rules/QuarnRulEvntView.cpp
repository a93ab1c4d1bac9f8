#include "engine/rules/QuarnRulEvntView.h"

void CQuarnRulEvntView::Reset()
{
    m_list.reset();
    m_begin = m_end = m_slots = 0;
    m_order = m_pendingSort = -1;
    m_whole = false;
}

void CQuarnRulEvntView::Take(std::shared_ptr<const Evnts> list, size_t begin, size_t end, int order, size_t slots)
{
    m_list = std::move(list);
    m_begin = begin;
    m_end = end;
    m_order = order;
    m_slots = slots;
    m_pendingSort = -1;
    m_whole = false;
}

CQuarnWrkEvnt* CQuarnRulEvntView::At(size_t n)
{
    if (n >= Count())
        return nullptr;
    if (m_pendingSort >= 0 && n == 0) {
        // The first place of a stable sort: the first note with the
        // extreme key.
        const Evnts& list = *m_list;
        return WithSortKey(m_pendingSort, [&](auto key, bool ascending) {
            CQuarnWrkEvnt* best = list[m_begin];
            auto bestValue = key(best);
            for (size_t i = m_begin + 1; i < m_end; ++i) {
                const auto value = key(list[i]);
                if (ascending ? value < bestValue : value > bestValue) {
                    best = list[i];
                    bestValue = value;
                }
            }
            return best;
        });
    }
    ApplyPendingSort();
    return (*m_list)[m_begin + n];
}

void CQuarnRulEvntView::AppendTo(Evnts& out)
{
    ApplyPendingSort();
    if (m_list)
        out.insert(out.end(), m_list->begin() + m_begin, m_list->begin() + m_end);
}

bool CQuarnRulEvntView::TakeWrkNotes(const CQuarnWrk& wrk, DWORD lo, DWORD hi, size_t bound)
{
    const Stamp now = CQuarnWrk::EvntsNow();
    Area& a = m_area;
    const bool same = a.notes && a.wrk == &wrk && a.lo == lo && a.stamp == now;
    if (!same || a.hi != hi) {
        size_t checkFrom = 0;
        // A range from the same first note up to a later one (every note
        // before the current one, say) adds the notes past the last end.
        if (same && hi > a.hi && a.notes.use_count() == 1) {
            checkFrom = a.notes->size();
            wrk.GetWrkNotesInEvntPosArray(a.hi + 1, hi, *a.notes);
        } else {
            a = Area{};
            a.wrk = &wrk;
            a.lo = lo;
            a.stamp = now;
            a.notes = std::make_shared<Evnts>();
            wrk.GetWrkNotesInEvntPosArray(lo, hi, *a.notes);
        }
        a.hi = hi;
        for (auto& s : a.sorted)
            s.reset();
        for (size_t i = checkFrom; i < a.notes->size(); ++i)
            if (!(*a.notes)[i]->IsNoteOn()) {
                a.notes.reset();
                return false;
            }
    }
    const size_t n = a.notes->size();
    if (n == 0 || n - 1 > bound)
        return false;
    Take(a.notes, 0, n, -1, 5 * ((n - 1) / 5 + 1));
    m_whole = true;
    m_stamp = now;
    return true;
}

CQuarnRulEvntView::Evnts CQuarnRulEvntView::Sorted(const CQuarnWrkEvnt* const* first, const CQuarnWrkEvnt* const* last,
                                                   int type)
{
    return WithSortKey(type, [&](auto key, bool ascending) {
        struct Item {
            decltype(key(nullptr)) value;
            CQuarnWrkEvnt* e;
        };
        static std::vector<Item> items;
        items.clear();
        for (auto p = first; p != last; ++p)
            items.push_back({key(*p), const_cast<CQuarnWrkEvnt*>(*p)});
        SortItems(items, ascending);
        Evnts out;
        out.reserve(items.size());
        for (const Item& item : items)
            out.push_back(item.e);
        return out;
    });
}

void CQuarnRulEvntView::ApplyPendingSort()
{
    if (m_pendingSort < 0)
        return;
    const int type = m_pendingSort;
    const CQuarnWrkEvnt* const* base = m_list->data();
    auto sorted = std::make_shared<const Evnts>(Sorted(base + m_begin, base + m_end, type));
    const size_t n = sorted->size();
    Take(std::move(sorted), 0, n, type, n);
}

int CQuarnRulEvntView::Sort(int type)
{
    ApplyPendingSort();
    const size_t n = Count();
    // The whole range sorted by a key of the notes' own data is kept: the
    // sets that sort a range sort the same one for note after note.
    if (m_whole && type < 10 && m_list == m_area.notes && m_area.stamp == m_stamp) {
        std::shared_ptr<const Evnts>& kept = m_area.sorted[type];
        if (!kept) {
            const CQuarnWrkEvnt* const* base = m_list->data();
            kept = std::make_shared<const Evnts>(Sorted(base, base + n, type));
        }
        Take(kept, 0, n, type, n);
        return static_cast<int>(n);
    }
    m_pendingSort = type;
    m_order = -1;
    m_whole = false;
    m_slots = n;
    return static_cast<int>(n);
}

int CQuarnRulEvntView::KeepEvnts(const Keep& keep, int cutOrder)
{
    ApplyPendingSort();
    if (cutOrder >= 0 && m_order == cutOrder) {
        while (m_begin < m_end && !keep((*m_list)[m_begin]))
            ++m_begin;
    } else {
        auto kept = std::make_shared<Evnts>();
        for (size_t i = m_begin; i < m_end; ++i)
            if (keep((*m_list)[i]))
                kept->push_back((*m_list)[i]);
        const size_t n = kept->size();
        Take(std::move(kept), 0, n, m_order, 0);
    }
    m_whole = false;
    const size_t n = Count();
    m_slots = n == 0 ? 0 : 5 * ((n - 1) / 5 + 1);
    return static_cast<int>(n);
}
