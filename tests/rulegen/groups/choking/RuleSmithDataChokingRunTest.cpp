// Choking sets run through the engine on small works, after the analysis
// sets they read: which notes they take, the marks they leave and the
// expressions they give.

#include "ChokingFixture.h"

#include <gtest/gtest.h>

using analysis_test::RuleText;
using analysis_test::SongRun;
using analysis_test::Work;
using choking_test::Containing;

namespace {

// Generates the text of chosen choking sets, runs it on works of three or four notes and reads
// back what the notes got: Prob(n, set) tells whether the set took note n, Reg(n, 9) holds its
// mark bits, and the expressions are searched by name. Analysis text comes first in the rule
// because the choking sets read its results. Group settings have to be changed before
// ChokingSetsRule is called, since the text is written from them there, and strings have to be
// placed between Load and RunAll.
constexpr int kChokingMark = 1 << 3;
constexpr int kCurveMark = 1 << 24;

// Appends the text of a choking set right after generating it, behind the analysis text, so the
// sets stand in the order in which they are read. A GenerateSet that fails is reported with its
// number but does not stop the loop.
std::string ChokingSetsRule(CRuleSmithParamSet& set, std::initializer_list<int> choking)
{
    std::string text = RuleText(set, {22, 114, 127, 24, 34, 35, 38});
    for (int no : choking) {
        EXPECT_EQ(set.Choking().GenerateSet(no), 0) << no;
        text += *set.Choking().GetRuleText();
    }
    return text;
}

// Group time 480 (tempo 100, 4/4): a long note is one of more than 230
// ticks, and a note a quarter after its neighbour with a gap of 20 ticks
// follows it closely.
TEST(RuleSmithDataChokingRun, TheLongNoteBendTakesARepeatedLongNoteAndLeavesAShortOne)
{
    CRuleSmithParamSet set;
    SongRun r;
    // w1 and w2 last 460 of 480 ticks, which leaves the gap of 20 that still counts as close; w3
    // with its 200 ticks is under the limit of 230.
    ASSERT_EQ(r.Go("w1:1/1/0, Note, 60, 460\n"
                   "w2:1/2/0, Note, 60, 460\n"
                   "w3:1/3/0, Note, 60, 200\n",
                   ChokingSetsRule(set, {100})),
              0);
    EXPECT_EQ(r.eng.Prob(1, 100), 0) << "nothing before it";
    EXPECT_EQ(r.eng.Prob(2, 100), 1);
    EXPECT_EQ(r.eng.Prob(3, 100), 0) << "too short";
    EXPECT_EQ(r.eng.Reg(2, 9) & (kChokingMark | kCurveMark), kChokingMark | kCurveMark);
    // w1 is not taken itself, yet it gets the choking mark as the partner of w2; the curve mark
    // stays with w2, the note that bears the expression.
    EXPECT_EQ(r.eng.Reg(1, 9) & (kChokingMark | kCurveMark), kChokingMark);
    EXPECT_EQ(r.eng.Reg(3, 9) & (kChokingMark | kCurveMark), 0);
    EXPECT_EQ(r.eng.Reg(2, 3) - r.eng.Reg(3, 3), 16) << "the velocity grows by the set's change";
    const std::vector<std::string> curves = Containing(r.eng.Expressions(), "CQuarnExpPitchCrv2");
    ASSERT_EQ(curves.size(), 1u);
    EXPECT_EQ(curves[0].rfind("CQuarnExpPitchCrv2(1{:w2},1,", 0), 0u) << curves[0];
    EXPECT_NE(curves[0].find(",-150,3,0,10)"), std::string::npos) << curves[0];
}

TEST(RuleSmithDataChokingRun, TheLongNoteBendLeavesADifferentKeyAndAClaimedNote)
{
    CRuleSmithParamSet set;
    SongRun r;
    ASSERT_EQ(r.Go("w1:1/1/0, Note, 60, 460\n"
                   "w2:1/2/0, Note, 62, 460\n"
                   "w3:1/3/0, Note, 62, 460\n"
                   "w4:1/4/0, Note, 62, 460\n",
                   ChokingSetsRule(set, {100})),
              0);
    EXPECT_EQ(r.eng.Prob(2, 100), 0) << "another key before it";
    // Last note first: w4 takes w3, so w3 may not take w2.
    EXPECT_EQ(r.eng.Prob(4, 100), 1);
    // w3 matches w2 in key and length, so it is the claim by w4 that keeps it at 0.
    EXPECT_EQ(r.eng.Prob(3, 100), 0);
}

TEST(RuleSmithDataChokingRun, TheRisingPairJoinsTwoNotesAStepApartOnOneString)
{
    struct Case {
        const char* name;
        int keys[3];
        int strings[3];
        short form;
        double prob;
    };
    // With strings and first note fitting, the last step decides: 59 to 60 and 58 to 60 pass in
    // form 0, 57 to 60 is too wide, and form 1 refuses the whole tone.
    const Case cases[] = {
        {"a semitone", {57, 59, 60}, {2, 2, 2}, 0, 1},
        {"a whole tone", {56, 58, 60}, {2, 2, 2}, 0, 1},
        {"a whole tone, form 1", {56, 58, 60}, {2, 2, 2}, 1, 0},
        {"three semitones", {55, 57, 60}, {2, 2, 2}, 0, 0},
        {"the first note not below", {59, 59, 60}, {2, 2, 2}, 0, 0},
        {"another string", {57, 59, 60}, {2, 3, 2}, 0, 0},
        {"the first on another string", {57, 59, 60}, {1, 2, 2}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CRuleSmithParamSet set;
        set.Choking().m_sChoLick1Type = c.form;
        SongRun r;
        std::string notes;
        for (int n = 0; n < 3; ++n)
            notes += "w" + std::to_string(n + 1) + ":1/" + std::to_string(n + 1) + "/0, Note, " +
                     std::to_string(c.keys[n]) + ", 460\n";
        // Load and RunAll are called apart here because the events exist only once the work is
        // loaded, while the strings must be set before the rule reads them.
        ASSERT_EQ(r.eng.Load(Work(notes), ChokingSetsRule(set, {7})), 0);
        for (int n = 0; n < 3; ++n)
            r.eng.Evnt(DWORD(n + 1))->SetFngrInfo(0, BYTE(c.strings[n]), 0, 0);
        ASSERT_EQ(r.eng.RunAll(), 0);
        EXPECT_EQ(r.eng.Prob(3, 7), c.prob);
        const std::vector<std::string> bends = Containing(r.eng.Expressions(), "CQuarnExpPitchGtrBend");
        if (c.prob == 0) {
            EXPECT_TRUE(bends.empty());
            continue;
        }
        ASSERT_EQ(bends.size(), 1u);
        EXPECT_EQ(bends[0].rfind("CQuarnExpPitchGtrBend(2{:w2,:w3},3,", 0), 0u) << bends[0];
        EXPECT_EQ(r.eng.Reg(3, 9) & (kChokingMark | (1 << 23)), kChokingMark | (1 << 23));
        EXPECT_EQ(r.eng.Reg(2, 9) & (kChokingMark | (1 << 8)), kChokingMark | (1 << 8));
    }
}

} // namespace
