#pragma once
// Movable memory blocks handed between parts of the program by handle (the
// clipboard kind of data): made, locked for access, unlocked and freed. On
// this system a block never moves; the lock count only guards the pairing.

#include <cstddef>

using HGLOBAL = void*;

// A zero-filled block of size bytes; null when memory runs out.
HGLOBAL GlobalAlloc(size_t size);
// The block's bytes; each lock wants an unlock. Null for a null handle.
void* GlobalLock(HGLOBAL block);
// FALSE (0) once the last lock is undone, or when the block was not locked.
int GlobalUnlock(HGLOBAL block);
size_t GlobalSize(HGLOBAL block);
// Frees the block; null when freed (also for a null handle).
HGLOBAL GlobalFree(HGLOBAL block);
