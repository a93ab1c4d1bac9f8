// The attack and release curves through the engine on small works: how key
// and velocity scale an attack, which rest makes set 213 or 214 open a note,
// which gap lets set 216 or 215 close it, and the Lumo brass chords of sets
// 189 and 188.

#include "BrassFixture.h"

#include <gtest/gtest.h>

using namespace brass_test;
using analysis_test::RuleText;
using analysis_test::Work;

namespace {

// At tempo 125 a millisecond is a tick.
constexpr double kTempo = 125;

// The analysis sets, then the Brass sets in the given order.
std::string EnvelopeRules(CRuleSmithParamSet& set, std::initializer_list<int> brass)
{
    std::string text = RuleText(set, {114, 127, 22, 24});
    for (int no : brass) {
        const Written w = WriteBrass(set.Brass(), no);
        EXPECT_EQ(w.result, 0) << no;
        text += w.text;
    }
    return text;
}

std::vector<std::string> Curves(const strings_test::StringsRun& r)
{
    return r.eng.Expressions("Debug");
}

TEST(RuleSmithDataBrassEnvelope, KeyAndVelocityScaleTheAttack)
{
    struct Case {
        const char* what;
        int key;
        int velocity;
        int length;
        std::vector<std::string> curves;
    };
    // Attack 150, delay 0.4 of it, start pitch -72, controllers -26 and -16
    // at key 58 and velocity 64; no random part.
    const Case cases[] = {
        {"at the references", 58, 64, 600,
         {"CQuarnExpPitchCrv2(1{:w1},1,60,150,-72,0,-5,14)",
          "CQuarnExpStresContCcNoteCrv(1{:w1},0,11,0,150,-26,0,-6,14)",
          "CQuarnExpStresContCcNoteCrv(1{:w1},0,74,0,150,-16,0,-6,14)"}},
        {"key 83 halves time, delay and pitch; the controllers at most by 0.7", 83, 64, 600,
         {"CQuarnExpPitchCrv2(1{:w1},1,15,75,-36,0,-5,14)",
          "CQuarnExpStresContCcNoteCrv(1{:w1},0,11,0,75,-7,0,-6,14)",
          "CQuarnExpStresContCcNoteCrv(1{:w1},0,74,0,75,-4,0,-6,14)"}},
        {"a key below the reference is not scaled", 40, 64, 600,
         {"CQuarnExpPitchCrv2(1{:w1},1,60,150,-72,0,-5,14)",
          "CQuarnExpStresContCcNoteCrv(1{:w1},0,11,0,150,-26,0,-6,14)",
          "CQuarnExpStresContCcNoteCrv(1{:w1},0,74,0,150,-16,0,-6,14)"}},
        {"a louder note attacks faster and shallower", 58, 80, 600,
         {"CQuarnExpPitchCrv2(1{:w1},1,42,106,-72,0,-5,14)",
          "CQuarnExpStresContCcNoteCrv(1{:w1},0,11,0,106,-13,0,-6,14)",
          "CQuarnExpStresContCcNoteCrv(1{:w1},0,74,0,106,-8,0,-6,14)"}},
        {"a soft note at most a tenth slower and deeper", 58, 40, 600,
         {"CQuarnExpPitchCrv2(1{:w1},1,66,165,-72,0,-5,14)",
          "CQuarnExpStresContCcNoteCrv(1{:w1},0,11,0,165,-28,0,-6,14)",
          "CQuarnExpStresContCcNoteCrv(1{:w1},0,74,0,165,-17,0,-6,14)"}},
        {"an attack longer than the note ends a step before it", 58, 64, 100,
         {"CQuarnExpPitchCrv2(1{:w1},1,34,86,-72,0,-5,14)",
          "CQuarnExpStresContCcNoteCrv(1{:w1},0,11,0,86,-26,0,-6,14)",
          "CQuarnExpStresContCcNoteCrv(1{:w1},0,74,0,86,-16,0,-6,14)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CRuleSmithParamSet set;
        set.m_iCategory = 3;
        set.Brass().m_iTrpEgRnd = 0;
        strings_test::StringsRun r(kTempo);
        // After a rest of 480 ticks.
        ASSERT_EQ(r.Go("w1:1/2/0, Note, " + std::to_string(c.key) + ", " + std::to_string(c.length) + "\n",
                       EnvelopeRules(set, {213, 214}), {c.velocity}),
                  0);
        EXPECT_EQ(Curves(r), c.curves);
        EXPECT_EQ(r.eng.Prob(1, 214), 0);
    }
}

TEST(RuleSmithDataBrassEnvelope, TheSecondAttackTakesTheRestAndNeverSlowsASoftNote)
{
    struct Case {
        const char* what;
        int gap; // before the second note; the first starts the part
        double second213;
    };
    for (const Case c : {Case{"a rest of the release time", 110, 1}, Case{"one tick less", 109, 0}}) {
        SCOPED_TRACE(c.what);
        CRuleSmithParamSet set;
        set.Brass().m_iTrpEgRnd = 0;
        strings_test::StringsRun r(kTempo);
        ASSERT_EQ(r.Go("w1:1/1/0, Note, 58, 240\nw2:1/1/" + std::to_string(240 + c.gap) + ", Note, 58, 240\n",
                       EnvelopeRules(set, {213, 214}), {40, 64}),
                  0);
        // The first note has no rest before it: the weaker attack, at half
        // the time and start values, not slowed by its low velocity.
        EXPECT_EQ(r.eng.Prob(1, 213), 0);
        EXPECT_EQ(r.eng.Prob(1, 214), 1);
        EXPECT_EQ(r.eng.Prob(2, 213), c.second213);
        EXPECT_EQ(r.eng.Prob(2, 214), 1 - c.second213);
        const std::vector<std::string> first = {"CQuarnExpPitchCrv2(1{:w1},1,10,75,-36,0,-5,14)",
                                                "CQuarnExpStresContCcNoteCrv(1{:w1},0,11,0,75,-13,0,-6,14)",
                                                "CQuarnExpStresContCcNoteCrv(1{:w1},0,74,0,75,-8,0,-6,14)"};
        std::vector<std::string> curves;
        for (const std::string& e : Curves(r))
            if (e.find("{:w1}") != std::string::npos)
                curves.push_back(e);
        EXPECT_EQ(curves, first);
    }
}

// A player's release before a rest: the fade takes the release time (110
// ms, a tick each at tempo 125) at most and never more than two fifths of
// the rest, its end values scaled by the share of the full release it
// gets; the rest of the gap stays silent, the player's breath.
TEST(RuleSmithDataBrassEnvelope, AReleaseLeavesTheRestABreath)
{
    struct Case {
        const char* what;
        int gap; // -1: no next note
        double full, shortened;
        int length;
        std::vector<std::string> curves;
    };
    const Case cases[] = {
        {"the last note", -1, 1, 0, 350,
         {"CQuarnExpPitchCrv2(1{:w1},1,240,350,0,67,-4,10)",
          "CQuarnExpStresContCcNoteCrv(1{:w1},0,11,240,317,0,-72,4,10)",
          "CQuarnExpStresContCcNoteCrv(1{:w1},0,74,240,317,0,-24,4,10)"}},
        {"a rest two and a half release times long", 275, 1, 0, 350,
         {"CQuarnExpPitchCrv2(1{:w1},1,240,350,0,67,-4,10)",
          "CQuarnExpStresContCcNoteCrv(1{:w1},0,11,240,317,0,-72,4,10)",
          "CQuarnExpStresContCcNoteCrv(1{:w1},0,74,240,317,0,-24,4,10)"}},
        // 44 of 110: the end values at 0.4 of theirs.
        {"a rest of the release time", 110, 1, 0, 284,
         {"CQuarnExpPitchCrv2(1{:w1},1,240,284,0,26,-4,10)",
          "CQuarnExpStresContCcNoteCrv(1{:w1},0,11,240,270,0,-28,4,10)",
          "CQuarnExpStresContCcNoteCrv(1{:w1},0,74,240,270,0,-9,4,10)"}},
        // 24 of 110.
        {"a rest of 60", 60, 0, 1, 264,
         {"CQuarnExpPitchCrv2(1{:w1},1,240,264,0,14,-4,10)",
          "CQuarnExpStresContCcNoteCrv(1{:w1},0,11,240,256,0,-15,4,10)",
          "CQuarnExpStresContCcNoteCrv(1{:w1},0,74,240,256,0,-5,4,10)"}},
        // 10.4: a little more than one 10 ms step.
        {"a rest of 26", 26, 0, 1, 250,
         {"CQuarnExpPitchCrv2(1{:w1},1,240,250,0,6,-4,10)",
          "CQuarnExpStresContCcNoteCrv(1{:w1},0,11,240,247,0,-6,4,10)",
          "CQuarnExpStresContCcNoteCrv(1{:w1},0,74,240,247,0,-2,4,10)"}},
        {"a rest of 25 is too short for any release", 25, 0, 0, 240, {}},
        {"notes that touch", 0, 0, 0, 240, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CRuleSmithParamSet set;
        strings_test::StringsRun r(kTempo);
        std::string notes = "w1:1/1/0, Note, 58, 240\n";
        if (c.gap >= 0)
            notes += "w2:1/1/" + std::to_string(240 + c.gap) + ", Note, 60, 240\n";
        ASSERT_EQ(r.Go(notes, EnvelopeRules(set, {215, 216})), 0);
        EXPECT_EQ(r.eng.Prob(1, 216), c.full);
        EXPECT_EQ(r.eng.Prob(1, 215), c.shortened);
        EXPECT_EQ(r.eng.Reg(1, 1), c.length);
        std::vector<std::string> curves;
        for (const std::string& e : Curves(r))
            if (e.find("{:w1}") != std::string::npos)
                curves.push_back(e);
        EXPECT_EQ(curves, c.curves);
        if (c.gap >= 0) {
            EXPECT_EQ(r.eng.Prob(2, 216), 1) << "the last note";
            EXPECT_EQ(r.eng.Prob(2, 215), 0);
        }
    }
}

// A note of key 50 starts the part; after a rest a chord of key 60 (2000
// ticks) and key 64 follows at tick 210. The group time is 480 ticks.
TEST(RuleSmithDataBrassEnvelope, ALongLumoChordOpensOnItsShortestAndClosesOnItsLongestNote)
{
    struct Case {
        const char* what;
        int rest;
        int shortest;
        int next; // onset of a next chord; 0 for none
        bool attack, release;
    };
    const Case cases[] = {
        {"a rest of the release time and 3.8 group times and a tick", 110, 1825, 0, true, true},
        {"exactly 3.8 group times", 110, 1824, 0, false, true},
        {"one tick less rest", 109, 1825, 0, false, true},
        {"a next chord twice the release time after the longest note", 110, 1825, 2430, true, true},
        {"a next chord a tick sooner", 110, 1825, 2429, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CRuleSmithParamSet set;
        set.m_iCategory = 3;
        set.m_iVoiceKind = 2;
        set.Brass().m_iLumoBrassAtkRnd = 0;
        strings_test::StringsRun r(kTempo);
        const int onset = 100 + c.rest;
        std::string notes = "w1:1/1/0, Note, 50, 100\nw2:1/1/" + std::to_string(onset) + ", Note, 60, 2000\nw3:1/1/" +
                            std::to_string(onset) + ", Note, 64, " + std::to_string(c.shortest) + "\n";
        if (c.next)
            notes += "w4:1/1/" + std::to_string(c.next) + ", Note, 62, 100\n";
        ASSERT_EQ(r.Go(notes, EnvelopeRules(set, {188, 189}), {64, 64, 64}), 0);
        std::vector<std::string> expected;
        // Attack 880 ms shortened by the key (64 is six above 58): only
        // controller 11, since the start pitch and controller 74 are 0.
        if (c.release)
            expected.push_back("CQuarnExpStresContCcNoteCrv(1{:w2},0,11,1780,2110,0,-72,10,10)");
        if (c.release)
            expected.push_back("CQuarnExpStresContCcNoteCrv(1{:w2},0,74,2000,2110,0,0,10,10)");
        if (c.attack)
            expected.push_back("CQuarnExpStresContCcNoteCrv(1{:w3},0,11,0,774,-120,0,0,14)");
        EXPECT_EQ(Curves(r), expected);
        EXPECT_EQ(r.eng.Reg(2, 1), c.release ? 2110 : 2000);
        EXPECT_EQ(r.eng.Prob(3, 189), 0) << "only the chord's first note";
    }
}

// A preset may hold a time far beyond what a statement's whole number takes:
// it is written held to 32 bits.
TEST(RuleSmithDataBrassEnvelope, TimesBeyondThirtyTwoBitsAreWrittenHeldToThem)
{
    CRuleSmithParamSet set;
    set.Brass().m_dLumoBrassRlsRtTime = 3.1e73;
    set.Brass().m_dLumoBrassAtkAtTime = -1e300;
    std::string text;
    for (int no : {188, 189}) {
        const Written w = WriteBrass(set.Brass(), no);
        EXPECT_EQ(w.result, 0) << no;
        text += w.text;
    }
    EXPECT_NE(text.find(":2147483647  ; release, ms"), std::string::npos) << text;
    EXPECT_NE(text.find(":-2147483648  ; attack end, ms"), std::string::npos) << text;
}

} // namespace
