#pragma once
// The wall time of one call, for what a benchmark reports beside its timed
// loop (the first run or pass over memory the process never touched).

#include <chrono>

template <class F>
double MillisecondsOf(F&& f)
{
    const auto start = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}
