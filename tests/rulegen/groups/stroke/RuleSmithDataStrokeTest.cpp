// The Stroke group: its state after the set links it, the switches and what
// switching on does to the quick edit, the routing of set and subroutine
// numbers, the copy, and the quick-edit bases, accessors and pages.

#include "rulegen/groups/stroke/RuleSmithDataStroke.h"

#include "rulegen/framework/RuleSmithDataCommon.h"
#include "rulegen/framework/RuleSmithEditDesc.h"
#include "rulegen/groups/RuleSmithGroups.h"
#include "rulegen/groups/RuleSmithParamSet.h"
#include "StrokeFixture.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

using stroke_test::G;
using stroke_test::Linked;

namespace {

// Returns the eight quick-edit values in a fixed order that Bases repeats, so index i names the
// same parameter in both arrays. m_dQedStrokeMuteRnd is left out because it has no base to be
// compared with, and the tests check it on its own.
std::array<double, 8> Values(const G& g)
{
    return {g.m_dQedStrokSpeed,       g.m_dQedStrokStrength,   g.m_dQedStrokUndu,         g.m_dQedStrokLong,
            g.m_dQedStrokSpeedL,      g.m_dQedStrokThinOutSens, g.m_dQedStrokThinOutDepth, g.m_dQedStrokeMuteGrpTime};
}

// The order must match Values position by position. Several tests compare the two arrays as a
// whole, so swapping two members here would pair a value with another parameter's base.
std::array<double, 8> Bases(const G& g)
{
    return {g.m_dQedStrokSpeedBase,       g.m_dQedStrokStrengthBase,   g.m_dQedStrokUnduBase,
            g.m_dQedStrokLongBase,        g.m_dQedStrokSpeedLBase,     g.m_dQedStrokThinOutSensBase,
            g.m_dQedStrokThinOutDepthBase, g.m_dQedStrokeMuteGrpTimeBase};
}

// Bases are differences of doubles: 1.1 - (-0.1) is not exactly 1.2.
void ExpectQuickEdit(const std::array<double, 8>& actual, const std::array<double, 8>& expected)
{
    // Both arrays hold eight elements by type, so one index is valid for both. The index in the
    // message tells which value failed: 0 is the speed, 7 the mute group time.
    for (size_t i = 0; i < actual.size(); ++i)
        EXPECT_DOUBLE_EQ(actual[i], expected[i]) << "quick-edit value " << i;
}

TEST(RuleSmithDataStroke, TheLinkedGroupStartsWithItsFlagsAndQuickEditAtTheBases)
{
    // Constructing the set is what links its Stroke group, so the state is read straight away with
    // no further call.
    CRuleSmithParamSet set;
    const G& s = set.Stroke();
    EXPECT_EQ(s.m_bDispCut1, 1);
    EXPECT_EQ(s.m_bDispCutMute3, 1);
    EXPECT_EQ(s.m_bDispCutMabiki, 1);
    EXPECT_EQ(s.m_bDispStrokPtn, 0);
    EXPECT_EQ(s.m_bQedChkStrok, 1);
    EXPECT_EQ(s.m_bQedChkStrokMute, 1);
    EXPECT_EQ(s.m_bQedChkStrokTO, 1);
    EXPECT_EQ(s.m_bQedChkStrokPtn, 0);
    // The spreads come from the default parameters: speed 11 is 5 - (-6), undulation 12 is 10 -
    // (-2), and thinning depth 1.2 is 1.1 - (-0.1). Values and bases must both equal this list,
    // since the link also copies the bases into the values.
    const std::array<double, 8> expected = {11, 0, 12, 1.0, 4.0, 1.1, 1.2, 120.0};
    ExpectQuickEdit(Values(s), expected);
    ExpectQuickEdit(Bases(s), expected);
    EXPECT_EQ(s.m_dQedStrokeMuteRnd, 0.0);
    // The links: the default group keeps none but the Common group.
    const CRuleSmithGroups& g = set.Groups();
    EXPECT_EQ(s.GetDefault(), &g.m_defStroke);
    EXPECT_EQ(s.GetTimbre2(), &g.m_timbre2);
    EXPECT_EQ(s.GetCommon(), &g.m_common);
    EXPECT_EQ(OwnerSet(s), &set);
    EXPECT_EQ(g.m_defStroke.GetDefault(), nullptr);
    EXPECT_EQ(g.m_defStroke.GetTimbre2(), nullptr);
    EXPECT_EQ(g.m_defStroke.GetOwner(), nullptr);
    EXPECT_EQ(g.m_defStroke.GetCommon(), &g.m_common);
}

TEST(RuleSmithDataStroke, WithoutACommonGroupInitLeavesFlagsAndQuickEdit)
{
    // A group built alone has no Common group, so its quick-edit checks and values are still zero,
    // unlike those of a linked group.
    G alone;
    EXPECT_EQ(alone.m_bQedChkStrok, 0);
    EXPECT_EQ(alone.m_dQedStrokSpeed, 0.0);
    // Each member gets a value that Init would not choose, so what Init resets can be told from
    // what it leaves. The checks and the quick-edit values need the Common group and stay; the
    // mode goes back to 2 and the random mute amount to 0 even without it.
    alone.m_bQedChkStrokMute = 7;
    alone.m_dQedStrokUndu = 3.5;
    alone.m_sCut1SDnVeloHi2 = 44;
    alone.m_cCut1Mode = 9;
    alone.m_dQedStrokeMuteRnd = 40;
    alone.Init();
    EXPECT_EQ(alone.m_bQedChkStrokMute, 7);
    EXPECT_EQ(alone.m_dQedStrokUndu, 3.5);
    // Init never touches the second copy of the velocity shape.
    EXPECT_EQ(alone.m_sCut1SDnVeloHi2, 44);
    EXPECT_EQ(alone.m_cCut1Mode, 2);
    EXPECT_EQ(alone.m_dQedStrokeMuteRnd, 0.0);
}

// Switching on from off has the family's side effect; switching off, or on
// while on, stores the value and nothing else.
TEST(RuleSmithDataStroke, SwitchingOnFromOffSetsTheQuickEditCheck)
{
    // Pointers to members let one loop drive every switch together with the check that belongs to
    // it.
    struct Case {
        const char* name;
        int setNo;
        BOOL G::*switchMember;
        BOOL G::*check;
        BOOL otherMute;  // the other cutting mute, for 138 and 144
        BOOL value;
        BOOL expectedCheck;
    };
    // The two cutting mutes share one check, which becomes the new value combined bit by bit with
    // the other mute's switch: 2 with 1 gives 3, and 4 with 0 gives 4. The strum and thinning
    // checks take the new value as it is.
    const Case cases[] = {
        {"138 on, 144 off", 138, &G::m_bCutMute3, &G::m_bQedChkStrokMute, 0, 1, 1},
        {"138 with 2, 144 on", 138, &G::m_bCutMute3, &G::m_bQedChkStrokMute, 1, 2, 3},
        {"144 on, 138 off", 144, &G::m_bCutMute4, &G::m_bQedChkStrokMute, 0, 4, 4},
        {"144 on, 138 on with 2", 144, &G::m_bCutMute4, &G::m_bQedChkStrokMute, 2, 1, 3},
        {"145 with 2", 145, &G::m_bCut1, &G::m_bQedChkStrok, 0, 2, 2},
        {"280 with 3", 280, &G::m_bCutMabiki, &G::m_bQedChkStrokTO, 0, 3, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Linked l;
        G& g = l.group;
        // The other mute is written directly and not through SetSetOn, because its own switching
        // on would change the shared check before the step under test.
        if (c.setNo == 138)
            g.m_bCutMute4 = c.otherMute;
        if (c.setNo == 144)
            g.m_bCutMute3 = c.otherMute;
        // The linked group starts with these sets on, so each must go off first; otherwise the
        // next call would be on while on and have no side effect.
        g.SetSetOn(c.setNo, 0);
        EXPECT_EQ(g.*c.switchMember, 0);
        EXPECT_EQ(g.*c.check, 1) << "switching off keeps the check";
        // Clearing the check makes the next write to it visible, as it was still 1 from the start.
        g.*c.check = 0;
        g.SetSetOn(c.setNo, c.value);
        EXPECT_EQ(g.*c.switchMember, c.value);
        EXPECT_EQ(g.*c.check, c.expectedCheck);
        g.*c.check = 0;
        // The switch already holds the nonzero value of the case, so storing 1 over a 2, 3 or 4 is
        // no change from off to on. The member takes the 1, but the cleared check has to stay 0.
        g.SetSetOn(c.setNo, 1);
        EXPECT_EQ(g.*c.switchMember, 1);
        EXPECT_EQ(g.*c.check, 0) << "on while on changes nothing else";
    }
}

TEST(RuleSmithDataStroke, StrumAndThinningSwitchedOnResetTheQuickEditToTheBases)
{
    for (int setNo : {145, 280}) {
        SCOPED_TRACE(setNo);
        Linked l;
        G& g = l.group;
        // Only a change from off to on resets the quick edit, so the set is switched off before
        // the values are disturbed.
        g.SetSetOn(setNo, 0);
        g.m_dQedStrokSpeed = 99;
        g.m_dQedStrokeMuteGrpTime = 5;
        // Moving the down shift to 20 shows that the bases are computed afresh before they are
        // copied: with the up shift at -6 the speed base becomes 20 - (-6) = 26, not the earlier
        // 11.
        g.m_sCut1DnSft = 20;
        g.SetSetOn(setNo, 1);
        EXPECT_EQ(g.m_dQedStrokSpeedBase, 26.0);
        EXPECT_EQ(Values(g), Bases(g));
        // Already on: the user's values stay.
        g.m_dQedStrokSpeed = 99;
        g.SetSetOn(setNo, 2);
        EXPECT_EQ(g.m_dQedStrokSpeed, 99);
    }
    // The mutes switched on only set their check.
    Linked l;
    l.group.SetSetOn(138, 0);
    l.group.m_dQedStrokSpeed = 99;
    l.group.SetSetOn(138, 1);
    EXPECT_EQ(l.group.m_dQedStrokSpeed, 99);
}

TEST(RuleSmithDataStroke, SwitchesAnswerForTheirSetsOnly)
{
    // Reading and storing switches needs no links, so a group standing alone is enough here.
    G g;
    // Sets 94, 95 and 240 to 248 share one switch.
    g.SetSetOn(243, 1);
    // Setting the switch through 243 has to show at both ends of the shared range, while 249, one
    // past it, stays off.
    for (int setNo : {94, 95, 240, 248})
        EXPECT_EQ(g.IsSetOn(setNo), 1) << setNo;
    EXPECT_EQ(g.IsSetOn(249), 0);
    // Sets the group writes without a switch of their own report off.
    for (int setNo : {146, 127, 134, 99, 252, 253, 266}) {
        g.SetSetOn(setNo, 1);
        EXPECT_EQ(g.IsSetOn(setNo), 0) << setNo;
    }
    EXPECT_EQ(g.IsSetOn(164), 1);
    g.SetSetOn(164, 0);
    EXPECT_EQ(g.m_bQtzCutAlt, 0);
    g.SetSetOn(269, 5);
    EXPECT_EQ(g.m_bEraseHighKey, 5);
}

TEST(RuleSmithDataStroke, SwitchingAllSetsLeavesTheLumoSetsQuantizingAndTheLumoMutes)
{
    Linked l;
    G& g = l.group;
    // The two Lumo switches are set by hand so that a wrong clearing by SetAllSetOn(0) would show
    // below.
    g.m_bLumoBass = 1;
    g.m_bLumoTap24 = 1;
    g.SetAllSetOn(0);
    for (BOOL G::*sw : {&G::m_bArp3, &G::m_bArp4, &G::m_bBaseLine, &G::m_bCutMute, &G::m_bCutMute2, &G::m_bCutMute3,
                        &G::m_bCutMute4, &G::m_bCut1, &G::m_bCutMabiki, &G::m_bPhraseMabiki,
                        &G::m_bPhraseStretchGen, &G::m_bEraseHighKey, &G::m_bStretchArpGen})
        EXPECT_EQ(g.*sw, 0);
    EXPECT_EQ(g.m_bQtzCutAlt, 1);
    EXPECT_EQ(g.m_bCutMuteDead, 1);
    EXPECT_EQ(g.m_bCutMuteTap, 1);
    EXPECT_EQ(g.m_bLumoBass, 1);
    EXPECT_EQ(g.m_bLumoTap24, 1);

    // Switched on again in order: 138 before 144, so the mute check is
    // CutMute4 (still off) or on.
    g.m_bQedChkStrokMute = 0;
    // Strum and thinning are among the sets that go from off to on, so the 50 is replaced by the
    // base, 5 - (-6) = 11.
    g.m_dQedStrokSpeed = 50;
    g.SetAllSetOn(1);
    EXPECT_EQ(g.m_bCutMute4, 1);
    EXPECT_EQ(g.m_bQedChkStrokMute, 1);
    EXPECT_EQ(g.m_dQedStrokSpeed, 11.0);
}

TEST(RuleSmithDataStroke, ChangedMuteAndThinningParametersRecomputeTheBases)
{
    for (int setNo : {133, 136, 138, 144, 233, 234, 235, 236, 280}) {
        SCOPED_TRACE(setNo);
        Linked l;
        G& g = l.group;
        // The switch is written directly, so nothing is recomputed until UpdateSet runs. The
        // undulation of 1 is then overwritten too, because UpdateSet for these numbers renews the
        // bases and copies all eight into the values.
        g.m_bCutMute3 = 0;
        g.m_dCutMute4GrpTime = 60;
        g.m_dQedStrokUndu = 1;
        g.UpdateSet(setNo);
        // With CutMute3 off the mute base comes from CutMute4.
        EXPECT_EQ(g.m_dQedStrokeMuteGrpTimeBase, 60);
        EXPECT_EQ(Values(g), Bases(g));
    }
    for (int setNo : {145, 281, 94, 146, 0}) {
        SCOPED_TRACE(setNo);
        Linked l;
        // For these numbers UpdateSet does nothing to the quick edit: the base stays 120 although
        // the group time is now 60. This includes 145, whose switching on through SetSetOn does
        // reset the values.
        l.group.m_dCutMute3GrpTime = 60;
        l.group.m_dQedStrokUndu = 1;
        l.group.UpdateSet(setNo);
        EXPECT_EQ(l.group.m_dQedStrokeMuteGrpTimeBase, 120);
        EXPECT_EQ(l.group.m_dQedStrokUndu, 1);
    }
}

TEST(RuleSmithDataStroke, GeneratesOnlyItsOwnSetsAndSubroutines)
{
    G g;
    ASSERT_EQ(g.GenerateSub(19), 0);
    // The text is copied because GetRuleText gives access to the group's own string. The calls
    // below that answer 1 are compared against this copy to prove that they added nothing.
    const std::string sub19 = *g.GetRuleText();
    EXPECT_EQ(g.GetSetNo(), 19);
    EXPECT_EQ(*g.GetSetName(), "GetChordNum");
    // Numbers the group does not own leave the text as it was.
    for (int setNo : {98, 282, -1, 93, 249, 0})
        EXPECT_EQ(g.GenerateSet(setNo), 1) << setNo;
    for (int subNo : {18, 24, 0})
        EXPECT_EQ(g.GenerateSub(subNo), 1) << subNo;
    // Sets whose text is not written yet add nothing either.
    for (int setNo : {94, 133, 281})
        EXPECT_EQ(g.GenerateSet(setNo), 1) << setNo;
    EXPECT_EQ(*g.GetRuleText(), sub19);
    // After a subroutine is written, GetSetNo reports that subroutine's number, not the 19 from
    // the first call.
    for (int subNo = 20; subNo <= 23; ++subNo) {
        EXPECT_EQ(g.GenerateSub(subNo), 0);
        EXPECT_EQ(g.GetSetNo(), subNo);
    }
}

TEST(RuleSmithDataStroke, BlockSizesComeFromTheSwitchTable)
{
    G g;
    struct Case {
        int setNo;
        int result;
        int size;
    };
    const Case cases[] = {{245, 0, 54}, {94, 0, 54}, {145, 0, 200}, {138, 0, 63}, {269, 0, 5}, {281, 0, 50},
                          {276, 1, -7}, {164, 1, -7}, {146, 1, -7}, {249, 1, -7}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.setNo);
        // The -7 is a mark that no block size can equal. It has to survive when the answer is 1,
        // as the size is written only for a set that has a block. Having a switch is not enough:
        // 164 has one but no block.
        int size = -7;
        EXPECT_EQ(g.GetPrmBlockSize(c.setNo, &size), c.result);
        EXPECT_EQ(size, c.size);
    }
    // Every set of the Lumo bass family writes and reads the family's one
    // block.
    g.m_cLumoJumpKeyCond = 9;
    g.m_dLumoBassSwingPairDiv = 0.75;
    std::vector<BYTE> bass(54, 0);
    // PutPrmBlock takes the address of a pointer, so a separate variable is passed and the vector
    // itself stays the way to reach the bytes.
    BYTE* block = bass.data();
    ASSERT_EQ(g.PutPrmBlock(245, 54, &block), 0);
    for (int setNo : {94, 95, 240, 241, 242, 243, 244, 246, 247, 248}) {
        SCOPED_TRACE(setNo);
        // This buffer starts as 0xEE while the first one started as 0. They can be equal only if
        // the call fills all 54 bytes, so a gap in the block would fail the comparison.
        std::vector<BYTE> same(54, 0xEE);
        BYTE* p = same.data();
        EXPECT_EQ(g.PutPrmBlock(setNo, 54, &p), 0);
        EXPECT_EQ(same, bass);
        G back;
        EXPECT_EQ(back.GetPrmBlock(setNo, 54, bass.data()), 0);
        EXPECT_EQ(back.m_cLumoJumpKeyCond, 9);
        EXPECT_EQ(back.m_dLumoBassSwingPairDiv, 0.75);
    }
    // A set without a block answers 1 and leaves the buffer.
    std::vector<BYTE> none(54, 0xEE);
    BYTE* p = none.data();
    EXPECT_EQ(g.PutPrmBlock(249, 54, &p), 1);
    EXPECT_EQ(g.GetPrmBlock(249, 54, none.data()), 1);
    EXPECT_EQ(none, std::vector<BYTE>(54, 0xEE));
}

TEST(RuleSmithDataStroke, ACopyKeepsTheTargetsLinksAndBases)
{
    CRuleSmithParamSet set;
    G& target = set.Stroke();
    Linked source;
    source.group.m_cCut1Mode = 0;
    source.group.m_sCut1DnSft = 30;
    source.group.m_sCut1SUpVeloOfst2 = -9;
    source.group.m_ulCutMabikiDur = 960;
    source.group.m_bQedChkStrokPtn = 1;
    source.group.m_bDispCutMabiki = 0;
    source.group.m_dQedStrokSpeed = 77;
    // The source's base is made different from its value to show which of the two travels: the
    // value 77 is copied, the base 500 is not.
    source.group.m_dQedStrokSpeedBase = 500;
    // Taken before the assignment, because the target must keep these even though it receives a
    // new down shift. With 30 and -6 the spread would be 36, but assignment recomputes nothing and
    // the speed base stays 11.
    const auto bases = Bases(target);
    target = source.group;
    EXPECT_EQ(target.m_cCut1Mode, 0);
    EXPECT_EQ(target.m_sCut1DnSft, 30);
    EXPECT_EQ(target.m_sCut1SUpVeloOfst2, -9);
    EXPECT_EQ(target.m_ulCutMabikiDur, 960u);
    EXPECT_EQ(target.m_bQedChkStrokPtn, 1);
    EXPECT_EQ(target.m_bDispCutMabiki, 0);
    EXPECT_EQ(target.m_dQedStrokSpeed, 77);
    EXPECT_EQ(Bases(target), bases);
    EXPECT_EQ(target.GetCommon(), &set.Common());
    EXPECT_EQ(target.GetDefault(), &set.Groups().m_defStroke);
    EXPECT_EQ(target.GetTimbre2(), &set.Timbre2());
    EXPECT_EQ(OwnerSet(target), &set);
    // The set's copy goes through it.
    CRuleSmithParamSet other;
    other.Stroke().m_sCut1UpSft = -40;
    set = other;
    EXPECT_EQ(set.Stroke().m_sCut1UpSft, -40);
    // After copying a whole set, the group must point to the Common group of its own set. A
    // pointer taken over from the other set would dangle once that set is destroyed.
    EXPECT_EQ(set.Stroke().GetCommon(), &set.Common());
}

TEST(RuleSmithDataStroke, QuickEditSwitchOnsRestoreTheirFamilyOnlyWhileItIsOff)
{
    Linked l;
    G& g = l.group;
    g.m_cCut1Mode = 0;
    g.m_sCut1SDnVeloUndu2 = 33;
    g.m_dQtzCutAltTime = 0.5;
    g.m_dQedStrokSpeed = 5;
    // The strum switch is still on, so this call must leave the changed mode alone. Only after
    // m_bCut1 is cleared does the same call restore the strum parameters and turn the switch on.
    g.QedChkStrokOn();
    EXPECT_EQ(g.m_cCut1Mode, 0) << "already on";
    g.m_bCut1 = 0;
    g.QedChkStrokOn();
    EXPECT_EQ(g.m_bCut1, 1);
    EXPECT_EQ(g.m_cCut1Mode, 2);
    EXPECT_EQ(g.m_dQtzCutAltTime, 0.05);
    EXPECT_EQ(g.m_cCut1LongSw, 1);
    EXPECT_EQ(g.m_sCut1SDnVeloUndu2, 33);
    EXPECT_EQ(g.m_dQedStrokSpeed, 5) << "no quick-edit update";

    g.m_cCutMute3Rthm20 = 4;
    g.m_dCutMute3GrpTime = 60;
    // One mute off is not enough: the family counts as off only when both mutes are off. The first
    // call therefore restores nothing, and the second, with CutMute4 cleared as well, restores the
    // CutMute3 parameters.
    g.m_bCutMute3 = 0;
    g.QedChkStrokMuteOn();
    EXPECT_EQ(g.m_cCutMute3Rthm20, 4) << "CutMute4 is on";
    g.m_bCutMute4 = 0;
    g.QedChkStrokMuteOn();
    EXPECT_EQ(g.m_bCutMute3, 1);
    EXPECT_EQ(g.m_cCutMute3Rthm20, 0);
    EXPECT_EQ(g.m_dCutMute3GrpTime, 120);
    EXPECT_EQ(g.m_cCutMute3End, 15);

    g.m_bCutMabiki = 0;
    g.m_ulCutMabikiDur = 7;
    g.m_dCutMabikiRel = 0.5;
    g.QedChkStrokTOOn();
    EXPECT_EQ(g.m_bCutMabiki, 1);
    EXPECT_EQ(g.m_dCutMabikiVelo1, 0.75);
    EXPECT_EQ(g.m_dCutMabikiVelo2, 0.5);
    EXPECT_EQ(g.m_dCutMabikiVelo3, 0.45);
    EXPECT_EQ(g.m_dCutMabikiVelo4, -0.1);
    EXPECT_EQ(g.m_ulCutMabikiDur, 480u);
    EXPECT_EQ(g.m_dCutMabikiRel, 0.96);
}

TEST(RuleSmithDataStroke, UpdatesDeriveFlagsAndQuickEditFromTheSwitches)
{
    Linked l;
    G& g = l.group;
    g.m_bCut1 = 0;
    g.m_bCutMute3 = 0;
    g.m_bCutMute4 = 2;
    g.m_bCutMabiki = 0;
    g.m_bPhraseMabiki = 1;
    g.m_dQedStrokLong = 9;
    // UpdateDispFlags only mirrors the switches. The checks and values wait for UpdateQed, which
    // also puts the long length back from 9 to its base of 1.0. The mute flag joins both mutes, so
    // 0 and 2 give 2.
    g.UpdateDispFlags();
    EXPECT_EQ(g.m_bDispCut1, 0);
    EXPECT_EQ(g.m_bDispCutMute3, 2);
    EXPECT_EQ(g.m_bDispCutMabiki, 0);
    EXPECT_EQ(g.m_bDispStrokPtn, 1);
    EXPECT_EQ(g.m_bQedChkStrok, 1) << "the mirrors alone";
    g.UpdateQed();
    EXPECT_EQ(g.m_bQedChkStrok, 0);
    EXPECT_EQ(g.m_bQedChkStrokMute, 2);
    EXPECT_EQ(g.m_bQedChkStrokTO, 0);
    EXPECT_EQ(g.m_bQedChkStrokPtn, 1);
    EXPECT_EQ(g.m_dQedStrokLong, 1.0);
}

TEST(RuleSmithDataStrokeQuickEdit, BasesAreSpreadsIncludingZero)
{
    struct Case {
        const char* name;
        short dnSft, upSft, dnHi, upHi, dnUndu, upUndu;
        double velo1, velo2, velo3, velo4;
        BOOL mute3;
        std::array<double, 8> bases;
    };
    // Each spread is the largest minus the smallest of the parameters and zero. Shifts -3 and -8
    // give 0 - (-8) = 8, and 3 and 8 give 8 - 0 = 8. The thinning depth does the same over four
    // levels, so four negative ones down to -0.5 give 0.5. The thinning sensitivity is simply the
    // first level, even when it is negative.
    const Case cases[] = {
        {"defaults", 5, -6, 0, 0, -2, 10, 1.1, 0.33, 0.0, -0.1, 1, {11, 0, 12, 1, 4, 1.1, 1.2, 120}},
        {"negative shifts widen", -3, -8, 7, 2, 4, 4, 0.9, 0.7, 0.5, 0.2, 1, {8, 7, 4, 1, 4, 0.9, 0.9, 120}},
        {"all positive levels", 3, 8, -5, -9, 0, 0, 0.9, 0.7, 0.5, 0.2, 0, {8, 9, 0, 1, 4, 0.9, 0.9, 60}},
        {"all negative levels", 0, 0, 0, 0, -1, 1, -0.2, -0.5, -0.1, -0.3, 0, {0, 0, 2, 1, 4, -0.2, 0.5, 60}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        G g;
        g.m_sCut1DnSft = c.dnSft;
        g.m_sCut1UpSft = c.upSft;
        g.m_sCut1SDnVeloHi = c.dnHi;
        g.m_sCut1SUpVeloHi = c.upHi;
        g.m_sCut1SDnVeloUndu = c.dnUndu;
        g.m_sCut1SUpVeloUndu = c.upUndu;
        g.m_dCutMabikiVelo1 = c.velo1;
        g.m_dCutMabikiVelo2 = c.velo2;
        g.m_dCutMabikiVelo3 = c.velo3;
        g.m_dCutMabikiVelo4 = c.velo4;
        g.m_bCutMute3 = c.mute3;
        // With both mutes off the time still comes from CutMute4, hence 60 in the last two cases;
        // CutMute3 supplies its 120 only while it is on.
        g.m_bCutMute4 = 0;
        g.m_dCutMute4GrpTime = 60;
        g.m_dQedStrokeMuteRnd = 30;
        // The two steps are separate: CalcQedPrm writes the bases only, and ResetQedPrm then
        // copies them into the values. The copy is exact, so plain equality holds there, and the
        // random mute amount keeps its 30.
        g.CalcQedPrm();
        const auto bases = Bases(g);
        ExpectQuickEdit(bases, c.bases);
        EXPECT_EQ(g.m_dQedStrokSpeed, 0.0) << "values stay";
        g.ResetQedPrm();
        EXPECT_EQ(Values(g), bases);
        EXPECT_EQ(g.m_dQedStrokeMuteRnd, 30);
    }
}

TEST(RuleSmithDataStrokeQuickEdit, ThePhraseThinningTimeFollowsTheCommonGroupTime)
{
    Linked l;
    // The time is the division times the common group time: 1.0 x 480 = 480, then 1.5 x 240 = 360.
    // Setting goes the other way, 60 / 240 = 0.25.
    l.group.m_dPhraseMabikiDiv = 1.0;
    EXPECT_EQ(l.group.GetPhraseMabikiTime(), 480.0);
    l.group.m_dPhraseMabikiDiv = 1.5;
    l.common.m_ulCommonGrpTime = 240;
    EXPECT_EQ(l.group.GetPhraseMabikiTime(), 360.0);
    l.group.SetPhraseMabikiTime(60);
    EXPECT_EQ(l.group.m_dPhraseMabikiDiv, 0.25);
    // A group time of 0 cannot be divided by, so the setter keeps the earlier division of 0.25.
    l.common.m_ulCommonGrpTime = 0;
    l.group.SetPhraseMabikiTime(960);
    EXPECT_EQ(l.group.m_dPhraseMabikiDiv, 0.25);

    // Without a Common group the getter falls back to a group time of 480, giving 0.5 x 480 = 240,
    // while the setter changes nothing.
    G alone;
    alone.m_dPhraseMabikiDiv = 0.5;
    EXPECT_EQ(alone.GetPhraseMabikiTime(), 240.0);
    alone.SetPhraseMabikiTime(960);
    EXPECT_EQ(alone.m_dPhraseMabikiDiv, 0.5);
}

TEST(RuleSmithDataStrokeQuickEdit, RhythmTablesByIndex)
{
    G g;
    // Indexes count from 0 but member names from 1, so index 16 is Rthm17. Both ends of the table
    // and the step from 16 to 17 are checked.
    g.m_cCutMute3Rthm1 = 1;
    g.m_cCutMute3Rthm16 = 16;
    g.m_cCutMute3Rthm17 = 17;
    g.m_cCutMute3Rthm24 = 24;
    EXPECT_EQ(g.GetCutMute3Rthm(0), 1);
    EXPECT_EQ(g.GetCutMute3Rthm(15), 16);
    EXPECT_EQ(g.GetCutMute3Rthm(16), 17);
    EXPECT_EQ(g.GetCutMute3Rthm(23), 24);
    EXPECT_EQ(g.GetCutMute3Rthm(24), 0);
    g.SetCutMute3Rthm(16, -5);
    EXPECT_EQ(g.m_cCutMute3Rthm17, -5);
    g.SetCutMute3Rthm(24, 9);
    // The largest unsigned value is what a -1 turns into. Like 24, it is outside the table, so the
    // write is dropped and the last entry keeps its 24.
    g.SetCutMute3Rthm(0xFFFFFFFF, 9);
    EXPECT_EQ(g.m_cCutMute3Rthm24, 24);
    EXPECT_EQ(g.m_dCutMute3Div1, 1.25);

    EXPECT_EQ(g.GetPhraseMabikiRythmGen(0), 0xFCEF00u);
    EXPECT_EQ(g.GetPhraseMabikiRythmGen(5), 0xFFFE00u);
    EXPECT_EQ(g.GetPhraseMabikiRythmGen(6), 0u);
    EXPECT_EQ(g.GetPhraseMabikiRythmGen(-1), 0u);
    // Index 5 is the last of the six entries. Writes at 6 and -1 are ignored, so the first entry
    // and the division keep their values.
    g.SetPhraseMabikiRythmGen(5, 7);
    g.SetPhraseMabikiRythmGen(6, 8);
    g.SetPhraseMabikiRythmGen(-1, 8);
    EXPECT_EQ(g.m_ulPhraseMabikiRythmGen6, 7u);
    EXPECT_EQ(g.m_ulPhraseMabikiRythmGen1, 0xFCEF00u);
    EXPECT_EQ(g.m_dPhraseMabikiDiv, 1.0);
}

TEST(RuleSmithDataStrokeQuickEdit, PagesShowAndTakeBackTheValuesWithoutRecomputing)
{
    Linked l;
    G& g = l.group;
    CRuleSmithEditDesc page;
    g.PrmToDescChordStroke(&page);
    EXPECT_STREQ(page.m_szTitle.data(), "ChordStroke");
    EXPECT_STREQ(page.m_szCaption.data(), "Quick Edit Parameter for Chord Stroke");
    EXPECT_EQ(page.m_rows[0].kind, kRowPower);
    EXPECT_EQ(page.m_rows[0].max, 3);
    EXPECT_EQ(page.m_rows[0].min, -3);
    EXPECT_EQ(page.m_rows[1].value, 11);
    EXPECT_STREQ(page.m_rows[1].label.data(), "Spread");
    EXPECT_EQ(page.m_rows[3].value, 12);
    EXPECT_DOUBLE_EQ(page.m_rows[11].value, 1.2);
    EXPECT_EQ(page.m_rows[11].min, -50);
    EXPECT_STREQ(page.m_rows[6].label.data(), "---") << "rows 6 to 9 stay";
    ASSERT_NE(page.m_pHelp[10], nullptr);
    EXPECT_FALSE(page.m_pHelp[10]->empty());

    // Row 0 edits the group-time factor, row 1 the speed and row 11 the thinning depth. Row 6
    // belongs to no parameter of this page, so its 99 has nowhere to go.
    page.m_rows[0].value = 4;
    page.m_rows[1].value = 22;
    page.m_rows[6].value = 99;
    page.m_rows[11].value = 0.6;
    g.DescToPrmChordStroke(&page);
    EXPECT_EQ(g.m_dCut1Div2, 4);
    EXPECT_EQ(g.m_dQedStrokSpeed, 22);
    EXPECT_EQ(g.m_dQedStrokThinOutDepth, 0.6);
    // Taking a page back stores the user's values but leaves the base at 11, so the ratio of value
    // to base, here 22 / 11 = 2, keeps its meaning.
    EXPECT_EQ(g.m_dQedStrokSpeedBase, 11);

    CRuleSmithEditDesc mute;
    g.m_dQedStrokeMuteRnd = 25;
    g.PrmToDescStrokeMute(&mute);
    EXPECT_STREQ(mute.m_szTitle.data(), "StrokeMute");
    EXPECT_EQ(mute.m_rows[0].value, 120);
    EXPECT_EQ(mute.m_rows[0].max, 1960);
    EXPECT_EQ(mute.m_rows[1].value, 25);
    // Both rows go back into their members, and the group time moves to 240 while its base remains
    // 120.
    mute.m_rows[0].value = 240;
    mute.m_rows[1].value = 10;
    g.DescToPrmStrokeMute(&mute);
    EXPECT_EQ(g.m_dQedStrokeMuteGrpTime, 240);
    EXPECT_EQ(g.m_dQedStrokeMuteRnd, 10);
    EXPECT_EQ(g.m_dQedStrokeMuteGrpTimeBase, 120);
}

} // namespace
