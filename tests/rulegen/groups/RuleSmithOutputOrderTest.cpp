/*
 * Pins the order in which a parameter set lists its sets and subroutines. FillSetOrder and
 * FillSubOrder write into a table the caller supplies, while InitSetOrder and InitSubOrder fill
 * the parameter set's own tables. Tables are preset to -1 or 7, so an entry a fill skips stands
 * out from the zeros that end an order. The set order depends on m_iCategory, which has to be set
 * before the fill.
 */
#include "rulegen/groups/RuleSmithParamSet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

// A number the table does not hold gives the table's size, 600 for a set table, so absence
// compares like a position. Use the result as an index only for numbers the order holds.
int IndexOf(const std::vector<int>& table, int setNo)
{
    return static_cast<int>(std::find(table.begin(), table.end(), setNo) - table.begin());
}

TEST(RuleSmithOutputOrder, TheSetOrderHolds377SetsEndedByZero)
{
    CRuleSmithParamSet set;
    std::vector<int> t(600, -1);
    // The result is the index of the last set, not the count: 377 sets fill 0 to 376.
    EXPECT_EQ(set.FillSetOrder(600, t.data()), 376);
    EXPECT_EQ(t[0], 114);
    EXPECT_EQ(t[1], 22);
    EXPECT_EQ(t[51], 113);
    EXPECT_EQ(t[236], 139);
    EXPECT_EQ(t[376], 126);
    EXPECT_EQ(t[377], 0);
    EXPECT_EQ(t[599], 0);
    // Sets some group writes but no order holds are never written.
    for (int setNo : {6, 32, 37, 48, 201, 438})
        EXPECT_EQ(IndexOf(t, setNo), 600) << setNo;
    // Each set stands once.
    std::vector<int> sorted(t.begin(), t.begin() + 377);
    // Sorting puts equal numbers side by side for adjacent_find. The zeros behind the 377 sets
    // repeat, so they are not copied.
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end());
}

TEST(RuleSmithOutputOrder, VocalVoicesMoveTheStrumAndTapSetsBehindTheChoirGateTime)
{
    CRuleSmithParamSet set;
    for (int category = 0; category <= 5; ++category) {
        SCOPED_TRACE(category);
        set.m_iCategory = category;
        std::vector<int> t(600, -1);
        EXPECT_EQ(set.FillSetOrder(600, t.data()), 376);
        EXPECT_EQ(t[376], 126);
        EXPECT_EQ(t[377], 0);
        const int after18 = IndexOf(t, 18) + 1;
        // In category 5 the sets 255, 239 and 232 stand between 18 and 306, which moves 306 from
        // the first place behind 18 to the fourth. Sets only change places, so 126 stays last at
        // 376.
        const std::vector<int> behind18(t.begin() + after18, t.begin() + after18 + 4);
        const int after236 = IndexOf(t, 236) + 1;
        const int after428 = IndexOf(t, 428) + 1;
        if (category == 5) {
            EXPECT_EQ(behind18, (std::vector<int>{255, 239, 232, 306}));
            EXPECT_EQ(t[after236], 262);
            EXPECT_EQ(t[after428], 238);
        } else {
            EXPECT_EQ(behind18, (std::vector<int>{306, 139, 297, 298}));
            EXPECT_EQ(t[after236], 232);
            EXPECT_EQ(std::vector<int>(t.begin() + after428, t.begin() + after428 + 3),
                      (std::vector<int>{255, 239, 238}));
        }
    }
}

TEST(RuleSmithOutputOrder, TheSubroutineOrderLeavesOut16)
{
    CRuleSmithParamSet set;
    std::vector<int> t(200, -1);
    // Success is 0 here, not a last index. The order is 8, then 1 to 7, 9 to 15 and 17 to 29: 28
    // numbers, which leaves 172 zeros.
    EXPECT_EQ(set.FillSubOrder(200, t.data()), 0);
    const std::vector<int> expected = {8,  1,  2,  3,  4,  5,  6,  7,  9,  10, 11, 12, 13, 14, 15,
                                       17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 0};
    EXPECT_EQ(std::vector<int>(t.begin(), t.begin() + 29), expected);
    EXPECT_EQ(std::count(t.begin(), t.end(), 0), 200 - 28);
}

// One entry short of 600 or 200 is refused: the call returns the length it was given and writes
// nothing.
TEST(RuleSmithOutputOrder, TablesTooSmallForAnOrderAreLeftAlone)
{
    CRuleSmithParamSet set;
    std::vector<int> sets(599, -1);
    EXPECT_EQ(set.FillSetOrder(599, sets.data()), 599);
    EXPECT_EQ(std::count(sets.begin(), sets.end(), -1), 599);
    std::vector<int> subs(199, -1);
    EXPECT_EQ(set.FillSubOrder(199, subs.data()), 199);
    EXPECT_EQ(std::count(subs.begin(), subs.end(), -1), 199);
}

TEST(RuleSmithOutputOrder, InitReplacesWhateverOrderTheSetHeld)
{
    CRuleSmithParamSet set;
    std::fill(std::begin(set.m_iSetOrder), std::end(set.m_iSetOrder), 7);
    std::fill(std::begin(set.m_iSubOrder), std::end(set.m_iSubOrder), 7);
    set.m_iCategory = 5;
    set.InitSetOrder();
    set.InitSubOrder();
    EXPECT_EQ(set.m_iSetOrder[0], 114);
    EXPECT_EQ(set.m_iSetOrder[377], 0);
    EXPECT_EQ(set.m_iSetOrder[599], 0);
    EXPECT_EQ(set.m_iSubOrder[0], 8);
    EXPECT_EQ(set.m_iSubOrder[28], 0);
    EXPECT_EQ(set.m_iSubOrder[199], 0);
}

} // namespace

// The upper-key range and its gate stand before every set that reads the
// gate, the guitar's pre-rest strum and tap among them.
TEST(RuleSmithOutputOrder, TheUpperKeyGateStandsBeforeTheSetsThatReadIt)
{
    CRuleSmithParamSet set;
    for (int category = 0; category <= 5; ++category) {
        SCOPED_TRACE(category);
        set.m_iCategory = category;
        std::vector<int> t(600, -1);
        set.FillSetOrder(600, t.data());
        EXPECT_LT(IndexOf(t, 296), IndexOf(t, 299));
        for (int reader : {232, 255, 163, 177, 178, 179, 282, 419, 429, 446, 447, 452, 457, 458, 459, 484, 485, 486,
                           487, 488, 489, 490, 495, 499})
            EXPECT_LT(IndexOf(t, 299), IndexOf(t, reader)) << reader;
    }
}
