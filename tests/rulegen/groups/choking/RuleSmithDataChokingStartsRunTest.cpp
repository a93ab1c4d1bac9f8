// The double slide, the joined pairs placed by hand and the Lumo slide
// change run through the engine on small works: which chords, steps and
// grace notes they take, and what they leave on the notes.

#include "ChokingFixture.h"

#include <gtest/gtest.h>

#include <string>

using analysis_test::SongRun;
using analysis_test::Work;
using choking_test::ChokingRule;
using choking_test::Containing;

namespace {

// Runs one Choking set at a time on small works written with Note and checks three results: the
// probability on the note that takes the set, the expressions that join notes, and the bits and
// values left in the registers. A joined pair leaves kJoinFirst on its earlier note and
// kJoinSecond on its later one, and a muted grace note gets kSilence. Hand flags are set before
// ChokingRule writes the text; strings are placed on loaded events before RunAll.
constexpr int kJoinFirst = 1 << 8;
constexpr int kJoinSecond = 1 << 23;
constexpr int kSilence = 1 << 26;

// Builds one line of a work, ending in a newline so that calls can be joined with +. Note(1,
// "1/1/0", 60, 460) gives "w1:1/1/0, Note, 60, 460". The tests number their notes from 1 in order,
// so w3 is also event 3.
std::string Note(int no, const char* at, int key, int dur)
{
    return "w" + std::to_string(no) + ":" + at + ", Note, " + std::to_string(key) + ", " + std::to_string(dur) + "\n";
}

TEST(RuleSmithDataChokingStartsRun, ATwoNoteChordSlidesInParallelOntoTheNextOnTheSameStrings)
{
    struct Case {
        const char* name;
        int low, high;      // the second chord
        int lowString;      // the second chord's low note; the first chord has 3 (low) and 2 (high)
        double prob;
    };
    // Steps are counted from keys 60 and 64. Both notes must move the same way by nearly the same
    // amount: 2 and 3 pass, 2 and 5 do not. A kept key, an octave or a changed string also rules
    // the slide out.
    const Case cases[] = {
        {"C4-E4 to D4-F#4", 62, 66, 3, 1},
        {"C4-E4 to D4-G4: steps 2 and 3", 62, 67, 3, 1},
        {"C4-E4 down to A#3-D4", 58, 62, 3, 1},
        {"C4-E4 to D4-A4: steps 2 and 5", 62, 69, 3, 0},
        {"C4-E4 to B3-F4: steps -1 and +1", 59, 65, 3, 0},
        {"C4-E4 to C4-F4: one key kept", 60, 65, 3, 0},
        {"the low note on another string", 62, 66, 4, 0},
        {"C4-E4 to C5-E5: a step of 12", 72, 76, 3, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CRuleSmithParamSet set;
        SongRun r;
        const std::string notes = Note(1, "1/1/0", 60, 460) + Note(2, "1/1/0", 64, 460) +
                                  Note(3, "1/2/0", c.low, 460) + Note(4, "1/2/0", c.high, 460);
        ASSERT_EQ(r.eng.Load(Work(notes), ChokingRule(set, 3)), 0);
        // Listed in event order w1 to w4. The high notes both lie on string 2, so lowString alone
        // decides whether the strings match.
        const int strings[] = {3, 2, c.lowString, 2};
        for (int n = 0; n < 4; ++n)
            r.eng.Evnt(DWORD(n + 1))->SetFngrInfo(0, BYTE(strings[n]), 0, 0);
        ASSERT_EQ(r.eng.RunAll(), 0);
        // The result is read on w3, the first note of the second chord, which takes the set for
        // the whole chord; w1 has no chord before it.
        EXPECT_EQ(r.eng.Prob(3, 3), c.prob);
        EXPECT_EQ(r.eng.Prob(1, 3), 0);
        const std::vector<std::string> slides = Containing(r.eng.Expressions(), "CQuarnExpPitchGtrSlide");
        if (c.prob == 0) {
            EXPECT_TRUE(slides.empty());
            continue;
        }
        // Group time 480: no delay, a time of 0.02 (9.6 ticks, whole ticks
        // in the expression).
        EXPECT_EQ(slides, (std::vector<std::string>{"CQuarnExpPitchGtrSlide(2{:w2,:w4},3,0,9,3,-3,1)",
                                                    "CQuarnExpPitchGtrSlide(2{:w1,:w3},3,0,9,3,-3,1)"}));
        for (DWORD n : {1u, 2u})
            EXPECT_EQ(r.eng.Reg(n, 9) & (kJoinFirst | kJoinSecond), kJoinFirst) << "w" << n;
        for (DWORD n : {3u, 4u}) {
            EXPECT_EQ(r.eng.Reg(n, 9) & (kJoinFirst | kJoinSecond), kJoinSecond) << "w" << n;
            // n - 2 finds the note each one slid from: w3 is compared with w1, and w4 with w2.
            EXPECT_EQ(r.eng.Reg(n, 3) - r.eng.Reg(n - 2, 3), 16) << "w" << n << " is louder";
        }
    }
}

TEST(RuleSmithDataChokingStartsRun, ThreeNoteChordsAndAChordAfterASingleNoteDoNotSlide)
{
    // The steps alone would fit, 60 to 62 and 64 to 66. What differs is the size of the first
    // chord: three notes in one case, a single note in the other.
    const std::string cases[] = {
        Note(1, "1/1/0", 60, 460) + Note(2, "1/1/0", 64, 460) + Note(3, "1/1/0", 67, 460) +
            Note(4, "1/2/0", 62, 460) + Note(5, "1/2/0", 66, 460),
        Note(1, "1/1/0", 64, 460) + Note(2, "1/2/0", 62, 460) + Note(3, "1/2/0", 66, 460),
    };
    for (const std::string& notes : cases) {
        SCOPED_TRACE(notes);
        CRuleSmithParamSet set;
        SongRun r;
        ASSERT_EQ(r.Go(notes, ChokingRule(set, 3)), 0);
        EXPECT_TRUE(Containing(r.eng.Expressions(), "CQuarnExpPitchGtrSlide").empty());
    }
}

TEST(RuleSmithDataChokingStartsRun, AJoinTakesStepsOfOneToElevenSemitonesEitherWayOnlyWithItsHandFlag)
{
    struct Case {
        int step;
        int hand;
        double prob;
    };
    // The limits are tried from both sides in both directions: 11 passes and 12 fails, up and
    // down. A step of 0 fails as well, and a step of 5 fails when the hand flag is 0.
    const Case cases[] = {{1, 1, 1},  {11, 1, 1},  {-1, 1, 1}, {-11, 1, 1}, {12, 1, 0},
                          {-12, 1, 0}, {0, 1, 0},  {5, 0, 0}};
    // Set 443 joins with a bend and set 444 with a slide; both must take the same steps.
    for (int setNo : {443, 444}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "set " << setNo << ", step " << c.step << ", hand " << c.hand);
            CRuleSmithParamSet set;
            // The flag is written into the rule text, so it has to be set before ChokingRule runs.
            set.SetSetVal(setNo, c.hand);
            SongRun r;
            ASSERT_EQ(r.Go(Note(1, "1/1/0", 60, 460) + Note(2, "1/2/0", 60 + c.step, 200), ChokingRule(set, setNo)), 0);
            EXPECT_EQ(r.eng.Prob(2, setNo), c.prob);
            EXPECT_EQ(r.eng.Prob(1, setNo), 0) << "nothing before it";
            const std::vector<std::string> joins =
                Containing(r.eng.Expressions(), setNo == 443 ? "CQuarnExpPitchGtrBend" : "CQuarnExpPitchGtrSlide");
            if (c.prob == 0) {
                EXPECT_TRUE(joins.empty());
                EXPECT_EQ(r.eng.Reg(2, 9) & kJoinSecond, 0);
                continue;
            }
            // Group time 480: half of it, clipped to the note less 20 ticks.
            ASSERT_EQ(joins.size(), 1u);
            // The 180 comes from the clip: half of 480 is 240, but w2 lasts 200 ticks, and 200
            // less 20 is the smaller value.
            EXPECT_EQ(joins[0].rfind(setNo == 443 ? "CQuarnExpPitchGtrBend(2{:w1,:w2},3,0,180,3,3,10)"
                                                  : "CQuarnExpPitchGtrSlide(2{:w1,:w2},3,0,180,3,3,10)",
                                     0),
                      0u)
                << joins[0];
            EXPECT_EQ(r.eng.Reg(2, 9) & kJoinSecond, kJoinSecond);
            EXPECT_EQ(r.eng.Reg(1, 9) & kJoinFirst, kJoinFirst);
        }
    }
}

TEST(RuleSmithDataChokingStartsRun, AJoinNeedsLessThanSixtyTicksOfSilenceBefore)
{
    for (const auto& [gap, prob] : {std::pair<int, double>{59, 1}, {60, 0}}) {
        SCOPED_TRACE(gap);
        CRuleSmithParamSet set;
        set.SetSetVal(443, 1);
        SongRun r;
        // The gap is made by shortening w1: 480 - 59 gives 421 ticks and still joins, 480 - 60
        // gives 420 and no longer does.
        ASSERT_EQ(r.Go(Note(1, "1/1/0", 60, 480 - gap) + Note(2, "1/2/0", 62, 460), ChokingRule(set, 443)), 0);
        EXPECT_EQ(r.eng.Prob(2, 443), prob);
    }
}

TEST(RuleSmithDataChokingStartsRun, GraceNotesBelowALongNoteAreTiedIntoItOnTheSlideLayer)
{
    struct Case {
        const char* name;
        std::string notes;  // the main note is the last, key 62 at 1/3/0
        DWORD tied;         // 0: none
        DWORD silenced;     // 0: none
    };
    // Two short, low notes fill the first beats so that a single grace note is w3 and the main
    // note is w4 in each case.
    const std::string before = Note(1, "1/1/0", 50, 200) + Note(2, "1/2/0", 52, 200);
    // A beat has 480 ticks, so 1/2/400 lies 80 ticks before the main note and 1/2/380 lies 100.
    // The limits themselves are already outside: a grace note of 160 ticks and a distance of 100
    // both fail. With two grace notes, 90 and 45 ticks ahead, the earlier one is tied and the
    // later one muted.
    const Case cases[] = {
        {"one grace note a whole tone below", before + Note(3, "1/2/400", 60, 40) + Note(4, "1/3/0", 62, 460), 3, 0},
        {"one grace note a semitone below", before + Note(3, "1/2/400", 61, 40) + Note(4, "1/3/0", 62, 460), 3, 0},
        {"a minor third below", before + Note(3, "1/2/400", 59, 40) + Note(4, "1/3/0", 62, 460), 0, 0},
        {"a grace note of 160 ticks", before + Note(3, "1/2/400", 60, 160) + Note(4, "1/3/0", 62, 460), 0, 0},
        {"a grace note 100 ticks before", before + Note(3, "1/2/380", 60, 40) + Note(4, "1/3/0", 62, 460), 0, 0},
        {"two grace notes", Note(1, "1/1/0", 50, 200) + Note(2, "1/2/390", 60, 40) + Note(3, "1/2/435", 61, 40) +
                                Note(4, "1/3/0", 62, 460),
         2, 3},
        {"a main note too short at tempo 100", before + Note(3, "1/2/400", 60, 40) + Note(4, "1/3/0", 62, 190), 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CRuleSmithParamSet set;
        SongRun r;
        ASSERT_EQ(r.Go(c.notes, ChokingRule(set, 93)), 0);
        const std::vector<std::string> ties = Containing(r.eng.Expressions(), "CQuarnExpArrayTie");
        const bool taken = c.tied != 0;
        EXPECT_EQ(r.eng.Prob(4, 93), taken ? 1 : 0);
        // The layer is checked in the refused cases too, where the main note must not have been
        // moved to 4.
        EXPECT_EQ(r.eng.Reg(4, 6) == 4, taken) << "the slide layer";
        if (!taken) {
            EXPECT_TRUE(ties.empty());
            continue;
        }
        EXPECT_EQ(ties, std::vector<std::string>{"CQuarnExpArrayTie(2{:w" + std::to_string(c.tied) + ",:w4},15)"});
        EXPECT_EQ(r.eng.Reg(c.tied, 9) & kJoinFirst, kJoinFirst);
        EXPECT_EQ(r.eng.Reg(4, 9) & kJoinSecond, kJoinSecond);
        // With silenced at 0 no n matches, so the loop then demands that none of the three notes
        // before the main one is muted.
        for (DWORD n = 1; n <= 3; ++n)
            EXPECT_EQ((r.eng.Reg(n, 9) & kSilence) != 0, n == c.silenced) << "w" << n;
    }
}

TEST(RuleSmithDataChokingStartsRun, AGraceNoteThatStartsWithTheMainNoteIsSilencedNotTied)
{
    CRuleSmithParamSet set;
    SongRun r;
    // The grace note comes first in the work, at the main note's time: the
    // two make a chord whose head is the grace note and whose highest note
    // is the main note.
    ASSERT_EQ(r.Go(Note(1, "1/1/0", 50, 200) + Note(2, "1/2/0", 52, 200) + Note(3, "1/3/0", 61, 40) +
                       Note(4, "1/3/0", 62, 460),
                   ChokingRule(set, 93)),
              0);
    EXPECT_TRUE(Containing(r.eng.Expressions(), "CQuarnExpArrayTie").empty());
    EXPECT_EQ(r.eng.Reg(3, 9) & kSilence, kSilence);
    // The main note still goes to the slide layer, although nothing is tied into it.
    EXPECT_EQ(r.eng.Reg(4, 6), 4);
}

} // namespace
