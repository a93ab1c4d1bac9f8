// Every text the analysis group writes loads into the engine: for every
// instrument category, both voice kinds, both brass modes and both values of
// the pop-vocal switch, the sets and subroutines of the group together load
// with no set or subroutine lost, and so does the whole rule text the set
// assembles around them; every class they name exists.

#include "AnalysisFixture.h"

#include "engine/rules/QuarnLoadMgr.h"
#include "engine/rules/QuarnRul.h"
#include "engine/work/QuarnWrk.h"
#include "engine/rules/QuarnSrchUtil.h"
#include "rulegen/groups/brass/RuleSmithDataBrass.h"
#include "rulegen/framework/RuleTextLines.h"
#include "rulegen/groups/strings/RuleSmithDataStrings.h"

#include <gtest/gtest.h>

#include <functional>
#include <regex>
#include <set>

using namespace analysis_test;

namespace {

const int kAllSets[] = {19,  20,  21,  22,  23,  24,  26,  27,  28,  29,  30,  31,  32,  34,  35,  36,  38,  55,
                        56,  57,  58,  64,  65,  66,  67,  68,  69,  70,  71,  72,  73,  74,  75,  76,  77,  78,
                        79,  98,  113, 114, 119, 121, 126, 139, 166, 167, 168, 169, 170, 171, 175, 176, 201, 282,
                        283, 284, 285, 286, 287, 288, 289, 290, 291, 292, 293, 294, 307, 445, 451};
const int kAllSubs[] = {9, 10, 11, 24};

struct Texts {
    std::string text;
    int sets = 0;
    int subs = 0;
};

// Every subroutine, then every set the group writes for the set as it stands.
Texts AllTexts(CRuleSmithParamSet& set)
{
    Texts t;
    t.text = ChordSizeSub(set);
    ++t.subs;
    for (int sub : kAllSubs) {
        const Written w = Generate(set, sub, true);
        EXPECT_EQ(w.result, 0) << "sub " << sub;
        t.text += w.text;
        t.subs += w.text.find("#sub:") != std::string::npos ? 1 : 0;
    }
    for (int no : kAllSets) {
        const Written w = Generate(set, no);
        if (w.result != 0)
            continue;
        t.text += w.text;
        t.sets += w.text.find("#set:") != std::string::npos ? 1 : 0;
    }
    return t;
}

TEST(RuleSmithDataAnalysisLoad, EveryCombinationLoadsWithNothingLost)
{
    // Many combinations write the same text; each text is loaded once.
    std::set<std::string> loaded;
    ForEachCombination([&](CRuleSmithParamSet& set) {
        const Texts t = AllTexts(set);
        ASSERT_GT(t.sets, 60);
        if (!loaded.insert(t.text).second)
            return;
        AnalysisEngine eng;
        ASSERT_EQ(eng.Load(Work("w1:1/1/0, Note, 60, 240\n"), t.text), 0);
        EXPECT_EQ(static_cast<int>(eng.rul.GetCount()), t.sets);
        EXPECT_EQ(static_cast<int>(eng.rul.GetSubCount()), t.subs);
    });
    EXPECT_EQ(loaded.size(), 8u) << "the articulation-model texts, and seven Lumo Voice texts";
}

// The lines of a text that start with the prefix.
int CountLines(const std::string& text, const char* prefix)
{
    int n = 0;
    for (const std::string& line : SplitRuleTextLines(text))
        n += line.rfind(prefix, 0) == 0 ? 1 : 0;
    return n;
}

// Every search or expression class a text names that neither the factory
// nor the expression registry knows.
std::set<std::string> UnknownClasses(const std::string& text)
{
    RegisterAllSearchFunctions();
    std::set<std::string> unknown;
    const std::regex cls("CQuarn(Srch|Exp)[A-Za-z0-9_]+");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), cls); it != std::sregex_iterator(); ++it) {
        const std::string name = it->str();
        bool known = false;
        if (name.rfind("CQuarnExp", 0) == 0) {
            known = AnalysisExpRegistry::Knows(name);
        } else {
            int inNum = 0, outNum = 0;
            int in[CQuarnSrchUtil::kMaskSlots] = {}, out[CQuarnSrchUtil::kMaskSlots] = {};
            known = CQuarnSrchUtil::GetArgmentInfo(CExString(name), &inNum, in, &outNum, out) == 0;
        }
        if (!known)
            unknown.insert(name);
    }
    return unknown;
}

TEST(RuleSmithDataAnalysisLoad, TheAssembledTextOfEveryCombinationLoadsWithNothingLost)
{
    std::set<std::string> loaded;
    ForEachCombination([&](CRuleSmithParamSet& set) {
        std::string text;
        set.BuildRuleText(text);
        const int sets = CountLines(text, "#set:");
        ASSERT_GT(sets, 30);
        // The chord-size subroutine is in: the voice sets call it.
        EXPECT_NE(text.find("\n#sub:19\n"), std::string::npos);
        if (!loaded.insert(text).second)
            return;
        EXPECT_EQ(UnknownClasses(text), std::set<std::string>{});
        CQuarnWrk wrk;
        CQuarnRul rul(&wrk, nullptr);
        rul.SetExpRegistry(&AnalysisExpRegistry::Get());
        CQuarnLoadMgr loader(&wrk, &rul);
        const std::vector<std::string> lines = SplitRuleTextLines(text);
        ASSERT_EQ(loader.LoadRul(CExStringList(lines.begin(), lines.end())), 0);
        EXPECT_EQ(static_cast<int>(rul.GetCount()), sets);
        EXPECT_EQ(static_cast<int>(rul.GetSubCount()), CountLines(text, "#sub:"));
    });
    EXPECT_GT(loaded.size(), 5u);
}

TEST(RuleSmithDataAnalysisLoad, EveryClassNamedExists)
{
    std::string all;
    for (int category : {0, 3, 5})
        for (int voiceKind : {1, 2}) {
            CRuleSmithParamSet set;
            set.m_iCategory = category;
            set.m_iVoiceKind = voiceKind;
            all += AllTexts(set).text;
        }
    EXPECT_EQ(UnknownClasses(all), std::set<std::string>{});
    // A name the factory does not know is seen.
    EXPECT_EQ(UnknownClasses(all + "#func1:CQuarnSrchNoSuchThing( 1, &_val1)\n"),
              std::set<std::string>{"CQuarnSrchNoSuchThing"});
}

} // namespace
