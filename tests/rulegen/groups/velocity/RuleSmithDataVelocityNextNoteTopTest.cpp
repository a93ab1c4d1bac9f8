// Subroutine 17, the top note of the next chord, which the grooving sets of
// other groups call: its statements, and what it hands back on a small work.

#include "rulegen/groups/analysis/AnalysisFixture.h"
#include "rulegen/groups/velocity/RuleSmithDataVelocity.h"

#include <gtest/gtest.h>

using analysis_test::ChordFirstSet;
using analysis_test::SongRun;
using analysis_test::Statements;

namespace {

std::string NextNoteTopText(CRuleSmithParamSet& set)
{
    CRuleSmithDataVelocity& v = set.Velocity();
    EXPECT_EQ(v.GenerateSub(17), 0);
    EXPECT_EQ(v.GetSetNo(), 17);
    EXPECT_EQ(*v.GetSetName(), "NextNoteTop");
    return *v.GetRuleText();
}

TEST(RuleSmithDataVelocityNextNoteTop, Statements)
{
    CRuleSmithParamSet set;
    const std::vector<std::string> expected = {
        "#sub:17",
        "#name:NextNoteTop",
        "#in1:_evnt1",
        "#in2:_val1",
        "#func1:CQuarnSrchWrkNonChord( _evnt1, _val1, &_evnt3)",
        "#func11:CQuarnSrchClrAllArrayEvnt()",
        "#func12:CQuarnSrchGetChord( _evnt1, &_ary1, &_val11)",
        "#func13:CQuarnSrchPutArrayEvntAry( _ary1, &_val12)",
        "#func14:CQuarnSrchSortArrayEvntType( 3, &_val13)",
        "#func15:CQuarnSrchGetArrayEvnt( 0, &_evnt4)",
        "#func16:CQuarnSrchOnTimeMore( _evnt3, _evnt4.Time, &_val14)",
        "#func17:CQuarnSrchIsEvnt( _evnt3, &_val15)",
        "#val16:_val15 * (1 - _val14)",
        "#func18:CQuarnSrchWrkNonChord( _evnt4, _val1, &_evnt5)",
        "#func19:CQuarnSrchSelEvntSw( _val16, _evnt3, _evnt5, &_evnt6)",
        "#func9:CQuarnSrchIsEvnt( _evnt6, &_val7)",
        "#func2:CQuarnSrchClrAllArrayEvnt()",
        "#func8:CQuarnSrchGetChord( _evnt6, &_ary2, &_val6)",
        "#func3:CQuarnSrchPutArrayEvntAry( _ary2, &_val3)",
        "#func10:CQuarnSrchRmvArrayEvntType( 10, _val7, &_val8)",
        "#func4:CQuarnSrchRmvArrayEvntType( 0, _evnt6.Time, &_val4)",
        "#func5:CQuarnSrchSortArrayEvntType( 1, &_val5)",
        "#func6:CQuarnSrchGetArrayEvnt( 0, &_evnt2)",
        "#func7:CQuarnSrchIsEvnt( _evnt2, &_val2)",
        "#out1:_evnt2",
        "#out2:_val2",
    };
    const std::string text = NextNoteTopText(set);
    EXPECT_EQ(Statements(text), expected);
    EXPECT_EQ(text.rfind("\n\n", 0), 0u);
    // The set's routing reaches the same text.
    std::string body, header;
    set.AppendSub(2, 17, &body, &header);
    EXPECT_EQ(header, "; sub:17(NextNoteTop)\n");
    EXPECT_EQ(body, text);
    EXPECT_EQ(set.Velocity().GenerateSub(16), 1);
}

// Two sets that call it as the grooving sets do: whether there is a next
// chord, and the key of its top note. The chord list of each note holds the
// notes from its onset up to chordWidth ticks later.
std::string CallingSets(CRuleSmithParamSet& set, int tolerance = 10, int chordWidth = 0)
{
    const std::string t = std::to_string(tolerance);
    const std::string calls = "\n#set:901\n#name:nextTop\n#dir:0\n#val51:" + t +
                              "\n#sub17( _thisEvnt,_val51, &_evnt1, &_val90 )\n#prob:_val90\n"
                              "\n#set:902\n#name:nextTopKey\n#dir:0\n#val51:" +
                              t + "\n#sub17( _thisEvnt,_val51, &_evnt1, &_val90 )\n#val2:_evnt1.Key\n#prob:_val2\n";
    set.InitGroup().Generate();
    return *set.InitGroup().GetRuleText() + NextNoteTopText(set) + ChordFirstSet(chordWidth) + calls;
}

TEST(RuleSmithDataVelocityNextNoteTop, HandsBackTheTopOfTheNextChord)
{
    CRuleSmithParamSet set;
    SongRun run;
    // Chords of two, three and one notes; the notes of a chord in any key order.
    ASSERT_EQ(run.Go("w1:1/1/0, Note, 60, 240\nw2:1/1/0, Note, 64, 240\n"
                     "w3:1/2/0, Note, 62, 240\nw4:1/2/0, Note, 71, 240\nw5:1/2/0, Note, 67, 240\n"
                     "w6:1/3/0, Note, 65, 240\n",
                     CallingSets(set)),
              0);
    const double key[] = {71, 71, 65, 65, 65};
    for (DWORD n = 1; n <= 5; ++n) {
        SCOPED_TRACE(n);
        EXPECT_DOUBLE_EQ(run.eng.Prob(n, 901), 1);
        EXPECT_DOUBLE_EQ(run.eng.Prob(n, 902), key[n - 1]);
    }
}

TEST(RuleSmithDataVelocityNextNoteTop, FindsNothingAfterTheLastChord)
{
    CRuleSmithParamSet set;
    SongRun run;
    // Notes within the tolerance of 10 ticks belong to the one chord.
    ASSERT_EQ(run.Go("w1:1/1/0, Note, 60, 240\nw2:1/1/5, Note, 64, 240\n", CallingSets(set)), 0);
    EXPECT_DOUBLE_EQ(run.eng.Prob(1, 901), 0);
    EXPECT_DOUBLE_EQ(run.eng.Prob(2, 901), 0);
}

// The subroutine's data outlive a call: the chord found for one note must
// not come back for the next note that has none after it, and the notes of
// a chord struck a few ticks apart, shorter than the tolerance, are no next
// chord of each other (the grooving sets ask with a tolerance of about half
// a beat).
TEST(RuleSmithDataVelocityNextNoteTop, AnswersEachNoteForItselfAndSkipsItsOwnSpreadChord)
{
    struct Case {
        const char* name;
        const char* notes;
        int tolerance;
        int chordWidth;
        std::vector<double> found, key;
    };
    const Case cases[] = {
        {"the last note, asked right after the note before it",
         "w1:1/1/0, Note, 60, 240\nw2:1/2/0, Note, 64, 1920\n", 10, 0, {1, 0}, {64, 0}},
        {"the last chord, asked right after the chord before it",
         "w1:1/1/0, Note, 60, 240\nw2:1/1/0, Note, 67, 240\nw3:1/2/0, Note, 64, 400\nw4:1/2/0, Note, 71, 400\n", 10,
         0, {1, 1, 0, 0}, {71, 71, 0, 0}},
        {"a chord struck 6 ticks apart, shorter than the tolerance",
         "w1:1/1/0, Note, 52, 200\nw2:1/1/6, Note, 57, 194\nw3:1/1/12, Note, 62, 188\n"
         "w4:1/2/0, Note, 55, 200\nw5:1/2/6, Note, 59, 194\nw6:1/2/12, Note, 64, 188\n",
         230, 24, {1, 1, 1, 0, 0, 0}, {64, 64, 64, 0, 0, 0}},
        {"the same chord struck together",
         "w1:1/1/0, Note, 52, 200\nw2:1/1/0, Note, 57, 200\nw3:1/1/0, Note, 62, 200\n"
         "w4:1/2/0, Note, 55, 200\nw5:1/2/0, Note, 59, 200\nw6:1/2/0, Note, 64, 200\n",
         230, 24, {1, 1, 1, 0, 0, 0}, {64, 64, 64, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CRuleSmithParamSet set;
        SongRun run;
        ASSERT_EQ(run.Go(c.notes, CallingSets(set, c.tolerance, c.chordWidth)), 0);
        for (DWORD n = 1; n <= c.found.size(); ++n) {
            SCOPED_TRACE(n);
            EXPECT_DOUBLE_EQ(run.eng.Prob(n, 901), c.found[n - 1]);
            EXPECT_DOUBLE_EQ(run.eng.Prob(n, 902), c.key[n - 1]);
        }
    }
}

} // namespace
