// The index of the rule text a bass preset assembles: a Lumo bass voice with
// its family switched on lists the Lumo bass sets its switches and its
// layer table ask for, in output order, and every other preset lists none of
// the family.

#include "BuiltPresets.h"

#include "rulegen/framework/RuleSmithDataLumo.h"
#include "rulegen/framework/RuleTextLines.h"
#include "rulegen/groups/RuleSmithGroups.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {

// The Lumo bass sets among the index lines, in their order.
std::vector<int> BassSetsListed(const std::string& text)
{
    std::vector<int> out;
    for (const std::string& line : SplitRuleTextLines(text))
        if (line.rfind("; set:", 0) == 0) {
            const int no = std::atoi(line.c_str() + 6);
            if (no == 94 || no == 95 || (no >= 240 && no <= 248))
                out.push_back(no);
        }
    return out;
}

TEST(PresetLumoBassTest, ABassPresetListsTheLumoBassSetsItSwitchesOn)
{
    int basses = 0;
    for (const PresetOut& p : presettest::StandardPresets()) {
        SCOPED_TRACE(p.fileName);
        CRuleSmithParamSet set;
        set = *p.set;
        std::string text;
        set.BuildRuleText(text);
        const CRuleSmithDataStroke& stroke = set.Stroke();
        std::vector<int> expected;
        if (set.m_iCategory == 0 && set.m_iVoiceKind == 2 && stroke.m_bLumoBass && set.Lumo().IsDead()) {
            ++basses;
            expected = {94, 95};
            if (set.Lumo().IsMute())
                expected.push_back(240);
            expected.push_back(241);
            if (stroke.m_bLumoBassPullSw)
                expected.push_back(242);
            if (stroke.m_bLumoJumpDeadSw)
                expected.push_back(243);
            expected.insert(expected.end(), {244, 245, 246});
            if (stroke.m_bLumoBassSlapSw)
                expected.push_back(247);
            expected.push_back(248);
            EXPECT_NE(text.find("; set:244(groovSlapBass)\n"), std::string::npos);
        }
        // The groove sets stand before the family; their order among
        // themselves belongs to the groove, and other sets bring them too.
        std::vector<int> listed = BassSetsListed(text);
        const auto family = std::find_if(listed.begin(), listed.end(), [](int no) { return no >= 240; });
        std::vector<int> groove(listed.begin(), family);
        std::sort(groove.begin(), groove.end());
        if (expected.empty())
            groove.clear();
        groove.insert(groove.end(), family, listed.end());
        EXPECT_EQ(groove, expected);
    }
    EXPECT_GT(basses, 0);
}

} // namespace
