#include "platform/SlotPool.h"

#include <algorithm>
#include <cassert>
#include <cstdio>
#include <cstdlib>
#include <new>


SlotPool::SlotPool(size_t slotSize)
    : m_slotSize((std::max(slotSize, sizeof(FreeSlot)) + 7) / 8 * 8),
      m_slotsPerSlab((SlabBytes - SlotsOffset) / m_slotSize)
{
    assert(m_slotsPerSlab >= 1);
}

SlotPool::~SlotPool()
{
    assert(m_liveSlots == 0);
    // Slabs still holding live slots are on no list; they can only be
    // given back through Free.
    while (Slab* s = m_partial) {
        m_partial = s->next;
        ReleaseSlab(s);
    }
    while (Slab* s = m_empty) {
        m_empty = s->next;
        ReleaseSlab(s);
    }
    if (m_current && m_current->live == 0)
        ReleaseSlab(m_current);
}

void* SlotPool::AllocateSlow()
{
#ifdef VX_SLOTPOOL_ASAN
    // Slots are never handed out twice: a slab takes new ones to its end.
    if (m_current && m_current->carved == m_slotsPerSlab) {
        Slab* full = m_current;
        m_current = nullptr;
        if (full->live == 0)
            ReleaseSlab(full);
    }
    if (!m_current)
        m_current = TakeSlab();
    return TakeSlot(m_current);
#else
    // The current slab is full: it waits, on no list, until a slot of it
    // is freed. Slabs with free slots are filled before empty ones.
    Slab* s = m_partial;
    if (s) {
        m_partial = s->next;
        if (m_partial)
            m_partial->prev = nullptr;
        s->listed = false;
    } else {
        s = TakeSlab();
    }
    m_current = s;
    return TakeSlot(s);
#endif
}

void SlotPool::Free(void* p)
{
    if (!p)
        return;
    Slab* s = SlabOf(p);
    assert(s->owner == this);
    assert(s->live > 0);
    --s->live;
    --m_liveSlots;
#ifdef VX_SLOTPOOL_ASAN
    if (__asan_address_is_poisoned(p)) {
        std::fprintf(stderr, "SlotPool: slot %p freed twice\n", p);
        std::abort();
    }
    ASAN_POISON_MEMORY_REGION(p, m_slotSize);
    if (s->live == 0 && s != m_current)
        ReleaseSlab(s);
#else
    FreeSlot* slot = static_cast<FreeSlot*>(p);
    slot->next = s->free;
    s->free = slot;
    if (s == m_current)
        return;
    if (s->live == 0) {
        if (s->listed) {
            (s->prev ? s->prev->next : m_partial) = s->next;
            if (s->next)
                s->next->prev = s->prev;
            s->listed = false;
        }
        RetireSlab(s);
    } else if (!s->listed) {
        s->prev = nullptr;
        s->next = m_partial;
        if (m_partial)
            m_partial->prev = s;
        m_partial = s;
        s->listed = true;
    }
#endif
}

SlotPool::Slab* SlotPool::TakeSlab()
{
    if (Slab* s = m_empty) {
        m_empty = s->next;
        --m_emptyCount;
        s->next = nullptr;
        return s;
    }
    void* memory = ::operator new(SlabBytes, std::align_val_t(SlabBytes));
    Slab* s = new (memory) Slab{this, nullptr, nullptr, nullptr, 0, 0, false};
    ++m_slabCount;
#ifdef VX_SLOTPOOL_ASAN
    ASAN_POISON_MEMORY_REGION(SlotAt(s, 0), m_slotsPerSlab * m_slotSize);
#endif
    return s;
}

void SlotPool::RetireSlab(Slab* s)
{
    const size_t inUse = m_slabCount - m_emptyCount - 1;
    const size_t keep = std::max(MinKeptEmpty, inUse);
    // Slabs kept when more were in use go back as use shrinks.
    while (m_emptyCount > keep) {
        Slab* extra = m_empty;
        m_empty = extra->next;
        --m_emptyCount;
        ReleaseSlab(extra);
    }
    if (m_emptyCount >= keep) {
        ReleaseSlab(s);
        return;
    }
    // Carving again from the first slot keeps the next objects in address order.
    s->free = nullptr;
    s->carved = 0;
    s->prev = nullptr;
    s->next = m_empty;
    m_empty = s;
    ++m_emptyCount;
}

void SlotPool::ReleaseSlab(Slab* s)
{
    if (s == m_current)
        m_current = nullptr;
#ifdef VX_SLOTPOOL_ASAN
    ASAN_UNPOISON_MEMORY_REGION(s, SlabBytes);
#endif
    s->~Slab();
    ::operator delete(s, std::align_val_t(SlabBytes));
    --m_slabCount;
}
