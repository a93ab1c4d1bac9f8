/*
 * Checks that blocks come zeroed and aligned for any standard type, keep their address while
 * locked, and count their locks, and that null handles are accepted.
 */
#include "platform/GlobalMem.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

namespace {

TEST(GlobalMem, BlocksAreZeroedAndLockCountsPair)
{
    HGLOBAL block = GlobalAlloc(100);
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(GlobalSize(block), 100u);
    auto* bytes = static_cast<uint8_t*>(GlobalLock(block));
    ASSERT_NE(bytes, nullptr);
    EXPECT_EQ(reinterpret_cast<uintptr_t>(bytes) % alignof(std::max_align_t), 0u);
    for (int i = 0; i < 100; ++i)
        EXPECT_EQ(bytes[i], 0) << i;
    std::memset(bytes, 0xAB, 100); // the whole size is usable
    EXPECT_EQ(GlobalLock(block), bytes) << "a block never moves";
    // Two locks were taken, so the first unlock reports one left and the second none.
    EXPECT_EQ(GlobalUnlock(block), 1) << "one lock is left";
    EXPECT_EQ(GlobalUnlock(block), 0);
    EXPECT_EQ(GlobalUnlock(block), 0) << "unlocking an unlocked block changes nothing";
    EXPECT_EQ(GlobalFree(block), nullptr);
}

TEST(GlobalMem, NullHandlesAndImpossibleSizes)
{
    EXPECT_EQ(GlobalLock(nullptr), nullptr);
    EXPECT_EQ(GlobalUnlock(nullptr), 0);
    EXPECT_EQ(GlobalSize(nullptr), 0u);
    EXPECT_EQ(GlobalFree(nullptr), nullptr);
    // No allocation can meet this size; a size calculation that wrapped round could return a tiny
    // block instead.
    EXPECT_EQ(GlobalAlloc(SIZE_MAX), nullptr);
}

} // namespace
