// Chord spacing and note relations run through the engine: intervals, gaps
// and rests to the next chord in group times, close keys, chord membership,
// the previous note's tick and the average onset of a chord.

#include "AnalysisFixture.h"

#include <gtest/gtest.h>

#include <functional>

using namespace analysis_test;

namespace {

struct ExpectedSpacing {
    int setNo;
    std::vector<double> values; // w1, w2, ...
};

void ExpectRun(const std::string& notes, std::initializer_list<int> order, const std::vector<ExpectedSpacing>& expected,
               int chordWidth = 0, const std::function<void(CRuleSmithParamSet&)>& prepare = {})
{
    CRuleSmithParamSet set;
    if (prepare)
        prepare(set);
    MasterSong song;
    song.Meter(0, 4, 4);
    song.Tempo(0, 100);
    AnalysisEngine eng;
    ASSERT_EQ(eng.Load(Work(notes), RuleText(set, order, chordWidth)), 0);
    ASSERT_EQ(eng.RunAll(), 0);
    for (const ExpectedSpacing& e : expected)
        for (size_t n = 1; n <= e.values.size(); ++n) {
            SCOPED_TRACE(testing::Message() << "set " << e.setNo << ", w" << n);
            EXPECT_DOUBLE_EQ(eng.Prob(static_cast<DWORD>(n), e.setNo), e.values[n - 1]);
        }
}

// Group time 480:
//   w1, w2  1/1/0    a chord whose notes end at 400 and 470
//   w3      1/2/0    480 ticks after it, 10 ticks after its last end; ends at 720
//   w4      1/3/240  key 80, long; no chord-first note follows it closely
//   w5      3/1/0    key 10 (below 17)
//   w6      3/2/0    key 12, the last note
const char* const kSpacing = "w1:1/1/0, Note, 60, 400\n"
                             "w2:1/1/0, Note, 64, 470\n"
                             "w3:1/2/0, Note, 62, 240\n"
                             "w4:1/3/240, Note, 80, 960\n"
                             "w5:3/1/0, Note, 10, 240\n"
                             "w6:3/2/0, Note, 12, 240\n";

TEST(RuleSmithDataAnalysisRun, SpacingToTheNextChordInGroupTimes)
{
    ExpectRun(kSpacing, {22, 127, 19, 34, 35, 36, 38, 20, 24},
              {
                  // w4 ends at 2160; w5 starts at 3840; w6 has no next chord.
                  {19, {10.0 / 480, 0, 1.0, (3840.0 - 2160) / 480, 240.0 / 480, -(4320.0 + 240) / 480}},
                  {34, {1, 0, 1, 0, 1, 0}},
                  {35, {1, 0, 0, 0, 0, 0}},
                  {36, {0, 0, 1, 1, 1, 0}},
                  {38, {1, 0, 1, 1, 1, 0}},
                  // w4's next note, key 10, is far; w5's lower bound wraps.
                  {20, {1, 1, 0, 0, 0, 0}},
                  {24, {1, 1, 0, 0, 0, 0}},
              });
}

TEST(RuleSmithDataAnalysisRun, ARestOfZeroGroupTimesCountsForEveryNote)
{
    ExpectRun(kSpacing, {22, 127, 19, 36}, {{36, {1, 1, 1, 1, 1, 0}}}, 0,
              [](CRuleSmithParamSet& set) { set.Common().m_dCommonMulRest = 0.0; });
}

TEST(RuleSmithDataAnalysisRun, ThePreviousNotesTickNearAQuarter)
{
    ExpectRun("w1:1/1/0, Note, 60, 100\nw2:1/1/470, Note, 62, 100\nw3:1/2/100, Note, 64, 100\n"
              "w4:1/3/0, Note, 65, 100\nw5:1/3/19, Note, 67, 100\nw6:1/3/20, Note, 69, 100\n",
              {32}, {{32, {1, 1, 1, 0, 1, 1}}});
}

TEST(RuleSmithDataAnalysisRun, AverageOnsetOfAChordsLongestNotes)
{
    // Chords of notes starting within 30 ticks of the first.
    ExpectRun("w1:1/2/0, Note, 60, 400\nw2:1/2/10, Note, 64, 300\nw3:1/2/20, Note, 67, 200\n"
              "w4:2/2/0, Note, 60, 100\nw5:2/2/10, Note, 64, 300\nw6:2/2/20, Note, 67, 200\n"
              "w7:3/1/0, Note, 60, 100\n",
              {114, 22, 127, 98},
              {
                  // The first note is the longest: the mean of the three onsets.
                  // The second is: the first onset counts twice, the second not.
                  {98, {490, 0, 0, 1920 + 480 + 6, 0, 0, 3840}},
              },
              30);
}

} // namespace
