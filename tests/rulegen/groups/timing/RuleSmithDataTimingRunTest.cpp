// Timing sets run through the engine on small works: the duration floor
// and its same-key cap, the gate-time tuning of single notes, the mark of
// set 203 that set 254 respects, and what the grooving sets leave of a long
// last note and of a chord struck a few ticks apart.

#include "rulegen/groups/GroupTexts.h"

#include "rulegen/groups/timing/RuleSmithDataTiming.h"
#include "rulegen/groups/velocity/RuleSmithDataVelocity.h"

#include <gtest/gtest.h>

using analysis_test::AnalysisEngine;
using analysis_test::ChordFirstSet;
using analysis_test::ChordSizeSub;
using analysis_test::Generate;
using analysis_test::MasterSong;
using analysis_test::Work;
using analysis_test::Written;
using group_test::WriteSet;

namespace {

// The init section, the chord-size subroutine, the registers from the
// notes (114), set 22, set 127 as the Stroke group leaves it, then the
// given Timing sets.
std::string TimingRule(CRuleSmithParamSet& set, std::initializer_list<int> sets)
{
    set.InitGroup().Generate();
    std::string text = *set.InitGroup().GetRuleText() + ChordSizeSub(set) + Generate(set, 114).text +
                       Generate(set, 22).text + ChordFirstSet();
    for (int no : sets) {
        const Written w = WriteSet(set.Timing(), no);
        EXPECT_EQ(w.result, 0) << no;
        text += w.text;
    }
    return text;
}

struct TimingRun {
    MasterSong song;
    AnalysisEngine eng;
    CRuleSmithParamSet set;

    explicit TimingRun(double tempo)
    {
        song.Meter(0, 4, 4);
        song.Tempo(0, tempo);
    }
    int Go(const std::string& notes, std::initializer_list<int> sets)
    {
        if (eng.Load(Work(notes), TimingRule(set, sets)))
            return 1;
        return eng.RunAll();
    }
};

// At tempo 240 the floor of 20 ticks at tempo 120 is 40 ticks.
TEST(RuleSmithDataTimingRun, TheDurationFloorStopsAtASameKeyNoteInsideIt)
{
    struct Case {
        const char* name;
        const char* notes;
        int duration; // of w1 afterwards
    };
    const Case cases[] = {
        {"a same-key note inside the floor", "w1:1/1/0, Note, 60, 10\nw2:1/1/25, Note, 60, 240\n", 25},
        {"another key inside the floor", "w1:1/1/0, Note, 60, 10\nw2:1/1/25, Note, 62, 240\n", 40},
        {"a same-key note past the floor", "w1:1/1/0, Note, 60, 10\nw2:1/1/60, Note, 60, 240\n", 40},
        {"a note at the floor", "w1:1/1/0, Note, 60, 40\nw2:1/1/25, Note, 60, 240\n", 40},
        {"a note above the floor", "w1:1/1/0, Note, 60, 100\nw2:1/1/25, Note, 60, 240\n", 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TimingRun run(240);
        ASSERT_EQ(run.Go(c.notes, {268}), 0);
        EXPECT_EQ(run.eng.Reg(1, 1), c.duration);
        EXPECT_EQ(run.eng.Reg(2, 1), 240);
    }
}

TEST(RuleSmithDataTimingRun, GateTimeTuningCutsASingleNoteAndLeavesChordsAlone)
{
    {
        TimingRun run(100);
        ASSERT_EQ(run.Go("w1:1/1/0, Note, 60, 600\nw2:1/2/0, Note, 60, 240\n", {271}), 0);
        EXPECT_EQ(run.eng.Reg(1, 1), 480);
        EXPECT_DOUBLE_EQ(run.eng.Prob(1, 271), 1.0);
    }
    {
        TimingRun run(100);
        ASSERT_EQ(run.Go("w1:1/1/0, Note, 60, 600\nw2:1/1/0, Note, 64, 600\nw3:1/2/0, Note, 60, 240\n", {271}), 0);
        EXPECT_EQ(run.eng.Reg(1, 1), 600);
        EXPECT_EQ(run.eng.Reg(2, 1), 600);
        EXPECT_DOUBLE_EQ(run.eng.Prob(1, 271), 0.0);
    }
}

// w2 repeats w1's key off the beat with w1's length, and a short note
// follows it: set 254 marks it, unless set 203 has marked it first.
TEST(RuleSmithDataTimingRun, ANoteMarkedBySet203IsSkippedBySet254)
{
    const char* notes = "w1:1/1/0, Note, 60, 240\nw2:1/1/240, Note, 60, 240\nw3:1/2/0, Note, 64, 60\n";
    {
        TimingRun run(100);
        ASSERT_EQ(run.Go(notes, {254}), 0);
        EXPECT_DOUBLE_EQ(run.eng.Prob(2, 254), 1.0);
    }
    {
        TimingRun run(100);
        ASSERT_EQ(run.Go(notes, {203, 254}), 0);
        EXPECT_DOUBLE_EQ(run.eng.Prob(2, 203), 1.0);
        EXPECT_EQ(run.eng.Reg(2, 9) & (1 << 6), 1 << 6);
        EXPECT_DOUBLE_EQ(run.eng.Prob(2, 254), 0.0);
    }
}

TEST(RuleSmithDataTimingRun, HandSetShiftsChangeNothingWithoutTheirHandFlag)
{
    for (BOOL hand : {0, 1}) {
        SCOPED_TRACE(hand);
        TimingRun run(100);
        run.set.Timing().m_iExecTimeSftTs = -30;
        run.set.Timing().m_bExecTimeSftDurSw = 1;
        run.set.Timing().m_bExecTimeSftHandFlg = hand;
        ASSERT_EQ(run.Go("w1:1/1/100, Note, 60, 240\n", {432}), 0);
        EXPECT_EQ(run.eng.Reg(1, 0), hand ? 70 : 100);
        EXPECT_EQ(run.eng.Reg(1, 1), hand ? 270 : 240);
    }
}

TEST(RuleSmithDataTimingRun, TheAbsoluteGateTimeWinsOverTheCut)
{
    TimingRun run(100);
    CRuleSmithDataTiming& t = run.set.Timing();
    t.m_bExecGateTimeSftHandFlg = 1;
    t.m_bExecGateTimeSftTenuSw = 0;
    t.m_bExecGateTimeSftOffCutSw = 0;
    t.m_bExecGateTimeSftCutSw = 1;
    t.m_iExecGateTimeSftCutVal = 100;
    t.m_bExecGateTimeSftAbsSw = 1;
    t.m_iExecGateTimeSftAbsVal = 333;
    ASSERT_EQ(run.Go("w1:1/1/0, Note, 60, 240\nw2:1/2/0, Note, 62, 240\n", {436}), 0);
    EXPECT_EQ(run.eng.Reg(1, 1), 333);
    t.m_bExecGateTimeSftAbsSw = 0;
    TimingRun cut(100);
    cut.set.Timing() = t;
    cut.set.Timing().m_bExecGateTimeSftHandFlg = 1;
    ASSERT_EQ(cut.Go("w1:1/1/0, Note, 60, 240\nw2:1/2/0, Note, 62, 240\n", {436}), 0);
    EXPECT_EQ(cut.eng.Reg(1, 1), 140);
}

// The grooving sets as a conversion writes them: the next chord of the
// Velocity group's subroutine 17, the beat analysis set 157 reads, set 156
// before 157 before 150. Each note's chord list holds the notes starting
// from its onset up to 24 ticks later.
struct GrooveRun {
    MasterSong song;
    AnalysisEngine eng;
    CRuleSmithParamSet set;

    GrooveRun()
    {
        song.Meter(0, 4, 4);
        song.Tempo(0, 120);
    }
    int Go(const std::string& notes, std::initializer_list<int> sets)
    {
        set.InitGroup().Generate();
        set.Velocity().MakeNextNoteTop();
        std::string text = *set.InitGroup().GetRuleText() + ChordSizeSub(set) + *set.Velocity().GetRuleText() +
                           Generate(set, 114).text + Generate(set, 22).text + ChordFirstSet(24);
        for (int no : {72, 64, 65, 66, 67})
            text += Generate(set, no).text;
        for (int no : sets)
            text += WriteSet(set.Timing(), no).text;
        if (eng.Load(Work(notes), text))
            return 1;
        return eng.RunAll();
    }
};

const std::initializer_list<int> kGrooves[] = {{150}, {156, 157}, {156, 157, 150}};

// A note without a next note ends a phrase: it keeps its whole units, and
// only the last one is shortened. That holds after an eighth note and when
// both sets run, where the second set used to be told of a next note.
TEST(RuleSmithDataTimingRun, TheGroovingSetsKeepALongLastNoteWhole)
{
    for (const auto& sets : kGrooves) {
        SCOPED_TRACE(testing::PrintToString(std::vector<int>(sets)));
        GrooveRun run;
        ASSERT_EQ(run.Go("w1:2/1/0, Note, 60, 240\nw2:2/1/240, Note, 64, 5760\n", sets), 0);
        EXPECT_GT(run.eng.Reg(2, 1), 5400);
        EXPECT_LE(run.eng.Reg(2, 1), 5760);
    }
}

// A chord already spread in the song, its notes 6 ticks apart and shorter
// than the chord tolerance, keeps the lengths the same chord struck together
// gets: its later notes are no next chord of its earlier ones.
TEST(RuleSmithDataTimingRun, TheGroovingSetsTreatASpreadChordLikeOneStruckTogether)
{
    const auto chords = [](int spread) {
        std::string notes;
        const int keys[] = {52, 57, 62, 67, 71};
        int w = 1;
        for (int beat : {1, 3})
            for (int i = 0; i < 5; ++i)
                notes += "w" + std::to_string(w++) + ":2/" + std::to_string(beat) + "/" + std::to_string(i * spread) +
                         ", Note, " + std::to_string(keys[i]) + ", " + std::to_string(200 - i * spread) + "\n";
        return notes;
    };
    for (const auto& sets : kGrooves) {
        SCOPED_TRACE(testing::PrintToString(std::vector<int>(sets)));
        GrooveRun together, spread;
        ASSERT_EQ(together.Go(chords(0), sets), 0);
        ASSERT_EQ(spread.Go(chords(6), sets), 0);
        for (DWORD n = 1; n <= 10; ++n) {
            SCOPED_TRACE(n);
            EXPECT_GT(together.eng.Reg(n, 1), 90);
            EXPECT_EQ(spread.eng.Reg(n, 1), together.eng.Reg(n, 1));
        }
    }
}

// A quick run of sixteenths, each shorter than the chord tolerance, is no
// target of the groove: each note reaches the next one less the gap, and
// never falls below half its length. The second set's cap counted one whole
// unit more than such a note holds and drove it below zero, so that the
// attack curves later sets draw over the note had no room and failed.
TEST(RuleSmithDataTimingRun, TheGroovingSetsKeepTheNotesOfAQuickRunSounding)
{
    const std::string run = "w1:2/2/0, Note, 67, 58\nw2:2/2/60, Note, 65, 58\nw3:2/2/120, Note, 63, 58\n"
                            "w4:2/2/180, Note, 61, 58\nw5:2/2/240, Note, 60, 900\n";
    for (const auto& sets : kGrooves) {
        SCOPED_TRACE(testing::PrintToString(std::vector<int>(sets)));
        GrooveRun groove;
        ASSERT_EQ(groove.Go(run, sets), 0);
        for (DWORD n = 1; n <= 4; ++n) {
            SCOPED_TRACE(n);
            EXPECT_GE(groove.eng.Reg(n, 1), 29);
            EXPECT_LT(groove.eng.Reg(n, 1), 60);
        }
    }
}

} // namespace
