// Subroutine 17, the top note of the next chord, which the grooving sets of
// other groups call: its statements, and what it hands back on a small work.

#include "rulegen/groups/analysis/AnalysisFixture.h"
#include "rulegen/groups/velocity/RuleSmithDataVelocity.h"

#include <gtest/gtest.h>

using analysis_test::ChordFirstSet;
using analysis_test::SongRun;
using analysis_test::Statements;

namespace {

std::string NextNoteTopText(CRuleSmithParamSet& set)
{
    CRuleSmithDataVelocity& v = set.Velocity();
    EXPECT_EQ(v.GenerateSub(17), 0);
    EXPECT_EQ(v.GetSetNo(), 17);
    EXPECT_EQ(*v.GetSetName(), "NextNoteTop");
    return *v.GetRuleText();
}

TEST(RuleSmithDataVelocityNextNoteTop, Statements)
{
    CRuleSmithParamSet set;
    const std::vector<std::string> expected = {
        "#sub:17",
        "#name:NextNoteTop",
        "#in1:_evnt1",
        "#in2:_val1",
        "#func1:CQuarnSrchWrkNonChord( _evnt1, _val1, &_evnt3)",
        "#func2:CQuarnSrchClrAllArrayEvnt()",
        "#func8:CQuarnSrchGetChord( _evnt3, &_ary2, &_val6)",
        "#func3:CQuarnSrchPutArrayEvntAry( _ary2, &_val3)",
        "#func4:CQuarnSrchRmvArrayEvntType( 0, _evnt3.Time, &_val4)",
        "#func5:CQuarnSrchSortArrayEvntType( 1, &_val5)",
        "#func6:CQuarnSrchGetArrayEvnt( 0, &_evnt2)",
        "#func7:CQuarnSrchIsEvnt( _evnt2, &_val2)",
        "#out1:_evnt2",
        "#out2:_val2",
    };
    const std::string text = NextNoteTopText(set);
    EXPECT_EQ(Statements(text), expected);
    EXPECT_EQ(text.rfind("\n\n", 0), 0u);
    // The set's routing reaches the same text.
    std::string body, header;
    set.AppendSub(2, 17, &body, &header);
    EXPECT_EQ(header, "; sub:17(NextNoteTop)\n");
    EXPECT_EQ(body, text);
    EXPECT_EQ(set.Velocity().GenerateSub(16), 1);
}

// Two sets that call it as the grooving sets do: whether there is a next
// chord, and the key of its top note.
std::string CallingSets(CRuleSmithParamSet& set)
{
    const std::string calls = "\n#set:901\n#name:nextTop\n#dir:0\n#val51:10\n"
                              "#sub17( _thisEvnt,_val51, &_evnt1, &_val90 )\n#prob:_val90\n"
                              "\n#set:902\n#name:nextTopKey\n#dir:0\n#val51:10\n"
                              "#sub17( _thisEvnt,_val51, &_evnt1, &_val90 )\n#val2:_evnt1.Key\n#prob:_val2\n";
    set.InitGroup().Generate();
    return *set.InitGroup().GetRuleText() + NextNoteTopText(set) + ChordFirstSet() + calls;
}

TEST(RuleSmithDataVelocityNextNoteTop, HandsBackTheTopOfTheNextChord)
{
    CRuleSmithParamSet set;
    SongRun run;
    // Chords of two, three and one notes; the notes of a chord in any key order.
    ASSERT_EQ(run.Go("w1:1/1/0, Note, 60, 240\nw2:1/1/0, Note, 64, 240\n"
                     "w3:1/2/0, Note, 62, 240\nw4:1/2/0, Note, 71, 240\nw5:1/2/0, Note, 67, 240\n"
                     "w6:1/3/0, Note, 65, 240\n",
                     CallingSets(set)),
              0);
    const double key[] = {71, 71, 65, 65, 65};
    for (DWORD n = 1; n <= 5; ++n) {
        SCOPED_TRACE(n);
        EXPECT_DOUBLE_EQ(run.eng.Prob(n, 901), 1);
        EXPECT_DOUBLE_EQ(run.eng.Prob(n, 902), key[n - 1]);
    }
}

TEST(RuleSmithDataVelocityNextNoteTop, FindsNothingAfterTheLastChord)
{
    CRuleSmithParamSet set;
    SongRun run;
    // Notes within the tolerance of 10 ticks belong to the one chord.
    ASSERT_EQ(run.Go("w1:1/1/0, Note, 60, 240\nw2:1/1/5, Note, 64, 240\n", CallingSets(set)), 0);
    EXPECT_DOUBLE_EQ(run.eng.Prob(1, 901), 0);
    EXPECT_DOUBLE_EQ(run.eng.Prob(2, 901), 0);
}

} // namespace
