// The last place before a given one whose value is above a bound, against a
// walk back, for rows of every length around the tree's powers of two and
// every place up to and including the row's end.

#include "engine/work/QuarnMaxTree.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

size_t WalkBack(const std::vector<LONGLONG>& values, size_t before, LONGLONG bound)
{
    for (size_t i = std::min(before, values.size()); i-- > 0;)
        if (values[i] > bound)
            return i;
    return CQuarnMaxTree::kNone;
}

} // namespace

TEST(MaxTree, LastAboveAsAWalkBackFindsIt)
{
    for (size_t length : {0u, 1u, 2u, 3u, 4u, 5u, 7u, 8u, 9u, 16u, 17u}) {
        std::vector<LONGLONG> values;
        for (size_t i = 0; i < length; ++i)
            values.push_back(static_cast<LONGLONG>((i * 7) % 5) - 1); // -1..3, unordered
        CQuarnMaxTree tree;
        tree.Assign(values);
        for (size_t before = 0; before <= length + 1; ++before)
            for (LONGLONG bound : {LONGLONG{-2}, LONGLONG{-1}, LONGLONG{0}, LONGLONG{2}, LONGLONG{3}}) {
                SCOPED_TRACE("length " + std::to_string(length) + " before " + std::to_string(before) + " bound " +
                             std::to_string(bound));
                EXPECT_EQ(tree.LastAbove(before, bound), WalkBack(values, before, bound));
            }
    }
}
