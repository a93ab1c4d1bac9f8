#include "platform/Random15.h"
#include "platform/SlotPool.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <set>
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

    // With nothing in use, only the last run stays.
    EXPECT_EQ(pool.SlabCount(), SlotPool::SlabsPerRun);
}

// Once a large song is replaced by a small one, the memory kept follows the
// small one's use: the large song's runs go back but for one.
TEST(SlotPool, TheMemoryOfALargeSongGoesBackWhenASmallOneReplacesIt)
{
    SlotPool pool(64);
    std::vector<void*> large, small;
    for (size_t i = 0; i < 4 * SlotPool::SlabsPerRun * pool.SlotsPerSlab(); ++i)
        large.push_back(pool.Allocate());
    for (size_t i = 0; i < pool.SlotsPerSlab(); ++i)
        small.push_back(pool.Allocate());
    EXPECT_GE(pool.SlabCount(), 5 * SlotPool::SlabsPerRun);
    for (void* p : large)
        pool.Free(p);
    EXPECT_LE(pool.SlabCount(), 2 * SlotPool::SlabsPerRun);
    for (void* p : small)
        pool.Free(p);
}

// A pool keeping the last batch's peak: a batch let go whole leaves its
// memory for the next one of its size, and a smaller batch sets what stays
// after it.
TEST(SlotPool, APoolKeepingTheLastBatchHandsItsMemoryToTheNext)
{
    SlotPool pool(64, SlotPool::Keep::LastBatch);
    auto make = [&](size_t slabs) { return TakeSlabs(pool, slabs); };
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
    EXPECT_LE(pool.SlabCount(), 2 * SlotPool::SlabsPerRun) << "what stays follows the smaller batch";
    EXPECT_EQ(pool.LiveSlots(), 0u);
}
#endif

} // namespace
