// The Velocity group as the rule-parameter set holds it: its defaults and
// what it derives from them, its switches, the routing of set numbers to
// its generators, the quick-edit spans and depths, and its copy.

#include "VelocityFixture.h"

#include "platform/Archive.h"
#include "rulegen/groups/RuleSmithGroups.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

using namespace velocity_test;

namespace {

// A group built on its own holds 0 in its derived flags and spans, and linking a Common group is
// what triggers the derivation. The first checks have to run before SetCommon, because the same
// flags read 1 afterwards.
TEST(RuleSmithDataVelocity, DerivedValuesWaitForTheCommonGroup)
{
    CRuleSmithDataVelocity alone;
    EXPECT_EQ(alone.m_bQedStrs, 0);
    EXPECT_EQ(alone.m_bDispOnStrs1, 0);
    EXPECT_EQ(alone.m_dQedStrsSpan, 0.0);
    EXPECT_EQ(alone.m_dQedVeloStrs, 0.0);
    // Members the defaults leave open start at 0.
    EXPECT_EQ(alone.m_ulOnStrs3Div, 0u);
    EXPECT_EQ(alone.m_bDispOnStrs3, 0);

    CRuleSmithDataCommon common;
    // No recomputation is asked for after this call, so SetCommon itself has to run the derivation
    // that turns the flags below on.
    alone.SetCommon(&common);
    for (BOOL flag : {alone.m_bQedStrs, alone.m_bQedHarmo, alone.m_bQedCre1, alone.m_bQedCre2, alone.m_bQedArea,
                      alone.m_bDispOnStrs1, alone.m_bDispVeloHarmo})
        EXPECT_EQ(flag, 1);
}

TEST(RuleSmithDataVelocity, DefaultSpansAndDepths)
{
    CRuleSmithParamSet set;
    const CRuleSmithDataVelocity& v = set.Velocity();
    // Bar pattern on, positions 1 to 3 in its loop: 8 at position 1, -8 on no position.
    EXPECT_EQ(v.m_dQedStrsSpan, 16.0);
    EXPECT_EQ(v.m_dQedHarmoSpan, 16.0);
    // The span of a cycle is its second amount minus its first, so the sign gives the direction:
    // the first cycle climbs by 32 and the second falls by 32.
    EXPECT_EQ(v.m_dQedCre1Span, 32.0);
    EXPECT_EQ(v.m_dQedCre2Span, -32.0);
    EXPECT_EQ(v.m_dQedVeloStrs, 16.0);
    EXPECT_EQ(v.m_dQedHarmoMelo, 16.0);
    EXPECT_EQ(v.m_dQedCre1Depth, 32.0);
    EXPECT_EQ(v.m_dQedCre2Depth, -32.0);
    // Depth and span are equal by default, so the scale is 16 / 16 = 1 and amounts are written
    // unchanged.
    EXPECT_EQ(v.StrsScale(), 1.0);
    EXPECT_EQ(v.HarmoScale(), 1.0);
}

// The stress span is the highest minus the lowest amount among the families that are on, with 0
// counted as one of the amounts. By default only the bar pattern is on.
TEST(RuleSmithDataVelocity, StressSpanTakesTheFamiliesThatAreOn)
{
    struct Case {
        const char* name;
        std::function<void(CRuleSmithDataVelocity&)> change;
        double span;
    };
    const Case cases[] = {
        {"defaults", [](CRuleSmithDataVelocity&) {}, 16},
        {"no family on",
         [](CRuleSmithDataVelocity& v) { v.m_bStresMeas = 0; }, 0},
        {"strong beats: 8, 2 and -8",
         [](CRuleSmithDataVelocity& v) {
             // The bar pattern goes off first because its own 8 and -8 also give 16 and would hide
             // whether the strong beats were counted.
             v.m_bStresMeas = 0;
             v.m_bOnStrs1 = 1;
         },
         16},
        {"near beats take the weak-beat amount of the strong beats",
         [](CRuleSmithDataVelocity& v) {
             // The on-beat amount keeps its default of 16, so the span is 16 - (-20) = 36. The -40
             // takes no part; counting it would give 56.
             v.m_bStresMeas = 0;
             v.m_bOnStrs3 = 1;
             v.m_sOffStrs1Val = -20;
             v.m_sOnStrs3OffBeatVelo = -40;
         },
         36},
        {"a loop that holds no position counts only the amount of no position",
         [](CRuleSmithDataVelocity& v) {
             // Start equals end, so no position lies inside. What remains is the -8 of no position
             // and the 0, and 0 - (-8) = 8.
             v.m_cStresMeasLoopS = 3;
             v.m_cStresMeasLoopE = 3;
         },
         8},
        {"the loop end is not in the loop",
         [](CRuleSmithDataVelocity& v) {
             // Positions 6 and 7 are inside. If the end counted, the 40 at position 8 would make
             // the span 40; with the amount of no position cleared, 16 - 0 is left.
             v.m_cStresMeasLoopS = 6;
             v.m_cStresMeasLoopE = 8;
             v.m_sStresMeasVelo08 = 40;
             v.m_sStresMeasVelo00 = 0;
         },
         16},
        {"positions beyond the end count up to 12",
         [](CRuleSmithDataVelocity& v) {
             // Only position 12 is inside: 30 - (-8) = 38.
             v.m_cStresMeasLoopS = 12;
             v.m_cStresMeasLoopE = 13;
             v.m_sStresMeasVelo12 = 30;
         },
         38},
        {"all amounts positive: the span reaches down to 0",
         [](CRuleSmithDataVelocity& v) { v.m_sStresMeasVelo00 = 3; }, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CRuleSmithParamSet set;
        c.change(set.Velocity());
        // Writing a member directly does not move the span, so the recomputation has to follow the
        // change.
        set.Velocity().CalcQedPrm();
        EXPECT_EQ(set.Velocity().m_dQedStrsSpan, c.span);
    }
}

TEST(RuleSmithDataVelocity, HarmonySpanTakesTheSignOfTheFurtherExtreme)
{
    CRuleSmithParamSet set;
    CRuleSmithDataVelocity& v = set.Velocity();
    // These four amounts run from -20 to 5, a distance of 25. As -20 lies further from 0 than 5,
    // the span becomes -25.
    v.m_cVeloHarmoMeloVelo = -20;
    v.m_cVeloHarmoMeloVelo2 = 5;
    v.m_cVeloHarmoBaseVelo1 = 0;
    v.m_cVeloHarmoBaseVelo2 = 0;
    // The top and bass velocities take no part.
    v.m_cVeloHarmoTopVelo = 100;
    v.m_cVeloHarmoBaseVelo = -100;
    // UpdateSet recomputes the span and also sets the depth to it, which is why the depth follows
    // to -25 and the scale is -25 / -25 = 1.
    v.UpdateSet(131);
    EXPECT_EQ(v.m_dQedHarmoSpan, -25.0);
    EXPECT_EQ(v.m_dQedHarmoMelo, -25.0);
    EXPECT_EQ(v.HarmoScale(), 1.0);
    // Extremes of equal size give the positive span.
    v.m_cVeloHarmoMeloVelo2 = 20;
    v.CalcQedPrm();
    EXPECT_EQ(v.m_dQedHarmoSpan, 40.0);
    // Only the melody switch gates it.
    set.SetSetOn(131, 0);
    EXPECT_EQ(v.m_dQedHarmoSpan, 0.0);
    // A span of 0 has to give a scale of 0 instead of a division by zero.
    EXPECT_EQ(v.HarmoScale(), 0.0);
}

// The result is amount * depth / span with the fraction cut off: -5 * 4 / 8 = -2.5 becomes -2, and
// 16 * 8 / -25 = -5.12 becomes -5. Rounding down would give -3 and -6.
TEST(RuleSmithDataVelocity, ScaledAmountsTruncateTowardZero)
{
    struct Case {
        int member;
        double depth;
        double span;
        int scaled;
    };
    // A span of 0 yields 0 whatever the depth. Depth and span of opposite sign turn the amount
    // over, as in -16 * -32 / 32 = 16.
    const Case cases[] = {
        {-5, 4.0, 8.0, -2}, {5, 4.0, 8.0, 2},   {8, 16, 16, 8},   {8, 8, 16, 4},  {-8, 4.8, 16, -2},
        {16, 8, -25, -5},   {16, 99, 0.0, 0},   {0, 1, 1, 0},     {-16, -32, 32, 16},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.member << " at " << c.depth << "/" << c.span);
        EXPECT_EQ(CRuleSmithDataVelocity::Scaled(c.member, CRuleSmithDataVelocity::QedScale(c.depth, c.span)),
                  c.scaled);
    }
    // Values from a damaged file stay within int.
    EXPECT_EQ(CRuleSmithDataVelocity::Scaled(100, CRuleSmithDataVelocity::QedScale(1e300, 1e-300)), INT32_MAX);
    EXPECT_EQ(CRuleSmithDataVelocity::Scaled(100, std::nan("")), 0);
}

// Each switched set: its member, and what IsSetOn answers after SetSetOn.
TEST(RuleSmithDataVelocity, SwitchesAnswerForTheirSets)
{
    struct Case {
        int setNo;
        // Reading the switch through a member pointer catches a setter and a getter that agree
        // with each other but use the wrong member.
        BOOL CRuleSmithDataVelocity::*member;
    };
    using V = CRuleSmithDataVelocity;
    const Case cases[] = {
        {40, &V::m_bOnStrs1},     {45, &V::m_bNormVelo},       {51, &V::m_bVeloRnd},      {59, &V::m_bStresMeas},
        {102, &V::m_bOfst},       {103, &V::m_bShort1},        {104, &V::m_bPhs1},        {109, &V::m_bVeloMean},
        {123, &V::m_bCreDim},     {124, &V::m_bCreDim2},       {129, &V::m_bCreArea},     {130, &V::m_bVeloHarmoTop},
        {131, &V::m_bVeloHarmoMelo}, {142, &V::m_bVeloHarmoBase}, {154, &V::m_bLong1},    {260, &V::m_bBibiri},
        {270, &V::m_bVeloFlt},    {433, &V::m_bExecVeloAdd},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.setNo);
        CRuleSmithParamSet set;
        CRuleSmithDataVelocity& v = set.Velocity();
        // On, off and on again makes both transitions happen, whichever state the switch has by
        // default.
        for (BOOL on : {1, 0, 1}) {
            v.SetSetOn(c.setNo, on);
            EXPECT_EQ(v.*c.member, on);
            EXPECT_EQ(v.IsSetOn(c.setNo), on);
            EXPECT_EQ(set.IsSetOn(c.setNo), on);
        }
    }
}

TEST(RuleSmithDataVelocity, SetsWithoutASwitchAnswerOffAndIgnoreTheSetter)
{
    CRuleSmithParamSet set;
    CRuleSmithDataVelocity& v = set.Velocity();
    v.m_bOnStrs3 = 1;
    // GenerateSet refuses 47 and 48 as well; the other numbers here have a text but no switch.
    for (int setNo : {41, 42, 43, 44, 46, 47, 48, 49, 50, 60, 61, 62, 63, 108, 132, 158, 159, 165, 172, 229, 295}) {
        SCOPED_TRACE(setNo);
        v.SetSetOn(setNo, 1);
        EXPECT_EQ(v.IsSetOn(setNo), 0);
    }
    // Set 43 never answers on, whatever the near-beat switch holds.
    EXPECT_EQ(v.m_bOnStrs3, 1);
}

TEST(RuleSmithDataVelocity, SwitchesKeepTheQuickEditFlagsOfTheirFamilies)
{
    CRuleSmithParamSet set;
    CRuleSmithDataVelocity& v = set.Velocity();
    // Stress: the bar pattern keeps it while the strong beats go off.
    set.SetSetOn(40, 0);
    EXPECT_EQ(v.m_bQedStrs, 1);
    set.SetSetOn(59, 0);
    EXPECT_EQ(v.m_bQedStrs, 0);
    // No set number switches the near beats, so the member is written directly. Setting 59 to the
    // 0 it already holds then serves only to run the recomputation.
    v.m_bOnStrs3 = 1;
    set.SetSetOn(59, 0);
    EXPECT_EQ(v.m_bQedStrs, 1);

    // Harmony: 438 is all three switches at once.
    set.SetSetOn(438, 0);
    for (int setNo : {130, 131, 142, 438})
        EXPECT_EQ(set.IsSetOn(setNo), 0) << setNo;
    EXPECT_EQ(v.m_bQedHarmo, 0);
    // One switch of the three is enough for 438 to answer on, whereas setting 438 writes all
    // three.
    set.SetSetOn(142, 1);
    EXPECT_EQ(set.IsSetOn(438), 1);
    EXPECT_EQ(v.m_bQedHarmo, 1);
    set.SetSetOn(438, 1);
    EXPECT_EQ(v.m_bVeloHarmoTop + v.m_bVeloHarmoMelo + v.m_bVeloHarmoBase, 3);

    // The cycles and the ramp each have a flag of their own.
    set.SetSetOn(123, 0);
    set.SetSetOn(124, 0);
    set.SetSetOn(129, 0);
    EXPECT_EQ(v.m_bQedCre1 + v.m_bQedCre2 + v.m_bQedArea, 0);
    set.SetSetOn(124, 1);
    EXPECT_EQ(v.m_bQedCre2, 1);
    EXPECT_EQ(v.m_bQedCre1, 0);
}

TEST(RuleSmithDataVelocity, SwitchingAFamilyResetsItsDepthToTheNewSpan)
{
    CRuleSmithParamSet set;
    CRuleSmithDataVelocity& v = set.Velocity();
    v.m_dQedCre1Depth = 5;
    v.m_cCreDimVal2 = 40;
    // A changed amount alone leaves the depth; only the next recomputation moves the span.
    EXPECT_EQ(v.m_dQedCre1Depth, 5.0);
    // The first amount is -16, so the new span is 40 - (-16) = 56. The call replaces the edited
    // depth of 5 even though the cycle was already on.
    set.SetSetOn(123, 1);
    EXPECT_EQ(v.m_dQedCre1Span, 56.0);
    EXPECT_EQ(v.m_dQedCre1Depth, 56.0);
    set.SetSetOn(123, 0);
    EXPECT_EQ(v.m_dQedCre1Depth, 0.0);

    // Switches outside the quick edit leave the depths alone.
    v.m_dQedVeloStrs = 3;
    for (int setNo : {45, 51, 102, 103, 104, 109, 154, 260, 270, 433})
        set.SetSetOn(setNo, 0);
    EXPECT_EQ(v.m_dQedVeloStrs, 3.0);
}

TEST(RuleSmithDataVelocity, SetAllSetOnSwitchesEverySwitchedSet)
{
    CRuleSmithParamSet set;
    CRuleSmithDataVelocity& v = set.Velocity();
    v.SetAllSetOn(1);
    for (int setNo : {40, 45, 51, 59, 102, 103, 104, 109, 123, 124, 129, 130, 131, 142, 154, 260, 270, 433, 438})
        EXPECT_EQ(v.IsSetOn(setNo), 1) << setNo;
    // The flags hold 0 or 1, so a sum of 5 means that each of them is on.
    EXPECT_EQ(v.m_bQedStrs + v.m_bQedHarmo + v.m_bQedCre1 + v.m_bQedCre2 + v.m_bQedArea, 5);
    v.SetAllSetOn(0);
    for (int setNo : {40, 45, 51, 59, 102, 103, 104, 109, 123, 124, 129, 130, 131, 142, 154, 260, 270, 433, 438})
        EXPECT_EQ(v.IsSetOn(setNo), 0) << setNo;
    EXPECT_EQ(v.m_bQedStrs + v.m_bQedHarmo + v.m_bQedCre1 + v.m_bQedCre2 + v.m_bQedArea, 0);
}

TEST(RuleSmithDataVelocity, EveryOwnedSetIsWrittenUnderItsNumberAndName)
{
    struct Case {
        int setNo;
        const char* name;
    };
    const Case cases[] = {
        {40, "StresBeat1"},        {41, "StresBeat2"},         {42, "OffStresBeat"},
        {43, "StresOnBeat"},       {44, "OffStresTick"},       {45, "normVelo"},
        {46, "OnStresQuarn"},      {49, "StresOffBeat"},       {50, "VeloCombi"},
        {51, "VeloRndm"},          {59, "veloMeas"},           {60, "StresGrpTime1"},
        {61, "StresGrpTime2"},     {62, "StresOnGrpTime"},     {63, "StresOffGrpTime"},
        {102, "offsetVelo"},       {103, "veloShortNote"},     {104, "PhraseEndWeaken"},
        {108, "getVeloMaxMin"},    {109, "setVeloMean"},       {123, "CreDim"},
        {124, "CreDim2"},          {129, "CreArea"},           {130, "VeloHarmoTop"},
        {131, "VeloHarmoMelo"},    {132, "checkVeloRng"},      {142, "VeloHarmoBase"},
        {154, "veloLongNote"},     {158, "VeloHarmoBaseMelo"}, {159, "veloHarmoBalance"},
        {165, "contHarmoBaseMelo"}, {172, "veloPhraseEndNotFirst"}, {229, "VeloLumoHam"},
        {260, "Bibiri"},           {270, "VeloFlt"},           {295, "LumoVeloCurve"},
        {433, "ExecVeloAdd"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.setNo);
        CRuleSmithParamSet set;
        // Sets 229 and 295 write only two newlines for voice kinds 0 and 1, and the check for the
        // "#set:" line would then find nothing.
        set.m_iVoiceKind = 2;
        CRuleSmithData* group = nullptr;
        // A return of 0 means the set was written, and the out parameter names the group that the
        // number was routed to.
        ASSERT_EQ(set.GenerateSet(c.setNo, &group), 0);
        EXPECT_EQ(group, &set.Velocity());
        const Written w = Generate(set, c.setNo);
        EXPECT_EQ(w.no, c.setNo);
        EXPECT_EQ(w.name, c.name);
        // Ends the test before lines[0] would be read from an empty vector.
        ASSERT_FALSE(w.lines.empty());
        EXPECT_EQ(w.lines[0], "#set:" + std::to_string(c.setNo));
        // Searching backwards from position 0 can match only at the very start, so this is a
        // starts-with check.
        EXPECT_EQ(w.text.rfind("\n\n", 0), 0u);
        EXPECT_EQ(w.text.back(), '\n');
    }
}

TEST(RuleSmithDataVelocity, NumbersItDoesNotWriteLeaveTheLastTextAsItWas)
{
    CRuleSmithParamSet set;
    CRuleSmithDataVelocity& v = set.Velocity();
    ASSERT_EQ(v.GenerateSet(42), 0);
    // This has to be a copy: comparing through the pointer later would compare the text with
    // itself.
    const std::string text = *v.GetRuleText();
    // 438 can be switched but has no text of its own, so it is refused with 1 like the numbers
    // outside the group.
    for (int setNo : {47, 48, 438, 22, 0, 600, -1}) {
        SCOPED_TRACE(setNo);
        EXPECT_EQ(v.GenerateSet(setNo), 1);
        EXPECT_EQ(v.GetSetNo(), 42);
        EXPECT_EQ(*v.GetSetName(), "OffStresBeat");
        EXPECT_EQ(*v.GetRuleText(), text);
    }
    EXPECT_EQ(v.GenerateSub(16), 1);
    EXPECT_EQ(v.GetSetNo(), 42);
}

TEST(RuleSmithDataVelocity, TheCopyTakesStoredMembersButNotTheSpans)
{
    CRuleSmithParamSet from;
    CRuleSmithDataVelocity& f = from.Velocity();
    f.m_sOfstVal = -7;
    f.m_sStresMeasVelo12 = 33;
    f.m_bDispOnStrs3 = 1;
    // 1.5 is far from the span of -32, so a copy that reset the depth to the span would be
    // noticed.
    f.m_dQedCre2Depth = 1.5;
    f.m_ulVeloCurveVal = 480;
    // This span, m_ulShort1Div and m_sVeloFltRnd are moved off their defaults to show that the
    // copy leaves them out.
    f.m_dQedStrsSpan = 99;
    f.m_ulShort1Div = 240;
    f.m_sVeloFltRnd = 9;

    CRuleSmithParamSet to;
    to = from;
    const CRuleSmithDataVelocity& t = to.Velocity();
    EXPECT_EQ(t.m_sOfstVal, -7);
    EXPECT_EQ(t.m_sStresMeasVelo12, 33);
    EXPECT_EQ(t.m_bDispOnStrs3, 1);
    EXPECT_EQ(t.m_dQedCre2Depth, 1.5);
    EXPECT_EQ(t.m_ulVeloCurveVal, 480u);
    EXPECT_EQ(t.m_dQedStrsSpan, 16.0);
    EXPECT_EQ(t.m_ulShort1Div, 0u);
    EXPECT_EQ(t.m_sVeloFltRnd, 0);
    // The links stay the target's own.
    EXPECT_EQ(OwnerSet(t), &to);
    EXPECT_EQ(t.GetCommon(), &to.Common());
    // Both are stored alike.
    Archive a, b;
    from.Velocity().Serialize(a);
    to.Velocity().Serialize(b);
    // The bytes match although the two groups still differ in the members that were not copied, so
    // those members are not stored either.
    EXPECT_EQ(a.bytes(), b.bytes());
}

TEST(RuleSmithDataVelocity, TheSlideLengthIsTheLastValueOfTheOldCurve)
{
    CRuleSmithParamSet set;
    CRuleSmithDataVelocity& v = set.Velocity();
    EXPECT_EQ(v.m_iSlideMinDur, 230);
    // The slide length and the last curve value are two names for one value: a write to either
    // changes both.
    v.m_iSlideMinDur = 300;
    EXPECT_EQ(v.m_ulVeloCurveVal, 300u);

    // The layer table's upgrade takes the old curve over.
    v.m_cVeloCurveBrkIn = 64;
    v.m_ulVeloCurveVal = 480;
    // The upgrade reads the curve from the Velocity group of the same set, so whatever the shared
    // value holds at this moment, here 480, becomes m_ulOtherTime.
    set.Lumo().DataConv3022();
    EXPECT_EQ(set.Lumo().m_cVeloCrvBrkIn, 64);
    EXPECT_EQ(set.Lumo().m_ulOtherTime, 480u);
}

} // namespace
