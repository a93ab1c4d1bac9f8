// Every text the analysis group writes loads into the engine: for every
// instrument category, both voice kinds, both brass modes and both values of
// the pop-vocal switch, the sets and subroutines of the group together load
// with no set or subroutine lost, and every class they name exists.

#include "AnalysisFixture.h"

#include "engine/rules/QuarnRul.h"
#include "engine/rules/QuarnSrchUtil.h"
#include "rulegen/groups/brass/RuleSmithDataBrass.h"
#include "rulegen/groups/strings/RuleSmithDataStrings.h"

#include <gtest/gtest.h>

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
    for (int category : {0, 2, 3, 4, 5})
        for (int voiceKind : {1, 2})
            for (signed char brass : {1, 0})
                for (BOOL popVocal : {0, 1}) {
                    SCOPED_TRACE(testing::Message() << "category " << category << ", voice kind " << voiceKind
                                                    << ", brass " << int(brass) << ", pop vocal " << popVocal);
                    CRuleSmithParamSet set;
                    set.m_iCategory = category;
                    set.m_iVoiceKind = voiceKind;
                    set.Brass().m_cLumoBrass = brass;
                    set.Strings().m_bChange_p_f_PopVocal = popVocal;
                    const Texts t = AllTexts(set);
                    ASSERT_GT(t.sets, 60);
                    if (!loaded.insert(t.text).second)
                        continue;

                    AnalysisEngine eng;
                    ASSERT_EQ(eng.Load(Work("w1:1/1/0, Note, 60, 240\n"), t.text), 0);
                    EXPECT_EQ(static_cast<int>(eng.rul.GetCount()), t.sets);
                    EXPECT_EQ(static_cast<int>(eng.rul.GetSubCount()), t.subs);
                }
    EXPECT_EQ(loaded.size(), 8u) << "the articulation-model texts, and seven Lumo Voice texts";
}

TEST(RuleSmithDataAnalysisLoad, EveryClassNamedExists)
{
    RegisterAllSearchFunctions();
    std::set<std::string> names;
    for (int category : {0, 3, 5})
        for (int voiceKind : {1, 2}) {
            CRuleSmithParamSet set;
            set.m_iCategory = category;
            set.m_iVoiceKind = voiceKind;
            const std::string text = AllTexts(set).text;
            const std::regex cls("CQuarn(Srch|Exp)[A-Za-z0-9_]+");
            for (auto it = std::sregex_iterator(text.begin(), text.end(), cls); it != std::sregex_iterator(); ++it)
                names.insert(it->str());
        }
    ASSERT_GT(names.size(), 50u);
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        if (name.rfind("CQuarnExp", 0) == 0) {
            EXPECT_TRUE(AnalysisExpRegistry::Knows(name));
        } else {
            int inNum = 0, outNum = 0;
            int in[CQuarnSrchUtil::kMaskSlots] = {}, out[CQuarnSrchUtil::kMaskSlots] = {};
            EXPECT_EQ(CQuarnSrchUtil::GetArgmentInfo(CExString(name), &inNum, in, &outNum, out), 0);
        }
    }
}

} // namespace
