#pragma once
// A set of addresses filled anew for each note: the events an array of
// hundreds of notes has shown so far, the events of the harmony joined
// last. Emptying it costs nothing: each slot carries the round it was
// filled in, and a slot of an earlier round counts as free, so a set that
// held the harmony of hundreds of notes is not wiped for the next note.
//
// Open addressing over a table whose size is a power of two, at most half
// full. Keeps the addresses only to compare them; it never follows them.

#include "engine/work/QuarnAddrIndex.h"

#include <cstddef>
#include <cstdint>
#include <vector>

class CQuarnAddrSet {
public:
    // Empties the set.
    void Clear()
    {
        m_uCount = 0;
        if (++m_uRound == 0) { // after 2^32 rounds every slot is wiped once
            for (Slot& s : m_slots)
                s = Slot{};
            m_uRound = 1;
        }
    }

    bool Contains(const void* addr) const
    {
        if (m_slots.empty())
            return false;
        const size_t mask = m_slots.size() - 1;
        for (size_t i = Home(addr); m_slots[i].uRound == m_uRound; i = (i + 1) & mask)
            if (m_slots[i].pAddr == addr)
                return true;
        return false;
    }

    // Adds the address; false when the set held it already.
    bool Insert(const void* addr)
    {
        if (2 * (m_uCount + 1) > m_slots.size())
            Grow();
        const size_t mask = m_slots.size() - 1;
        size_t i = Home(addr);
        for (; m_slots[i].uRound == m_uRound; i = (i + 1) & mask)
            if (m_slots[i].pAddr == addr)
                return false;
        m_slots[i] = {addr, m_uRound};
        ++m_uCount;
        return true;
    }

private:
    struct Slot {
        const void* pAddr = nullptr;
        uint32_t uRound = 0;
    };

    static constexpr size_t kFirstSize = 32;

    size_t Home(const void* addr) const { return QuarnAddrHome(addr, m_uShift); }

    void Grow()
    {
        std::vector<Slot> old(m_slots.empty() ? kFirstSize : 2 * m_slots.size());
        old.swap(m_slots);
        m_uShift = QuarnAddrShift(m_slots.size());
        const uint32_t round = m_uRound;
        m_uRound = 1;
        m_uCount = 0;
        for (const Slot& s : old)
            if (s.uRound == round)
                Insert(s.pAddr);
    }

    std::vector<Slot> m_slots;
    size_t m_uCount = 0;
    unsigned m_uShift = 64;
    uint32_t m_uRound = 1;
};
