// The groove sets 96, 97, 99, 250, 94, 251 and 95: the lines their values
// reach, what they write without a Common group, and what they leave on
// the chord heads of small parts: offsets from the grid, the shift of the
// grid and its reliability, swing positions and the swing rate.

#include "rulegen/groups/stroke/LumoFixture.h"

#include <gtest/gtest.h>

using namespace stroke_test;

namespace {

struct Quoted {
    int no;
    std::vector<std::string> lines;
};

TEST(RuleSmithDataStrokeGroove, HeadsAndValueLines)
{
    Linked l;
    const Quoted defaults[] = {
        {96, {"#set:96", "#name:isNonGroovNoteBaseReso", "#dir:1", "#val39:_val23 *   0.33", "#prob:_val2"}},
        {97,
         {"#set:97", "#name:isNonGroovNoteDoubleReso", "#dir:1", "#val23:_val50 * 0.50", "#val39:_val23 *   0.33",
          "#prob:_val2 ; 仮"}},
        {99, {"#set:99", "#name:TimeShiftFromBaseReso", "#dir:1", "#val51:_val50 *   0.48", "#prob:_val27"}},
        {250, {"#set:250", "#name:isOkTimeShift", "#dir:1", "#prob:_val1"}},
        {94,
         {"#set:94", "#name:infoGroovSwingRate", "#dir:1", "#val51:_val50 *    0.48", "#val53:_val50 *    0.50",
          "#sub10( _thisEvnt, _evnt1,_val29, &_val30 )", "#sub10( _thisEvnt, _evnt1,_val31, &_val33 )",
          "#sub10( _thisEvnt, _evnt1,_val32, &_val34 )", "#prob:_val24"}},
        {251, {"#set:251", "#name:isOkSwingRate", "#dir:1", "#prob:_val1"}},
        {95, {"#set:95", "#name:srchGroovSwingRate", "#dir:1", "#val1:0.5000", "#val51:_val50 *   0.48", "#prob:_val32"}},
    };
    for (const Quoted& q : defaults) {
        SCOPED_TRACE(q.no);
        const Written w = Generate(l.group, q.no);
        EXPECT_EQ(w.result, 0);
        EXPECT_EQ(w.no, q.no);
        EXPECT_EQ(w.text.substr(0, 2), "\n\n");
        // The head comes first, the Prob line last.
        ASSERT_GE(w.lines.size(), q.lines.size());
        EXPECT_EQ(std::vector<std::string>(w.lines.begin(), w.lines.begin() + 3),
                  std::vector<std::string>(q.lines.begin(), q.lines.begin() + 3));
        EXPECT_EQ(w.lines.back(), q.lines.back());
        EXPECT_TRUE(HoldsInOrder(w.lines, q.lines));
    }

    l.group.m_dLumoBassSwingPairDiv = 1.5;
    l.group.m_dLumoBassSwingRatio = 0.625;
    l.common.m_dCommonDivChord = 12.25;
    const Quoted changed[] = {
        {96, {"#val39:_val23 *   1.50"}},
        {97, {"#val39:_val23 *   1.50"}},
        {99, {"#val51:_val50 *  12.25"}},
        {94, {"#val51:_val50 *   12.25", "#val53:_val50 *    0.62"}},
        {95, {"#val51:_val50 *  12.25"}},
    };
    for (const Quoted& q : changed) {
        SCOPED_TRACE(q.no);
        EXPECT_TRUE(HoldsInOrder(Generate(l.group, q.no).lines, q.lines));
    }
}

TEST(RuleSmithDataStrokeGroove, WithoutACommonGroupOnlyTheSetsThatReadItWriteNothing)
{
    CRuleSmithDataStroke g;
    ASSERT_EQ(g.GenerateSet(250), 0);
    const std::string before = *g.GetRuleText();
    for (int no : {94, 95, 99}) {
        EXPECT_EQ(g.GenerateSet(no), 1) << no;
        EXPECT_EQ(*g.GetRuleText(), before) << no;
    }
    for (int no : {96, 97, 251})
        EXPECT_EQ(g.GenerateSet(no), 0) << no;
}

// Runs the groove sets (and set 98 they build on) over the notes at a
// fixed group time.
struct GrooveRun : LumoRun {
    explicit GrooveRun(int unit) { groupTime = unit; }
    int Go(const std::string& notes) { return LumoRun::Go(notes, {98, 96, 97, 99, 250, 94, 251, 95}); }
};

TEST(RuleSmithDataStrokeGroove, APartOnTheGridShowsNoShiftAndNoSwing)
{
    // Quarter notes on the beats of a 480-tick unit, the second a chord.
    GrooveRun r(480);
    ASSERT_EQ(r.Go(NotesAt({{0}, {480, 48}, {480, 55}, {960}, {1440}})), 0);
    for (DWORD no : {1u, 2u, 4u, 5u}) {
        SCOPED_TRACE(no);
        EXPECT_EQ(r.Prob(no, 96), 480);
        EXPECT_EQ(r.Prob(no, 97), 240);
        EXPECT_EQ(r.Prob(no, 99), 480);
        EXPECT_EQ(r.Prob(no, 250), 1);
        EXPECT_EQ(r.Prob(no, 94), 0);
        EXPECT_EQ(r.Prob(no, 251), 0);
        EXPECT_EQ(r.Prob(no, 95), 50);
    }
    // The chord's second note is no chord head.
    for (int setNo : {96, 97, 99, 250, 94, 251, 95})
        EXPECT_EQ(r.Prob(3, setNo), 0) << setNo;
}

TEST(RuleSmithDataStrokeGroove, SwingPositionsInPercentOfTheUnit)
{
    // A 240-tick unit; a chord head at a position in the unit between grid
    // chords, the next chord head where the case puts it.
    struct Case {
        const char* name;
        int at;
        int next;
        double swing;
    };
    const Case cases[] = {
        {"two thirds", 160, 480, 66.67},
        {"second note of a triplet", 80, 480, 66.67},
        {"triplet followed within a third of the unit", 80, 140, 50},
        {"triplet followed a tick inside a third", 80, 149, 50},
        {"triplet followed a third later", 80, 150, 66.67},
        {"triplet followed one groove unit later", 80, 200, 50},
        {"within the head tolerance after a unit head", 72, 480, 0},
        {"just outside it, a triplet note", 73, 480, 66.67},
        {"within the head tolerance before the next one", 168, 480, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GrooveRun r(240);
        ASSERT_EQ(r.Go(NotesAt({{0}, {c.at}, {c.next}, {720}})), 0);
        EXPECT_NEAR(r.Prob(2, 94), c.swing, 0.005);
        EXPECT_EQ(r.Prob(1, 94), 0);
        EXPECT_EQ(r.Prob(4, 94), 0);
        // A part with a swing note gets a swing rate everywhere.
        for (DWORD no = 1; no <= 4; ++no)
            EXPECT_EQ(r.Prob(no, 251), c.swing != 0 ? 1 : 0) << "w" << no;
    }
}

TEST(RuleSmithDataStrokeGroove, TheSwingRateComesFromTheNearestSwingNote)
{
    GrooveRun r(240);
    // Unit heads at 0, 240, 480, 960; a swing note at 640 (66.67) only.
    ASSERT_EQ(r.Go(NotesAt({{0}, {240}, {480}, {640}, {960}})), 0);
    EXPECT_NEAR(r.Prob(4, 94), 66.67, 0.005);
    // Its own rate, else the next swing note's, else the previous one's.
    for (DWORD no = 1; no <= 5; ++no)
        EXPECT_NEAR(r.Prob(no, 95), 66.67, 0.005) << "w" << no;
}

TEST(RuleSmithDataStrokeGroove, AUnitHeadBetweenSwingNotesTakesThePreviousWhenTheNextIsFar)
{
    GrooveRun r(240);
    // Swing notes at 160 (66.67) and at 1280 (a triplet note closely
    // followed: 50); the unit head at 240 has the next swing note far away.
    ASSERT_EQ(r.Go(NotesAt({{0}, {160}, {240}, {1200}, {1280}, {1340}})), 0);
    ASSERT_NEAR(r.Prob(2, 94), 66.67, 0.005);
    ASSERT_NEAR(r.Prob(5, 94), 50, 0.005);
    EXPECT_NEAR(r.Prob(3, 95), 66.67, 0.005);
    // The unit head just before a swing note takes the next one's.
    EXPECT_NEAR(r.Prob(4, 95), 50, 0.005);
    EXPECT_NEAR(r.Prob(1, 95), 66.67, 0.005);
}

TEST(RuleSmithDataStrokeGroove, TheShiftOfTheGridAndWhetherItCanBeTrusted)
{
    // A 240-tick unit, chord tolerance 24 ticks: chords 30 ticks late at
    // 270 and 30 early at 690 lie on both grids around the chord at 480.
    struct Case {
        const char* name;
        std::initializer_list<At> notes;
        DWORD chord;
        double shift;
        double trusted;
    };
    const Case cases[] = {
        {"own offset where the neighbours disagree", {{0}, {270}, {480}, {690}}, 3, 240, 0},
        {"own offset where they agree", {{0}, {270}, {480}, {750}}, 3, 240, 1},
        {"mean of the neighbours off the whole grid", {{0}, {270}, {360}, {510}}, 3, 264, 1},
        {"late chord between grid chords", {{0}, {270}, {480}, {690}}, 2, 270, 1},
        {"no counting neighbour", {{120}}, 1, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GrooveRun r(240);
        r.set.Common().m_dCommonDivChord = 0.1;
        ASSERT_EQ(r.Go(NotesAt(c.notes)), 0);
        EXPECT_NEAR(r.Prob(c.chord, 99), c.shift, 0.005);
        EXPECT_EQ(r.Prob(c.chord, 250), c.trusted);
    }
}

} // namespace
