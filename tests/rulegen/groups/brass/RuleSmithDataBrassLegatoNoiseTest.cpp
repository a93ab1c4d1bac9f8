// The legato sets and the valve and breath noises through the engine on
// small works.

#include "BrassFixture.h"

#include <gtest/gtest.h>

using namespace brass_test;
using analysis_test::RuleText;
using analysis_test::Work;

namespace {

// The analysis sets, the upper-key range of the Strings group, the extra
// text and the Brass sets in the given order.
std::string Rules(CRuleSmithParamSet& set, const std::string& extra, std::initializer_list<int> brass)
{
    std::string text = RuleText(set, {114, 127, 22, 19, 24}) + strings_test::Write(set.Strings(), 296).text +
                       strings_test::Write(set.Strings(), 299).text + extra;
    for (int no : brass) {
        const Written w = WriteBrass(set.Brass(), no);
        EXPECT_EQ(w.result, 0) << no;
        text += w.text;
    }
    return text;
}

// The expressions made for one note, without debug records.
std::vector<std::string> MadeFor(const strings_test::StringsRun& r, int note)
{
    std::vector<std::string> out;
    const std::string tag = "{:w" + std::to_string(note) + "}";
    for (const std::string& e : r.eng.Expressions("Debug"))
        if (e.find(tag) != std::string::npos)
            out.push_back(e);
    return out;
}

// Three notes 80 ticks apart and a fourth far behind, at tempo 120: the
// second follows its chord closely on both sides, the third only on one.
TEST(RuleSmithDataBrassLegato, CloseNotesWithinSixSemitonesPlayLegato)
{
    struct Case {
        const char* what;
        int second;     // key of the second note; the first is 60
        int firstLayer; // of the first note
        int layer2, velo2, layer3, velo3;
    };
    const Case cases[] = {
        {"six semitones up, the next chord close: softened", 66, 2, 0, 70, 0, 100},
        {"six semitones down", 54, 2, 0, 70, 0, 100},
        {"seven semitones: left alone", 67, 2, 2, 100, 0, 100},
        {"after an mf chord: softened further", 66, 1, 0, 60, 0, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CRuleSmithParamSet set;
        set.m_iCategory = 3;
        set.Brass().m_cLumoBrass = 0;
        const std::string layers =
            analysis_test::SetRegisters("Time", {{480, 6, c.firstLayer}, {560, 6, 2}, {640, 6, 2}, {1440, 6, 2}});
        strings_test::StringsRun r;
        const std::string notes = "w1:1/2/0, Note, 60, 80\nw2:1/2/80, Note, " + std::to_string(c.second) +
                                  ", 80\nw3:1/2/160, Note, " + std::to_string(c.second) +
                                  ", 80\nw4:1/4/0, Note, 60, 80\n";
        ASSERT_EQ(r.Go(notes, Rules(set, layers, {413, 418, 419}), {100, 100, 100, 100}), 0);
        EXPECT_EQ(std::vector<double>({r.eng.Prob(1, 413), r.eng.Prob(2, 413), r.eng.Prob(3, 413), r.eng.Prob(4, 413)}),
                  std::vector<double>({0, 2, 1, 0}));
        EXPECT_EQ(std::vector<double>({r.eng.Prob(1, 418), r.eng.Prob(2, 418), r.eng.Prob(3, 418), r.eng.Prob(4, 418)}),
                  std::vector<double>({60, double(c.second), 0, 0}));
        EXPECT_EQ(r.eng.Reg(2, 6), c.layer2);
        EXPECT_EQ(r.eng.Reg(2, 3), c.velo2);
        EXPECT_EQ(r.eng.Reg(3, 6), c.layer3);
        EXPECT_EQ(r.eng.Reg(3, 3), c.velo3);
        EXPECT_EQ(r.eng.Reg(4, 6), 2) << "the far note";
    }
}

TEST(RuleSmithDataBrassNoise, AValveClicksBeforeANoteUpToSixSemitonesAway)
{
    struct Case {
        const char* what;
        int key;  // the first note is 60
        int next; // ticks from the second note to the third
        int length;
    };
    const Case cases[] = {
        {"six up", 66, 300, 60}, {"six down", 54, 300, 60}, {"seven up", 67, 300, 0},
        {"the same key", 60, 300, 0}, {"the next chord 40 ticks on", 66, 40, 40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CRuleSmithParamSet set;
        set.m_iCategory = 3;
        set.Brass().m_cLumoBrass = 0;
        strings_test::StringsRun r;
        const std::string notes = "w1:1/1/0, Note, 60, 240\nw2:1/1/240, Note, " + std::to_string(c.key) +
                                  ", 240\nw3:1/1/" + std::to_string(240 + c.next) + ", Note, 30, 240\n";
        ASSERT_EQ(r.Go(notes, Rules(set, "", {429})), 0);
        const std::vector<std::string> made = MadeFor(r, 2);
        if (!c.length) {
            EXPECT_TRUE(made.empty());
            continue;
        }
        ASSERT_EQ(made.size(), 1u);
        // Five ticks before the note, on a key from 96 to 106, velocity 25.
        const std::string head = "CQuarnExpCreNote(1{:w2},0,-5," + std::to_string(c.length) + ",";
        ASSERT_EQ(made[0].rfind(head, 0), 0u) << made[0];
        const int key = std::stoi(made[0].substr(head.size()));
        EXPECT_GE(key, 96);
        EXPECT_LE(key, 106);
        EXPECT_EQ(made[0].substr(made[0].rfind(',')), ",25)");
    }
}

// A note of key 60 at tick 480 whose expression rises from 40 through its
// first half.
TEST(RuleSmithDataBrassNoise, ANoteThatFadesInBreathesFirst)
{
    struct Case {
        const char* what;
        int key;
        int length;
        BYTE from; // the expression at the onset
        bool rising;
        const char* noise; // empty: none
    };
    const Case cases[] = {
        {"a long note", 60, 960, 40, true, "CQuarnExpCreNote(1{:w1},0,-20,480,120,20)"},
        {"key 59", 59, 960, 40, true, "CQuarnExpCreNote(1{:w1},0,-20,480,122,20)"},
        {"half the note just past the area", 442, 442, 40, true, "CQuarnExpCreNote(1{:w1},0,-20,221,120,20)"},
        {"half the note on the area", 60, 440, 40, true, ""},
        {"an expression that falls", 60, 960, 40, false, ""},
        {"an expression from 64", 60, 960, 64, true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CRuleSmithParamSet set;
        set.m_iCategory = 3;
        strings_test::StringsRun r;
        const int key = c.key == 442 ? 60 : c.key;
        ASSERT_EQ(r.eng.Load(Work("w1:1/2/0, Note, " + std::to_string(key) + ", " + std::to_string(c.length) + "\n"),
                             Rules(set, "", {446})),
                  0);
        Cc(r.eng, 2, 480, 11, c.from);
        Cc(r.eng, 3, 560, 11, c.rising ? c.from + 20 : c.from - 20);
        Cc(r.eng, 4, 640, 11, c.rising ? c.from + 40 : c.from - 30);
        ASSERT_EQ(r.eng.RunAll(), 0);
        EXPECT_EQ(MadeFor(r, 1), c.noise[0] ? std::vector<std::string>{c.noise} : std::vector<std::string>{});
    }
}

// A note, then a rest, then a single note that starts a phrase, at tempo
// 120 in 4/4 (group time 480).
TEST(RuleSmithDataBrassNoise, ABreathFillsARestBeforeAPhrase)
{
    struct Case {
        const char* what;
        int rest;
        int onset; // of the phrase's note
        int velocity;
        std::vector<std::string> made;
    };
    const Case cases[] = {
        // The rest starts at 1200: the breath begins half a beat before
        // the beat at 1440 and lasts at least 160 ticks; the expression in
        // effect at the note (127) is set where the breath starts.
        {"a rest of 720", 720, 1920, 100,
         {"CQuarnExpCreNote(1{:w2},0,-240,160,121,20)", "CQuarnExpStresContCcNoteCreAbs(1{:w2},3,11,-240,127)"}},
        {"a soft note after a loud first note all the same", 720, 1920, 30,
         {"CQuarnExpCreNote(1{:w2},0,-240,160,121,20)", "CQuarnExpStresContCcNoteCreAbs(1{:w2},3,11,-240,127)"}},
        // The rest starts a tick after a beat: the breath starts where it
        // did above.
        {"a rest of 959", 959, 1920, 100,
         {"CQuarnExpCreNote(1{:w2},0,-240,160,121,20)", "CQuarnExpStresContCcNoteCreAbs(1{:w2},3,11,-240,127)"}},
        {"a rest of 960 is long enough to breathe unheard", 960, 1920, 100, {}},
        {"a rest of 360 is too short", 360, 2221, 100, {}},
        // 61 ticks before the note, and half the note's tick off the grid.
        {"a rest of 361", 361, 2221, 100,
         {"CQuarnExpCreNote(1{:w2},0,-61,160,121,20)", "CQuarnExpStresContCcNoteCreAbs(1{:w2},3,11,-61,127)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CRuleSmithParamSet set;
        set.m_iCategory = 3;
        set.Brass().m_cLumoBrass = 0;
        // The phrase starts at the second note; set 108 leaves the mean
        // velocity of the part (here 110) on the first note only.
        const std::string others = ProbAt(198, {{c.onset, 1}}) + ProbAt(108, {{0, 110}});
        strings_test::StringsRun r;
        const std::string notes = "w1:1/1/0, Note, 60, " + std::to_string(c.onset - c.rest) + "\nw2:1/1/" +
                                  std::to_string(c.onset) + ", Note, 62, 480\n";
        ASSERT_EQ(r.Go(notes, Rules(set, others, {447}), {120, c.velocity}), 0);
        EXPECT_EQ(MadeFor(r, 2), c.made);
    }
}

} // namespace
