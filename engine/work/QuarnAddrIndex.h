#pragma once
// An index over the entries of a long list by the address each entry names,
// so that the entries of one address are found without a walk over the
// list: the chord and harmony lists of an event, where a note sounds with
// hundreds of others, and the holders of pointers to such a note. An entry
// is a handle the list gives (a list position, a place number); the index
// keeps only the handles and asks the list, through keyOf, for the address
// a handle names, so that it costs a few bytes for each entry of the list.
// A handle of Entry{} is never stored.
//
// Open addressing over a table whose size is a power of two, at most three
// quarters full: the index of a long harmony list costs less than the
// list's own nodes, and a fuller table would take longer searches. An
// entry taken out moves the ones after it back into place, so a search
// ends at the first free slot. Entries of one address may be many (a chord
// member that joined more than once): they are all found.

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

// The slot an address's search starts at in a table of 2^(64 - shift)
// slots. Fibonacci hashing: the multiplication spreads the address's middle
// bits (its low ones are the same for every aligned object) over the top,
// from which the slot is taken.
inline size_t QuarnAddrHome(const void* addr, unsigned shift)
{
    const uint64_t h = static_cast<uint64_t>(reinterpret_cast<uintptr_t>(addr)) * 0x9E3779B97F4A7C15ull;
    return static_cast<size_t>(h >> shift);
}

// The shift for a table of the size (a power of two).
inline unsigned QuarnAddrShift(size_t size) { return 64 - static_cast<unsigned>(std::countr_zero(size)); }

template <class Entry>
class CQuarnAddrIndex {
public:
    size_t GetCount() const { return m_uCount; }

    void Clear()
    {
        m_slots.clear();
        m_uCount = 0;
    }

    // Takes every entry out and keeps the table: asks for no memory, so that
    // a list can renumber its entries where nothing may fail.
    void Empty()
    {
        std::fill(m_slots.begin(), m_slots.end(), Entry{});
        m_uCount = 0;
    }

    // Empties the index and makes room for count entries at once, keeping
    // the table it has where that is large enough and not far too large.
    void Reset(size_t count)
    {
        size_t size = kFirstSize;
        while (size < 2 * count)
            size *= 2;
        if (size > m_slots.size() || 4 * size < m_slots.size())
            m_slots.assign(size, Entry{});
        else
            std::fill(m_slots.begin(), m_slots.end(), Entry{});
        SetShift();
        m_uCount = 0;
    }

    template <class KeyOf>
    void Insert(Entry entry, const KeyOf& keyOf)
    {
        if (4 * (m_uCount + 1) > 3 * m_slots.size())
            Grow(keyOf);
        Place(entry, keyOf);
        ++m_uCount;
    }

    template <class KeyOf>
    bool Contains(const void* addr, const KeyOf& keyOf) const
    {
        bool found = false;
        ForEachOf(addr, keyOf, [&](Entry) {
            found = true;
            return false;
        });
        return found;
    }

    // Hands fn every entry of the address, in no particular order, while it
    // answers true.
    template <class KeyOf, class Fn>
    void ForEachOf(const void* addr, const KeyOf& keyOf, const Fn& fn) const
    {
        if (m_slots.empty())
            return;
        const size_t mask = m_slots.size() - 1;
        for (size_t i = Home(addr); m_slots[i] != Entry{}; i = (i + 1) & mask)
            if (keyOf(m_slots[i]) == addr && !fn(m_slots[i]))
                return;
    }

    // Takes the entry out; keyOf must still know its address. False when
    // the index does not hold it.
    template <class KeyOf>
    bool Erase(Entry entry, const KeyOf& keyOf)
    {
        if (m_slots.empty())
            return false;
        const size_t mask = m_slots.size() - 1;
        size_t hole = Home(keyOf(entry));
        while (m_slots[hole] != entry) {
            if (m_slots[hole] == Entry{})
                return false;
            hole = (hole + 1) & mask;
        }
        // Each entry after the hole, up to the next free slot, moves into it
        // unless its own search starts after the hole and not after it.
        for (size_t next = (hole + 1) & mask; m_slots[next] != Entry{}; next = (next + 1) & mask) {
            const size_t home = Home(keyOf(m_slots[next]));
            const bool reachesHole = hole <= next ? home <= hole || home > next : home <= hole && home > next;
            if (reachesHole) {
                m_slots[hole] = m_slots[next];
                hole = next;
            }
        }
        m_slots[hole] = Entry{};
        --m_uCount;
        return true;
    }

private:
    static constexpr size_t kFirstSize = 32;

    size_t Home(const void* addr) const { return QuarnAddrHome(addr, m_uShift); }

    void SetShift() { m_uShift = QuarnAddrShift(m_slots.size()); }

    template <class KeyOf>
    void Place(Entry entry, const KeyOf& keyOf)
    {
        const size_t mask = m_slots.size() - 1;
        size_t i = Home(keyOf(entry));
        while (m_slots[i] != Entry{})
            i = (i + 1) & mask;
        m_slots[i] = entry;
    }

    template <class KeyOf>
    void Grow(const KeyOf& keyOf)
    {
        std::vector<Entry> old(m_slots.empty() ? kFirstSize : 2 * m_slots.size(), Entry{});
        old.swap(m_slots);
        SetShift();
        for (const Entry e : old)
            if (e != Entry{})
                Place(e, keyOf);
    }

    std::vector<Entry> m_slots;
    size_t m_uCount = 0;
    unsigned m_uShift = 64;
};
