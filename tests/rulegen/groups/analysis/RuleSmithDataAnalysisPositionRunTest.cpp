// The group time and the position sets run through the engine: the group
// time a note gets from meter and tempo, and where the chords of a
// syncopated bar stand against beats, group-time slots and half slots.

#include "AnalysisFixture.h"

#include <gtest/gtest.h>

using namespace analysis_test;

namespace {

TEST(RuleSmithDataAnalysisRun, GroupTimeFollowsMeterAndTempo)
{
    struct Case {
        int num;
        int den;
        double tempo;
        signed char tripleMode;
        double mulTime;
        int groupTime;
    };
    const Case cases[] = {
        {4, 4, 100, 1, 1.0, 480}, {4, 4, 60, 1, 1.0, 240},  {4, 4, 61, 1, 1.0, 480},   {4, 4, 120, 1, 1.0, 480},
        {4, 4, 121, 1, 1.0, 960}, {4, 4, 60, 1, 1.5, 480},  {3, 4, 100, 1, 1.0, 720},  {3, 4, 100, 0, 1.0, 480},
        {6, 8, 100, 1, 1.0, 360}, {6, 8, 100, 0, 1.0, 240}, {9, 8, 100, -1, 1.0, 360}, {12, 8, 100, 1, 1.0, 360},
        {2, 2, 100, 1, 1.0, 960}, {5, 4, 100, 1, 1.0, 480},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.num << "/" << c.den << " at " << c.tempo << ", mode " << int(c.tripleMode)
                                        << ", multiplier " << c.mulTime);
        CRuleSmithParamSet set;
        set.Common().m_cCommonGrpTimeMode2 = 1;
        set.Common().m_cCommonGrpTimeMode = c.tripleMode;
        set.Common().m_dCommonMulTime = c.mulTime;
        MasterSong song;
        song.Meter(0, c.num, c.den);
        song.Tempo(0, c.tempo);
        AnalysisEngine eng;
        ASSERT_EQ(
            eng.Load(Work("w1:1/1/0, Note, 60, 240\nw2:2/1/0, Note, 62, 240\n", c.num, c.den), RuleText(set, {22})), 0);
        ASSERT_EQ(eng.RunAll(), 0);
        EXPECT_EQ(eng.Prob(1, 22), c.groupTime);
        EXPECT_EQ(eng.Prob(2, 22), c.groupTime);
    }
}

TEST(RuleSmithDataAnalysisRun, GroupTimeIsTheConstantWhenNotDerived)
{
    for (ULONG groupTime : {480u, 240u}) {
        SCOPED_TRACE(groupTime);
        CRuleSmithParamSet set;
        set.Common().m_ulCommonGrpTime = groupTime;
        MasterSong song;
        song.Meter(0, 3, 4);
        song.Tempo(0, 200);
        AnalysisEngine eng;
        ASSERT_EQ(eng.Load(Work("w1:1/1/0, Note, 60, 240\nw2:1/2/0, Note, 62, 240\n", 3, 4), RuleText(set, {22})), 0);
        ASSERT_EQ(eng.RunAll(), 0);
        EXPECT_EQ(eng.Prob(1, 22), groupTime);
        EXPECT_EQ(eng.Prob(2, 22), groupTime);
    }
}

// A bar of 4/4 at group time 480 (the onBeat margin 9.6 ticks), in the
// second measure:
//   w1, w2  2/1/0    a two-note chord on beat 1 (w2 is not its first note)
//   w3      2/1/240  the second half of beat 1
//   w4      2/1/360  again in that half
//   w5      2/1/475  5 ticks before beat 2, so on beat 2; rests across beat 3
//   w6      2/3/240  the second half of beat 3, held across beat 4
//   w7      3/1/0    the last note
const char* const kSyncopatedBar = "w1:2/1/0, Note, 60, 240\n"
                                   "w2:2/1/0, Note, 64, 240\n"
                                   "w3:2/1/240, Note, 62, 240\n"
                                   "w4:2/1/360, Note, 64, 100\n"
                                   "w5:2/1/475, Note, 65, 200\n"
                                   "w6:2/3/240, Note, 67, 600\n"
                                   "w7:3/1/0, Note, 60, 240\n";

struct ExpectedPosition {
    int setNo;
    double values[7]; // w1 to w7
};

void ExpectOnTheBar(std::initializer_list<int> order, std::initializer_list<ExpectedPosition> expected)
{
    CRuleSmithParamSet set;
    MasterSong song;
    song.Meter(0, 4, 4);
    song.Tempo(0, 100);
    AnalysisEngine eng;
    ASSERT_EQ(eng.Load(Work(kSyncopatedBar), RuleText(set, order)), 0);
    ASSERT_EQ(eng.RunAll(), 0);
    for (const ExpectedPosition& e : expected)
        for (DWORD n = 1; n <= 7; ++n) {
            SCOPED_TRACE(testing::Message() << "set " << e.setNo << ", w" << n);
            EXPECT_DOUBLE_EQ(eng.Prob(n, e.setNo), e.values[n - 1]);
        }
}

TEST(RuleSmithDataAnalysisRun, BeatPositionsOfASyncopatedBar)
{
    ExpectOnTheBar({22, 127, 30, 31, 23, 26, 27, 21, 28, 29},
                   {
                       {30, {1, 0, 1, 1, 2, 3, 1}},
                       {31, {0, 0, 1, 1, 0, 3, 0}},
                       {23, {0, 0, 1, 1, 0, 0, 0}},
                       {26, {0, 0, 0, 1, 0, 0, 0}},
                       {27, {1, 0, 1, 1, 1, 0, 0}},
                       // w5 rests across beat 3, w6 is held across beat 4, and
                       // after w7 there is no chord: the beat they syncopate into.
                       {21, {0, 0, 0, 0, 3, 4, 2}},
                       // w6 follows the syncopation of w5 into beat 3.
                       {28, {1, 0, 0, 0, 2, 0, 1}},
                       {29, {0, 0, 1, 0, 0, 3, 0}},
                   });
}

TEST(RuleSmithDataAnalysisRun, GroupTimeSlotsOfASyncopatedBar)
{
    ExpectOnTheBar({22, 127, 72, 67, 64, 65, 66, 68, 69, 70, 71, 55, 56, 57, 58, 73},
                   {
                       {72, {9, 0, 249, 369, 484, 1209, 9}},
                       {67, {1, 0, 1, 1, 2, 3, 1}},
                       {64, {0, 0, 1, 1, 0, 0, 0}},
                       {65, {1, 0, 1, 1, 1, 0, 0}},
                       {66, {0, 0, 0, 0, 3, 4, 2}},
                       {68, {1, 0, 0, 0, 2, 0, 1}},
                       {69, {0, 0, 1, 1, 0, 3, 0}},
                       {70, {0, 0, 0, 1, 0, 0, 0}},
                       {71, {0, 0, 1, 0, 0, 3, 0}},
                       {55, {1, 0, 0, 0, 2, 0, 1}},
                       {56, {0, 0, 0, 0, 0, 0, 0}},
                       {57, {0, 0, 1, 0, 0, 3, 0}},
                       {58, {0, 0, 0, 1, 0, 0, 0}},
                       {73, {1, 0, 1, 0, 0, 0, 0}},
                   });
}

TEST(RuleSmithDataAnalysisRun, HalfSlotsOfASyncopatedBar)
{
    ExpectOnTheBar({22, 127, 72, 77, 74, 75, 76, 78, 79}, {
                                                              {77, {1, 0, 2, 2, 3, 6, 1}},
                                                              {74, {0, 0, 0, 1, 0, 0, 0}},
                                                              {75, {1, 0, 1, 1, 0, 0, 0}},
                                                              {76, {0, 0, 0, 0, 4, 7, 2}},
                                                              {78, {1, 0, 2, 0, 3, 6, 1}},
                                                              {79, {0, 0, 1, 0, 0, 0, 0}},
                                                          });
}

} // namespace
