// The allocator's own settings, which jemalloc reads as the program starts.
// Linked into the programs that use jemalloc only (volantrix_use_allocator):
// a library cannot carry it, as nothing there refers to it.
//
// Its memory on large pages: a conversion touches its heap from end to end,
// and where a page fault is slow (a virtual machine whose faults go through
// the host) the first touch of every small page took a fifth of the time of
// the whole process for the example song. With large pages the example song
// converts in about 15 % less CPU time (4,200 faults down to 1,700) and a
// five-minute band of sixteen channels at eight times its length in 8 %
// less, for 2 to 10 % more peak memory, and the same bytes written.
//
// Its thread cache deeper and collected less often: a conversion frees a
// channel's rule and work copies (some hundred thousand objects) at once and
// makes the next channel's as fast, and with the default depth and a
// collection every 64 KiB of requests the cache went back to the arena and
// filled again from it over and over, a third of the allocator's work. With
// bins of eight times a slab's objects, 64 to 512, and a collection every
// 4 MiB the example song takes 831.7 M instructions where it took 847.8 M,
// with the same bytes written.
//
// The bins four times deeper again, 32 slabs' objects up to 2,048: the rule
// of a channel alone holds some hundred objects a set over a hundred sets,
// most of a few sizes, and every bin of 512 that filled as a rule was freed
// went back to the arena in halves, then filled from it again as the next
// channel's rule was compiled. The example song takes 522.8 M instructions
// where it took 526.7 M, the band song 5,881.7 M where it took 5,902.9 M;
// the band song x8 peaks as before (about 340 MB), with the same bytes.
//
// Its heap grown 2 MiB at a time. jemalloc takes memory from the system in
// steps of growing size (2, 2.5, 3, 3.5, 4 MiB and on), and the system
// places a mapping on a large-page boundary only when its length is a whole
// number of large pages: the steps in between laid their memory across the
// boundaries, where it can only have small pages, and the example song took
// 790 page faults where it takes 420 with steps of one large page each. A
// request larger than a step still takes what it needs; a library that does
// not know the setting keeps its own steps.
//
// The setting is made before any other object of the program is built: in
// the program linked whole, a table built before it had the heap take its
// 2.5 MiB step, so that the next was 3 MiB, across large-page boundaries
// (the example song took 412 page faults where it takes 286, the band song
// 777 where it takes 318).

#include <cstddef>
#include <cstdio>

extern "C" {
extern const char* malloc_conf;
const char* malloc_conf = "thp:always,tcache_nslots_small_min:64,tcache_nslots_small_max:2048,lg_tcache_nslots_mul:5,"
                          "tcache_gc_incr_bytes:4194304,tcache_gc_delay_bytes:4194304";
}

extern "C" int mallctl(const char* name, void* oldp, size_t* oldlenp, void* newp, size_t newlen);

namespace {

struct HeapGrowth {
    HeapGrowth()
    {
        // The arena of the program's one thread.
        unsigned arena = 0;
        size_t size = sizeof(arena);
        if (mallctl("thread.arena", &arena, &size, nullptr, 0) != 0)
            return;
        char name[64];
        std::snprintf(name, sizeof(name), "arena.%u.retain_grow_limit", arena);
        size_t step = size_t(2) << 20;
        mallctl(name, nullptr, nullptr, &step, sizeof(step));
    }
};

__attribute__((init_priority(101))) const HeapGrowth heapGrowth;

} // namespace
