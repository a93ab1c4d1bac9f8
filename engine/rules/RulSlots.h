#pragma once
// Growth of the numbered slot arrays of the rule language: they start with
// 20 empty slots and grow in whole blocks of five on writing. Numbers are
// bounded so that a stray number in rule text or a run-time index cannot
// make an array allocate without limit.

#include "platform/WinTypes.h"

#include <cstddef>
#include <memory>
#include <vector>

// Highest datum, statement, parameter, set and exv number rule text may use.
constexpr UINT kQuarnMaxRulNo = 99999;
// Highest position of a run-time array (global values, event arrays).
constexpr UINT kQuarnMaxSlotNo = (1u << 20) - 1;
// The event number an event slot holds when it names no event.
constexpr UINT kNoEvntNo = 0x7FFFFFFF;

// Makes slot n addressable: an array of size s grows by 5 * ((n - s) / 5 + 1)
// slots when n >= s. False (and nothing changes) above the bound.
template <class Slots>
bool GrowSlotsFor(Slots& slots, UINT n, UINT bound = kQuarnMaxSlotNo)
{
    if (n > bound)
        return false;
    const size_t s = slots.size();
    if (n >= s)
        slots.resize(s + 5 * ((n - s) / 5 + 1));
    return true;
}

// Stores item at its number when that slot is free.
template <class T>
bool StoreInSlot(std::vector<std::unique_ptr<T>>& slots, UINT n, std::unique_ptr<T>& item,
                 UINT bound = kQuarnMaxSlotNo)
{
    if (!item || !GrowSlotsFor(slots, n, bound) || slots[n])
        return false;
    slots[n] = std::move(item);
    return true;
}

template <class T>
T* SlotAt(const std::vector<std::unique_ptr<T>>& slots, UINT n)
{
    return n < slots.size() ? slots[n].get() : nullptr;
}

template <class T>
void ResetSlots(std::vector<std::unique_ptr<T>>& slots, size_t size = 20)
{
    slots.clear();
    slots.resize(size);
}

// Asks for the lines of an object of Size bytes at p ahead of their use.
template <size_t Size>
void PrefetchBytes(const void* p)
{
    const char* c = static_cast<const char*>(p);
    for (size_t at = 0; at < Size; at += 64)
        __builtin_prefetch(c + at);
    if (Size % 64 != 0)
        __builtin_prefetch(c + Size - 1);
}

// Empties an owning list front to back, each object freed as clear() frees
// it, with its memory asked for a few places ahead and what it owns
// (owned(object), which only prefetches) a place or two ahead of its free:
// a channel's rules lie apart in memory and went cold while the song ran,
// and a free that waited on each object in turn spent most of the letting
// go of the rules waiting.
template <class T, class Owned>
void ReleaseSlots(std::vector<std::unique_ptr<T>>& slots, Owned&& owned)
{
    constexpr size_t kObjectsAhead = 4;
    constexpr size_t kOwnedAhead = 2;
    std::unique_ptr<T>* p = slots.data();
    const size_t n = slots.size();
    for (size_t i = 0; i < n && i < kObjectsAhead; ++i)
        if (p[i])
            PrefetchBytes<sizeof(T)>(p[i].get());
    for (size_t i = 0; i < n; ++i) {
        if (i + kObjectsAhead < n && p[i + kObjectsAhead])
            PrefetchBytes<sizeof(T)>(p[i + kObjectsAhead].get());
        if (i + kOwnedAhead < n && p[i + kOwnedAhead])
            owned(*p[i + kOwnedAhead]);
        p[i].reset();
    }
    slots.clear();
}

// Empties a list and gives its memory back, as its destructor does.
template <class List>
void GiveBack(List& list)
{
    List().swap(list);
}

// An owning list of objects with a PrefetchOwned(), let go of as
// ReleaseSlots lets go of them when the list goes: where the owner's other
// members go first, as the members of the class that holds it do.
template <class T>
class ReleasedSlots : public std::vector<std::unique_ptr<T>> {
public:
    ReleasedSlots() = default;
    ReleasedSlots(ReleasedSlots&&) noexcept = default;
    ReleasedSlots& operator=(ReleasedSlots&&) noexcept = default;
    ~ReleasedSlots()
    {
        ReleaseSlots(*this, [](const T& object) { object.PrefetchOwned(); });
    }
};
