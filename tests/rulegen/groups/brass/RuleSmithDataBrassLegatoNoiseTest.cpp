// The legato sets and the valve and breath noises through the engine on
// small works.

#include "BrassRules.h"

#include <gtest/gtest.h>

using namespace brass_test;
using analysis_test::Work;

namespace {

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

// The sax key noise over a groove of quarter-note swing pairs (group time
// 480 on every note, tempo 120, 4/4) whose heads lie on the grid; each note's
// written onset, gate time and velocity stand in its registers.
struct SaxNote {
    int time, key, length, velocity;
};
struct Groove {
    int swing = 50;         // set 95, percent
    int headReliable = 1;   // set 250
    int swingReliable = 1;  // set 251
};

std::string KeyNoiseRules(CRuleSmithParamSet& set, const std::vector<SaxNote>& notes, const Groove& g)
{
    const auto everywhere = [](int setNo, int value) {
        return "\n#set:" + std::to_string(setNo) + "\n#name:standIn\n#dir:0\n#prob:" + std::to_string(value) + "\n";
    };
    std::string text = analysis_test::RuleText(set, {127});
    for (auto make : {&CRuleSmithDataStroke::MakeSearchLatestOffTimeEvntNonHarmo,
                      &CRuleSmithDataStroke::MakeSearchSameOffTime}) {
        (set.Stroke().*make)();
        text += *set.Stroke().GetRuleText();
    }
    text += everywhere(22, 480) + everywhere(95, g.swing) + everywhere(99, 480) + everywhere(250, g.headReliable) +
            everywhere(251, g.swingReliable);
    text += "\n#set:900\n#name:written\n#dir:0\n";
    int f = 1;
    for (const SaxNote& n : notes) {
        const std::string at = "_val" + std::to_string(f);
        text += "#func" + std::to_string(f) + ":CQuarnSrchValCmp( _thisEvnt.Time, " + std::to_string(n.time) +
                ", 0, &" + at + ")\n";
        int reg = 0;
        for (int value : {n.time, n.length, 0, n.velocity}) {
            if (reg != 2)
                text += "#func" + std::to_string(f + 1 + reg) + ":CQuarnSrchPutNoteInfoType( " + at +
                        ", _thisEvnt, " + std::to_string(reg) + ", " + std::to_string(value) + ")\n";
            ++reg;
        }
        f += 5;
    }
    const Written w = WriteBrass(set.Brass(), 448);
    EXPECT_EQ(w.result, 0);
    return text + w.text;
}

std::string SaxWork(const std::vector<SaxNote>& notes)
{
    std::string text;
    int no = 1;
    for (const SaxNote& n : notes)
        text += "w" + std::to_string(no++) + ":" + std::to_string(n.time / 1920 + 1) + "/" +
                std::to_string(n.time % 1920 / 480 + 1) + "/" + std::to_string(n.time % 480) + ", Note, " +
                std::to_string(n.key) + ", " + std::to_string(n.length) + "\n";
    return text;
}

// What set 448 made for the second note, and the expression events it
// deleted (for any note: a deletion of nothing would fail the conversion);
// expression (controller 11) events at the given times follow the
// notes.
std::vector<std::string> SaxKeyNoise(const std::vector<SaxNote>& notes, const Groove& groove = {},
                                     const std::vector<std::pair<int, BYTE>>& expression = {})
{
    CRuleSmithParamSet set;
    set.m_iCategory = 4;
    strings_test::StringsRun r;
    EXPECT_EQ(r.eng.Load(Work(SaxWork(notes)), KeyNoiseRules(set, notes, groove)), 0);
    DWORD no = static_cast<DWORD>(notes.size()) + 1;
    for (const auto& [time, level] : expression)
        Cc(r.eng, no++, time, 11, level);
    EXPECT_EQ(r.eng.RunAll(), 0);
    std::vector<std::string> made = MadeFor(r, 2);
    for (const std::string& e : r.eng.Expressions())
        if (e.rfind("CQuarnExpDel(", 0) == 0)
            made.push_back(e);
    return made;
}

// Two notes a quarter apart, without a gap: the tube length of the second
// against the first's gives a key-on noise (longer tube, lower fundamental)
// or a key-off noise at the second's onset.
TEST(RuleSmithDataBrassNoise, SaxKeysClickWhereTheTubeLengthChangesInAPhrase)
{
    struct Case {
        const char* what;
        int first, second, velocity;
        const char* noise; // empty: none
    };
    const Case cases[] = {
        {"a step up shortens the tube: key off", 60, 62, 127, "CQuarnExpCreNote(1{:w2},0,0,300,110,27)"},
        {"a step down: key on", 62, 60, 127, "CQuarnExpCreNote(1{:w2},0,0,300,96,36)"},
        {"key on at the softest velocity", 62, 60, 1, "CQuarnExpCreNote(1{:w2},0,0,300,96,20)"},
        {"key off at the softest velocity", 60, 62, 1, "CQuarnExpCreNote(1{:w2},0,0,300,110,15)"},
        {"the same key", 60, 60, 127, ""},
        {"key 59 is the second register, fundamental 47", 58, 59, 127, "CQuarnExpCreNote(1{:w2},0,0,300,107,36)"},
        {"fundamental 47 after 45: key off", 45, 59, 127, "CQuarnExpCreNote(1{:w2},0,0,300,119,27)"},
        {"key 77 is the third register", 76, 77, 127, "CQuarnExpCreNote(1{:w2},0,0,300,106,36)"},
        {"key 83 is the fourth register", 82, 83, 127, "CQuarnExpCreNote(1{:w2},0,0,300,106,36)"},
        {"a fundamental above 57: the top key-off key", 60, 72, 127, "CQuarnExpCreNote(1{:w2},0,0,300,117,27)"},
        {"after a note below the range: the key-on key", 42, 44, 127, "CQuarnExpCreNote(1{:w2},0,0,300,107,36)"},
        {"key 43", 45, 43, 127, ""},
        {"key 88", 60, 88, 127, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto made = SaxKeyNoise({{480, c.first, 240, 127}, {720, c.second, 240, c.velocity}});
        EXPECT_EQ(made, c.noise[0] ? std::vector<std::string>{c.noise} : std::vector<std::string>{});
    }
}

TEST(RuleSmithDataBrassNoise, ASaxKeyNoiseLastsUpToTheNextChordOrTheOneAfter)
{
    struct Case {
        const char* what;
        std::vector<SaxNote> notes;
        const char* noise;
    };
    const Case cases[] = {
        {"the next chord after a gap: up to it, less the gap's unit", {{480, 60, 240, 127}, {720, 62, 240, 127}, {1440, 60, 240, 127}},
         "CQuarnExpCreNote(1{:w2},0,0,240,110,27)"},
        {"the next chord close: up to the one after", {{480, 60, 240, 127}, {720, 62, 240, 127}, {960, 60, 40, 127}, {1000, 60, 100, 127}},
         "CQuarnExpCreNote(1{:w2},0,0,280,110,27)"},
        {"never longer than 300 ticks at tempo 120", {{480, 60, 240, 127}, {720, 62, 240, 127}, {960, 60, 100, 127}, {1080, 60, 100, 127}},
         "CQuarnExpCreNote(1{:w2},0,0,300,110,27)"},
        {"a note sounding with the chord head before gets none", {{480, 60, 240, 127}, {500, 64, 240, 127}}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(SaxKeyNoise(c.notes), c.noise[0] ? std::vector<std::string>{c.noise} : std::vector<std::string>{});
    }
}

// A note after a rest on a groove position: the noise comes before it on
// the head of the groove unit, or on the back, and the expression in effect
// at the note is set where the noise starts (4 ticks at tempo 125 before it).
// The position in the swing pair is taken in whole ticks, so a back noise
// starts a tick short of the tolerance's fraction.
TEST(RuleSmithDataBrassNoise, ASaxKeyNoiseLeadsANoteOnTheGrooveAfterAGap)
{
    struct Case {
        const char* what;
        SaxNote before, note;
        Groove groove;
        std::vector<std::string> made;
    };
    // Expression events at 1300 and 1440; the level just after the onset
    // is 90.
    const std::vector<std::string> head = {"CQuarnExpCreNote(1{:w2},0,-240,300,96,36)",
                                           "CQuarnExpStresContCcNoteCreAbs(1{:w2},3,11,-243,90)",
                                           "CQuarnExpDel(2{:w3,:w4})"};
    const Case cases[] = {
        {"on the head of a beat", {480, 60, 240, 127}, {1440, 60, 240, 127}, {}, head},
        {"the head's shift unreliable", {480, 60, 240, 127}, {1440, 60, 240, 127}, {50, 0, 1}, {}},
        {"on the straight back",
         {480, 60, 240, 127},
         {1680, 60, 240, 127},
         {},
         {"CQuarnExpCreNote(1{:w2},0,-239,300,96,36)", "CQuarnExpStresContCcNoteCreAbs(1{:w2},3,11,-243,90)",
          "CQuarnExpDel(1{:w4})"}},
        {"the swing unreliable", {480, 60, 240, 127}, {1680, 60, 240, 127}, {50, 1, 0}, {}},
        {"on a swung back",
         {480, 60, 240, 127},
         {1760, 60, 240, 127},
         {67, 1, 1},
         {"CQuarnExpCreNote(1{:w2},0,-319,300,96,36)", "CQuarnExpStresContCcNoteCreAbs(1{:w2},3,11,-323,90)",
          "CQuarnExpDel(1{:w4})"}},
        {"a swung back at straight eighths", {480, 60, 240, 127}, {1760, 60, 240, 127}, {}, {}},
        {"the note before ends 4 ticks before the noise", {480, 60, 716, 127}, {1440, 60, 240, 127}, {}, head},
        {"it ends later", {480, 60, 717, 127}, {1440, 60, 240, 127}, {}, {}},
        {"onsets 558 apart make a gap", {882, 60, 100, 127}, {1440, 60, 240, 127}, {}, head},
        {"557 do not", {883, 60, 100, 127}, {1440, 60, 240, 127}, {}, {}},
        {"keys 71 to 76 take the key-off key",
         {480, 72, 240, 127},
         {1440, 72, 240, 127},
         {},
         {"CQuarnExpCreNote(1{:w2},0,-240,300,117,27)", "CQuarnExpStresContCcNoteCreAbs(1{:w2},3,11,-243,90)",
          "CQuarnExpDel(2{:w3,:w4})"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(SaxKeyNoise({c.before, c.note}, c.groove, {{1300, 50}, {1440, 90}}), c.made);
    }
    // Without expression events under the noise nothing is deleted; the
    // level in effect, from 1100, is set all the same.
    EXPECT_EQ(SaxKeyNoise({{480, 60, 240, 127}, {1440, 60, 240, 127}}, {}, {{1100, 90}}),
              (std::vector<std::string>{"CQuarnExpCreNote(1{:w2},0,-240,300,96,36)",
                                        "CQuarnExpStresContCcNoteCreAbs(1{:w2},3,11,-243,90)"}));
}

} // namespace
