#pragma once
// Memory about to be written from one end to the other, asked of the system
// page by page in one request rather than by a fault at the first touch of
// each page. Where a fault is slow (a virtual machine whose faults go
// through the host takes about 10 µs for each), the faults of a large song's
// memory cost a third of its first read.

#include <cstddef>

// The pages lying wholly within [p, p + bytes) are made present and
// writable; their contents are left as they are. Does nothing where the
// system cannot (kernels before 5.14) or has no memory to spare at once:
// each page then comes at its first touch, as it would anyway.
void FillPages(void* p, std::size_t bytes);
