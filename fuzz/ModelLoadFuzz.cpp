// Feeds arbitrary bytes to the model-file reader. A refused file must say
// why; a model that reads is stored, and what was stored must read again
// and store to the same bytes.

#include "app/core/ModelFile.h"

#include <cstdint>
#include <cstdlib>
#include <span>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const ModelReadResult read = ReadModel(std::span<const uint8_t>(data, size), "fuzz.exm");
    if (!read) {
        if (read.error.empty())
            std::abort();
        return 0;
    }
    const std::vector<uint8_t> stored = StoreModel(*read.model);
    const ModelReadResult again = ReadModel(stored, "stored.exm");
    if (!again || StoreModel(*again.model) != stored)
        std::abort();
    return 0;
}
