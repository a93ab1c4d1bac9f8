#pragma once
// What the system says of memory pages: whether it can fill pages in at
// once, which pages of a range are in memory, and what a mapping was asked
// to be.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/mman.h>
#include <unistd.h>
#include <vector>

inline std::size_t PageBytes() { return static_cast<std::size_t>(::sysconf(_SC_PAGESIZE)); }

// Whether the system takes `advice` for a fresh mapping of `bytes` bytes.
inline bool KernelTakesAdvice(int advice, std::size_t bytes)
{
    void* probe = ::mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (probe == MAP_FAILED)
        return false;
    const bool takes = ::madvise(probe, bytes, advice) == 0;
    ::munmap(probe, bytes);
    return takes;
}

// Kernels before 5.14 fill nothing in at once: pages then come at their
// first touch.
inline bool KernelFillsPages() { return KernelTakesAdvice(MADV_POPULATE_WRITE, PageBytes()); }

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

// The two-letter flags ("rd", "wr", "hg" for one asked for large pages, ...)
// the system keeps for the mapping that holds p; empty when it cannot say.
inline std::vector<std::string> MappingFlags(const void* p)
{
    std::ifstream smaps("/proc/self/smaps");
    const auto at = reinterpret_cast<uintptr_t>(p);
    bool inside = false;
    for (std::string line; std::getline(smaps, line);) {
        unsigned long long from = 0, to = 0;
        if (std::sscanf(line.c_str(), "%llx-%llx ", &from, &to) == 2) {
            inside = from <= at && at < to;
        } else if (inside && line.rfind("VmFlags:", 0) == 0) {
            std::istringstream words(line.substr(8));
            std::vector<std::string> flags;
            for (std::string w; words >> w;)
                flags.push_back(w);
            return flags;
        }
    }
    return {};
}

// Whether this system lets a mapping be asked for large pages.
inline bool KernelTakesLargePageHints() { return KernelTakesAdvice(MADV_HUGEPAGE, 2 * 1024 * 1024); }

// Whether the system backs every anonymous mapping with large pages, asked
// or not: then a first touch fills a whole large page.
inline bool LargePagesAlways()
{
    std::ifstream in("/sys/kernel/mm/transparent_hugepage/enabled");
    std::string line;
    std::getline(in, line);
    return line.find("[always]") != std::string::npos;
}
