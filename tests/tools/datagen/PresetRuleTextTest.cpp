// The rule text each of the program's presets assembles: the engine's loader
// takes it whole, every set its index lists among the loaded sets, and a
// guitar preset lists the Stroke group's arpeggio and cutting-mute sets its
// switches ask for.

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
#include <set>

namespace {

std::set<int> Listed(const std::string& text)
{
    std::set<int> out;
    for (const std::string& line : SplitRuleTextLines(text))
        if (line.rfind("; set:", 0) == 0)
            out.insert(std::atoi(line.c_str() + 6));
    return out;
}

TEST(PresetRuleTextTest, EveryPresetsTextLoadsWithEveryListedSet)
{
    RegisterAllSearchFunctions();
    CQuarnExpUtil::Register();
    int guitars = 0;
    for (const PresetOut& p : presettest::StandardPresets()) {
        SCOPED_TRACE(p.fileName);
        // A copy: the assembly sets fields of the set it builds from.
        CRuleSmithParamSet set;
        set = *p.set;
        std::string text;
        set.BuildRuleText(text);
        const std::vector<std::string> lines = SplitRuleTextLines(text);
        CQuarnWrk wrk;
        CQuarnRul rul(&wrk, nullptr);
        rul.SetExpRegistry(&CQuarnExpUtil::Registry());
        CQuarnLoadMgr loader(&wrk, &rul);
        ASSERT_EQ(loader.LoadRul(CExStringList(lines.begin(), lines.end())), 0);
        const std::set<int> listed = Listed(text);
        for (int no : listed)
            EXPECT_NE(rul.GetBySetNo(no), nullptr) << "set " << no << " was not loaded";

        if (set.m_iCategory != 0)
            continue;
        ++guitars;
        CRuleSmithDataStroke& stroke = set.Stroke();
        const bool mute = stroke.m_bQedChkStrokMute != 0;
        const bool arp3 = stroke.IsSetOn(125), arp4 = stroke.IsSetOn(153), pairs = stroke.IsSetOn(133);
        const bool count = stroke.IsSetOn(136), pattern = stroke.IsSetOn(138) && mute;
        const bool templ = stroke.IsSetOn(144) && mute;
        const std::pair<int, bool> exactly[] = {{153, arp4},   {125, arp3},    {133, pairs}, {136, count},
                                                {135, count}, {138, pattern}, {144, templ}};
        for (const auto& [no, on] : exactly)
            EXPECT_EQ(listed.count(no), on ? 1u : 0u) << "set " << no;
        // The Lumo mutes of other sets bring these two in as well.
        if (pattern || templ)
            EXPECT_EQ(listed.count(143), 1u);
        if (pairs || count || pattern || templ)
            EXPECT_EQ(listed.count(134), 1u);
    }
    EXPECT_GT(guitars, 0);
}

} // namespace
