#pragma once
// Memory for many small objects of one size that are made and freed in large
// numbers (the events of a song: a read makes one per note). Slots are cut
// from 64 KiB slabs aligned to their size, so freeing finds a slot's slab by
// masking its address and costs no search and no header per slot. Slots of
// one slab are handed out in address order, so objects made one after the
// other lie next to each other and walking them later stays in cache.
//
// Slabs are cut from runs of 2 MiB taken from the system at once, so a large
// song costs a few requests rather than one mapping per slab; a run's slabs
// are made one at a time as the pool first takes each, so a slab never taken
// leaves its pages untouched. A pool's runs of its own have their pages
// filled in when taken, in one request: such a pool is filling runs, and
// where a page fault is slow (a virtual machine whose faults go through the
// host: about 10 µs each) a fault on the first touch of every page took a
// third of the time a large song took to read the first time.
// Runs are not asked for large pages unless the pool is made so: where the
// system compacts memory to find one, a first touch of a run can stall for
// tens of milliseconds, and reading a large song in turn then crawls. A pool
// whose memory is kept and walked over and over, a slot or two per page,
// gains more than that costs: with small pages nearly every slot it visits
// needs a page-table walk of its own. Such a pool asks for them from its
// second run on: one whose use fits in a run gains less than the memory a
// large page takes whole.
// A pool's first run is no memory of its own: its slabs, up to a run's worth,
// come one at a time from runs all pools share, each asked for as a large
// page and filled in whole when taken. A short song's conversion keeps its
// eighteen pools within their first runs at one to 27 slabs each, 142 slabs
// for the example song: on small pages, a run of its own each, filling in
// those pages cost some 6 % of the conversion's time where a virtual
// machine's fault costs about 2 us a small page (a large page fills in for
// a fifth of what its bytes cost on small pages); the 142 slabs fit in five
// shared runs, for 1 MB more memory at the peak. A shared run whose slabs
// are all given back goes back to the system unless it is the only one.
// Each slab counts its live slots; a slab whose slots are all free is kept
// for the next burst of allocations while the pool holds no more slabs than
// the most it had in use since its use last shrank to a quarter, or in
// either of the two rises before (a song read after another, or after its
// document closed, reuses the memory the first frees without asking the
// system again; songs of different sizes taking turns keep what the larger
// need). A run whose slabs are all empty goes back to the system when more
// are kept than that; the last run is kept whatever the use.
// A pool whose objects come in batches (a rule run's results) can keep the
// peak of the batch that ended instead: the next batch of the same size then
// finds its memory waiting, and one that ended smaller sets the memory kept
// once the next begins. Batches begin at BeginBatch, not when nothing is in
// use: within one rule run, what the sets leave may be made in one pass over
// the notes and all freed in a later one, more than once and each time to a
// different height.
//
// Slots whose objects own nothing and need no destructor (AllocateTrivial)
// may go back a whole slab at a time: FreeAll counts the slots it is given
// per slab, and a slab whose live slots are all among them and were all
// taken that way is emptied without touching its slots. A slab that ever
// held a slot from Allocate, or one marked by MarkNonTrivial, frees its
// slots one by one until it is empty again.
//
// Not thread-safe: the program works on one thread.
//
// Under AddressSanitizer free slots are poisoned and never handed out again
// while their slab lives, so a use after free always touches poisoned memory;
// each slab is a run of its own and goes back to the system as soon as its
// slots are all free, where the sanitizer's own quarantine takes over (a
// slab freed whole as well, so an object that owned something and went
// with it shows as a leak).

#include <cassert>
#include <cstddef>
#include <cstdint>
#include <new>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#define VX_SLOTPOOL_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VX_SLOTPOOL_ASAN 1
#endif
#endif

#ifdef VX_SLOTPOOL_ASAN
#include <sanitizer/asan_interface.h>
#endif

class SlotPool {
public:
    static constexpr size_t SlabBytes = 64 * 1024;
#ifdef VX_SLOTPOOL_ASAN
    static constexpr size_t RunBytes = SlabBytes;
#else
    static constexpr size_t RunBytes = 2 * 1024 * 1024;
#endif
    static constexpr size_t SlabsPerRun = RunBytes / SlabBytes;

    enum class Keep { RecentUse, LastBatch };
    // Large: each run is asked for as one large page.
    enum class Pages { Small, Large };

    // slotSize is rounded up to a multiple of 8; slots are 8-aligned.
    explicit SlotPool(size_t slotSize, Keep keep = Keep::RecentUse, Pages pages = Pages::Small);
    // Gives every run back; every slot must have been freed.
    ~SlotPool();
    // A new batch begins for every pool that keeps the last batch: each
    // takes the batch that ended as the measure of what it keeps, and gives
    // back the runs it held beyond it.
    static void BeginBatch();
    // The batch that runs ended before its memory is needed again: every
    // pool that keeps the last batch gives back the runs its use does not
    // fill now, all but its last. What comes between two batches (a rule
    // run's write-back) finds that memory with the system instead of waiting
    // for the next batch, which takes it again as it grows. The run kept,
    // the first where it is empty, holds the slabs the next batch starts on,
    // their pages in memory already: each channel of a short song took its
    // pools' first runs from the system again and had every slab's pages
    // filled in anew.
    static void GiveBackBatch();
    // Every pool gives back the runs it holds with no slot in use, the
    // last one too: a conversion that ran out of memory and was let go
    // leaves its memory to what comes next (the song taken back to what it
    // was, the next song), which needs it in other pools or none.
    static void GiveBackUnused();
    // This pool alone gives back the runs it holds with no slot in use, the
    // last one too: its objects are gone for a while, and what they held
    // is wanted by others first.
    void GiveBackEmptyRuns() { GiveBackRuns(0); }
    SlotPool(const SlotPool&) = delete;
    SlotPool& operator=(const SlotPool&) = delete;

    // Throws std::bad_alloc when no memory can be had.
    void* Allocate() { return AllocateSlot(true); }
    // The same for an object that owns nothing and needs no destructor,
    // until MarkNonTrivial says otherwise: its slab may go back in bulk.
    void* AllocateTrivial() { return AllocateSlot(false); }
    // Up to `want` (at least 1) trivial slots that follow one another, never
    // used since their slab was last empty, for objects made in a row;
    // answers the first and sets `got`. The slots count as taken: each is
    // freed on its own, whether an object was made in it or not.
    void* AllocateTrivialRun(size_t want, size_t& got);
    // The object at p (of this pool or not) has come to own something or
    // to need its destructor.
    void MarkNonTrivial(const void* p)
    {
        if (Holds(p))
            SlabOf(p)->nonTrivial = true;
    }

    // Frees every slot a walk names, each named once: cursor.Get() is the
    // slot (null, or memory of no slot of this pool, is handed to freeOne
    // as well), cursor.Advance() moves on, and the cursor is false past the
    // end; a cursor copied keeps its place. A slab whose live slots are all
    // named and trivial goes back whole; freeOne(p) frees each other slot
    // (through Free for a slot of this pool).
    template <class Cursor, class FreeOne>
    void FreeAll(Cursor cursor, FreeOne&& freeOne);

    // p must come from Allocate or AllocateTrivial of this pool.
    void Free(void* p)
    {
#ifndef VX_SLOTPOOL_ASAN
        // A slot of a slab that keeps slots in use and is already where a
        // slab with free slots belongs: the common case when a song is let
        // go, handled without a call.
        if (p) {
            Slab* s = SlabOf(p);
            assert(s->owner == this);
            if (s->live > 1 && (s->listed || s == m_current)) {
                --s->live;
                --m_liveSlots;
                FreeSlot* slot = static_cast<FreeSlot*>(p);
                slot->next = s->free;
                s->free = slot;
                return;
            }
        }
#endif
        FreeSlow(p);
    }

    // A class's own operator new and delete for `size` bytes: a slot when
    // the size is the pool's slot size, the heap for any other (a class
    // made from the pooled one may be larger). A pool made for a class of
    // 8-byte alignment, as any with virtual functions, has slots of exactly
    // its size.
    void* AllocateSized(size_t size) { return size == m_slotSize ? Allocate() : ::operator new(size); }
    void FreeSized(void* p, size_t size)
    {
        if (size == m_slotSize)
            Free(p);
        else
            ::operator delete(p);
    }

    // The largest slot a pool can hand out: one per slab.
    static constexpr size_t MaxSlotSize();

    size_t SlotSize() const { return m_slotSize; }
    size_t SlotsPerSlab() const { return m_slotsPerSlab; }
    // Slabs held, in use or kept empty (never-used slabs of a run included);
    // for tests and diagnostics.
    size_t SlabCount() const { return m_slabCount; }
    size_t LiveSlots() const { return m_liveSlots; }

private:
    struct FreeSlot {
        FreeSlot* next;
    };
    struct Run;
    struct Slab {
        SlotPool* owner;
        Run* run;
        Slab* prev; // in m_partial or m_empty
        Slab* next;
        FreeSlot* free;
        uint32_t live;
        uint32_t carved; // slots handed out at least once, from the first on
        uint32_t named; // slots named by FreeAll so far
        bool listed; // in m_partial
        bool kept; // in m_empty
        bool nonTrivial; // held a slot that is not trivial since it was last empty
        bool whole; // goes back whole at the end of FreeAll
    };
    // A run's slabs are made one at a time, from the first on, as the pool
    // first takes each: a slab's header lies on its first page, and one
    // written for every slab of a run touched a page of each, for slabs a
    // small pool never used. Slabs not made yet count as empty.
    struct Run {
        void* memory; // null for a first run, whose slabs lie in shared runs
        size_t emptySlabs;
        size_t made;
        std::vector<Slab*> shared; // a first run's slabs, in the order made
        Slab* SlabAt(size_t i) const
        {
            return memory ? reinterpret_cast<Slab*>(static_cast<char*>(memory) + i * SlabBytes) : shared[i];
        }
    };
    // The runs whose slabs make the pools' first runs.
    struct SharedRuns;
    static SharedRuns& Shared();
    // Slots start on a cache line, so a slot of 64 bytes never straddles two.
    static constexpr size_t SlotsOffset = (sizeof(Slab) + 63) / 64 * 64;
    // Empty slabs kept whatever the number in use, so that a small song
    // made and freed over and over never goes back to the system.
    static constexpr size_t MinKeptEmpty = 4;
    static constexpr size_t PrefetchAhead = 12; // slots; a prefetch past the slab's end is harmless

    static Slab* SlabOf(const void* p)
    {
        return reinterpret_cast<Slab*>(reinterpret_cast<uintptr_t>(p) & ~uintptr_t(SlabBytes - 1));
    }
    static uintptr_t RunOf(const void* p) { return reinterpret_cast<uintptr_t>(p) & ~uintptr_t(RunBytes - 1); }
    // Whether a run of this pool's own starts at address run.
    bool HoldsRun(uintptr_t run) const;
    // Whether p lies in a slab of this pool's first run, in a shared run.
    bool HoldsShared(const void* p) const;
    bool Holds(const void* p) const { return HoldsRun(RunOf(p)) || HoldsShared(p); }
    [[gnu::always_inline]] void* AllocateSlot(bool nonTrivial)
    {
#ifndef VX_SLOTPOOL_ASAN
        if (Slab* s = m_current; s && (s->free || s->carved < m_slotsPerSlab)) {
            if (nonTrivial)
                s->nonTrivial = true;
            return TakeSlot(s);
        }
#endif
        return AllocateSlow(nonTrivial);
    }
    // Empties a slab whose live slots FreeAll found all named and trivial.
    void FreeWhole(Slab* s);
    void* SlotAt(Slab* s, size_t index) const
    {
        return reinterpret_cast<char*>(s) + SlotsOffset + index * m_slotSize;
    }
    void* AllocateSlow(bool nonTrivial);
    void FreeSlow(void* p);
    // A slot of a slab that has one: a freed slot, else the next never used.
    void* TakeSlot(Slab* s)
    {
        void* p = nullptr;
        if (FreeSlot* slot = s->free) {
            s->free = slot->next;
            p = slot;
        } else {
            // The slots that follow are written next: fetching them now
            // spares a wait on each first write.
            __builtin_prefetch(SlotAt(s, s->carved + PrefetchAhead), 1);
            p = SlotAt(s, s->carved++);
        }
#ifdef VX_SLOTPOOL_ASAN
        ASAN_UNPOISON_MEMORY_REGION(p, m_slotSize);
#endif
        ++s->live;
        ++m_liveSlots;
        return p;
    }
    Slab* TakeSlab();
    void TakeRun();
    // The next slab of the run whose slabs are not all made.
    Slab* MakeSlab();
    void RetireSlab(Slab* s);
    // Gives runs whose slabs are all empty back while more slabs are held
    // than the policy keeps.
    void Trim();
    // The pools that keep the last batch, for BeginBatch.
    static std::vector<SlotPool*>& Batched();
    static std::vector<SlotPool*>& All();
    // Gives back the runs with no slot in use beyond the `kept` first.
    void GiveBackRuns(size_t kept);
    void PushPartial(Slab* s);
    void UnlinkPartial(Slab* s);
    void PushEmpty(Slab* s);
    void UnlinkEmpty(Slab* s);
    void ReleaseRun(Run* run);
    size_t InUse() const { return m_slabCount - m_emptyCount; }

    size_t m_slotSize;
    size_t m_slotsPerSlab;
    Slab* m_current = nullptr; // allocations come from here
    Slab* m_partial = nullptr; // other slabs with free slots
    Slab* m_empty = nullptr; // kept for reuse, every slot free
    Run* m_fresh = nullptr; // the run with slabs not made yet, if any
    size_t m_slabCount = 0;
    size_t m_emptyCount = 0;
    size_t m_liveSlots = 0;
    // The most slabs in use since use last shrank to a quarter
    // (Keep::RecentUse) or since the batch began (Keep::LastBatch).
    size_t m_peak = 0;
    // The peak of the batch that ended last (Keep::LastBatch), or the one
    // before use last shrank to a quarter (Keep::RecentUse).
    size_t m_lastPeak = 0;
    // Keep::RecentUse: the peak before that, and whether no slab was taken
    // since use last shrank.
    size_t m_olderPeak = 0;
    bool m_falling = false;
    Keep m_keep;
    Pages m_pages;
    std::vector<Run*> m_runs;
};

constexpr size_t SlotPool::MaxSlotSize() { return SlabBytes - SlotsOffset; }

// The pool of a class that takes its objects from slots of its own size.
// Never destroyed: objects held by others of static storage may be freed
// after the destructors of the class's file ran.
template <class T>
SlotPool& PoolOf()
{
    static SlotPool* const pool = new SlotPool(sizeof(T));
    return *pool;
}

template <class Cursor, class FreeOne>
void SlotPool::FreeAll(Cursor cursor, FreeOne&& freeOne)
{
    // Stretches of the walk whose slots lie in one slab (slab null: not of
    // this pool). Only the walk's pointers are read here, never the slots.
    struct Stretch {
        Cursor first;
        Slab* slab;
        uint32_t count;
    };
    std::vector<Stretch> stretches;
    std::vector<Slab*> wholes;
    bool counted = false;
    try {
        uintptr_t knownRun = 1; // no run starts at an odd address
        // The stretch being walked is kept here and stored when it ends.
        Stretch open{cursor, nullptr, 0};
        auto close = [&] {
            if (open.count) {
                stretches.push_back(open);
                if (open.slab)
                    open.slab->named += open.count;
            }
        };
        for (Cursor at = cursor; at; at.Advance()) {
            const void* p = at.Get();
            Slab* s = SlabOf(p);
            if (const uintptr_t run = RunOf(p); run != knownRun) {
                // A shared run holds other pools' slabs as well: each slot
                // there is asked after on its own.
                if (p && HoldsRun(run))
                    knownRun = run;
                else if (!p || !HoldsShared(p))
                    s = nullptr;
            }
            if (s != open.slab || !open.count) {
                close();
                open = {at, s, 0};
            }
            ++open.count;
        }
        close();
        for (const Stretch& st : stretches)
            if (Slab* s = st.slab; s && !s->whole && s->named == s->live && !s->nonTrivial && s != m_current) {
                wholes.push_back(s);
                s->whole = true;
            }
        counted = true;
    } catch (const std::bad_alloc&) {
        // No room to keep the stretches: every slot is freed one by one.
        for (Slab* s : wholes)
            s->whole = false;
        wholes.clear();
    }
    for (const Stretch& st : stretches)
        if (st.slab)
            st.slab->named = 0;
    if (!counted) {
        for (; cursor; cursor.Advance())
            freeOne(cursor.Get());
        return;
    }
    // A stretch is read before any of its slots is freed, so its slab is
    // still there; a whole slab keeps its live count, and so its run, until
    // the end.
    for (const Stretch& st : stretches) {
        if (st.slab && st.slab->whole)
            continue;
        Cursor at = st.first;
        for (uint32_t i = 0; i < st.count; ++i, at.Advance())
            freeOne(at.Get());
    }
    for (Slab* s : wholes)
        FreeWhole(s);
}
