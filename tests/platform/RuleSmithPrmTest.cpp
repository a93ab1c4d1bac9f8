/*
 * Checks a sized byte block through its empty state, copying, bounds-checked writes and archived
 * form. Each test builds its own blocks, so none depends on another having run. WriteAt answers 0
 * when it wrote the bytes and 1 when it refused.
 */
#include "platform/RuleSmithPrm.h"

#include "platform/Archive.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<BYTE> contents(const CRuleSmithPrm& prm)
{
    return {prm.GetData(), prm.GetData() + prm.GetLength()};
}

TEST(RuleSmithPrm, EmptyBlocksHaveNoBuffer)
{
    CRuleSmithPrm sized;
    sized.SetSize(0);
    EXPECT_EQ(sized.GetLength(), 0);
    EXPECT_EQ(sized.GetData(), nullptr);

    CRuleSmithPrm full;
    // The target holds bytes first, so a copy that merely skipped an empty or null source would
    // leave them behind and fail.
    full.SetSize(3);
    CRuleSmithPrm empty;
    full.Copy(&empty);
    EXPECT_EQ(full.GetLength(), 0);
    EXPECT_EQ(full.GetData(), nullptr);
    full.SetSize(3);
    full.Copy(nullptr);
    EXPECT_EQ(full.GetData(), nullptr);
}

TEST(RuleSmithPrm, SetSizeZeroesAndCopyIsIndependent)
{
    CRuleSmithPrm a;
    a.SetSize(4);
    EXPECT_EQ(contents(a), (std::vector<BYTE>{0, 0, 0, 0}));
    const BYTE src[] = {1, 2, 3, 4};
    ASSERT_EQ(a.WriteAt(0, 4, src), 0);
    CRuleSmithPrm b;
    b.Copy(&a);
    a.GetData()[0] = 9;
    EXPECT_EQ(contents(b), (std::vector<BYTE>{1, 2, 3, 4}));
}

TEST(RuleSmithPrm, WriteAtFitsUpToTheEndAndNoFurther)
{
    const BYTE src[] = {7, 8, 9};
    struct Case {
        const char* name;
        UINT size;
        UINT index;
        bool fits;
    };
    // Three bytes at index 2 end at 5, which fits size 5 but not 4. 0xFFFFFFFF + 3 wraps to 2 in
    // 32 bits, so a check on the bare sum would let it through.
    const Case cases[] = {
        {"ends at the last byte", 5, 2, true},
        {"one byte past the end", 4, 2, false},
        {"starts past the end", 2, 3, false},
        {"index wraps when added", 5, 0xFFFFFFFF, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CRuleSmithPrm prm;
        prm.SetSize(c.size);
        EXPECT_EQ(prm.WriteAt(c.index, 3, src), c.fits ? 0 : 1);
        // A refused write changes nothing, not even the bytes that would have fitted.
        std::vector<BYTE> expected(c.size, 0);
        if (c.fits)
            std::copy(src, src + 3, expected.begin() + c.index);
        EXPECT_EQ(contents(prm), expected);
    }
    CRuleSmithPrm prm;
    prm.SetSize(3);
    EXPECT_EQ(prm.WriteAt(0, 1, nullptr), 1);
    CRuleSmithPrm none;
    EXPECT_EQ(none.WriteAt(0, 0, src), 1);
}

TEST(RuleSmithPrm, StoresLengthThenBytesAndLoadsBackEqual)
{
    CRuleSmithPrm prm;
    prm.SetSize(3);
    const BYTE src[] = {0xAA, 0xBB, 0xCC};
    prm.WriteAt(0, 3, src);
    Archive out;
    prm.Serialize(out);
    EXPECT_EQ(out.bytes(), (std::vector<uint8_t>{3, 0, 0, 0, 0xAA, 0xBB, 0xCC}));

    Archive in(out.bytes());
    CRuleSmithPrm back;
    back.Serialize(in);
    EXPECT_EQ(contents(back), contents(prm));
    EXPECT_TRUE(in.atEnd());
}

TEST(RuleSmithPrm, RefusesALengthBeyondTheInputBeforeAllocating)
{
    // Read low byte first, the length is 0x7FFFFFF0, positive even as a signed 32-bit number, with
    // two bytes behind it.
    const std::vector<uint8_t> bytes = {0xF0, 0xFF, 0xFF, 0x7F, 1, 2};
    Archive in(bytes);
    CRuleSmithPrm prm;
    EXPECT_THROW(prm.Serialize(in), ArchiveError);
    EXPECT_EQ(prm.GetLength(), 0);
}

} // namespace
