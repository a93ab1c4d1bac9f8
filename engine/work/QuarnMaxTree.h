#pragma once
// The largest of every run of a fixed row of times, kept as a tree of
// maximums over halves, so that the last place before a given one whose
// time is above a bound is found in a number of steps that grows with the
// logarithm of the row's length instead of with the distance walked. The
// searches for the nearest earlier note that still sounds use it over the
// notes' ends. Owns copies of the times.

#include "platform/WinTypes.h"

#include <cstddef>
#include <vector>

class CQuarnMaxTree {
public:
    static constexpr size_t kNone = static_cast<size_t>(-1);

    void Assign(const std::vector<LONGLONG>& values);
    // The highest place below `before` whose value is above `bound`; kNone
    // when there is none.
    size_t LastAbove(size_t before, LONGLONG bound) const;

private:
    size_t m_leaves = 0;          // a power of two, at least the row's length
    std::vector<LONGLONG> m_max;  // node k covers nodes 2k and 2k+1; leaves from m_leaves on
};
