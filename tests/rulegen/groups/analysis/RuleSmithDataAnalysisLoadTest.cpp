// Every text the analysis group writes loads into the engine: for every
// instrument category, both voice kinds, both brass modes and both values of
// the pop-vocal switch, the sets and subroutines of the group together load
// with no set or subroutine lost, and so does the whole rule text the set
// assembles around them; every class they name exists.

#include "AnalysisFixture.h"
#include "rulegen/groups/RuleTextChecks.h"

#include "engine/rules/QuarnLoadMgr.h"
#include "engine/rules/QuarnRul.h"
#include "engine/work/QuarnWrk.h"
#include "engine/rules/QuarnSrchUtil.h"
#include "rulegen/groups/brass/RuleSmithDataBrass.h"
#include "rulegen/framework/RuleTextLines.h"
#include "rulegen/groups/strings/RuleSmithDataStrings.h"

#include <gtest/gtest.h>

#include <functional>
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

using ruletext_test::UnknownClasses;

TEST(RuleSmithDataAnalysisLoad, TheAssembledTextOfEveryCombinationLoadsWithNothingLost)
{
    std::set<std::string> loaded;
    ForEachCombination([&](CRuleSmithParamSet& set) {
        // As the set stands, then with every switch of every group on.
        for (BOOL allOn : {0, 1}) {
            SCOPED_TRACE(allOn ? "every switch on" : "default switches");
            if (allOn)
                set.SetAllSetOn(1);
            std::string text;
            set.BuildRuleText(text);
            ASSERT_GT(CountLines(text, "#set:"), 30);
            // The chord-size subroutine is in: the voice sets call it.
            EXPECT_NE(text.find("\n#sub:19\n"), std::string::npos);
            if (!loaded.insert(text).second)
                continue;
            ruletext_test::ExpectLoadsWhole(text);
        }
    });
    EXPECT_GT(loaded.size(), 10u);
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
    EXPECT_EQ(UnknownClasses("#exp1:CQuarnExpNoSuch_2(&_evnt1)\nCQuarnSrch( CQuarnOther CQuarnExp"),
              std::set<std::string>{"CQuarnExpNoSuch_2"});
}

} // namespace
