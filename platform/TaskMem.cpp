#include "platform/TaskMem.h"

#include <cstdlib>
#include <cstring>

void* TaskMemAlloc(size_t size) { return std::malloc(size ? size : 1); }

// Most records free nothing (an event without data or name): the call into
// the allocator is saved for them.
void TaskMemFree(void* p)
{
    if (p)
        std::free(p);
}

char16_t* TaskMemWideDup(std::u16string_view s)
{
    auto* p = static_cast<char16_t*>(TaskMemAlloc((s.size() + 1) * sizeof(char16_t)));
    if (!p)
        return nullptr;
    if (!s.empty())
        std::memcpy(p, s.data(), s.size() * sizeof(char16_t));
    p[s.size()] = u'\0';
    return p;
}

void* TaskMemDup(const void* data, size_t size)
{
    if (!size)
        return nullptr;
    void* p = TaskMemAlloc(size);
    if (p)
        std::memcpy(p, data, size);
    return p;
}
