#include "platform/SlotPool.h"

#include "platform/PageFill.h"

#include <algorithm>
#include <cassert>
#include <cstdio>
#include <cstdlib>
#include <new>

#ifndef VX_SLOTPOOL_ASAN
#include <sys/mman.h>
#endif

namespace {

// RunBytes of memory aligned to RunBytes, its pages asked for at once, and as
// one large page when `large`; throws std::bad_alloc when there is none.
void* MapRun([[maybe_unused]] bool large)
{
#ifdef VX_SLOTPOOL_ASAN
    return ::operator new(SlotPool::RunBytes, std::align_val_t(SlotPool::RunBytes));
#else
    const size_t bytes = 2 * SlotPool::RunBytes;
    void* memory = ::mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED)
        throw std::bad_alloc();
    // The mapping is twice the run: the aligned run lies within it, the rest
    // goes back.
    char* start = static_cast<char*>(memory);
    char* run = reinterpret_cast<char*>((reinterpret_cast<uintptr_t>(start) + SlotPool::RunBytes - 1) &
                                        ~uintptr_t(SlotPool::RunBytes - 1));
    if (run > start)
        ::munmap(start, size_t(run - start));
    if (char* end = run + SlotPool::RunBytes; end < start + bytes)
        ::munmap(end, size_t(start + bytes - end));
    // Only a hint: where the system has no large page to give, the run
    // takes small ones.
    if (large)
        ::madvise(run, SlotPool::RunBytes, MADV_HUGEPAGE);
    FillPages(run, SlotPool::RunBytes);
    return run;
#endif
}

void UnmapRun(void* run)
{
#ifdef VX_SLOTPOOL_ASAN
    ::operator delete(run, std::align_val_t(SlotPool::RunBytes));
#else
    ::munmap(run, SlotPool::RunBytes);
#endif
}

} // namespace

// Slabs of shared runs, handed to the pools' first runs one at a time and
// back. A run's slabs taken are its bits in `taken`; the runs are searched
// from the first made, so the slabs in use gather in the fewest.
struct SlotPool::SharedRuns {
    struct Entry {
        char* memory;
        uint32_t taken;
    };
#ifndef VX_SLOTPOOL_ASAN
    // Under AddressSanitizer a run is one slab and no run is shared.
    static_assert(SlabsPerRun == 32, "a shared run's slabs are the bits of one word");
#endif
    std::vector<Entry> runs;

    Slab* Take()
    {
        for (Entry& r : runs)
            if (r.taken != ~uint32_t(0)) {
                const int i = __builtin_ctz(~r.taken);
                r.taken |= uint32_t(1) << i;
                return reinterpret_cast<Slab*>(r.memory + size_t(i) * SlabBytes);
            }
        runs.reserve(runs.size() + 1);
        char* memory = static_cast<char*>(MapRun(true));
        runs.push_back({memory, 1});
        return reinterpret_cast<Slab*>(memory);
    }
    // s is no pool's any more: its header's owner is null.
    void Give(Slab* s)
    {
        const uintptr_t run = RunOf(s);
        for (size_t i = 0; i < runs.size(); ++i)
            if (reinterpret_cast<uintptr_t>(runs[i].memory) == run) {
                runs[i].taken &= ~(uint32_t(1) << ((reinterpret_cast<uintptr_t>(s) - run) / SlabBytes));
                if (runs[i].taken == 0 && runs.size() > 1) {
                    UnmapRun(runs[i].memory);
                    runs.erase(runs.begin() + static_cast<std::ptrdiff_t>(i));
                }
                return;
            }
        assert(false && "a slab of no shared run");
    }
    bool Holds(uintptr_t run) const
    {
        for (const Entry& r : runs)
            if (reinterpret_cast<uintptr_t>(r.memory) == run)
                return true;
        return false;
    }
};

SlotPool::SharedRuns& SlotPool::Shared()
{
    // Never destroyed, as the pools that take from it.
    static auto* const shared = new SharedRuns;
    return *shared;
}

SlotPool::SlotPool(size_t slotSize, Keep keep, Pages pages)
    : m_slotSize((std::max(slotSize, sizeof(FreeSlot)) + 7) / 8 * 8),
      m_slotsPerSlab((SlabBytes - SlotsOffset) / m_slotSize), m_keep(keep), m_pages(pages)
{
    assert(m_slotsPerSlab >= 1);
    All().push_back(this);
    if (keep == Keep::LastBatch)
        Batched().push_back(this);
}

std::vector<SlotPool*>& SlotPool::Batched()
{
    // Never destroyed: pools of static storage may outlive this file's
    // other statics.
    static auto* const pools = new std::vector<SlotPool*>;
    return *pools;
}

void SlotPool::BeginBatch()
{
    for (SlotPool* pool : Batched()) {
        pool->m_lastPeak = pool->m_peak;
        pool->m_peak = pool->InUse();
        pool->Trim();
    }
}

std::vector<SlotPool*>& SlotPool::All()
{
    static auto* const pools = new std::vector<SlotPool*>;
    return *pools;
}

void SlotPool::GiveBackBatch()
{
    // The run the next batch starts on stays (see the header).
    for (SlotPool* pool : Batched())
        pool->GiveBackRuns(1);
}

void SlotPool::GiveBackUnused()
{
    for (SlotPool* pool : All())
        pool->GiveBackRuns(0);
}

void SlotPool::GiveBackRuns(size_t kept)
{
    if (m_current && m_current->live == 0) {
        Slab* s = m_current;
        m_current = nullptr;
        PushEmpty(s);
    }
    for (size_t i = m_runs.size(); i-- > 0 && m_runs.size() > kept;)
        if (m_runs[i]->emptySlabs == SlabsPerRun)
            ReleaseRun(m_runs[i]);
}

SlotPool::~SlotPool()
{
    assert(m_liveSlots == 0);
    std::erase(All(), this);
    if (m_keep == Keep::LastBatch)
        std::erase(Batched(), this);
    if (m_current && m_current->live == 0) {
        Slab* s = m_current;
        m_current = nullptr;
        PushEmpty(s);
    }
    // Runs still holding live slots stay: their slots can only be given
    // back through Free.
    for (Run* run : std::vector<Run*>(m_runs))
        if (run->emptySlabs == SlabsPerRun)
            ReleaseRun(run);
}

bool SlotPool::HoldsRun(uintptr_t run) const
{
    for (const Run* r : m_runs)
        if (r->memory && reinterpret_cast<uintptr_t>(r->memory) == run)
            return true;
    return false;
}

bool SlotPool::HoldsShared(const void* p) const
{
#ifdef VX_SLOTPOOL_ASAN
    (void)p;
    return false;
#else
    // A shared run's slabs never taken read as no pool's: its pages were
    // filled in with zeros.
    return p && Shared().Holds(RunOf(p)) && SlabOf(p)->owner == this;
#endif
}

void SlotPool::FreeWhole(Slab* s)
{
    assert(s->whole && s->live > 0 && s != m_current);
    s->whole = false;
    m_liveSlots -= s->live;
    s->live = 0;
#ifdef VX_SLOTPOOL_ASAN
    ReleaseRun(s->run);
#else
    if (s->listed)
        UnlinkPartial(s);
    RetireSlab(s);
#endif
}

void* SlotPool::AllocateTrivialRun(size_t want, size_t& got)
{
    assert(want >= 1);
#ifdef VX_SLOTPOOL_ASAN
    got = 1;
    return AllocateTrivial();
#else
    Slab* s = m_current;
    if (!s || s->carved == m_slotsPerSlab) {
        // Its freed slots are handed out again by Allocate, from the list
        // of slabs with free slots.
        if (s) {
            m_current = nullptr;
            if (s->live == 0)
                RetireSlab(s);
            else if (s->free && !s->listed)
                PushPartial(s);
        }
        s = TakeSlab();
        m_current = s;
    }
    got = std::min(want, m_slotsPerSlab - s->carved);
    void* first = SlotAt(s, s->carved);
    s->carved += static_cast<uint32_t>(got);
    s->live += static_cast<uint32_t>(got);
    m_liveSlots += got;
    return first;
#endif
}

void* SlotPool::AllocateSlow(bool nonTrivial)
{
#ifdef VX_SLOTPOOL_ASAN
    // Slots are never handed out twice: a slab takes new ones to its end.
    if (m_current && m_current->carved == m_slotsPerSlab) {
        Slab* full = m_current;
        m_current = nullptr;
        if (full->live == 0)
            ReleaseRun(full->run);
    }
    if (!m_current)
        m_current = TakeSlab();
    m_current->nonTrivial = m_current->nonTrivial || nonTrivial;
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
    if (nonTrivial)
        s->nonTrivial = true;
    return TakeSlot(s);
#endif
}

void SlotPool::FreeSlow(void* p)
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
        ReleaseRun(s->run);
#else
    FreeSlot* slot = static_cast<FreeSlot*>(p);
    slot->next = s->free;
    s->free = slot;
    if (s == m_current)
        return;
    if (s->live == 0) {
        if (s->listed)
            UnlinkPartial(s);
        RetireSlab(s);
    } else if (!s->listed) {
        PushPartial(s);
    }
#endif
}

void SlotPool::PushPartial(Slab* s)
{
    s->prev = nullptr;
    s->next = m_partial;
    if (m_partial)
        m_partial->prev = s;
    m_partial = s;
    s->listed = true;
}

void SlotPool::UnlinkPartial(Slab* s)
{
    (s->prev ? s->prev->next : m_partial) = s->next;
    if (s->next)
        s->next->prev = s->prev;
    s->listed = false;
}

SlotPool::Slab* SlotPool::TakeSlab()
{
    // Slabs emptied again are taken before new ones: their pages are in
    // memory already.
    Slab* s = m_empty;
    if (s) {
        UnlinkEmpty(s);
    } else {
        if (!m_fresh)
            TakeRun();
        s = MakeSlab();
    }
    m_peak = std::max(m_peak, InUse());
    m_falling = false;
    return s;
}

void SlotPool::TakeRun()
{
    // A pool that needs a second run holds a song (or a rule run's results)
    // that fills the runs it takes: those are its own, their pages filled in
    // at once. Its first run may hold a few slots: its slabs come from the
    // shared runs.
    Run* run = nullptr;
#ifndef VX_SLOTPOOL_ASAN
    if (m_runs.empty()) {
        run = new Run{nullptr, SlabsPerRun, 0, {}};
        try {
            run->shared.reserve(SlabsPerRun);
            m_runs.push_back(run);
        } catch (...) {
            delete run;
            throw;
        }
    }
#endif
    if (!run) {
        void* memory = MapRun(m_pages == Pages::Large);
        try {
            run = new Run{memory, SlabsPerRun, 0, {}};
            m_runs.push_back(run);
        } catch (...) {
            delete run;
            UnmapRun(memory);
            throw;
        }
    }
    m_slabCount += SlabsPerRun;
    m_emptyCount += SlabsPerRun;
    m_fresh = run;
}

SlotPool::Slab* SlotPool::MakeSlab()
{
    Run* run = m_fresh;
    assert(run && run->made < SlabsPerRun);
    char* memory = nullptr;
    if (run->memory) {
        memory = static_cast<char*>(run->memory) + run->made * SlabBytes;
    } else {
        // Room for the run's slabs was asked for when the run was made.
        Slab* taken = Shared().Take();
        run->shared.push_back(taken);
        memory = reinterpret_cast<char*>(taken);
    }
    Slab* s = new (memory) Slab{this, run, nullptr, nullptr, nullptr, 0, 0, 0, false, false, false, false};
#ifdef VX_SLOTPOOL_ASAN
    ASAN_POISON_MEMORY_REGION(SlotAt(s, 0), m_slotsPerSlab * m_slotSize);
#endif
    if (++run->made == SlabsPerRun)
        m_fresh = nullptr;
    --run->emptySlabs;
    --m_emptyCount;
    return s;
}

void SlotPool::PushEmpty(Slab* s)
{
    // Carving again from the first slot keeps the next objects in address order.
    s->free = nullptr;
    s->carved = 0;
    s->nonTrivial = false;
    s->kept = true;
    s->prev = nullptr;
    s->next = m_empty;
    if (m_empty)
        m_empty->prev = s;
    m_empty = s;
    ++m_emptyCount;
    ++s->run->emptySlabs;
}

void SlotPool::UnlinkEmpty(Slab* s)
{
    (s->prev ? s->prev->next : m_empty) = s->next;
    if (s->next)
        s->next->prev = s->prev;
    s->prev = s->next = nullptr;
    s->kept = false;
    --m_emptyCount;
    --s->run->emptySlabs;
}

void SlotPool::RetireSlab(Slab* s)
{
    PushEmpty(s);
    Trim();
}

void SlotPool::Trim()
{
    const size_t inUse = InUse();
    // Use shrank to a quarter of its peak (a large song was let go, or its
    // document closed): what is kept from now on follows the use that
    // comes, but the peaks of the last two rises stay kept, so that the song
    // read next, into this document or a new one, finds its memory waiting,
    // and songs of different sizes taking turns find theirs. A song let go
    // passes here once per quarter it shrinks by, with no slab taken between:
    // only the first of those passes ends a rise.
    if (m_keep == Keep::RecentUse && inUse * 4 <= m_peak) {
        if (!m_falling) {
            m_olderPeak = m_lastPeak;
            m_lastPeak = m_peak;
        }
        m_peak = inUse;
        m_falling = true;
    }
    const size_t keep = std::max({m_peak, m_lastPeak, m_olderPeak, inUse + MinKeptEmpty});
    if (m_slabCount <= keep + SlabsPerRun)
        return;
    // Slabs kept when more were in use go back, a whole run at a time.
    for (size_t i = m_runs.size(); i-- > 0 && m_runs.size() > 1 && m_slabCount > keep + SlabsPerRun;)
        if (m_runs[i]->emptySlabs == SlabsPerRun)
            ReleaseRun(m_runs[i]);
}

void SlotPool::ReleaseRun(Run* run)
{
    char* memory = static_cast<char*>(run->memory);
    for (size_t i = 0; i < run->made; ++i) {
        Slab* s = run->SlabAt(i);
        if (s == m_current)
            m_current = nullptr;
        if (s->kept)
            UnlinkEmpty(s);
        if (memory) {
            s->~Slab();
            continue;
        }
        // A question about a slot in it answers no from now on.
        s->owner = nullptr;
        s->~Slab();
        Shared().Give(s);
    }
    if (run == m_fresh)
        m_fresh = nullptr;
    m_emptyCount -= SlabsPerRun - run->made;
    m_slabCount -= SlabsPerRun;
    m_runs.erase(std::find(m_runs.begin(), m_runs.end(), run));
    delete run;
    if (!memory)
        return;
#ifdef VX_SLOTPOOL_ASAN
    ASAN_UNPOISON_MEMORY_REGION(memory, RunBytes);
#endif
    UnmapRun(memory);
}
