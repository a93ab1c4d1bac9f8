#include "engine/work/QuarnMaxTree.h"

#include <algorithm>
#include <limits>

void CQuarnMaxTree::Assign(const std::vector<LONGLONG>& values)
{
    m_leaves = 1;
    while (m_leaves < values.size())
        m_leaves *= 2;
    m_max.assign(2 * m_leaves, std::numeric_limits<LONGLONG>::min());
    std::copy(values.begin(), values.end(), m_max.begin() + static_cast<std::ptrdiff_t>(m_leaves));
    for (size_t k = m_leaves - 1; k >= 1; --k)
        m_max[k] = std::max(m_max[2 * k], m_max[2 * k + 1]);
}

size_t CQuarnMaxTree::LastAbove(size_t before, LONGLONG bound) const
{
    before = std::min(before, m_leaves);
    // The places 0..before-1 split into whole nodes, met here from the
    // right: the first whose maximum is above the bound holds the answer.
    // The whole row is the root's (hi 2 at the top level).
    for (size_t lo = m_leaves, hi = m_leaves + before; lo < hi; lo /= 2, hi /= 2) {
        if (!(hi & 1) && hi != 2)
            continue;
        size_t node = --hi;
        if (m_max[node] <= bound)
            continue;
        while (node < m_leaves)
            node = m_max[2 * node + 1] > bound ? 2 * node + 1 : 2 * node;
        return node - m_leaves;
    }
    return kNone;
}
