// The note-time subroutines and the harmony-list subroutine, called from a
// set run through the engine.

#include "AnalysisFixture.h"

#include <gtest/gtest.h>

using namespace analysis_test;

namespace {

// A set that calls the subroutine with this note, the next note of the
// work and a limit, and leaves the answer as its probability.
std::string CallWithNext(int subNo, int limit)
{
    return "\n#set:900\n#name:probe\n#dir:0\n#evnt1:_thisEvnt.WrkNext\n#val2:" + std::to_string(limit) + "\n#sub" +
           std::to_string(subNo) + "( _thisEvnt, _evnt1, _val2, &_val3)\n#prob:_val3\n";
}

TEST(RuleSmithDataAnalysisRun, OnsetIntervalBelowALimit)
{
    CRuleSmithParamSet set;
    SongRun r;
    // Planned onsets 480, 530 and 590; the last note has no next one, whose
    // onset then reads 0.
    ASSERT_EQ(r.Go("w1:1/2/0, Note, 60, 40\nw2:1/2/50, Note, 62, 40\nw3:1/2/110, Note, 64, 40\n",
                   RuleText(set, {114}) + CallWithNext(10, 60)),
              0);
    EXPECT_EQ(r.eng.Prob(1, 900), 1);
    EXPECT_EQ(r.eng.Prob(2, 900), 0) << "60 is not below 60";
    EXPECT_EQ(r.eng.Prob(3, 900), 1);
}

TEST(RuleSmithDataAnalysisRun, SilenceBelowALimit)
{
    CRuleSmithParamSet set;
    SongRun r;
    // w1 ends 10 ticks before w2; w2 ends 20 ticks before w3.
    ASSERT_EQ(r.Go("w1:1/1/0, Note, 60, 470\nw2:1/2/0, Note, 62, 100\nw3:1/2/120, Note, 64, 40\n",
                   RuleText(set, {114}) + CallWithNext(11, 20)),
              0);
    EXPECT_EQ(r.eng.Prob(1, 900), 1);
    EXPECT_EQ(r.eng.Prob(2, 900), 0);
    EXPECT_EQ(r.eng.Prob(3, 900), 1) << "an overlap, or no next note, is below any positive limit";
}

TEST(RuleSmithDataAnalysisRun, HarmonyListFromTheNoteOnLeavesTheEventArrayAlone)
{
    CRuleSmithParamSet set;
    Generate(set, 9, true);
    const std::string sub9 = *set.Analysis().GetRuleText();
    // Every note's harmony list: the notes starting up to 480 ticks before
    // or after it.
    const std::string harmony = "\n#set:899\n#name:harmony\n#dir:0\n"
                                "#func1:CQuarnSrchClrAllArrayEvnt()\n"
                                "#func2:CQuarnSrchPutArrayEvntChord( _thisEvnt, -480, &_val1)\n"
                                "#func3:CQuarnSrchPutArrayEvntChord( _thisEvnt, 480, &_val2)\n"
                                "#func4:CQuarnSrchClrDupArrayEvnt( &_val3)\n"
                                "#func5:CQuarnSrchGetArrayEvntAry( &_ary1, &_val4)\n"
                                "#func6:CQuarnSrchPutHarmo( _thisEvnt, _ary1)\n";
    // The event array holds this note alone around the call; the
    // probability is ten times the count returned plus 1 when the array
    // is still that one note afterwards.
    const std::string probe = "\n#set:900\n#name:probe\n#dir:0\n"
                              "#func1:CQuarnSrchClrAllArrayEvnt()\n"
                              "#func2:CQuarnSrchPutArrayEvnt( -1, _thisEvnt)\n"
                              "#sub9( _thisEvnt, &_ary5, &_val5)\n"
                              "#func3:CQuarnSrchGetArrayEvntAry( &_ary6, &_val6)\n"
                              "#func4:CQuarnSrchGetArrayEvnt( 0, &_evnt6)\n"
                              "#func5:CQuarnSrchIsSameEvnt( _thisEvnt, _evnt6, &_val7)\n"
                              "#func6:CQuarnSrchValCmp( _val6, 1, 0, &_val8)\n"
                              "#prob:(_val5 * 10) + (_val7 * _val8)\n";
    SongRun r;
    ASSERT_EQ(r.Go("w1:1/1/0, Note, 60, 100\nw2:1/1/240, Note, 62, 100\nw3:1/2/0, Note, 64, 100\n"
                   "w4:1/3/0, Note, 65, 100\n",
                   RuleText(set, {127}) + sub9 + harmony + probe),
              0);
    // Of each list only the notes from the onset on: w1 keeps w1 to w3, w2
    // keeps w2 and w3, w3 keeps w3 and w4, w4 itself.
    const double expected[4] = {31, 21, 21, 11};
    for (DWORD n = 1; n <= 4; ++n)
        EXPECT_EQ(r.eng.Prob(n, 900), expected[n - 1]) << "w" << n;
}

} // namespace
