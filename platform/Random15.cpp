#include "platform/Random15.h"

#include <atomic>
#include <chrono>

namespace {

// splitmix64's finaliser: every bit of the input reaches every bit of the result.
uint64_t Mix64(uint64_t x)
{
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

} // namespace

Random15::Random15() { SeedFromTime(); }

// The generator's first draws follow its seed closely: seeds a few seconds
// apart gave nearly the same first values. The seed is therefore taken from
// the high-resolution clock and hashed, with a count of the calls so that two
// seeds taken within one clock tick differ too.
void Random15::SeedFromTime()
{
    if (m_fixed)
        return;
    static std::atomic<uint64_t> calls{0};
    const auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    const uint64_t mixed = Mix64(static_cast<uint64_t>(ticks) ^ Mix64(calls.fetch_add(1)));
    m_state = static_cast<uint32_t>(mixed ^ (mixed >> 32));
}
