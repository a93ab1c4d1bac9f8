// What the Brass group writes for its sets: every set in full with the
// defaults (and the variants the golden text names), then how members, the
// instrument category and the voice mode change single statements.

#include "BrassFixture.h"
#include "GoldenBrassSetsText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <sstream>

using namespace brass_test;
using strings_test::LineOf;

namespace {

TEST(RuleSmithDataBrassSetsText, EverySetWritesItsStatementsInOrder)
{
    const auto golden = analysis_test::ReadGoldenSections(GoldenBrassSetsText());
    ASSERT_FALSE(golden.empty());
    for (const auto& [key, lines] : golden) {
        SCOPED_TRACE(key);
        const Variant v = ParseVariant(key);
        const Written w = WriteVariant(v);
        EXPECT_EQ(w.result, 0);
        EXPECT_EQ(Squeezed(w.lines), Squeezed(lines));
        EXPECT_EQ(w.text.substr(0, 2), "\n\n");
        EXPECT_EQ(w.text.back(), '\n');
        EXPECT_EQ(w.no, v.no);
        EXPECT_EQ(lines.front(), "#set:" + std::to_string(v.no));
        // The group's name is the "#name:" line's, except that set 482
        // keeps "ChangeAttack" for the trumpet's straight layer too.
        const std::string name = lines[1].substr(6);
        EXPECT_EQ(w.name, v.no == 482 ? "ChangeAttack" : name);
        std::istringstream in(w.text);
        for (std::string l; std::getline(in, l);) {
            if (!l.empty() && l[0] == ';') {
                EXPECT_TRUE(std::all_of(l.begin(), l.end(), [](char ch) { return (ch & 0x80) == 0; })) << l;
            }
        }
    }
}

TEST(RuleSmithDataBrassSetsText, NumbersOfOtherGroupsAnswerOneAndKeepTheText)
{
    CRuleSmithParamSet set;
    CRuleSmithDataBrass& g = set.Brass();
    ASSERT_EQ(g.GenerateSet(221), 0);
    const std::string before = *g.GetRuleText();
    for (int no : {0, 22, 127, 187, 190, 209, 218, 220, 412, 475, 496, 600, -1}) {
        SCOPED_TRACE(no);
        EXPECT_EQ(g.GenerateSet(no), 1);
        EXPECT_EQ(*g.GetRuleText(), before);
        EXPECT_EQ(g.GetSetNo(), 221);
    }
}

TEST(RuleSmithDataBrassSetsText, MembersAreFormattedWhereTheSetsUseThem)
{
    using B = CRuleSmithDataBrass;
    struct Case {
        const char* what;
        std::function<void(B&)> change;
        int no;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"a release of 110.9 ms is cut", [](B& g) { g.m_dLumoBrassRlsRtTime = 110.9; }, 188, {"#val1:110"}},
        {"the same release as the rest before a chord", [](B& g) { g.m_dLumoBrassRlsRtTime = 110.9; }, 189,
         {"#val8:110"}},
        {"the attack time is cut", [](B& g) { g.m_dLumoBrassAtkAtTime = 99.99; }, 189, {"#val1:99"}},
        {"the brass release is rounded", [](B& g) { g.m_dTrpEgRtTime = 110.9; }, 213, {"#val8:111"}},
        {"the brass attack is rounded", [](B& g) { g.m_dTrpEgAtTime = 149.5; }, 213, {"#val1:150"}},
        {"the second attack scales its start values and cuts them", [](B& g) { g.m_dTrpEgAt2Efct = 0.3; }, 214,
         {"#val1: 45", "#val5:-21", "#val6:-7", "#val7:-4"}},
        {"the second attack's curve is five wide", [](B& g) { g.m_cTrpEgAtPbCrv = 12; }, 214, {"#val3:   12"}},
        {"key scaling four decimals", [](B& g) { g.m_dTrpEgKscTimePb = 0.12345; }, 213, {"#val18: 0.1235"}},
        {"a key above 127 is read as a byte", [](B& g) { g.m_byTrpEgKscKey = 200; }, 213, {"#val17:200"}},
        {"release end values", [](B& g) { g.m_iTrpEgRtPbAdd = -5; }, 216, {"#val5:-5", "#val2: 0.70"}},
        {"the short release takes the same values", [](B& g) { g.m_iTrpEgRtLpfAdd = 3; }, 215, {"#val7:3"}},
        {"legato gaps", [](B& g) { g.m_ulLegatoGap = 100; g.m_ulLegatoGapMrgn = 0xFFFFFFFF; }, 413,
         {"#val9:100", "#val10:-1"}},
        {"legato factors", [](B& g) { g.m_dLegatoVeloMul = 12.5; g.m_dLegatoVeloMul2 = -0.5; }, 419,
         {"#val8:12.50", "#val12:-0.50"}},
        {"valve keys signed", [](B& g) { g.m_cTrpValveKeyMin = static_cast<signed char>(200); g.m_cTrpValveKeyRng = 3; },
         429, {"#func3:CQuarnSrchRnd( 3, &_val7)", "#val5:-56 + _val7 + 3"}},
        {"valve velocity and length", [](B& g) { g.m_cTrpValveVelo = 7; g.m_ulTrpValveDur = 90; }, 429,
         {"#val8:7", "#val22:90"}},
        {"fade-in values", [](B& g) {
             g.m_ulFadeinBreathNoiseArea = 300;
             g.m_ulFadeinBreathNoiseDur = 200;
             g.m_cFadeinBreathNoiseVelo = 33;
             g.m_iFadeinBreathNoiseTime = 15;
         },
         446, {"#val23:300", "#func16:CQuarnSrchSelType( 1, 200, _val2, &_val18)", "#val19:33", "#val20:15"}},
        {"breath values", [](B& g) {
             g.m_ulTrpBreathNoiseGapMax = 1000;
             g.m_ulTrpBreathNoiseGapMin = 300;
             g.m_dTrpBreathNoiseVeloMul = 0.876;
             g.m_cTrpBreathNoiseKey = static_cast<signed char>(130);
             g.m_cTrpBreathNoiseVelo = 44;
         },
         447, {"#val7:1000", "#val8:300", "#val26: 0.88", "#val14:-126", "#val18:44"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CRuleSmithParamSet set;
        set.m_iCategory = 3;
        c.change(set.Brass());
        const Written w = WriteBrass(set.Brass(), c.no);
        for (const std::string& line : c.expected)
            EXPECT_EQ(LineOf(w.lines, line.substr(0, line.find(':') + 1)), line);
    }
}

} // namespace
