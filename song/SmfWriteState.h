#pragma once
// What a write of a song keeps from one write to the next: the parts of
// events waiting to be written later than the event, and the bytes of the
// file being built. The file manager owns one, so that writing song after
// song reuses its memory instead of asking the system anew each time.

#include "platform/WinTypes.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace smfwrite {

// A part of an event that is written later than the event. It is always a
// channel message without a data block (a note off, the note of a compound
// note, the bank LSB or program change of a bank-and-program event), so a
// few bytes hold it.
struct PendingPart {
    int64_t time;
    uint64_t rank; // at one tick the later-made goes first
    LONG length; // the note of a compound note
    // The status (channel included) in the low byte, then up to three data
    // bytes (a note: key, velocity, note off velocity). One word, so that
    // it is stored and read back whole.
    uint32_t message;
};

// Whether a part at time and rank is written after one at thanTime and thanRank.
inline bool Later(int64_t time, uint64_t rank, int64_t thanTime, uint64_t thanRank)
{
    return time != thanTime ? time > thanTime : rank < thanRank;
}

inline bool Later(const PendingPart& a, const PendingPart& b) { return Later(a.time, a.rank, b.time, b.rank); }

// The parts waiting to be written, taken out in writing order.
//
// Note offs are nearly all there is, and at one tick the later-made goes
// first: each tick is a stack. Note offs due within Window ticks of the
// event being written wait on the stack of their tick in a ring of ticks,
// with a bit per tick that holds any, so adding costs a few stores and
// taking out a few loads, whatever the polyphony. Every other part (and a
// note off due later than the ring reaches) waits in a heap, the first in
// writing order on top; the next part is the earlier of the ring's first
// and the heap's top.
class PendingParts {
public:
    static constexpr size_t Window = 4096; // ticks the ring reaches ahead

    PendingParts() = default;

    void Clear()
    {
        if (m_ringCount) {
            std::fill(m_heads.begin(), m_heads.end(), 0);
            std::fill(m_used.begin(), m_used.end(), 0);
        }
        m_ringCount = 0;
        m_ringNext = INT64_MAX;
        m_nodes.clear();
        m_free = 0;
        m_heap.clear();
        m_next = INT64_MAX;
    }
    bool Empty() const { return m_ringCount == 0 && m_heap.empty(); }
    // INT64_MAX when nothing waits.
    int64_t NextTime() const { return m_next; }

    // Any part, in any order. Rare beside note offs near in time: kept out
    // of line so that AddStacked stays small where it is inlined.
    [[gnu::noinline]] void Add(int64_t time, uint64_t rank, LONG length, uint32_t message)
    {
        m_next = std::min(m_next, time);
        PendingPart& p = m_heap[HeapHole(time, rank)];
        p.time = time;
        p.rank = rank;
        p.length = length;
        p.message = message;
    }

    // A part without length due at time, while the event of time now is
    // written: nothing waiting is due before now, now never goes back, and
    // rank is above that of every part added this way before (the
    // later-made note off goes first at its tick). Inlined where every
    // note's note off is added: a call costs more than the few stores it
    // makes (its registers saved and restored).
    [[gnu::always_inline]] void AddStacked(int64_t now, int64_t time, uint64_t rank, uint32_t message)
    {
        // Both in the ring's reach from now; a time before now wraps to
        // beyond it.
        if (uint64_t(time - now) >= Window) [[unlikely]] {
            Add(time, rank, 0, message);
            return;
        }
        // Mostly later than a part already in the ring: then neither first
        // time changes, and neither is stored again.
        if (time < m_ringNext) {
            m_ringNext = time;
            m_next = std::min(m_next, time);
        }
        uint32_t index = m_free;
        if (index)
            m_free = m_nodes[index - 1].below;
        else
            index = NewNode();
        const size_t tick = size_t(time) & (Window - 1);
        Node& n = m_nodes[index - 1];
        n.rank = rank;
        n.below = m_heads[tick];
        n.message = message;
        m_heads[tick] = index;
        m_used[tick / 64] |= uint64_t(1) << (tick % 64);
        ++m_ringCount;
    }

    // Whether the first part in writing order is a stacked one; not when
    // Empty.
    bool StackedFirst() const { return !FromHeap(); }
    // Takes out the first part when StackedFirst: its message; it is due at
    // NextTime.
    uint32_t TakeStacked()
    {
        const size_t tick = size_t(m_ringNext) & (Window - 1);
        const uint32_t index = m_heads[tick];
        Node& n = m_nodes[index - 1];
        const uint32_t message = n.message;
        const uint32_t below = n.below;
        n.below = m_free;
        m_free = index;
        m_heads[tick] = below;
        --m_ringCount;
        if (!below) {
            m_used[tick / 64] &= ~(uint64_t(1) << (tick % 64));
            m_ringNext = m_ringCount ? m_ringNext + int64_t(TicksToNextUsed(tick)) : INT64_MAX;
            m_next = m_heap.empty() ? m_ringNext : std::min(m_ringNext, m_heap.front().time);
        }
        return message;
    }

    // Takes out, when StackedFirst, the stacked parts due at NextTime that
    // go before any other part, in writing order: emit(time, message) for
    // each, until it answers false. Mostly the whole stack of the tick at
    // once, so the ring's bookkeeping is done once per tick rather than per
    // note off. emit adds nothing to the queue. false when emit did; what
    // waits is then left for Clear.
    template <class Emit>
    [[gnu::always_inline]] bool TakeStackedTick(Emit&& emit)
    {
        const int64_t time = m_ringNext;
        // A part of the heap at this tick may have to go between them (the
        // writer's never do: its other parts rank above or below every note
        // off, and a note off in the heap was made before those of its tick
        // in the ring).
        if (!m_heap.empty() && m_heap.front().time == time)
            return emit(time, TakeStacked());
        const size_t tick = size_t(time) & (Window - 1);
        const uint32_t top = m_heads[tick];
        uint32_t index = top;
        size_t taken = 0;
        for (;;) {
            Node& n = m_nodes[index - 1];
            if (!emit(time, n.message))
                return false;
            ++taken;
            if (!n.below) {
                // The whole stack goes onto the free nodes at once.
                n.below = m_free;
                break;
            }
            index = n.below;
        }
        m_free = top;
        m_heads[tick] = 0;
        m_used[tick / 64] &= ~(uint64_t(1) << (tick % 64));
        m_ringCount -= taken;
        m_ringNext = m_ringCount ? m_ringNext + int64_t(TicksToNextUsed(tick)) : INT64_MAX;
        m_next = m_heap.empty() ? m_ringNext : std::min(m_ringNext, m_heap.front().time);
        return true;
    }

    // Takes out the first part in writing order; not when Empty.
    void Take(int64_t& time, LONG& length, uint32_t& message)
    {
        if (!FromHeap()) {
            time = m_ringNext;
            length = 0;
            message = TakeStacked();
            return;
        }
        {
            const PendingPart& p = m_heap.front();
            time = p.time;
            length = p.length;
            message = p.message;
            PopHeapTop();
        }
        m_next = std::min(m_ringNext, m_heap.empty() ? INT64_MAX : m_heap.front().time);
    }

private:
    // A stacked part; its time is that of its tick.
    struct Node {
        uint64_t rank;
        uint32_t below; // the next part of its tick, 1-based; 0 for none
        uint32_t message;
    };

    // A node beyond those made so far; its index, 1-based.
    [[gnu::noinline]] uint32_t NewNode()
    {
        m_nodes.emplace_back();
        return uint32_t(m_nodes.size());
    }

    bool FromHeap() const
    {
        return m_ringCount == 0 ||
               (!m_heap.empty() && !Later(m_heap.front().time, m_heap.front().rank, m_ringNext,
                                          m_nodes[m_heads[size_t(m_ringNext) & (Window - 1)] - 1].rank));
    }

    // How far on from tick the next tick with parts lies in the ring; some
    // tick has parts. Everything in the ring lies less than Window ticks
    // after the part just taken out, so the distance is the time between.
    size_t TicksToNextUsed(size_t tick) const
    {
        constexpr size_t Words = Window / 64;
        size_t word = tick / 64;
        uint64_t bits = m_used[word] & (~uint64_t(1) << (tick % 64));
        while (!bits) {
            word = (word + 1) % Words;
            bits = m_used[word];
        }
        const size_t next = word * 64 + size_t(std::countr_zero(bits));
        return (next - tick) & (Window - 1);
    }

    // Makes room in the heap (the first in writing order on top) for a part
    // at time and rank; its index.
    size_t HeapHole(int64_t time, uint64_t rank)
    {
        size_t hole = m_heap.size();
        m_heap.emplace_back();
        while (hole > 0) {
            const size_t parent = (hole - 1) / 2;
            if (!Later(m_heap[parent].time, m_heap[parent].rank, time, rank))
                break;
            m_heap[hole] = m_heap[parent];
            hole = parent;
        }
        return hole;
    }

    void PopHeapTop()
    {
        const PendingPart last = m_heap.back();
        m_heap.pop_back();
        const size_t n = m_heap.size();
        size_t hole = 0;
        for (size_t child; (child = 2 * hole + 1) < n; hole = child) {
            if (child + 1 < n && Later(m_heap[child], m_heap[child + 1]))
                ++child;
            if (!Later(last, m_heap[child]))
                break;
            m_heap[hole] = m_heap[child];
        }
        if (n)
            m_heap[hole] = last;
    }

    // Arrays within the queue rather than vectors: each use would load a
    // vector's start again after every byte written.
    std::array<uint32_t, Window> m_heads{}; // per tick of the ring: its top part, 1-based; 0 for none
    std::array<uint64_t, Window / 64> m_used{}; // per tick of the ring: whether it has parts
    std::vector<Node> m_nodes;
    uint32_t m_free = 0; // a node free for reuse, 1-based; the others below it
    size_t m_ringCount = 0;
    int64_t m_ringNext = INT64_MAX; // the first tick of the ring with parts
    std::vector<PendingPart> m_heap;
    int64_t m_next = INT64_MAX;
};

} // namespace smfwrite

struct SmfWriteState {
    smfwrite::PendingParts pending;
    std::vector<BYTE> bytes; // the file of the last write to disk
};
