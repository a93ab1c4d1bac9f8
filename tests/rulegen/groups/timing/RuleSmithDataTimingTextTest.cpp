// What the Timing group writes: every set statement by statement with the
// defaults, and the member values formatted into the lines.

#include "GoldenTimingText.h"
#include "rulegen/groups/GroupTexts.h"

#include "rulegen/groups/timing/RuleSmithDataTiming.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

using namespace group_test;

namespace {

TEST(RuleSmithDataTimingText, EverySetWithTheDefaults)
{
    // 17 equals the thirteen sets with a switch plus 156, 218, 219 and 308, which have none.
    ExpectGolden(GoldenTimingText(), [](CRuleSmithParamSet& s) -> CRuleSmithData& { return s.Timing(); }, 17u);
}

TEST(RuleSmithDataTimingText, MemberValuesInTheLines)
{
    using S = CRuleSmithParamSet;
    // Each row gives a set number, a change to a fresh set, the start of a line and the whole line
    // expected. Some limits: the short made from 40000 is negative, but counts as 40000 and is
    // capped at 32767; 240.9 is cut to 240 in set 204 but rounded to 241 in 222; 1e12 stops at the
    // largest int; a NaN is written as 0.00. The triplet factor is two thirds, so 0.25 * 2/3
    // prints as 0.17.
    const LineCase cases[] = {
        {"swing factor 0.25", 1, [](S&) {}, "#val1:", "#val1:_val3 *  0.25 *  1.00"},
        {"swing triplet", 1, [](S& s) { s.Timing().m_cSwing1SwTri = 1; }, "#val1:", "#val1:_val3 *  0.25 *  0.67"},
        {"swing debug product with triplet", 1, [](S& s) { s.Timing().m_cSwing1SwTri = 1; }, "#exp16:",
         "#exp16:nSrch:CQuarnExpDebug_i2( 1{_thisEvnt}, \"Swing\",  0.17)"},
        {"swing without grooving", 1,
         [](S& s) {
             s.Timing().m_bGroovNote = 0;
             s.Timing().m_bGroovNote2 = 0;
             // With both grooving sets off the factor is 1.00 whatever the swing time is; the 2.0
             // must not show up in the line.
             s.Timing().m_dSwing1Time = 2.0;
         },
         "#val1:", "#val1:_val3 *  1.00 *  1.00"},
        {"swing by set 150 alone", 1,
         [](S& s) {
             // Set 150 alone: 240 * 0.5 divided by group time times unit multiple. That product is
             // 240 with the defaults, so the factor is 0.50.
             s.Timing().m_bGroovNote2 = 0;
             s.Timing().m_dQedGroovGrpTime = 240.0;
             s.Timing().m_dSwing1Time = 0.5;
         },
         "#val1:", "#val1:_val3 *  0.50 *  1.00"},
        {"swing rate", 1, [](S& s) { s.Timing().m_dSwing1Rate = 0.625; }, "#val4:", "#val4: 0.6250"},
        {"chord shift earlier", 101, [](S& s) { s.Timing().m_iChordTs = -5; }, "#val11:", "#val11:-5"},
        {"random offset", 202, [](S& s) { s.Timing().m_sTimeRndOffset = -4; }, "#val3:", "#val3:_val92 + -4"},
        {"random range past 32767", 202, [](S& s) { s.Timing().m_wTimeRndRnd = static_cast<short>(40000); },
         "#func1:", "#func1:CQuarnSrchRnd(32767, &_val2)"},
        {"random range at 32767", 202, [](S& s) { s.Timing().m_wTimeRndRnd = 32767; }, "#func1:",
         "#func1:CQuarnSrchRnd(32767, &_val2)"},
        {"general cut off", 204, [](S& s) { s.Timing().m_bCutGateAll = 0; }, "#val30:", "#val30:0"},
        {"general cut any non-zero", 204, [](S& s) { s.Timing().m_bCutGateAll = 7; }, "#val30:", "#val30:1"},
        {"reference truncated", 204, [](S& s) { s.Timing().m_dCutGateTime = 240.9; }, "#val5:", "#val5:240"},
        {"reference far past the int range", 204, [](S& s) { s.Timing().m_dCutGateTime = 1e12; }, "#val5:",
         "#val5:2147483647"},
        {"reference rounded", 222, [](S& s) { s.Timing().m_dCutGateTime = 240.9; }, "#val8:", "#val8:  241"},
        {"velocity after a repeat", 204, [](S& s) { s.Timing().m_sCutSameVeloNext = -12; }, "#val23:", "#val23:-12"},
        {"cut bounds", 204,
         [](S& s) {
             // The line names the lower bound first, while the preset layout stores the maximum
             // before the minimum. Two different values catch a swap.
             s.Timing().m_dCutGateAllMin = 0.5;
             s.Timing().m_dCutGateAllMax = 1.25;
         },
         "#func5:", "#func5:CQuarnSrchLim( _val12,  0.50,  1.25, &_val31)"},
        {"a ratio that is no number", 204,
         [](S& s) { s.Timing().m_dCutGateAllRatio = std::numeric_limits<double>::quiet_NaN(); }, "#val12:",
         "#val12: 0.00*120/_val11"},
        {"evaluation tempo", 254, [](S& s) { s.Timing().m_wCutSameTempo = 96; }, "#val53:", "#val53:96"},
        {"group time 0", 150, [](S& s) { s.Common().m_ulCommonGrpTime = 0; }, "#val1:", "#val1:_val72 *  1.00 *  1.00"},
        {"group time 0, triplet", 150,
         [](S& s) {
             // A group time of 0 replaces the unit quotient by 1.00, but the triplet factor of
             // 0.67 still applies.
             s.Common().m_ulCommonGrpTime = 0;
             s.Timing().m_cGroovNoteSwTri = 1;
         },
         "#val1:", "#val1:_val72 *  1.00 *  0.67"},
        {"percentage without reference", 150, [](S& s) { s.Timing().m_dQedGroovDurRef = 0; }, "#val2:", "#val2:48.00"},
        {"percentage 120", 150,
         [](S& s) {
             // Without a reference the percentage is written unscaled. With one it is multiplied
             // by m_dQedGroovDur / reference: 48 * 47.5 / 95 = 24. A result below 0.01 is raised
             // to 0.01, so a duration of 0 is never written.
             s.Timing().m_dQedGroovDurRef = 0;
             s.Timing().m_wGroovNoteMul = 120;
         },
         "#val2:", "#val2:120.00"},
        {"percentage scaled", 150, [](S& s) { s.Timing().m_dQedGroovDur = 47.5; }, "#val2:", "#val2:24.00"},
        {"percentage below 0.01", 150, [](S& s) { s.Timing().m_dQedGroovDur = 0; }, "#val2:", "#val2: 0.01"},
        {"factor below 0.01", 157, [](S& s) { s.Timing().m_dQedGroovDur = 0; }, "#val123:", "#val123: 0.01"},
        {"position factor below 0.01", 156, [](S& s) { s.Timing().m_dQedGroovDur = 0; }, "#val30:",
         "#val30: 0.01"},
        {"unit 240 in 157", 157, [](S& s) { s.Timing().m_dQedGroovGrpTime = 240; }, "#val1:", "#val1:240"},
        {"unit 240 in 156", 156, [](S& s) { s.Timing().m_dQedGroovGrpTime = 240; }, "#val8:", "#val8:240"},
        {"unit 60 in 156", 156, [](S& s) { s.Timing().m_dQedGroovGrpTime = 60; }, "#val8:", "#val8: 60"},
        {"constant gap in 150", 150, [](S& s) { s.Common().m_dCommonCnstGap = 12.5; }, "#val119:",
         "#val119:12.50"},
        {"short-note switch of 157", 157, [](S& s) { s.Timing().m_cGroovNote2SwSht = 0; }, "#val32:", "#val32:0"},
        {"loop end", 156, [](S& s) { s.Timing().m_cGroovNote2LoopE = 8; }, "#val49:", "#val49:8"},
        {"earlier shift", 432, [](S& s) { s.Timing().m_iExecTimeSftTs = -30; }, "#val1:", "#val1:-30"},
        {"hand flag of 432", 432, [](S& s) { s.Timing().m_bExecTimeSftHandFlg = 1; }, "#val9:", "#val9:1"},
        {"cut value", 436, [](S& s) { s.Timing().m_iExecGateTimeSftCutVal = 120; }, "#val2:", "#val2:120"},
        {"rounding share", 436, [](S& s) { s.Timing().m_dExecGateTimeSftOffCutVal = 0.5; }, "#val1:",
         "#val1: 0.50"},
        {"hand flag of 436", 436, [](S& s) { s.Timing().m_bExecGateTimeSftHandFlg = 1; }, "#val13:", "#val13:1"},
        {"duration floor", 268, [](S& s) { s.Timing().m_ulLimitDurDur = 20; }, "#val3:", "#val3:20"},
        {"duration floor 480", 268, [](S& s) { s.Timing().m_ulLimitDurDur = 480; }, "#val3:", "#val3:480"},
    };
    // The function given here picks the Timing group out of the set, so that the shared helper can
    // write its texts.
    ExpectLines([](CRuleSmithParamSet& s) -> CRuleSmithData& { return s.Timing(); }, cases);
}

TEST(RuleSmithDataTimingText, TheCrossAccentSetsAndSet308TakeNoParameter)
{
    CRuleSmithParamSet plain;
    CRuleSmithParamSet changed;
    CRuleSmithDataTiming& t = changed.Timing();
    // The changed members do reach other sets: m_dCutGateTime goes into 204 and 222, and the group
    // time into 150. Equal texts therefore mean that these three sets really are fixed, not that
    // the changes had no effect.
    t.m_dCutGateTime = 480;
    t.m_bCutGateHarmo = 0;
    t.m_dCutGateHarmoDur = 3.0;
    t.m_bLimitDur = 1;
    changed.Common().m_ulCommonGrpTime = 120;
    changed.Common().m_dCommonDivHarmo = 0.9;
    for (int no : {218, 219, 308}) {
        SCOPED_TRACE(no);
        EXPECT_EQ(WriteSet(changed.Timing(), no).text, WriteSet(plain.Timing(), no).text);
    }
}

// A note marked by set 203 always takes 0.9: the stored ratio and the
// CutSame tolerance reach no line.
TEST(RuleSmithDataTimingText, TheStoredOnlyMembersChangeNoSet)
{
    CRuleSmithParamSet plain;
    CRuleSmithParamSet changed;
    changed.Timing().m_dCutGateRatio = 0.5;
    changed.Timing().m_ulCutSameDiv1 = 99;
    // The chord divisor belongs to the same kind: it is loaded and stored, but set 101 writes the
    // same text with 7 as with the default.
    changed.Timing().m_ulChordDiv = 7;
    for (int no : {101, 203, 204, 254, 222}) {
        SCOPED_TRACE(no);
        EXPECT_EQ(WriteSet(changed.Timing(), no).text, WriteSet(plain.Timing(), no).text);
    }
}

TEST(RuleSmithDataTimingText, TheReportedNamesAndTheNumbersItDoesNotOwn)
{
    CRuleSmithParamSet set;
    CRuleSmithDataTiming& t = set.Timing();
    const Written random = WriteSet(t, 202);
    EXPECT_EQ(random.name, "Random_Timimg");
    // The reported name has an underscore that the name line in the text lacks, so neither can be
    // derived from the other by a plain copy.
    EXPECT_EQ(LineStarting(random.lines, "#name:"), "#name:RandomTimimg");
    // Most of these lie right next to a number the group owns, such as 100 and 101 or 155 and 156,
    // to catch a range test where single numbers are meant.
    for (int no : {2, 0, 100, 155, 158, 269, 309, 433, 437}) {
        SCOPED_TRACE(no);
        // Set 101 is written first and succeeds with 0, which gives every round the same starting
        // point.
        EXPECT_EQ(WriteSet(t, 101).result, 0);
        const Written w = WriteSet(t, no);
        EXPECT_EQ(w.result, 1);
        // A number that is not owned gives result 1, yet the number, name and text are those of
        // set 101. A caller must check the result before using the text.
        EXPECT_EQ(w.no, 101);
        EXPECT_EQ(w.name, "ChordSft");
        // The set line starts behind two leading characters of the text.
        EXPECT_EQ(w.text.find("#set:101\n"), 2u);
    }
}

} // namespace
