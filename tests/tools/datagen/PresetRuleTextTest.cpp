// The rule text each of the program's presets assembles: the engine's loader
// takes it whole, every set its index lists among the loaded sets, and a
// guitar preset lists the Stroke group's arpeggio and cutting-mute sets its
// switches ask for; with any one switch turned on or off, every subroutine
// the text calls is written.

#include "BuiltPresets.h"

#include "engine/registry/QuarnExpUtil.h"
#include "engine/rules/QuarnLoadMgr.h"
#include "engine/rules/QuarnRul.h"
#include "engine/search/SrchRegistry.h"
#include "engine/work/QuarnWrk.h"
#include "rulegen/framework/RuleTextLines.h"
#include "rulegen/groups/RuleSmithGroups.h"
#include "rulegen/groups/RuleTextChecks.h"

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

// A user may switch any set of a preset on or off. Whatever one switch does,
// every subroutine a written set calls is written too: a set that brought a
// subroutine for another must not take it away when it goes (switching off
// the bass presets' phrase-end velocity, set 104, took away the subroutine
// their fret noise calls, and every bass conversion failed). A switch whose
// flip leaves the same sets and subroutines to write gives the preset's own
// text (the generators read no other set's switch), which the test above
// loads. The channel has no pitch bend, so that the vibrato sets are written
// too.
TEST(PresetRuleTextTest, NoSingleSwitchLeavesASubroutineCallWithoutItsSubroutine)
{
    int texts = 0;
    for (const PresetOut& p : presettest::StandardPresets()) {
        SCOPED_TRACE(p.fileName);
        const auto marked = [](CRuleSmithParamSet& set) {
            set.SetPbFlags(TRUE);
            std::pair<CRuleSmithParamSet::SetFlags, CRuleSmithParamSet::SubFlags> flags{};
            set.MarkNeededSets(flags.first, flags.second);
            return flags;
        };
        CRuleSmithParamSet preset;
        preset = *p.set;
        const auto own = marked(preset);
        for (int no = 1; no < CRuleSmithParamSet::kSetCount; ++no) {
            CRuleSmithParamSet set;
            set = *p.set;
            const int on = set.IsSetOn(no);
            set.SetSetOn(no, on ? 0 : 1);
            if (set.IsSetOn(no) == on || marked(set) == own)
                continue;
            std::string text;
            set.BuildRuleText(text);
            ++texts;
            EXPECT_EQ(ruletext_test::MissingSubroutines(text), std::set<int>{}) << "set " << no << (on ? " off" : " on");
        }
    }
    EXPECT_GT(texts, 0);
}

} // namespace
