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
extern "C" {
extern const char* malloc_conf;
const char* malloc_conf = "thp:always";
}
