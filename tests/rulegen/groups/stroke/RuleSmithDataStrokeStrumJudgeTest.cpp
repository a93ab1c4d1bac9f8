// The strum judgement sets 145, 147, 148, 149 and the onset quantiser 164:
// their statements, and the strum bits and onsets they leave on small works.

#include "rulegen/groups/stroke/GoldenStrumJudgeText.h"
#include "rulegen/groups/stroke/StrokeFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

using namespace stroke_test;

namespace {

TEST(RuleSmithDataStrokeStrumJudge, StatementsWithTheInitialParameters)
{
    struct Case {
        int setNo;
        BOOL quantize;
        const char* golden;
    };
    const Case cases[] = {
        {145, 1, kEvaCutAlt1}, {164, 1, kQtzCutAlt},     {164, 0, kQtzCutAltOff},
        {148, 1, kEvaCutAltRnd}, {147, 1, kEvaCutAlt2}, {149, 1, kSetAllDownStrk},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.setNo << (c.quantize ? "" : " switched off"));
        Linked l;
        l.group.m_bQtzCutAlt = c.quantize;
        const Written w = Generate(l.group, c.setNo);
        EXPECT_EQ(w.result, 0);
        EXPECT_EQ(w.lines, LinesOf(c.golden));
    }
}

TEST(RuleSmithDataStrokeStrumJudge, EachValueGoesIntoItsOwnLine)
{
    struct Case {
        const char* name;
        int setNo;
        std::function<void(Linked&)> change;
        size_t line; // index among the statements
        const char* written;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const Case cases[] = {
        {"145 group-time factor", 145, [](Linked& l) { l.group.m_dCut1Div2 = 2.5; }, 6, "#val4:_val58 *  2.50"},
        {"145 beat margin", 145, [](Linked& l) { l.common.m_dCommonDivBeat = 0.3; }, 7, "#val1:_val4 *  0.30"},
        {"145 triplets", 145, [](Linked& l) { l.group.m_cCut1TriplSw = -1; }, 8, "#val6:-1"},
        {"145 interval ratio", 145, [](Linked& l) { l.group.m_dCut1AltTime = 10.5; }, 9, "#val20:_val4 * 10.50"},
        {"145 a factor that is no number", 145, [nan](Linked& l) { l.group.m_dCut1Div2 = nan; }, 6,
         "#val4:_val58 *  0.00"},
        {"164 spread", 164, [](Linked& l) { l.group.m_dQtzCutAltTime = 1.234; }, 9, "#val1: 1.23"},
        {"148 group-time factor", 148, [](Linked& l) { l.group.m_dCut1Div2 = -0.75; }, 6, "#val4:_val58 * -0.75"},
        {"148 beat margin", 148, [](Linked& l) { l.common.m_dCommonDivBeat = 0.3; }, 7, "#val1:_val4 *  0.30"},
        {"148 triplets", 148, [](Linked& l) { l.group.m_cCut1TriplSw = 1; }, 8, "#val6:1"},
        {"148 interval ratio", 148, [](Linked& l) { l.group.m_dCut1AltTime = 0.3; }, 9, "#val20: 0.30"},
        {"147 group-time factor", 147, [](Linked& l) { l.group.m_dCut1Div2 = 2.5; }, 6, "#val19:_val18 *  2.50"},
        {"147 triplets", 147, [](Linked& l) { l.group.m_cCut1TriplSw = 1; }, 7, "#val20:1"},
        {"149 group-time factor", 149, [](Linked& l) { l.group.m_dCut1Div2 = 2.5; }, 6, "#val4:_val5 *  2.50"},
        {"149 chord window", 149, [](Linked& l) { l.common.m_dCommonDivChord = 0.3; }, 7, "#val3:_val4 *  0.30"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Linked l;
        const std::vector<std::string> before = Generate(l.group, c.setNo).lines;
        c.change(l);
        const std::vector<std::string> after = Generate(l.group, c.setNo).lines;
        ASSERT_EQ(after.size(), before.size());
        ASSERT_LT(c.line, after.size());
        for (size_t i = 0; i < after.size(); ++i)
            EXPECT_EQ(after[i], i == c.line ? std::string(c.written) : before[i]) << "statement " << i + 1;
    }
}

TEST(RuleSmithDataStrokeStrumJudge, SetsThatReadTheCommonGroupWriteNothingWithoutIt)
{
    Linked l;
    G bare;
    for (int setNo : {145, 148, 149}) {
        SCOPED_TRACE(setNo);
        ASSERT_EQ(bare.GenerateSub(19), 0);
        EXPECT_EQ(bare.GenerateSet(setNo), 1);
        EXPECT_EQ(bare.GetSetNo(), 19);
        EXPECT_EQ(*bare.GetSetName(), "GetChordNum");
    }
    for (int setNo : {147, 164}) {
        SCOPED_TRACE(setNo);
        EXPECT_EQ(Generate(bare, setNo).text, Generate(l.group, setNo).text);
    }
}

// A chord of the given keys at a measure/beat/tick onset, numbered on from
// first; every note lasts length ticks.
std::string JudgedChord(int& first, const std::string& at, std::initializer_list<int> keys, int length = 240)
{
    std::string notes;
    for (int key : keys)
        notes += "w" + std::to_string(first++) + ":" + at + ", Note, " + std::to_string(key) + ", " +
                 std::to_string(length) + "\n";
    return notes;
}

struct StrumRun {
    CRuleSmithParamSet set;
    analysis_test::SongRun run;

    // Runs the analysis sets, set 127 and the given sets over the notes.
    void Go(const std::string& notes, std::initializer_list<int> sets, const std::string& extra = std::string())
    {
        std::vector<int> all = {114, 22, 127};
        all.insert(all.end(), sets.begin(), sets.end());
        std::string rule = ConversionText(set, {});
        for (int no : all)
            rule += no == 0 ? extra : SetText(set, no);
        ASSERT_EQ(run.Go(notes, rule), 0);
    }
    int Bits(DWORD no) { return run.eng.Reg(no, 4); }
};

TEST(RuleSmithDataStrokeStrumJudge, BasicJudgementOfChordsInTheBeat)
{
    // Group time 480, position margin 9.6, a rush below 180 ticks. The first
    // chord starts a group after the start of the song.
    struct Case {
        const char* name;
        std::vector<std::string> onsets;
        std::vector<int> bits;
        int keys = 3;
    };
    const Case cases[] = {
        {"four chords on four group starts: all down", {"1/2/0", "1/3/0", "1/4/0", "2/1/0"}, {2, 2, 2, 2}},
        // The second chord is the back of a pair, after a chord at a group start.
        {"a start and the half", {"1/2/0", "1/2/240"}, {2, 1}},
        // A pair at a rush distance: the first chord marks the second as the back.
        {"a start and one third", {"1/2/0", "1/2/160"}, {2 | 8, 1 | 8}},
        {"chords of two notes are not judged", {"1/2/0", "1/2/160"}, {0, 0}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string notes;
        std::vector<DWORD> heads;
        int next = 1;
        for (const std::string& at : c.onsets) {
            heads.push_back(static_cast<DWORD>(next));
            notes += c.keys == 3 ? JudgedChord(next, at, {60, 64, 67}) : JudgedChord(next, at, {60, 64});
        }
        StrumRun r;
        r.Go(notes, {145});
        for (size_t i = 0; i < heads.size(); ++i) {
            SCOPED_TRACE(testing::Message() << "chord " << i + 1);
            EXPECT_EQ(r.Bits(heads[i]), c.bits[i]);
            EXPECT_EQ(r.run.eng.Prob(heads[i], 145), c.keys == 3 ? 1 : 0);
            EXPECT_EQ(r.Bits(heads[i] + 1), 0) << "a note that is not the chord's first";
        }
    }
}

TEST(RuleSmithDataStrokeStrumJudge, ARunOfCloseChordsIsPairedAtRandomAndThenJudged)
{
    // Five chords 60 ticks apart, below the random-run distance of 0.21
    // group times (100.8 ticks); short notes keep them apart as chords.
    std::string notes;
    int next = 1;
    for (const char* at : {"1/2/0", "1/2/60", "1/2/120", "1/2/180", "1/2/240"})
        notes += JudgedChord(next, at, {60, 64, 67}, 50);
    StrumRun r;
    r.Go(notes, {148, 145, 147});
    struct Expect {
        double prob148;
        double prob145;
        int bits;
    };
    // The middle three are in the run, the second and fourth its backs; the
    // first four leave set 145's judgement. Set 147 makes the backs the
    // backs of pairs, their neighbours down, and marks every chord in or
    // next to the run a rush. The last chord lies at the half, a rush after
    // the fourth: down.
    const Expect expected[] = {{0, 0, 2 | 8}, {1, 0, 1 | 8 | 16}, {1, 0, 2 | 8}, {1, 0, 1 | 8 | 16}, {0, 1, 2 | 8}};
    for (int chord = 0; chord < 5; ++chord) {
        SCOPED_TRACE(testing::Message() << "chord " << chord + 1);
        const DWORD head = static_cast<DWORD>(1 + 3 * chord);
        EXPECT_EQ(r.run.eng.Prob(head, 148), expected[chord].prob148);
        EXPECT_EQ(r.run.eng.Prob(head, 145), expected[chord].prob145);
        EXPECT_EQ(r.Bits(head), expected[chord].bits);
    }
}

TEST(RuleSmithDataStrokeStrumJudge, DownAfterDownWithinThreeEighthsOfTheGroup)
{
    struct Case {
        const char* name;
        const char* second;
        int firstBits;
        int secondBits;
        int firstAfter;
    };
    const Case cases[] = {
        {"both down, 170 ticks apart", "1/2/170", 2, 2, 2 | 32},
        {"both down, 180 ticks apart", "1/2/180", 2, 2, 2},
        {"the second one up", "1/2/100", 2, 0, 2},
        {"the first one up", "1/2/100", 0, 2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int next = 1;
        std::string notes = JudgedChord(next, "1/2/0", {60, 64, 67}, 50);
        notes += JudgedChord(next, c.second, {60, 64, 67}, 50);
        // The bits of set 145 written by hand on the first note of each chord.
        const std::string bits = "\n#set:900\n#name:registers\n#dir:0\n"
                                 "#val1:_thisEvnt.Prob127\n#func1:CQuarnSrchBreak( _val1)\n"
                                 "#func2:CQuarnSrchValCmp( _thisEvnt.Time, 480, 0, &_val2)\n"
                                 "#func3:CQuarnSrchSelSw( _val2, " +
                                 std::to_string(c.secondBits) + ", " + std::to_string(c.firstBits) +
                                 ", &_val3)\n"
                                 "#func4:CQuarnSrchPutNoteInfo( _thisEvnt, 4, _val3)\n#prob:1\n";
        StrumRun r;
        r.Go(notes, {0, 147}, bits);
        EXPECT_EQ(r.Bits(1), c.firstAfter);
        EXPECT_EQ(r.Bits(4), c.secondBits);
    }
}

TEST(RuleSmithDataStrokeStrumJudge, AllDownMarksChordsOfThreeNotesOrMore)
{
    int next = 1;
    std::string notes = JudgedChord(next, "1/1/0", {60, 64});
    notes += JudgedChord(next, "1/2/0", {60, 64, 67});
    notes += JudgedChord(next, "1/3/0", {55, 60, 64, 67});
    StrumRun r;
    r.Go(notes, {149});
    const int expected[] = {0, 0, 2, 0, 0, 2, 0, 0, 0};
    for (DWORD no = 1; no <= 9; ++no)
        EXPECT_EQ(r.Bits(no), expected[no - 1]) << "w" << no;
    EXPECT_EQ(r.run.eng.Prob(1, 149), 0);
    EXPECT_EQ(r.run.eng.Prob(3, 149), 1);
}

TEST(RuleSmithDataStrokeStrumJudge, AChordPlayedNearlyTogetherMovesToItsMeanOnset)
{
    // Four notes 0, 5, 10 and 12 ticks after the beat, all 240 long; the
    // allowed spread is 0.05 of the group time at tempo 120 (24 ticks), half
    // of that at tempo 60 (exactly the spread of 12: not below it).
    const std::string notes = "w1:1/2/0, Note, 60, 240\nw2:1/2/5, Note, 64, 240\nw3:1/2/10, Note, 67, 240\n"
                              "w4:1/2/12, Note, 72, 240\n";
    struct Case {
        const char* name;
        double tempo;
        std::string extra;
        std::vector<int> onsets;
        double prob;
    };
    // A grace note (register 9, bit 27) stays where it is; the others meet at
    // their own mean.
    const std::string grace = analysis_test::SetRegisters("Key", {{72, 9, 1 << 27}});
    const Case cases[] = {
        {"tempo 120", 120, "", {486, 486, 486, 486}, 1},
        {"tempo 60", 60, "", {480, 485, 490, 492}, 0},
        {"a grace note", 120, grace, {485, 485, 485, 492}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CRuleSmithParamSet set;
        analysis_test::MasterSong song;
        song.Meter(0, 4, 4);
        song.Tempo(0, c.tempo);
        analysis_test::AnalysisEngine eng;
        ASSERT_EQ(eng.Load(analysis_test::Work(notes), ConversionText(set, {114, 22, 127, 0, 164}, c.extra)), 0);
        ASSERT_EQ(eng.RunAll(), 0);
        EXPECT_EQ(eng.Prob(1, 164), c.prob);
        const int played[] = {480, 485, 490, 492};
        for (DWORD no = 1; no <= 4; ++no) {
            SCOPED_TRACE(testing::Message() << "w" << no);
            EXPECT_EQ(eng.Reg(no, 0), c.onsets[no - 1]);
            // The end stays where it was.
            EXPECT_EQ(eng.Reg(no, 0) + eng.Reg(no, 1), played[no - 1] + 240);
        }
    }

    // Switched off, the set changes nothing and passes every note.
    CRuleSmithParamSet set;
    set.Stroke().m_bQtzCutAlt = 0;
    analysis_test::SongRun run;
    ASSERT_EQ(run.Go(notes, ConversionText(set, {114, 22, 127, 164})), 0);
    for (DWORD no = 1; no <= 4; ++no) {
        EXPECT_EQ(run.eng.Prob(no, 164), 1);
        EXPECT_EQ(run.eng.Reg(no, 1), 240);
    }
}

} // namespace
