#include "platform/PageFill.h"

#include "platform/PageResidency.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <sys/mman.h>
#include <vector>

namespace {

// Only pages wholly inside the range come in, and what was written before
// stays: the range may be the free end of a buffer that holds data.
TEST(PageFill, FillsThePagesWhollyInsideTheRangeAndKeepsTheirBytes)
{
    if (!KernelFillsPages())
        GTEST_SKIP() << "this kernel cannot fill pages in at once";
    const size_t page = PageBytes();
    constexpr size_t kPages = 8;
    auto* memory = static_cast<char*>(
        ::mmap(nullptr, kPages * page, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0));
    ASSERT_NE(memory, MAP_FAILED);
    std::memset(memory + 7 * page, 0, 1); // a page in memory before the fill
    std::memset(memory + 2 * page, 0x5A, 16); // page 2 holds data

    // From inside page 1 to inside page 5: pages 2, 3 and 4 lie wholly within.
    FillPages(memory + page + 100, 4 * page);
    const std::vector<bool> expected = {false, false, true, true, true, false, false, true};
    EXPECT_EQ(ResidentPages(memory, kPages), expected);
    EXPECT_TRUE(std::all_of(memory + 2 * page, memory + 2 * page + 16, [](char c) { return c == 0x5A; }));
    EXPECT_EQ(memory[3 * page], 0);

    FillPages(memory + page + 1, page - 2); // no whole page: nothing
    FillPages(memory, 0);
    EXPECT_EQ(ResidentPages(memory, kPages), expected);
    ::munmap(memory, kPages * page);
}

} // namespace
