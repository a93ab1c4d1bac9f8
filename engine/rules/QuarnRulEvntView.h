#pragma once
// The rule's global event array while it holds a list of note-ons for which
// no entry has been made yet. Some sets put the notes of a whole part into
// the array for every note they rate, sort them, thin them from one end and
// read the first; as entries that cost a part's worth of entries per note.
// Held as a list, the notes of a range and their orders by one key are kept
// while the work stays as it was, a thinning from the end an order puts
// first moves a bound, and a sort read only at its first place is a search
// for the first extreme. The array (CQuarnRul) makes the entries the list
// stands for whenever it is asked anything else, exactly as the same calls
// on entries would have left them.
//
// A list is only made and changed while nothing it was checked against has
// changed since (places, numbers, times, gate times, statuses, message
// bytes): its notes are then still note-ons in the order it says.
//
// Bounds on time and off time over a whole range are held as a window and
// counted without filtering, while the range stands in time order: a set
// that looks, for every note, for the one among all notes before it that
// ends last before a time reads only the extreme the window leaves.

#include "engine/work/QuarnWrk.h"
#include "engine/work/QuarnWrkEvnt.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

class CQuarnRulEvntView {
public:
    using Evnts = std::vector<CQuarnWrkEvnt*>;
    using Keep = std::function<bool(const CQuarnWrkEvnt*)>;
    // The sort types of the array (0 key, 2 time, 4 number, 6 gate time,
    // 8 off time, 10 string, each ascending, the odd ones descending).
    static constexpr int kSortTypes = 12;

    using Stamp = CQuarnWrk::EvntsStamp;

    bool IsActive() const { return m_list != nullptr; }
    // Active, and nothing the list was checked against has changed.
    bool IsFresh() const { return IsActive() && m_stamp == CQuarnWrk::EvntsNow(); }
    void Reset();

    size_t Count() const { return m_window.on ? m_window.count : m_end - m_begin; }
    // The size the array of entries would have.
    size_t Slots() const { return m_slots; }
    // The note at position n, none beyond the list.
    CQuarnWrkEvnt* At(size_t n);
    // Appends the notes in array order to out.
    void AppendTo(Evnts& out);
    // Lists a window and carries out a sort left pending (see KeepBound and
    // Sort).
    void ApplyPending();

    // Takes the notes of the work numbered lo to hi as the contents of an
    // empty array, as storing them at 0, 1, 2 ... would (slots in blocks of
    // five). False, and nothing taken, when there are none, more than
    // `bound` + 1, or one that is no note-on.
    bool TakeWrkNotes(const CQuarnWrk& wrk, DWORD lo, DWORD hi, size_t bound);
    // A stable sort of the list by sort type; answers its size. The order
    // is worked out when something reads past the first place.
    int Sort(int type);
    // Keeps the notes `keep` passes, in order. When the list stands in the
    // order of sort type `cutOrder`, the notes dropped are known to come
    // first and the first kept ends the test.
    int KeepEvnts(const Keep& keep, int cutOrder);
    // The bound of RmvArrayEvntType `type` at v (0 and 1 time at least and
    // at most, 4 and 5 off time at least and at most) taken as a window
    // over the whole range; answers the notes it leaves, or -1 when the
    // list is no whole range in time order, which KeepEvnts then thins.
    int KeepBound(int type, LONGLONG v);

    // A stable sort of items (each with a `value`) by value, in counted
    // buckets when the values span less than 1,024.
    template <class Item>
    static void SortItems(std::vector<Item>& items, bool ascending);
    // Calls f(key, ascending) with the key of a sort type.
    template <class F>
    static auto WithSortKey(int type, F&& f);

private:
    // The window's first and end places in the range's notes.
    std::pair<size_t, size_t> WindowPlaces() const;
    // The window holds more of the range's notes than it leaves out: its
    // count and extreme come from the kept off times, else from its notes
    // (a narrow window is listed first).
    bool WindowIsWide() const;
    bool InOffWindow(const CQuarnWrkEvnt* e) const;
    size_t WindowCount() const;
    // The first note a sort by off time puts first, for a wide window.
    CQuarnWrkEvnt* WindowExtreme(bool latest) const;
    // Makes the list the window leaves, keeping the slots and a pending sort.
    void Unwindow();
    void Take(std::shared_ptr<const Evnts> list, size_t begin, size_t end, int order, size_t slots);
    static Evnts Sorted(const CQuarnWrkEvnt* const* first, const CQuarnWrkEvnt* const* last, int type);

    std::shared_ptr<const Evnts> m_list;
    size_t m_begin = 0;
    size_t m_end = 0;
    size_t m_slots = 0;
    // The sort type the list stands in, -1 for none.
    int m_order = -1;
    // A sort asked for and not yet carried out, -1 for none.
    int m_pendingSort = -1;
    // The list is the whole of the last range taken, in number order.
    bool m_whole = false;
    Stamp m_stamp;

    // Bounds held over the whole range instead of a list (see KeepBound).
    struct Window {
        bool on = false;
        LONGLONG timeLo = LLONG_MIN, timeHi = LLONG_MAX;
        LONGLONG offLo = LLONG_MIN, offHi = LLONG_MAX;
        size_t count = 0;
    } m_window;

    // The last range taken and its sorts, while the work stays as it was.
    struct Area {
        const CQuarnWrk* wrk = nullptr;
        DWORD lo = 0;
        DWORD hi = 0;
        Stamp stamp;
        std::shared_ptr<Evnts> notes;
        std::shared_ptr<const Evnts> sorted[kSortTypes];
        // Times never fall from note to note.
        bool timeOrdered = true;
        // Off times with places, ascending by both; made when a window
        // first needs them, then kept as the range grows.
        std::vector<std::pair<LONGLONG, uint32_t>> byOff;
        bool byOffMade = false;
    } m_area;

    void MakeByOff();
    void AddByOff(size_t from);
};

template <class Item>
void CQuarnRulEvntView::SortItems(std::vector<Item>& items, bool ascending)
{
    const auto before = [ascending](const Item& a, const Item& b) {
        return ascending ? a.value < b.value : a.value > b.value;
    };
    // Most sorts are of a few notes, often already in order: those are
    // left as they stand or put in place one by one, which keeps equal
    // values in their order as the stable sort does.
    size_t firstOut = 1;
    while (firstOut < items.size() && !before(items[firstOut], items[firstOut - 1]))
        ++firstOut;
    if (firstOut >= items.size())
        return;
    constexpr size_t kFew = 16;
    if (items.size() <= kFew) {
        for (size_t i = firstOut; i < items.size(); ++i) {
            Item item = items[i];
            size_t j = i;
            for (; j > 0 && before(item, items[j - 1]); --j)
                items[j] = items[j - 1];
            items[j] = item;
        }
        return;
    }
    // Scratch kept from sort to sort: the arrays span whole parts.
    static std::vector<Item> bucketed;
    static std::vector<size_t> starts;
    const auto [low, high] = std::minmax_element(items.begin(), items.end(),
                                                 [](const Item& a, const Item& b) { return a.value < b.value; });
    // Distances between values, taken in 64 bits without overflow.
    const auto apart = [](auto to, auto from) { return uint64_t(LONGLONG(to)) - uint64_t(LONGLONG(from)); };
    if (apart(high->value, low->value) < 1024) {
        const auto first = ascending ? low->value : high->value;
        const auto bucket = [&](const Item& item) {
            return size_t(ascending ? apart(item.value, first) : apart(first, item.value));
        };
        starts.assign(size_t(apart(high->value, low->value)) + 2, 0);
        for (const Item& item : items)
            ++starts[bucket(item) + 1];
        for (size_t b = 1; b < starts.size(); ++b)
            starts[b] += starts[b - 1];
        bucketed.resize(items.size());
        for (const Item& item : items)
            bucketed[starts[bucket(item)]++] = item;
        items.swap(bucketed);
    } else {
        std::stable_sort(items.begin(), items.end(), before);
    }
}

template <class F>
auto CQuarnRulEvntView::WithSortKey(int type, F&& f)
{
    const bool ascending = type % 2 == 0;
    switch (type / 2) {
    case 0: return f([](const CQuarnWrkEvnt* e) { return static_cast<int>(e->GetPost1()); }, ascending);
    case 1: return f([](const CQuarnWrkEvnt* e) { return e->GetTime(); }, ascending);
    case 2: return f([](const CQuarnWrkEvnt* e) { return e->GetEvntNo(); }, ascending);
    case 3: return f([](const CQuarnWrkEvnt* e) { return e->GetGateTime(); }, ascending);
    case 4: return f([](const CQuarnWrkEvnt* e) { return e->GetTime() + e->GetGateTime(); }, ascending);
    default:
        return f(
            [](const CQuarnWrkEvnt* e) {
                return static_cast<int>(e->GetFngrInfo() ? e->GetFngrInfo()->GetGen() : 0);
            },
            ascending);
    }
}
