// The Choking sets in a channel's whole rule text: the set chooses the bend
// or the slide form of each feature, lists each chosen set once in its
// output order, and the engine's loader takes every one of them.

#include "ChokingFixture.h"

#include "engine/registry/QuarnExpUtil.h"
#include "engine/rules/QuarnLoadMgr.h"
#include "engine/rules/QuarnRul.h"
#include "engine/search/SrchRegistry.h"
#include "engine/work/QuarnWrk.h"
#include "rulegen/framework/RuleTextLines.h"
#include "rulegen/groups/SetMarks.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

const int kBendSets[] = {100, 4, 5, 7, 11, 14, 15, 16, 8, 115, 116, 117, 118, 263};
// The quarter-tone bend has no slide form: it stays in the slide-form text.
const int kSlideSets[] = {82, 80, 83, 85, 84, 81, 87, 89, 86, 90, 91, 92, 88, 263};

bool IsChokingSet(int no)
{
    for (int n : kBendSets)
        if (n == no)
            return true;
    for (int n : kSlideSets)
        if (n == no)
            return true;
    return false;
}

TEST(RuleSmithDataChokingAssembly, TheChosenFormsAreListedInOutputOrderAndLoad)
{
    RegisterAllSearchFunctions();
    CQuarnExpUtil::Register();
    for (int voiceKind = 0; voiceKind <= 2; ++voiceKind) {
        for (short form : {0, 1}) {
            SCOPED_TRACE(testing::Message() << "voice kind " << voiceKind << ", form " << form);
            CRuleSmithParamSet set;
            set.m_iCategory = 0;
            set.m_iVoiceKind = voiceKind;
            SetMarks::SwitchAllOff(set);
            for (int no : {100, 6, 4, 5, 7, 8, 11, 14, 15, 16, 115, 116, 117, 118, 263})
                set.SetSetOn(no, 1);
            CRuleSmithDataChoking& g = set.Choking();
            g.m_sChoLongNoteType = g.m_sChoLick1Type = g.m_sChoOctUpType = form;
            g.m_sCho4UpType = g.m_sChoLong2Type = g.m_sChoSameType = form;
            set.SetPbFlags(1);
            std::string text;
            set.BuildRuleText(text);

            // The index lines of the Choking sets, in the order the set writes sets.
            std::vector<int> listed;
            for (const std::string& line : SplitRuleTextLines(text))
                if (line.rfind("; set:", 0) == 0 && IsChokingSet(std::atoi(line.c_str() + 6)))
                    listed.push_back(std::atoi(line.c_str() + 6));
            std::vector<int> expected;
            for (int no : set.m_iSetOrder)
                for (int chosen : form ? kSlideSets : kBendSets)
                    if (no == chosen)
                        expected.push_back(no);
            EXPECT_EQ(expected.size(), 14u);
            EXPECT_EQ(listed, expected);

            const std::vector<std::string> lines = SplitRuleTextLines(text);
            CExStringList list(lines.begin(), lines.end());
            CQuarnWrk wrk;
            CQuarnRul rul(&wrk, nullptr);
            rul.SetExpRegistry(&CQuarnExpUtil::Registry());
            CQuarnLoadMgr loader(&wrk, &rul);
            EXPECT_EQ(loader.LoadRul(list), 0);
            for (int no : expected)
                EXPECT_NE(rul.GetBySetNo(no), nullptr) << "set " << no << " was not loaded";
        }
    }
}

TEST(RuleSmithDataChokingAssembly, WithoutTheChokingSwitchNoBendOrSlideIsChosen)
{
    CRuleSmithParamSet set;
    set.Common().m_bPbProc = 0;
    set.SetPbFlags(0);
    std::string text;
    set.BuildRuleText(text);
    for (const std::string& line : SplitRuleTextLines(text))
        if (line.rfind("; set:", 0) == 0)
            EXPECT_FALSE(IsChokingSet(std::atoi(line.c_str() + 6))) << line;
}

} // namespace
