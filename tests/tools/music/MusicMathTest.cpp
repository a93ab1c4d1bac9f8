/*
 * Checks MusicMath's rank correlation, ranking, median and standard deviation against fixed
 * expected values. The tests also pin down which inputs have no answer and give an empty optional:
 * a constant sample, fewer than two pairs, unequal sizes or an empty list.
 */
#include "tools/music/MusicMath.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

using Values = std::vector<double>;

TEST(MusicMath, SpearmanRanksTiesByTheirMeanRank)
{
    struct Case {
        const char* name;
        Values x, y;
        std::optional<double> r;
    };
    // Without ties r is 1 - 6 * sum(d^2) / (n * (n^2 - 1)); the two swaps give four rank
    // differences of 1, so 1 - 24 / 120 = 0.8.
    const Case cases[] = {
        {"same order", {1, 2, 3, 4}, {1, 4, 9, 16}, 1.0},
        {"reversed", {1, 2, 3}, {30, 20, 10}, -1.0},
        {"two swaps", {10, 20, 30, 40, 50}, {2, 1, 4, 3, 5}, 0.8},
        // y ranks 1, 2, 3.5, 5, 3.5.
        {"a tie in one sample", {1, 2, 3, 4, 5}, {5, 6, 7, 8, 7}, 0.8207826816681233},
        {"ties in both that cancel", {1, 1, 2, 2}, {1, 2, 1, 2}, 0.0},
        {"one sample constant", {1, 2, 3}, {7, 7, 7}, std::nullopt},
        {"one pair", {1}, {2}, std::nullopt},
        {"sizes differ", {1, 2, 3}, {1, 2}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<double> r = MusicMath::Spearman(c.x, c.y);
        // Leaves the test on a mismatch, so *c.r below is not read while empty.
        ASSERT_EQ(r.has_value(), c.r.has_value());
        if (r) {
            EXPECT_NEAR(*r, *c.r, 1e-12);
        }
    }
}

TEST(MusicMath, RanksCountFromOneAndShareTies)
{
    EXPECT_EQ(MusicMath::Ranks({30, 10, 20, 10, 10}), (Values{5, 2, 4, 2, 2}));
    EXPECT_EQ(MusicMath::Ranks({}), Values{});
}

TEST(MusicMath, MedianTakesTheMiddleOrTheMeanOfTwo)
{
    struct Case {
        Values values;
        std::optional<double> median;
    };
    const Case cases[] = {
        {{}, std::nullopt}, {{3}, 3.0}, {{5, 1, 3}, 3.0}, {{4, 1, 3, 2}, 2.5}, {{9, 2, 7, 2}, 4.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.values));
        EXPECT_EQ(MusicMath::Median(c.values), c.median);
    }
}

TEST(MusicMath, StdDevIsThePopulations)
{
    // The squared deviations from the mean 5 sum to 32, and 32 / 8 = 4 has the root 2; dividing by
    // n - 1 would give about 2.14.
    EXPECT_EQ(MusicMath::StdDev({2, 4, 4, 4, 5, 5, 7, 9}), 2.0);
    EXPECT_EQ(MusicMath::StdDev({6}), 0.0);
    EXPECT_EQ(MusicMath::StdDev({}), std::nullopt);
}

} // namespace
