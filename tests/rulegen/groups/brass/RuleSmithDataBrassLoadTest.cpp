// Every text the Brass group writes loads into the engine with nothing
// refused: all its sets together with the subroutines they call, for every
// category, voice kind and voice mode, and the whole rule text the set
// assembles around them.

#include "BrassFixture.h"

#include <gtest/gtest.h>

#include <set>

using namespace brass_test;
using analysis_test::ForEachCombination;
using strings_test::CountLines;
using strings_test::LoadRule;

namespace {

const int kBrassSets[] = {188, 189, 210, 211, 212, 213, 214, 215, 216, 217, 221, 413, 418, 419, 429, 446, 447,
                          448, 459, 476, 477, 478, 479, 480, 481, 482, 483, 484, 485, 486, 487, 488, 489, 490,
                          491, 492, 493, 494, 495};

TEST(RuleSmithDataBrassLoad, EverySetLoadsWithTheSubroutinesItCalls)
{
    std::set<std::string> loaded;
    ForEachCombination([&](CRuleSmithParamSet& set) {
        // Subroutines 10 and 11 of the analysis group, 19 to 22 of the
        // Stroke group and 24.
        std::string text = analysis_test::Generate(set, 10, true).text + analysis_test::Generate(set, 11, true).text +
                           analysis_test::Generate(set, 24, true).text;
        for (auto make : {&CRuleSmithDataStroke::MakeGetChordNum, &CRuleSmithDataStroke::MakeGetChordEvnt,
                          &CRuleSmithDataStroke::MakeSearchLatestOffTimeEvntNonHarmo,
                          &CRuleSmithDataStroke::MakeSearchSameOffTime}) {
            (set.Stroke().*make)();
            text += *set.Stroke().GetRuleText();
        }
        for (int no : kBrassSets) {
            // Set 487 bends velocities through the Lumo voice's curve, which
            // other voices leave empty; only Lumo voices choose it.
            if (no == 487 && set.m_iVoiceKind != 2)
                continue;
            const Written w = WriteBrass(set.Brass(), no);
            EXPECT_EQ(w.result, 0) << no;
            text += w.text;
        }
        if (!loaded.insert(text).second)
            return;
        CQuarnWrk wrk;
        CQuarnRul rul(&wrk, nullptr);
        ASSERT_EQ(LoadRule(text, rul, wrk), 0);
        EXPECT_EQ(static_cast<int>(rul.GetCount()), CountLines(text, "#set:"));
        EXPECT_EQ(static_cast<int>(rul.GetSubCount()), CountLines(text, "#sub:"));
        EXPECT_GE(rul.GetSubCount(), 6u);
    });
}

// The brass and sax categories with Lumo voices, in both voice modes: the
// assembled text carries the Brass sets the switches choose and loads.
TEST(RuleSmithDataBrassLoad, TheAssembledTextOfEveryCombinationLoads)
{
    std::set<std::string> loaded;
    ForEachCombination([&](CRuleSmithParamSet& set) {
        std::string text;
        set.BuildRuleText(text);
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
