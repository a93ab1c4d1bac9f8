#pragma once
// What a write of a song keeps from one write to the next: the parts of
// events waiting to be written later than the event, and the bytes of the
// file being built. The file manager owns one, so that writing song after
// song reuses its memory instead of asking the system anew each time.

#include "platform/WinTypes.h"

#include <algorithm>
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
    BYTE status; // channel included
    BYTE data[3]; // a note: key, velocity, note off velocity
};

// Whether a part at time and rank is written after one at thanTime and thanRank.
inline bool Later(int64_t time, uint64_t rank, int64_t thanTime, uint64_t thanRank)
{
    return time != thanTime ? time > thanTime : rank < thanRank;
}

inline bool Later(const PendingPart& a, const PendingPart& b) { return Later(a.time, a.rank, b.time, b.rank); }

// The parts waiting to be written, taken out in writing order. Nearly all
// come in writing order or close to it (the note offs of a chord come in
// reverse), and go into a sorted queue after a short search from its end;
// the others wait in a heap, so that even many notes ending in reverse order
// cost log time each. Entries are stored field by field and not read back
// whole right after: the processor cannot hand such stores on to one wide
// load and waits for them.
class PendingParts {
public:
    void Clear()
    {
        m_queue.clear();
        m_first = 0;
        m_heap.clear();
        m_next = INT64_MAX;
    }
    bool Empty() const { return m_first == m_queue.size() && m_heap.empty(); }
    // INT64_MAX when nothing waits.
    int64_t NextTime() const { return m_next; }

    void Add(int64_t time, uint64_t rank, LONG length, BYTE status, BYTE data0, BYTE data1, BYTE data2 = 0)
    {
        m_next = std::min(m_next, time);
        if (m_first == m_queue.size() || Later(time, rank, m_queue.back().time, m_queue.back().rank))
            Set(m_queue.emplace_back(), time, rank, length, status, data0, data1, data2);
        else
            Insert(time, rank, length, status, data0, data1, data2);
    }

    // The first part in writing order; not when Empty. Valid until the
    // parts change: its fields are read one by one, as they were stored,
    // before Pop, so that each load takes its value straight from the store.
    const PendingPart& Next() const { return FromHeap() ? m_heap.front() : m_queue[m_first]; }
    // Removes the part Next answers. The usual case inline; the queue is
    // compacted on the other path.
    void Pop()
    {
        if (m_heap.empty() && m_first + 1 < m_queue.size() && m_first < CompactFrom) {
            ++m_first;
            m_next = m_queue[m_first].time;
            return;
        }
        PopOfBoth();
    }

private:
    static constexpr size_t SearchDepth = 8;
    static constexpr size_t CompactFrom = 64;

    // A part that goes before the last of the queue.
    void Insert(int64_t time, uint64_t rank, LONG length, BYTE status, BYTE data0, BYTE data1, BYTE data2)
    {
        size_t at = m_queue.size();
        for (size_t steps = 0; at > m_first && Later(m_queue[at - 1].time, m_queue[at - 1].rank, time, rank); --at) {
            if (++steps > SearchDepth) {
                Set(m_heap[HeapHole(time, rank)], time, rank, length, status, data0, data1, data2);
                return;
            }
        }
        m_queue.emplace_back();
        std::copy_backward(m_queue.begin() + static_cast<ptrdiff_t>(at), m_queue.end() - 1, m_queue.end());
        Set(m_queue[at], time, rank, length, status, data0, data1, data2);
    }

    bool FromHeap() const
    {
        return m_first == m_queue.size() || (!m_heap.empty() && Later(m_queue[m_first], m_heap.front()));
    }

    void PopOfBoth()
    {
        if (FromHeap())
            PopHeapTop();
        else
            ++m_first;
        if (m_first == m_queue.size()) {
            m_queue.clear();
            m_first = 0;
        } else if (m_first >= CompactFrom && 2 * m_first >= m_queue.size()) {
            // A note that sounds for long keeps the queue from emptying.
            m_queue.erase(m_queue.begin(), m_queue.begin() + static_cast<ptrdiff_t>(m_first));
            m_first = 0;
        }
        m_next = std::min(m_first < m_queue.size() ? m_queue[m_first].time : INT64_MAX,
                          m_heap.empty() ? INT64_MAX : m_heap.front().time);
    }

    static void Set(PendingPart& p, int64_t time, uint64_t rank, LONG length, BYTE status, BYTE data0, BYTE data1,
                    BYTE data2)
    {
        p.time = time;
        p.rank = rank;
        p.length = length;
        p.status = status;
        p.data[0] = data0;
        p.data[1] = data1;
        p.data[2] = data2;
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

    std::vector<PendingPart> m_queue; // from m_first on, in writing order
    size_t m_first = 0;
    std::vector<PendingPart> m_heap;
    int64_t m_next = INT64_MAX;
};

} // namespace smfwrite

struct SmfWriteState {
    smfwrite::PendingParts pending;
    std::vector<BYTE> bytes; // the file of the last write to disk
};
