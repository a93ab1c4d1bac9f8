// The hammer-on sets in the rule text of the program's presets: every
// preset, read back from its file, assembles a text that the engine loads
// whole; the guitar presets list the hammer-on sets in their order while
// string techniques may bend (the chromatic run, 33, off: the general
// hammer-on takes its notes), the bass presets only the general hammer-on,
// and no other preset lists them.

#include "BuiltPresets.h"

#include "engine/registry/QuarnExpUtil.h"
#include "engine/rules/QuarnLoadMgr.h"
#include "engine/rules/QuarnRul.h"
#include "engine/search/SrchRegistry.h"
#include "engine/work/QuarnWrk.h"
#include "rulegen/framework/RuleTextLines.h"
#include "rulegen/groups/RuleSmithGroups.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

const std::vector<int> kInOrder = {17, 12, 53};

bool IsHammerOn(int setNo) { return setNo == 12 || setNo == 17 || setNo == 33 || setNo == 53; }

// The hammer-on sets of the text's index, in the order listed.
std::vector<int> ListedHammerOns(const std::string& text)
{
    std::vector<int> out;
    for (const std::string& line : SplitRuleTextLines(text))
        if (line.rfind("; set:", 0) == 0 && IsHammerOn(std::atoi(line.c_str() + 6)))
            out.push_back(std::atoi(line.c_str() + 6));
    return out;
}

TEST(PresetHammerOnTest, EveryPresetsTextLoadsWholeAndGuitarsListTheHammerOnsInOrder)
{
    RegisterAllSearchFunctions();
    CQuarnExpUtil::Register();
    for (const PresetOut& preset : presettest::StandardPresets()) {
        SCOPED_TRACE(preset.fileName);
        CRuleSmithParamSet set;
        const RuleSmithLoadResult loaded = set.Load(preset.bytes, preset.fileName);
        ASSERT_TRUE(loaded.ok) << loaded.error;
        // A bassist hammers a step up but plays no trills or lead figures.
        const bool bass = set.m_iCategory == 0 && set.Stroke().m_bLumoBass;
        const bool guitar = set.m_iCategory == 0 && !bass;
        const std::vector<int> expected = guitar ? kInOrder : bass ? std::vector<int>{12} : std::vector<int>();
        set.SetPbFlags(1);
        std::string text;
        set.BuildRuleText(text);
        EXPECT_EQ(ListedHammerOns(text), expected);
        // Other instruments have their hammer-on switches taken off.
        for (int setNo : {12, 17, 33, 53})
            EXPECT_EQ(set.IsSetOn(setNo), std::count(expected.begin(), expected.end(), setNo) ? 1 : 0) << setNo;

        const std::vector<std::string> lines = SplitRuleTextLines(text);
        int sets = 0;
        for (const std::string& line : lines)
            sets += line.rfind("#set:", 0) == 0 ? 1 : 0;
        CQuarnWrk wrk;
        CQuarnRul rul(&wrk, nullptr);
        rul.SetExpRegistry(&CQuarnExpUtil::Registry());
        CQuarnLoadMgr loader(&wrk, &rul);
        EXPECT_EQ(loader.LoadRul(CExStringList(lines.begin(), lines.end())), 0);
        EXPECT_EQ(rul.GetCount(), sets) << "a set was left out";
        for (int setNo : ListedHammerOns(text))
            EXPECT_NE(rul.GetBySetNo(setNo), nullptr) << setNo;
    }
}

TEST(PresetHammerOnTest, AChannelWithPitchBendsGetsNoHammerOnUnlessThePresetProcessesThem)
{
    CRuleSmithParamSet set;
    ASSERT_TRUE(set.Load(presettest::StandardPresets().front().bytes, "01.pr5").ok);
    ASSERT_EQ(set.m_iCategory, 0);
    for (const BOOL pbProc : {0, 1}) {
        SCOPED_TRACE(pbProc);
        set.Common().m_bPbProc = pbProc;
        set.SetPbFlags(0);
        std::string text;
        set.BuildRuleText(text);
        EXPECT_EQ(ListedHammerOns(text), (pbProc ? kInOrder : std::vector<int>()));
    }
}

} // namespace
