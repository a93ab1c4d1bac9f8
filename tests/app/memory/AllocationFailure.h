#pragma once
// The allocations of this test program, counted and failed on request: the
// global operator new of the program (AllocationFailure.cpp) counts every
// allocation that may throw while counting is on, and throws
// std::bad_alloc at the one a test chose, as memory running out there
// would. The nothrow forms are neither counted nor failed: what asks for
// memory that way has an answer for none already.

#include <cstdint>

namespace allocfail {

// Counting from 0, or stopped; a failure chosen is kept.
void StartCounting();
void StopCounting();
uint64_t Counted();
// The `nth` allocation counted from now (1 the next) fails, once.
void FailAt(uint64_t nth);
// Whether the chosen allocation failed; the choice is then spent.
bool Failed();
// No failure chosen nor made any more, counting stopped.
void Reset();

} // namespace allocfail
