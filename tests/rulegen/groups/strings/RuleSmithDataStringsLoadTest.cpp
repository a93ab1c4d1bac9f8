// Every text the Strings group writes loads into the engine: all its sets
// and subroutines together for every category, brass mode and pop-vocal
// switch, and the whole rule text the set assembles around them.

#include "StringsFixture.h"

#include "engine/rules/QuarnLoadMgr.h"
#include "engine/rules/QuarnRul.h"
#include "engine/search/SrchRegistry.h"
#include "engine/work/QuarnErr.h"
#include "engine/work/QuarnWrk.h"
#include "rulegen/framework/RuleTextLines.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>

using namespace strings_test;
using analysis_test::ForEachCombination;

namespace {

const int kWrittenSets[] = {9,   10,  18,  25,  39,  52,  54,  107, 137, 300, 301, 302, 303, 304, 305,
                            306, 163, 177, 178, 179, 190, 191, 192, 193, 194, 195, 196, 197, 198, 199,
                            296, 297, 298, 299, 452, 453, 454, 455, 456, 457, 458, 496, 497, 498, 499};

int CountLines(const std::string& text, const char* prefix)
{
    int n = 0;
    for (const std::string& line : SplitRuleTextLines(text))
        n += line.rfind(prefix, 0) == 0 ? 1 : 0;
    return n;
}

// Loads rule text; the code of the load and the rule for its counts.
int LoadRule(const std::string& text, CQuarnRul& rul, CQuarnWrk& wrk)
{
    RegisterAllSearchFunctions();
    rul.SetExpRegistry(&analysis_test::AnalysisExpRegistry::Get());
    CQuarnLoadMgr loader(&wrk, &rul);
    const std::vector<std::string> lines = SplitRuleTextLines(text);
    const int result = loader.LoadRul(CExStringList(lines.begin(), lines.end()));
    if (result != 0) {
        // What the loader posted says which line it refused.
        CExStringList posted;
        CQuarnErr::GetMsgStrList(&posted);
        for (const auto& m : posted)
            ADD_FAILURE() << std::string(m);
    }
    return result;
}

TEST(RuleSmithDataStringsLoad, EverySetAndSubroutineLoadsWithNothingLost)
{
    std::set<std::string> loaded;
    ForEachCombination([&](CRuleSmithParamSet& set) {
        std::string text = analysis_test::Generate(set, 10, true).text + analysis_test::ChordSizeSub(set);
        set.Stroke().MakeGetChordEvnt();
        text += *set.Stroke().GetRuleText();
        for (int sub : {12, 13, 14, 15, 25, 26, 27, 28, 29})
            text += Write(set.Strings(), sub, true).text;
        for (int no : kWrittenSets)
            text += Write(set.Strings(), no).text;
        if (!loaded.insert(text).second)
            return;
        CQuarnWrk wrk;
        CQuarnRul rul(&wrk, nullptr);
        ASSERT_EQ(LoadRule(text, rul, wrk), 0);
        EXPECT_EQ(static_cast<int>(rul.GetCount()), CountLines(text, "#set:"));
        EXPECT_EQ(static_cast<int>(rul.GetSubCount()), 12);
    });
    EXPECT_GT(loaded.size(), 5u);
}

TEST(RuleSmithDataStringsLoad, TheAssembledTextOfEveryCombinationCarriesTheChosenSetsAndLoads)
{
    std::set<std::string> loaded;
    ForEachCombination([&](CRuleSmithParamSet& set) {
        std::string text;
        set.BuildRuleText(text);
        // A Lumo voice of strings, sax or choir chooses the dynamics layer
        // with everything it reads; strings and choir the spiccato sets.
        const int category = set.m_iCategory;
        const bool lumo = set.m_iVoiceKind == 2;
        if (lumo && category >= 2 && category != 3) {
            for (const char* line : {"#set:193", "#set:198", "#set:199", "#set:299"})
                EXPECT_NE(text.find(std::string("\n") + line + "\n"), std::string::npos) << line;
        }
        if (lumo && (category == 2 || category == 5)) {
            EXPECT_NE(text.find("\n#set:452\n"), std::string::npos);
            EXPECT_NE(text.find("\n#sub:25\n"), std::string::npos);
        }
        if (!loaded.insert(text).second)
            return;
        CQuarnWrk wrk;
        CQuarnRul rul(&wrk, nullptr);
        ASSERT_EQ(LoadRule(text, rul, wrk), 0);
        EXPECT_EQ(static_cast<int>(rul.GetCount()), CountLines(text, "#set:"));
        EXPECT_EQ(static_cast<int>(rul.GetSubCount()), CountLines(text, "#sub:"));
    });
    EXPECT_GT(loaded.size(), 5u);
}

} // namespace

namespace {

// The assembly of a brass preset switches the string layers off in the
// working group; a reload brings them back, and assembling again chooses
// the same sets.
TEST(RuleSmithDataStringsLoad, AReloadAndASecondAssemblyChooseTheSameSets)
{
    CRuleSmithParamSet source;
    source.m_iCategory = 3;
    source.m_iVoiceKind = 2;
    const std::vector<uint8_t> bytes = source.Store();

    CRuleSmithParamSet set;
    ASSERT_TRUE(set.Load(bytes, "brass.pr5").ok);
    EXPECT_EQ(set.IsSetOn(296), 1);
    std::string first;
    set.BuildRuleText(first);
    for (int no : {190, 107, 296, 454, 455, 456, 457, 458})
        EXPECT_EQ(set.IsSetOn(no), 0) << no;
    ASSERT_TRUE(set.Load(bytes, "brass.pr5").ok);
    EXPECT_EQ(set.IsSetOn(296), 1);
    std::string second;
    set.BuildRuleText(second);
    EXPECT_EQ(second, first);
}

} // namespace
