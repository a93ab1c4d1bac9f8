/*
 * Each block is one heap allocation with a small header in front, which keeps the size and lock
 * count that the other calls read back through the handle.
 */
#include "platform/GlobalMem.h"

#include <cstdlib>
#include <new>

namespace {

// The handle points at this header; the bytes follow it.
struct GlobalBlock {
    size_t size;
    int locks;
};

// Rounds the header up to the strictest alignment so that the bytes after it suit any ordinary
// type: with an alignment of 16, 12 bytes become 16.
constexpr size_t HeaderBytes = (sizeof(GlobalBlock) + alignof(std::max_align_t) - 1) / alignof(std::max_align_t) *
                               alignof(std::max_align_t);

GlobalBlock* BlockOf(HGLOBAL handle) { return static_cast<GlobalBlock*>(handle); }

} // namespace

HGLOBAL GlobalAlloc(size_t size)
{
    // Without this test the sum below could wrap and allocate too little.
    if (size > static_cast<size_t>(-1) - HeaderBytes)
        return nullptr;
    void* memory = std::calloc(1, HeaderBytes + size);
    if (!memory)
        return nullptr;
    return new (memory) GlobalBlock{size, 0};
}

void* GlobalLock(HGLOBAL block)
{
    if (!block)
        return nullptr;
    ++BlockOf(block)->locks;
    return static_cast<char*>(block) + HeaderBytes;
}

int GlobalUnlock(HGLOBAL block)
{
    if (!block || BlockOf(block)->locks == 0)
        return 0;
    return --BlockOf(block)->locks > 0 ? 1 : 0;
}

size_t GlobalSize(HGLOBAL block) { return block ? BlockOf(block)->size : 0; }

HGLOBAL GlobalFree(HGLOBAL block)
{
    std::free(block);
    return nullptr;
}
