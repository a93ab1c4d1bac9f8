#pragma once
// Growth of the numbered slot arrays of the rule language: they start with
// 20 empty slots and grow in whole blocks of five on writing. Numbers are
// bounded so that a stray number in rule text or a run-time index cannot
// make an array allocate without limit.

#include "platform/WinTypes.h"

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
