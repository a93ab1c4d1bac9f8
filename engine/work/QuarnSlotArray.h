#pragma once
// A sparse array of separately held values indexed by rule-set number, as a
// work event keeps one result per rule set: an empty slot reads as nothing,
// the array grows in whole steps of five slots, and a slot once filled keeps
// its value holder. The slot count is bounded so that a stray set number
// cannot make the array allocate without limit.

#include "platform/WinTypes.h"

#include <memory>
#include <new>
#include <vector>

template <class T>
class CQuarnSlotArray {
public:
    // Highest slot count an array may reach; growing beyond counts as no memory.
    static constexpr UINT kMaxSlots = 1u << 20;

    int GetSize() const { return static_cast<int>(m_slots.size()); }
    T* GetAt(UINT n) const { return n < m_slots.size() ? m_slots[n].get() : nullptr; }
    // Number of filled slots.
    int GetExist() const
    {
        int count = 0;
        for (const auto& slot : m_slots)
            if (slot)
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
        const size_t shortfall = n + 1 - m_slots.size();
        try {
            m_slots.resize(m_slots.size() + 5 * ((shortfall + 4) / 5));
        } catch (const std::bad_alloc&) {
            return false;
        }
        return true;
    }
    // The holder of slot n; n must be addressable.
    std::unique_ptr<T>& Slot(UINT n) { return m_slots[n]; }
    const std::unique_ptr<T>& Slot(UINT n) const { return m_slots[n]; }

    // Frees every value and leaves no slots.
    void Clear() { m_slots.clear(); }
    // Gives the array the other's size with one new copy per filled slot.
    template <class CopyFn>
    void CopyFrom(const CQuarnSlotArray& other, CopyFn copy)
    {
        Clear();
        m_slots.resize(other.m_slots.size());
        for (size_t i = 0; i < other.m_slots.size(); ++i)
            if (other.m_slots[i])
                m_slots[i] = copy(*other.m_slots[i]);
    }

private:
    std::vector<std::unique_ptr<T>> m_slots;
};
