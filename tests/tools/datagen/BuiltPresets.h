#pragma once
// The program's presets built once per test program, and what their recipes
// say, for the tests that read them back.

#include "rulegen/groups/RuleSmithParamSet.h"
#include "tools/datagen/Presets.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace presettest {

inline const std::vector<PresetOut>& StandardPresets()
{
    static const std::vector<PresetOut> presets = [] {
        std::vector<PresetOut> out;
        const GenResult r = BuildPresets(StandardPresetTables(), out);
        EXPECT_TRUE(r.ok) << r.message;
        return out;
    }();
    return presets;
}

// The set as its recipe left it, before it was stored.
inline CRuleSmithParamSet& BuiltSet(const std::string& fileName)
{
    for (const PresetOut& p : StandardPresets())
        if (p.fileName == fileName)
            return *p.set;
    ADD_FAILURE() << "no preset " << fileName;
    static CRuleSmithParamSet none;
    return none;
}

inline const PresetFileRow& FileRow(const std::string& fileName)
{
    const auto& files = StandardPresetTables().files;
    const auto it = std::find_if(files.begin(), files.end(), [&](const auto& f) { return f.fileName == fileName; });
    EXPECT_NE(it, files.end()) << fileName;
    return it == files.end() ? files.front() : *it;
}

} // namespace presettest
