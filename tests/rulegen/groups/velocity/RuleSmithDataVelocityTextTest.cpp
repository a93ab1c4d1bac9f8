// What the Velocity group writes: every set statement by statement with the
// defaults, and the lines that follow the members, the quick-edit scales,
// the Common group and the owner's voice kind and layer table.

#include "GoldenVelocityText.h"
#include "VelocityFixture.h"

#include "rulegen/framework/RuleSmithDataLumo.h"
#include "rulegen/groups/RuleSmithGroups.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <sstream>

using namespace velocity_test;

namespace {

// Parses the expected text into statement lines by set number. A line starting with '@' carries
// the number, and the lines after it belong to that set until the next '@'. Blank lines are
// dropped, so they can be used freely as separators.
std::map<int, std::vector<std::string>> ReadGolden()
{
    std::map<int, std::vector<std::string>> out;
    std::istringstream in(GoldenVelocityText());
    std::string line;
    int setNo = 0;
    while (std::getline(in, line)) {
        if (line.empty())
            continue;
        // stoi throws if no number follows the '@', which makes a malformed header fail the test
        // loudly.
        if (line[0] == '@')
            setNo = std::stoi(line.substr(1));
        else
            out[setNo].push_back(line);
    }
    // A set gets an entry only once a statement line follows its header, so a header without lines
    // would be missing from the map and from its size.
    return out;
}

// A Lumo voice, as the sets of the layer velocities need.
void LumoVoice(CRuleSmithParamSet& set) { set.m_iVoiceKind = 2; }

TEST(RuleSmithDataVelocityText, EverySetWithTheDefaults)
{
    const auto golden = ReadGolden();
    // Checking the count first keeps the loop from passing on expected text that is empty or cut
    // short.
    ASSERT_EQ(golden.size(), 37u);
    for (const auto& [setNo, lines] : golden) {
        SCOPED_TRACE(setNo);
        CRuleSmithParamSet set;
        // Sets 229 and 295 write their statements only for this voice kind; the same setting is
        // used for all sets so that one loop covers them.
        LumoVoice(set);
        const Written w = Generate(set, setNo);
        EXPECT_EQ(w.result, 0);
        EXPECT_EQ(w.lines, lines);
    }
}

// One deviation from the defaults: the change is applied to a new parameter set, and the listed
// lines replace those of the default text.
struct Case {
    const char* name;
    int setNo;
    std::function<void(CRuleSmithParamSet&)> change;
    // Statement lines, counted from 1, that differ from the defaults' text.
    std::vector<std::pair<size_t, std::string>> lines;
};

// Compares the whole text, not just the listed lines, so a change that leaks into another
// statement fails too. The function returns void because the ASSERT macros leave it with a plain
// return; a failed one also skips the cases that follow.
void ExpectCases(const std::vector<Case>& cases)
{
    const auto golden = ReadGolden();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CRuleSmithParamSet set;
        LumoVoice(set);
        // The change runs after the voice kind is set, so a case could override it.
        c.change(set);
        // A copy is edited here, so the shared expected text stays intact for later cases. at()
        // throws for a set number without expected text instead of adding an empty entry.
        std::vector<std::string> expected = golden.at(c.setNo);
        for (const auto& [line, text] : c.lines) {
            // Guards the upper end of the index; the tables have to start counting at 1, because
            // line - 1 is used below.
            ASSERT_LE(line, expected.size());
            expected[line - 1] = text;
        }
        EXPECT_EQ(Generate(set, c.setNo).lines, expected);
    }
}

TEST(RuleSmithDataVelocityText, MembersAreWrittenAsTheyStand)
{
    using V = CRuleSmithDataVelocity&;
    ExpectCases({
        {"the offset, unscaled even without a stress span", 102,
         [](CRuleSmithParamSet& s) {
             s.Velocity().m_sOfstVal = -5;
             // With the only active stress family off, UpdateSet brings the stress span and scale
             // to 0. A scaled offset would then be written as 0 instead of -5.
             s.Velocity().m_bStresMeas = 0;
             s.Velocity().UpdateSet(59);
         },
         {{4, "#val1:-5"}}},
        {"the switches of the strong beats, signed", 40,
         [](CRuleSmithParamSet& s) {
             // V is a reference type, so v is the group inside the set and not a copy; the writes
             // below reach the generator.
             V v = s.Velocity();
             v.m_cOnStrs1SyncoSw = 1;
             v.m_sOnStrs1Beat = 2;
             v.m_cOnStrs1stEvntSw = -1;
         },
         {{9, "#val16:1"}, {10, "#val11:2"}, {11, "#val20:-1"}}},
        {"a short note limit wider than five columns", 103,
         [](CRuleSmithParamSet& s) { s.Velocity().m_dShort1Div = 123.456; },
         {{4, "#val1:_thisEvnt.Prob22 * 123.46"}}},
        {"a short note limit of 12.5 and its change", 103,
         [](CRuleSmithParamSet& s) {
             // 12.50 fills the five columns exactly, so no padding space appears, unlike with
             // values below 10.
             s.Velocity().m_dShort1Div = 12.5;
             s.Velocity().m_sShort1Val = 7;
         },
         {{4, "#val1:_thisEvnt.Prob22 * 12.50"}, {8, "#val3:_val4 + 7"}}},
        {"a negative pitch distance keeps its sign", 104,
         [](CRuleSmithParamSet& s) {
             // The operator is fixed text and the number keeps its own sign after it, hence "+ -3"
             // and "- -3".
             s.Velocity().m_cPhs1Key = -3;
             s.Velocity().m_sPhs1Val = -20;
         },
         {{4, "#val13:-20"},
          {19, "#val5:_val4 + -3"},
          {20, "#val6:_val4 - -3"},
          {31, "#val32:_val4 + -3"},
          {32, "#val33:_val4 - -3"}}},
        {"the ramp, unscaled", 129,
         [](CRuleSmithParamSet& s) {
             s.Velocity().m_cCreAreaVal1 = 20;
             s.Velocity().m_cCreAreaVal2 = -30;
             // A depth of 0 brings the scale of the first cycle to 0; the ramp has to keep 20 and
             // -30 all the same.
             s.Velocity().m_dQedCre1Depth = 0;
         },
         {{4, "#val3:20"}, {5, "#val4:-30"}}},
        {"the filter rates and the open velocity", 270,
         [](CRuleSmithParamSet& s) {
             s.Velocity().m_dVeloFltLpfRate = 10.5;
             // 0.126 is rounded to 0.13 and padded with a space to five columns, which is why the
             // expected text has a gap after the colon.
             s.Velocity().m_dVeloFltHpfRate = 0.126;
             s.Velocity().m_cVeloFltMaxVelo = 90;
         },
         {{4, "#val1:10.50"}, {5, "#val8: 0.13"}, {6, "#val10:90"}}},
        {"the buzz note", 260,
         [](CRuleSmithParamSet& s) {
             s.Velocity().m_sBibiriPch = -30;
             s.Velocity().m_cBibiriVelo = 100;
         },
         {{4, "#val1:100"}, {5, "#val2:-30"}}},
        {"the random amount", 51, [](CRuleSmithParamSet& s) { s.Velocity().m_cVeloRndVal = 3; }, {{4, "#val7:3"}}},
        {"the harmony top, unscaled", 130,
         [](CRuleSmithParamSet& s) {
             s.Velocity().m_cVeloHarmoTopVelo = -40;
             // This depth makes the harmony scale 1 / 16. Scaled by it, -40 would be written as
             // -2.
             s.Velocity().m_dQedHarmoMelo = 1;
         },
         {{5, "#val4:-40"}}},
        {"the melody limits", 131,
         [](CRuleSmithParamSet& s) {
             s.Velocity().m_dVeloHarmoMeloDiv = 0.5;
             s.Velocity().m_dVeloHarmoMeloDiv2 = 1.75;
         },
         {{24, "#val8:_val7 *  0.50"}, {26, "#val10:_val7 *  1.75"}}},
        {"the bass change, unscaled", 142,
         [](CRuleSmithParamSet& s) {
             s.Velocity().m_cVeloHarmoBaseVelo = -6;
             // The harmony scale is 0 here, so a scaled bass change would read 0 instead of -6.
             s.Velocity().m_dQedHarmoMelo = 0;
         },
         {{4, "#val6:-6"}}},
        {"the bass limits: the second ratio is the first step", 158,
         [](CRuleSmithParamSet& s) {
             // The order is the reverse of set 131: there the first ratio goes to the earlier
             // line, here the second ratio, 0.25, comes first and 0.75 follows.
             s.Velocity().m_dVeloHarmoBaseDiv = 0.75;
             s.Velocity().m_dVeloHarmoBaseDiv2 = 0.25;
         },
         {{22, "#val8:_val7 *  0.25"}, {24, "#val10:_val7 *  0.75"}}},
        {"the normalisation, signed", 45,
         [](CRuleSmithParamSet& s) {
             V v = s.Velocity();
             v.m_cNormMode = 1;
             v.m_sNormMax = 100;
             v.m_sNormMin = -2;
             v.m_bNormMin1 = 0;
             v.m_cNormMinBfr = -1;
         },
         {{4, "#val12:1"}, {5, "#val15:100"}, {6, "#val16:-2"}, {7, "#val31:0"}, {8, "#val32:-1"}}},
        {"the long-note limit and change", 154,
         [](CRuleSmithParamSet& s) {
             s.Velocity().m_dLong1Div = 2.0;
             s.Velocity().m_sLong1Val = -9;
         },
         {{4, "#val1:_thisEvnt.Prob22 *  2.00"}, {8, "#val3:_val4 + -9"}}},
        {"the hand-set addition", 433,
         [](CRuleSmithParamSet& s) {
             s.Velocity().m_sExecVeloAddVal = -10;
             s.Velocity().m_bExecVeloAddHandFlg = 1;
         },
         {{4, "#val1:-10"}, {7, "#val3:1"}}},
        {"the bar pattern's switches and loop", 59,
         [](CRuleSmithParamSet& s) {
             V v = s.Velocity();
             v.m_cStresMeasSyncoSw = 1;
             v.m_cStresMeas1stEvntSw = 1;
             // Moving the loop by direct assignment does not recompute the span, so the scale
             // stays 1 and the amounts keep their default text.
             v.m_cStresMeasLoopS = 3;
             v.m_cStresMeasLoopE = -2;
         },
         {{6, "#val16:1"}, {7, "#val20:1"}, {8, "#val48:3"}, {9, "#val49:-2"}}},
        {"the cycle and the shift both cycles share", 124,
         [](CRuleSmithParamSet& s) {
             s.Velocity().m_ulCreDim2Div = 7;
             // The shift is a single member read by both cycles, while the length above belongs to
             // the second cycle alone.
             s.Velocity().m_iCreDimSft = -480;
         },
         {{6, "#val1:-480"}, {12, "#val2:_val26 * 7"}}},
        {"a cycle beyond the int range is written as the signed number", 123,
         [](CRuleSmithParamSet& s) { s.Velocity().m_ulCreDimDiv = 3000000000u; },
         {{12, "#val2:_val26 * -1294967296"}}},
    });
}

// These values belong to other groups and are read when the text is generated, so changing them
// needs no recomputation in the Velocity group.
TEST(RuleSmithDataVelocityText, TheCommonGroupAndTheLayerTableAreRead)
{
    ExpectCases({
        {"the on-beat tolerance of the cycle grid", 123,
         [](CRuleSmithParamSet& s) { s.Common().m_dCommonDivBeat = 0.126; },
         {{16, "#val22:(_val26 / 4) + (_val18 *  0.13)"}}},
        {"the chord tolerance of the melody", 131, [](CRuleSmithParamSet& s) { s.Common().m_dCommonDivChord = 1; },
         {{5, "#val5:_val4 *  1.00"}}},
        {"the chord tolerance of the bass", 158, [](CRuleSmithParamSet& s) { s.Common().m_dCommonDivChord = 1; },
         {{5, "#val5:_val4 *  1.00"}}},
        {"the chord tolerance of the balance", 159, [](CRuleSmithParamSet& s) { s.Common().m_dCommonDivChord = 1; },
         {{5, "#val13:_val12 *  1.00"}}},
        {"the hammer values of the layer table", 229,
         [](CRuleSmithParamSet& s) {
             // The hammer values use the same five-column format: 0.5 becomes " 0.50" and 12.346
             // becomes "12.35", while the offset is a plain integer.
             s.Lumo().m_dHamKeyScale = 0.5;
             s.Lumo().m_dHamTimeDecay = 12.346;
             s.Lumo().m_cHamVeloOfs = 3;
         },
         {{9, "#val14: 0.50"}, {10, "#val15:12.35"}, {11, "#val24:3"}}},
    });
}

// Each amount is multiplied by depth / span of its family and cut toward zero. With the default
// span of 16, a depth of 32 doubles the second strong beat from 2 to 4, and a depth of -8 turns
// the near-beat amount of 16 into -8.
TEST(RuleSmithDataVelocityText, QuickEditScalesTheAmountsOfItsFamilies)
{
    using V = CRuleSmithDataVelocity&;
    ExpectCases({
        {"a stress span of 0 writes every stress as 0", 42,
         [](CRuleSmithParamSet& s) {
             // The depth stays at 16 while the span is 0, so the case shows that the span alone
             // decides: the scale is 0 and no division takes place.
             s.Velocity().m_dQedStrsSpan = 0;
             s.Velocity().m_dQedVeloStrs = 16;
         },
         {{11, "#val1:_val2 + 0"}}},
        {"a stress scale of 0.3 truncates toward zero", 42,
         [](CRuleSmithParamSet& s) { s.Velocity().m_dQedVeloStrs = 4.8; }, {{11, "#val1:_val2 + -2"}}},
        {"the strong beats at half depth", 40, [](CRuleSmithParamSet& s) { s.Velocity().m_dQedVeloStrs = 8; },
         {{12, "#val21:4"}}},
        {"the second strong beat at double depth", 41, [](CRuleSmithParamSet& s) { s.Velocity().m_dQedVeloStrs = 32; },
         {{12, "#val21:4"}}},
        {"the group-time stress of -5 at 4 over 8", 60,
         [](CRuleSmithParamSet& s) {
             V v = s.Velocity();
             // -5 * 4 / 8 = -2.5, written as -2. Depth and span are assigned directly, and no
             // recomputation may follow, since it would replace the chosen span.
             v.m_sOnStrs1Val = -5;
             v.m_dQedVeloStrs = 4;
             v.m_dQedStrsSpan = 8;
         },
         {{12, "#val21:-2"}}},
        {"the second group-time slot", 61, [](CRuleSmithParamSet& s) { s.Velocity().m_dQedStrsSpan = 0; },
         {{12, "#val21:0"}}},
        {"the near-beat sets scale too", 43, [](CRuleSmithParamSet& s) { s.Velocity().m_dQedVeloStrs = -8; },
         {{22, "#val5:_val6 + -8"}}},
        {"the off-beat heads", 49,
         [](CRuleSmithParamSet& s) {
             // 10 * 8 / 16 = 5. The span stays at 16 because the new amount is written without a
             // recomputation.
             s.Velocity().m_sOnStrs3OffBeatVelo = 10;
             s.Velocity().m_dQedVeloStrs = 8;
         },
         {{18, "#val5:_val6 + 5"}}},
        {"the rest of the near beats", 44, [](CRuleSmithParamSet& s) { s.Velocity().m_dQedVeloStrs = 4; },
         {{11, "#val1:_val2 + -2"}}},
        {"the group-time on-beats", 62, [](CRuleSmithParamSet& s) { s.Velocity().m_dQedVeloStrs = 4; },
         {{22, "#val5:_val6 + 4"}}},
        {"the group-time off-beats", 63,
         [](CRuleSmithParamSet& s) {
             // -7 * 8 / 16 = -3.5, cut toward zero to -3.
             s.Velocity().m_sOnStrs3OffBeatVelo = -7;
             s.Velocity().m_dQedVeloStrs = 8;
         },
         {{18, "#val5:_val6 + -3"}}},
        {"the bar pattern at half depth", 59, [](CRuleSmithParamSet& s) { s.Velocity().m_dQedVeloStrs = 8; },
         {{10, "#val26:4"}, {12, "#val28:2"}, {14, "#val30:4"}, {15, "#val31:8"}, {16, "#val32:2"}, {17, "#val33:8"},
          {22, "#val25:-4"}}},
        {"the first cycle at half depth", 123,
         [](CRuleSmithParamSet& s) {
             V v = s.Velocity();
             v.m_cCreDimVal1 = 0;
             v.m_cCreDimVal2 = 16;
             // UpdateSet sets the span to 16 - 0 and the depth to the same value, so the depth of
             // 8 has to be assigned after it. The scale is then 0.5 and 16 becomes 8.
             v.UpdateSet(123);
             v.m_dQedCre1Depth = 8;
         },
         {{4, "#val3:0"}, {5, "#val4:8"}}},
        {"the first cycle beyond its span", 123,
         [](CRuleSmithParamSet& s) {
             V v = s.Velocity();
             v.m_cCreDimVal1 = 0;
             v.m_cCreDimVal2 = 16;
             v.UpdateSet(123);
             // A depth beyond the span is not limited to it: 24 / 16 = 1.5, and 16 * 1.5 = 24.
             v.m_dQedCre1Depth = 24;
         },
         {{4, "#val3:0"}, {5, "#val4:24"}}},
        {"a cycle with equal amounts has no span", 123,
         [](CRuleSmithParamSet& s) {
             s.Velocity().m_cCreDimVal1 = 5;
             s.Velocity().m_cCreDimVal2 = 5;
             // 5 - 5 gives a span of 0, because 0 is not counted as an extra amount here as it is
             // for the stress span. The scale is 0 and both amounts are written as 0 despite the
             // depth of 10.
             s.Velocity().UpdateSet(123);
             s.Velocity().m_dQedCre1Depth = 10;
         },
         {{4, "#val3:0"}, {5, "#val4:0"}}},
        {"the second cycle turned over by a positive depth", 124,
         [](CRuleSmithParamSet& s) { s.Velocity().m_dQedCre2Depth = 32; }, {{5, "#val4:32"}}},
        {"a switched-off cycle has no span", 124, [](CRuleSmithParamSet& s) { s.SetSetOn(124, 0); },
         {{4, "#val3:0"}, {5, "#val4:0"}}},
        {"the melody turned over by a negative span", 131,
         [](CRuleSmithParamSet& s) { s.Velocity().m_dQedHarmoSpan = -16; }, {{7, "#val13:-16"}, {8, "#val14:-8"}}},
        {"the melody without a span", 131, [](CRuleSmithParamSet& s) { s.Velocity().m_dQedHarmoSpan = 0; },
         {{7, "#val13:0"}, {8, "#val14:0"}}},
        {"the short bass at half depth", 158, [](CRuleSmithParamSet& s) { s.Velocity().m_dQedHarmoMelo = 8; },
         {{6, "#val13:8"}, {7, "#val14:4"}}},
    });
}

// For other voice kinds the two layer sets still succeed and take on their number, but their text
// is just the two opening newlines. Callers therefore cannot tell a bare set by the result.
TEST(RuleSmithDataVelocityText, TheLayerSetsAreBareWithoutALumoVoice)
{
    for (int voiceKind : {0, 1}) {
        for (int setNo : {295, 229}) {
            SCOPED_TRACE(testing::Message() << "set " << setNo << ", voice kind " << voiceKind);
            CRuleSmithParamSet set;
            set.m_iVoiceKind = voiceKind;
            const Written w = Generate(set, setNo);
            EXPECT_EQ(w.result, 0);
            EXPECT_EQ(w.no, setNo);
            EXPECT_EQ(w.text, "\n\n");
        }
    }
    // Without an owner: the group on its own.
    CRuleSmithDataCommon common;
    CRuleSmithDataVelocity alone;
    // The Common group is linked but there is no owner to supply a voice kind, and the generator
    // has to treat this like a voice that is not Lumo.
    alone.SetCommon(&common);
    for (int setNo : {295, 229}) {
        EXPECT_EQ(alone.GenerateSet(setNo), 0);
        EXPECT_EQ(alone.GetSetNo(), setNo);
        EXPECT_EQ(*alone.GetRuleText(), "\n\n");
    }
    // 229 is the last number in the loop, so its name is the one left standing.
    EXPECT_EQ(*alone.GetSetName(), "VeloLumoHam");
}

// Runs over the set numbers of the expected text but checks only properties of the generated text,
// so it holds even if the statements themselves are revised.
TEST(RuleSmithDataVelocityText, EveryLineIsEndedAndNoneHoldsAFormatLeftOver)
{
    CRuleSmithParamSet set;
    LumoVoice(set);
    for (const auto& [setNo, lines] : ReadGolden()) {
        SCOPED_TRACE(setNo);
        const std::string text = Generate(set, setNo).text;
        EXPECT_EQ(text.substr(0, 2), "\n\n");
        EXPECT_EQ(text.back(), '\n');
        // A '%' in the result would be a format specifier that was never replaced by a value.
        EXPECT_EQ(text.find('%'), std::string::npos);
        // "nan" is how a not-a-number value is printed, for example after a division of 0 by 0 in
        // a scale.
        EXPECT_EQ(text.find("nan"), std::string::npos);
    }
}

} // namespace
