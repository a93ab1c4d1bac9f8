/*
 * Stores a default-constructed CPtnTable and writes its bytes under that class's own FileName,
 * once the folder exists.
 */
#include "tools/datagen/PatternTable.h"

#include "app/core/PatternTable.h"
#include "tools/datagen/OutputFiles.h"

std::vector<uint8_t> MakePatternTable() { return CPtnTable().StoreBytes(); }

GenResult WritePatternTable(const std::filesystem::path& folder)
{
    if (GenResult r = MakeOutputFolder(folder); !r.ok)
        return r;
    return WriteOutputFile(folder / CPtnTable::FileName, MakePatternTable());
}
