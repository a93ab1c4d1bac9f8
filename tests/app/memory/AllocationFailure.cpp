/*
 * Replaces the program's global operator new and delete so that a test can count allocations and
 * make a chosen one throw. The throwing forms go through Take or TakeAligned, which ask FailsNow
 * before they touch the heap, while the nothrow forms go straight to the C allocator. The
 * allocfail functions only set and read the four variables that FailsNow works on.
 */
#include "AllocationFailure.h"

#include <cstdlib>
#include <new>

namespace {

bool g_counting = false;
uint64_t g_counted = 0;
uint64_t g_failAt = 0; // 0: none chosen
bool g_failed = false;

// Counts one allocation that may throw; true when it is the chosen one.
bool FailsNow()
{
    // Counting and the countdown are independent: a failure can be chosen with counting stopped,
    // and the allocation that fails is still counted.
    if (g_counting)
        ++g_counted;
    // Tested before the decrement, which would wrap an unsigned 0 round to a huge count.
    if (g_failAt == 0)
        return false;
    // After FailAt(3) this goes 2, 1, 0: two allocations pass and the third fails. The 0 left
    // behind means none chosen, so later ones succeed.
    if (--g_failAt != 0)
        return false;
    g_failed = true;
    return true;
}

void* Take(std::size_t size)
{
    if (FailsNow())
        throw std::bad_alloc();
    // malloc(0) may return null, which would pass for memory running out, so one byte is asked
    // for.
    if (void* p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}

void* TakeAligned(std::size_t size, std::align_val_t align)
{
    if (FailsNow())
        throw std::bad_alloc();
    const auto a = static_cast<std::size_t>(align);
    // Rounds the size up to a multiple of the alignment, as aligned_alloc expects: 20 bytes at 16
    // become 35 / 16 * 16 = 32.
    if (void* p = std::aligned_alloc(a, (size + a - 1) / a * a))
        return p;
    throw std::bad_alloc();
}

} // namespace

namespace allocfail {

void StartCounting()
{
    g_counted = 0;
    g_counting = true;
}
void StopCounting() { g_counting = false; }
uint64_t Counted() { return g_counted; }
void FailAt(uint64_t nth)
{
    g_failAt = nth;
    g_failed = false;
}
bool Failed() { return g_failed; }
void Reset()
{
    g_failAt = 0;
    g_failed = false;
    g_counting = false;
}

} // namespace allocfail

void* operator new(std::size_t size) { return Take(size); }
void* operator new[](std::size_t size) { return Take(size); }
void* operator new(std::size_t size, std::align_val_t align) { return TakeAligned(size, align); }
void* operator new[](std::size_t size, std::align_val_t align) { return TakeAligned(size, align); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return std::malloc(size ? size : 1); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return std::malloc(size ? size : 1); }
void* operator new(std::size_t size, std::align_val_t align, const std::nothrow_t&) noexcept
{
    const auto a = static_cast<std::size_t>(align);
    return std::aligned_alloc(a, (size + a - 1) / a * a);
}
void* operator new[](std::size_t size, std::align_val_t align, const std::nothrow_t& tag) noexcept
{
    return operator new(size, align, tag);
}
// Memory from malloc and aligned_alloc alike is released by free, so each form of delete can
// ignore size and alignment.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t, const std::nothrow_t&) noexcept { std::free(p); }
