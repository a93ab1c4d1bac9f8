// The Slide group is carried by the set: reset, linked and copied with the
// other groups, but never stored, loaded or asked for a set.

#include "rulegen/groups/slide/RuleSmithDataSlide.h"

#include "rulegen/groups/RuleSmithGroups.h"
#include "rulegen/groups/RuleSmithParamSet.h"

#include <gtest/gtest.h>

namespace {

// Follows the fifteen members of CRuleSmithDataSlide through reset, preset storage and copying.
// Change gives each member a value other than its default, and ExpectDefaults compares them all
// with the defaults, so a member that an operation skips is caught. The tests use a lone group as
// well as one inside a CRuleSmithParamSet, where the links to the Common and default groups matter
// too.
void Change(CRuleSmithDataSlide& s)
{
    s.m_bDispSlide1 = 0;
    s.m_bDispSlideStart = 0;
    s.m_bSlide1 = 0;
    s.m_sSlide1Key = 5;
    s.m_sSlide1Crv = -16;
    s.m_sSlide1Velo = -2;
    s.m_dSlide1Oft = 0.5;
    s.m_dSlide1Ont = 0.25;
    s.m_bSlideStart = 0;
    s.m_iSlideStartOnAdd = 300;
    s.m_sSlideStartCrv = 16;
    s.m_sSlideStartVelo = 0;
    s.m_dSlideStartOft = 0.125;
    s.m_dSlideStartOnt = 0.0625;
    s.m_dSlideStartGate = 2.0;
}

// The doubles are compared exactly, which holds as long as the group assigns the same literals and
// does not calculate them.
void ExpectDefaults(const CRuleSmithDataSlide& s)
{
    EXPECT_EQ(s.m_bDispSlide1, 1);
    EXPECT_EQ(s.m_bDispSlideStart, 1);
    EXPECT_EQ(s.m_bSlide1, 1);
    EXPECT_EQ(s.m_sSlide1Key, 12);
    EXPECT_EQ(s.m_sSlide1Crv, 3);
    EXPECT_EQ(s.m_sSlide1Velo, 16);
    EXPECT_EQ(s.m_dSlide1Oft, 0.02);
    EXPECT_EQ(s.m_dSlide1Ont, 0.0);
    EXPECT_EQ(s.m_bSlideStart, 1);
    EXPECT_EQ(s.m_iSlideStartOnAdd, -500);
    EXPECT_EQ(s.m_sSlideStartCrv, -3);
    EXPECT_EQ(s.m_sSlideStartVelo, 16);
    EXPECT_EQ(s.m_dSlideStartOft, 0.33);
    EXPECT_EQ(s.m_dSlideStartOnt, 0.02);
    EXPECT_EQ(s.m_dSlideStartGate, 0.55);
}

TEST(RuleSmithDataSlide, ResetGivesTheDefaultsAndDisplayFlagsThatFollowTheSwitches)
{
    CRuleSmithDataSlide slide;
    ExpectDefaults(slide);
    Change(slide);
    slide.Init();
    ExpectDefaults(slide);

    CRuleSmithParamSet set;
    ExpectDefaults(set.Slide());
    // The links must point into the same parameter set. A link to another set's groups would read
    // foreign values and could outlive its owner.
    EXPECT_EQ(set.Slide().GetCommon(), &set.Common());
    EXPECT_EQ(set.Slide().GetDefault(), &set.Groups().m_defSlide);
    Change(set.Slide());
    set.Init();
    ExpectDefaults(set.Slide());
}

TEST(RuleSmithDataSlide, ItsNumbersBelongToTheChokingGroupAndItHasNoSwitch)
{
    CRuleSmithParamSet set;
    for (int setNo : {3, 200, 9}) {
        SCOPED_TRACE(setNo);
        // Switching a number on has no effect here, and GenerateSet returns 1, the result a group
        // gives for a set it does not write.
        set.Slide().SetSetOn(setNo, 1);
        EXPECT_EQ(set.Slide().IsSetOn(setNo), 0);
        EXPECT_EQ(set.Slide().GenerateSet(setNo), 1);
        // The cast brings both pointers to the base type, so the comparison is between the same
        // kind of address.
        EXPECT_NE(set.SetGroup(setNo), static_cast<CRuleSmithData*>(&set.Slide()));
    }
    EXPECT_EQ(set.SetGroup(3), static_cast<CRuleSmithData*>(&set.Choking()));
    EXPECT_EQ(set.SetGroup(200), static_cast<CRuleSmithData*>(&set.Choking()));
}

TEST(RuleSmithDataSlide, APresetNeitherStoresNorLoadsIt)
{
    CRuleSmithParamSet plain;
    const std::vector<uint8_t> stored = plain.Store();
    CRuleSmithParamSet changed;
    Change(changed.Slide());
    // Equal bytes although all fifteen members differ: nothing of the Slide group enters the
    // preset.
    EXPECT_EQ(changed.Store(), stored);

    // A load gives the Slide group its defaults, whatever it held before.
    CRuleSmithParamSet set;
    Change(set.Slide());
    // The changes come first, so the defaults found afterwards must come from the load and not
    // from construction.
    ASSERT_TRUE(set.Load(stored, "slide.pr5").ok);
    ExpectDefaults(set.Slide());
}

TEST(RuleSmithDataSlide, TheSetsCopyTakesItsFifteenMembers)
{
    CRuleSmithParamSet source, target;
    Change(source.Slide());
    // Assigns the whole parameter set, so this also checks that its assignment includes the Slide
    // group.
    target = source;
    const CRuleSmithDataSlide& s = target.Slide();
    EXPECT_EQ(s.m_bDispSlide1, 0);
    EXPECT_EQ(s.m_bDispSlideStart, 0);
    EXPECT_EQ(s.m_bSlide1, 0);
    EXPECT_EQ(s.m_sSlide1Key, 5);
    EXPECT_EQ(s.m_sSlide1Crv, -16);
    EXPECT_EQ(s.m_sSlide1Velo, -2);
    EXPECT_EQ(s.m_dSlide1Oft, 0.5);
    EXPECT_EQ(s.m_dSlide1Ont, 0.25);
    EXPECT_EQ(s.m_bSlideStart, 0);
    EXPECT_EQ(s.m_iSlideStartOnAdd, 300);
    EXPECT_EQ(s.m_sSlideStartCrv, 16);
    EXPECT_EQ(s.m_sSlideStartVelo, 0);
    EXPECT_EQ(s.m_dSlideStartOft, 0.125);
    EXPECT_EQ(s.m_dSlideStartOnt, 0.0625);
    EXPECT_EQ(s.m_dSlideStartGate, 2.0);
    // The links stay the target's own.
    EXPECT_EQ(s.GetCommon(), &target.Common());
    EXPECT_EQ(s.GetDefault(), &target.Groups().m_defSlide);
}

} // namespace
