// Feeds arbitrary bytes to the pattern-table reader. A refused table must
// say why; a table that reads is stored, and what was stored must read
// again and store to the same bytes.

#include "app/core/PatternTable.h"

#include <cstdint>
#include <cstdlib>
#include <span>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const PatternTableLoad read = ReadPatternTable(std::span<const uint8_t>(data, size), "Ptn.rtb");
    if (!read.table) {
        if (read.error.empty())
            std::abort();
        return 0;
    }
    const std::vector<uint8_t> stored = read.table->StoreBytes();
    const PatternTableLoad again = ReadPatternTable(stored, "stored.rtb");
    if (!again.table || again.table->StoreBytes() != stored)
        std::abort();
    return 0;
}
