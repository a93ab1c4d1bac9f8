// Hammer-on sets run through the engine on small works, after the analysis
// sets they read: which notes they join, the marks they leave for the sets
// after them, and the expressions or layer codes they give.

#include "HammeringFixture.h"

#include <gtest/gtest.h>

using namespace hammering_test;
using analysis_test::AnalysisEngine;
using analysis_test::MasterSong;
using analysis_test::RuleText;
using analysis_test::SongRun;
using analysis_test::Work;

namespace {

// Runs generated rule text on works of two to four notes and checks what the hammering sets leave
// on them. Rule writes the analysis sets ahead of the hammering sets, Notes writes the work, and
// the engine loads both before it runs. A test that needs strings or played velocities puts them
// on the events between Load and RunAll. Results are read back per note as a set's probability, as
// bits of register 9 or the code in register 6, and as the slur expressions that Slurs picks out.
// The three bits below mark a joined note, the first note of a pair and the second.
constexpr int kJoined = 1 << 7;
constexpr int kFirst = 1 << 8;
constexpr int kSecond = 1 << 23;

// Tempo 100 in 4/4: the group time is 480 ticks, a gap below 62 ticks
// joins two notes, and set 12 takes an onset interval below 800 ticks.
std::string Rule(CRuleSmithParamSet& set, std::initializer_list<int> hammering)
{
    // The analysis sets come first because the hammering sets read their results. The hammering
    // sets follow in the order of the list, which matters when one must see the marks of another.
    std::string text = RuleText(set, {22, 114, 127, 24, 34, 35, 66, 68});
    for (int no : hammering)
        text += Generate(set.Hammering(), no).text;
    return text;
}

// Notes at the given onsets in ticks from the start, each lasting length.
// (The work text gives every note velocity 64.)
std::string Notes(std::initializer_list<int> keys, int step, int length)
{
    std::string out;
    int n = 0;
    for (int key : keys) {
        const int time = n * step;
        // The bar is fixed at 1, so onsets must stay below 1920 ticks to remain in a 4/4 bar. With
        // step 240 the third note has time 480, which is written as beat 2, tick 0.
        out += "w" + std::to_string(n + 1) + ":1/" + std::to_string(time / 480 + 1) + "/" +
               std::to_string(time % 480) + ", Note, " + std::to_string(key) + ", " + std::to_string(length) + "\n";
        ++n;
    }
    return out;
}

// The slur expressions the run kept, in order.
std::vector<std::string> Slurs(const AnalysisEngine& eng)
{
    std::vector<std::string> out;
    // Other sets write expressions too, so only those that start with the slur's class name are
    // kept. An rfind from position 0 matches at the start of the string alone.
    for (const std::string& e : eng.Expressions())
        if (e.rfind("CQuarnExpArraySlurPb", 0) == 0)
            out.push_back(e);
    return out;
}

// Both notes are quarters of 460 ticks, so timing passes in every case and the key, the string or
// the velocity decides. The probability is read on the second note, where the set fires.
TEST(RuleSmithDataHammeringRun, TheGeneralHammerOnJoinsASmallStepOnOneString)
{
    struct Case {
        const char* name;
        int keys[2];
        int strings[2];
        int secondVelocity;
        double prob;
    };
    // The key limit is exclusive at the default of 4: 60 to 63 passes, 60 to 64 does not, and a
    // repeated key is no step. For loudness the second note may exceed the first by 14 (80 to 94)
    // but not by 15.
    const Case cases[] = {
        {"a whole tone up", {60, 62}, {2, 2}, 80, 1},
        {"a semitone down", {60, 59}, {2, 2}, 80, 1},
        {"three semitones up", {60, 63}, {2, 2}, 80, 1},
        {"a major third", {60, 64}, {2, 2}, 80, 0},
        {"the same key", {60, 60}, {2, 2}, 80, 0},
        {"another string", {60, 62}, {2, 3}, 80, 0},
        {"14 louder", {60, 62}, {2, 2}, 94, 1},
        {"15 louder", {60, 62}, {2, 2}, 95, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CRuleSmithParamSet set;
        SongRun r;
        // Load and RunAll are called apart here because the strings and velocities below have to
        // be on the events before the sets run.
        ASSERT_EQ(r.eng.Load(Work(Notes({c.keys[0], c.keys[1]}, 480, 460)), Rule(set, {12})), 0);
        for (int n = 0; n < 2; ++n)
            r.eng.Evnt(DWORD(n + 1))->SetFngrInfo(0, BYTE(c.strings[n]), 0, 0);
        // These values take the place of the work text's equal velocities, so the loudness
        // difference is secondVelocity less 80.
        r.eng.Evnt(1)->SetPost2(80);
        r.eng.Evnt(2)->SetPost2(BYTE(c.secondVelocity));
        ASSERT_EQ(r.eng.RunAll(), 0);
        EXPECT_EQ(r.eng.Prob(2, 12), c.prob);
        EXPECT_EQ(r.eng.Prob(1, 12), 0);
        if (c.prob == 0) {
            EXPECT_TRUE(Slurs(r.eng).empty());
            // A refused pair must also leave no marks, or a later set would take the note as
            // already joined.
            EXPECT_EQ(r.eng.Reg(2, 9) & (kJoined | kSecond), 0);
            continue;
        }
        EXPECT_EQ(Slurs(r.eng), std::vector<std::string>{"CQuarnExpArraySlurPb(2{:w1,:w2},3)"});
        // The mask keeps the three hammering bits, so other bits in the register cannot fail the
        // check. The absent kSecond matters as much as the two that are set.
        EXPECT_EQ(r.eng.Reg(1, 9) & (kJoined | kFirst | kSecond), kJoined | kFirst);
        EXPECT_EQ(r.eng.Reg(2, 9) & (kJoined | kFirst | kSecond), kJoined | kSecond);
    }
}

TEST(RuleSmithDataHammeringRun, TheGeneralHammerOnWaitsForNotesCloseEnough)
{
    struct Case {
        const char* name;
        int step;
        int length;
        double prob;
    };
    // The first case has a gap of 480 - 460 = 20 ticks, under the limit of 62. The second has 70
    // and fails on the gap. The third has a gap of 20 again but fails on its onset interval of
    // 960, above 800.
    const Case cases[] = {
        {"quarters with a short gap", 480, 460, 1},
        {"a gap of 70 ticks", 480, 410, 0},
        {"half notes apart", 960, 940, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CRuleSmithParamSet set;
        SongRun r;
        ASSERT_EQ(r.Go(Notes({60, 62}, c.step, c.length), Rule(set, {12})), 0);
        EXPECT_EQ(r.eng.Prob(2, 12), c.prob);
    }
}

// The pair must lie within one second: 960 ticks at tempo 120, 480 at 60.
TEST(RuleSmithDataHammeringRun, TheGeneralHammerOnTakesPairsLessThanASecondApart)
{
    struct Case {
        int tempo;
        int step;
        double prob;
    };
    // The limit is strict. At tempo 60 a quarter of 480 ticks lasts exactly one second and is
    // refused, while 460 ticks last about 0.96 seconds and pass. At tempo 100 the same 480 ticks
    // last 0.6 seconds.
    for (const Case c : {Case{60, 460, 1}, Case{60, 480, 0}, Case{100, 480, 1}}) {
        SCOPED_TRACE(testing::Message() << "tempo " << c.tempo << ", " << c.step << " apart");
        CRuleSmithParamSet set;
        MasterSong song;
        song.Meter(0, 4, 4);
        song.Tempo(0, c.tempo);
        AnalysisEngine eng;
        // The length follows the step, so the gap stays at 20 ticks and cannot be the cause of a
        // refusal.
        ASSERT_EQ(eng.Load(Work(Notes({60, 62}, c.step, c.step - 20)), Rule(set, {12})), 0);
        ASSERT_EQ(eng.RunAll(), 0);
        // The product is 1 when sets 34 and 35 both gave 1 on the first note. That shows a 0 from
        // set 12 below comes from its own time limit.
        EXPECT_EQ(eng.Prob(1, 35) * eng.Prob(1, 34), 1) << "close by the analysis sets";
        EXPECT_EQ(eng.Prob(2, 12), c.prob);
    }
}

TEST(RuleSmithDataHammeringRun, AHammerLayerVoiceGetsTheLayerCodeInPlaceOfTheSlur)
{
    CRuleSmithParamSet set;
    // The voice has to be chosen before Rule is called, since the form of the text depends on it
    // when it is generated.
    LumoVoice(set, true);
    SongRun r;
    ASSERT_EQ(r.Go(Notes({60, 62}, 480, 460), Rule(set, {12})), 0);
    EXPECT_EQ(r.eng.Prob(2, 12), 1);
    // The layer code 3 goes into register 6 of the note hammered on to, and the note it starts
    // from keeps 0.
    EXPECT_EQ(r.eng.Reg(2, 6), 3);
    EXPECT_EQ(r.eng.Reg(1, 6), 0);
    EXPECT_TRUE(Slurs(r.eng).empty());
}

TEST(RuleSmithDataHammeringRun, TheTrillTakesAStepUpAndBackOnOneKey)
{
    struct Case {
        const char* name;
        std::initializer_list<int> keys;
        double prob;
    };
    // The middle key must lie above the first by less than 4 semitones, and the third must return
    // to the first. So 63 passes, 64 is too far, 61 at the end does not return, and 58 goes the
    // wrong way.
    const Case cases[] = {
        {"60 62 60", {60, 62, 60}, 1},
        {"60 63 60", {60, 63, 60}, 1},
        {"60 64 60", {60, 64, 60}, 0},
        {"60 62 61", {60, 62, 61}, 0},
        {"60 58 60, below", {60, 58, 60}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CRuleSmithParamSet set;
        SongRun r;
        ASSERT_EQ(r.Go(Notes(c.keys, 240, 220), Rule(set, {17})), 0);
        EXPECT_EQ(r.eng.Prob(2, 17), c.prob);
        // Probabilities are not negative, so a sum of 0 means that neither outer note fired the
        // set.
        EXPECT_EQ(r.eng.Prob(1, 17) + r.eng.Prob(3, 17), 0);
        if (c.prob == 0)
            continue;
        EXPECT_EQ(Slurs(r.eng), std::vector<std::string>{"CQuarnExpArraySlurPb(3{:w1,:w2,:w3},3)"});
        EXPECT_EQ(r.eng.Reg(1, 9) & (kJoined | kFirst | kSecond), kJoined | kFirst);
        // The middle note ends the step up and begins the step back, so it carries both pair bits.
        EXPECT_EQ(r.eng.Reg(2, 9) & (kJoined | kFirst | kSecond), kJoined | kFirst | kSecond);
        EXPECT_EQ(r.eng.Reg(3, 9) & (kJoined | kFirst | kSecond), kJoined | kSecond);
    }
    // Quarter notes move too slowly for a trill.
    CRuleSmithParamSet set;
    SongRun r;
    ASSERT_EQ(r.Go(Notes({60, 62, 60}, 480, 460), Rule(set, {17})), 0);
    EXPECT_EQ(r.eng.Prob(2, 17), 0);
}

TEST(RuleSmithDataHammeringRun, TheChromaticRunTakesStepsOfOneOrTwoSemitonesOneWay)
{
    struct Case {
        const char* name;
        std::initializer_list<int> keys;
        double prob;
    };
    // Each accepted run has at least one semitone step: 64 62 61 moves by 2 and 1. Two whole
    // tones, as in 60 62 64, are refused, and so are a repeated key and a change of direction.
    const Case cases[] = {
        {"60 61 62", {60, 61, 62}, 1}, {"64 62 61", {64, 62, 61}, 1}, {"60 62 63", {60, 62, 63}, 1},
        {"60 62 64", {60, 62, 64}, 0}, {"60 61 61", {60, 61, 61}, 0}, {"60 61 60", {60, 61, 60}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CRuleSmithParamSet set;
        SongRun r;
        ASSERT_EQ(r.Go(Notes(c.keys, 240, 220), Rule(set, {33})), 0);
        EXPECT_EQ(r.eng.Prob(2, 33), c.prob);
        if (c.prob == 0)
            continue;
        // The first two are joined; the third only continues the run.
        EXPECT_EQ(Slurs(r.eng), std::vector<std::string>{"CQuarnExpArraySlurPb(2{:w1,:w2},3)"});
        // The third note stays unmarked, which leaves it free for a set that runs later.
        EXPECT_EQ(r.eng.Reg(3, 9) & (kJoined | kFirst | kSecond), 0);
        EXPECT_EQ(r.eng.Reg(2, 9) & (kJoined | kFirst | kSecond), kJoined | kSecond);
    }
}

TEST(RuleSmithDataHammeringRun, TheDoubleHammerOnMovesBothVoicesOneWayOnTheirStrings)
{
    struct Case {
        const char* name;
        int keys[4];  // lower and higher note of the first chord, then of the second
        int strings[2];  // of the lower and the higher voice
        double prob;
    };
    // Each voice may move by 1 or 2 semitones at the default key of 3. In (60,64) to (62,67) the
    // upper voice moves by 3, and in (60,64) to (62,63) the voices move in opposite directions.
    const Case cases[] = {
        {"(60,64) to (62,65)", {60, 64, 62, 65}, {3, 2}, 1},
        {"(60,64) to (62,67)", {60, 64, 62, 67}, {3, 2}, 0},
        {"(60,64) to (62,63)", {60, 64, 62, 63}, {3, 2}, 0},
        {"(60,64) to (61,66)", {60, 64, 61, 66}, {3, 2}, 1},
        {"both voices on one string", {60, 64, 62, 65}, {2, 2}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CRuleSmithParamSet set;
        SongRun r;
        std::string notes;
        // Two notes share each onset, which Notes cannot write: n / 2 + 1 puts w1 and w2 on beat 1
        // and w3 and w4 on beat 2.
        for (int n = 0; n < 4; ++n)
            notes += "w" + std::to_string(n + 1) + ":1/" + std::to_string(n / 2 + 1) + "/0, Note, " +
                     std::to_string(c.keys[n]) + ", 460\n";
        ASSERT_EQ(r.eng.Load(Work(notes), Rule(set, {53})), 0);
        for (int n = 0; n < 4; ++n)
            r.eng.Evnt(DWORD(n + 1))->SetFngrInfo(0, BYTE(c.strings[n % 2]), 0, 0);
        ASSERT_EQ(r.eng.RunAll(), 0);
        EXPECT_EQ(r.eng.Prob(3, 53), c.prob);
        EXPECT_EQ(r.eng.Prob(1, 53), 0);
        if (c.prob == 0) {
            EXPECT_TRUE(Slurs(r.eng).empty());
            continue;
        }
        // The upper voice's slur comes first, and each slur holds one voice's two notes.
        EXPECT_EQ(Slurs(r.eng), (std::vector<std::string>{"CQuarnExpArraySlurPb(2{:w2,:w4},3)",
                                                          "CQuarnExpArraySlurPb(2{:w1,:w3},3)"}));
        EXPECT_EQ(r.eng.Reg(1, 9) & (kJoined | kFirst | kSecond), kJoined | kFirst);
        EXPECT_EQ(r.eng.Reg(4, 9) & (kJoined | kFirst | kSecond), kJoined | kSecond);
    }
}

TEST(RuleSmithDataHammeringRun, TheExecutedHammerOnJoinsCloseSingleNotesOnlyWhenSwitchedOn)
{
    struct Case {
        const char* name;
        BOOL exec;
        std::initializer_list<int> keys;
        int length;
        double prob;
    };
    // The gaps are 20 ticks except for the 420 case, which leaves 60 and is refused. The span
    // limit lies between 11 semitones, which join, and 12, which do not.
    const Case cases[] = {
        {"switched on", 1, {60, 62}, 460, 1},
        {"switched off", 0, {60, 62}, 460, 0},
        {"a rest of 60 ticks", 1, {60, 62}, 420, 0},
        {"an octave", 1, {60, 72}, 460, 0},
        {"eleven semitones down", 1, {60, 49}, 460, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CRuleSmithParamSet set;
        // The executed flag is written into the text as the set's probability, so it must be set
        // before Rule generates it.
        ExecHam(set.Hammering()).SetExec(c.exec);
        SongRun r;
        ASSERT_EQ(r.Go(Notes(c.keys, 480, c.length), Rule(set, {442})), 0);
        EXPECT_EQ(r.eng.Prob(2, 442), c.prob);
        EXPECT_EQ(Slurs(r.eng).size(), c.prob == 1 ? 1u : 0u);
    }
}

TEST(RuleSmithDataHammeringRun, NotesATrillTookAreLeftToItByTheGeneralHammerOn)
{
    for (const bool trillFirst : {false, true}) {
        SCOPED_TRACE(trillFirst ? "after the trill" : "alone");
        CRuleSmithParamSet set;
        SongRun r;
        // Set 17 stands ahead of set 12 so that its marks are there when set 12 looks at the
        // notes.
        const std::string rule = trillFirst ? Rule(set, {17, 12}) : Rule(set, {12});
        ASSERT_EQ(r.Go(Notes({60, 62, 60}, 240, 220), rule), 0);
        // Alone, the general set pulls off from the middle note to the last.
        EXPECT_EQ(r.eng.Prob(3, 12), trillFirst ? 0 : 1);
        EXPECT_EQ(r.eng.Prob(2, 12), 0);
        // One slur is left in both runs: the general set's pair when it is alone, the trill's
        // three notes when the trill goes first.
        EXPECT_EQ(Slurs(r.eng).size(), 1u);
    }
}

} // namespace
