// The note-information sets run through the engine: the registers filled
// from each note, changed by later sets and written back as expressions,
// and the three small initialisation sets.

#include "AnalysisFixture.h"

#include "rulegen/groups/strings/RuleSmithDataStrings.h"

#include <gtest/gtest.h>

using namespace analysis_test;

namespace {

// Runs short songs through the engine and checks the registers, ratings and expressions that
// result. Set 114 comes first wherever registers are used: it copies onset, length, key and
// velocity into registers 0 to 3, and later sets in the rule text change those copies. Sets 126
// and 139 come last and turn the differences between registers and notes into expressions. Here
// the velocity is set once the song is loaded, so the engine is run again to pick it up; onset 495
// is one beat of 480 ticks plus 15.
TEST(RuleSmithDataAnalysisRun, RegistersStartAsACopyOfTheNote)
{
    for (signed char choir : {0, -1, 36}) {
        SCOPED_TRACE(int(choir));
        CRuleSmithParamSet set;
        set.Strings().m_cChoirDefaultLumoNo = choir;
        SongRun r;
        ASSERT_EQ(r.Go("w1:1/2/15, Note, 61, 333\n", RuleText(set, {114})), 0);
        r.eng.Evnt(1)->SetPost2(90);
        ASSERT_EQ(r.eng.RunAll(), 0);
        const int expected[10] = {495, 333, 61, 90, 0, 0, choir, 0, 0, 0};
        for (int reg = 0; reg < 10; ++reg) {
            SCOPED_TRACE(reg);
            EXPECT_EQ(r.eng.Reg(1, reg), expected[reg]);
        }
        EXPECT_EQ(r.eng.Prob(1, 114), 1);
        EXPECT_EQ(r.eng.Expressions(), (std::vector<std::string>{"CQuarnExpDebug_i2(1{:w1},\"Key\",61)"}));
    }
}

// The first run has the probe alone and proves that its values arrive; otherwise the zeros of the
// second run could just mean that nothing was ever written.
TEST(RuleSmithDataAnalysisRun, InitialisationSetsResetTheGlobalAndTheFingeringRegisters)
{
    CRuleSmithParamSet set;
    // Fills global 1 and registers 4 and 5 with values other than 0, so that a reset can be seen.
    const std::string writeBoth = "\n#set:900\n#name:probe\n#func1:CQuarnSrchPutGlobal( 1, 7)\n"
                                  "#func2:CQuarnSrchPutNoteInfo( _thisEvnt, 4, 50)\n"
                                  "#func3:CQuarnSrchPutNoteInfo( _thisEvnt, 5, 70)\n";
    {
        SongRun r;
        ASSERT_EQ(r.Go("w1:1/1/0, Note, 60, 240\nw2:1/2/0, Note, 62, 240\n", RuleText(set, {114}) + writeBoth), 0);
        EXPECT_EQ(r.eng.rul.GetGlobal(1), 7);
        EXPECT_EQ(r.eng.Reg(2, 4), 50);
        EXPECT_EQ(r.eng.Reg(2, 5), 70);
    }
    // Sets 113 and 119 stand after the probe in the rule text, because they have to clear what it
    // wrote.
    SongRun r;
    ASSERT_EQ(r.Go("w1:1/1/0, Note, 60, 240\nw2:1/2/0, Note, 62, 240\n",
                   RuleText(set, {114}) + writeBoth + Generate(set, 113).text + Generate(set, 119).text),
              0);
    EXPECT_EQ(r.eng.rul.GetGlobal(1), 0);
    for (DWORD n : {1u, 2u}) {
        EXPECT_EQ(r.eng.Reg(n, 4), 0);
        EXPECT_EQ(r.eng.Reg(n, 5), 0);
        // Neither rates a note.
        EXPECT_EQ(r.eng.Prob(n, 113), 0);
        EXPECT_EQ(r.eng.Prob(n, 119), 0);
    }
}

// Only the first of the three notes is rated and carries the expression, whose -200 is an offset
// from that note. Set 114 is not loaded, so the expression list needs no filtering.
TEST(RuleSmithDataAnalysisRun, PitchBendRangeBeforeTheFirstNoteOfABlock)
{
    CRuleSmithParamSet set;
    SongRun r;
    ASSERT_EQ(
        r.Go("w1:1/1/100, Note, 60, 240\nw2:1/2/0, Note, 62, 240\nw3:1/3/0, Note, 64, 240\n", RuleText(set, {121})), 0);
    EXPECT_EQ(r.eng.Prob(1, 121), 1);
    EXPECT_EQ(r.eng.Prob(2, 121), 0);
    EXPECT_EQ(r.eng.Prob(3, 121), 0);
    EXPECT_EQ(r.eng.Expressions(), (std::vector<std::string>{"CQuarnExpInitPbRange3(1{:w1},-200,12)"}));
}

// Set 126 writes an expression only where a register differs from its note, so w1 gets none. Keys
// are limited to 127 and written as a shift from the note's own key: 130 on key 63 gives 127 - 63
// = 64, and 58 on key 64 gives -6. Velocities are limited to 1..127 and written as absolute
// values. A length of 0 is reported as DurError, with no length written.
TEST(RuleSmithDataAnalysisRun, RegistersAreWrittenBackIntoTheNotes)
{
    CRuleSmithParamSet set;
    SongRun r;
    // Notes by key: 60 unchanged, 61 duration 0, 62 duration 300, 63 key 130,
    // 64 key 58, 65 velocity 0, 66 velocity 200, 67 velocity 90.
    ASSERT_EQ(
        r.Go("w1:1/1/0, Note, 60, 240\nw2:1/2/0, Note, 61, 240\nw3:1/3/0, Note, 62, 240\nw4:1/4/0, Note, 63, 240\n"
             "w5:2/1/0, Note, 64, 240\nw6:2/2/0, Note, 65, 240\nw7:2/3/0, Note, 66, 240\nw8:2/4/0, Note, 67, 240\n",
             RuleText(set, {114}) +
                 SetRegisters(
                     "Key",
                     {{61, 1, 0}, {62, 1, 300}, {63, 2, 130}, {64, 2, 58}, {65, 3, 0}, {66, 3, 200}, {67, 3, 90}}) +
                 Generate(set, 126).text),
        0);
    // The rating does not depend on a change: w1 is rated 1 too, although it gets no expression.
    for (DWORD n = 1; n <= 8; ++n)
        EXPECT_EQ(r.eng.Prob(n, 126), 1) << "w" << n;
    const std::vector<std::string> expected = {
        "CQuarnExpDebug_i2(1{:w2},\"DurError\",0)",
        "CQuarnExpDurAbs(1{:w3},300)",
        "CQuarnExpKeySft(1{:w4},64)",
        "CQuarnExpKeySft(1{:w5},-6)",
        "CQuarnExpStresVeloNoteAbs(1{:w6},1)",
        "CQuarnExpStresVeloNoteAbs(1{:w7},127)",
        "CQuarnExpStresVeloNoteAbs(1{:w8},90)",
    };
    // Without the key records of set 114.
    const std::vector<std::string> got = r.eng.Expressions("\"Key\"");
    EXPECT_EQ(got, expected);
}

// The shift is register 0 minus the note's onset: w1 at 0 with 30 planned moves by 30, and w3 at
// 960 with 940 planned moves by -20. Nothing changes register 0 of w2, so it gets no expression
// but is still rated 1.
TEST(RuleSmithDataAnalysisRun, PlannedOnsetsMoveTheNotes)
{
    CRuleSmithParamSet set;
    SongRun r;
    ASSERT_EQ(r.Go("w1:1/1/0, Note, 60, 240\nw2:1/2/0, Note, 61, 240\nw3:1/3/0, Note, 62, 240\n",
                   RuleText(set, {114}) + SetRegisters("Key", {{60, 0, 30}, {62, 0, 940}}) + Generate(set, 139).text),
              0);
    // Without the key records of set 114.
    const std::vector<std::string> got = r.eng.Expressions("\"Key\"");
    EXPECT_EQ(got, (std::vector<std::string>{"CQuarnExpTimeSft(1{:w1},30)", "CQuarnExpTimeSft(1{:w3},-20)"}));
    for (DWORD n = 1; n <= 3; ++n)
        EXPECT_EQ(r.eng.Prob(n, 139), 1);
}

} // namespace
