/*
 * Gives a set a sorted and narrowed view of a work's notes while putting the work off as long as
 * it can. TakeWrkNotes fills a kept area and points the view at it; Sort, KeepBound and KeepEvnts
 * then narrow or order the view, and At and AppendTo read it. A sort may stay pending and time
 * bounds may stay a window over the unchanged list, until a read needs the real places and
 * ApplyPending or Unwindow builds a list. Lists are shared between area and view, so a new order
 * or selection goes into a new list.
 */
#include "engine/rules/QuarnRulEvntView.h"

// The area stays as it is: with the view's hold on its list gone, the next TakeWrkNotes can reuse
// the notes or add to them in place.
void CQuarnRulEvntView::Reset()
{
    m_list.reset();
    m_begin = m_end = m_slots = 0;
    m_order = m_pendingSort = -1;
    m_whole = false;
    m_window = Window{};
}

// Drops the window, the pending sort and the whole mark with the old list, so a caller that needs
// one of them sets it again afterwards.
void CQuarnRulEvntView::Take(std::shared_ptr<const Evnts> list, size_t begin, size_t end, int order, size_t slots)
{
    m_list = std::move(list);
    m_begin = begin;
    m_end = end;
    m_order = order;
    m_slots = slots;
    m_pendingSort = -1;
    m_whole = false;
    m_window = Window{};
}

CQuarnWrkEvnt* CQuarnRulEvntView::At(size_t n)
{
    if (n >= Count())
        return nullptr;
    if (m_window.on) {
        // The first place by off time comes from the kept off times without building the window's
        // list. That pays when the window holds more than half the notes; a narrower one is built
        // and then scanned below.
        if (n == 0 && (m_pendingSort == 8 || m_pendingSort == 9) && WindowIsWide())
            return WindowExtreme(m_pendingSort == 9);
        Unwindow();
    }
    if (m_pendingSort >= 0 && n == 0) {
        // The first place of a stable sort: the first note with the
        // extreme key.
        const Evnts& list = *m_list;
        // One pass in place of a sort. The comparison is strict, so of equal keys the earliest
        // stays, and the sort remains pending for a read of a later place.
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
    ApplyPending();
    return (*m_list)[m_begin + n];
}

void CQuarnRulEvntView::AppendTo(Evnts& out)
{
    ApplyPending();
    if (m_list)
        out.insert(out.end(), m_list->begin() + m_begin, m_list->begin() + m_end);
}

bool CQuarnRulEvntView::TakeWrkNotes(const CQuarnWrk& wrk, DWORD lo, DWORD hi, size_t bound)
{
    const Stamp now = CQuarnWrk::EvntsNow();
    Area& a = m_area;
    const bool same = a.notes && a.wrk == &wrk && a.lo == lo && a.stamp == now;
    if (!same || a.hi != hi) {
        // Notes before this place were checked by an earlier call; an extension checks just the
        // added ones.
        size_t checkFrom = 0;
        // A range from the same first note up to a later one (every note
        // before the current one, say) adds the notes past the last end.
        if (same && hi > a.hi && a.notes.use_count() == 1) {
            // Adding in place needs the area to be the list's sole holder, as a view still on it
            // would have its list change underneath. With hi going from 100 to 150, positions 101
            // to 150 are read.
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
        // The kept sorts cover the old range, so none of them fits once the end has moved.
        for (auto& s : a.sorted)
            s.reset();
        const Evnts& notes = *a.notes;
        for (size_t i = checkFrom; i < notes.size(); ++i) {
            if (!notes[i]->IsNoteOn()) {
                // Without its notes the area cannot match at the next call, which then reads the
                // range anew. The view itself is left as it was.
                a.notes.reset();
                return false;
            }
            // The first added note is compared with the last old one, so the order is checked
            // across the seam too.
            if (i > 0 && notes[i]->GetTime() < notes[i - 1]->GetTime())
                a.timeOrdered = false;
        }
        if (a.byOffMade)
            AddByOff(checkFrom);
    }
    const size_t n = a.notes->size();
    // Up to bound + 1 notes are taken: with a bound of 10, 11 pass and 12 do not. The area keeps
    // its notes either way.
    if (n == 0 || n - 1 > bound)
        return false;
    // The slots are the count rounded up to a multiple of five: 5 notes give 5, 6 give 10.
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
        // The keys are read once per note, into a buffer that keeps its room from one sort to the
        // next. It is shared by all views, so two sorts by the same kind of key must not overlap.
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

void CQuarnRulEvntView::ApplyPending()
{
    // The window goes first: Unwindow carries the pending sort over, and the sort then runs on the
    // notes inside alone.
    if (m_window.on)
        Unwindow();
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
    // The first place of a window's sort by off time is found among the
    // kept off times.
    if (m_window.on && m_pendingSort < 0 && (type == 8 || type == 9)) {
        m_pendingSort = type;
        m_order = -1;
        m_slots = Count();
        return static_cast<int>(Count());
    }
    // An earlier sort is carried out before a new one is noted, because the order it made decides
    // between equal keys of the stable sort that follows.
    ApplyPending();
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
    // The sort is just noted here; the order stays -1 until ApplyPending has made it.
    m_pendingSort = type;
    m_order = -1;
    m_whole = false;
    m_slots = n;
    return static_cast<int>(n);
}

int CQuarnRulEvntView::KeepEvnts(const Keep& keep, int cutOrder)
{
    ApplyPending();
    // In a list sorted by cutOrder the notes to drop must all stand in front, as the loop stops at
    // the first one kept. For keys 10, 20, 30, 40 and a test for at least 25, the beginning moves
    // on by two and nothing is copied.
    if (cutOrder >= 0 && m_order == cutOrder) {
        while (m_begin < m_end && !keep((*m_list)[m_begin]))
            ++m_begin;
    } else {
        auto kept = std::make_shared<Evnts>();
        for (size_t i = m_begin; i < m_end; ++i)
            if (keep((*m_list)[i]))
                kept->push_back((*m_list)[i]);
        const size_t n = kept->size();
        // Filtering leaves the remaining notes in their order, so the order code still holds.
        Take(std::move(kept), 0, n, m_order, 0);
    }
    m_whole = false;
    const size_t n = Count();
    m_slots = n == 0 ? 0 : 5 * ((n - 1) / 5 + 1);
    return static_cast<int>(n);
}

void CQuarnRulEvntView::MakeByOff()
{
    Area& a = m_area;
    if (a.byOffMade)
        return;
    a.byOff.clear();
    a.byOffMade = true;
    AddByOff(0);
}

void CQuarnRulEvntView::AddByOff(size_t from)
{
    // A part's notes end mostly in the order they start: each new one goes
    // in at or near the end.
    Area& a = m_area;
    const Evnts& notes = *a.notes;
    for (size_t i = from; i < notes.size(); ++i) {
        // Pairs sort by off time and then by place. Notes ending at 100, 100 and 80 give (80, 2),
        // (100, 0), (100, 1).
        const std::pair<LONGLONG, uint32_t> item{notes[i]->GetTime() + notes[i]->GetGateTime(), uint32_t(i)};
        a.byOff.insert(std::upper_bound(a.byOff.begin(), a.byOff.end(), item), item);
    }
}

int CQuarnRulEvntView::KeepBound(int type, LONGLONG v)
{
    // An answer of -1 leaves the view untouched. The bounds need the area's own unsorted list, in
    // time order for the binary searches of WindowPlaces, with places that fit the 32 bits kept
    // beside each off time.
    if (m_pendingSort >= 0 || !(m_whole || m_window.on) || !m_list || m_list != m_area.notes ||
        !(m_area.stamp == m_stamp) || !m_area.timeOrdered || m_list->size() > UINT32_MAX)
        return -1;
    Window w = m_window.on ? m_window : Window{};
    switch (type) {
    // Bounds can only tighten: a lower bound of 240 after one of 100 gives 240, and 100 after 240
    // changes nothing.
    case 0: w.timeLo = std::max(w.timeLo, v); break;
    case 1: w.timeHi = std::min(w.timeHi, v); break;
    case 4: w.offLo = std::max(w.offLo, v); break;
    case 5: w.offHi = std::min(w.offHi, v); break;
    default: return -1;
    }
    w.on = true;
    m_window = w;
    // WindowCount reads the bounds from m_window, so they are stored before it is called.
    m_window.count = WindowCount();
    m_whole = false;
    const size_t n = m_window.count;
    m_slots = n == 0 ? 0 : 5 * ((n - 1) / 5 + 1);
    return static_cast<int>(n);
}

std::pair<size_t, size_t> CQuarnRulEvntView::WindowPlaces() const
{
    const Evnts& notes = *m_list;
    const size_t from = size_t(std::partition_point(notes.begin(), notes.end(),
                                                    [this](const CQuarnWrkEvnt* e) {
                                                        return e->GetTime() < m_window.timeLo;
                                                    }) -
                               notes.begin());
    const size_t end = size_t(std::partition_point(notes.begin(), notes.end(),
                                                   [this](const CQuarnWrkEvnt* e) {
                                                       return e->GetTime() <= m_window.timeHi;
                                                   }) -
                              notes.begin());
    // Bounds that cross give an empty range: for times 0, 10, 20, 30 with a low of 25 and a high
    // of 5, from is 3 and end would be 1.
    return {from, std::max(from, end)};
}

bool CQuarnRulEvntView::WindowIsWide() const
{
    const auto [from, end] = WindowPlaces();
    // True when more notes lie inside than outside: 6 of 10 are wide, 5 of 10 are not.
    return end - from > m_list->size() - (end - from);
}

bool CQuarnRulEvntView::InOffWindow(const CQuarnWrkEvnt* e) const
{
    const LONGLONG off = e->GetTime() + e->GetGateTime();
    return off >= m_window.offLo && off <= m_window.offHi;
}

size_t CQuarnRulEvntView::WindowCount() const
{
    const Evnts& notes = *m_list;
    const auto [from, end] = WindowPlaces();
    const auto countIn = [&](size_t lo, size_t hi) {
        size_t n = 0;
        for (size_t i = lo; i < hi; ++i)
            n += InOffWindow(notes[i]) ? 1 : 0;
        return n;
    };
    if (m_window.offLo == LLONG_MIN && m_window.offHi == LLONG_MAX)
        return end - from;
    // Whichever is shorter is looked over: the window's notes, or the kept
    // off times less the notes outside it.
    if (!WindowIsWide())
        return countIn(from, end);
    const_cast<CQuarnRulEvntView*>(this)->MakeByOff();
    const auto& byOff = m_area.byOff;
    // The places 0 and UINT32_MAX in the two searched pairs make both off bounds inclusive,
    // whatever place a note has.
    const auto lo = std::lower_bound(byOff.begin(), byOff.end(), std::pair<LONGLONG, uint32_t>{m_window.offLo, 0});
    const auto hi = std::upper_bound(byOff.begin(), byOff.end(),
                                     std::pair<LONGLONG, uint32_t>{m_window.offHi, UINT32_MAX});
    // Crossed off bounds put lo past hi, which counts as none. Otherwise, with 10 notes, places 2
    // to 9 inside and 7 off times within bounds, one of them at place 0, the answer is 6 after
    // looking at two notes instead of eight.
    const size_t all = lo < hi ? size_t(hi - lo) : 0;
    return all - countIn(0, from) - countIn(end, notes.size());
}

CQuarnWrkEvnt* CQuarnRulEvntView::WindowExtreme(bool latest) const
{
    // As the stable sort puts it first: the earliest place among the notes
    // with the extreme off time.
    const Evnts& notes = *m_list;
    const auto [from, end] = WindowPlaces();
    const_cast<CQuarnRulEvntView*>(this)->MakeByOff();
    const auto& byOff = m_area.byOff;
    const auto inside = [from = from, end = end](uint32_t i) { return i >= from && i < end; };
    if (!latest) {
        // Going up by off time and then place, the first pair inside is already the earliest place
        // of the earliest off time.
        for (auto it = std::lower_bound(byOff.begin(), byOff.end(), std::pair<LONGLONG, uint32_t>{m_window.offLo, 0});
             it != byOff.end() && it->first <= m_window.offHi; ++it)
            if (inside(it->second))
                return notes[it->second];
        return nullptr;
    }
    for (auto it = std::upper_bound(byOff.begin(), byOff.end(),
                                    std::pair<LONGLONG, uint32_t>{m_window.offHi, UINT32_MAX});
         it != byOff.begin();) {
        --it;
        if (it->first < m_window.offLo)
            break;
        if (!inside(it->second))
            continue;
        // The latest off time found: its earliest place inside.
        for (auto first = std::lower_bound(byOff.begin(), byOff.end(), std::pair<LONGLONG, uint32_t>{it->first, 0});;
             ++first)
            if (inside(first->second))
                return notes[first->second];
    }
    return nullptr;
}

void CQuarnRulEvntView::Unwindow()
{
    const Evnts& notes = *m_list;
    const auto [from, end] = WindowPlaces();
    auto kept = std::make_shared<Evnts>();
    kept->reserve(m_window.count);
    for (size_t i = from; i < end; ++i)
        if (InOffWindow(notes[i]))
            kept->push_back(notes[i]);
    // Take clears the pending sort, so it is put back afterwards. The slots are passed on
    // unchanged because Sort may have set them to the bare count, not the rounded one.
    const int pending = m_pendingSort;
    const size_t slots = m_slots;
    const size_t n = kept->size();
    Take(std::move(kept), 0, n, m_order, slots);
    m_pendingSort = pending;
}
