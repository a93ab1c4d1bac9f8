#pragma once
// A sparse array of values indexed by rule-set number, as a work event keeps
// one result per rule set: an empty slot reads as nothing, the array grows in
// whole steps of five slots, and a slot once filled stays filled. Numbers
// (probabilities, flags) are kept in place with a filled mark, since the rule
// run writes one per note-on and set; larger values (expression texts and
// records) are held one by one. The slot count is bounded so that a stray
// set number cannot make the array allocate without limit.

#include "platform/WinTypes.h"

#include <cstdint>
#include <memory>
#include <new>
#include <type_traits>
#include <vector>

template <class T>
class CQuarnSlotArray {
public:
    // Highest slot count an array may reach; growing beyond counts as no memory.
    static constexpr UINT kMaxSlots = 1u << 20;
    static constexpr bool kInPlace = std::is_arithmetic_v<T>;

    int GetSize() const { return static_cast<int>(m_slots.size()); }
    // The value of slot n, null when the slot is empty or not addressable.
    T* GetAt(UINT n) const
    {
        if (n >= m_slots.size())
            return nullptr;
        if constexpr (kInPlace)
            return m_slots[n].filled ? const_cast<T*>(&m_slots[n].value) : nullptr;
        else
            return m_slots[n].get();
    }
    bool IsFilled(UINT n) const { return GetAt(n) != nullptr; }
    // Number of filled slots.
    int GetExist() const
    {
        int count = 0;
        for (UINT n = 0; n < m_slots.size(); ++n)
            if (IsFilled(n))
                ++count;
        return count;
    }

    // Makes slot n addressable: size + 5 * ceil((n + 1 - size) / 5).
    bool GrowFor(UINT n)
    {
        if (n < m_slots.size())
            return true;
        if (n >= kMaxSlots)
            return false;
        try {
            m_slots.resize(m_slots.size() + 5 * ((n + 1 - m_slots.size() + 4) / 5));
        } catch (const std::bad_alloc&) {
            return false;
        }
        return true;
    }
    // Numbers: fills addressable slot n with v.
    void Fill(UINT n, const T& v)
    {
        static_assert(kInPlace);
        m_slots[n] = {v, true};
    }
    // Held values: the holder of addressable slot n.
    std::unique_ptr<T>& Slot(UINT n)
    {
        static_assert(!kInPlace);
        return m_slots[n];
    }

    // Frees every value and leaves no slots (the storage is kept for the next run).
    void Clear()
    {
        m_slots.clear();
    }
    // Gives the array the other's size with one new copy per filled slot.
    template <class CopyFn>
    void CopyFrom(const CQuarnSlotArray& other, CopyFn copy)
    {
        if constexpr (kInPlace) {
            m_slots = other.m_slots;
        } else {
            Clear();
            m_slots.resize(other.m_slots.size());
            for (size_t i = 0; i < other.m_slots.size(); ++i)
                if (other.m_slots[i])
                    m_slots[i] = copy(*other.m_slots[i]);
        }
    }

private:
    // A number and its filled mark side by side: one read finds both.
    struct Cell {
        T value{};
        bool filled = false;
    };

    std::vector<std::conditional_t<kInPlace, Cell, std::unique_ptr<T>>> m_slots;
};
