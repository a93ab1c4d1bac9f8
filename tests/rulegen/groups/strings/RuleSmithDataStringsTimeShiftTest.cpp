// The string time shift on small works: how far a note of a registered
// programme moves and grows, which of the three sets takes it (its string
// attribute), and the controller and NRPN values put around it.

#include "StringsFixture.h"

#include "engine/work/QuarnFngrInfo.h"

#include <gtest/gtest.h>

using namespace strings_test;
using analysis_test::RuleText;
using analysis_test::Work;

namespace {

// Sets 114 and 127, subroutines 12-15 and sets 190-192.
std::string TimeShiftRule(CRuleSmithParamSet& set)
{
    std::string text = RuleText(set, {114, 127});
    for (int sub : {12, 13, 14, 15})
        text += Write(set.Strings(), sub, true).text;
    for (int no : {190, 191, 192})
        text += Write(set.Strings(), no).text;
    return text;
}

// Before the run every note is on string 7, which no set writes.
constexpr int kUntouchedGen = 7;

struct Shifted {
    int start = 0;
    int length = 0;
    int gen = -1;
    std::vector<std::string> expressions; // without the analysis sets' debug records
};

// One note (w2) of the given length at tick 960 on a part of the programme
// and banks, at the tempo, after the part's first note (w1, a short note at
// tick 0, which no set moves): its start, length, string and expressions.
Shifted ShiftOne(int length, double tempo = 120, int pro = 48, int msb = 0, int lsb = 0)
{
    CRuleSmithParamSet set;
    StringsRun r(tempo);
    r.song.m_pro = static_cast<BYTE>(pro);
    r.song.m_msb = static_cast<BYTE>(msb);
    r.song.m_lsb = static_cast<BYTE>(lsb);
    Shifted s;
    EXPECT_EQ(r.eng.Load(Work("w1:1/1/0, Note, 55, 100\nw2:1/3/0, Note, 60, " + std::to_string(length) + "\n"),
                         TimeShiftRule(set)),
              0);
    r.eng.Evnt(2)->SetFngrInfo(0, kUntouchedGen, 0, 0);
    EXPECT_EQ(r.eng.RunAll(), 0);
    s.start = r.eng.Reg(2, 0);
    s.length = r.eng.Reg(2, 1);
    s.gen = r.eng.Evnt(2)->GetFngrInfo()->GetGen();
    for (const std::string& e : r.eng.Expressions("Debug"))
        if (e.find("{:w2}") != std::string::npos)
            s.expressions.push_back(e);
    return s;
}

// The shifts that move a note earlier: the string time shift (190-192) and
// the layer shift (179) of a category on notes of keys 60 and 64 on the
// layer it shifts (tune 3 for the strings' f layer, 12 for a syllable
// subroutine 29 shifts), after set 299, which lets a note outside the upper
// range through.
struct EarlyStart {
    const char* what;
    bool timeShift;
    int category; // 0: no layer shift
    int tune;
};

// With `aheadAt`, a set before the layer shift has already moved the note
// of key 64 to start there.
std::string EarlyStartRule(CRuleSmithParamSet& set, const EarlyStart& e, int aheadAt = -1)
{
    std::string text = e.timeShift ? TimeShiftRule(set) : RuleText(set, {114, 127});
    if (e.category == 0)
        return text;
    set.m_iCategory = e.category;
    text += aheadAt < 0 ? analysis_test::SetRegisters("Key", {{60, 6, e.tune}, {64, 6, e.tune}})
                        : analysis_test::SetRegisters("Key", {{60, 6, e.tune}, {64, 6, e.tune}, {64, 0, aheadAt}});
    if (e.category == 5)
        text += Write(set.Strings(), 29, true).text;
    return text + Write(set.Strings(), 299).text + Write(set.Strings(), 179).text;
}

// A section enters with the band: the part's first note stays where it is
// written, and a note right after it moves at most back to it, however many
// shifts take it (the layer shift counts its room from where the time shift
// left the note). The choir's and the pop vocal's syllable shift is the
// layer shift of the vocal category.
TEST(RuleSmithDataStringsTimeShift, NoNoteMovesBeforeThePartsFirstNote)
{
    const EarlyStart shifts[] = {
        {"the time shift", true, 0, 0},
        {"the strings' f-layer shift", false, 2, 3},
        {"the choir's syllable shift", false, 5, 12},
        {"the time shift, then the f-layer shift", true, 2, 3},
    };
    struct Case {
        const char* what;
        const char* work;
        int note;
        int start[4]; // by shift
    };
    const Case cases[] = {
        {"the first note", "w1:1/3/0, Note, 60, 960\n", 1, {960, 960, 960, 960}},
        {"a chord's notes on the first onset", "w1:1/3/0, Note, 60, 960\nw2:1/3/0, Note, 64, 960\n", 2,
         {960, 960, 960, 960}},
        {"20 ticks after the first", "w1:1/3/0, Note, 60, 100\nw2:1/3/20, Note, 64, 960\n", 2, {960, 960, 960, 960}},
        {"40 ticks after the first", "w1:1/3/0, Note, 60, 100\nw2:1/3/40, Note, 64, 960\n", 2, {960, 970, 970, 960}},
        {"a beat after it: its whole shift", "w1:1/2/0, Note, 60, 100\nw2:1/3/0, Note, 64, 960\n", 2,
         {871, 930, 930, 841}},
    };
    for (size_t k = 0; k < std::size(shifts); ++k) {
        SCOPED_TRACE(shifts[k].what);
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            CRuleSmithParamSet set;
            StringsRun r(120);
            r.song.m_pro = 48;
            ASSERT_EQ(r.eng.Load(Work(c.work), EarlyStartRule(set, shifts[k])), 0);
            ASSERT_EQ(r.eng.RunAll(), 0);
            EXPECT_EQ(r.eng.Reg(DWORD(c.note), 0), c.start[k]);
        }
    }
}

// A set that moves notes earlier never moves one later: a note that an
// earlier set (the random timing) took ahead of the part's first note is
// left where that set put it, and one it took to just after the first note
// moves at most back to it.
TEST(RuleSmithDataStringsTimeShift, ALayerShiftLeavesANoteAheadOfTheFirstWhereItIs)
{
    const char* work = "w1:1/3/0, Note, 60, 100\nw2:1/3/20, Note, 64, 960\n";
    const struct {
        int aheadAt, start;
    } cases[] = {{950, 950}, {960, 960}, {970, 960}, {1000, 970}};
    for (const EarlyStart& e : {EarlyStart{"the strings' f-layer shift", false, 2, 3},
                                EarlyStart{"the choir's syllable shift", false, 5, 12}})
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(e.what) + " from " + std::to_string(c.aheadAt));
            CRuleSmithParamSet set;
            StringsRun r(120);
            ASSERT_EQ(r.eng.Load(Work(work), EarlyStartRule(set, e, c.aheadAt)), 0);
            ASSERT_EQ(r.eng.RunAll(), 0);
            EXPECT_EQ(r.eng.Reg(2, 0), c.start);
        }
}

TEST(RuleSmithDataStringsTimeShift, ANoteMovesEarlierGrowsAndGetsTheReleaseController)
{
    struct Case {
        const char* what;
        int length;
        double tempo;
        int start;
        int newLength;
        int gen;
        std::vector<std::string> expressions;
    };
    const Case cases[] = {
        {"very short: the shorter shift and its whole length added", 100, 120, 934, 126, 0,
         {"CQuarnExpStresContCcNoteCreAbs2(1{:w2},3,72,95,0,59)",
          "CQuarnExpStresContCcNoteCreAbs2(1{:w2},3,72,115,0,90)"}},
        {"at T2 still very short", 110, 120, 934, 136, 0,
         {"CQuarnExpStresContCcNoteCreAbs2(1{:w2},3,72,105,0,59)",
          "CQuarnExpStresContCcNoteCreAbs2(1{:w2},3,72,125,0,90)"}},
        // Halfway between T2 and T1: shift 32, 16 added, release 64 + 26 - 15.5.
        {"between the thresholds", 150, 120, 928, 166, 0,
         {"CQuarnExpStresContCcNoteCreAbs2(1{:w2},3,72,129,0,74)",
          "CQuarnExpStresContCcNoteCreAbs2(1{:w2},3,72,149,0,90)"}},
        {"at T1 no longer short: the longer shift, nothing added", 190, 120, 922, 190, 0,
         {"CQuarnExpStresContCcNoteCreAbs2(1{:w2},3,72,147,0,90)"}},
        {"twice as long at half the tempo", 100, 60, 941, 100, 0,
         {"CQuarnExpStresContCcNoteCreAbs2(1{:w2},3,72,78,0,90)"}},
        {"479 ticks: the first set", 479, 120, 922, 479, 0,
         {"CQuarnExpStresContCcNoteCreAbs2(1{:w2},3,72,436,0,90)"}},
        {"480 ticks: the second set", 480, 120, 911, 480, 1,
         {"CQuarnExpStresContCcNoteCreAbs2(1{:w2},1,73,-54,0,71)",
          "CQuarnExpStresContCcNoteCreAbs2(1{:w2},3,72,426,0,94)"}},
        {"960 ticks: the third set", 960, 120, 871, 960, 2,
         {"CQuarnExpStresContCcNoteCreAbs2(1{:w2},1,73,-94,0,74)",
          "CQuarnExpStresContCcNoteCreAbs2(1{:w2},3,72,866,0,100)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Shifted s = ShiftOne(c.length, c.tempo);
        EXPECT_EQ(s.start, c.start);
        EXPECT_EQ(s.length, c.newLength);
        EXPECT_EQ(s.gen, c.gen);
        EXPECT_EQ(s.expressions, c.expressions);
    }
}

TEST(RuleSmithDataStringsTimeShift, OnlyRegisteredProgrammesAreShifted)
{
    struct Case {
        const char* what;
        int pro, msb, lsb;
        bool shifted;
    };
    const Case cases[] = {
        {"Strings1", 48, 0, 0, true},         {"SynVoice", 54, 0, 0, true},
        {"programme 55", 55, 0, 0, false},    {"programme 47", 47, 0, 0, false},
        {"bank MSB 1", 48, 1, 0, false},      {"S.Choir", 52, 0, 3, true},
        {"LSB 3, programme 50", 50, 0, 3, false}, {"Memory", 50, 0, 8, true},
        {"LSB 8, programme 51", 51, 0, 8, false}, {"LSB 1", 48, 0, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // One note for each of the three sets.
        const std::pair<int, int> lengths[] = {{100, 0}, {600, 1}, {2000, 2}};
        for (const auto& [length, gen] : lengths) {
            SCOPED_TRACE(length);
            const Shifted s = ShiftOne(length, 120, c.pro, c.msb, c.lsb);
            if (c.shifted) {
                EXPECT_LT(s.start, 960);
                EXPECT_EQ(s.gen, gen);
                EXPECT_FALSE(s.expressions.empty());
            } else {
                EXPECT_EQ(s.start, 960);
                EXPECT_EQ(s.length, length);
                EXPECT_EQ(s.gen, kUntouchedGen);
                EXPECT_TRUE(s.expressions.empty());
            }
        }
    }
}

// SynStr2 (library number 4) has a gain in every table but an attack
// offset only from the second set on, which also brings the attack NRPN.
TEST(RuleSmithDataStringsTimeShift, TheGainAttackAndNrpnFollowTheTables)
{
    const Shifted shortNote = ShiftOne(100, 120, 51);
    EXPECT_EQ(shortNote.start, 928);
    EXPECT_EQ(shortNote.length, 132);
    EXPECT_EQ(shortNote.expressions, (std::vector<std::string>{
                                         "CQuarnExpStresContCcNoteCreAbs2(1{:w2},3,72,95,0,56)",
                                         "CQuarnExpStresContCcNoteCreAbs2(1{:w2},3,72,115,0,64)",
                                         "CQuarnExpStresContCcNoteCreAbs2(1{:w2},1,16,-37,0,60)",
                                     }));
    const Shifted longNote = ShiftOne(600, 120, 51);
    EXPECT_EQ(longNote.start, 860);
    EXPECT_EQ(longNote.length, 600);
    EXPECT_EQ(longNote.expressions, (std::vector<std::string>{
                                        "CQuarnExpStresContCcNoteCreAbs2(1{:w2},1,16,-105,0,62)",
                                        "CQuarnExpStresContCcNoteCreAbs2(1{:w2},1,73,-105,0,78)",
                                        "CQuarnExpStresContCcNoteCreAbs2(1{:w2},3,72,495,0,86)",
                                        "CQuarnExpPackNrpnNoteCreAbs(1{:w2},1,1,100,-105,74)",
                                    }));
}

} // namespace
