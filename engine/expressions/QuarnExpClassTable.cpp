/*
 * Keeps the one table pointer that Get reads and Install replaces, without owning the table.
 */
#include "engine/expressions/QuarnExpClassTable.h"

namespace {

struct ClassTableState {
    const IQuarnExpClassTable* table = nullptr;
};

ClassTableState& State()
{
    // Function-local, so it is usable even by calls made during static initialization.
    static ClassTableState state;
    return state;
}

} // namespace

const IQuarnExpClassTable* IQuarnExpClassTable::Get() { return State().table; }

void IQuarnExpClassTable::Install(const IQuarnExpClassTable* table) { State().table = table; }
