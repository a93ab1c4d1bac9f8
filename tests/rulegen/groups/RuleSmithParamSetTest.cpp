#include "rulegen/groups/RuleSmithParamSet.h"

#include "rulegen/groups/RuleSmithGroups.h"

#include <gtest/gtest.h>

namespace {

TEST(RuleSmithParamSet, ANewSetHoldsTheDefaults)
{
    CRuleSmithParamSet set;
    EXPECT_EQ(set.m_iCategory, 0);
    EXPECT_EQ(set.m_iVoiceKind, 0);
    EXPECT_EQ(set.m_bVupDlg, 1);
    EXPECT_EQ(set.m_bGenChoking, 1);
    EXPECT_EQ(set.m_bGenVibrato, 1);
    EXPECT_EQ(set.m_bInitCcOn, 1);
    EXPECT_EQ(set.Common().m_ulCommonGrpTime, 480u);
    EXPECT_EQ(set.Common().m_bPbProc, 1);
    EXPECT_EQ(set.Lumo().GetCmbLumo(7), 10);
    EXPECT_EQ(set.FreeSet().m_bFreeSetOn, 0);
    EXPECT_EQ(set.FreeSet2().GetSetNo(), 0);
    // Derived flags that need the Common group are in place after the wiring.
    EXPECT_EQ(set.Stroke().m_bQedChkStrok, 1);
    EXPECT_EQ(set.Stroke().m_bQedChkStrokMute, 1);
    EXPECT_EQ(set.Stroke().m_bQedChkStrokTO, 1);
    EXPECT_EQ(set.Stroke().m_bQedChkStrokPtn, 0);
    EXPECT_EQ(set.Velocity().m_bQedStrs, 1);
    EXPECT_EQ(set.Timing().m_bQedChkSwing, 1);
    EXPECT_EQ(set.Vibrato().m_bQedChkVib, 1);
    EXPECT_STREQ(set.m_editPage.m_szGroupName.data(), "---");
}

TEST(RuleSmithParamSet, TheSetNameAndFlagTablesCoverSixHundredNumbers)
{
    CRuleSmithParamSet set;
    struct Name {
        int index;
        const char* name;
    };
    for (const Name n : {Name{9, "not reserved"}, Name{16, "choSameRest "}, Name{1, "swing1"},
                         Name{264, "FeedBackVib"}, Name{499, "EvaActivePhrase"}, Name{599, "not reserved"},
                         Name{22, "GetGrpTime <旧名：NotLastInBeatWrk>"}}) {
        SCOPED_TRACE(n.index);
        std::string name;
        EXPECT_EQ(set.GetSetNameAt(n.index, name), 0);
        EXPECT_EQ(name, n.name);
    }
    std::string name = "unchanged";
    EXPECT_EQ(set.GetSetNameAt(600, name), 1);
    EXPECT_EQ(set.GetSetNameAt(-1, name), 1);
    EXPECT_EQ(name, "unchanged");

    struct Info {
        int index;
        UINT value;
    };
    for (const Info i : {Info{145, 249}, Info{0, 0}, Info{126, 512}, Info{458, 1025}, Info{300, 1}, Info{599, 0},
                         Info{161, 257}}) {
        SCOPED_TRACE(i.index);
        UINT info = 7;
        EXPECT_EQ(set.GetSetInfoAt(i.index, info), 0);
        EXPECT_EQ(info, i.value);
    }
    UINT info = 7;
    EXPECT_EQ(set.GetSetInfoAt(600, info), 1);
    EXPECT_EQ(info, 7u);
    int nonZero = 0;
    for (UINT word : set.m_uaSetInfo)
        nonZero += word != 0;
    EXPECT_EQ(nonZero, 141);
}

TEST(RuleSmithParamSet, GroupsAreLinkedToEachOtherAndTheirDefaultCopiesOnlyToCommon)
{
    CRuleSmithParamSet set;
    CRuleSmithGroups& g = set.Groups();
    EXPECT_EQ(g.m_choking.GetVibrato(), &g.m_vibrato);
    EXPECT_EQ(g.m_vibrato.GetChoking(), &g.m_choking);
    EXPECT_EQ(g.m_timbre.GetChoking(), &g.m_choking);
    EXPECT_EQ(g.m_stroke.GetTimbre2(), &g.m_timbre2);
    EXPECT_EQ(g.m_common.GetDefault(), &g.m_defCommon);
    EXPECT_EQ(g.m_velocity.GetDefault(), &g.m_defVelocity);
    EXPECT_EQ(g.m_brass.GetDefault(), &g.m_defBrass);

    // Owners: the groups the set writes it into, and the items of the item groups.
    for (const CRuleSmithData* group : std::initializer_list<const CRuleSmithData*>{
             &g.m_velocity, &g.m_hammering, &g.m_choking, &g.m_vibrato, &g.m_timbre, &g.m_analysis, &g.m_stroke,
             &g.m_strings, &g.m_brass, &g.m_tempo, &g.m_lumo})
        EXPECT_EQ(OwnerSet(*group), &set);
    for (const auto& item : g.m_hammering.Items())
        EXPECT_EQ(item->m_pOwner, &set);
    for (const auto& item : g.m_tempo.Items())
        EXPECT_EQ(item->m_pOwner, &set);

    // Default copies prepared with the Common group point at the set's own
    // Common group (never its copy); the others only ran Init; none has an owner.
    EXPECT_EQ(g.m_defVelocity.GetCommon(), &g.m_common);
    EXPECT_EQ(g.m_defStroke.GetCommon(), &g.m_common);
    EXPECT_EQ(g.m_defTimbre.GetCommon(), nullptr);
    EXPECT_EQ(g.m_defTempo.GetCommon(), nullptr);
    EXPECT_EQ(g.m_defCommon.GetDefault(), nullptr);
    for (const CRuleSmithData* def : std::initializer_list<const CRuleSmithData*>{
             &g.m_defVelocity, &g.m_defTiming, &g.m_defHammering, &g.m_defChoking, &g.m_defVibrato, &g.m_defSlide,
             &g.m_defTimbre, &g.m_defStroke, &g.m_defTimbre2, &g.m_defFingering, &g.m_defCommon, &g.m_defTempo,
             &g.m_defPedal, &g.m_defStrings, &g.m_defBrass, &g.m_defLumo})
        EXPECT_EQ(def->GetOwner(), nullptr);
    EXPECT_EQ(g.m_defChoking.GetVibrato(), nullptr);
    EXPECT_EQ(g.m_defStroke.GetTimbre2(), nullptr);
}

TEST(RuleSmithParamSet, InitResetsTheGroupsButNotTheLayerTableOrTheFreeTexts)
{
    CRuleSmithParamSet set;
    set.m_iCategory = 3;
    set.Common().m_dCommonMulGap = 9.0;
    set.Brass().m_cLumoBrass = 0;
    set.Lumo().SetProNum(64);
    set.FreeSet().SetOn(1);
    set.m_bGenVibrato = 0;
    set.Init();
    EXPECT_EQ(set.m_iCategory, 0);
    EXPECT_EQ(set.Common().m_dCommonMulGap, 0.13);
    EXPECT_EQ(set.Brass().m_cLumoBrass, 1);
    EXPECT_EQ(set.m_bGenVibrato, 1);
    EXPECT_EQ(set.Lumo().GetProNum(), 64);
    EXPECT_EQ(set.FreeSet().m_bFreeSetOn, 1);
    EXPECT_EQ(OwnerSet(set.Velocity()), &set);
}

} // namespace
