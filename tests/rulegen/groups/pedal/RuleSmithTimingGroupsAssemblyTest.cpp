// The Timing, Pedal and Tempo sets in the assembled rule text: which are
// asked for, under which index names, and that the whole text loads into
// the engine with no set discarded.

#include "rulegen/groups/GroupTexts.h"

#include "engine/rules/QuarnLoadMgr.h"
#include "engine/rules/QuarnRul.h"
#include "engine/rules/QuarnSrchUtil.h"
#include "engine/work/QuarnWrk.h"
#include "rulegen/framework/RuleTextLines.h"
#include "rulegen/groups/pedal/RuleSmithDataPedal.h"
#include "rulegen/groups/timing/RuleSmithDataTiming.h"

#include <gtest/gtest.h>

#include <set>

using analysis_test::AnalysisEngine;
using analysis_test::AnalysisExpRegistry;
using analysis_test::MasterSong;
using analysis_test::Work;

namespace {

// Builds the complete rule text from a CRuleSmithParamSet and checks which sets it contains for a
// given category, voice kind and choice of switches. Build splits the text into lines and collects
// the number of each "#set:" line, and Assembled keeps text, lines and numbers together for the
// tests. The first test also feeds the result to the engine, so the generator and the loader are
// held to the same syntax.
struct Assembled {
    std::string text;
    std::vector<std::string> lines;
    std::set<int> sets;

    bool Has(const std::string& line) const { return std::find(lines.begin(), lines.end(), line) != lines.end(); }
};

// The set is not const because building can alter it: in category 0 the Pedal group's m_bPedal
// goes from 1 to 0. Repeated numbers collapse into one entry, and the 5 skips the characters of
// "#set:".
Assembled Build(CRuleSmithParamSet& set)
{
    Assembled a;
    set.BuildRuleText(a.text);
    a.lines = SplitRuleTextLines(a.text);
    for (const std::string& line : a.lines)
        if (line.rfind("#set:", 0) == 0)
            a.sets.insert(std::stoi(line.substr(5)));
    return a;
}

TEST(RuleSmithTimingGroupsAssembly, TheWholeTextLoadsWithNoSetDiscarded)
{
    struct Case {
        int category;
        int voiceKind;
    };
    // The pairs cover both sides of two conditions: set 268 needs voice kind 2 as well as its
    // switch, and sets 180 to 187 need category 1.
    for (const Case c : {Case{1, 1}, Case{1, 2}, Case{0, 2}, Case{3, 1}}) {
        SCOPED_TRACE(testing::Message() << "category " << c.category << ", voice kind " << c.voiceKind);
        CRuleSmithParamSet set;
        set.m_iCategory = c.category;
        set.m_iVoiceKind = c.voiceKind;
        set.SetSetOn(160, 1);
        set.SetSetOn(161, 1);
        for (int no : {432, 436, 268, 271})
            set.SetSetOn(no, 1);
        const Assembled a = Build(set);
        for (int no : {1, 101, 150, 156, 157, 202, 203, 204, 218, 219, 222, 254, 271, 432, 436, 160, 161})
            EXPECT_TRUE(a.sets.count(no)) << no;
        EXPECT_EQ(a.sets.count(268), c.voiceKind == 2 ? 1u : 0u);
        for (int no = 180; no <= 187; ++no)
            EXPECT_EQ(a.sets.count(no), c.category == 1 ? 1u : 0u) << no;

        // Runs once for each case, so the registration has to stand being repeated within one
        // process.
        RegisterAllSearchFunctions();
        CQuarnWrk wrk;
        CQuarnRul rul(&wrk, nullptr);
        rul.SetExpRegistry(&AnalysisExpRegistry::Get());
        CQuarnLoadMgr loader(&wrk, &rul);
        ASSERT_EQ(loader.LoadRul(CExStringList(a.lines.begin(), a.lines.end())), 0);
        // LoadRul returning 0 is not enough here: the count must equal the number of different
        // sets in the text, which a discarded set would lower.
        EXPECT_EQ(rul.GetCount(), a.sets.size());

        // And runs over a small part.
        MasterSong song;
        song.Meter(0, 4, 4);
        song.Tempo(0, 100);
        AnalysisEngine eng;
        // Five notes, the first two at the same position, give the rules both a chord and single
        // notes to work on.
        ASSERT_EQ(eng.Load(Work("w1:1/1/0, Note, 48, 240\nw2:1/1/0, Note, 60, 240\nw3:1/1/240, Note, 62, 200\n"
                                "w4:1/2/0, Note, 64, 480\nw5:2/1/0, Note, 65, 960\n"),
                           a.text),
                  0);
        EXPECT_EQ(eng.RunAll(), 0);
    }
}

TEST(RuleSmithTimingGroupsAssembly, TheIndexNamesTheSetsByTheirReportedNames)
{
    CRuleSmithParamSet set;
    set.m_iCategory = 1;
    set.SetSetOn(160, 1);
    const Assembled a = Build(set);
    // The index line carries the name the group reports and the "#name:" line the one written in
    // the set. The two may differ in case or underscores, so both spellings are pinned.
    EXPECT_TRUE(a.Has("; set:180(pedalIncChordNum)"));
    EXPECT_TRUE(a.Has("#name:PedalIncChordNum"));
    EXPECT_TRUE(a.Has("; set:160(InitTempo)"));
    EXPECT_TRUE(a.Has("#name:initTempo"));
    EXPECT_TRUE(a.Has("; set:202(Random_Timimg)"));
    EXPECT_TRUE(a.Has("#name:RandomTimimg"));
    EXPECT_FALSE(a.sets.count(161));
}

TEST(RuleSmithTimingGroupsAssembly, PedalSetsOnlyInTheirCategory)
{
    {
        CRuleSmithParamSet set;
        set.m_iCategory = 0;
        // Checked before the build to show that BuildRuleText itself clears the flag, which the
        // last check of this block confirms.
        ASSERT_EQ(set.Pedal().m_bPedal, 1);
        const Assembled a = Build(set);
        for (int no = 180; no <= 187; ++no)
            EXPECT_FALSE(a.sets.count(no)) << no;
        EXPECT_EQ(set.Pedal().m_bPedal, 0);
    }
    {
        CRuleSmithParamSet set;
        set.m_iCategory = 1;
        CRuleSmithDataPedal& p = set.Pedal();
        // With all six member switches at 0 and m_bPedal left alone, 184 and 185 are still
        // written; the other six Pedal sets each depend on a switch.
        p.m_cPedalSwIncChordNum = p.m_cPedalSw2Deg = p.m_cPedalSwLowShort = 0;
        p.m_cPedalSwLastEvnt = p.m_cPedalSwLowOnOff = p.m_cPedalSwOffShorten = 0;
        const Assembled a = Build(set);
        std::set<int> pedal;
        for (int no : a.sets)
            if (no >= 180 && no <= 187)
                pedal.insert(no);
        EXPECT_EQ(pedal, (std::set<int>{184, 185}));
        // Set 22 of the analysis group; 127 comes from the Stroke group.
        EXPECT_TRUE(a.sets.count(22));
    }
}

TEST(RuleSmithTimingGroupsAssembly, TheCrossAccentSetsComeWithSet222Only)
{
    CRuleSmithParamSet set;
    // 203 stays, so turning 222 off removes its companions 218 and 219 but not the whole Timing
    // group.
    set.SetSetOn(222, 0);
    const Assembled a = Build(set);
    EXPECT_FALSE(a.sets.count(218));
    EXPECT_FALSE(a.sets.count(219));
    EXPECT_TRUE(a.sets.count(203));
    // Swing off and its check with it.
    set.SetSetOn(1, 0);
    // Builds again from the same object, so 222 is still off while set 1 is switched off as well.
    EXPECT_FALSE(Build(set).sets.count(1));
}

} // namespace
