// The chord-counting set 127 and the harmony search 162: their statements
// with and without a Common group, and what they leave on a few notes.

#include "rulegen/groups/stroke/StrokeFixture.h"

#include <gtest/gtest.h>

#include <limits>

using namespace stroke_test;

namespace {

std::vector<std::string> ChordCount(const char* divChord, const char* divHarmo)
{
    return {"#set:127",
            "#name:cntChordNum",
            "#dir:0",
            "#val10:_thisEvnt.Prob22",
            std::string("#val1:_val10 * ") + divChord,
            "#func1:CQuarnSrchClrAllArrayEvnt()",
            std::string("#func2:CQuarnSrchPutArrayEvntChord3( _thisEvnt, _val1, ") + divHarmo + ", _val10, &_val3)",
            "#func18:CQuarnSrchGetArrayEvntAry( &_ary1, &_val2)",
            "#func3:CQuarnSrchPutChordAry( _ary1, _ary1)",
            "#func4:CQuarnSrchPutNoteInfo( _thisEvnt, 8, _val2)",
            "#func5:CQuarnSrchPutChordFirstAry( _ary1, _thisEvnt)",
            "#func6:CQuarnSrchSetSearchedAryThis( 1, _ary1)",
            "#prob:1",
            "#exp1:nSrch:CQuarnExpDebug_i2( 1{_thisEvnt}, \"Chord\", _val3)",
            "#exp2:nSrch:CQuarnExpDebug_i2( _ary1, \"Chord\", _val2)"};
}

std::vector<std::string> SearchHarmo(const char* divHarmo)
{
    return {"#set:162",
            "#name:SearchHarmo",
            "#dir:0",
            "#val10:_thisEvnt.Prob22",
            std::string("#val4:_val10 * ") + divHarmo,
            "#val5:(_thisEvnt.Dur / 2) - 1",
            "#func5:CQuarnSrchSelType( 0, 0, _val5, &_val6)",
            "#func6:CQuarnSrchSelType( 1, _val4, _val6, &_val1)",
            "#func1:CQuarnSrchClrAllArrayEvnt()",
            "#func2:CQuarnSrchPutArrayEvntHarmo( _thisEvnt, _val1, &_val2)",
            "#func3:CQuarnSrchGetArrayEvntAry( &_ary1, &_val3)",
            "#func4:CQuarnSrchPutHarmoAryAry( _ary1, _ary1)",
            "#prob:1",
            "#exp1:nSrch:CQuarnExpDebug_i2( 1{_thisEvnt}, \"Harmo\", _val2)",
            "#exp2:nSrch:CQuarnExpDebug_i2( _ary1, \"Harmo\", _val3)"};
}

TEST(RuleSmithDataStrokeChordCount, StatementsFollowTheCommonGroupOrItsConstants)
{
    struct Case {
        const char* name;
        bool linked;
        double divChord;
        double divHarmo;
        std::vector<std::string> chords;
        std::vector<std::string> harmo;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const Case cases[] = {
        {"the defaults", true, 0.48, 0.41, ChordCount(" 0.48", " 0.41"), SearchHarmo(" 0.41")},
        {"changed values fill five places and more", true, 12.345, -0.5, ChordCount("12.35", "-0.50"),
         SearchHarmo("-0.50")},
        {"a value that is no number is written as 0", true, nan, 0.5, ChordCount(" 0.00", " 0.50"),
         SearchHarmo(" 0.50")},
        // Each set keeps a constant of its own in place of the overlap ratio.
        {"no Common group", false, 0, 0, ChordCount(" 0.04", " 0.30"), SearchHarmo(" 0.20")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CRuleSmithDataCommon common;
        CRuleSmithDataStroke group;
        if (c.linked) {
            group.SetCommon(&common);
            common.m_dCommonDivChord = c.divChord;
            common.m_dCommonDivHarmo = c.divHarmo;
        }
        const Written chords = Generate(group, 127);
        EXPECT_EQ(chords.result, 0);
        EXPECT_EQ(chords.lines, c.chords);
        const Written harmo = Generate(group, 162);
        EXPECT_EQ(harmo.result, 0);
        EXPECT_EQ(harmo.lines, c.harmo);
    }
}

// A set that reads, while the rule runs, what set 127 gave the note: its
// chord head (_evnt1) and the first three notes of its chord list (_evnt2 to
// _evnt4), with the list's size (_val1).
const char* const kChordProbe = "\n#set:900\n#name:probe\n#dir:0\n"
                                "#func1:CQuarnSrchGetChordFirst( _thisEvnt, &_evnt1)\n"
                                "#func2:CQuarnSrchGetChord( _thisEvnt, &_ary1, &_val1)\n"
                                "#func3:CQuarnSrchClrAllArrayEvnt()\n"
                                "#func4:CQuarnSrchPutArrayEvntAry( _ary1, &_val2)\n"
                                "#func5:CQuarnSrchGetArrayEvnt( 0, &_evnt2)\n"
                                "#func6:CQuarnSrchGetArrayEvnt( 1, &_evnt3)\n"
                                "#func7:CQuarnSrchGetArrayEvnt( 2, &_evnt4)\n"
                                "#prob:1\n";

TEST(RuleSmithDataStrokeChordCount, AChordIsTheNotesStruckTogetherWithItsFirstNote)
{
    // Three notes struck together; a lone note; then a note that starts
    // within the chord margin (230 ticks) of the note before it but overlaps
    // it by 40 ticks, less than 0.41 of the shorter length: it starts a
    // chord of its own.
    const std::string notes = "w1:1/1/0, Note, 60, 240\nw2:1/1/0, Note, 64, 240\nw3:1/1/0, Note, 67, 240\n"
                              "w4:1/2/0, Note, 62, 240\n"
                              "w5:1/3/0, Note, 60, 240\nw6:1/3/200, Note, 65, 240\n";
    struct Expect {
        DWORD no;
        double prob;
        int size;
        long long head;
        std::vector<long long> chord;
    };
    const Expect expected[] = {
        {1, 1, 3, 1, {1, 2, 3}}, {2, 0, 0, 1, {1, 2, 3}}, {3, 0, 0, 1, {1, 2, 3}},
        {4, 1, 1, 4, {4, -1, -1}}, {5, 1, 1, 5, {5, -1, -1}}, {6, 1, 1, 6, {6, -1, -1}},
    };
    CRuleSmithParamSet set;
    const std::string rule = ConversionText(set, {114, 22, 127, 0}, kChordProbe);

    // The whole run: probabilities and sizes.
    analysis_test::SongRun run;
    ASSERT_EQ(run.Go(notes, rule), 0);
    // Note by note, so that the probe sees the chord information, which a
    // whole run clears at its end.
    analysis_test::AnalysisEngine probe;
    ASSERT_EQ(probe.Load(analysis_test::Work(notes), rule), 0);
    const std::vector<search_test::NoteRun> runs = probe.Run(900);
    for (const Expect& e : expected) {
        SCOPED_TRACE(testing::Message() << "w" << e.no);
        EXPECT_EQ(run.eng.Prob(e.no, 127), e.prob);
        EXPECT_EQ(run.eng.Reg(e.no, 8), e.size);
        const search_test::NoteRun r = search_test::SearchEngine::Of(runs, e.no);
        EXPECT_EQ(r.Evnt(1), e.head);
        EXPECT_EQ(r.Val(1), e.chord[1] < 0 ? 1 : 3);
        EXPECT_EQ((std::vector<long long>{r.Evnt(2), r.Evnt(3), r.Evnt(4)}), e.chord);
    }
}

// Set 162's margin (_val1) and harmony size (_val2) on each note.
std::vector<search_test::NoteRun> HarmonyRun(const std::string& notes)
{
    CRuleSmithParamSet set;
    analysis_test::AnalysisEngine eng;
    EXPECT_EQ(eng.Load(analysis_test::Work(notes), ConversionText(set, {22, 162})), 0);
    return eng.Run(162);
}

TEST(RuleSmithDataStrokeChordCount, TheHarmonyMarginFollowsShortNotes)
{
    // A note alone: the margin is the smaller of 0.41 of the group time
    // (480) and half the note less a tick, never below 0.
    struct Case {
        int length;
        double margin;
    };
    const Case cases[] = {{1, 0}, {2, 0}, {3, 0.5}, {10, 4}, {960, 196.8}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.length);
        const std::vector<search_test::NoteRun> runs =
            HarmonyRun("w1:1/1/0, Note, 60, " + std::to_string(c.length) + "\n");
        EXPECT_DOUBLE_EQ(search_test::SearchEngine::Of(runs, 1).Val(1), c.margin);
        EXPECT_EQ(search_test::SearchEngine::Of(runs, 1).prob, 1);
    }

    // A long note (0 to 960) and a short one at its end (900 to 1000): the
    // long note's span less its margin (196 to 764) misses the short note,
    // the short note's (949 to 951) meets the long one.
    const std::vector<search_test::NoteRun> runs = HarmonyRun("w1:1/1/0, Note, 60, 960\nw2:1/2/420, Note, 64, 100\n");
    EXPECT_EQ(search_test::SearchEngine::Of(runs, 1).Val(2), 1);
    EXPECT_EQ(search_test::SearchEngine::Of(runs, 2).Val(2), 2);
}

} // namespace
