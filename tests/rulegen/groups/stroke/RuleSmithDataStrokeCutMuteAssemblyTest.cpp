// The arpeggio and cutting-mute sets in a guitar channel's whole rule text:
// the switches bring in the sets with their helpers, the index lists them in
// output order, and the engine's loader takes every set the index lists.

#include "engine/registry/QuarnExpUtil.h"
#include "engine/rules/QuarnLoadMgr.h"
#include "engine/rules/QuarnRul.h"
#include "engine/search/SrchRegistry.h"
#include "engine/work/QuarnWrk.h"
#include "rulegen/framework/RuleTextLines.h"
#include "rulegen/groups/RuleSmithGroups.h"
#include "rulegen/groups/RuleSmithParamSet.h"
#include "rulegen/groups/SetMarks.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <vector>

namespace {

const std::set<int> kCutMuteFamily = {153, 125, 135, 143, 133, 136, 138, 144, 134};

// The set numbers of the index lines, in their order.
std::vector<int> ListedCutMuteSets(const std::string& text)
{
    std::vector<int> out;
    for (const std::string& line : SplitRuleTextLines(text))
        if (line.rfind("; set:", 0) == 0)
            out.push_back(std::atoi(line.c_str() + 6));
    return out;
}

std::vector<int> Of(const std::vector<int>& listed, const std::set<int>& wanted)
{
    std::vector<int> out;
    for (int no : listed)
        if (wanted.count(no))
            out.push_back(no);
    return out;
}

// Loads the text; every set its index lists must be in the loaded rule.
void ExpectLoadsWhole(const std::string& text)
{
    const std::vector<std::string> lines = SplitRuleTextLines(text);
    CQuarnWrk wrk;
    CQuarnRul rul(&wrk, nullptr);
    rul.SetExpRegistry(&CQuarnExpUtil::Registry());
    CQuarnLoadMgr loader(&wrk, &rul);
    ASSERT_EQ(loader.LoadRul(CExStringList(lines.begin(), lines.end())), 0);
    for (int no : ListedCutMuteSets(text))
        EXPECT_NE(rul.GetBySetNo(no), nullptr) << "set " << no << " was not loaded";
}

TEST(RuleSmithDataStrokeCutMuteAssembly, TheSwitchesBringTheirSetsInOutputOrderAndTheyLoad)
{
    RegisterAllSearchFunctions();
    CQuarnExpUtil::Register();
    struct Case {
        const char* name;
        std::vector<int> on;
        std::vector<int> listed;
    };
    const Case cases[] = {
        {"all of them", {125, 153, 133, 136, 138, 144}, {153, 125, 135, 143, 133, 136, 138, 144, 134}},
        {"the arpeggios", {125, 153}, {153, 125}},
        {"the strum-pair mute", {133}, {133, 134}},
        {"the count mute", {136}, {135, 136, 134}},
        {"the template mute", {144}, {143, 144, 134}},
    };
    for (const Case& c : cases)
        for (int voiceKind = 0; voiceKind <= 2; ++voiceKind) {
            SCOPED_TRACE(testing::Message() << c.name << ", voice kind " << voiceKind);
            CRuleSmithParamSet set;
            set.m_iCategory = 0;
            set.m_iVoiceKind = voiceKind;
            SetMarks::SwitchAllOff(set);
            for (int no : c.on)
                set.SetSetOn(no, 1);
            std::string text;
            set.BuildRuleText(text);
            const std::vector<int> listed = ListedCutMuteSets(text);
            EXPECT_EQ(Of(listed, kCutMuteFamily), c.listed);
            ExpectLoadsWhole(text);
        }
}

TEST(RuleSmithDataStrokeCutMuteAssembly, OtherInstrumentsTakeNoneOfThem)
{
    for (int category : {2, 3, 4, 5}) {
        SCOPED_TRACE(category);
        CRuleSmithParamSet set;
        set.m_iCategory = category;
        for (int no : {125, 153, 133, 136, 138, 144})
            set.SetSetOn(no, 1);
        std::string text;
        set.BuildRuleText(text);
        EXPECT_EQ(Of(ListedCutMuteSets(text), kCutMuteFamily), std::vector<int>{});
    }
}

} // namespace
