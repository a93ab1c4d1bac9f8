#pragma once
// Memory that crosses the host interface: the side that allocates hands it
// over, the receiver frees it with TaskMemFree.

#include <cstddef>
#include <string_view>

void* TaskMemAlloc(size_t size);
void TaskMemFree(void* p);
// A task-allocated, zero-terminated UTF-16 copy; null when memory runs out.
char16_t* TaskMemWideDup(std::u16string_view s);
// A task-allocated copy of bytes; null when memory runs out or size is 0.
void* TaskMemDup(const void* data, size_t size);
