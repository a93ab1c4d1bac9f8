// The group's sets run through the engine on small works: what they leave
// in the working velocity (register 3) and as their probabilities.

#include "VelocityFixture.h"

#include "engine/work/QuarnUtil.h"
#include "platform/Random15.h"

#include <gtest/gtest.h>

using namespace velocity_test;
using analysis_test::SongRun;

namespace {

// Working velocities by key.
std::string Velocities(std::initializer_list<std::pair<int, int>> byKey)
{
    // Set 900 writes register 3 directly, so a test can give each note a known starting velocity.
    // It has to come in the text ahead of the sets that read that register.
    std::string text = "\n#set:900\n#name:velocities\n#dir:0\n";
    int f = 1;
    for (const auto& [key, velocity] : byKey) {
        // Each pair takes two function numbers and one value: the first entry uses func1, func2
        // and _val1, the second func3, func4 and _val3. The key comparison's result is the first
        // argument of the write, so a note takes only the velocity listed for its own key.
        text += "#func" + std::to_string(f) + ":CQuarnSrchValCmp( _thisEvnt.Key, " + std::to_string(key) +
                ", 0, &_val" + std::to_string(f) + ")\n";
        text += "#func" + std::to_string(f + 1) + ":CQuarnSrchPutNoteInfoType( _val" + std::to_string(f) +
                ", _thisEvnt, 3, " + std::to_string(velocity) + ")\n";
        f += 2;
    }
    return text + "#prob:1\n";
}

// A seed whose first draw of the random generator is the given value.
uint32_t SeedDrawingFirst(int draw)
{
    // The search has no upper bound, so draw must be a value that Random15 can return first for
    // some seed; otherwise the loop never ends.
    for (uint32_t seed = 0;; ++seed) {
        Random15 r(seed);
        if (r.Next() == draw)
            return seed;
    }
}

TEST(RuleSmithDataVelocityRun, RandomVelocityMovesUpWhereItWouldFallToZero)
{
    struct Case {
        int velocity;
        int largest;
        int firstDraw;  // 0 draws -largest, the top draw +largest
        int result;
    };
    // The result is velocity plus draw while that stays above zero; otherwise the size of the draw
    // is added instead. 4 - 3 = 1 is kept, but 3 - 3 = 0 becomes 3 + 3 = 6, and 1 - 3 = -2 becomes
    // 1 + 3 = 4. Upward draws are simply added: 100 + 10 = 110.
    const Case cases[] = {
        {1, 3, 0, 4},
        {1, 2, Random15::kMax, 3},
        {3, 3, 0, 6},
        {4, 3, 0, 1},
        {100, 10, Random15::kMax, 110},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.velocity << " by at most " << c.largest);
        CRuleSmithParamSet set;
        set.Velocity().m_cVeloRndVal = static_cast<signed char>(c.largest);
        analysis_test::MasterSong song;
        song.Meter(0, 4, 4);
        song.Tempo(0, 100);
        analysis_test::AnalysisEngine eng;
        ASSERT_EQ(eng.Load(analysis_test::Work("w1:1/1/0, Note, 60, 240\n"),
                           RunText(set, {Velocities({{60, c.velocity}}), 51})),
                  0);
        // Clearing and calculating are separate calls here so that the seed can be set directly
        // before the calculation. The work has a single note, and the expected result relies on
        // set 51 taking the very first draw for it.
        ASSERT_EQ(eng.driver.Clear(), 0);
        CQuarnUtil::SeedRand(SeedDrawingFirst(c.firstDraw));
        ASSERT_EQ(eng.driver.CalcProb(), 0);
        EXPECT_EQ(eng.Reg(1, 3), c.result);
    }
}

// A harmony of four notes; the first two gained 8 from set 142, the third
// 5 from set 131, the fourth nothing.
const char* const kHarmony = "w1:1/1/0, Note, 60, 480\n"
                             "w2:1/1/0, Note, 64, 480\n"
                             "w3:1/1/0, Note, 67, 480\n"
                             "w4:1/1/0, Note, 72, 480\n";

// Builds a small set under the number of a real one, whose probability is the gain where the test
// holds and 0 elsewhere. It leaves register 3 untouched, so the balance has to find the gain
// through the set number.
std::string Gains(int setNo, const char* test, int gain)
{
    return "\n#set:" + std::to_string(setNo) + "\n#name:gain\n#dir:0\n#func1:" + test + "\n#val2:_val1 * " +
           std::to_string(gain) + "\n#prob:_val2\n";
}

TEST(RuleSmithDataVelocityRun, TheBalanceLowersAnUnchangedNoteByTheMeanGainOfItsMates)
{
    CRuleSmithParamSet set;
    SongRun run;
    const std::string rule = RunText(
        set, {22, 127, Velocities({{60, 80}, {64, 80}, {67, 80}, {72, 80}}),
              Gains(142, "CQuarnSrchValLess( _thisEvnt.Key, 65, &_val1)", 8),
              Gains(131, "CQuarnSrchValCmp( _thisEvnt.Key, 67, 0, &_val1)", 5), 159});
    ASSERT_EQ(run.Go(kHarmony, rule), 0);
    // (2 x 8 + 1 x 5) / 3.
    EXPECT_DOUBLE_EQ(run.eng.Prob(4, 159), -7);
    // 80 - 7 = 73. The three mates stay at 80 because their gains exist only as probabilities and
    // the balance passes over notes that gained.
    EXPECT_EQ(run.eng.Reg(4, 3), 73);
    for (DWORD n = 1; n <= 3; ++n) {
        EXPECT_EQ(run.eng.Reg(n, 3), 80) << n;
        EXPECT_EQ(run.eng.Prob(n, 159), 0) << n;
    }
}

TEST(RuleSmithDataVelocityRun, TheBalanceLeavesANoteAloneWhenNoMateGained)
{
    CRuleSmithParamSet set;
    SongRun run;
    // Here the change is -8, a loss. If losses counted towards the mean, the unchanged notes with
    // keys 67 and 72 would be raised to 88; they must stay at 80.
    const std::string rule =
        RunText(set, {22, 127, Velocities({{60, 80}, {64, 80}, {67, 80}, {72, 80}}),
                      Gains(142, "CQuarnSrchValLess( _thisEvnt.Key, 65, &_val1)", -8), 159});
    ASSERT_EQ(run.Go(kHarmony, rule), 0);
    EXPECT_EQ(run.eng.Reg(3, 3), 80);
    EXPECT_EQ(run.eng.Reg(4, 3), 80);
}

// One note on each half slot of the second measure of 4/4 at group time 480.
const char* const kHalfSlots = "w1:2/1/0, Note, 60, 200\n"
                               "w2:2/1/240, Note, 61, 200\n"
                               "w3:2/2/0, Note, 62, 200\n"
                               "w4:2/2/240, Note, 63, 200\n"
                               "w5:2/3/0, Note, 64, 200\n"
                               "w6:2/3/240, Note, 65, 200\n"
                               "w7:2/4/0, Note, 66, 200\n"
                               "w8:2/4/240, Note, 67, 200\n";

TEST(RuleSmithDataVelocityRun, TheBarPatternFoldsHalfSlotsIntoItsLoop)
{
    struct Case {
        const char* name;
        int loopStart;
        int loopEnd;
        int positions[8];  // of w1 to w8
    };
    // Positions up to the loop end stand as they are; later ones fold to start + (position -
    // start) mod period, with period = end - start + 1. In the loop of 3 to 5 the period is 3, so
    // w6 gives 3 + (6 - 3) mod 3 = 3 and w8 gives 3 + 5 mod 3 = 5. A loop of 4 to 3 has period 0,
    // where a modulo would be undefined.
    const Case cases[] = {
        {"no repeat within the bar", 1, 12, {1, 2, 3, 4, 5, 6, 7, 8}},
        {"a loop of 3 to 5", 3, 5, {1, 2, 3, 4, 5, 3, 4, 5}},
        {"a loop of one position", 2, 2, {1, 2, 2, 2, 2, 2, 2, 2}},
        {"a period of 0 maps every later half slot to the loop start", 4, 3, {1, 2, 3, 4, 4, 4, 4, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CRuleSmithParamSet set;
        CRuleSmithDataVelocity& v = set.Velocity();
        // Position k stresses by 10 k, so the change tells the position.
        for (int position = 1; position <= 12; ++position)
            v.StresMeasVelo(position) = static_cast<short>(10 * position);
        v.m_sStresMeasVelo00 = -1;
        v.m_cStresMeasLoopS = static_cast<signed char>(c.loopStart);
        v.m_cStresMeasLoopE = static_cast<signed char>(c.loopEnd);
        v.UpdateSet(59);
        // The probabilities read back as 10 times the position only while the stress scale is 1,
        // so a different scale stops the test before it can give misleading positions.
        ASSERT_EQ(v.StrsScale(), 1.0);
        SongRun run;
        const std::string rule =
            RunText(set, {22, 127, 64, 65, 66, 67, 68, 69, 70, 71, 72, 73, 74, 75, 76, 77, 78, 79, 59});
        ASSERT_EQ(run.Go(kHalfSlots, rule), 0);
        for (DWORD n = 1; n <= 8; ++n)
            EXPECT_DOUBLE_EQ(run.eng.Prob(n, 59), 10 * c.positions[n - 1]) << "w" << n;
    }
}

TEST(RuleSmithDataVelocityRun, TheHandSetAdditionDependsOnItsHandFlag)
{
    for (BOOL hand : {0, 1}) {
        SCOPED_TRACE(hand);
        CRuleSmithParamSet set;
        set.Velocity().m_sExecVeloAddVal = -10;
        set.Velocity().m_bExecVeloAddHandFlg = hand;
        SongRun run;
        // With the flag at 1 the addition of -10 turns 70 into 60 and 90 into 80; with 0 both
        // notes keep their velocities.
        ASSERT_EQ(run.Go("w1:1/1/0, Note, 60, 240\nw2:1/2/0, Note, 62, 240\n",
                         RunText(set, {Velocities({{60, 70}, {62, 90}}), 433})),
                  0);
        EXPECT_EQ(run.eng.Reg(1, 3), hand ? 60 : 70);
        EXPECT_EQ(run.eng.Reg(2, 3), hand ? 80 : 90);
    }
}

TEST(RuleSmithDataVelocityRun, NormalisationMapsOrClipsTheMeasuredRange)
{
    struct Case {
        const char* name;
        signed char mode;
        int velocities[3];  // keys 60, 62, 64
        int results[3];
    };
    // The target is 40 to 100. A range no wider than that is shifted whole: 10 to 30 moves up by
    // 30, 110 to 120 down by 20. The range 20 to 120 is 100 wide and is scaled to 60, so 60
    // becomes 40 + (60 - 20) x 60 / 100 = 64. Mode 1 only cuts at the limits, leaving 70 alone.
    const Case cases[] = {
        {"a range below the target moves up", 0, {10, 20, 30}, {40, 50, 60}},
        {"a range above the target moves down", 0, {110, 115, 120}, {90, 95, 100}},
        {"a wider range is mapped onto the target", 0, {20, 60, 120}, {40, 64, 100}},
        {"clipping keeps what lies inside", 1, {30, 70, 120}, {40, 70, 100}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CRuleSmithParamSet set;
        CRuleSmithDataVelocity& v = set.Velocity();
        v.m_cNormMode = c.mode;
        v.m_sNormMax = 100;
        v.m_sNormMin = 40;
        v.m_bNormMin1 = 0;
        SongRun run;
        // The starting velocities come first because the range is measured from them, and set 45
        // follows set 132.
        const std::string rule = RunText(
            set, {Velocities({{60, c.velocities[0]}, {62, c.velocities[1]}, {64, c.velocities[2]}}), 132, 45});
        ASSERT_EQ(run.Go("w1:1/1/0, Note, 60, 240\nw2:1/2/0, Note, 62, 240\nw3:1/3/0, Note, 64, 240\n", rule), 0);
        for (DWORD n = 1; n <= 3; ++n)
            EXPECT_EQ(run.eng.Reg(n, 3), c.results[n - 1]) << "w" << n;
    }
}

TEST(RuleSmithDataVelocityRun, EveryNoteTakesTheMeanVelocity)
{
    CRuleSmithParamSet set;
    SongRun run;
    // The mean is (10 + 20 + 60) / 3 = 30, which differs from the middle value 20 and from each
    // starting velocity, so a note left unchanged would show up. Set 108 gives the mean as its
    // probability, and after set 109 it stands in register 3 of all three notes.
    const std::string rule = RunText(set, {Velocities({{60, 10}, {62, 20}, {64, 60}}), 108, 109});
    ASSERT_EQ(run.Go("w1:1/1/0, Note, 60, 240\nw2:1/2/0, Note, 62, 240\nw3:1/3/0, Note, 64, 240\n", rule), 0);
    EXPECT_DOUBLE_EQ(run.eng.Prob(1, 108), 30);
    for (DWORD n = 1; n <= 3; ++n)
        EXPECT_EQ(run.eng.Reg(n, 3), 30) << "w" << n;
}

} // namespace
