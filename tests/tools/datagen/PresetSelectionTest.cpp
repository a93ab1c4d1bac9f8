// What the presets make the rule-text assembly choose: the layer sets each
// preset's selection writes must find a velocity window (and for pop vocal a
// program) in the preset's layer table, and every layer code that a chosen
// rule writes must have its layer.

#include "BuiltPresets.h"
#include "rulegen/groups/RuleSmithGroups.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

// Each test builds its presets anew: the selection switches sets off in the
// groups.
std::vector<PresetOut> FreshPresets()
{
    std::vector<PresetOut> out;
    const GenResult r = BuildPresets(StandardPresetTables(), out);
    EXPECT_TRUE(r.ok) << r.message;
    return out;
}

struct Selection {
    CRuleSmithParamSet::SetFlags sets{};
    CRuleSmithParamSet::SubFlags subs{};
};

// The selection of a channel without pitch bends.
Selection Select(CRuleSmithParamSet& set)
{
    Selection s;
    set.SetPbFlags(1);
    set.MarkNeededSets(s.sets, s.subs);
    return s;
}

// The voice family whose layer codes and layer sets a preset's rules use:
// the category, and for brass whether the voice is a brass section or a
// trumpet, for vocal whether the layer sets take their pop-vocal form.
std::string VoiceFamily(CRuleSmithParamSet& set)
{
    switch (set.m_iCategory) {
    case 0: return "guitar";
    case 2: return "strings";
    case 3: return set.Brass().m_cLumoBrass == 1 ? "brass" : "trumpet";
    case 4: return "sax";
    case 5: return set.Strings().m_bChange_p_f_PopVocal ? "pop vocal" : "choir";
    default: return "other";
    }
}

// The window a layer set of a voice family asks the layer table for: a
// query by name, an articulation kind, or none (the set's "other" form,
// which moves every note it handles to velocity 0).
using Query = int (CRuleSmithDataLumo::*)(signed char*, signed char*) const;
struct LayerQuery {
    Query query = nullptr;
    int kind = -1;
    int variants = 1;      // pop vocal: the variant windows the set uses
    bool program = false;  // pop vocal: the set puts the syllable's program in front
};

using L = CRuleSmithDataLumo;
const std::map<std::string, std::map<int, LayerQuery>> kLayerQueries = {
    {"guitar",
     {{282, {&L::GetVeloNorm}}, {283, {&L::GetVeloDead}}, {284, {&L::GetVeloMute}}, {285, {&L::GetVeloHammer}},
      {286, {&L::GetVeloSlide}}, {287, {&L::GetVeloHarmo}}, {288, {&L::GetVeloSlap}},
      {289, {&L::GetVeloGlissDown}}, {290, {}}}},
    {"strings",
     {{282, {&L::GetVeloLegato}}, {283, {&L::GetVeloP}}, {284, {&L::GetVeloMF}}, {285, {&L::GetVeloF}},
      {286, {&L::GetVeloSpicF}}, {287, {&L::GetVeloSpicFF}}, {288, {&L::GetVeloTremolo}},
      {289, {&L::GetVeloGlissDown}}, {290, {}}}},
    {"brass",
     {{282, {&L::GetVeloAttack}}, {283, {&L::GetVeloP}}, {284, {&L::GetVeloMF}}, {285, {&L::GetVeloF}},
      {286, {&L::GetVeloScoops}}, {287, {&L::GetVeloFallsMF}}, {288, {&L::GetVeloFallsF}},
      {289, {&L::GetVeloGlissUp}}, {290, {&L::GetVeloShake}}}},
    {"trumpet",
     {{282, {&L::GetVeloLegato}}, {283, {&L::GetVeloMF}}, {284, {&L::GetVeloF}}, {285, {&L::GetVeloFF}},
      {286, {&L::GetVeloStraight}}, {287, {&L::GetVeloFalls}}, {288, {}}, {289, {&L::GetVeloGlissUp}},
      {290, {&L::GetVeloShake}}}},
    {"sax",
     {{282, {&L::GetVeloLegato}}, {283, {&L::GetVeloMP}}, {284, {&L::GetVeloMF}}, {285, {&L::GetVeloF}},
      {286, {&L::GetVeloGrowl}}, {287, {&L::GetVeloFalls}}, {288, {}}, {289, {}}, {290, {}}}},
    {"choir",
     {{282, {nullptr, 36}}, {283, {nullptr, 35}}, {284, {nullptr, 37}}, {285, {nullptr, 38}},
      {286, {nullptr, 39}}, {287, {nullptr, 40}}, {288, {nullptr, 41}}, {289, {nullptr, 42}}, {290, {}}}},
    {"pop vocal",
     {{282, {nullptr, 43, 4, true}}, {283, {nullptr, 44, 4, true}}, {284, {nullptr, 45, 4, true}},
      {285, {nullptr, 48, 4, true}}, {286, {nullptr, 49, 4, true}}, {287, {nullptr, 39, 1, true}},
      {288, {nullptr, 52, 1, true}}, {289, {nullptr, 46, 4, true}}, {290, {nullptr, 47, 4, true}},
      {291, {nullptr, 51, 4, true}}, {292, {nullptr, 53, 1, true}}, {293, {nullptr, 16, 4, false}},
      {307, {nullptr, 50, 4, true}}}},
};

const int kLayerSets[] = {282, 283, 284, 285, 286, 287, 288, 289, 290, 291, 292, 293, 307};

// The window of one variant; found means 1 <= min <= max <= 127.
bool FindsWindow(const CRuleSmithDataLumo& l, const LayerQuery& q, int variant, std::string& text)
{
    signed char min = 0, max = 0;
    int result = 1;
    if (q.query)
        result = (l.*q.query)(&min, &max);
    else if (q.kind >= 0)
        result = l.GetVeloKindVar(q.kind, variant, &min, &max);
    if (result != 0)
        min = max = 0;
    text = std::to_string(min) + "-" + std::to_string(max);
    return 1 <= min && min <= max && max <= 127;
}

TEST(PresetSelectionTest, EveryChosenLayerSetFindsItsWindowAndPopVocalItsProgram)
{
    // The layer sets each layout's selection writes.
    const std::map<std::string, std::set<int>> chosenByFile = {
        {"01.pr5", {282, 283, 284, 285, 286, 287}},
        {"04_5.pr5", {282, 283, 284, 285, 286, 287, 288}},
        {"17.pr5", {282, 283, 285, 286, 287}},
        {"18_1.pr5", {282, 283, 285, 286, 287, 288}},
        {"19.pr5", {282, 283, 284, 285, 286, 287}},
        {"49_1.pr5", {282, 283, 284, 285, 286, 287, 288, 289}},
        {"57.pr5", {282, 283, 284, 285, 286, 287, 288, 289, 290}},
        {"65.pr5", {282, 283, 284, 285, 286, 287, 289, 290}},
        {"83_1.pr5", {282, 283, 284, 285, 286, 287}},
        {"55_1.pr5", {282, 283, 284, 285, 286, 287, 288, 289}},
        {"L96_01.pr5", {282, 283, 284, 285, 286, 287, 288, 289, 290, 291, 292, 293, 307}},
    };
    for (PresetOut& p : FreshPresets()) {
        SCOPED_TRACE(p.fileName);
        CRuleSmithParamSet& set = *p.set;
        const std::string family = VoiceFamily(set);
        const Selection s = Select(set);
        EXPECT_EQ(s.sets[445], 1);
        EXPECT_EQ(s.sets[451], 0);
        if (set.m_iCategory >= 2)
            EXPECT_EQ(s.sets[299], 1);

        std::set<int> chosen;
        for (int n : kLayerSets) {
            if (!s.sets[n])
                continue;
            chosen.insert(n);
            SCOPED_TRACE("set " + std::to_string(n) + " of the " + family + " form");
            const auto& queries = kLayerQueries.at(family);
            const auto it = queries.find(n);
            ASSERT_NE(it, queries.end()) << "chosen, but its form queries no window";
            const LayerQuery& q = it->second;
            for (int v = 0; v < q.variants; ++v) {
                std::string window;
                EXPECT_TRUE(FindsWindow(set.Lumo(), q, v, window)) << "variant " << v << ": window " << window;
            }
            if (q.program) {
                signed char msb = 0, lsb = 0, program = 0;
                EXPECT_EQ(set.Lumo().GetLumoPg(q.kind, &msb, &lsb, &program), 0);
            }
        }
        if (chosenByFile.count(p.fileName))
            EXPECT_EQ(chosen, chosenByFile.at(p.fileName));
    }
}

// The last value a recipe gives a member, or the member's default.
int RecipeValue(const std::string& fileName, const std::string& member, int def)
{
    const PresetTables& t = StandardPresetTables();
    const PresetFileRow& file = presettest::FileRow(fileName);
    int value = def;
    const auto take = [&](const std::vector<PresetRow>& rows) {
        for (const PresetRow& row : rows)
            if (row.kind == PresetRow::Kind::Member && row.name == member)
                value = int(row.values[0]);
    };
    for (const std::string& name : file.families)
        for (const PresetFamily& family : t.families)
            if (family.name == name)
                take(family.rows);
    take(file.rows);
    return value;
}

std::vector<int> RecipeCycles(const std::string& fileName)
{
    std::vector<int> codes;
    for (const PresetRow& row : presettest::FileRow(fileName).rows)
        if (row.kind == PresetRow::Kind::Cycle)
            for (const PresetCycle& c : StandardPresetTables().cycles)
                if (c.name == row.name) {
                    codes.insert(codes.end(), c.fast.begin(), c.fast.end());
                    codes.insert(codes.end(), c.slow.begin(), c.slow.end());
                }
    return codes;
}

// Layer codes (note-information word 6) each rule writes, by voice family.
// Codes 0 to 11 are handled by layer set 282 + code, code 12 by set 307; for
// pop vocal, adding 50, 100 and 150 selects the p, f-with-vibrato and
// p-with-vibrato variants of a syllable.
struct CodeWriter {
    const char* family;
    int setNo;
    std::vector<int> codes;
};

std::vector<CodeWriter> CodeWriters(const std::string& fileName)
{
    // Members of the Strings group at their defaults unless the recipe sets them.
    const int start = RecipeValue(fileName, "Strings.m_cChoirDefaultLumoNo", 0);
    const int closed = RecipeValue(fileName, "Strings.m_cChangeHmmAaaLumoNoHmm", 1);
    const int open = RecipeValue(fileName, "Strings.m_cChangeHmmAaaLumoNoAaa", 6);
    std::vector<CodeWriter> writers = {
        // Every note starts on the default layer.
        {"*", 114, {start}},
        {"guitar", 12, {3}},      {"guitar", 17, {3}},      {"guitar", 33, {3}},     {"guitar", 53, {3}},
        {"guitar", 93, {4}},      {"guitar", 226, {5}},     {"guitar", 233, {1}},    {"guitar", 234, {2}},
        {"guitar", 235, {5}},     {"guitar", 237, {2}},     {"guitar", 238, {1, 2}}, {"guitar", 240, {2}},
        {"guitar", 241, {1}},     {"guitar", 258, {6}},     {"guitar", 259, {2}},
        {"strings", 199, {1, 2, 3}}, {"strings", 454, {7}}, {"strings", 54, {7}},    {"strings", 455, {5}},
        {"strings", 52, {5}},     {"strings", 456, {4}},    {"strings", 39, {4}},    {"strings", 457, {6}},
        {"strings", 458, {6}},    {"strings", 488, {7}},
        {"brass", 199, {1, 2, 3}}, {"brass", 481, {1, 2, 3}}, {"brass", 482, {0}},   {"brass", 483, {4}},
        {"brass", 484, {5, 6}},   {"brass", 485, {8}},      {"brass", 486, {4}},     {"brass", 487, {0}},
        {"brass", 488, {5, 6}},   {"brass", 489, {7}},      {"brass", 490, {6}},
        {"trumpet", 199, {1, 2, 3}}, {"trumpet", 481, {1, 2, 3}}, {"trumpet", 482, {4}}, {"trumpet", 484, {5}},
        {"trumpet", 485, {8}},    {"trumpet", 488, {5}},    {"trumpet", 489, {7}},   {"trumpet", 490, {5}},
        {"trumpet", 413, {0}},
        {"sax", 199, {1, 2, 3, 5}}, {"sax", 484, {5}},      {"sax", 488, {5}},       {"sax", 221, {4}},
        {"choir", 199, {closed, open}}, {"choir", 10, {6}}, {"choir", 454, {2}},     {"choir", 54, {2}},
        {"choir", 455, {4}},      {"choir", 52, {4}},       {"choir", 456, {4}},     {"choir", 39, {4}},
        {"choir", 18, {6, 1, 0, 6}}, {"choir", 488, {2}},
        {"pop vocal", 301, {11}},
    };
    const std::vector<int> cycles = RecipeCycles(fileName);
    writers.push_back({"pop vocal", 303, cycles});
    // The vibrato and p forms of every syllable but Hee, Bee and Wee.
    std::vector<int> vibrato, soft;
    for (int code : cycles)
        if (code != 5 && code != 6 && code != 10) {
            vibrato.push_back(code + 100);
            soft.push_back(code + 50);
        }
    writers.push_back({"pop vocal", 304, vibrato});
    writers.push_back({"pop vocal", 305, soft});
    return writers;
}

TEST(PresetSelectionTest, EveryLayerCodeAChosenRuleWritesHasItsLayer)
{
    std::set<std::pair<std::string, int>> checked;
    for (PresetOut& p : FreshPresets()) {
        SCOPED_TRACE(p.fileName);
        CRuleSmithParamSet& set = *p.set;
        const std::string family = VoiceFamily(set);
        const Selection s = Select(set);
        const auto& queries = kLayerQueries.at(family);
        for (const CodeWriter& w : CodeWriters(p.fileName)) {
            if ((w.family != family && std::string(w.family) != "*") || !s.sets[w.setNo])
                continue;
            checked.insert({family, w.setNo});
            for (int code : w.codes) {
                SCOPED_TRACE("set " + std::to_string(w.setNo) + " writes code " + std::to_string(code));
                const int base = code % 50, variant = code / 50;
                const int layerSet = base == 12 ? 307 : 282 + base;
                const auto it = queries.find(layerSet);
                ASSERT_NE(it, queries.end()) << "no layer set handles the code";
                std::string window;
                EXPECT_LT(variant, it->second.variants);
                EXPECT_TRUE(FindsWindow(set.Lumo(), it->second, variant, window)) << "window " << window;
            }
        }
    }
    // The rules whose codes the presets put to the test.
    for (const std::pair<std::string, int> expected :
         {std::pair<std::string, int>{"guitar", 93}, {"guitar", 226}, {"guitar", 258}, {"guitar", 241},
          {"strings", 199}, {"strings", 455}, {"brass", 482}, {"trumpet", 199}, {"sax", 221}, {"choir", 199},
          {"pop vocal", 303}})
        EXPECT_TRUE(checked.count(expected)) << expected.first << " " << expected.second;
}

} // namespace
