#pragma once
// Tick arithmetic the expression families share. Several rules take a
// work event's time "in its low 32 bits" plus a signed offset, as the
// 32-bit platform computed it: those sums are made here in 64 bits with an
// explicit wrap to a signed 32-bit value, so a long song behaves as it did
// there instead of by accident.

#include "platform/WinTypes.h"

#include <cstdint>

namespace QuarnExpTick {

constexpr LONGLONG kNoTime = 0x7FFFFFFFFFFFFFFF;

// The low 32 bits of the time plus the offset, as a signed 32-bit sum.
inline LONGLONG Low32Sum(LONGLONG time, LONG offset)
{
    return static_cast<int32_t>(static_cast<uint32_t>(time) + static_cast<uint32_t>(offset));
}

// The same, a negative sum becoming 0.
inline LONGLONG Low32SumAt0(LONGLONG time, LONG offset)
{
    const LONGLONG t = Low32Sum(time, offset);
    return t < 0 ? 0 : t;
}

// A time below 0 becomes 0.
inline LONGLONG AtLeast0(LONGLONG t)
{
    return t < 0 ? 0 : t;
}

// A 64-bit sum that stays below the top of the range (where no time is
// set) instead of overflowing; a negative sum becomes 0.
inline LONGLONG SumAt0(LONGLONG time, LONG offset)
{
    if (offset > 0 && time > kNoTime - offset)
        return kNoTime;
    return AtLeast0(time + offset);
}

} // namespace QuarnExpTick
