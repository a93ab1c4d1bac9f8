#include "platform/Random15.h"
#include "platform/SlotPool.h"

#include "platform/PageResidency.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

// Fills a slot with a pattern of its own, so that two live slots sharing
// memory show as a broken pattern.
void Stamp(void* slot, size_t size, uint8_t mark) { std::memset(slot, mark, size); }

bool HasStamp(const void* slot, size_t size, uint8_t mark)
{
    const auto* bytes = static_cast<const uint8_t*>(slot);
    return std::all_of(bytes, bytes + size, [mark](uint8_t b) { return b == mark; });
}

TEST(SlotPool, LiveSlotsNeverShareMemoryThroughBurstsOfMakingAndFreeing)
{
    SlotPool pool(40);
    ASSERT_EQ(pool.SlotSize(), 40u);
    Random15 random(7);
    struct Live {
        void* slot;
        uint8_t mark;
    };
    std::vector<Live> live;
    // Bursts that cross several slabs, each followed by freeing a random half,
    // so that slots come from fresh slabs, partly free ones and kept empty ones.
    for (int round = 0; round < 6; ++round) {
        const size_t make = 3 * pool.SlotsPerSlab() + size_t(random.Next() % 500);
        for (size_t i = 0; i < make; ++i) {
            void* p = pool.Allocate();
            ASSERT_EQ(reinterpret_cast<uintptr_t>(p) % 8, 0u);
            const auto mark = static_cast<uint8_t>(random.Next());
            Stamp(p, pool.SlotSize(), mark);
            live.push_back({p, mark});
        }
        for (size_t i = live.size(); i > 1; --i)
            std::swap(live[i - 1], live[random.Next() % i]);
        for (size_t n = live.size() / 2; n > 0; --n) {
            ASSERT_TRUE(HasStamp(live.back().slot, pool.SlotSize(), live.back().mark));
            pool.Free(live.back().slot);
            live.pop_back();
        }
        std::set<void*> distinct;
        for (const Live& l : live) {
            ASSERT_TRUE(HasStamp(l.slot, pool.SlotSize(), l.mark));
            distinct.insert(l.slot);
        }
        ASSERT_EQ(distinct.size(), live.size());
        EXPECT_EQ(pool.LiveSlots(), live.size());
    }
    for (const Live& l : live)
        pool.Free(l.slot);
    EXPECT_EQ(pool.LiveSlots(), 0u);
    pool.Free(nullptr); // ignored, as delete of null is
}

TEST(SlotPool, SlotsMadeOneAfterTheOtherLieNextToEachOther)
{
    SlotPool pool(64);
    std::vector<char*> slots;
    for (size_t i = 0; i < pool.SlotsPerSlab(); ++i)
        slots.push_back(static_cast<char*>(pool.Allocate()));
    for (size_t i = 1; i < slots.size(); ++i)
        EXPECT_EQ(slots[i] - slots[i - 1], 64) << "slot " << i;
    // A 64-byte slot starts on a cache line.
    EXPECT_EQ(reinterpret_cast<uintptr_t>(slots[0]) % 64, 0u);
    for (char* p : slots)
        pool.Free(p);
}

// Walks a vector of pointers the way a list hands its elements to FreeAll.
struct VectorCursor {
    const std::vector<void*>* items;
    size_t at = 0;
    void* Get() const { return (*items)[at]; }
    void Advance() { ++at; }
    explicit operator bool() const { return at < items->size(); }
};

// A slab of trivial slots, all of them named by one walk, goes back without
// a call for any of its slots; a slot of another kind in the slab, a slot
// marked since, a slot of the slab left out of the walk, or the slab being
// the one slots are taken from, makes every named slot of it go one by one.
// Pointers that are not the pool's (heap memory, null) are handed over too.
TEST(SlotPool, FreeAllGivesBackWholeSlabsOfTrivialSlotsAndTheRestOneByOne)
{
    struct Case {
        const char* name;
        bool oneFromAllocate;
        bool oneMarked;
        bool oneLeftOut;
        bool splitWalk; // the slab's slots named in two stretches
        bool whole;
    };
    const Case cases[] = {
        {"every slot trivial and named", false, false, false, false, true},
        {"named in two stretches", false, false, false, true, true},
        {"one slot from Allocate", true, false, false, false, false},
        {"one slot marked", false, true, false, false, false},
        {"one slot left out", false, false, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SlotPool pool(64);
        const size_t perSlab = pool.SlotsPerSlab();
        // One run without the sanitizer; single slots, one after the other,
        // with it.
        std::vector<void*> slab;
        while (slab.size() < perSlab - 1) {
            size_t got = 0;
            char* first = static_cast<char*>(pool.AllocateTrivialRun(perSlab - 1 - slab.size(), got));
            ASSERT_GE(got, 1u);
            for (size_t i = 0; i < got; ++i)
                slab.push_back(first + i * pool.SlotSize());
        }
        slab.push_back(c.oneFromAllocate ? pool.Allocate() : pool.AllocateTrivial());
        ASSERT_EQ(static_cast<char*>(slab.back()), static_cast<char*>(slab.front()) + (perSlab - 1) * pool.SlotSize())
            << "the slot after the run";
        for (size_t i = 0; i < slab.size(); ++i)
            Stamp(slab[i], pool.SlotSize(), static_cast<uint8_t>(i));
        if (c.oneMarked)
            pool.MarkNonTrivial(slab[7]);
        // The slab is full: the next slot comes from another, which stays
        // the one slots are taken from.
        void* current = pool.AllocateTrivial();
        int heapValue = 0;
        pool.MarkNonTrivial(&heapValue); // not the pool's: nothing to mark

        std::vector<void*> walk;
        void* leftOut = c.oneLeftOut ? slab[3] : nullptr;
        for (size_t i = 0; i < slab.size(); ++i) {
            if (slab[i] == leftOut)
                continue;
            if (c.splitWalk && i == slab.size() / 2)
                walk.push_back(current);
            walk.push_back(slab[i]);
        }
        if (!c.splitWalk)
            walk.push_back(current);
        walk.push_back(new int(5));
        walk.push_back(nullptr);

        std::vector<void*> oneByOne;
        pool.FreeAll(VectorCursor{&walk}, [&](void* p) {
            oneByOne.push_back(p);
            if (p == walk[walk.size() - 2])
                delete static_cast<int*>(p);
            else if (p)
                pool.Free(p);
        });
        const size_t named = slab.size() - (c.oneLeftOut ? 1 : 0);
        EXPECT_EQ(oneByOne.size(), c.whole ? 3 : named + 3);
        EXPECT_EQ(pool.LiveSlots(), c.oneLeftOut ? 1u : 0u);
        if (leftOut) {
            EXPECT_TRUE(HasStamp(leftOut, pool.SlotSize(), 3));
            pool.Free(leftOut);
        }
        // What went back is handed out again, and only once.
        std::set<void*> again;
        for (size_t i = 0; i < 2 * perSlab; ++i)
            EXPECT_TRUE(again.insert(pool.Allocate()).second);
        for (void* p : again)
            pool.Free(p);
        EXPECT_EQ(pool.LiveSlots(), 0u);
    }
}

// Songs made of trivial runs, single slots and marked slots, freed a block at
// a time through FreeAll (some slots freed on their own before), never
// share memory and leave every slot still live untouched.
TEST(SlotPool, TrivialRunsAndFreeAllNeverShareMemory)
{
    SlotPool pool(72);
    Random15 random(11);
    struct Live {
        void* slot;
        uint8_t mark;
    };
    std::vector<std::vector<Live>> songs;
    auto check = [&] {
        std::set<void*> distinct;
        size_t count = 0;
        for (const auto& song : songs)
            for (const Live& l : song) {
                ASSERT_TRUE(HasStamp(l.slot, pool.SlotSize(), l.mark));
                distinct.insert(l.slot);
                ++count;
            }
        ASSERT_EQ(distinct.size(), count);
        ASSERT_EQ(pool.LiveSlots(), count);
    };
    size_t named = 0, oneByOne = 0;
    for (int round = 0; round < 8; ++round) {
        std::vector<Live> song;
        const size_t size = pool.SlotsPerSlab() * (2 + random.Next() % 5);
        // About one slab in ten holds a slot from Allocate or a marked one
        // (under the sanitizer a run is one slot, so the odds go by slots).
        while (song.size() < size) {
            const auto mark = static_cast<uint8_t>(random.Next());
            const size_t before = song.size();
            if (random.Next() % 32768 < 2) {
                song.push_back({pool.Allocate(), mark});
            } else {
                size_t got = 0;
                char* p = static_cast<char*>(pool.AllocateTrivialRun(1 + random.Next() % 400, got));
                ASSERT_GE(got, 1u);
                for (size_t i = 0; i < got; ++i)
                    song.push_back({p + i * pool.SlotSize(), mark});
            }
            if (random.Next() % 32768 < 4 * (song.size() - before))
                pool.MarkNonTrivial(song.back().slot);
        }
        for (Live& l : song)
            Stamp(l.slot, pool.SlotSize(), l.mark);
        songs.push_back(std::move(song));
        ASSERT_NO_FATAL_FAILURE(check());
        // The song before last goes: a few slots on their own, then the
        // rest in three blocks.
        if (songs.size() < 3)
            continue;
        std::vector<Live>& old = songs.front();
        for (size_t n = old.size() / 10; n > 0; --n) {
            const size_t i = random.Next() % old.size();
            pool.Free(old[i].slot);
            old.erase(old.begin() + static_cast<std::ptrdiff_t>(i));
        }
        const size_t third = old.size() / 3;
        for (int b = 0; b < 3; ++b) {
            const size_t take = b == 2 ? old.size() : third;
            std::vector<void*> block;
            for (size_t i = 0; i < take; ++i)
                block.push_back(old[i].slot);
            old.erase(old.begin(), old.begin() + static_cast<std::ptrdiff_t>(take));
            pool.FreeAll(VectorCursor{&block}, [&](void* p) {
                ++oneByOne;
                pool.Free(p);
            });
            named += block.size();
            ASSERT_NO_FATAL_FAILURE(check());
        }
        songs.erase(songs.begin());
    }
    EXPECT_LT(oneByOne, named / 2) << "most slabs went back whole";
    EXPECT_GT(oneByOne, 0u);
    for (const auto& song : songs)
        for (const Live& l : song)
            pool.Free(l.slot);
    EXPECT_EQ(pool.LiveSlots(), 0u);
}

#ifndef VX_SLOTPOOL_ASAN
// Under AddressSanitizer slots are never handed out twice and empty slabs
// go back at once, so the keeping of memory is only seen without it.

// Slots filling `slabs` slabs, as a song or a batch of results takes them.
std::vector<void*> TakeSlabs(SlotPool& pool, size_t slabs)
{
    std::vector<void*> taken;
    for (size_t i = 0; i < slabs * pool.SlotsPerSlab(); ++i)
        taken.push_back(pool.Allocate());
    return taken;
}

// The start of the slab that holds p.
uintptr_t SlabStart(const void* p) { return reinterpret_cast<uintptr_t>(p) & ~uintptr_t(SlotPool::SlabBytes - 1); }
uintptr_t RunOfSlot(const void* p) { return reinterpret_cast<uintptr_t>(p) & ~uintptr_t(SlotPool::RunBytes - 1); }

void FreeAll(SlotPool& pool, std::vector<void*>& taken)
{
    for (void* p : taken)
        pool.Free(p);
    taken.clear();
}

TEST(SlotPool, ASongReadAfterAnotherReusesTheSlabsTheFirstFreed)
{
    SlotPool pool(64);
    // Songs of two runs each, so that the memory given back shows.
    auto read = [&] { return TakeSlabs(pool, 2 * SlotPool::SlabsPerRun); };
    auto close = [&](std::vector<void*>& song) { FreeAll(pool, song); };
    // The next song is read while the open one still lives, then the open
    // one is freed: its slabs wait for the song after.
    std::vector<void*> open = read();
    std::vector<void*> next = read();
    const size_t slabs = pool.SlabCount();
    close(open);
    EXPECT_EQ(pool.SlabCount(), slabs) << "emptied slabs are kept while as many are in use";
    open = read();
    EXPECT_EQ(pool.SlabCount(), slabs) << "the third song asked the system for nothing";
    close(next);
    close(open);

    // With nothing in use (the document closed), the memory waits for the
    // song read next, into a new document.
    EXPECT_EQ(pool.SlabCount(), slabs);
    open = read();
    EXPECT_EQ(pool.SlabCount(), slabs) << "the song after a closed document asked the system for nothing";
    close(open);
    // Once two small songs are let go as well, only the last run stays.
    for (int i = 0; i < 2; ++i) {
        std::vector<void*> small = TakeSlabs(pool, 4);
        close(small);
    }
    EXPECT_EQ(pool.SlabCount(), SlotPool::SlabsPerRun);
}

// Once a large song is replaced by a small one, its memory waits for the
// songs after; once two small ones are let go in turn, the memory kept
// follows the small ones' use: the large song's runs go back but for one.
TEST(SlotPool, TheMemoryOfALargeSongGoesBackWhenSmallOnesReplaceIt)
{
    SlotPool pool(64);
    // Twice: the run given back last had slabs never taken, and what the
    // pool counts of them must come out even for the second large song.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        std::vector<void*> large, small;
        for (size_t i = 0; i < 4 * SlotPool::SlabsPerRun * pool.SlotsPerSlab(); ++i)
            large.push_back(pool.Allocate());
        for (size_t i = 0; i < pool.SlotsPerSlab(); ++i)
            small.push_back(pool.Allocate());
        EXPECT_GE(pool.SlabCount(), 5 * SlotPool::SlabsPerRun);
        FreeAll(pool, large);
        EXPECT_GE(pool.SlabCount(), 5 * SlotPool::SlabsPerRun) << "kept for the song after";
        std::vector<void*> next = TakeSlabs(pool, 4);
        FreeAll(pool, small);
        FreeAll(pool, next);
        EXPECT_GE(pool.SlabCount(), 5 * SlotPool::SlabsPerRun) << "kept while one small song took its turn";
        next = TakeSlabs(pool, 4);
        FreeAll(pool, next);
        EXPECT_LE(pool.SlabCount(), 2 * SlotPool::SlabsPerRun);
    }
}

// A slab emptied again is taken before one the pool never took: its pages
// are in memory already, and the run's later pages stay untouched.
TEST(SlotPool, ASlabEmptiedAgainIsTakenBeforeANewOne)
{
    SlotPool pool(64);
    std::vector<void*> first, second;
    first.push_back(pool.Allocate());
    while (SlabStart(first.back()) == SlabStart(first.front()))
        first.push_back(pool.Allocate());
    // The last one opened the second slab.
    second.push_back(first.back());
    first.pop_back();
    const uintptr_t emptied = SlabStart(first.front());
    FreeAll(pool, first);
    while (SlabStart(second.back()) == SlabStart(second.front()))
        second.push_back(pool.Allocate());
    EXPECT_EQ(SlabStart(second.back()), emptied);
    FreeAll(pool, second);
}

// A pool keeping the last batch's peak: a batch let go whole leaves its
// memory for the next one of its size, and a smaller batch sets what stays
// once the next batch begins.
TEST(SlotPool, APoolKeepingTheLastBatchHandsItsMemoryToTheNext)
{
    SlotPool pool(64, SlotPool::Keep::LastBatch);
    auto make = [&](size_t slabs) {
        SlotPool::BeginBatch();
        return TakeSlabs(pool, slabs);
    };
    auto letGo = [&](std::vector<void*>& batch) { FreeAll(pool, batch); };
    std::vector<void*> batch = make(3 * SlotPool::SlabsPerRun);
    const size_t slabs = pool.SlabCount();
    EXPECT_GE(slabs, 3 * SlotPool::SlabsPerRun);
    letGo(batch);
    EXPECT_EQ(pool.SlabCount(), slabs) << "the batch's peak is kept with nothing in use";
    batch = make(3 * SlotPool::SlabsPerRun);
    EXPECT_EQ(pool.SlabCount(), slabs) << "the next batch asked the system for nothing";
    letGo(batch);
    EXPECT_EQ(pool.SlabCount(), slabs);

    batch = make(SlotPool::SlabsPerRun / 2);
    EXPECT_EQ(pool.SlabCount(), slabs) << "a smaller batch finds the memory kept";
    letGo(batch);
    SlotPool::BeginBatch();
    EXPECT_LE(pool.SlabCount(), 2 * SlotPool::SlabsPerRun) << "what stays follows the smaller batch";
    EXPECT_EQ(pool.LiveSlots(), 0u);
}

// Within a batch, use may rise and fall to nothing many times (what a rule
// run's sets leave may be made in one pass over the notes and freed in a
// later one): what is kept for the next batch is the most the batch held at
// once, not its last rise.
TEST(SlotPool, ABatchThatRoseAndFellSeveralTimesKeepsItsHighestPeak)
{
    SlotPool pool(64, SlotPool::Keep::LastBatch);
    SlotPool::BeginBatch();
    std::vector<void*> high = TakeSlabs(pool, 4 * SlotPool::SlabsPerRun);
    const size_t slabs = pool.SlabCount();
    FreeAll(pool, high);
    std::vector<void*> low = TakeSlabs(pool, SlotPool::SlabsPerRun / 2);
    FreeAll(pool, low);
    EXPECT_EQ(pool.SlabCount(), slabs) << "the batch's peak is kept while the batch lasts";
    SlotPool::BeginBatch();
    EXPECT_EQ(pool.SlabCount(), slabs) << "the batch ended keeping its highest peak";
    high = TakeSlabs(pool, 4 * SlotPool::SlabsPerRun);
    EXPECT_EQ(pool.SlabCount(), slabs) << "the next batch of that size asked the system for nothing";
    FreeAll(pool, high);
    EXPECT_EQ(pool.LiveSlots(), 0u);
}

// A batch given back when it ends leaves the pool only the runs that still
// hold a live slot, or one run where none does; the next batch asks the
// system again for more and keeps its own peak. A pool that keeps its
// recent use is not one of them.
TEST(SlotPool, ABatchGivenBackKeepsTheRunsStillInUseOrOneRun)
{
    SlotPool batched(64, SlotPool::Keep::LastBatch);
    SlotPool recent(64);
    SlotPool::BeginBatch();
    std::vector<void*> held = TakeSlabs(batched, 1);
    std::vector<void*> batch = TakeSlabs(batched, 3 * SlotPool::SlabsPerRun);
    std::vector<void*> other = TakeSlabs(recent, 3 * SlotPool::SlabsPerRun);
    const size_t recentSlabs = recent.SlabCount();
    FreeAll(batched, batch);
    FreeAll(recent, other);
    SlotPool::GiveBackBatch();
    EXPECT_EQ(batched.SlabCount(), SlotPool::SlabsPerRun) << "the run of the slot still held stays";
    EXPECT_EQ(recent.SlabCount(), recentSlabs);
    EXPECT_EQ(batched.LiveSlots(), held.size());

    FreeAll(batched, held);
    SlotPool::GiveBackBatch();
    ASSERT_EQ(batched.SlabCount(), SlotPool::SlabsPerRun) << "with nothing in use, one run stays";
    void* again = batched.Allocate();
    EXPECT_EQ(RunOfSlot(again), RunOfSlot(held.front())) << "the next batch starts on the run kept";
    batched.Free(again);

    SlotPool::BeginBatch();
    batch = TakeSlabs(batched, 2 * SlotPool::SlabsPerRun);
    const size_t slabs = batched.SlabCount();
    EXPECT_GE(slabs, 2 * SlotPool::SlabsPerRun);
    FreeAll(batched, batch);
    SlotPool::BeginBatch();
    EXPECT_EQ(batched.SlabCount(), slabs) << "a batch after a give-back keeps its peak again";
    FreeAll(recent, other);
}

// After a conversion that ran out of memory every pool gives back each run
// none of whose slots is in use, the last one too, whatever it keeps its
// memory for; a run holding a slot in use stays.
TEST(SlotPool, UnusedRunsGoBackFromEveryPool)
{
    SlotPool batched(64, SlotPool::Keep::LastBatch);
    SlotPool recent(64);
    SlotPool::BeginBatch();
    std::vector<void*> batch = TakeSlabs(batched, 2 * SlotPool::SlabsPerRun);
    std::vector<void*> held = TakeSlabs(recent, 1);
    std::vector<void*> other = TakeSlabs(recent, 3 * SlotPool::SlabsPerRun);
    FreeAll(batched, batch);
    FreeAll(recent, other);
    ASSERT_GT(recent.SlabCount(), SlotPool::SlabsPerRun) << "the recent use is kept";
    SlotPool::GiveBackUnused();
    EXPECT_EQ(batched.SlabCount(), 0u);
    EXPECT_EQ(recent.SlabCount(), SlotPool::SlabsPerRun) << "the run of the slot still held stays";
    EXPECT_EQ(recent.LiveSlots(), held.size());
    FreeAll(recent, held);
    SlotPool::GiveBackUnused();
    EXPECT_EQ(recent.SlabCount(), 0u);
    void* again = recent.Allocate();
    EXPECT_NE(again, nullptr) << "a pool given back takes memory again";
    recent.Free(again);
}

// Pages of a slot's run that are in memory.
size_t ResidentPagesOfRun(const void* slot)
{
    const uintptr_t run = reinterpret_cast<uintptr_t>(slot) & ~uintptr_t(SlotPool::RunBytes - 1);
    const std::vector<bool> resident = ResidentPages(reinterpret_cast<const void*>(run), SlotPool::RunBytes / PageBytes());
    return static_cast<size_t>(std::count(resident.begin(), resident.end(), true));
}

// The pools' first runs share runs: each slab of a first run is taken from
// them, a whole run's pages filled in at once, on a large page where the
// system gives one. A run taken when the first is full is the pool's own and
// comes with its pages in memory as well.
TEST(SlotPool, FirstRunsShareRunsWhosePagesComeInAtOnce)
{
    if (!KernelFillsPages())
        GTEST_SKIP() << "this kernel cannot fill pages in at once";
    const size_t pagesPerRun = SlotPool::RunBytes / PageBytes();
    SlotPool a(64);
    SlotPool b(4096, SlotPool::Keep::LastBatch, SlotPool::Pages::Large);
    std::vector<void*> slotsA{a.Allocate()};
    std::vector<void*> slotsB{b.Allocate()};
    EXPECT_NE(SlabStart(slotsA[0]), SlabStart(slotsB[0])) << "each pool has slabs of its own";
    EXPECT_EQ(ResidentPagesOfRun(slotsA[0]), pagesPerRun) << "the shared run is in memory whole";
    if (KernelTakesLargePageHints()) {
        const std::vector<std::string> flags = MappingFlags(slotsA[0]);
        EXPECT_NE(std::find(flags.begin(), flags.end(), "hg"), flags.end()) << "a shared run asks for a large page";
    }
    // B's first run fills up; its second run is its own.
    while (b.SlabCount() == SlotPool::SlabsPerRun)
        slotsB.push_back(b.Allocate());
    EXPECT_EQ(ResidentPagesOfRun(slotsB.back()), pagesPerRun);
    EXPECT_EQ(SlabStart(slotsB.back()), RunOfSlot(slotsB.back())) << "the second run begins with B's next slab";
    for (void* p : slotsB)
        EXPECT_NE(SlabStart(p), SlabStart(slotsA[0])) << "no slab serves two pools";
    FreeAll(a, slotsA);
    FreeAll(b, slotsB);
}

// A slot in a shared run is only the pool's that took its slab: another
// pool marking it marks nothing, so the slab of trivial slots still goes
// back whole; a slab given back with its pool is taken again by the next
// pool that needs one.
TEST(SlotPool, ASlotOfASharedRunBelongsToThePoolThatTookItsSlabOnly)
{
    auto owner = std::make_unique<SlotPool>(64);
    SlotPool other(64);
    std::vector<void*> trivial;
    for (size_t i = 0; i < owner->SlotsPerSlab(); ++i)
        trivial.push_back(owner->AllocateTrivial());
    void* current = owner->AllocateTrivial(); // the full slab is not the one slots come from
    void* mine = other.AllocateTrivial();
    ASSERT_EQ(RunOfSlot(mine), RunOfSlot(trivial[0])) << "the two first runs share a run";

    other.MarkNonTrivial(trivial[5]);
    std::vector<void*> oneByOne;
    owner->FreeAll(VectorCursor{&trivial}, [&](void* p) {
        oneByOne.push_back(p);
        owner->Free(p);
    });
    EXPECT_TRUE(oneByOne.empty()) << oneByOne.size() << " slots freed one by one";
    owner->Free(current);
    EXPECT_EQ(owner->LiveSlots(), 0u);

    const uintptr_t given = SlabStart(trivial[0]);
    owner.reset();
    SlotPool next(128);
    void* taken = next.Allocate();
    EXPECT_EQ(SlabStart(taken), given) << "the first slab given back is the first taken";
    next.Free(taken);
    other.Free(mine);
}

// The last shared run stays when its slabs have all come back, its pages
// in memory, and the next pool starts on it, as the next channel's rules
// start on the slabs the last channel's gave back. (Where other pools of
// the process keep slabs in the run, it stays as well.)
TEST(SlotPool, TheLastSharedRunStaysInMemoryWhenItsSlabsAllComeBack)
{
    if (!KernelFillsPages())
        GTEST_SKIP() << "this kernel cannot fill pages in at once";
    uintptr_t run = 0;
    {
        SlotPool first(64);
        void* p = first.Allocate();
        run = RunOfSlot(p);
        first.Free(p);
    }
    EXPECT_EQ(ResidentPagesOfRun(reinterpret_cast<const void*>(run)), SlotPool::RunBytes / PageBytes());
    SlotPool next(64);
    void* q = next.Allocate();
    EXPECT_EQ(RunOfSlot(q), run);
    next.Free(q);
}

// Memory of no run that happens to look like one of the pool's slabs (a
// block on a slab's boundary whose first word names the pool, as a slab
// header's owner does) is not the pool's: marking it writes nothing into
// it, and a walk that names it hands it back to be freed by its owner.
TEST(SlotPool, MemoryOfNoRunThatLooksLikeASlabOfThePoolIsLeftAlone)
{
    SlotPool pool(64);
    void* mine = pool.AllocateTrivial(); // the pool's first run lies in a shared run
    constexpr size_t bytes = 4096;
    auto* foreign = static_cast<unsigned char*>(::operator new(bytes, std::align_val_t(SlotPool::SlabBytes)));
    std::memset(foreign, 0xA5, bytes);
    SlotPool* const named = &pool;
    std::memcpy(foreign, &named, sizeof named);
    const std::vector<unsigned char> before(foreign, foreign + bytes);

    pool.MarkNonTrivial(foreign + 512);
    EXPECT_TRUE(std::equal(before.begin(), before.end(), foreign)) << "marked";

    std::vector<void*> walk{foreign + 512, mine};
    std::vector<void*> handedBack;
    pool.FreeAll(VectorCursor{&walk}, [&](void* p) {
        handedBack.push_back(p);
        if (p != mine)
            return;
        pool.Free(p);
    });
    EXPECT_NE(std::find(handedBack.begin(), handedBack.end(), walk[0]), handedBack.end())
        << "the foreign block is freed by its owner";
    EXPECT_TRUE(std::equal(before.begin(), before.end(), foreign)) << "walked";
    EXPECT_EQ(pool.LiveSlots(), 0u);
    ::operator delete(foreign, std::align_val_t(SlotPool::SlabBytes));
}

#endif

} // namespace
