#pragma once
// The one random generator of the program: a linear congruential step with
// 15-bit output, seeded from the clock unless a test fixes the seed.

#include <cstdint>

class Random15 {
public:
    static constexpr int kMax = 0x7FFF;

    Random15();
    explicit Random15(uint32_t seed) : m_state(seed) {}

    void Seed(uint32_t seed) { m_state = seed; }
    void SeedFromTime();
    // 0..32767.
    int Next()
    {
        m_state = m_state * 214013u + 2531011u;
        return static_cast<int>((m_state >> 16) & 0x7FFF);
    }

private:
    uint32_t m_state = 1;
};
