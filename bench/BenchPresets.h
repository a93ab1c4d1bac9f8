#pragma once
// The presets the rule-generator benchmarks load and assemble: one of each
// kind the data folder ships, made in memory from its category, voice mode,
// layer kinds and switches. The bass, brass and sax ones copy the recipe
// rows of 18.pr5, 57.pr5 and 83_2.pr5 in tools/datagen/presets/ that
// shape the text; linking the data generator itself would build the whole
// application core into the benchmarks.

#include "rulegen/framework/RuleSmithDataFreeSet.h"
#include "rulegen/framework/RuleSmithDataLumo.h"
#include "rulegen/groups/RuleSmithParamSet.h"
#include "rulegen/groups/brass/RuleSmithDataBrass.h"
#include "rulegen/groups/fingering/RuleSmithDataFingering.h"
#include "rulegen/groups/stroke/RuleSmithDataStroke.h"

#include <cstdint>
#include <initializer_list>
#include <vector>

namespace BenchPresets {

// What a preset's recipe sets beyond its category and layers.
using Recipe = void (*)(CRuleSmithParamSet&);

inline void SwitchOff(CRuleSmithParamSet& set, std::initializer_list<int> sets)
{
    for (int setNo : sets)
        set.SetSetOn(setNo, 0);
}

// The bass family's rows and 18.pr5's own: bass mode, open strings, and the
// guitar sets a bass never plays.
inline void BassRows(CRuleSmithParamSet& set)
{
    set.SetSetOn(93, 1);
    set.SetSetOn(402, 1);
    set.Fingering().m_cFngrGenNum = 4;
    set.Fingering().m_cFngrOpenGenKey1 = 43;
    set.Fingering().m_cFngrOpenGenKey2 = 38;
    set.Fingering().m_cFngrOpenGenKey3 = 33;
    set.Fingering().m_cFngrOpenGenKey4 = 28;
    SwitchOff(set, {125, 133, 136, 138, 144, 145, 153, 173, 233, 234, 235, 236, 276, 280});
    SwitchOff(set, {111, 205, 206, 208, 209, 223, 224, 225, 226, 227, 228, 230, 231});
    SwitchOff(set, {2, 3, 6, 100, 115, 116, 117, 118, 200, 263});
    set.Stroke().m_bLumoBass = 1;
    set.SetSetOn(248, 1);
}

inline void BrassSectionRows(CRuleSmithParamSet& set)
{
    set.Brass().m_cLumoBrass = 1;
    SwitchOff(set, {210, 483, 484, 490});
}

// Voice kind 2 with the given layers in slots 0 upward, the pitch-bend sets
// and a free text on.
inline std::vector<uint8_t> Make(int category, std::initializer_list<int> kinds, Recipe recipe = nullptr)
{
    CRuleSmithParamSet set;
    set.m_iCategory = category;
    set.m_iVoiceKind = 2;
    CRuleSmithDataLumo& l = set.Lumo();
    int slot = 0;
    for (int kind : kinds) {
        l.SetChkLumo(slot, 1);
        l.SetCmbLumo(slot, kind);
        l.SetVeloMin(slot, 0, static_cast<signed char>(1 + 10 * slot));
        l.SetVeloMax(slot, 0, static_cast<signed char>(10 + 10 * slot));
        ++slot;
    }
    for (; slot < CRuleSmithDataLumo::kSlots; ++slot)
        l.SetChkLumo(slot, 0);
    set.SetSetOn(445, 1);
    set.SetSetOn(451, 1);
    set.FreeSet().SetOn(1);
    set.FreeSet().SetPosition(20);
    set.FreeSet().SetText("#set:47\n#name:free\n#prob:1\n");
    if (recipe)
        recipe(set);
    return set.Store();
}

inline const std::vector<uint8_t>& Guitar()
{
    static const std::vector<uint8_t> bytes = Make(0, {1, 2, 3, 6, 7, 8, 9, 10, 11});
    return bytes;
}
inline const std::vector<uint8_t>& Strings()
{
    static const std::vector<uint8_t> bytes = Make(2, {16, 13, 14, 15, 17, 18, 19, 20});
    return bytes;
}
inline const std::vector<uint8_t>& Vocal()
{
    static const std::vector<uint8_t> bytes = Make(5, {43, 44, 45, 46, 47, 48, 49, 50, 51, 52, 53, 16});
    return bytes;
}
inline const std::vector<uint8_t>& Bass()
{
    static const std::vector<uint8_t> bytes = Make(0, {1, 3, 11, 8, 9, 6, 10}, BassRows);
    return bytes;
}
inline const std::vector<uint8_t>& BrassSection()
{
    static const std::vector<uint8_t> bytes = Make(3, {21, 13, 14, 15, 22, 24, 25, 26, 23}, BrassSectionRows);
    return bytes;
}
inline const std::vector<uint8_t>& Sax()
{
    static const std::vector<uint8_t> bytes = Make(4, {16, 27, 14, 15, 31, 30});
    return bytes;
}

} // namespace BenchPresets
