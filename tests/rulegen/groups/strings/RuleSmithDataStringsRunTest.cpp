// Strings sets run through the engine on small works: the programme changes
// around the upper-key range, the break points of the glissando-down
// subroutine, the trill evaluation, the tremolo programme's banks and the
// dynamics layer of a phrase head.

#include "StringsFixture.h"

#include <gtest/gtest.h>

using namespace strings_test;
using analysis_test::AnalysisEngine;
using analysis_test::RuleText;
using analysis_test::Work;

namespace {

// The rule text of the analysis sets (127 the chord set of the analysis
// fixture) followed by the Strings subroutines and sets, in the order given.
std::string Rules(CRuleSmithParamSet& set, std::initializer_list<int> analysis, std::initializer_list<int> subs,
                  std::initializer_list<int> sets)
{
    std::string text = RuleText(set, analysis);
    for (int no : subs)
        text += Write(set.Strings(), no, true).text;
    for (int no : sets) {
        const Written w = Write(set.Strings(), no);
        EXPECT_EQ(w.result, 0) << no;
        text += w.text;
    }
    return text;
}

TEST(RuleSmithDataStringsRun, ChordsInTheUpperRangeGoToTheTracksOwnVoiceAndBack)
{
    CRuleSmithParamSet set;
    const std::string rule = Rules(set, {114, 127}, {}, {296, 297, 298, 299});
    // A single chord reaching key 96 between two low ones: a change to the
    // track's voice one tick before it, and back to the Lumo voice one tick
    // after its onset.
    {
        StringsRun r;
        r.song.m_pro = 40;
        ASSERT_EQ(r.Go("w1:1/1/0, Note, 60, 240\nw2:1/2/0, Note, 60, 240\nw3:1/2/0, Note, 96, 240\n"
                       "w4:1/3/0, Note, 62, 240\n",
                       rule),
                  0);
        EXPECT_EQ(r.Programs(), (std::vector<std::string>{"CQuarnExpInitPro3(1{:w2},-1,0,0,40)",
                                                           "CQuarnExpInitPro3(1{:w3},1,8,0,48)"}));
        const double outside[] = {1, 0, 0, 1};
        for (DWORD n = 1; n <= 4; ++n)
            EXPECT_EQ(r.eng.Prob(n, 299), outside[n - 1]) << n;
    }
    // At the end of the part: no way back; key 95 stays below the range.
    {
        StringsRun r;
        ASSERT_EQ(r.Go("w1:1/1/0, Note, 95, 240\nw2:1/2/0, Note, 97, 240\n", rule), 0);
        EXPECT_EQ(r.Programs(), (std::vector<std::string>{"CQuarnExpInitPro3(1{:w2},-1,0,0,48)"}));
        EXPECT_EQ(r.eng.Prob(1, 296), 0);
        EXPECT_EQ(r.eng.Prob(2, 299), 0);
    }
}

TEST(RuleSmithDataStringsRun, ABreakPointIsPassedOnlyByAHigherKey)
{
    // Keys that do not rise make the full length jump at key 60: a note on
    // the break point takes the segment below it and the one after (1100
    // ticks), a note one key higher only the last segment (100 ticks).
    const std::string probe = "\n#set:900\n#name:probe\n#dir:0\n#sub25(1, 1, &_val1, &_val27)\n#prob:_val1\n";
    struct Case {
        int key;
        double candidate;
    };
    for (const Case c : {Case{60, 2}, Case{61, 0}}) {
        SCOPED_TRACE(c.key);
        CRuleSmithParamSet set;
        CRuleSmithDataStrings& g = set.Strings();
        g.m_cChangeGlissDownFullBp2Key = 60;
        g.m_cChangeGlissDownFullBp3Key = 40;
        g.m_ulChangeGlissDownFullBp2Dur = 1000;
        g.m_ulChangeGlissDownFullBp3Dur = 100;
        g.m_ulChangeGlissDownFullBp4Dur = 100;
        StringsRun r;
        ASSERT_EQ(r.Go("w1:1/1/0, Note, " + std::to_string(c.key) + ", 500\n",
                       Rules(set, {114, 127}, {25}, {}) + probe),
                  0);
        // No next chord: the note is past the garbage length and gets 2.
        EXPECT_EQ(r.eng.Prob(1, 900), c.candidate);
    }
    // With the default break points the length runs on without a jump.
    CRuleSmithParamSet set;
    StringsRun r;
    ASSERT_EQ(r.Go("w1:1/1/0, Note, 49, 124\nw2:1/3/0, Note, 49, 126\n", Rules(set, {114, 127}, {25}, {}) + probe),
              0);
    EXPECT_EQ(r.eng.Prob(1, 900), 1) << "124 below the full length of 125";
    EXPECT_EQ(r.eng.Prob(2, 900), 0) << "126 past the full 125";
}

// A glissando down or a spiccato stroke at key 60 from tick 0, with a next
// note at `next` or none: the subroutine's wave sounds its longest length
// (1373 ticks for the glissando, 650 for the spiccato, at tempo 120, more
// ticks as fast), and before a next note ends two thirds into the rest at
// the latest, where it ran up to the next note.
TEST(RuleSmithDataStringsRun, ALayersWaveLeavesTheRestABreath)
{
    const std::string probe = "\n#set:900\n#name:probe\n#dir:0\n#sub%d(1, 1, &_val1, &_val27)\n"
                              "#func1:CQuarnSrchBreak( _val1)\n#prob:1\n"
                              "#func2:CQuarnSrchPutNoteInfoType( 1, _thisEvnt, 1, _val27)\n";
    struct Case {
        const char* what;
        int sub;
        double tempo;
        int length, next, gate;
    };
    const Case cases[] = {
        {"glissando down, nothing after it", 25, 120, 112, 0, 1373},
        // 1112 - 1000 / 3; the wave ran to the next note at 1112.
        {"glissando down before a rest of 1000", 25, 120, 112, 1112, 778},
        {"a rest long enough for the whole wave", 25, 120, 112, 2400, 1373},
        // The wave of 2288 ticks at tempo 200 ran to the next note.
        {"glissando down at tempo 200", 25, 200, 187, 1600, 1129},
        {"spiccato ff a quarter apart", 26, 120, 120, 480, 360},
        {"spiccato f an eighth apart", 27, 120, 150, 240, 210},
        {"spiccato f at tempo 200", 27, 200, 200, 400, 333},
        {"a stroke written past the next note ends at it", 27, 120, 200, 150, 150},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CRuleSmithParamSet set;
        StringsRun r(c.tempo);
        std::string notes = "w1:1/1/0, Note, 60, " + std::to_string(c.length) + "\n";
        if (c.next)
            notes += "w2:1/1/" + std::to_string(c.next) + ", Note, 64, 100\n";
        char text[256];
        std::snprintf(text, sizeof text, probe.c_str(), c.sub);
        ASSERT_EQ(r.Go(notes, Rules(set, {114, 127}, {c.sub}, {}) + text), 0);
        EXPECT_EQ(r.eng.Prob(1, 900), 1) << "the note takes the layer";
        EXPECT_EQ(r.eng.Reg(1, 1), c.gate);
    }
}

TEST(RuleSmithDataStringsRun, ATrillNeedsBothNeighbouringChordsWithinTheLimit)
{
    // Five single notes alternating two keys at tempo 120: the limit is
    // 107.52 ticks.
    struct Case {
        int before;
        int after;
        double trill;
    };
    for (const Case c : {Case{100, 100, 1}, Case{100, 110, 0}, Case{110, 100, 0}, Case{107, 107, 1}}) {
        SCOPED_TRACE(testing::Message() << c.before << " " << c.after);
        CRuleSmithParamSet set;
        const int times[] = {0, c.before, 2 * c.before, 2 * c.before + c.after, 2 * c.before + 2 * c.after};
        std::string notes;
        for (int i = 0; i < 5; ++i) {
            const int dur = i < 4 ? times[i + 1] - times[i] : c.after;
            notes += "w" + std::to_string(i + 1) + ":1/1/" + std::to_string(times[i]) + ", Note, " +
                     std::to_string(i % 2 ? 62 : 60) + ", " + std::to_string(dur) + "\n";
        }
        StringsRun r;
        ASSERT_EQ(r.Go(notes, Rules(set, {114, 127, 22, 35}, {}, {296, 299, 499, 497})), 0);
        EXPECT_EQ(r.eng.Prob(3, 497), c.trill);
    }
}

TEST(RuleSmithDataStringsRun, TheTremoloProgrammeIsTakenOnItsOwnBanks)
{
    struct Case {
        int pro;
        int msb;
        int lsb;
        bool taken;
    };
    const Case cases[] = {{44, 0, 0, true},    {44, 0, 112, true}, {44, 0, 113, true}, {44, 121, 0, true},
                          {44, 0, 1, false},   {44, 1, 0, false},  {43, 0, 0, false},  {44, 121, 112, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.pro << "/" << c.msb << "/" << c.lsb);
        CRuleSmithParamSet set;
        StringsRun r;
        r.song.m_pro = BYTE(c.pro);
        r.song.m_msb = BYTE(c.msb);
        r.song.m_lsb = BYTE(c.lsb);
        // 3.8 group times of 480 ticks at tempo 120 are 1824 ticks.
        ASSERT_EQ(r.Go("w1:1/1/0, Note, 60, 1825\n", Rules(set, {114, 127, 22}, {}, {296, 299, 457})), 0);
        EXPECT_EQ(r.eng.Prob(1, 457), c.taken ? 1 : 0);
        EXPECT_EQ(r.eng.Reg(1, 6), c.taken ? 6 : 0);
    }
    CRuleSmithParamSet set;
    StringsRun r;
    r.song.m_pro = 44;
    ASSERT_EQ(r.Go("w1:1/1/0, Note, 60, 1824\n", Rules(set, {114, 127, 22}, {}, {296, 299, 457})), 0);
    EXPECT_EQ(r.eng.Prob(1, 457), 0) << "not longer than 3.8 group times";
}

TEST(RuleSmithDataStringsRun, AChordsVelocityChangesWithItsSize)
{
    // Sizes 1, 3 and 10: the change of the size on every note up to the
    // eighth of the chord, through the note information back into the note.
    struct Case {
        int size;
        int change;
    };
    for (const Case c : {Case{1, 0}, Case{3, -9}, Case{10, -12}}) {
        SCOPED_TRACE(c.size);
        CRuleSmithParamSet set;
        set.Strings().m_cStrVeloChordNumVelo1 = 0;
        std::string notes;
        std::vector<int> velocities;
        for (int i = 0; i < c.size; ++i) {
            notes += "w" + std::to_string(i + 1) + ":1/1/0, Note, " + std::to_string(60 + 2 * i) + ", 240\n";
            velocities.push_back(50 + i);
        }
        notes += "w" + std::to_string(c.size + 1) + ":1/3/0, Note, 40, 240\n";
        velocities.push_back(5);
        std::string rule = Rules(set, {114, 127}, {}, {});
        set.Stroke().MakeGetChordEvnt();
        rule += *set.Stroke().GetRuleText() + Write(set.Strings(), 107).text + analysis_test::Generate(set, 126).text;
        StringsRun r;
        ASSERT_EQ(r.eng.Load(Work(notes), rule), 0);
        for (size_t n = 0; n < velocities.size(); ++n)
            r.eng.Evnt(DWORD(n + 1))->SetPost2(static_cast<BYTE>(velocities[n]));
        ASSERT_EQ(r.eng.RunAll(), 0);
        for (int i = 0; i < c.size; ++i)
            EXPECT_EQ(r.eng.Reg(DWORD(i + 1), 3), 50 + i + (i < 8 ? c.change : 0)) << "note " << i + 1;
        // A single note of velocity 5 after the chord keeps it.
        EXPECT_EQ(r.eng.Reg(DWORD(c.size + 1), 3), 5);
    }
}

// The part's key range as the fingering group leaves it: mean key on the
// first note, highest and lowest key in global values 0 and 1.
std::string KeyRange(int mean, int highest, int lowest)
{
    return "\n#set:400\n#name:range\n#dir:0\n#func1:CQuarnSrchPutGlobal( 0, " + std::to_string(highest) +
           ")\n#func2:CQuarnSrchPutGlobal( 1, " + std::to_string(lowest) +
           ")\n#func3:CQuarnSrchIsWrkPre( _thisEvnt, &_val1)\n#val2:1 - _val1\n#func4:CQuarnSrchBreak( _val2)\n"
           "#prob:" +
           std::to_string(mean) + "\n";
}

TEST(RuleSmithDataStringsRun, AChoirPartMovesByOctavesIntoItsRange)
{
    // Thresholds 60 and 72, limits 36 and 95.
    struct Case {
        const char* what;
        int mean, highest, lowest;
        bool boys;
        double decision;
        int shift;
    };
    const Case cases[] = {
        {"low part up two octaves", 48, 55, 40, false, 21, 24},
        {"up two octaves planned, one as the highest key allows", 40, 80, 30, false, 11, 12},
        {"high part down two octaves", 84, 90, 78, false, 22, -24},
        {"inside the band", 66, 70, 60, false, 0, 0},
        {"a boys voice two octaves lower anyway", 66, 70, 60, true, 0, -24},
        {"a boys voice up two and down two", 48, 55, 40, true, 21, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CRuleSmithParamSet set;
        set.Strings().m_bPopVocalBoys = c.boys;
        const std::string rule = Rules(set, {114, 127}, {}, {}) + KeyRange(c.mean, c.highest, c.lowest) +
                                 Write(set.Strings(), 9).text + Write(set.Strings(), 25).text;
        StringsRun r;
        ASSERT_EQ(r.Go("w1:1/1/0, Note, 60, 240\nw2:1/2/0, Note, 64, 240\n", rule), 0);
        EXPECT_EQ(r.eng.Prob(1, 9), c.decision);
        EXPECT_EQ(r.eng.Reg(1, 2), 60 + c.shift);
        EXPECT_EQ(r.eng.Reg(2, 2), 64 + c.shift);
    }
}

TEST(RuleSmithDataStringsRun, AShortDetachedNoteJoinsTheAaaLayerOfItsChord)
{
    struct Case {
        const char* what;
        std::string notes;
        int openKeys;  // notes of key 64 or more start on the Aaa layer
        int layer;     // of the note of key 60
    };
    const Case cases[] = {
        {"half the chord on Aaa", "w1:1/1/0, Note, 60, 200\nw2:1/1/0, Note, 64, 200\nw3:1/3/0, Note, 60, 200\n", 64, 6},
        {"none of the chord on Aaa", "w1:1/1/0, Note, 60, 200\nw2:1/1/0, Note, 64, 200\nw3:1/3/0, Note, 60, 200\n",
         128, 0},
        {"no gap after it", "w1:1/1/0, Note, 60, 940\nw2:1/1/0, Note, 64, 200\nw3:1/3/0, Note, 60, 200\n", 64, 0},
        {"no next chord", "w1:1/1/0, Note, 60, 200\nw2:1/1/0, Note, 64, 200\n", 64, 0},
        {"the next chord too close", "w1:1/1/0, Note, 60, 100\nw2:1/1/0, Note, 64, 100\nw3:1/1/200, Note, 60, 200\n",
         64, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CRuleSmithParamSet set;
        std::string aaa = "\n#set:900\n#name:aaa\n#dir:0\n#func1:CQuarnSrchValMore( _thisEvnt.Key, " +
                          std::to_string(c.openKeys - 1) +
                          ", &_val1)\n#func2:CQuarnSrchPutNoteInfoType( _val1, _thisEvnt, 6, 6)\n";
        StringsRun r;
        ASSERT_EQ(r.Go(c.notes, Rules(set, {114, 127}, {}, {}) + aaa + Write(set.Strings(), 10).text), 0);
        EXPECT_EQ(r.eng.Reg(1, 6), c.layer);
    }
}

TEST(RuleSmithDataStringsRun, ShortSyllablesLastTheirMinimumUpToTheNextNoteOfTheirKey)
{
    // Layer 0 is the third syllable: 0.292 quarter notes (140 ticks at
    // tempo 120), notes up to 29 ticks are stray.
    struct Case {
        const char* what;
        std::string notes;
        int length;
    };
    const Case cases[] = {
        {"lengthened", "w1:1/1/0, Note, 60, 100\n", 140},
        {"up to the next note of the key", "w1:1/1/0, Note, 60, 100\nw2:1/1/120, Note, 60, 100\n", 120},
        {"another key does not stop it", "w1:1/1/0, Note, 60, 100\nw2:1/1/120, Note, 62, 100\n", 140},
        {"already long", "w1:1/1/0, Note, 60, 150\n", 150},
        {"stray", "w1:1/1/0, Note, 60, 29\n", 29},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CRuleSmithParamSet set;
        StringsRun r;
        ASSERT_EQ(r.Go(c.notes, Rules(set, {114, 127}, {28}, {296, 299, 18})), 0);
        EXPECT_EQ(r.eng.Reg(1, 1), c.length);
    }
}

TEST(RuleSmithDataStringsRun, TheSyllableCycleCountsToEightAndRestartsAfterARest)
{
    // Eleven connected notes, then a rest of three beats and a twelfth.
    std::string notes;
    for (int i = 0; i < 11; ++i)
        notes += "w" + std::to_string(i + 1) + ":" + std::to_string(1 + i / 4) + "/" + std::to_string(1 + i % 4) +
                 "/0, Note, 60, 480\n";
    notes += "w12:5/1/0, Note, 60, 480\n";
    CRuleSmithParamSet set;
    const signed char fast[9] = {1, 2, 4, 6, 4, 6, 4, 2, 11};
    std::copy(fast, fast + 9, set.Strings().m_cPopVocalLumoNo1);
    set.Strings().m_ulPopVocalTempoThre = 100;
    StringsRun r;
    ASSERT_EQ(r.Go(notes, Rules(set, {114, 127, 22, 19, 36}, {}, {302, 303})), 0);
    const double positions[] = {1, 2, 3, 4, 5, 6, 7, 8, 1, 2, 3, 1};
    for (DWORD n = 1; n <= 12; ++n) {
        EXPECT_EQ(r.eng.Prob(n, 302), positions[n - 1]) << n;
        // Tempo 120 is above the threshold: the standard table.
        EXPECT_EQ(r.eng.Reg(n, 6), fast[int(positions[n - 1]) - 1]) << n;
    }
}

TEST(RuleSmithDataStringsRun, ABreathNoteOpensEachChordOfTheCycle)
{
    // A two-note chord at position 1 (loudest 127, shortest 300 ticks), a
    // single note at position 2 (velocity 10, 20 ticks).
    CRuleSmithParamSet set;
    StringsRun r;
    ASSERT_EQ(r.Go("w1:1/1/0, Note, 60, 300\nw2:1/1/0, Note, 64, 400\nw3:1/2/0, Note, 62, 20\n",
                   Rules(set, {114, 127, 22, 19, 36}, {}, {296, 299, 302, 306}), {127, 90, 10}),
              0);
    std::vector<std::string> created;
    for (const std::string& e : r.eng.Expressions())
        if (e.find("CreNote") != std::string::npos)
            created.push_back(e);
    // Velocity 63.5 maps to (63.5 - 1) * 29 / 126 + 1 = 15.4; 5 to 1.9.
    EXPECT_EQ(created, (std::vector<std::string>{"CQuarnExpCreNote(1{:w1},0,0,300,100,15)",
                                                  "CQuarnExpCreNote(1{:w3},0,0,60,101,1)"}));
}

TEST(RuleSmithDataStringsRun, APhraseHeadTakesItsDynamicsLayer)
{
    // The first note always begins a phrase. Tempo 120, a group time of 480:
    // a next chord within 0.51 group times (244.8 ticks) makes it f, a quiet
    // note (below 61) whose next chord lies more than a bar away p, the rest mf.
    struct Case {
        const char* what;
        int velocity;
        const char* next;
        int layer;
    };
    const Case cases[] = {
        {"close next chord", 80, "1/1/240", 3},
        {"close but quiet", 40, "1/1/240", 2},
        {"quiet, next chord past the bar", 40, "2/1/1", 1},
        {"quiet, next chord within the bar", 40, "1/4/0", 2},
        {"loud, far", 80, "2/1/1", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CRuleSmithParamSet set;
        StringsRun r;
        ASSERT_EQ(r.Go(std::string("w1:1/1/0, Note, 60, 200\nw2:") + c.next + ", Note, 62, 200\n",
                       Rules(set, {114, 127, 22, 19}, {}, {193, 194, 195, 196, 197, 198, 199}), {c.velocity, 80}),
                  0);
        EXPECT_EQ(r.eng.Prob(1, 198), 1);
        EXPECT_EQ(r.eng.Prob(1, 199), 1);
        EXPECT_EQ(r.eng.Reg(1, 6), c.layer);
    }
}

} // namespace
