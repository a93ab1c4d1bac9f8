/*
 * Checks how the groups of one CRuleSmithParamSet affect each other: a switch set by number
 * changes quick edit flags or answers for other numbers, and a value in one group feeds a result
 * or a key in another. Each test starts from a fresh set, so default switch states matter.
 */
#include "rulegen/groups/RuleSmithParamSet.h"

#include "platform/Archive.h"
#include "rulegen/groups/RuleSmithGroups.h"

#include <gtest/gtest.h>

namespace {

TEST(RuleSmithStandIns, QuickEditChecksFollowTheSwitchesOfTheirFamilies)
{
    CRuleSmithParamSet set;

    // Stroke: switching on from off sets the check; switching off keeps it.
    set.SetSetOn(138, 0);
    set.SetSetOn(144, 0);
    EXPECT_EQ(set.Stroke().m_bQedChkStrokMute, 1);
    set.Stroke().m_bQedChkStrok = 0;
    // The flag stays 0 because 145 counts as on already; only a change from off would set it.
    set.SetSetOn(145, 1);
    EXPECT_EQ(set.Stroke().m_bQedChkStrok, 0);
    set.SetSetOn(145, 0);
    // Now the change does start from off, and the flag takes the value 2 itself, not just 1.
    set.SetSetOn(145, 2);
    EXPECT_EQ(set.Stroke().m_bQedChkStrok, 2);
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
    // 1.5 times the common time of 240 gives 360.
    EXPECT_EQ(set.Stroke().GetPhraseMabikiTime(), 360.0);
    CRuleSmithDataStroke alone;
    alone.m_dPhraseMabikiDiv = 0.5;
    // A group outside any parameter set has no common group to ask; 0.5 giving 240 means it
    // reckons with 480.
    EXPECT_EQ(alone.GetPhraseMabikiTime(), 240.0);
}

TEST(RuleSmithStandIns, TheLayerTableHandsTheOldKeysToTheStrokeAndTimbreGroups)
{
    CRuleSmithParamSet set;
    set.Lumo().m_cOldTap[0] = 100;
    set.Lumo().m_cOldTap[1] = 101;
    for (int k = 0; k < 6; ++k)
        set.Lumo().m_cKeyFretNoise[k] = static_cast<signed char>(90 + k);
    // Copies what the table holds at this moment, so the old keys must be filled in before. The
    // first old tap key lands in two stroke fields.
    set.Lumo().DataConv3046();
    EXPECT_EQ(set.Stroke().m_cCutMuteTapKey1, 100);
    EXPECT_EQ(set.Stroke().m_cLumoTap24Key, 100);
    EXPECT_EQ(set.Stroke().m_cCutMuteTapKey2, 101);
    // Key numbers count from 1 and the table from 0: Key2 is entry 1, 90 + 1 = 91.
    EXPECT_EQ(set.Timbre().m_cFNois3Key2, 91);
    EXPECT_EQ(set.Timbre().m_cFNois3Key6, 95);
}

TEST(RuleSmithStandIns, AStandInStoresNothing)
{
    CRuleSmithParamSet set;
    for (CRuleSmithData* group : std::initializer_list<CRuleSmithData*>{
             &set.Timbre()}) {
        Archive out;
        group->Serialize(out);
        EXPECT_TRUE(out.bytes().empty());
    }
}

} // namespace
