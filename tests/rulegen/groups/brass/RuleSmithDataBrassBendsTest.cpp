// How the Brass sets read the shape of a written bend and the steps of a
// part through the engine on small works: the head and tail of a note's
// bend, a top note stepping down, and the tenor sax's falls range.

#include "BrassRules.h"

#include <gtest/gtest.h>

using namespace brass_test;
using analysis_test::Work;

namespace {

// One note from 480 to 1440 at tempo 120 and bends at the given times, with
// set 274 standing in as "bend, no harmony with the next chord".
struct BendCase {
    const char* what;
    std::vector<std::pair<int, double>> bends; // time, semitones
    double headUp, headDown, tailUp, tailDown;
};

TEST(RuleSmithDataBrassGrace, TheShapeOfABendInTheHeadOrTailOfANote)
{
    // The head is judged from 500 over 240 ticks in stints of 60, the tail
    // over the 240 ticks that end 60 before the note does (1140 to 1380).
    // A tail bend is in effect from the note's start, so that nothing
    // before it swings like a vibrato.
    const BendCase cases[] = {
        {"rising in the head to just below the unbent pitch", {{500, -1.0}, {560, -0.8}, {620, -0.6}, {680, -0.4}, {739, -0.2}},
         1, 0, 0, 0},
        {"rising in the head away from it", {{500, 0}, {560, 0.25}, {620, 0.5}, {680, 0.75}, {739, 1.0}}, 2, 0, 0, 0},
        {"falling in the head back to it", {{500, 1.0}, {560, 0.8}, {620, 0.5}, {680, 0.3}, {739, 0.1}}, 0, 1, 0, 0},
        {"falling in the head away from it", {{500, 0}, {560, -0.25}, {620, -0.5}, {680, -0.75}, {739, -1.0}}, 0, 2, 0, 0},
        {"rising in the tail to exactly the unbent pitch", {{480, -1.0}, {1200, -0.6}, {1260, -0.3}, {1320, 0}}, 0, 0, 1, 0},
        {"rising in the tail to a tenth above it", {{480, -1.0}, {1200, -0.6}, {1260, -0.3}, {1320, 0.1}}, 0, 0, 2, 0},
        {"falling in the tail to exactly the unbent pitch", {{480, 1.0}, {1200, 0.6}, {1260, 0.3}, {1320, 0}}, 0, 0, 0, 1},
        {"falling in the tail away from it", {{480, 0}, {1200, -0.5}, {1260, -1.0}, {1320, -2.0}}, 0, 0, 0, 2},
    };
    for (const BendCase& c : cases) {
        SCOPED_TRACE(c.what);
        CRuleSmithParamSet set;
        set.m_iCategory = 3;
        strings_test::StringsRun r;
        ASSERT_EQ(r.eng.Load(Work("w1:1/2/0, Note, 60, 960\n"),
                             Rules(set, ProbAt(274, {{480, 1}}), {476, 477, 478, 479})),
                  0);
        DWORD no = 2;
        for (const auto& [time, semis] : c.bends)
            Pb(r.eng, no++, time, Semis(semis));
        ASSERT_EQ(r.eng.RunAll(), 0);
        EXPECT_EQ(r.eng.Prob(1, 476), c.headUp);
        EXPECT_EQ(r.eng.Prob(1, 477), c.headDown);
        EXPECT_EQ(r.eng.Prob(1, 478), c.tailUp);
        EXPECT_EQ(r.eng.Prob(1, 479), c.tailDown);
    }
}

TEST(RuleSmithDataBrassGrace, NoBendOrNoAcceptedBendLeavesTheNoteUnjudged)
{
    struct Case {
        const char* what;
        double existPb;
        bool bend;
    };
    const Case cases[] = {
        {"set 274 saw no bend", 0, true},
        {"a bend that also harmonises with the next chord: head only", 2, true},
        {"no bend at all", 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CRuleSmithParamSet set;
        set.m_iCategory = 3;
        strings_test::StringsRun r;
        ASSERT_EQ(r.eng.Load(Work("w1:1/2/0, Note, 60, 480\n"),
                             Rules(set, ProbAt(274, {{480, c.existPb}}), {476, 477, 478, 479})),
                  0);
        if (c.bend) {
            DWORD no = 2;
            for (const auto& [time, semis] :
                 std::vector<std::pair<int, double>>{{500, -1.0}, {560, -0.8}, {620, -0.6}, {680, -0.4}, {739, -0.2}})
                Pb(r.eng, no++, time, Semis(semis));
        }
        ASSERT_EQ(r.eng.RunAll(), 0);
        EXPECT_EQ(r.eng.Prob(1, 476), c.existPb == 2 ? 1 : 0);
        EXPECT_EQ(r.eng.Prob(1, 478), 0);
        EXPECT_EQ(r.eng.Prob(1, 479), 0);
    }
}

// A chord of 64 for 200 ticks, then a single note; set 491 marks the note
// when it is short and lies lower.
TEST(RuleSmithDataBrassFalls, AShortChordWhoseTopNoteStepsDown)
{
    struct Case {
        const char* what;
        int key, length;
        double prob;
    };
    const Case cases[] = {
        {"160 ticks, a step down", 62, 160, 1},
        {"161 ticks", 62, 161, 0},
        {"the same key", 64, 100, 0},
        {"a step up", 65, 100, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CRuleSmithParamSet set;
        set.m_iCategory = 3;
        strings_test::StringsRun r;
        const std::string notes = "w1:1/2/0, Note, 64, 200\nw2:1/2/0, Note, 60, 200\nw3:1/3/0, Note, " +
                                  std::to_string(c.key) + ", " + std::to_string(c.length) + "\n";
        ASSERT_EQ(r.Go(notes, Rules(set, "", {491})), 0);
        EXPECT_EQ(r.eng.Prob(3, 491), c.prob);
        EXPECT_EQ(r.eng.Prob(2, 491), 0) << "not a chord head";
    }
}

TEST(RuleSmithDataBrassFalls, TenorSaxChordsOutsideItsFallsRangeAreKeptFromTheFallsSets)
{
    struct Case {
        const char* what;
        int low, high;
        double prob;
    };
    const Case cases[] = {
        {"46 to 76", 46, 76, 0},
        {"down to 45", 45, 76, 1},
        {"up to 77", 46, 77, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CRuleSmithParamSet set;
        set.m_iCategory = 4;
        strings_test::StringsRun r;
        const std::string notes = "w1:1/2/0, Note, " + std::to_string(c.low) + ", 200\nw2:1/2/0, Note, " +
                                  std::to_string(c.high) + ", 200\n";
        ASSERT_EQ(r.Go(notes, Rules(set, "", {217})), 0);
        EXPECT_EQ(r.eng.Prob(1, 217), c.prob);
    }
}

} // namespace
