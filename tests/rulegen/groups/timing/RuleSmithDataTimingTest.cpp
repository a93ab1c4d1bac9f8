// The Timing group's switches, its quick-edit values and the swing factor.

#include "rulegen/framework/RuleSmithDataCommon.h"
#include "rulegen/groups/RuleSmithParamSet.h"
#include "rulegen/groups/timing/RuleSmithDataTiming.h"

#include <gtest/gtest.h>

namespace {

TEST(RuleSmithDataTiming, ALinkedGroupDerivesItsDisplayAndQuickEditValues)
{
    CRuleSmithDataCommon common;
    CRuleSmithDataTiming t;
    // Without a Common group the derived values stay as constructed.
    EXPECT_EQ(t.m_bQedChkGroov, 0);
    // The reference is a percentage; 0 means that none has been derived yet.
    EXPECT_EQ(t.m_dQedGroovDurRef, 0.0);
    // Linking triggers the derivation. The largest default factor of 0.95 gives a reference of 95,
    // and m_dQedGroovDur starts equal to it, which means no scaling.
    t.SetCommon(&common);
    EXPECT_EQ(t.m_bDispSwing1, 1);
    EXPECT_EQ(t.m_bDispGroovNote, 1);
    EXPECT_EQ(t.m_bQedChkGroov, 1);
    EXPECT_EQ(t.m_bQedChkSwing, 1);
    EXPECT_EQ(t.m_dQedGroovDurRef, 95.0);
    EXPECT_EQ(t.m_dQedGroovGrpTime, 240.0);
    EXPECT_EQ(t.m_dQedGroovDur, 95.0);

    // Set 150 alone: the percentage and the Common group time.
    t.m_bGroovNote2 = 0;
    common.m_ulCommonGrpTime = 360;
    // CalcQedPrm refreshes the reference and ResetQedPrm then sets the editable values. With set
    // 157 off the reference is the percentage 48 itself, and the unit is half the group time: 180
    // of 360.
    t.CalcQedPrm();
    t.ResetQedPrm();
    EXPECT_EQ(t.m_dQedGroovDurRef, 48.0);
    EXPECT_EQ(t.m_dQedGroovGrpTime, 180.0);
}

TEST(RuleSmithDataTiming, TheDurationReferenceIsTheLargestFactorAndStaysWithBothGroovingSetsOff)
{
    CRuleSmithParamSet set;
    CRuleSmithDataTiming& t = set.Timing();
    t.m_dGroovNote2Dur12 = 1.25;
    t.CalcQedPrm();
    EXPECT_EQ(t.m_dQedGroovDurRef, 125.0);
    // The search for the largest factor takes in m_dGroovNote2Mul3 as well as the position
    // factors: 1.5 beats 1.25, so the reference rises to 150.
    t.m_dGroovNote2Mul3 = 1.5;
    t.CalcQedPrm();
    EXPECT_EQ(t.m_dQedGroovDurRef, 150.0);
    t.m_bGroovNote = 0;
    t.m_bGroovNote2 = 0;
    // Changed so that a recalculation would show: with both sets off the reference must stay at
    // 150 and not drop to 10.
    t.m_wGroovNoteMul = 10;
    t.CalcQedPrm();
    EXPECT_EQ(t.m_dQedGroovDurRef, 150.0);
}

TEST(RuleSmithDataTiming, SwitchingTheSwingAndGroovingSetsUpdatesTheirChecks)
{
    CRuleSmithParamSet set;
    CRuleSmithDataTiming& t = set.Timing();
    set.SetSetOn(1, 0);
    EXPECT_EQ(t.m_bSwing1, 0);
    EXPECT_EQ(t.m_bQedChkSwing, 0);
    // The check covers sets 150 and 157 together, so it stays on, with the unit of 240, while 157
    // is still on.
    set.SetSetOn(150, 0);
    EXPECT_EQ(t.m_bQedChkGroov, 1);
    EXPECT_EQ(t.m_dQedGroovGrpTime, 240.0);
    set.SetSetOn(157, 0);
    EXPECT_EQ(t.m_bQedChkGroov, 0);
    // With both sets off the unit falls back to 1, not 0.
    EXPECT_EQ(t.m_dQedGroovGrpTime, 1.0);
    set.SetSetOn(150, 1);
    EXPECT_EQ(t.m_bQedChkGroov, 1);
    EXPECT_EQ(t.m_dQedGroovGrpTime, 240.0);
    // Now 150 is the only one on, so the quick-edit duration is its percentage 48 and no longer
    // the 95 taken from the factors.
    EXPECT_EQ(t.m_dQedGroovDur, 48.0);
    // Other switches change their member only.
    set.SetSetOn(203, 0);
    EXPECT_EQ(t.m_bCutGate, 0);
    EXPECT_EQ(set.IsSetOn(203), 0);
    set.SetSetOn(436, 1);
    EXPECT_EQ(t.m_bExecGateTimeSft, 1);
}

TEST(RuleSmithDataTiming, SetsWithoutASwitchAnswerOffAndAreWrittenAll)
{
    CRuleSmithParamSet set;
    CRuleSmithDataTiming& t = set.Timing();
    for (int no : {156, 218, 219, 308}) {
        SCOPED_TRACE(no);
        // Switching such a set has no effect on the answer, yet GenerateSet still writes it and
        // returns 0 for success. GetSetNo then reports the number written last.
        t.SetSetOn(no, 1);
        EXPECT_EQ(t.IsSetOn(no), 0);
        EXPECT_EQ(t.GenerateSet(no), 0);
        EXPECT_EQ(t.GetSetNo(), no);
    }
    t.SetAllSetOn(0);
    for (int no : {1, 101, 150, 157, 202, 203, 204, 222, 254, 432, 436, 268, 271})
        EXPECT_EQ(t.IsSetOn(no), 0) << no;
    // Switching everything off also has to bring the combined grooving check up to date.
    EXPECT_EQ(t.m_bQedChkGroov, 0);
    // For 432 and 436 SetSetVal reaches the hand flag, which is separate from the set's switch.
    t.SetSetVal(432, 1);
    t.SetSetVal(436, 1);
    EXPECT_EQ(t.m_bExecTimeSftHandFlg, 1);
    EXPECT_EQ(t.m_bExecGateTimeSftHandFlg, 1);
}

TEST(RuleSmithDataTiming, TheSwingFactorFollowsTheGroovingSetOn)
{
    struct Case {
        const char* name;
        BOOL groov;
        BOOL groov2;
        ULONG groupTime;
        double div1;
        double div2;
        double unit;
        double factor;
    };
    // For set 150 the factor is unit / group time * swing time / div1: 120 / 480 * 0.25 / 0.5 =
    // 0.125. For set 157 it is unit / div2 * swing time: 240 / 480 * 0.25 = 0.125. A group time of
    // 0, or a zero divisor in the set used, gives 1.0 instead of a division by zero.
    const Case cases[] = {
        {"no grooving set", 0, 0, 480, 0.5, 240, 240, 1.0},
        {"set 150: unit over group time, swing over unit multiple", 1, 0, 480, 0.5, 240, 120, 0.125},
        {"set 150 with group time 0", 1, 0, 0, 0.5, 240, 120, 1.0},
        {"set 150 with a unit multiple of 0", 1, 0, 480, 0.0, 240, 120, 1.0},
        {"set 157: unit over its length", 0, 1, 480, 0.5, 480, 240, 0.125},
        {"set 157 wins over 150", 1, 1, 480, 0.25, 120, 240, 0.5},
        {"set 157 with group time 0", 0, 1, 0, 0.5, 240, 240, 1.0},
        {"set 157 with a length of 0", 0, 1, 480, 0.5, 0.0, 240, 1.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CRuleSmithParamSet set;
        CRuleSmithDataTiming& t = set.Timing();
        set.Common().m_ulCommonGrpTime = c.groupTime;
        t.m_bGroovNote = c.groov;
        t.m_bGroovNote2 = c.groov2;
        t.m_dGroovNoteDiv1 = c.div1;
        t.m_dGroovNote2Div = c.div2;
        t.m_dQedGroovGrpTime = c.unit;
        // Fixed for all rows. As it is not 1, a fallback to 1.0 can be told from a computed
        // factor.
        t.m_dSwing1Time = 0.25;
        EXPECT_DOUBLE_EQ(t.GetSwingGrpFactor(), c.factor);
    }
}

TEST(RuleSmithDataTiming, ACopyTakesTheStoredMembersButNotTheReference)
{
    CRuleSmithParamSet a;
    CRuleSmithParamSet b;
    a.Timing().m_iChordTs = -7;
    a.Timing().m_dGroovNote2Dur09 = 0.5;
    a.Timing().m_dQedGroovDur = 12.0;
    a.Timing().m_bTuneGateTime = 1;
    a.Timing().m_dQedGroovDurRef = 3.0;
    b.Timing() = a.Timing();
    EXPECT_EQ(b.Timing().m_iChordTs, -7);
    EXPECT_EQ(b.Timing().m_dGroovNote2Dur09, 0.5);
    EXPECT_EQ(b.Timing().m_dQedGroovDur, 12.0);
    EXPECT_EQ(b.Timing().m_bTuneGateTime, 1);
    // The target keeps its own reference of 95, so after an assignment it need not match the
    // copied factors until CalcQedPrm runs.
    EXPECT_EQ(b.Timing().m_dQedGroovDurRef, 95.0);
    // The link must not be copied either: the target would otherwise read the group time of
    // another set, and its pointer could outlive that set.
    EXPECT_EQ(b.Timing().GetCommon(), &b.Common());
}

TEST(RuleSmithDataTiming, ThePresetsSwitchAFamilyOnOnlyWhenItIsOff)
{
    CRuleSmithParamSet set;
    CRuleSmithDataTiming& t = set.Timing();
    // Set 1 is on by default, so the preset leaves the rate at 0.55. Once the switch is off, the
    // same call turns it on and writes 0.5.
    t.PresetSwing1();
    EXPECT_EQ(t.m_dSwing1Rate, 0.55);
    t.m_bSwing1 = 0;
    t.PresetSwing1();
    EXPECT_EQ(t.m_bSwing1, 1);
    EXPECT_EQ(t.m_dSwing1Rate, 0.5);

    // Switching off set 150 does not matter here: PresetGroovNote2 looks at the switch of 157,
    // which is still on, so the loop end stays 4.
    t.m_bGroovNote = 0;
    t.PresetGroovNote2();
    EXPECT_EQ(t.m_cGroovNote2LoopE, 4);
    t.m_bGroovNote2 = 0;
    t.PresetGroovNote2();
    EXPECT_EQ(t.m_bGroovNote2, 1);
    EXPECT_EQ(t.m_cGroovNote2LoopE, 8);
    EXPECT_EQ(t.m_dGroovNote2Dur03, 0.98);
    EXPECT_EQ(t.m_dGroovNote2Dur12, 0.31);
}

} // namespace

namespace {

TEST(RuleSmithDataTiming, TheDumpFollowsTheSectionAndMarksChanges)
{
    CRuleSmithParamSet set;
    set.Timing().m_sChordVs = -3;
    std::string out;
    set.Timing().DumpPrm(out);
    // rfind with start 0 can match at the very beginning only, so this tests for a prefix. The
    // changed velocity shift carries the mark; the members at their defaults do not.
    EXPECT_EQ(out.rfind("Timing\n\tDispGroov\tm_bDispSwing1\t1\n\t\tm_bDispGroovNote\t1\n\tChordShift\tm_bChord\t1\n"
                        "\t\tm_ulChordDiv\t20\n\t\tm_iChordTs\t15\n\t\tm_sChordVs\t-3\t[***]\n\tSwing\tm_bSwing1\t1\n"
                        "\t\tm_dSwing1Rate\t0.550000\n",
                        0),
              0u);
    EXPECT_NE(out.find("\tQedGroov\tm_bQedChkGroov\t1\n\tQedSwing\tm_bQedChkSwing\t1\n"), std::string::npos);
    // The reference is derived and not part of the section, so it has no line in the dump.
    EXPECT_EQ(out.find("m_dQedGroovDurRef"), std::string::npos);
    EXPECT_EQ(out.find("m_iSwing1Tick"), std::string::npos);
}

} // namespace
