#pragma once
// The voices whose rule-text selection the tests pin: every category (0 to
// 5), both voice kinds, both brass modes and both values of the pop-vocal
// switch, each a fresh set loaded from the preset that matches it. Every
// preset is a Lumo voice (voice kind 2) and none is of the pedal category,
// so those rows change the preset's voice kind or category.

#include "BuiltPresets.h"
#include "rulegen/framework/RuleTextLines.h"
#include "rulegen/groups/RuleSmithGroups.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace presettest {

struct SelectionRow {
    int category;
    int voiceKind;
    signed char brass;  // the Brass group's m_cLumoBrass: 1 a brass section
    BOOL popVocal;      // the Strings group's m_bChange_p_f_PopVocal
    std::string preset;

    std::string Key() const
    {
        return "category " + std::to_string(category) + ", voice kind " + std::to_string(voiceKind) + ", brass " +
               std::to_string(brass) + ", pop vocal " + std::to_string(popVocal) + ": " + preset;
    }
};

// The category's first preset, for brass the first of the brass mode and
// for vocal the first of the pop-vocal switch; the pedal category starts
// from the first guitar.
inline const PresetOut& MatchingPreset(int category, signed char brass, BOOL popVocal)
{
    const int from = category == 1 ? 0 : category;
    const PresetOut* first = nullptr;
    for (const PresetOut& p : StandardPresets()) {
        if (p.set->m_iCategory != from)
            continue;
        if (!first)
            first = &p;
        if ((category != 3 || p.set->Brass().m_cLumoBrass == brass) &&
            (category != 5 || p.set->Strings().m_bChange_p_f_PopVocal == popVocal))
            return p;
    }
    EXPECT_NE(first, nullptr) << "no preset of category " << from;
    return first ? *first : StandardPresets().front();
}

inline std::vector<SelectionRow> SelectionRows()
{
    std::vector<SelectionRow> rows;
    for (int category = 0; category <= 5; ++category)
        for (int voiceKind : {1, 2})
            for (signed char brass : {1, 0})
                for (BOOL popVocal : {0, 1})
                    rows.push_back({category, voiceKind, brass, popVocal,
                                    MatchingPreset(category, brass, popVocal).fileName});
    return rows;
}

// A fresh set loaded from the row's preset, then given the row's values.
inline std::unique_ptr<CRuleSmithParamSet> LoadRow(const SelectionRow& row)
{
    auto set = std::make_unique<CRuleSmithParamSet>();
    for (const PresetOut& p : StandardPresets())
        if (p.fileName == row.preset) {
            const RuleSmithLoadResult r = set->Load(p.bytes, p.fileName);
            EXPECT_TRUE(r.ok) << r.error;
        }
    set->m_iCategory = row.category;
    set->m_iVoiceKind = row.voiceKind;
    set->Brass().m_cLumoBrass = row.brass;
    set->Strings().m_bChange_p_f_PopVocal = row.popVocal;
    // A channel without pitch bends, as the example songs have.
    set->SetPbFlags(1);
    return set;
}

// The index lines of an assembled text's header, in order.
inline std::vector<std::string> IndexLines(const std::string& text)
{
    std::vector<std::string> lines;
    for (const std::string& line : SplitRuleTextLines(text.substr(0, text.find("#init:"))))
        if (line.rfind("; set:", 0) == 0 || line.rfind("; sub:", 0) == 0)
            lines.push_back(line);
    return lines;
}

} // namespace presettest
