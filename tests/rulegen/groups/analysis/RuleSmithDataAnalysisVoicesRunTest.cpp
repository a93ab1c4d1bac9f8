// The chord and harmony voice sets run through the engine: a three-note
// chord under a melody, single notes before and after it, and notes that
// overlap as harmonies.

#include "AnalysisFixture.h"

#include <gtest/gtest.h>

using namespace analysis_test;

namespace {

// Group time 480, chord window 230.4:
//   w1  1/1/0    key 70, alone before any harmony, above what follows
//   w2  1/1/240  key 45, alone before any harmony, below it
//   w3  1/2/0    key 48, the chord's bottom, held to 1440
//   w4  1/2/0    key 60, the chord's middle, ends at 720
//   w5  1/2/0    key 64, the chord's top, held to 1440
//   w6  1/3/0    key 55, the next note of the line, inside the held chord
//                and below its middle (56)
//   w7  2/1/0    key 50, alone after it, below the last harmony's middle
const char* const kChordUnderMelody = "w1:1/1/0, Note, 70, 240\n"
                                      "w2:1/1/240, Note, 45, 240\n"
                                      "w3:1/2/0, Note, 48, 960\n"
                                      "w4:1/2/0, Note, 60, 240\n"
                                      "w5:1/2/0, Note, 64, 960\n"
                                      "w6:1/3/0, Note, 55, 240\n"
                                      "w7:2/1/0, Note, 50, 240\n";

TEST(RuleSmithDataAnalysisRun, VoicesOfAChordUnderAMelody)
{
    CRuleSmithParamSet set;
    SongRun r;
    ASSERT_EQ(r.Go(kChordUnderMelody, RuleText(set, {114, 22, 127, 168, 169, 166, 167, 175, 176, 170, 171})), 0);
    struct Expected {
        int setNo;
        double values[7];
    };
    const Expected expected[] = {
        // Of what sounds at each onset, the highest and the lowest.
        {168, {0, 0, 0, 0, 1, 0, 0}},
        {169, {0, 0, 1, 0, 0, 0, 0}},
        // Single notes against the middle of the last harmony.
        {166, {0, 0, 0, 0, 1, 0, 0}},
        {167, {0, 0, 1, 0, 0, 0, 1}},
        // Single notes before every harmony, against the next one.
        {175, {1, 0, 0, 0, 0, 0, 0}},
        {176, {1, 1, 0, 0, 0, 0, 0}},
        {170, {1, 1, 0, 0, 1, 1, 1}},
        // Tops of their own chords, and the chord's second-highest note,
        // which ends before the next note of the line while the top holds.
        {171, {1, 1, 0, 2, 0, 1, 0}},
    };
    for (const Expected& e : expected)
        for (DWORD n = 1; n <= 7; ++n) {
            SCOPED_TRACE(testing::Message() << "set " << e.setNo << ", w" << n);
            EXPECT_DOUBLE_EQ(r.eng.Prob(n, e.setNo), e.values[n - 1]);
        }
}

TEST(RuleSmithDataAnalysisRun, HarmonyNotesAreTakenOutOfBendsSlidesAndVibrato)
{
    // In 4/4 the harmony threshold is 480 x 0.41 = 196.8, cut to 196 ticks:
    // w1 and w2 overlap by 197 ticks, w3 and w4 by 196.
    const char* const notes = "w1:1/1/0, Note, 60, 677\nw2:1/2/0, Note, 64, 240\n"
                              "w3:2/1/0, Note, 60, 676\nw4:2/2/0, Note, 64, 240\n";
    std::string probes;
    for (int no : {4, 5, 6, 7, 8, 10, 11, 13, 14, 15, 16, 100, 112, 115, 116, 117, 118, 200})
        probes += "\n#set:" + std::to_string(no) + "\n#name:probe\n#prob:1\n";
    CRuleSmithParamSet set;
    SongRun r;
    ASSERT_EQ(r.Go(notes, RuleText(set, {201}) + probes + "\n#set:12\n#name:other\n#prob:1\n"), 0);
    const double harmony[4] = {1, 1, 0, 0};
    for (DWORD n = 1; n <= 4; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(r.eng.Prob(n, 201), harmony[n - 1]);
        for (int no : {4, 5, 6, 7, 8, 10, 11, 13, 14, 15, 16, 100, 112, 115, 116, 117, 118, 200}) {
            SCOPED_TRACE(no);
            EXPECT_EQ(r.eng.Prob(n, no), 1 - harmony[n - 1]);
        }
        EXPECT_EQ(r.eng.Prob(n, 12), 1) << "other sets still rate harmony notes";
    }
}

TEST(RuleSmithDataAnalysisRun, HarmonyThresholdFollowsTheMeter)
{
    // In 6/8 the meter's note is an eighth: 240 x 0.41 = 98.4, cut to 98.
    CRuleSmithParamSet set;
    MasterSong song;
    song.Meter(0, 6, 8);
    AnalysisEngine eng;
    ASSERT_EQ(eng.Load(Work("w1:1/1/0, Note, 60, 339\nw2:1/2/0, Note, 64, 100\n"
                            "w3:2/1/0, Note, 60, 338\nw4:2/2/0, Note, 64, 100\n",
                            6, 8),
                       RuleText(set, {201})),
              0);
    ASSERT_EQ(eng.RunAll(), 0);
    EXPECT_EQ(eng.Prob(1, 201), 1);
    EXPECT_EQ(eng.Prob(2, 201), 1);
    EXPECT_EQ(eng.Prob(3, 201), 0);
    EXPECT_EQ(eng.Prob(4, 201), 0);
}

} // namespace
