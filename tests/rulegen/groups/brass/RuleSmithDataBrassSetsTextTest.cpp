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

// The golden text drives this test. Each section key is parsed into a variant, the variant is
// written, and the section's lines are the expected output, so a new golden section becomes a new
// case without a change here.
TEST(RuleSmithDataBrassSetsText, EverySetWritesItsStatementsInOrder)
{
    const auto golden = analysis_test::ReadGoldenSections(GoldenBrassSetsText());
    // An empty map would let the loop below run zero times and the test pass with nothing
    // compared, so it stops the test at once.
    ASSERT_FALSE(golden.empty());
    for (const auto& [key, lines] : golden) {
        SCOPED_TRACE(key);
        const Variant v = ParseVariant(key);
        const Written w = WriteVariant(v);
        EXPECT_EQ(w.result, 0);
        // Both sides go through Squeezed, so only differences that survive it count. The checks on
        // w.text that follow look at the raw text instead: two newlines in front and one at the
        // end.
        EXPECT_EQ(Squeezed(w.lines), Squeezed(lines));
        EXPECT_EQ(w.text.substr(0, 2), "\n\n");
        EXPECT_EQ(w.text.back(), '\n');
        EXPECT_EQ(w.no, v.no);
        // This checks the golden section against its own key. A key such as 481m0 has to head a
        // section whose first line is #set:481, so a section pasted under the wrong key shows up
        // here.
        EXPECT_EQ(lines.front(), "#set:" + std::to_string(v.no));
        // The group's name is the "#name:" line's, except that set 482
        // keeps "ChangeAttack" for the trumpet's straight layer too.
        const std::string name = lines[1].substr(6);
        EXPECT_EQ(w.name, v.no == 482 ? "ChangeAttack" : name);
        std::istringstream in(w.text);
        for (std::string l; std::getline(in, l);) {
            if (!l.empty() && l[0] == ';') {
                // Lines starting with a semicolon have to stay 7-bit ASCII. Masking with 0x80
                // gives the same answer whether plain char is signed or unsigned on the platform,
                // which a comparison with 127 would not.
                EXPECT_TRUE(std::all_of(l.begin(), l.end(), [](char ch) { return (ch & 0x80) == 0; })) << l;
            }
        }
    }
}

TEST(RuleSmithDataBrassSetsText, NumbersOfOtherGroupsAnswerOneAndKeepTheText)
{
    CRuleSmithParamSet set;
    CRuleSmithDataBrass& g = set.Brass();
    // A valid set is written first, so that there is a text and a set number for the refused calls
    // to leave alone.
    ASSERT_EQ(g.GenerateSet(221), 0);
    // This is a copy of the string, not the pointer. Comparing through the pointer alone could end
    // up comparing the group's text with itself.
    const std::string before = *g.GetRuleText();
    // Besides zero, a negative and a large number, the list probes the edges of the number ranges:
    // 187 and 190 enclose sets 188 and 189, 475 lies just below 476, and 496 just above 495.
    for (int no : {0, 22, 127, 187, 190, 209, 218, 220, 412, 475, 496, 600, -1}) {
        SCOPED_TRACE(no);
        EXPECT_EQ(g.GenerateSet(no), 1);
        EXPECT_EQ(*g.GetRuleText(), before);
        EXPECT_EQ(g.GetSetNo(), 221);
    }
}

// Each case changes one or more members of a new group, writes one set and looks up single lines,
// so a failure points at the formatting of one member and not at a whole set.
TEST(RuleSmithDataBrassSetsText, MembersAreFormattedWhereTheSetsUseThem)
{
    using B = CRuleSmithDataBrass;
    // The function receives the group itself, so one case can set several members that meet in the
    // same set. The expected entries are complete lines whose head also serves as the search key.
    struct Case {
        const char* what;
        std::function<void(B&)> change;
        int no;
        std::vector<std::string> expected;
    };
    // Similar values are formatted differently by different sets. A time of 110.9 becomes 110 in
    // sets 188 and 189 but 111 in set 213. In set 214 the factor 0.3 turns the default -72 into
    // -21.6, which is cut to -21. Two-decimal values are padded to five characters, so 0.7 appears
    // with a leading space and 12.5 as 12.50.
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
             // The four values differ, so two swapped members would be noticed. The duration 200
             // does not get a #val line of its own but lands as the second argument of #func16.
             g.m_ulFadeinBreathNoiseArea = 300;
             g.m_ulFadeinBreathNoiseDur = 200;
             g.m_cFadeinBreathNoiseVelo = 33;
             g.m_iFadeinBreathNoiseTime = 15;
         },
         446, {"#val23:300", "#func16:CQuarnSrchSelType( 1, 200, _val2, &_val18)", "#val19:33", "#val20:15"}},
        {"breath values", [](B& g) {
             g.m_ulTrpBreathNoiseGapMax = 1000;
             g.m_ulTrpBreathNoiseGapMin = 300;
             // Two decimals are kept, so 0.876 is rounded to 0.88.
             g.m_dTrpBreathNoiseVeloMul = 0.876;
             // The member is a signed char, so 130 wraps to 130 - 256 = -126 and is written with
             // that sign. The byte member m_byTrpEgKscKey, in contrast, writes 200 as 200.
             g.m_cTrpBreathNoiseKey = static_cast<signed char>(130);
             g.m_cTrpBreathNoiseVelo = 44;
         },
         447, {"#val7:1000", "#val8:300", "#val26: 0.88", "#val14:-126", "#val18:44"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CRuleSmithParamSet set;
        // The category is held at 3 for each case because some sets choose their statements by it.
        // With it fixed, only the change made by the case can move the output.
        set.m_iCategory = 3;
        c.change(set.Brass());
        const Written w = WriteBrass(set.Brass(), c.no);
        // The search key runs up to and including the first colon. Without the colon, a search for
        // #val1 could also hit #val10 or #val18.
        for (const std::string& line : c.expected)
            EXPECT_EQ(LineOf(w.lines, line.substr(0, line.find(':') + 1)), line);
    }
}

// The sets whose text follows the category, the voice mode or a member:
// the lines that must be there (exactly) and the statements that must not.
TEST(RuleSmithDataBrassSetsText, VariantsFollowCategoryVoiceModeAndMembers)
{
    using B = CRuleSmithDataBrass;
    // The key carries the set number, voice mode, category and whether the group stands alone. The
    // change then adds member values that a key cannot express.
    struct Case {
        const char* key;
        std::function<void(B&)> change;
        std::vector<std::string> present;
        std::vector<std::string> absent; // statement heads
    };
    // Used where the key alone decides the text and no member needs to move.
    const auto none = [](B&) {};
    // Pairs of keys that differ only in the voice mode show what it controls. Set 487 passes 0 as
    // the last argument of #func24 in mode 1 and 4 in mode 0, while set 483 passes 4 in both.
    // Unsigned durations are written as signed numbers, so 0xFFFFFFFE appears as -2, and a signed
    // char of 255 appears as -1.
    const Case cases[] = {
        {"481m0", none,
         {"#func23:CQuarnSrchGetNoteInfo( _thisEvnt, 6, &_val36)", "#func25:CQuarnSrchBreak( _val37)", "#val4: 0.50",
          "#val29:4"},
         {}},
        {"481m1", none, {"#val5:1440"}, {"#func23:", "#func24:", "#func25:"}},
        {"481m2", none, {}, {"#func23:"}},
        {"495m0", none, {"#func35:CQuarnSrchValCmp( _val29, 4, 0, &_val33)", "#val20:59"}, {}},
        {"495m1", none, {"#func35:CQuarnSrchValCmp( _val29, 0, 0, &_val33)"}, {}},
        {"495m2", none, {"#func35:CQuarnSrchValCmp( _val29, 4, 0, &_val33)"}, {}},
        {"495", [](B& g) { g.m_cChangeBrassNormalTopF = static_cast<signed char>(255); }, {"#val14:-1"}, {}},
        {"494", [](B& g) { g.m_dChangeBrass_fMul = -0.5; g.m_dChangeBrass_mfMul2 = 0.3; g.m_ulChangeBrass_mfDur = 0xFFFFFFFE; },
         {"#val1:-0.50", "#val2: 0.75", "#val14: 0.30", "#val16:-2"}, {}},
        {"494", [](B& g) { g.m_dChangeBrass_mfMul1 = 12.5; }, {"#val2:12.50"}, {}},
        {"492", [](B& g) { g.m_ulChangeBrassNormaTongDur = 200; }, {"#val22: 0.13", "#val8:200"}, {}},
        {"482m1", none, {"#name:ChangeAttack", "#func5:CQuarnSrchPutNoteInfoType( _val15, _thisEvnt, 6, 0)", "#val13:1800"}, {}},
        {"482m0", none, {"#name:ChangeStraight", "#func5:CQuarnSrchPutNoteInfoType( _val15, _thisEvnt, 6, 4)"}, {}},
        {"482m2", [](B& g) { g.m_cChangeAttackVelo = static_cast<signed char>(200); },
         {"#name:ChangeStraight", "#val5:-56"}, {}},
        {"483m1", none, {"#func5:CQuarnSrchPutNoteInfoType( _val15, _thisEvnt, 6, 4)"}, {}},
        {"483m0", none, {"#func5:CQuarnSrchPutNoteInfoType( _val15, _thisEvnt, 6, 4)"}, {}},
        {"484n", none, {"#val40:_val39 *  0.48", "#func19:CQuarnSrchValMore( _val1, 130, &_val24)",
                        "#func8:CQuarnSrchValMore( _val13, 460, &_val7)", "#func3:CQuarnSrchBreak( _val4)"},
         {"#val77:", "#func36:"}},
        {"484c3m1", none,
         {"#func17:CQuarnSrchPutNoteInfoType( _val6, _thisEvnt, 6, 6)", "#func7:CQuarnSrchPutNoteInfoType( _val16, _thisEvnt, 6, 5)",
          "#exp1:CQuarnExpDebug_i2( 1{_thisEvnt}, \"f?\",_val6)"},
         {}},
        {"484c3m0", none, {"#func17:CQuarnSrchPutNoteInfoType( _val20, _thisEvnt, 6, 5)"}, {"#func8:", "#exp1:", "#val6:"}},
        {"484c2m1", none, {"#func19:CQuarnSrchValMore( _val1, 130, &_val24)", "#func27:CQuarnSrchBreak( _val32)"},
         {"#func8:", "#exp1:", "#val42:"}},
        {"484c4", none,
         {"#func19:CQuarnSrchValMore( _val1, 250, &_val24)", "#func27:CQuarnSrchBreak( _val49)",
          "#func3:CQuarnSrchSelEvntSw( _val8, _evnt2, _thisEvnt, &_evnt7)"},
         {"#func8:", "#exp1:"}},
        {"484", [](B& g) { g.m_ulChangeFallsMaxDur = 700; g.m_ulChangeFallsDur = 100; },
         {"#val25:700 * _val23 / 120", "#func2:CQuarnSrchValLess( _val2, 100, &_val4)"}, {}},
        {"485m1", none, {"#val4:1920", "#val32:240", "#func29:CQuarnSrchBreak( _val1)"}, {}},
        {"485m0", none, {"#val32:240"}, {"#val4:", "#func12:", "#val9:", "#func1:", "#func29:"}},
        {"488c2", none, {"#name:ChangeGlissDownByPb", "#val3:7", "#func5:CQuarnSrchPutNoteInfo( _evnt3, 6, _val3)"},
         {"#func14:", "#val18:", "#val77:"}},
        {"488c5", [](B& g) { g.m_cChangeWowChordLumoNo = static_cast<signed char>(-3); },
         {"#name:ChangeWowChord", "#val3:-3", "#func45:CQuarnSrchPutNoteInfoType( _val38, _evnt10, 6, _val3)"}, {"#func14:"}},
        {"488c4", none,
         {"#name:ChangeFallsByPb", "#val3:5", "#val18:_evnt2.Prob35", "#val108:(_val77-_evnt1.Key)/12",
          "#func65:CQuarnSrchKeyMore( _evnt1, _val86, &_val129)", "#val133:((4*_val132)+72)*_val21/120",
          "#func39:CQuarnSrchPutNoteInfoType( _val32, _evnt4, 6, _val3)"},
         {"#func18:", "#func20:"}},
        {"488c3m1", none,
         {"#name:ChangeFallsByPb", "#func18:CQuarnSrchSelSw( _val18, 6, 5, &_val24)",
          "#func5:CQuarnSrchPutNoteInfo( _evnt3, 6, _val23)"},
         {"#val77:"}},
        {"488c3m0", none, {"#func5:CQuarnSrchPutNoteInfo( _evnt3, 6, 5)"}, {"#func14:", "#val18:", "#func18:"}},
        {"488n", none, {"#name:ChangeFallsByPb", "#val9:-3.5"}, {}},
        {"488", [](B& g) { g.m_dChangeFallsByPbPitch = 2; }, {"#val9: 2.0"}, {}},
        {"489", [](B& g) { g.m_ulChangeGlissUpByPbDur = 480; g.m_ulChangeGlissUpByPbDurMrgn = 60; g.m_dChangeGlissUpByPbPitch = -12.26; },
         {"#val11:480", "#val8:60", "#val9:-12.3", "#func45:CQuarnSrchPutNoteInfoType( _val38, _evnt10, 6, 7)"}, {}},
        {"490m1", none, {"#func66:CQuarnSrchPutNoteInfoType( _val84, _evnt5, 6, 6)"}, {}},
        {"490m0", [](B& g) { g.m_ulChangeFallsByNoteIntvl = 55; },
         {"#func69:CQuarnSrchPutNoteInfoType( _val87, _evnt8, 6, 5)", "#val23:55"}, {}},
        {"487m1", none, {"#func24:CQuarnSrchPutNoteInfo(  _evnt3, 6, 0)", "#func58:CQuarnSrchPutNoteInfoType(_val34, _evnt6, 6, 0)"}, {}},
        {"487m0", none, {"#func24:CQuarnSrchPutNoteInfo(  _evnt3, 6, 4)", "#func58:CQuarnSrchPutNoteInfoType(_val34, _evnt6, 6, 4)"}, {}},
        {"210", [](B& g) { g.m_iShakeInterval = 300; g.m_dShakeDur = 1.5; }, {"#val1:300", "#val2: 1.50", "#val25: 0.80"}, {}},
        {"211", [](B& g) {
             // The vibrato depth is rounded, 99.6 to 100, and the key scaling keeps four decimals,
             // -0.12346 to -0.1235. The key is a byte, so 200 stays positive. The last three
             // expected lines cover values this case leaves at their defaults.
             g.m_dTrpVibMl = 99.6;
             g.m_byTrpVibKsc = 200;
             g.m_dTrpVibKsd = -0.12346;
             g.m_cTrpVibTempoDurSw = 0;
         },
         {"#val1:100", "#val27:200", "#val28:-0.1235", "#val8:0", "#val29:  6.00", "#val41: 30"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        const Variant v = ParseVariant(c.key);
        Written w;
        // A group built on its own belongs to no parameter set, so there is no category to assign
        // and only the voice mode is applied. The other branch goes through a parameter set
        // because the category is stored there.
        if (v.alone) {
            CRuleSmithDataBrass g;
            g.m_cLumoBrass = static_cast<signed char>(v.mode);
            c.change(g);
            w = WriteBrass(g, v.no);
        } else {
            CRuleSmithParamSet set;
            set.m_iCategory = v.category;
            set.Brass().m_cLumoBrass = static_cast<signed char>(v.mode);
            // The change runs after the category and mode are in place, so a case could still
            // override what its key asked for.
            c.change(set.Brass());
            w = WriteBrass(set.Brass(), v.no);
        }
        // A failed write has to stop the test. Otherwise the absent heads would be missing for the
        // wrong reason and those checks would pass.
        ASSERT_EQ(w.result, 0);
        // Present lines must match a whole output line, spaces included, so the padding of numbers
        // is checked too.
        for (const std::string& line : c.present)
            EXPECT_NE(std::find(w.lines.begin(), w.lines.end(), line), w.lines.end()) << line;
        // LineOf answers an empty string when no line starts with the head, so equality with an
        // empty string means the statement was left out.
        for (const std::string& head : c.absent)
            EXPECT_EQ(LineOf(w.lines, head), "") << head;
    }
}

// The names the index line shows: the shake in lower case, and the
// trumpet's straight layer under the attack set's name.
TEST(RuleSmithDataBrassSetsText, IndexNamesOfTheShakeAndTheStraightLayer)
{
    CRuleSmithParamSet set;
    set.m_iCategory = 3;
    const Written shake = WriteBrass(set.Brass(), 210);
    EXPECT_EQ(shake.name, "shake");
    EXPECT_EQ(LineOf(shake.lines, "#name:"), "#name:Shake");
    // In voice mode 0 the variant 482m0 writes #name:ChangeStraight into its text. The name the
    // group reports for the index must nevertheless stay that of the attack set.
    set.Brass().m_cLumoBrass = 0;
    EXPECT_EQ(WriteBrass(set.Brass(), 482).name, "ChangeAttack");
}

// Sets that read no member write the same text whatever the preset holds.
TEST(RuleSmithDataBrassSetsText, SetsWithoutMembersWriteOneText)
{
    // These sets are compared with themselves under two different presets, so no golden text is
    // needed. Any dependence on a changed value makes the two texts differ.
    for (int no : {476, 477, 478, 479, 480, 486, 491, 493, 217, 212, 448}) {
        SCOPED_TRACE(no);
        CRuleSmithParamSet plain;
        plain.m_iCategory = 3;
        const std::string expected = WriteBrass(plain.Brass(), no).text;
        CRuleSmithParamSet odd;
        // The second preset differs in the category, in the voice mode and in members that
        // neighbouring sets do read, such as the pitch that set 488 writes to #val9.
        odd.m_iCategory = 4;
        CRuleSmithDataBrass& g = odd.Brass();
        g.m_cLumoBrass = 0;
        g.m_ulChangeShakeByPbMaxDur = 7;
        g.m_cChangeBrassNormalTopF = 0;
        g.m_ulChangeFallsByNoteDur = 9;
        g.m_dChangeFallsByPbPitch = 4;
        EXPECT_EQ(WriteBrass(g, no).text, expected);
    }
}

} // namespace
