// The fret-noise sets on small parts: the random picking noise (set 111),
// the chord-change noise of the Lumo voices (set 110), the estimate of the
// hand's move (set 256) and the phrase-head noise by the lowest key (set
// 257); and where set 111 is chosen.

#include "TimbreFixture.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

using namespace timbre_test;
using stroke_test::ConversionText;

namespace {

// A hand-written set that sets a bit of register 9 on the notes of the
// given keys.
std::string MarkKeys(int setNo, int bit, std::initializer_list<int> keys)
{
    std::string text = "\n#set:" + std::to_string(setNo) + "\n#name:marks\n#dir:0\n";
    int f = 1;
    for (int key : keys) {
        text += "#func" + std::to_string(f) + ":CQuarnSrchValCmp( _thisEvnt.Key, " + std::to_string(key) +
                ", 0, &_val" + std::to_string(f) + ")\n";
        text += "#func" + std::to_string(f + 1) + ":CQuarnSrchPutNoteInfoBitType( _val" + std::to_string(f) +
                ", _thisEvnt, 9, " + std::to_string(bit) + ", 1)\n";
        f += 2;
    }
    return text + "#prob:1\n";
}

TEST(RuleSmithDataTimbreFretNoise, TheRandomNoiseIsChosenForGuitarsWithItsSwitchOn)
{
    struct Case {
        const char* name;
        int category;
        int voiceKind;
        BOOL on;
        bool written;
    };
    const Case cases[] = {
        {"a guitar on a Lumo voice", 0, 2, 1, true},
        {"a guitar on another voice", 0, 1, 1, true},
        {"a guitar with the switch off", 0, 2, 0, false},
        {"strings", 2, 2, 1, false},
        {"a sax", 4, 1, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CRuleSmithParamSet set;
        set.m_iCategory = c.category;
        set.m_iVoiceKind = c.voiceKind;
        set.Timbre().m_bFNois2 = c.on;
        std::string text;
        set.BuildRuleText(text);
        EXPECT_EQ(text.find("\n#set:111\n") != std::string::npos, c.written);
        EXPECT_EQ(text.find("\n#name:FretNoise2\n") != std::string::npos, c.written);
        // Other instruments have the switch turned off.
        EXPECT_EQ(set.Timbre().m_bFNois2, c.category == 0 ? c.on : 0);
    }
}

TEST(RuleSmithDataTimbreFretNoise, TheRandomNoiseIsALayerNoteBeforeEveryNoteItsRateLetsThrough)
{
    std::string notes;
    for (int i = 0; i < 4; ++i)
        notes += NoteLine(i + 1, i * 480, 60 + i, 240);
    struct Case {
        const char* name;
        double rate;
        std::vector<std::string> created;
    };
    const Case cases[] = {
        {"every note",
         1.0,
         {"CQuarnExpLayerNote1(1{:w1},1,0,-50,50,65,60,0,0,120)", "CQuarnExpLayerNote1(1{:w2},1,0,-50,50,65,60,0,0,120)",
          "CQuarnExpLayerNote1(1{:w3},1,0,-50,50,65,60,0,0,120)",
          "CQuarnExpLayerNote1(1{:w4},1,0,-50,50,65,60,0,0,120)"}},
        {"no note", 0.0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LumoGuitar g;
        g.Timbre().m_dFNois2Pro = c.rate;
        g.Timbre().m_cFNois2Rnd = 0;
        g.Timbre().m_sFNois2Vol = -4;
        analysis_test::SongRun run;
        ASSERT_EQ(run.Go(notes, ConversionText(g.set, {114, 111})), 0);
        EXPECT_EQ(Created(run.eng, "CQuarnExpLayerNote1"), c.created);
        EXPECT_EQ(run.eng.Prob(1, 111), c.rate * 100);
    }
}

// Two chords of three notes without strings, a bar apart; set 262 says the
// second changes its form. Register 9 bits: 23 tied, 26 erased.
TEST(RuleSmithDataTimbreFretNoise, AChangeOfChordFormSoundsARisingAndAFallingNoiseFromTheChordsMeanVelocity)
{
    const std::string notes = NoteLine(1, 0, 40, 480) + NoteLine(2, 0, 47, 480) + NoteLine(3, 0, 52, 480) +
                              NoteLine(4, 1920, 43, 480) + NoteLine(5, 1920, 50, 480) + NoteLine(6, 1920, 55, 480);
    const std::string velocities = analysis_test::SetRegisters("Key", {{43, 3, 10}, {50, 3, 15}, {55, 3, 50}});
    struct Case {
        const char* name;
        std::string marks;
        std::vector<std::string> created;
    };
    const Case cases[] = {
        // The gap of 1440 ticks after the previous chord makes a pair: the
        // rising noise where that chord ended, on the key above the one of
        // the lowest string (without strings: the second string's, 122), at
        // 0.8 of the chord's mean velocity (25), and the falling one 120
        // ticks later at 0.7 of that.
        {"played",
         "",
         {"CQuarnExpCreNote2(1{:w4},0,-1440,60,123,20,0)", "CQuarnExpCreNote2(1{:w4},0,-1320,60,122,14,0)"}},
        // The mean of the notes neither tied nor erased.
        {"one note left", MarkKeys(901, 26, {43}) + MarkKeys(902, 23, {50}),
         {"CQuarnExpCreNote2(1{:w4},0,-1440,60,123,40,0)", "CQuarnExpCreNote2(1{:w4},0,-1320,60,122,28,0)"}},
        // Nothing is left to give a velocity: no noise rather than one at 0.
        {"every note tied or erased", MarkKeys(901, 26, {43, 55}) + MarkKeys(902, 23, {50}), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LumoGuitar g;
        analysis_test::SongRun run;
        ASSERT_EQ(run.Go(notes, ConversionText(g.set, {114, 22, 127, 0, 110},
                                               velocities + ProbOnsets(262, {1920}) + c.marks)),
                  0);
        EXPECT_EQ(Created(run.eng, "CQuarnExpCreNote2"), c.created);
        EXPECT_EQ(run.eng.Prob(4, 110) > 0, !c.created.empty());
    }
}

TEST(RuleSmithDataTimbreFretNoise, TheHandMovesByTheMeanKeyDistanceOfTwoCloseChords)
{
    int no = 1;
    std::string notes;
    for (const auto& [tick, keys] : std::vector<std::pair<int, std::vector<int>>>{
             {0, {48, 52, 55}},    // the first chord
             {480, {53, 57, 60}},  // every note five keys up, no rest between
             {960, {53, 57, 62}},  // only one note changed
             {2880, {41, 45, 48}}, // after a rest
         })
        for (int key : keys)
            notes += NoteLine(no++, tick, key, 480);
    LumoGuitar g;
    analysis_test::SongRun run;
    ASSERT_EQ(run.Go(notes, ConversionText(g.set, {114, 22, 127, 19, 256})), 0);
    EXPECT_EQ(run.eng.Prob(1, 256), 0);
    EXPECT_NEAR(run.eng.Prob(4, 256), 5, 1e-9);
    EXPECT_EQ(run.eng.Prob(7, 256), 0);
    EXPECT_EQ(run.eng.Prob(10, 256), 0);
}

TEST(RuleSmithDataTimbreFretNoise, APhraseHeadGetsANoiseOnTheKeyOfItsLowestNoteAtHalfItsVelocity)
{
    // Each note follows a rest of more than 1.8 quarter notes; the noise
    // starts 120 ticks before it, lasts 120 and takes half the note's
    // velocity (64), on the note's string (none: 0).
    struct Case {
        int key;
        int noiseKey;
    };
    const Case cases[] = {{60, 123}, {59, 123}, {58, 124}, {55, 124}, {54, 120}, {50, 120},
                          {49, 121}, {45, 121}, {44, 122}, {40, 122}, {39, 123}};
    std::string notes;
    std::vector<std::string> expected;
    int no = 1;
    for (const Case& c : cases) {
        notes += NoteLine(no, (no - 1) * 3840, c.key, 240);
        expected.push_back("CQuarnExpCreNote2(1{:w" + std::to_string(no) + "},0,-120,120," +
                           std::to_string(c.noiseKey) + ",32,0)");
        ++no;
    }
    // A note right after another is no phrase head.
    notes += NoteLine(no, (no - 2) * 3840 + 480, 60, 240);
    LumoGuitar g;
    g.Timbre().m_bFretNoise3RndKeySw = 0;
    analysis_test::SongRun run;
    ASSERT_EQ(run.Go(notes, ConversionText(g.set, {114, 22, 127, 19, 35, 257})), 0);
    EXPECT_EQ(Created(run.eng, "CQuarnExpCreNote2"), expected);
}

} // namespace
