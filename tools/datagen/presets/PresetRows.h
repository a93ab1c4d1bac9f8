#pragma once
// The words the family tables are written in: a layer slot, a switch row, a
// member row and a cycle row.

#include "tools/datagen/Presets.h"

#include <string>
#include <utility>
#include <vector>

namespace PresetRows {

// A layer on the target program itself, one velocity window.
inline PresetSlot Layer(int kind, int min, int max)
{
    PresetSlot s;
    s.kind = kind;
    s.windows[0] = {min, max};
    return s;
}

inline PresetRow On(std::vector<int> sets) { return {PresetRow::Kind::Switch, std::move(sets), "", {1}}; }
inline PresetRow Off(std::vector<int> sets) { return {PresetRow::Kind::Switch, std::move(sets), "", {0}}; }
inline PresetRow Set(std::string member, std::vector<double> values)
{
    return {PresetRow::Kind::Member, {}, std::move(member), std::move(values)};
}
inline PresetRow Cycle(std::string name) { return {PresetRow::Kind::Cycle, {}, std::move(name), {}}; }

} // namespace PresetRows
