// The rule's global event array: a scratch collection of notes shared by
// every rule set, filled, sorted, thinned and tested by search functions.

#include "engine/rules/QuarnRul.h"
#include "engine/rules/RulSlots.h"
#include "engine/work/QuarnAddrSet.h"
#include "engine/work/QuarnWrkBlk.h"
#include "engine/work/QuarnWrkEvnt.h"
#include "engine/work/QuarnWrkTrk.h"

#include <algorithm>
#include <unordered_set>

namespace {

bool IsNoteOnEvnt(const CQuarnWrkEvnt* e) { return e && e->IsNoteOn(); }

LONG TrkAttrOf(const CQuarnWrkEvnt* e)
{
    const CQuarnWrkBlk* blk = e->GetOwner();
    const CQuarnWrkTrk* trk = blk ? blk->GetOwner() : nullptr;
    return trk ? trk->GetTrkAttr() : 0;
}

// An entry at position n as storing its event there afresh would leave it.
// Without the test the entry holds the event as it is, as the entries a
// view stands for were made when its notes were note-ons.
void Renumber(CQuarnRulDataEvnt& d, size_t n, CQuarnWrkEvnt* e, int test = 1)
{
    d.SetRulSet(nullptr);
    d.SetDataNo(static_cast<UINT>(n));
    d.SetEvnt(e, test);
}

// Moves the entries holding an event that keep answers true for to slots
// 0, 1, ... in their order, each left as storing its event there afresh
// leaves it; the others stand behind them. Answers how many were moved.
template <class Keep>
size_t PackFront(CQuarnRulDataEvntArray& slots, const Keep& keep)
{
    size_t kept = 0;
    for (size_t i = 0; i < slots.size(); ++i) {
        CQuarnWrkEvnt* e = slots[i] ? slots[i]->GetEvnt(0) : nullptr;
        if (!e || !keep(e))
            continue;
        if (kept != i)
            std::swap(slots[kept], slots[i]);
        Renumber(*slots[kept], kept, e);
        ++kept;
    }
    return kept;
}

} // namespace

void CQuarnRul::Settle() const
{
    if (!m_view.IsActive())
        return;
    std::vector<CQuarnWrkEvnt*> listed;
    m_view.AppendTo(listed);
    const size_t slots = m_view.Slots();
    m_view.Reset();
    Edited();
    LetGoAll();
    // Never fewer slots than notes, whatever changed since the list was
    // counted.
    m_evnts.resize(std::max(slots, listed.size()));
    for (size_t i = 0; i < listed.size(); ++i)
        NewEntry(UINT(i), listed[i], 0);
}

void CQuarnRul::NewEntry(UINT n, CQuarnWrkEvnt* e, int test) const
{
    m_evnts[n] = m_entries.Take(n);
    m_evnts[n]->SetEvnt(e, test);
}

void CQuarnRul::SettlePending() const
{
    if (m_view.IsActive())
        m_view.ApplyPending();
}

bool CQuarnRul::PutWrkNotes(const CQuarnWrk& wrk, DWORD lo, DWORD hi)
{
    if (m_view.IsActive() || !m_evnts.empty())
        return false;
    return m_view.TakeWrkNotes(wrk, lo, hi, kQuarnMaxSlotNo);
}

int CQuarnRul::SetRulDataEvnt(UINT n, CQuarnWrkEvnt* e)
{
    Settle();
    if (LONGLONG(n) <= m_stats.tail)
        Edited();
    if (!GrowSlotsFor(m_evnts, n))
        return 0;
    if (!e) {
        LetGoRulDataEvnt(n);
        return 1;
    }
    if (m_evnts[n])
        m_evnts[n]->SetEvnt(e, 1);
    else
        NewEntry(n, e, 1);
    return 1;
}

// What SetRulDataEvnt does for each event at first, first + 1, ..., with the
// array settled, the edit counted and the slots grown once for all of them.
// Sets append a chord's or an event array's notes for nearly every note.
template <class Events>
bool CQuarnRul::AppendAll(const Events& events, int& count)
{
    count = 0;
    const LONG first = GetTailElmNoRulDataEvnt() + 1;
    size_t stored = 0;
    for (CQuarnWrkEvnt* e : events)
        stored += e ? 1 : 0;
    if (stored == 0)
        return true;
    Settle();
    if (LONGLONG(first) <= m_stats.tail)
        Edited();
    // Grown block by block up to the last position stored, as storing one
    // after the other grows them; a store past the bound fails.
    const size_t last = size_t(first) + stored - 1;
    GrowSlotsFor(m_evnts, UINT(std::min<size_t>(last, kQuarnMaxSlotNo)));
    UINT n = UINT(first);
    for (CQuarnWrkEvnt* e : events) {
        if (!e)
            continue;
        if (n > kQuarnMaxSlotNo)
            return false;
        if (m_evnts[n])
            m_evnts[n]->SetEvnt(e, 1);
        else
            NewEntry(n, e, 1);
        ++n;
        ++count;
    }
    return true;
}

bool CQuarnRul::AppendRulDataEvnts(const std::vector<CQuarnWrkEvnt*>& events, int& count)
{
    return AppendAll(events, count);
}

bool CQuarnRul::AppendRulDataEvnts(const CQuarnWrkEvntList& events, int& count)
{
    return AppendAll(events, count);
}

void CQuarnRul::LetGoRulDataEvnts(CQuarnRulDataEvntArray& array, size_t from) const
{
    for (size_t i = from; i < array.size(); ++i)
        m_entries.LetGo(array[i]);
    array.resize(from);
}

void CQuarnRul::LetGoRulDataEvnt(UINT n) const
{
    m_entries.LetGo(m_evnts[n]);
    m_evnts[n] = nullptr;
}

void CQuarnRul::LetGoAll() const
{
    m_evnts.clear();
    m_entries.LetGoAll();
}

void CQuarnRul::ClearRulDataEvntArray()
{
    Edited();
    m_view.Reset();
    LetGoAll();
}

int CQuarnRul::SetRulDataEvnt(UINT n, const CQuarnRulDataEvnt* d)
{
    Settle();
    Edited();
    if (!GrowSlotsFor(m_evnts, n))
        return 0;
    if (!d) {
        LetGoRulDataEvnt(n);
        return 1;
    }
    if (!m_evnts[n])
        m_evnts[n] = m_entries.Take(n);
    m_evnts[n]->CopyFrom(*d);
    return 1;
}

CQuarnRulDataEvnt* CQuarnRul::GetRulDataEvnt(UINT n) const
{
    Settle();
    return n < m_evnts.size() ? m_evnts[n] : nullptr;
}

CQuarnWrkEvnt* CQuarnRul::GetRulDataEvntEvnt(UINT n) const
{
    if (m_view.IsFresh())
        return m_view.At(n);
    const CQuarnRulDataEvnt* d = GetRulDataEvnt(n);
    return d ? d->GetEvnt(0) : nullptr;
}

int CQuarnRul::GetRulDataEvntArray(const CQuarnRulDataEvntArray** out) const
{
    *out = GetRulDataEvntArray();
    return 1;
}

const CQuarnRulDataEvntArray* CQuarnRul::GetRulDataEvntArray() const
{
    Settle();
    return &m_evnts;
}

// A list knows the size its entries would give the array.
UINT CQuarnRul::GetRulDataEvntSize() const
{
    return static_cast<UINT>(m_view.IsActive() ? m_view.Slots() : m_evnts.size());
}

void CQuarnRul::EvntStats::Add(const CQuarnWrkEvnt* e)
{
    const LONGLONG key = e->GetPost1(), velo = e->GetPost2(), gate = e->GetGateTime();
    ++count;
    maxKey = std::max(maxKey, key);
    minKey = std::min(minKey, key);
    sumKey += static_cast<uint32_t>(key);
    maxGate = std::max(maxGate, gate);
    minGate = std::min(minGate, gate);
    sumGate += static_cast<uint32_t>(gate);
    maxVelo = std::max(maxVelo, velo);
    minVelo = std::min(minVelo, velo);
    sumVelo += static_cast<uint32_t>(velo);
}

const CQuarnRul::EvntStats& CQuarnRul::GetRulDataEvntStats() const
{
    KeptStats& k = m_stats;
    if (m_view.IsActive()) {
        k = KeptStats{};
        std::vector<CQuarnWrkEvnt*> listed;
        m_view.AppendTo(listed);
        for (const CQuarnWrkEvnt* e : listed)
            if (e->IsNoteOn())
                k.stats.Add(e);
        return k.stats;
    }
    const CQuarnWrk::EvntsStamp stamp = CQuarnWrk::EvntsNow();
    if (!k.valid || k.edits != m_evntsEdits || !(k.stamp == stamp)) {
        k = KeptStats{};
        k.valid = true;
        k.edits = m_evntsEdits;
        k.stamp = stamp;
    }
    for (size_t i = size_t(k.tail + 1); i < m_evnts.size(); ++i) {
        const CQuarnRulDataEvnt* d = m_evnts[i];
        // An entry related to another follows the set's current note:
        // nothing read from it is kept.
        if (d && d->GetDataEvnt())
            k.valid = false;
        if (CQuarnWrkEvnt* e = d ? d->GetEvnt(0) : nullptr) {
            if (e->IsNoteOn())
                k.stats.Add(e);
            k.tail = LONGLONG(i);
        }
    }
    return k.stats;
}

int CQuarnRul::GetTailElmNoRulDataEvnt() const
{
    if (m_view.IsActive())
        return static_cast<int>(m_view.Count()) - 1;
    for (size_t i = m_evnts.size(); i-- > 0;)
        if (m_evnts[i] && m_evnts[i]->GetEvnt(0))
            return static_cast<int>(i);
    return -1;
}

int CQuarnRul::GetRulDataEvntAll(std::vector<CQuarnWrkEvnt*>& out) const
{
    if (m_view.IsFresh()) {
        const size_t before = out.size();
        m_view.AppendTo(out);
        return out.size() == before ? 1 : 0;
    }
    Settle();
    out.reserve(out.size() + m_evnts.size());
    bool any = false;
    for (const auto& d : m_evnts)
        if (d)
            if (CQuarnWrkEvnt* e = d->GetEvnt(0)) {
                out.push_back(e);
                any = true;
            }
    return any ? 0 : 1;
}

int CQuarnRul::RefillRulDataEvntArray(const std::vector<CQuarnWrkEvnt*>& events)
{
    // Clearing keeps the entries as spares, so an entry is made afresh only
    // when the array held fewer.
    ClearRulDataEvntArray();
    int stored = 0;
    for (size_t i = 0; i < events.size(); ++i) {
        if (!SetRulDataEvnt(static_cast<UINT>(i), events[i]))
            break;
        stored += events[i] ? 1 : 0;
    }
    return stored;
}

int CQuarnRul::KeepRulDataEvnts(const std::function<bool(const CQuarnWrkEvnt*)>& keep, int cutOrder, int boundType,
                                LONGLONG bound)
{
    Edited();
    if (m_view.IsFresh()) {
        int n = boundType >= 0 ? m_view.KeepBound(boundType, bound) : -1;
        if (n < 0)
            n = m_view.KeepEvnts(keep, cutOrder);
        if (n == 0)
            m_view.Reset();
        return n;
    }
    Settle();
    const size_t kept = PackFront(m_evnts, keep);
    // The entries let go of; a refill grows the array five slots at a time.
    LetGoRulDataEvnts(m_evnts, kept);
    m_evnts.resize(kept == 0 ? 0 : 5 * ((kept - 1) / 5 + 1));
    return static_cast<int>(kept);
}

int CQuarnRul::Pack(const std::vector<CQuarnWrkEvnt*>& events)
{
    Edited();
    RefillRulDataEvntArray(events);
    m_evnts.resize(events.size());
    return static_cast<int>(events.size());
}

int CQuarnRul::ClearDupRulDataEvntArray()
{
    Settle();
    // A chord's notes are gathered for each of its notes. A few entries are
    // compared with those kept before them; among many, the events seen are
    // looked up in a set kept from call to call: where many notes sound
    // together the array holds the harmonies of hundreds, and a set made
    // afresh asked for memory for every event it took.
    constexpr size_t kCompared = 32;
    const CQuarnWrkEvnt* few[kCompared];
    const bool many = m_evnts.size() > kCompared;
    static CQuarnAddrSet seen;
    if (many)
        seen.Clear();
    return KeepInPlace([&](const CQuarnWrkEvnt* e, size_t kept) {
        if (many)
            return seen.Insert(e);
        if (std::find(few, few + kept, e) != few + kept)
            return false;
        few[kept] = e;
        return true;
    });
}

int CQuarnRul::ClearExvRulDataEvntArray(const std::vector<CQuarnWrkEvnt*>* list)
{
    if (!list)
        return 0;
    Settle();
    constexpr size_t kCompared = 32;
    if (list->size() <= kCompared)
        return KeepInPlace([&](const CQuarnWrkEvnt* e, size_t) {
            return std::find(list->begin(), list->end(), e) == list->end();
        });
    const std::unordered_set<const CQuarnWrkEvnt*> gone(list->begin(), list->end());
    return KeepInPlace([&](const CQuarnWrkEvnt* e, size_t) { return gone.count(e) == 0; });
}

// The entries with an event that keep answers true for, in their order and
// numbered from 0; the rest are let go of.
template <class Keep>
int CQuarnRul::KeepInPlace(const Keep& keep)
{
    Edited();
    size_t kept = 0;
    for (size_t i = 0; i < m_evnts.size(); ++i) {
        CQuarnWrkEvnt* e = m_evnts[i] ? m_evnts[i]->GetEvnt(0) : nullptr;
        if (!e || !keep(e, kept))
            continue;
        if (kept != i)
            std::swap(m_evnts[kept], m_evnts[i]);
        m_evnts[kept]->SetDataNo(static_cast<UINT>(kept));
        ++kept;
    }
    LetGoRulDataEvnts(m_evnts, kept);
    return static_cast<int>(kept);
}

// Whether no note-on's key comes before the key of the note-on ahead of it.
template <class Key>
bool CQuarnRul::NotesInOrder(Key key, bool ascending) const
{
    bool any = false;
    decltype(key(nullptr)) last{};
    for (const CQuarnRulDataEvnt* d : m_evnts) {
        const CQuarnWrkEvnt* e = d ? d->GetEvnt(0) : nullptr;
        if (!IsNoteOnEvnt(e))
            continue;
        const auto value = key(e);
        if (any && (ascending ? value < last : value > last))
            return false;
        last = value;
        any = true;
    }
    return true;
}

template <class Key>
int CQuarnRul::SortBy(Key key, bool ascending)
{
    Settle();
    Edited();
    // Most arrays stand in the order asked for already, a few notes
    // gathered in it: their note-ons are packed where they stand, as the
    // sort below leaves them, without listing them first.
    if (NotesInOrder(key, ascending)) {
        LetGoRulDataEvnts(m_evnts, PackFront(m_evnts, [](const CQuarnWrkEvnt* e) { return e->IsNoteOn(); }));
        return static_cast<int>(m_evnts.size());
    }
    // The note-ons' keys are read once and sorted with their places, equal
    // keys keeping the order they stood in; the entries follow and are
    // left as packing their events would leave them.
    struct Item {
        decltype(key(nullptr)) value;
        size_t at;
        CQuarnWrkEvnt* e;
    };
    // Scratch kept from sort to sort: the arrays span whole parts, and
    // fresh buffers of their size went to and from the heap every time.
    static std::vector<Item> items;
    items.clear();
    for (size_t i = 0; i < m_evnts.size(); ++i)
        if (CQuarnWrkEvnt* e = m_evnts[i] ? m_evnts[i]->GetEvnt(0) : nullptr; IsNoteOnEvnt(e))
            items.push_back({key(e), i, e});
    CQuarnRulEvntView::SortItems(items, ascending);
    // Notes that stand in order already are packed where they are.
    const bool inOrder = std::is_sorted(items.begin(), items.end(),
                                        [](const Item& a, const Item& b) { return a.at < b.at; });
    if (inOrder) {
        for (size_t k = 0; k < items.size(); ++k) {
            if (items[k].at != k)
                std::swap(m_evnts[k], m_evnts[items[k].at]);
            Renumber(*m_evnts[k], k, items[k].e);
        }
        LetGoRulDataEvnts(m_evnts, items.size());
        return static_cast<int>(m_evnts.size());
    }
    m_sorted.clear();
    for (const Item& item : items) {
        Renumber(*m_evnts[item.at], m_sorted.size(), item.e);
        m_sorted.push_back(m_evnts[item.at]);
        m_evnts[item.at] = nullptr;
    }
    m_evnts.swap(m_sorted);
    // The entries left behind were no note-ons.
    LetGoRulDataEvnts(m_sorted, 0);
    return static_cast<int>(m_evnts.size());
}

int CQuarnRul::SortRulDataEvntArray(int type)
{
    if (type < 0 || type >= CQuarnRulEvntView::kSortTypes)
        return 0;
    if (m_view.IsFresh())
        return m_view.Sort(type);
    return CQuarnRulEvntView::WithSortKey(type, [this](auto key, bool ascending) { return SortBy(key, ascending); });
}

int CQuarnRul::SortFwdKeyRulDataEvntArray() { return SortRulDataEvntArray(0); }
int CQuarnRul::SortRvsKeyRulDataEvntArray() { return SortRulDataEvntArray(1); }
int CQuarnRul::SortFwdTimeRulDataEvntArray() { return SortRulDataEvntArray(2); }
int CQuarnRul::SortRvsTimeRulDataEvntArray() { return SortRulDataEvntArray(3); }
int CQuarnRul::SortFwdNoRulDataEvntArray() { return SortRulDataEvntArray(4); }
int CQuarnRul::SortRvsNoRulDataEvntArray() { return SortRulDataEvntArray(5); }
int CQuarnRul::SortFwdDurRulDataEvntArray() { return SortRulDataEvntArray(6); }
int CQuarnRul::SortRvsDurRulDataEvntArray() { return SortRulDataEvntArray(7); }
int CQuarnRul::SortFwdOffRulDataEvntArray() { return SortRulDataEvntArray(8); }
int CQuarnRul::SortRvsOffRulDataEvntArray() { return SortRulDataEvntArray(9); }
int CQuarnRul::SortFwdGenRulDataEvntArray() { return SortRulDataEvntArray(10); }
int CQuarnRul::SortRvsGenRulDataEvntArray() { return SortRulDataEvntArray(11); }

int CQuarnRul::SortFwdNoteInfoRulDataEvntArray(int reg)
{
    if (reg < 0 || reg > 9)
        return 0;
    return SortBy([reg](const CQuarnWrkEvnt* e) { return e->GetNoteInfo(reg); }, true);
}

int CQuarnRul::SortRvsNoteInfoRulDataEvntArray(int reg)
{
    if (reg < 0 || reg > 9)
        return 0;
    return SortBy([reg](const CQuarnWrkEvnt* e) { return e->GetNoteInfo(reg); }, false);
}

std::vector<CQuarnWrkEvnt*> CQuarnRul::TimeOrdered() const
{
    Settle();
    std::vector<CQuarnWrkEvnt*> events;
    for (const auto& d : m_evnts)
        if (d && IsNoteOnEvnt(d->GetEvnt(0)))
            events.push_back(d->GetEvnt(0));
    std::stable_sort(events.begin(), events.end(), [](const CQuarnWrkEvnt* a, const CQuarnWrkEvnt* b) {
        return a->GetTime() < b->GetTime() || (a->GetTime() == b->GetTime() && a->GetPost1() < b->GetPost1());
    });
    return events;
}

int CQuarnRul::SortFwdTimeRulDataEvntArray(std::vector<std::unique_ptr<CQuarnRulDataEvnt>>* list) const
{
    if (!list)
        return 0;
    Settle();
    for (const auto& d : m_evnts) {
        CQuarnWrkEvnt* e = d ? d->GetEvnt(0) : nullptr;
        if (!IsNoteOnEvnt(e))
            continue;
        auto at = std::find_if(list->begin(), list->end(), [e](const std::unique_ptr<CQuarnRulDataEvnt>& x) {
            const CQuarnWrkEvnt* o = x ? x->GetEvnt(0) : nullptr;
            return IsNoteOnEvnt(o) &&
                   (o->GetTime() > e->GetTime() || (o->GetTime() == e->GetTime() && o->GetPost1() > e->GetPost1()));
        });
        list->insert(at, std::make_unique<CQuarnRulDataEvnt>(nullptr, 0, e));
    }
    return static_cast<int>(list->size());
}

int CQuarnRul::RmvTimeCmpRulDataEvntArray(UINT range)
{
    Settle();
    Edited();
    const CQuarnRulDataEvnt* first = m_evnts.empty() ? nullptr : m_evnts[0];
    CQuarnWrkEvnt* e0 = first ? first->GetEvnt(0) : nullptr;
    if (!IsNoteOnEvnt(e0)) {
        LetGoAll();
        return 0;
    }
    const uint32_t t = static_cast<uint32_t>(e0->GetTime());
    const LONG low = std::max<LONG>(static_cast<LONG>(t - range), 0);
    const LONG high = std::max<LONG>(static_cast<LONG>(t + range), 0);
    std::vector<CQuarnWrkEvnt*> kept{e0};
    for (size_t i = 1; i < m_evnts.size(); ++i) {
        CQuarnWrkEvnt* e = m_evnts[i] ? m_evnts[i]->GetEvnt(0) : nullptr;
        if (IsNoteOnEvnt(e) && e->GetTime() >= low && e->GetTime() <= high)
            kept.push_back(e);
    }
    return Pack(kept);
}

int CQuarnRul::RmvAttriRulDataEvntArray(int type, int attr)
{
    Settle();
    std::vector<CQuarnWrkEvnt*> kept;
    for (const auto& d : m_evnts) {
        CQuarnWrkEvnt* e = d ? d->GetEvnt(0) : nullptr;
        if (!e)
            continue;
        const LONG v = TrkAttrOf(e);
        bool keep = false;
        switch (type) {
        case 0: keep = v != attr; break;
        case 1: keep = v == attr; break;
        case 2: keep = v != attr && v != 0; break;
        case 3: keep = v == attr || v == 0; break;
        default: break;
        }
        if (keep)
            kept.push_back(e);
    }
    return Pack(kept);
}

namespace {
template <class Match>
int SearchArray(const CQuarnRulDataEvntArray& a, bool forward, CQuarnWrkEvnt** out,
                Match match)
{
    *out = nullptr;
    const size_t n = a.size();
    for (size_t k = 0; k < n; ++k) {
        const auto& d = a[forward ? k : n - 1 - k];
        CQuarnWrkEvnt* e = d ? d->GetEvnt(0) : nullptr;
        if (IsNoteOnEvnt(e) && match(e)) {
            *out = e;
            break;
        }
    }
    return 0;
}
} // namespace

int CQuarnRul::SearchFwdKeyRulDataEvntArray(BYTE key, CQuarnWrkEvnt** out) const
{
    return SearchArray(*GetRulDataEvntArray(), true, out, [key](const CQuarnWrkEvnt* e) { return e->GetPost1() == key; });
}

int CQuarnRul::SearchRvsKeyRulDataEvntArray(BYTE key, CQuarnWrkEvnt** out) const
{
    return SearchArray(*GetRulDataEvntArray(), false, out, [key](const CQuarnWrkEvnt* e) { return e->GetPost1() == key; });
}

namespace {
bool TimeIs(const CQuarnWrkEvnt* e, UINT time)
{
    return static_cast<ULONGLONG>(e->GetTime()) == static_cast<ULONGLONG>(time);
}
bool GenIs(const CQuarnWrkEvnt* e, BYTE gen) { return e->GetFngrInfo() && e->GetFngrInfo()->GetGen() == gen; }
} // namespace

int CQuarnRul::SearchFwdTimeRulDataEvntArray(UINT time, CQuarnWrkEvnt** out) const
{
    return SearchArray(*GetRulDataEvntArray(), true, out, [time](const CQuarnWrkEvnt* e) { return TimeIs(e, time); });
}

int CQuarnRul::SearchRvsTimeRulDataEvntArray(UINT time, CQuarnWrkEvnt** out) const
{
    return SearchArray(*GetRulDataEvntArray(), false, out, [time](const CQuarnWrkEvnt* e) { return TimeIs(e, time); });
}

int CQuarnRul::SearchFwdGenRulDataEvntArray(BYTE gen, CQuarnWrkEvnt** out) const
{
    return SearchArray(*GetRulDataEvntArray(), true, out, [gen](const CQuarnWrkEvnt* e) { return GenIs(e, gen); });
}

int CQuarnRul::SearchRvsGenRulDataEvntArray(BYTE gen, CQuarnWrkEvnt** out) const
{
    return SearchArray(*GetRulDataEvntArray(), false, out, [gen](const CQuarnWrkEvnt* e) { return GenIs(e, gen); });
}

namespace {
template <class Pair>
int EveryNeighbour(const std::vector<CQuarnWrkEvnt*>& ev, Pair ok)
{
    if (ev.size() < 2)
        return 0;
    for (size_t i = 1; i < ev.size(); ++i)
        if (!ok(ev[i - 1], ev[i]))
            return 0;
    return 1;
}
} // namespace

int CQuarnRul::GapTimeRulDataEvntArray(UINT gap) const
{
    return EveryNeighbour(TimeOrdered(), [gap](const CQuarnWrkEvnt* p, const CQuarnWrkEvnt* q) {
        return q->GetTime() < p->GetTime() + p->GetGateTime() + static_cast<LONGLONG>(gap);
    });
}

int CQuarnRul::IntervalTimeRulDataEvntArray(UINT d) const
{
    return EveryNeighbour(TimeOrdered(), [d](const CQuarnWrkEvnt* p, const CQuarnWrkEvnt* q) {
        return q->GetTime() < p->GetTime() + static_cast<LONGLONG>(d);
    });
}

int CQuarnRul::IntervalKeyRulDataEvntArray(BYTE w) const
{
    return EveryNeighbour(TimeOrdered(), [w](const CQuarnWrkEvnt* p, const CQuarnWrkEvnt* q) {
        const int kp = p->GetPost1(), kq = q->GetPost1();
        return kp - w < kq && kq < kp + w;
    });
}
