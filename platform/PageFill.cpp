/*
 * Rounds the range inward to whole pages and asks the kernel to populate them.
 */
#include "platform/PageFill.h"

#include <cstdint>
#include <sys/mman.h>
#include <unistd.h>

void FillPages([[maybe_unused]] void* p, [[maybe_unused]] std::size_t bytes)
{
#ifdef MADV_POPULATE_WRITE
    static const uintptr_t page = static_cast<uintptr_t>(::sysconf(_SC_PAGESIZE));
    // With 4096-byte pages, 0x2000 bytes at 0x1010 leave only the page at 0x2000.
    const uintptr_t start = (reinterpret_cast<uintptr_t>(p) + page - 1) & ~(page - 1);
    const uintptr_t end = (reinterpret_cast<uintptr_t>(p) + bytes) & ~(page - 1);
    if (end > start)
        ::madvise(reinterpret_cast<void*>(start), end - start, MADV_POPULATE_WRITE);
#endif
}
