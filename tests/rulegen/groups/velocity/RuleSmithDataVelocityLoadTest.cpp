// Every text the Velocity group writes loads into the engine, on its own and
// in the rule text the set assembles, with no set or subroutine lost.

#include "VelocityFixture.h"

#include "rulegen/framework/RuleSmithDataLumo.h"
#include "rulegen/framework/RuleTextLines.h"
#include "rulegen/groups/RuleSmithGroups.h"

#include <gtest/gtest.h>

#include <set>

using namespace velocity_test;

namespace {

const int kAllSets[] = {40,  41,  42,  43,  44,  45,  46,  49,  50,  51,  59,  60,  61,  62,  63,  102, 103, 104, 108,
                        109, 123, 124, 129, 130, 131, 132, 142, 154, 158, 159, 165, 172, 229, 260, 270, 295, 433};

int CountLines(const std::string& text, const char* prefix)
{
    int n = 0;
    for (const std::string& line : SplitRuleTextLines(text))
        n += line.rfind(prefix, 0) == 0 ? 1 : 0;
    return n;
}

// The subroutines the group's sets call, and every set of the group.
std::string AllTexts(CRuleSmithParamSet& set)
{
    std::string text = analysis_test::ChordSizeSub(set);
    set.Stroke().MakeGetChordEvnt();
    text += *set.Stroke().GetRuleText();
    for (int sub : {10, 11, 24})
        text += analysis_test::Generate(set, sub, true).text;
    set.Velocity().MakeNextNoteTop();
    text += *set.Velocity().GetRuleText();
    for (int no : kAllSets)
        text += Generate(set, no).text;
    return text;
}

TEST(RuleSmithDataVelocityLoad, EverySetLoadsForEitherVoiceKind)
{
    for (int voiceKind : {1, 2}) {
        SCOPED_TRACE(voiceKind);
        CRuleSmithParamSet set;
        set.m_iVoiceKind = voiceKind;
        const std::string text = AllTexts(set);
        const int sets = CountLines(text, "#set:");
        EXPECT_EQ(sets, voiceKind == 2 ? 37 : 35);
        analysis_test::AnalysisEngine eng;
        ASSERT_EQ(eng.Load(analysis_test::Work("w1:1/1/0, Note, 60, 240\n"), text), 0);
        EXPECT_EQ(static_cast<int>(eng.rul.GetCount()), sets);
        EXPECT_EQ(static_cast<int>(eng.rul.GetSubCount()), CountLines(text, "#sub:"));
        EXPECT_EQ(CountLines(text, "#sub:"), voiceKind == 2 ? 6 : 5);
    }
}

// A guitar part on a Lumo voice with a plain and a hammer layer, every
// Velocity set switched on.
void GuitarWithEveryVelocitySet(CRuleSmithParamSet& set)
{
    set.m_iCategory = 0;
    set.m_iVoiceKind = 2;
    analysis_test::UseSlots(set.Lumo(), {{1, 1, 60}, {8, 61, 127}});
    set.Velocity().SetAllSetOn(1);
}

TEST(RuleSmithDataVelocityLoad, TheAssembledTextHoldsTheSwitchedSetsAndLoads)
{
    for (signed char byGroupTime : {0, 1}) {
        SCOPED_TRACE(int(byGroupTime));
        CRuleSmithParamSet set;
        GuitarWithEveryVelocitySet(set);
        set.Velocity().m_cOnStrsGrpTimeSw = byGroupTime;
        std::string text;
        set.SetPbFlags(1);
        set.BuildRuleText(text);
        std::set<int> written;
        for (const std::string& line : SplitRuleTextLines(text))
            if (line.rfind("#set:", 0) == 0)
                written.insert(std::stoi(line.substr(5)));
        // The near-beat family is never asked for; the strong beats come by
        // beat or by group-time slot.
        std::set<int> expected = {42,  45,  46,  50,  51,  59,  102, 103, 104, 108, 109, 123, 124, 129, 130,
                                  131, 132, 142, 154, 158, 159, 165, 229, 260, 270, 295, 433};
        expected.insert(byGroupTime ? 60 : 40);
        expected.insert(byGroupTime ? 61 : 41);
        for (int no : kAllSets)
            EXPECT_EQ(written.count(no), expected.count(no)) << no;
        EXPECT_NE(text.find("; set:59(veloMeas)\n"), std::string::npos);

        analysis_test::AnalysisEngine eng;
        ASSERT_EQ(eng.Load(analysis_test::Work("w1:1/1/0, Note, 60, 240\n"), text), 0);
        EXPECT_EQ(static_cast<int>(eng.rul.GetCount()), CountLines(text, "#set:"));
        EXPECT_EQ(static_cast<int>(eng.rul.GetSubCount()), CountLines(text, "#sub:"));
    }
}

TEST(RuleSmithDataVelocityLoad, TheBuzzNoteOffForOtherCategoriesComesBackWithTheNextLoad)
{
    CRuleSmithParamSet source;
    GuitarWithEveryVelocitySet(source);
    source.m_iCategory = 2;
    const std::vector<uint8_t> preset = source.Store();

    CRuleSmithParamSet set;
    ASSERT_TRUE(set.Load(preset, "strings.pr5").ok);
    EXPECT_EQ(set.Velocity().m_bBibiri, 1);
    std::string first;
    set.BuildRuleText(first);
    EXPECT_EQ(set.Velocity().m_bBibiri, 0);
    EXPECT_EQ(first.find("#set:260\n"), std::string::npos);
    // The processor loads the preset again for the next channel.
    ASSERT_TRUE(set.Load(preset, "strings.pr5").ok);
    EXPECT_EQ(set.Velocity().m_bBibiri, 1);
    std::string second;
    set.BuildRuleText(second);
    EXPECT_EQ(second, first);
}

} // namespace
