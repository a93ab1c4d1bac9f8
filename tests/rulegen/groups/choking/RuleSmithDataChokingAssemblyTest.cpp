// The Choking sets in a channel's whole rule text: the set chooses the bend
// or the slide form of each feature, lists each chosen set once in its
// output order, and the engine's loader takes every one of them.

#include "ChokingFixture.h"

#include "engine/registry/QuarnExpUtil.h"
#include "engine/search/SrchRegistry.h"
#include "rulegen/framework/RuleTextLines.h"
#include "rulegen/groups/SetMarks.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

const int kBendSets[] = {100, 4, 5, 7, 11, 14, 15, 16, 8, 115, 116, 117, 118, 263};
// The quarter-tone bend has no slide form: it stays in the slide-form text.
const int kSlideSets[] = {82, 80, 83, 85, 84, 81, 87, 89, 86, 90, 91, 92, 88, 263};
// Sets of one form, chosen whatever the forms of the others; 93 only for a
// Lumo voice with a slide layer.
const int kOneFormSets[] = {2, 3, 200, 430, 431, 443, 444, 93};

bool IsChokingSet(int no)
{
    for (int n : kBendSets)
        if (n == no)
            return true;
    for (int n : kSlideSets)
        if (n == no)
            return true;
    for (int n : kOneFormSets)
        if (n == no)
            return true;
    return false;
}

TEST(RuleSmithDataChokingAssembly, TheChosenFormsAreListedInOutputOrderAndLoad)
{
    RegisterAllSearchFunctions();
    CQuarnExpUtil::Register();
    struct Voice {
        int kind;
        bool slideLayer;
    };
    for (const Voice voice : {Voice{0, false}, Voice{1, false}, Voice{2, false}, Voice{2, true}}) {
        for (short form : {0, 1}) {
            SCOPED_TRACE(testing::Message() << "voice kind " << voice.kind << (voice.slideLayer ? " with" : " without")
                                            << " a slide layer, form " << form);
            CRuleSmithParamSet set;
            set.m_iCategory = 0;
            if (voice.kind == 2)
                choking_test::LumoVoice(set, voice.slideLayer);
            set.m_iVoiceKind = voice.kind;
            SetMarks::SwitchAllOff(set);
            for (int no : {100, 6, 4, 5, 7, 8, 11, 14, 15, 16, 115, 116, 117, 118, 263, 2, 3, 200, 93, 430, 431, 443, 444})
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
            std::vector<int> chosen(std::begin(form ? kSlideSets : kBendSets), std::end(form ? kSlideSets : kBendSets));
            for (int no : kOneFormSets)
                if (no != 93 || voice.slideLayer)
                    chosen.push_back(no);
            std::vector<int> expected;
            for (int no : set.m_iSetOrder)
                if (std::find(chosen.begin(), chosen.end(), no) != chosen.end())
                    expected.push_back(no);
            EXPECT_EQ(expected.size(), voice.slideLayer ? 22u : 21u);
            EXPECT_EQ(listed, expected);

            const choking_test::LoadedRule loaded = choking_test::LoadRule(text, expected);
            EXPECT_EQ(loaded.result, 0);
            EXPECT_EQ(loaded.dropped, std::vector<int>());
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
