// The upgrade steps one at a time, each on a prepared group with the chain
// stopped behind it: what it computes, and which step it calls next.

#include "rulegen/groups/stroke/RuleSmithDataStroke.h"

#include "rulegen/framework/RuleSmithDataCommon.h"
#include "StrokeFixture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <map>

using stroke_test::G;

namespace {

// A group linked to a Common group whose trace lets one step run and
// records the step it calls.
struct OneStep {
    CRuleSmithDataCommon common;
    G g;
    G::StepTrace trace;
    OneStep()
    {
        g.SetCommon(&common);
        // With a limit of 1 the step called by the test does its work, while the step it calls in
        // turn is only recorded, so changes further down the chain cannot blur the result.
        trace.runLimit = 1;
        g.SetStepTrace(&trace);
    }
    // Entry 0 is the step the test called, entry 1 the step that one passed control to. A count
    // other than two reads as (none), which is how the end of the chain shows.
    std::string Next() const { return trace.steps.size() == 2 ? trace.steps[1] : "(none)"; }
};

TEST(RuleSmithDataStrokeUpgrade, OldShiftValuesGiveTheStrumTiming)
{
    struct Case {
        short s1, s2, s3;
        short dnSft, upSft;
        double dnStrk, upStrk, crv;
    };
    // When s1 is below s3, the down shift is s3 and the up shift -2 * s3; otherwise the up shift
    // is s1 and the down shift -s1 / 2, cut toward zero, as 5 gives -2. Row three tells the shift
    // from the spread: the outer values lie 26 apart, yet the down shift is -1. The curve's
    // numerator is 2 * s2 - s1 - s3: 20 - 0 - 26 = -6 in row one, 0 + 27 + 1 = 28 in row three.
    const Case cases[] = {
        // Down stroke first: its spread, up strokes twice as fast.
        {0, 10, 26, 26, -52, 1.0, 2.0, -6.0 / 26},
        // Up stroke first: down strokes half of it.
        {26, 10, 0, -13, 26, 0.5, 1.0, -6.0 / 26},
        {-27, 0, -1, -1, 2, 1.0, 2.0, 28.0 / 26},
        // Equal outer shifts: no spread and a flat curve.
        {5, 9, 5, -2, 5, 0.0, 0.0, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.s1 << " " << c.s2 << " " << c.s3);
        OneStep s;
        s.g.DataConv1213(c.s1, c.s2, c.s3);
        EXPECT_EQ(s.g.m_sCut1DnSft, c.dnSft);
        EXPECT_EQ(s.g.m_sCut1UpSft, c.upSft);
        EXPECT_DOUBLE_EQ(s.g.m_dCut1DnStrk, c.dnStrk);
        EXPECT_DOUBLE_EQ(s.g.m_dCut1UpStrk, c.upStrk);
        EXPECT_DOUBLE_EQ(s.g.m_dCut1DnCrv, c.crv);
        EXPECT_DOUBLE_EQ(s.g.m_dCut1UpCrv, c.crv);
        EXPECT_EQ(s.Next(), "DataConv1219");
    }
    // The up shift keeps its low 16 bits.
    OneStep wide;
    // Here s1 is below s3, so the up shift is -2 * 32767 = -65534, too low for a short; adding
    // 65536 leaves 2.
    wide.g.DataConv1213(-32768, 0, 32767);
    EXPECT_EQ(wide.g.m_sCut1UpSft, 2);
}

// The step reduces five velocities to three numbers: the offset is their average, the peak is the
// first velocity less that average, and the undulation is the first less the last. The members
// ending in 2 get the same results as the plain ones.
TEST(RuleSmithDataStrokeUpgrade, FiveStepVelocityShapesBecomeUndulationPeakAndOffset)
{
    OneStep s;
    G& g = s.g;
    g.m_sCut1SDnVelo1 = 10;
    g.m_sCut1SDnVelo2 = 8;
    g.m_sCut1SDnVelo3 = 6;
    g.m_sCut1SDnVelo4 = 4;
    g.m_sCut1SDnVelo5 = 2;
    // A sum of -7: the average truncates toward zero to -1.
    g.m_sCut1SUpVelo1 = -3;
    // The zeros lie above both ends, so a peak or undulation taken from the largest value would
    // miss the expectations below.
    g.m_sCut1SUpVelo2 = 0;
    g.m_sCut1SUpVelo3 = 0;
    g.m_sCut1SUpVelo4 = 0;
    g.m_sCut1SUpVelo5 = -4;
    g.DataConv1357();
    // First less last is 10 - 2 = 8, the average 30 / 5 = 6, and first less average 10 - 6 = 4.
    EXPECT_EQ(g.m_sCut1SDnVeloUndu, 8);
    EXPECT_EQ(g.m_sCut1SDnVeloHi, 4);
    EXPECT_EQ(g.m_sCut1SDnVeloOfst, 6);
    EXPECT_EQ(g.m_sCut1SDnVeloUndu2, 8);
    EXPECT_EQ(g.m_sCut1SDnVeloHi2, 4);
    EXPECT_EQ(g.m_sCut1SDnVeloOfst2, 6);
    // -7 / 5 is -1.4, kept as -1. The peak builds on that cut average, -3 - -1 = -2, and the
    // undulation is -3 - -4 = 1.
    EXPECT_EQ(g.m_sCut1SUpVeloOfst, -1);
    EXPECT_EQ(g.m_sCut1SUpVeloOfst2, -1);
    EXPECT_EQ(g.m_sCut1SUpVeloHi, -2);
    EXPECT_EQ(g.m_sCut1SUpVeloUndu, 1);
    EXPECT_EQ(g.m_sCut1SUpVeloUndu2, 1);
    EXPECT_EQ(s.Next(), "DataConv1364");
}

TEST(RuleSmithDataStrokeUpgrade, StepsWithNumbersOfTheirOwn)
{
    // The member pointer fits steps without arguments. next is compared with the name the trace
    // recorded, so putting a new step into the chain means changing the row of the step before it.
    struct Case {
        const char* name;
        std::function<void(G&)> prepare;
        void (G::*step)();
        std::function<void(const G&)> check;
        const char* next;
    };
    // Members a row leaves unprepared hold the defaults of a new group, and some expectations rest
    // on them. The three DataConv1304 rows show a clamp to the range 0 to 2: -3 becomes 0, 7
    // becomes 2 and 1 stays.
    const Case cases[] = {
        {"mute positions become their numbers",
         [](G& g) {
             // A non-zero entry is replaced by its place counted from one, and zero stays: 5, 0,
             // 9, 1 become 1, 0, 3, 4.
             g.m_cCutMute2Mod0 = 5;
             g.m_cCutMute2Mod1 = 0;
             g.m_cCutMute2Mod2 = 9;
             g.m_cCutMute2Mod3 = 1;
         },
         &G::DataConv1263,
         [](const G& g) {
             EXPECT_EQ(g.m_cCutMute2Mod0, 1);
             EXPECT_EQ(g.m_cCutMute2Mod1, 0);
             EXPECT_EQ(g.m_cCutMute2Mod2, 3);
             EXPECT_EQ(g.m_cCutMute2Mod3, 4);
         },
         "DataConv1266"},
        {"mute mode below the range", [](G& g) { g.m_cCutMute2Mode = -3; }, &G::DataConv1304,
         [](const G& g) { EXPECT_EQ(g.m_cCutMute2Mode, 0); }, "DataConv1306"},
        {"mute mode above the range", [](G& g) { g.m_cCutMute2Mode = 7; }, &G::DataConv1304,
         [](const G& g) { EXPECT_EQ(g.m_cCutMute2Mode, 2); }, "DataConv1306"},
        {"mute mode within the range", [](G& g) { g.m_cCutMute2Mode = 1; }, &G::DataConv1304,
         [](const G& g) { EXPECT_EQ(g.m_cCutMute2Mode, 1); }, "DataConv1306"},
        {"arpeggio ranges of one note",
         [](G& g) {
             // Arp3 divides by three and Arp4 by four: 1920 / 3 = 640, and 490 / 4 = 122.5, which
             // loses its fraction.
             g.m_ulArp3Rng = 1920;
             g.m_ulArp4Rng = 490;
         },
         &G::DataConv1302,
         [](const G& g) {
             EXPECT_EQ(g.m_ulArp3Rng, 640u);
             EXPECT_EQ(g.m_ulArp4Rng, 122u);
         },
         "DataConv1304"},
        {"up-stroke shape from the down stroke",
         [](G& g) {
             // The offset differs by place: 1 to 5 is +4, 32767 to -32768 is +1, and -32768 to
             // 32752 is -16. The last two pass the ends of a 16-bit number, where the result wraps
             // and is not clamped.
             g.m_sCut1SDnVelo1 = 1;
             g.m_sCut1SDnVelo3 = 32767;
             g.m_sCut1SDnVelo5 = -32768;
         },
         &G::DataConv1273,
         [](const G& g) {
             EXPECT_EQ(g.m_sCut1SUpVelo1, 5);
             EXPECT_EQ(g.m_sCut1SUpVelo3, -32768);
             EXPECT_EQ(g.m_sCut1SUpVelo5, 32752);
         },
         "DataConv1296"},
        {"stroke values over the group time",
         [](G& g) {
             g.m_iCut1GrpTime = 480;
             g.m_dCut1DnStrk = 0.92;
             g.m_dCut1UpStrk = -1.84;
         },
         &G::DataConv1269,
         [](const G& g) {
             EXPECT_EQ(g.m_cCutMute2Rnd, 100);
             EXPECT_DOUBLE_EQ(g.m_dCut1DnStrk, 0.92 / 0.92);
             EXPECT_DOUBLE_EQ(g.m_dCut1UpStrk, -2.0);
         },
         "DataConv1273"},
        {"a group time that gives no divisor",
         [](G& g) {
             // A group time of -160 yields no usable divisor, so both strokes stay as they were,
             // whereas 480 above divides them by 0.92.
             g.m_iCut1GrpTime = -160;
             g.m_dCut1DnStrk = 3.0;
             g.m_dCut1UpStrk = 4.0;
         },
         &G::DataConv1269,
         [](const G& g) {
             EXPECT_EQ(g.m_dCut1DnStrk, 3.0);
             EXPECT_EQ(g.m_dCut1UpStrk, 4.0);
         },
         "DataConv1273"},
        {"old strum strokes", [](G& g) { g.m_dCut1DnStrk = 1.0, g.m_dCut1UpStrk = 2.0; }, &G::DataConv1225,
         [](const G& g) {
             EXPECT_EQ(g.m_dCut1DnStrk, -25.5);
             EXPECT_EQ(g.m_dCut1UpStrk, 82.5);
         },
         "DataConv1227"},
        {"thinning duration from ticks", [](G& g) { g.m_ulCutMabikiDur = 960; }, &G::DataConv1328,
         [](const G& g) { EXPECT_DOUBLE_EQ(g.m_dCutMabikiDur, 2.0); }, "DataConv1344"},
        {"a negative mute length doubles",
         [](G& g) {
             g.m_dCutMute3Div1 = -0.3;
             g.m_dCutMabikiDur2 = 0.25;
         },
         &G::DataConv2041,
         [](const G& g) {
             // Doubling a binary fraction adds no rounding, so the exact comparison with -0.6
             // holds.
             EXPECT_EQ(g.m_dCutMute3Div1, -0.6);
             EXPECT_EQ(g.m_dCutMabikiDur2, 0.75);
             EXPECT_EQ(g.m_dCutMabikiDur, 1.4);
             EXPECT_EQ(g.m_dCutMabikiRel, 0.96);
         },
         "DataConv2043"},
        {"a positive mute length stays", [](G& g) { g.m_dCutMute3Div1 = 1.25; }, &G::DataConv2041,
         [](const G& g) { EXPECT_EQ(g.m_dCutMute3Div1, 1.25); }, "DataConv2043"},
        {"randomness turns over",
         [](G& g) {
             // Each value x becomes 1 - x without a clamp, so 1.5 turns into -0.5.
             g.m_dCutMute3Rnd = 0.25;
             g.m_dCutMute4Rnd = 1.5;
         },
         &G::DataConv2043,
         [](const G& g) {
             EXPECT_EQ(g.m_dCutMute3Rnd, 0.75);
             EXPECT_EQ(g.m_dCutMute4Rnd, -0.5);
         },
         "DataConv2046"},
        {"mute randomness from both mutes, CutMute3 wins",
         [](G& g) {
             // Both mute switches keep their defaults, which are on, as the two rows below show by
             // turning them off. The fraction becomes a percentage: 0.25 of CutMute3 gives 25, and
             // the 0.5 of CutMute4 is ignored.
             g.m_dCutMute3Rnd = 0.25;
             g.m_dCutMute4Rnd = 0.5;
         },
         &G::DataConv3018,
         [](const G& g) {
             EXPECT_EQ(g.m_dQedStrokeMuteRnd, 25.0);
             EXPECT_EQ(g.m_bCutMuteDead, 0);
         },
         "DataConv3020"},
        {"mute randomness from CutMute4 alone",
         [](G& g) {
             g.m_bCutMute3 = 0;
             g.m_dCutMute3Rnd = 0.25;
             g.m_dCutMute4Rnd = 0.5;
         },
         &G::DataConv3018, [](const G& g) { EXPECT_EQ(g.m_dQedStrokeMuteRnd, 50.0); }, "DataConv3020"},
        {"mute randomness stays without a mute",
         [](G& g) {
             g.m_bCutMute3 = 0;
             g.m_bCutMute4 = 0;
             g.m_dQedStrokeMuteRnd = 7;
         },
         &G::DataConv3018, [](const G& g) { EXPECT_EQ(g.m_dQedStrokeMuteRnd, 7.0); }, "DataConv3020"},
        {"the quick edit starts at the bases",
         [](G& g) {
             g.m_sCut1DnSft = -4;
             // 99 and 7 separate what the step writes from what it leaves: the speed is replaced,
             // the mute randomness kept.
             g.m_dQedStrokSpeed = 99;
             g.m_dQedStrokeMuteRnd = 7;
             g.m_cCutMute3Rthm17 = 3;
         },
         &G::DataConv2022,
         [](const G& g) {
             EXPECT_EQ(g.m_dQedStrokSpeed, 6);
             EXPECT_EQ(g.m_dQedStrokeMuteRnd, 7);
             EXPECT_EQ(g.m_cCutMute3Rthm17, 0);
             EXPECT_EQ(g.m_cCutMute3End, 15);
         },
         "DataConv2041"},
        {"only the thin-out depth base",
         [](G& g) {
             g.m_dCutMabikiVelo1 = 0.9;
             g.m_dCutMabikiVelo4 = 0.2;
             g.m_dCutMabikiVelo2 = 0.7;
             g.m_dCutMabikiVelo3 = 0.5;
             g.m_dQedStrokThinOutSensBase = 5;
         },
         &G::DataConv2104,
         [](const G& g) {
             EXPECT_EQ(g.m_dQedStrokThinOutDepthBase, 0.9);
             EXPECT_EQ(g.m_dQedStrokThinOutSensBase, 5);
             EXPECT_EQ(g.m_dQedStrokThinOutDepth, 1.1 - -0.1);
         },
         "DataConv304"},
        {"the mute base from CutMute4",
         [](G& g) {
             g.m_bCutMute3 = 0;
             // With CutMute3 off the base is read from CutMute4. Only the base is written; the
             // working value 5 survives.
             g.m_dCutMute4GrpTime = 80;
             g.m_dQedStrokeMuteGrpTime = 5;
         },
         &G::DataConv2084,
         [](const G& g) {
             EXPECT_EQ(g.m_dQedStrokeMuteGrpTimeBase, 80);
             EXPECT_EQ(g.m_dQedStrokeMuteGrpTime, 5);
         },
         "DataConv2089"},
        {"the pattern check follows its mirror",
         [](G& g) {
             // 3 instead of 1 shows that the mirror takes the number itself, not a yes or no.
             g.m_bQedChkStrokPtn = 3;
             g.m_bDispStrokPtn = 0;
         },
         &G::DataConv3011, [](const G& g) { EXPECT_EQ(g.m_bDispStrokPtn, 3); }, "DataConv3012"},
        {"the mirrors of old files", [](G& g) { g.m_bCutMute3 = 0, g.m_bCutMabiki = 2; }, &G::DataConv2020,
         [](const G& g) {
             EXPECT_EQ(g.m_bDispCut1, 1);
             EXPECT_EQ(g.m_bDispCutMute3, 0);
             EXPECT_EQ(g.m_bDispCutMabiki, 2);
         },
         "DataConv2022"},
        {"all four rhythm blocks cleared",
         [](G& g) {
             g.m_cCutMuteDeadRthm24 = 1;
             g.m_cCutMuteTapRthm1 = 1;
             g.m_cCutMuteHarmoStart = 9;
             g.m_cCutMuteMuteEnd = 9;
         },
         &G::DataConv3021,
         [](const G& g) {
             // Rhythm steps go to zero, but start and end return to 3 and 7.
             EXPECT_EQ(g.m_cCutMuteDeadRthm24, 0);
             EXPECT_EQ(g.m_cCutMuteTapRthm1, 0);
             EXPECT_EQ(g.m_cCutMuteHarmoStart, 3);
             EXPECT_EQ(g.m_cCutMuteMuteEnd, 7);
             EXPECT_EQ(g.m_cCutMuteTapEnd, 7);
         },
         "DataConv3023"},
        {"new Lumo tap values", [](G& g) {}, &G::DataConv3071,
         [](const G& g) {
             EXPECT_EQ(g.m_bLumoTap24ExvCc, 0);
             EXPECT_EQ(g.m_dLumoTap24VeloMin, 128);
         },
         "DataConv3073"},
        {"the last step", [](G& g) { g.m_ulLumoTap24ExcArea = 5; }, &G::DataConv3073,
         [](const G& g) { EXPECT_EQ(g.m_ulLumoTap24ExcArea, 32u); }, "(none)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Built anew for each row, so neither members nor trace entries carry over from the row
        // before.
        OneStep s;
        c.prepare(s.g);
        (s.g.*c.step)();
        c.check(s.g);
        EXPECT_EQ(s.Next(), c.next);
    }
}

TEST(RuleSmithDataStrokeUpgrade, TheStrumGroupTimeBecomesAPowerOfTwo)
{
    struct Case {
        int groupTime;
        double div2;
    };
    // 479 and 480 fix the border between 1.0 and 2.0. Zero and negative times give 1.0 too, and
    // even the largest int gives no more than 8.0, so the result does not grow in proportion to
    // the time.
    for (const Case c : {Case{100, 1.0}, Case{479, 1.0}, Case{480, 2.0}, Case{1, 1.0}, Case{0, 1.0},
                         Case{-5, 1.0}, Case{300000, 4.0}, Case{2147483647, 8.0}}) {
        SCOPED_TRACE(c.groupTime);
        OneStep s;
        s.g.m_iCut1GrpTime = c.groupTime;
        s.g.m_cCut1TriplSw = 1;
        s.g.DataConv1364();
        EXPECT_EQ(s.g.m_dCut1Div2, c.div2);
        EXPECT_EQ(s.g.m_cCut1TriplSw, 0);
        EXPECT_EQ(s.Next(), "DataConv1374");
    }
}

TEST(RuleSmithDataStrokeUpgrade, StepsThatReadTheCommonGroupLeaveItsMembersWithoutOne)
{
    OneStep s;
    s.common.m_ulCommonGrpTime = 960;
    s.g.m_ulArp3Rng = 480;
    s.g.m_ulArp4Rng = 480;
    s.g.DataConv1324();
    EXPECT_DOUBLE_EQ(s.common.m_dCommonDivArp, 1.0);
    EXPECT_DOUBLE_EQ(s.g.m_dArp3Rng, 1.0);
    EXPECT_DOUBLE_EQ(s.g.m_dArp4Rng, 1.0);
    EXPECT_EQ(s.g.m_dArp3MinDur, 0.0);
    // The sum wraps as a 32-bit number.
    OneStep wrap;
    // 0xFFFFFFFF + 961 is 960 once the carry out of 32 bits is lost, the same sum as 480 + 480
    // above, so the divisor is again 1.0.
    wrap.g.m_ulArp3Rng = 0xFFFFFFFF;
    wrap.g.m_ulArp4Rng = 961;
    wrap.g.DataConv1324();
    EXPECT_DOUBLE_EQ(wrap.common.m_dCommonDivArp, 1.0);

    OneStep group;
    group.common.m_ulCommonGrpTime = 960;
    group.g.DataConv3039();
    EXPECT_EQ(group.g.m_ulLumoMuteDurGrpTime, 960u);
    EXPECT_EQ(group.g.m_ulLumoSlapCleanGrpTime, 960u);
    EXPECT_EQ(group.g.m_ulLumoDistMuteGrpTime, 960u);
    EXPECT_EQ(group.Next(), "DataConv3041");
    // The trace keeps its entries between calls, so it is emptied to make the next direct call the
    // first entry again under the limit of 1.
    group.trace.steps.clear();
    group.g.DataConv2046();
    EXPECT_EQ(group.g.m_dCutMute4GrpTime, 960.0);

    // OneStep would link a Common group, so this group is set up by hand with the same limit and
    // no link.
    G alone;
    G::StepTrace trace;
    trace.runLimit = 1;
    alone.SetStepTrace(&trace);
    alone.m_ulLumoMuteDurGrpTime = 5;
    alone.m_ulLumoSlapCleanGrpTime = 6;
    alone.m_ulLumoDistMuteGrpTime = 7;
    alone.DataConv3039();
    EXPECT_EQ(alone.m_ulLumoMuteDurGrpTime, 5u);
    EXPECT_EQ(alone.m_ulLumoSlapCleanGrpTime, 6u);
    EXPECT_EQ(alone.m_ulLumoDistMuteGrpTime, 7u);
    trace.steps.clear();
    alone.m_dCutMute4GrpTime = 33;
    alone.DataConv2046();
    EXPECT_EQ(alone.m_dCutMute4GrpTime, 33);
    trace.steps.clear();
    alone.m_dArp3Rng = 2.5;
    alone.m_dArp3MinDur = 0.3;
    alone.DataConv1324();
    EXPECT_EQ(alone.m_dArp3Rng, 2.5);
    // The minimum duration is reset even without a Common group; the range above is what depends
    // on the link.
    EXPECT_EQ(alone.m_dArp3MinDur, 0.0);
}

// Each version before 3.013 reads the rhythm words in the form of its time;
// the chain brings them to the 24 steps of today.
TEST(RuleSmithDataStrokeUpgrade, RhythmWordsOfOldVersionsBecomeTheCurrentSteps)
{
    struct Case {
        const char* from;
        ULONG word;
        ULONG expected;
    };
    using Step = void (G::*)();
    // A file enters the chain at the step after its own version, hence 3.08 starts at
    // DataConv3010. Step names drop the dot, so 308 and 3010 are neighbours although the numbers
    // lie far apart.
    const std::map<std::string, Step> first = {
        {"3.08", &G::DataConv3010}, {"3.010", &G::DataConv3011}, {"3.011", &G::DataConv3012},
        {"3.012", &G::DataConv3013}};
    // From 3.012 the low 24 bits are inverted: 0x000001 becomes 0xFFFFFE. From 3.010 and 3.011 the
    // 24 bits are first put in reverse order: 1 becomes 0x800000, then 0x7FFFFF. From 3.08 only 16
    // steps count, reversed within 16 bits: 1 becomes 0x008000, then 0xFF7FFF, and the eight steps
    // the old form lacks come out set. Bits 24 to 31 are dropped, as the words starting with 0xAB
    // or 0xFF show.
    const Case cases[] = {
        {"3.012", 0x000001, 0xFFFFFE},
        {"3.011", 0x000001, 0x7FFFFF},
        {"3.010", 0x000001, 0x7FFFFF},
        {"3.08", 0x000001, 0xFF7FFF},
        {"3.012", 0, 0xFFFFFF},
        {"3.011", 0, 0xFFFFFF},
        {"3.08", 0, 0xFFFFFF},
        {"3.012", 0xFFFFFF, 0},
        {"3.010", 0xFFFFFF, 0},
        {"3.08", 0xFFFFFF, 0xFF0000},
        {"3.012", 0xAB000000, 0xFFFFFF},
        {"3.011", 0xFF800000, 0xFFFFFE},
        {"3.08", 0xFF008001, 0xFF7FFE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " " << std::hex << c.word);
        G g;
        G::StepTrace trace;
        // This trace gets no limit, so the chain runs on to its last step and the words are
        // checked in their final form.
        g.SetStepTrace(&trace);
        g.m_ulPhraseMabikiRythmGen1 = c.word;
        g.m_ulPhraseMabikiRythmGen6 = c.word;
        (g.*first.at(c.from))();
        EXPECT_EQ(g.m_ulPhraseMabikiRythmGen1, c.expected);
        EXPECT_EQ(g.m_ulPhraseMabikiRythmGen6, c.expected);
        EXPECT_EQ(trace.steps.back(), "DataConv3073");
    }
    // 3.06 files set the pattern switches before the words move.
    G old;
    old.m_bQedChkStrokPtn = 1;
    old.m_cPhraseMabikiEnd = 9;
    old.m_ulPhraseMabikiRythmGen3 = 1;
    // Enters one step ahead of the oldest row above and runs to the end: the word 1 becomes
    // 0xFF7FFF just as from 3.08, and the end 9 is replaced by 5.
    old.DataConv308();
    EXPECT_EQ(old.m_bQedChkStrokPtn, 0);
    EXPECT_EQ(old.m_bDispStrokPtn, 0);
    EXPECT_EQ(old.m_cPhraseMabikiStart, 0);
    EXPECT_EQ(old.m_cPhraseMabikiEnd, 5);
    EXPECT_EQ(old.m_ulPhraseMabikiRythmGen3, 0xFF7FFFu);
}

} // namespace
