#include "rulegen/groups/RuleSmithParamSet.h"

#include "platform/Archive.h"
#include "rulegen/groups/RuleSmithGroups.h"

#include <gtest/gtest.h>

namespace {

TEST(RuleSmithStandIns, QuickEditChecksFollowTheSwitchesOfTheirFamilies)
{
    CRuleSmithParamSet set;
    // Velocity: stress by the switches of 40 and 59.
    set.SetSetOn(40, 0);
    EXPECT_EQ(set.Velocity().m_bQedStrs, 1);
    set.SetSetOn(59, 0);
    EXPECT_EQ(set.Velocity().m_bQedStrs, 0);
    set.SetSetOn(438, 0);
    EXPECT_EQ(set.IsSetOn(130), 0);
    EXPECT_EQ(set.IsSetOn(438), 0);
    EXPECT_EQ(set.Velocity().m_bQedHarmo, 0);
    set.SetSetOn(131, 1);
    EXPECT_EQ(set.IsSetOn(438), 1);
    EXPECT_EQ(set.Velocity().m_bQedHarmo, 1);
    set.SetSetOn(124, 0);
    EXPECT_EQ(set.Velocity().m_bQedCre2, 0);

    // Stroke: switching on from off sets the check; switching off keeps it.
    set.SetSetOn(138, 0);
    set.SetSetOn(144, 0);
    EXPECT_EQ(set.Stroke().m_bQedChkStrokMute, 1);
    set.Stroke().m_bQedChkStrok = 0;
    set.SetSetOn(145, 1);
    EXPECT_EQ(set.Stroke().m_bQedChkStrok, 0);
    set.SetSetOn(145, 0);
    set.SetSetOn(145, 2);
    EXPECT_EQ(set.Stroke().m_bQedChkStrok, 2);

    // Vibrato: some item on.
    for (int setNo : {13, 112, 105, 106, 264})
        set.SetSetOn(setNo, 0);
    EXPECT_EQ(set.Vibrato().m_bQedChkVib, 0);
    set.SetSetOn(450, 1);
    EXPECT_EQ(set.Vibrato().m_bQedChkVib, 1);
}

TEST(RuleSmithStandIns, SharedSwitchesAnswerForEveryNumberOfTheirRun)
{
    CRuleSmithParamSet set;
    set.SetSetOn(192, 0);
    EXPECT_EQ(set.IsSetOn(190), 0);
    EXPECT_EQ(set.IsSetOn(191), 0);
    set.SetSetOn(247, 1);
    EXPECT_EQ(set.IsSetOn(94), 1);
    // Owned sets without a switch answer off and cannot be switched.
    set.SetSetOn(300, 1);
    EXPECT_EQ(set.IsSetOn(300), 0);
    EXPECT_EQ(set.IsSetOn(207), 0);
    EXPECT_EQ(set.IsSetOn(146), 0);
    EXPECT_EQ(set.IsSetOn(82), 0);
    EXPECT_EQ(set.IsSetOn(400), 0);
}

TEST(RuleSmithStandIns, ThePhraseThinningTimeFollowsTheCommonGroupTime)
{
    CRuleSmithParamSet set;
    set.Stroke().m_dPhraseMabikiDiv = 1.5;
    set.Common().m_ulCommonGrpTime = 240;
    EXPECT_EQ(set.Stroke().GetPhraseMabikiTime(), 360.0);
    CRuleSmithDataStroke alone;
    alone.m_dPhraseMabikiDiv = 0.5;
    EXPECT_EQ(alone.GetPhraseMabikiTime(), 240.0);
}

TEST(RuleSmithStandIns, TheLayerTableHandsTheOldKeysToTheStrokeAndTimbreGroups)
{
    CRuleSmithParamSet set;
    set.Lumo().m_cOldTap[0] = 100;
    set.Lumo().m_cOldTap[1] = 101;
    for (int k = 0; k < 6; ++k)
        set.Lumo().m_cKeyFretNoise[k] = static_cast<signed char>(90 + k);
    set.Lumo().DataConv3046();
    EXPECT_EQ(set.Stroke().m_cCutMuteTapKey1, 100);
    EXPECT_EQ(set.Stroke().m_cLumoTap24Key, 100);
    EXPECT_EQ(set.Stroke().m_cCutMuteTapKey2, 101);
    EXPECT_EQ(set.Timbre().m_cFNois3Key2, 91);
    EXPECT_EQ(set.Timbre().m_cFNois3Key6, 95);

    set.Velocity().m_cVeloCurveBrkIn = 64;
    set.Velocity().m_ulVeloCurveVal = 480;
    set.Lumo().DataConv3022();
    EXPECT_EQ(set.Lumo().m_cVeloCrvBrkIn, 64);
    EXPECT_EQ(set.Lumo().m_ulOtherTime, 480u);
}

TEST(RuleSmithStandIns, AStandInStoresNothing)
{
    CRuleSmithParamSet set;
    for (CRuleSmithData* group : std::initializer_list<CRuleSmithData*>{
             &set.Velocity(), &set.Hammering(), &set.Choking(), &set.Vibrato(), &set.Timbre(),
             &set.Timbre2(), &set.Fingering(), &set.Strings(), &set.Brass()}) {
        Archive out;
        group->Serialize(out);
        EXPECT_TRUE(out.bytes().empty());
    }
}

} // namespace
