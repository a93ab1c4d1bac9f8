// The jump, long-note, repeat and quarter-tone bends run through the engine
// on small works: the intervals, lengths and keys they take, and where the
// quarter-tone bend lies in its note.

#include "ChokingFixture.h"

#include <gtest/gtest.h>

#include <string>

using analysis_test::SongRun;
using choking_test::ChokingRule;

namespace {

// Two notes a quarter apart with a gap of 20 ticks (group time 480): the
// second at key, lasting dur.
std::string Pair(int firstKey, int key, int dur)
{
    return "w1:1/1/0, Note, " + std::to_string(firstKey) + ", 460\nw2:1/2/0, Note, " + std::to_string(key) + ", " +
           std::to_string(dur) + "\n";
}

TEST(RuleSmithDataChokingFiguresRun, JumpsAndLongNotesTakeOnlyWhatLiesBeyondTheirLimits)
{
    struct Case {
        const char* name;
        int setNo;
        int firstKey, key, dur;
        double prob;
    };
    // Octave jump: more than 11 semitones. Fourth jump: more than 3 and a
    // note longer than 1.5 group times (720 ticks). Long bend: longer than
    // 4 group times (1920 ticks).
    const Case cases[] = {
        {"an octave", 115, 48, 60, 460, 1},        {"eleven semitones", 115, 49, 60, 460, 0},
        {"four semitones", 116, 56, 60, 800, 1},   {"three semitones", 116, 57, 60, 800, 0},
        {"a fourth, just too short", 116, 55, 60, 720, 0}, {"a fourth, long enough", 116, 55, 60, 721, 1},
        {"a long note", 117, 60, 60, 1921, 1},     {"exactly the limit", 117, 60, 60, 1920, 0},
        {"a long note after another key", 117, 50, 60, 2400, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CRuleSmithParamSet set;
        SongRun r;
        ASSERT_EQ(r.Go(Pair(c.firstKey, c.key, c.dur), ChokingRule(set, c.setNo)), 0);
        EXPECT_EQ(r.eng.Prob(2, c.setNo), c.prob);
        EXPECT_EQ(r.eng.Prob(1, c.setNo), 0);
    }
}

TEST(RuleSmithDataChokingFiguresRun, InARunOfRepeatsTheMiddleBendNeverTakesTheLastNoteNorTheOneBeforeATakenNote)
{
    CRuleSmithParamSet set;
    SongRun r;
    ASSERT_EQ(r.Go("w1:1/1/0, Note, 60, 460\nw2:1/2/0, Note, 60, 460\nw3:1/3/0, Note, 60, 460\n"
                   "w4:1/4/0, Note, 60, 460\nw5:2/1/0, Note, 62, 460\n",
                   ChokingRule(set, 118)),
              0);
    // Last note first: w4 is followed by another key; w3 is taken, which
    // marks w2; w2 is then refused, and w1 has nothing before it.
    const double expected[] = {0, 0, 1, 0, 0};
    for (DWORD n = 1; n <= 5; ++n)
        EXPECT_EQ(r.eng.Prob(n, 118), expected[n - 1]) << "w" << n;
}

TEST(RuleSmithDataChokingFiguresRun, TheQuarterToneBendTakesTheMinorThirdAndSeventhOfTheKey)
{
    struct Case {
        const char* name;
        int sf, mi;
        int passing[2];
        int failing;
    };
    const Case cases[] = {
        {"C major", 0, 0, {63, 70}, 64},
        {"A minor", 0, 1, {60, 67}, 69},
        {"F major", -1, 0, {68, 63}, 65},
        {"D major", 2, 0, {65, 60}, 66},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CRuleSmithParamSet set;
        SongRun r;
        r.song.Key(0, c.sf, c.mi);
        const std::string notes = "w1:1/1/0, Note, " + std::to_string(c.passing[0]) + ", 460\nw2:2/1/0, Note, " +
                                  std::to_string(c.passing[1]) + ", 460\nw3:3/1/0, Note, " +
                                  std::to_string(c.failing) + ", 460\n";
        ASSERT_EQ(r.Go(notes, ChokingRule(set, 263)), 0);
        EXPECT_EQ(r.eng.Prob(1, 263), 1);
        EXPECT_EQ(r.eng.Prob(2, 263), 1);
        EXPECT_EQ(r.eng.Prob(3, 263), 0);
    }
}

TEST(RuleSmithDataChokingFiguresRun, TheQuarterToneBendStartsNoEarlierThanTheMiddleOfItsNote)
{
    struct Case {
        int dur;
        const char* span;  // start and end of the curve
    };
    // Group time 480, bend time 0.2 (96 ticks), no random detune.
    const Case cases[] = {{150, ",9,75,130,0,50,-3,10)"}, {900, ",9,804,880,0,50,-3,10)"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dur);
        CRuleSmithParamSet set;
        set.Choking().m_sChoQtrPchRnd = 0;
        SongRun r;
        r.song.Key(0, 0, 0);
        ASSERT_EQ(r.Go("w1:1/1/0, Note, 63, " + std::to_string(c.dur) + "\n", ChokingRule(set, 263)), 0);
        ASSERT_EQ(r.eng.Prob(1, 263), 1);
        std::vector<std::string> curves;
        for (const std::string& e : r.eng.Expressions())
            if (e.find("CQuarnExpPitchCrv2") != std::string::npos)
                curves.push_back(e);
        EXPECT_EQ(curves, std::vector<std::string>{std::string("CQuarnExpPitchCrv2(1{:w1}") + c.span});
    }
}

TEST(RuleSmithDataChokingFiguresRun, AQuarterToneBendThatCannotEndAfterItBeginsIsNotWritten)
{
    // Group time 60: the bend of 12 ticks would begin after the curve's end
    // 20 ticks before the note's; the engine refuses such a curve and the
    // whole channel with it.
    for (const auto& [grpTime, expected] : {std::pair<ULONG, double>{60, 0}, {480, 1}}) {
        SCOPED_TRACE(grpTime);
        CRuleSmithParamSet set;
        set.Common().m_ulCommonGrpTime = grpTime;
        SongRun r;
        r.song.Key(0, 0, 0);
        ASSERT_EQ(r.Go("w1:1/1/0, Note, 63, 110\n", ChokingRule(set, 263)), 0);
        EXPECT_EQ(r.eng.Prob(1, 263), expected);
        bool curve = false;
        for (const std::string& e : r.eng.Expressions())
            curve |= e.find("CQuarnExpPitchCrv2") != std::string::npos;
        EXPECT_EQ(curve, expected == 1);
    }
}

} // namespace
