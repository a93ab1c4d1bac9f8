// The layer sets run through the engine: layer codes from the velocity or
// chosen by hand, the velocity windows of every kind of voice, the
// pop-vocal program changes, the articulation-model channels, the join
// gate and the velocity curve.

#include "AnalysisFixture.h"

#include "rulegen/groups/brass/RuleSmithDataBrass.h"
#include "rulegen/groups/strings/RuleSmithDataStrings.h"
#include "rulegen/groups/stroke/RuleSmithDataStroke.h"

#include <gtest/gtest.h>

using namespace analysis_test;

namespace {

// Stand-ins for the sets of other groups that the layer sets read: set 299
// gives 1 on every note (no note above C6), set 235 marks the notes of key
// 72 as turned into harmonics, and set 900 gives each note the layer code
// of its key minus 60.
const char* const kNoteAboveC6None = "\n#set:299\n#name:CheckRangeUpperKeyC6\n#prob:1\n";
const char* const kHarmonicsAt72 = "\n#set:235\n#name:CutMuteHarmo\n#func1:CQuarnSrchValCmp( _thisEvnt.Key, 72, 0, "
                                   "&_val1)\n#prob:_val1\n";
const char* const kCodeFromKey = "\n#set:900\n#name:code\n#val1:_thisEvnt.Key - 60\n"
                                 "#func1:CQuarnSrchPutNoteInfo( _thisEvnt, 6, _val1)\n";

// Notes of the given keys, one per beat.
std::string Notes(std::initializer_list<int> keys)
{
    std::string notes;
    int n = 0;
    for (int key : keys) {
        notes += FormatC("w%d:%d/%d/0, Note, %d, 240\n", n + 1, n / 4 + 1, n % 4 + 1, key);
        ++n;
    }
    return notes;
}

int Go(SongRun& r, const std::string& notes, const std::string& rule, std::initializer_list<int> velocities)
{
    if (r.eng.Load(Work(notes), rule))
        return 1;
    DWORD n = 1;
    for (int v : velocities)
        r.eng.Evnt(n++)->SetPost2(static_cast<BYTE>(v));
    return r.eng.RunAll();
}

TEST(RuleSmithDataAnalysisRun, LayerCodesFromTheVelocity)
{
    CRuleSmithParamSet set;
    SongRun r;
    const int velocities[] = {1, 60, 61, 75, 76, 90, 91, 105, 106, 120, 121, 127};
    const int codes[] = {0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5};
    ASSERT_EQ(Go(r, Notes({60, 60, 60, 60, 60, 60, 60, 60, 60, 60, 60, 60}), RuleText(set, {114, 451}),
                 {1, 60, 61, 75, 76, 90, 91, 105, 106, 120, 121, 127}),
              0);
    for (DWORD n = 1; n <= 12; ++n) {
        SCOPED_TRACE(velocities[n - 1]);
        EXPECT_EQ(r.eng.Reg(n, 6), codes[n - 1]);
        EXPECT_EQ(r.eng.Prob(n, 451), codes[n - 1]);
    }
}

TEST(RuleSmithDataAnalysisRun, ALayerChosenByHandReplacesTheCodesOrKeepsThem)
{
    struct Case {
        const char* name;
        int flag;
        int execVal;
        int code; // of every note afterwards; -1: as set 451 left them
    };
    const Case cases[] = {
        {"moved down onto dead", 1, 8, 1},
        {"moved up onto dead", 1, 3, 1},
        {"slide is there", 1, 9, 4},
        {"switched off", 0, 9, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CRuleSmithParamSet set;
        UseSlots(set.Lumo(), {{6, 1, 127}, {9, 1, 127}});
        set.Lumo().SetExecFlag(c.flag);
        set.Lumo().SetExecVal(static_cast<BYTE>(c.execVal));
        SongRun r;
        ASSERT_EQ(Go(r, Notes({60, 60, 60}), RuleText(set, {114, 451, 445}), {30, 80, 110}), 0);
        const int before[] = {0, 2, 4};
        for (DWORD n = 1; n <= 3; ++n) {
            EXPECT_EQ(r.eng.Reg(n, 6), c.code < 0 ? before[n - 1] : c.code);
            EXPECT_EQ(r.eng.Prob(n, 445), 1);
        }
    }
}

struct Window {
    int setNo;
    int velocity;
    int expected; // register 3 afterwards
};

// A voice of one category with one slot of the kind, window min..max, and a
// note of the set's layer code for each case.
void ExpectWindows(int category, signed char brass, int kind, int min, int max, std::initializer_list<Window> cases)
{
    CRuleSmithParamSet set;
    set.m_iVoiceKind = 2;
    set.m_iCategory = category;
    set.Brass().m_cLumoBrass = brass;
    set.Strings().m_bChange_p_f_PopVocal = 0;
    UseSlots(set.Lumo(), {{kind, min, max}});
    for (const Window& w : cases) {
        SCOPED_TRACE(testing::Message() << "set " << w.setNo << ", velocity " << w.velocity);
        SongRun r;
        const std::string rule = RuleText(set, {114}) + kNoteAboveC6None + kCodeFromKey + SetsText(set, {w.setNo});
        ASSERT_EQ(Go(r, Notes({60 + w.setNo - 282}), rule, {w.velocity}), 0);
        EXPECT_EQ(r.eng.Prob(1, w.setNo), 1);
        EXPECT_EQ(r.eng.Reg(1, 3), w.expected);
    }
}

TEST(RuleSmithDataAnalysisRun, VelocitiesMoveIntoTheWindowOfTheirLayer)
{
    // Guitar dead notes.
    ExpectWindows(0, 1, 6, 64, 127, {{283, 1, 64}, {283, 100, 113}, {283, 127, 127}});
    // Strings legato.
    ExpectWindows(2, 1, 16, 20, 60, {{282, 64, 40}, {282, 2, 20}});
    // Brass section attack, a window given the wrong way round: no clamp.
    ExpectWindows(3, 1, 21, 70, 30, {{282, 50, 54}});
    // Trumpet mf, in the other brass mode.
    ExpectWindows(3, 0, 14, 64, 127, {{283, 1, 64}});
    // Sax growl.
    ExpectWindows(4, 1, 31, 20, 60, {{286, 2, 20}, {286, 127, 60}});
    // Choir "Wow".
    ExpectWindows(5, 1, 37, 10, 20, {{284, 127, 20}, {284, 64, 15}});
}

TEST(RuleSmithDataAnalysisRun, GuitarHarmonicsArePlayedSofterWhereCutMuteMadeThem)
{
    CRuleSmithParamSet set;
    set.m_iVoiceKind = 2;
    set.m_iCategory = 0;
    set.Stroke().m_dCutMuteHarmoVeloMul = 0.5;
    UseSlots(set.Lumo(), {{10, 1, 127}});
    SongRun r;
    // Keys 65 (layer 5) and 72 (layer 12, also made a harmonic by set 235):
    // set 900 gives 72 code 12, so both notes get code 5 by hand here.
    const std::string codeFive = "\n#set:901\n#name:five\n#func1:CQuarnSrchPutNoteInfo( _thisEvnt, 6, 5)\n";
    ASSERT_EQ(Go(r, Notes({65, 72}) + "w3:1/2/0, Note, 60, 240\n",
                 RuleText(set, {114, 22, 127}) + kHarmonicsAt72 + codeFive + SetsText(set, {287}), {100, 100, 100}),
              0);
    EXPECT_EQ(r.eng.Reg(1, 3), 100);
    EXPECT_EQ(r.eng.Reg(2, 3), 50);
    // w3 shares w2's onset: it follows the chord's first note.
    EXPECT_EQ(r.eng.Reg(3, 3), 50);
}

TEST(RuleSmithDataAnalysisRun, PopVocalVariantsHaveTheirOwnWindows)
{
    CRuleSmithParamSet set;
    set.m_iVoiceKind = 2;
    set.m_iCategory = 5;
    set.Strings().m_bChange_p_f_PopVocal = 1;
    CRuleSmithDataLumo& lumo = set.Lumo();
    UseSlots(lumo, {{44, 0, 0}});
    const int windows[4][2] = {{64, 127}, {20, 60}, {1, 10}, {100, 110}};
    for (int v = 0; v < 4; ++v) {
        lumo.SetVeloMin(0, v, static_cast<signed char>(windows[v][0]));
        lumo.SetVeloMax(0, v, static_cast<signed char>(windows[v][1]));
    }
    // One note per beat with the codes 1, 51, 101 and 151 of syllable Daa,
    // and 2 of another syllable.
    const int codeOf[] = {1, 51, 101, 151, 2};
    const std::string codes = SetRegisters(
        "Time",
        {{0, 6, codeOf[0]}, {480, 6, codeOf[1]}, {960, 6, codeOf[2]}, {1440, 6, codeOf[3]}, {1920, 6, codeOf[4]}});
    SongRun run;
    ASSERT_EQ(Go(run, Notes({60, 60, 60, 60, 60}),
                 RuleText(set, {114}) + kNoteAboveC6None + codes + SetsText(set, {283}), {100, 100, 100, 100, 100}),
              0);
    // f 64..127, p 20..60, f with vibrato 1..10, p with vibrato 100..110.
    const int expected[] = {113, 51, 8, 107, 100};
    const int prob[] = {1, 1, 1, 1, 0};
    for (DWORD n = 1; n <= 5; ++n) {
        SCOPED_TRACE(codeOf[n - 1]);
        EXPECT_EQ(run.eng.Reg(n, 3), expected[n - 1]);
        EXPECT_EQ(run.eng.Prob(n, 283), prob[n - 1]);
    }
}

TEST(RuleSmithDataAnalysisRun, APopVocalChordGetsOneProgramChangeBeforeIt)
{
    CRuleSmithParamSet set;
    set.m_iVoiceKind = 2;
    set.m_iCategory = 5;
    set.Strings().m_bChange_p_f_PopVocal = 1;
    UseSlots(set.Lumo(), {{44, 1, 127}});
    set.Lumo().SetVocalBnkM(0, 63);
    set.Lumo().SetVocalBnkL(0, 5);
    set.Lumo().SetVocalPG(0, 17);
    SongRun r;
    // A chord of three Daa notes (code 1), then one more.
    const std::string codeOne = "\n#set:901\n#name:one\n#func1:CQuarnSrchPutNoteInfo( _thisEvnt, 6, 1)\n";
    ASSERT_EQ(Go(r,
                 "w1:1/2/0, Note, 60, 240\nw2:1/2/0, Note, 64, 240\nw3:1/2/0, Note, 67, 240\n"
                 "w4:1/3/0, Note, 62, 240\n",
                 RuleText(set, {114, 22, 127}) + kNoteAboveC6None + codeOne + SetsText(set, {283}),
                 {100, 100, 100, 100}),
              0);
    // Without the key records of set 114.
    const std::vector<std::string> programs = r.eng.Expressions("\"Key\"");
    EXPECT_EQ(programs, (std::vector<std::string>{
                            "CQuarnExpInitPro3(1{:w1},-1,63,5,17)", "CQuarnExpDebug_i2(1{:w1},\"Pg\",17)",
                            "CQuarnExpInitPro3(1{:w4},-1,63,5,17)", "CQuarnExpDebug_i2(1{:w4},\"Pg\",17)"}));
}

TEST(RuleSmithDataAnalysisRun, NotesAboveC6AndLayersTheVoiceLacks)
{
    CRuleSmithParamSet set;
    set.m_iVoiceKind = 2;
    set.m_iCategory = 2;
    UseSlots(set.Lumo(), {{16, 20, 60}});
    // Set 299 rates the note of key 61 with 0: it keeps its velocity. The
    // note of key 62 has code 2 (strings mf), a layer this voice lacks: its
    // window is 0..0 and set 126 writes velocity 1.
    const std::string aboveC6 = "\n#set:299\n#name:CheckRangeUpperKeyC6\n"
                                "#func1:CQuarnSrchValCmp( _thisEvnt.Key, 61, 0, &_val1)\n#prob:1 - _val1\n";
    SongRun r;
    ASSERT_EQ(Go(r, Notes({60, 61, 62}),
                 RuleText(set, {114}) + aboveC6 + kCodeFromKey + SetsText(set, {282, 283, 284, 126}), {100, 100, 100}),
              0);
    EXPECT_EQ(r.eng.Reg(1, 3), 51);
    EXPECT_EQ(r.eng.Prob(2, 283), 0);
    EXPECT_EQ(r.eng.Reg(2, 3), 100);
    EXPECT_EQ(r.eng.Reg(3, 3), 0);
    // Without the key records of set 114.
    const std::vector<std::string> velocities = r.eng.Expressions("\"Key\"");
    EXPECT_EQ(velocities, (std::vector<std::string>{"CQuarnExpStresVeloNoteAbs(1{:w1},51)",
                                                    "CQuarnExpStresVeloNoteAbs(1{:w3},1)"}));

    // Without set 299 in the rule text no note passes the gate.
    SongRun none;
    ASSERT_EQ(Go(none, Notes({60}), RuleText(set, {114}) + kCodeFromKey + SetsText(set, {282}), {100}), 0);
    EXPECT_EQ(none.eng.Prob(1, 282), 0);
    EXPECT_EQ(none.eng.Reg(1, 3), 100);
}

TEST(RuleSmithDataAnalysisRun, ArticulationModelChannelsAreMarkedAndShifted)
{
    CRuleSmithParamSet set;
    set.m_iVoiceKind = 1;
    SongRun r;
    ASSERT_EQ(r.eng.Load(Work(Notes({60, 62, 64})), RuleText(set, {282, 288, 289})), 0);
    r.eng.Evnt(2)->SetFngrInfo(0, 6, 0, 0);
    r.eng.Evnt(3)->SetFngrInfo(0, 7, 0, 0);
    ASSERT_EQ(r.eng.RunAll(), 0);
    EXPECT_EQ(r.eng.Prob(1, 282), 1);
    EXPECT_EQ(r.eng.Prob(2, 282), 0);
    EXPECT_EQ(r.eng.Prob(2, 288), 1);
    EXPECT_EQ(r.eng.Prob(3, 289), 1);
    EXPECT_EQ(r.eng.Expressions(), (std::vector<std::string>{"CQuarnExpKeySft(1{:w2},-1)", "CQuarnExpKeySft(1{:w3},-2)",
                                                             "CQuarnExpStresVeloNoteRel(1{:w3},-20)"}));
}

TEST(RuleSmithDataAnalysisRun, AHammeredJoinLastsUntilJustBeforeItsSecondNote)
{
    // Register 9 of the notes: bit 7 added by a hammer-on, bit 8 first half
    // and bit 23 second half of a join.
    const int first = (1 << 7) | (1 << 8), second = (1 << 7) | (1 << 23);
    const std::string flags =
        SetRegisters("Key", {{60, 9, first}, {61, 9, second}, {62, 9, first}, {63, 9, second}, {64, 9, 1 << 8}});
    CRuleSmithParamSet set;
    SongRun r;
    // w1 to w2: 100 ticks; w3 to w4: 6 ticks; w5 has the join bit only.
    ASSERT_EQ(Go(r,
                 "w1:1/1/0, Note, 60, 60\nw2:1/1/100, Note, 61, 60\nw3:1/2/0, Note, 62, 60\n"
                 "w4:1/2/6, Note, 63, 60\nw5:1/3/0, Note, 64, 60\nw6:1/3/100, Note, 61, 60\n",
                 RuleText(set, {114}) + flags + SetsText(set, {294, 126}), {64, 64, 64, 64, 64, 64}),
              0);
    EXPECT_EQ(r.eng.Reg(1, 1), 95);
    EXPECT_EQ(r.eng.Reg(3, 1), 60) << "a length of 1 is not above the gap of 5";
    const double prob[] = {1, 0, 1, 0, 0, 0};
    for (DWORD n = 1; n <= 6; ++n)
        EXPECT_EQ(r.eng.Prob(n, 294), prob[n - 1]) << "w" << n;
    const std::vector<std::string> expected = {
        "CQuarnExpDebug_i2(1{:w1},\"LumoCombiGate\",95)",
        "CQuarnExpDebug_i2(1{:w1},\"***ここまでLumoCombiGate_***\",294)",
        "CQuarnExpDebug_i2(1{:w3},\"LumoCombiGate\",1)",
        "CQuarnExpDebug_i2(1{:w3},\"***ここまでLumoCombiGate_***\",294)",
        "CQuarnExpDurAbs(1{:w1},95)",
    };
    // Without the key records of set 114.
    const std::vector<std::string> got = r.eng.Expressions("\"Key\"");
    EXPECT_EQ(got, expected);
}

TEST(RuleSmithDataAnalysisRun, VelocityCurveThroughTheBreakPoint)
{
    struct Case {
        signed char in;
        signed char out;
        BOOL linear;
        int velocity;
        int result;
    };
    const Case cases[] = {
        {100, 40, 1, 1, 1},
        {100, 40, 1, 50, 20},
        {100, 40, 1, 100, 40},
        {100, 40, 1, 120, 87},
        {100, 40, 1, 127, 127},
        {100, 40, 0, 50, 10},
        {100, 40, 0, 1, 1},
        {100, 40, 0, 120, 87},
        // The break point at 127: the lower form for every velocity below it.
        {127, 40, 1, 100, 31},
        {127, 40, 1, 127, 40},
        // At 1: the upper form for every velocity.
        {1, 40, 1, 1, 40},
        {1, 40, 0, 64, 61},
        {1, 40, 1, 127, 127},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.in) << "/" << int(c.out) << (c.linear ? " linear" : " quadratic")
                                        << ", velocity " << c.velocity);
        CRuleSmithParamSet set;
        set.m_iVoiceKind = 2;
        set.Lumo().m_cVeloCrvBrkIn = c.in;
        set.Lumo().m_cVeloCrvBrkOut = c.out;
        set.Lumo().m_bVeloCrvLinear = c.linear;
        Generate(set, 24, true);
        const std::string curve = *set.Analysis().GetRuleText();
        const std::string probe = "\n#set:900\n#name:probe\n#val2:_thisEvnt.Velo\n#sub24( _val2, &_val3)\n"
                                  "#prob:_val3\n";
        SongRun r;
        ASSERT_EQ(Go(r, Notes({60}), RuleText(set, {}) + curve + probe, {c.velocity}), 0);
        EXPECT_EQ(r.eng.Prob(1, 900), c.result);
    }
}

} // namespace
