#pragma once
// The one random generator of the program: a linear congruential step with
// 15-bit output, seeded from the clock unless a test or the user fixes the
// seed. A fixed seed holds: seeding from the clock later (as each new
// conversion core does) leaves it alone, so a fixed seed gives the same
// conversion every time.

#include <cstdint>

class Random15 {
public:
    static constexpr int kMax = 0x7FFF;

    Random15();
    explicit Random15(uint32_t seed) : m_state(seed), m_fixed(true) {}

    void Seed(uint32_t seed)
    {
        m_state = seed;
        m_fixed = true;
    }
    // Nothing once a seed was fixed.
    void SeedFromTime();
    // 0..32767.
    int Next()
    {
        if (m_holding)
            return m_held;
        m_state = m_state * 214013u + 2531011u;
        return static_cast<int>((m_state >> 16) & 0x7FFF);
    }
    // Every draw answers `value` (0..32767) and the sequence stands still
    // until Release, seeding or not. The inert-set check compares two
    // conversions whose rule sets draw a different number of times; a moving
    // sequence would tell them apart by the count of draws alone.
    void Hold(int value)
    {
        m_held = value & kMax;
        m_holding = true;
    }
    void Release() { m_holding = false; }

private:
    uint32_t m_state = 1;
    bool m_fixed = false;
    bool m_holding = false;
    int m_held = 0;
};
