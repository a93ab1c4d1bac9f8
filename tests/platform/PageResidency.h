#pragma once
// What the system says of memory pages: whether it can fill pages in at
// once, and which pages of a range are in memory.

#include <cstddef>
#include <sys/mman.h>
#include <unistd.h>
#include <vector>

inline std::size_t PageBytes() { return static_cast<std::size_t>(::sysconf(_SC_PAGESIZE)); }

// Kernels before 5.14 fill nothing in at once: pages then come at their
// first touch.
inline bool KernelFillsPages()
{
    void* probe = ::mmap(nullptr, PageBytes(), PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (probe == MAP_FAILED)
        return false;
    const bool fills = ::madvise(probe, PageBytes(), MADV_POPULATE_WRITE) == 0;
    ::munmap(probe, PageBytes());
    return fills;
}

// For each page of [p, p + pages * PageBytes()), whether it is in memory;
// empty when the system cannot say. p is page-aligned.
inline std::vector<bool> ResidentPages(const void* p, std::size_t pages)
{
    std::vector<unsigned char> in(pages);
    if (::mincore(const_cast<void*>(p), pages * PageBytes(), in.data()) != 0)
        return {};
    std::vector<bool> resident;
    for (unsigned char b : in)
        resident.push_back(b & 1);
    return resident;
}
