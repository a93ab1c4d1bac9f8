// The quick edit of the Choking group: the bases its detailed times give,
// the forms and switches each base follows, the Vibrato group's glissandos,
// the values a preset keeps, and the QuickEdit page.

#include "ChokingFixture.h"

#include "rulegen/framework/RuleSmithEditDesc.h"

#include <gtest/gtest.h>

#include <functional>

using namespace choking_test;

namespace {

// Reads the bases by index, so a whole state can be compared with one vector. The position in the
// vector is the quick-edit index, which is also the row number on the page.
std::vector<double> Bases(const G& g)
{
    std::vector<double> out;
    for (int i = 0; i < G::kQedCount; ++i)
        out.push_back(g.QedBase(i));
    return out;
}

// The counterpart of Bases for the values the user edits. Comparing both shows whether a call
// touched the bases, the values or the two together.
std::vector<double> Values(const G& g)
{
    std::vector<double> out;
    for (int i = 0; i < G::kQedCount; ++i)
        out.push_back(g.QedValue(i));
    return out;
}

// By index: 0 and 1 are delay and time of single bends, 2 and 3 of continuous bends, 4 to 6 delay,
// time and start of jumps, 7 to 9 the same for long bends, 10 and 11 delay and time of single
// slides, 12 and 13 of continuous slides, and 14 the start of the start slide. Starts are held as
// magnitudes, so an offset of -500 gives 500.
const std::vector<double> kDefaultBases = {0.02, 0.33, 0.0,  0.17, 0.02, 0.67, 500, 0.02,
                                           0.67, 80,   0.02, 0.33, 0.02, 0.02, 500};

// Value equal to base means a ratio of 1, so a new set writes its detailed settings unscaled.
TEST(RuleSmithDataChokingQed, TheDefaultsGiveTheirBasesAndEveryValueItsBase)
{
    CRuleSmithParamSet set;
    EXPECT_EQ(Bases(set.Choking()), kDefaultBases);
    EXPECT_EQ(Values(set.Choking()), kDefaultBases);
    // The link-up computed them before the Vibrato group was linked; a
    // recompute finds the same while its glissandos are off.
    set.Choking().CalcQedPrm();
    EXPECT_EQ(Bases(set.Choking()), kDefaultBases);
}

// The lick family's times, distinct from every other time of the defaults.
void LickTimes(G& g)
{
    // In bend form these show up as bases 0 to 3: 0.5, 0.9, 0.1, 0.3. In slide form they show up
    // as bases 10 to 13: 0.4, 0.8, 0.06, 0.7. Since no two are equal, a wrong base tells which
    // member it was taken from.
    g.m_dChoLick1OnTime = 0.5;
    g.m_dChoLick1OfTime = 0.9;
    g.m_dChoLick1BendOnTime = 0.1;
    g.m_dChoLick1BendOffTime = 0.3;
    g.m_dChoLick1SldOnTime = 0.4;
    g.m_dChoLick1SldOfTime = 0.8;
    g.m_dChoLick1SldBendOnTime = 0.06;
    g.m_dChoLick1SldBendOffTime = 0.7;
}

// The lick family's times with one of its bends on and the others off.
void OnlyLickMember(G& g, BOOL G::*on)
{
    // The eight switches are cleared before the chosen one is set, because that one is among them
    // and would otherwise be cleared again.
    LickTimes(g);
    for (BOOL G::*m : {&G::m_bChoLick1, &G::m_bChoLick2, &G::m_bChoDown, &G::m_bChoLick5, &G::m_bChoLick3,
                       &G::m_bChoLick4, &G::m_bChoDown01, &G::m_bChoUp01})
        g.*m = 0;
    g.*on = 1;
}

// A base takes the largest time, or the deepest start, among the features that are switched on and
// in the matching form. Each case changes the defaults, recomputes and compares all fifteen bases,
// so effects on unrelated bases are caught as well.
TEST(RuleSmithDataChokingQed, EachBaseFollowsTheFeaturesOnInTheFormItCovers)
{
    struct Case {
        const char* name;
        std::function<void(G&)> change;
        std::vector<double> bases;
    };
    // When the lick leaves the bend form, bases 0 and 1 fall back to 0.02 and 0.33, which other
    // bends still supply, but bases 2 and 3 drop to 0 because the lick alone feeds them. In slide
    // form its 0.4 and 0.8 exceed the 0.02 and 0.33 of the other slides and take over bases 10 and
    // 11.
    const Case cases[] = {
        {"lick in bend form", [](G& g) { LickTimes(g); },
         {0.5, 0.9, 0.1, 0.3, 0.02, 0.67, 500, 0.02, 0.67, 80, 0.02, 0.33, 0.02, 0.02, 500}},
        {"lick in slide form", [](G& g) { LickTimes(g), g.m_sChoLick1Type = 1; },
         {0.02, 0.33, 0.0, 0.0, 0.02, 0.67, 500, 0.02, 0.67, 80, 0.4, 0.8, 0.06, 0.7, 500}},
        {"lick in form 2, neither", [](G& g) { LickTimes(g), g.m_sChoLick1Type = 2; },
         {0.02, 0.33, 0.0, 0.0, 0.02, 0.67, 500, 0.02, 0.67, 80, 0.02, 0.33, 0.02, 0.02, 500}},
        // The single bends count for bases 0 and 1 only with a master of exactly 1.
        {"lick master 2, bend form", [](G& g) { LickTimes(g), g.m_bChoLick = 2; },
         {0.02, 0.33, 0.1, 0.3, 0.02, 0.67, 500, 0.02, 0.67, 80, 0.02, 0.33, 0.02, 0.02, 500}},
        {"lick master 2, slide form", [](G& g) { LickTimes(g), g.m_bChoLick = 2, g.m_sChoLick1Type = 1; },
         {0.02, 0.33, 0.0, 0.0, 0.02, 0.67, 500, 0.02, 0.67, 80, 0.4, 0.8, 0.06, 0.7, 500}},
        {"lick with only the rising pair: continuous times only", [](G& g) {
             // Seven of the eight switches go off, leaving m_bChoUp01, which counts for bases 2
             // and 3 but not for 0 and 1.
             LickTimes(g);
             g.m_bChoLick1 = g.m_bChoLick2 = g.m_bChoDown = g.m_bChoLick5 = g.m_bChoLick3 = g.m_bChoLick4 = 0;
             g.m_bChoDown01 = 0;
         },
         {0.02, 0.33, 0.1, 0.3, 0.02, 0.67, 500, 0.02, 0.67, 80, 0.02, 0.33, 0.02, 0.02, 500}},
        {"lick with only set 4: single times only", [](G& g) {
             // Here m_bChoLick1 is the one left on; it supplies bases 0 and 1, and the continuous
             // bases drop to 0.
             LickTimes(g);
             g.m_bChoLick2 = g.m_bChoDown = g.m_bChoLick5 = g.m_bChoLick3 = g.m_bChoLick4 = 0;
             g.m_bChoDown01 = g.m_bChoUp01 = 0;
         },
         {0.5, 0.9, 0.0, 0.0, 0.02, 0.67, 500, 0.02, 0.67, 80, 0.02, 0.33, 0.02, 0.02, 500}},
        // Sets 5 and 14 each count as a single and as a continuous bend.
        {"lick with only set 14: single and continuous times", [](G& g) { OnlyLickMember(g, &G::m_bChoLick2); },
         {0.5, 0.9, 0.1, 0.3, 0.02, 0.67, 500, 0.02, 0.67, 80, 0.02, 0.33, 0.02, 0.02, 500}},
        {"lick with only set 5: single and continuous times", [](G& g) { OnlyLickMember(g, &G::m_bChoDown); },
         {0.5, 0.9, 0.1, 0.3, 0.02, 0.67, 500, 0.02, 0.67, 80, 0.02, 0.33, 0.02, 0.02, 500}},
        {"a negative continuous delay is taken as it is", [](G& g) { g.m_dChoLick1BendOnTime = -0.25; },
         {0.02, 0.33, -0.25, 0.17, 0.02, 0.67, 500, 0.02, 0.67, 80, 0.02, 0.33, 0.02, 0.02, 500}},
        {"jumps and long bend in slide form", [](G& g) {
             // With both jumps and the long bend as slides, no bend is left for bases 4 to 9, so
             // they become 0. Their slide times join the single slides instead: the delay 0.05
             // beats 0.02, and of 0.6 and 0.7 the larger becomes base 11.
             g.m_sChoOctUpType = g.m_sCho4UpType = g.m_sChoLong2Type = 1;
             g.m_dChoOctUpSldOnTime = 0.05;
             g.m_dCho4UpSldOfTime = 0.6;
             g.m_dChoLong2SldOfTime = 0.7;
         },
         {0.02, 0.33, 0.0, 0.17, 0.0, 0.0, 0, 0.0, 0.0, 0, 0.05, 0.7, 0.02, 0.02, 500}},
        {"the deeper jump start counts, none above zero", [](G& g) {
             // Of 300 and -700 the jump base takes the depth of the lower, 700. The long bend has
             // nothing but an upward start of 90, so its base is 0.
             g.m_iChoOctUpOnAdd = 300;
             g.m_iCho4UpOnAdd = -700;
             g.m_iChoLong2OnAdd = 90;
         },
         {0.02, 0.33, 0.0, 0.17, 0.02, 0.67, 700, 0.02, 0.67, 0, 0.02, 0.33, 0.02, 0.02, 500}},
        {"same key and long note in slide form, choking start off", [](G& g) {
             // The bends that held up bases 0 and 1 in the lick's slide case are gone here, and
             // the lick, still in bend form, now supplies the same 0.02 and 0.33.
             g.m_sChoSameType = g.m_sChoLongNoteType = 1;
             g.m_bChoStart = 0;
             g.m_dChoSameSldOnTime = 0.03;
             g.m_dChoLongNoteSldOfTime = 0.9;
         },
         {0.02, 0.33, 0.0, 0.17, 0.02, 0.67, 500, 0.02, 0.67, 80, 0.03, 0.9, 0.02, 0.02, 500}},
        {"the start slide upward and off", [](G& g) { g.m_iSlideStartOnAdd = 300; },
         {0.02, 0.33, 0.0, 0.17, 0.02, 0.67, 500, 0.02, 0.67, 80, 0.02, 0.33, 0.02, 0.02, 300}},
        {"the double slide's time fills the continuous-slide delay base", [](G& g) { g.m_dSlide1Oft = 0.4; },
         {0.02, 0.33, 0.0, 0.17, 0.02, 0.67, 500, 0.02, 0.67, 80, 0.02, 0.33, 0.4, 0.4, 500}},
        {"a negative double-slide time: largest minus smallest", [](G& g) { g.m_dSlide1Oft = -0.3; },
         {0.02, 0.33, 0.0, 0.17, 0.02, 0.67, 500, 0.02, 0.67, 80, 0.02, 0.33, 0.3, 0.0, 500}},
        {"slides off", [](G& g) { g.m_bSlideStart = g.m_bSlide1 = 0; },
         {0.02, 0.33, 0.0, 0.17, 0.02, 0.67, 500, 0.02, 0.67, 80, 0.0, 0.0, 0.0, 0.0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CRuleSmithParamSet set;
        c.change(set.Choking());
        // Assigning a member does not update the bases; they change when this call derives them
        // again.
        set.Choking().CalcQedPrm();
        EXPECT_EQ(Bases(set.Choking()), c.bases);
        EXPECT_EQ(Values(set.Choking()), kDefaultBases) << "a recompute alone keeps the values";
    }
}

// The slide time base also covers glissandos, which belong to the Vibrato group and are reached
// through a link.
TEST(RuleSmithDataChokingQed, TheGlissandosRaiseTheSlideTimeOnlyThroughTheVibratoLink)
{
    CRuleSmithParamSet set;
    // The first glissando is on with 0.9, above the default 0.33. The second has the longer time
    // of 1.5 but is switched off, so it must not count until its switch is set below.
    set.Vibrato().m_bChkGlis1 = 1;
    set.Vibrato().m_dGlis1Et = 0.9;
    set.Vibrato().m_bChkGlis2Poly = 0;
    set.Vibrato().m_dGlis2PolyEt = 1.5;
    set.Choking().CalcQedPrm();
    EXPECT_EQ(set.Choking().m_dQedSlideTimeBase, 0.9);
    set.Vibrato().m_bChkGlis2Poly = 1;
    set.Choking().CalcQedPrm();
    EXPECT_EQ(set.Choking().m_dQedSlideTimeBase, 1.5);

    // The twin has no Vibrato link, and Init clears the current group's.
    G& twin = set.Groups().m_defChoking;
    twin.CalcQedPrm();
    EXPECT_EQ(twin.m_dQedSlideTimeBase, 0.33);
    // Both glissandos are still on in the Vibrato group, so getting 0.33 afterwards shows that the
    // link is gone. This step comes last because the checks before it need that link.
    set.Choking().Init();
    set.Choking().CalcQedPrm();
    EXPECT_EQ(set.Choking().m_dQedSlideTimeBase, 0.33);
}

TEST(RuleSmithDataChokingQed, APresetKeepsItsValuesAndTheLoadRecomputesTheBases)
{
    CRuleSmithParamSet source;
    // Half the default base of 500, so a value overwritten by its base during the load would be
    // noticed.
    source.Choking().m_dQedChoJumpStart = 250;
    source.Choking().m_iCho4UpOnAdd = -800;
    const std::vector<uint8_t> bytes = source.Store();

    CRuleSmithParamSet set;
    // Asserted, because the comparisons below mean nothing if the load fails.
    ASSERT_TRUE(set.Load(bytes, "q.pr5").ok);
    EXPECT_EQ(set.Choking().m_dQedChoJumpStart, 250.0);
    EXPECT_EQ(set.Choking().m_dQedChoJumpStartBase, 800.0);
    EXPECT_EQ(set.Store(), bytes);
}

// PrmToQed recomputes the bases and fills the page from the values; QedToPrm copies the shown rows
// back into the values and leaves the bases alone.
TEST(RuleSmithDataChokingQed, ThePageShowsTwelveRowsAndTakesThemBack)
{
    CRuleSmithParamSet set;
    G& g = set.Choking();
    // The value and the offset below are made to disagree, 250 against a depth of 900, so row 6
    // tells whether the page shows the value or the base.
    g.m_dQedChoJumpStart = 250;
    g.m_iChoOctUpOnAdd = -900;
    CRuleSmithEditDesc desc;
    g.PrmToQed(&desc);
    EXPECT_EQ(g.m_dQedChoJumpStartBase, 900.0) << "the page recomputes the bases";
    EXPECT_EQ(g.m_dQedChoJumpStart, 250.0) << "and keeps the values";
    EXPECT_EQ(std::string(desc.m_szTitle.data()), "choking/slide");

    struct Row {
        int row;
        double value;
        int max, min;
        double step;
        const char* label;
    };
    // Times share the range 0 to 1000 in steps of 0.01, and starts go up to 1200 in whole steps.
    // Row 14 alone reaches below zero, since the start slide may come from either side.
    const Row rows[] = {
        {0, 0.02, 1000, 0, 0.01, "Cho単独Delay"},     {1, 0.33, 1000, 0, 0.01, "Cho単独Time"},
        {3, 0.17, 1000, 0, 0.01, "Cho連続Time"},      {4, 0.02, 1000, 0, 0.01, "ChoJumpDelay"},
        {5, 0.67, 1000, 0, 0.01, "ChoJumpTime"},      {6, 250, 1200, 0, 1.0, "ChoJump始点"},
        {7, 0.02, 1000, 0, 0.01, "ChoLongDelay"},     {8, 0.67, 1000, 0, 0.01, "ChoLongTime"},
        {9, 80, 1200, 0, 1.0, "ChoLong始点"},         {11, 0.33, 1000, 0, 0.01, "Slide単独Time"},
        {13, 0.02, 1000, 0, 0.01, "Slide連続Time"},   {14, 500, 1200, -1200, 1.0, "StartSlide始点"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.row);
        const CRuleSmithEditDesc::Row& got = desc.m_rows[size_t(r.row)];
        EXPECT_EQ(got.value, r.value);
        EXPECT_EQ(got.max, r.max);
        EXPECT_EQ(got.min, r.min);
        EXPECT_EQ(got.step, r.step);
        EXPECT_EQ(got.kind, kRowNumber);
        EXPECT_EQ(std::string(got.label.data()), r.label);
        ASSERT_NE(desc.m_pHelp[size_t(r.row)], nullptr);
    }
    // Indices 2, 10 and 12 have a base and a value but no visible row, while 15 and 19 lie beyond
    // the fifteen quick-edit values.
    for (int hidden : {2, 10, 12, 15, 19})
        EXPECT_EQ(std::string(desc.m_rows[size_t(hidden)].label.data()), "---") << hidden;
    // Rows 14 and 1 are both in the table above, whose loop has already asserted that their help
    // pointers are not null.
    EXPECT_EQ(*desc.m_pHelp[14], "StartSlide始点。\r\n\r\nStartSlideのﾋﾟｯﾁの始点加算値を指定する。\r\n対象は、StartSlideのみ。\r\n");
    EXPECT_EQ(*desc.m_pHelp[1], "Cho単独Time。\r\n\r\n一般Choking単独音のTimeを指定する。\r\n"
                                "対象は、Chokingﾀｲﾌﾟが選択されている装飾系のChoking。\r\n");

    // Taken back: the shown rows only, and nothing recomputed.
    for (auto& row : desc.m_rows)
        row.value = 3.5;
    // Every row, hidden ones included, now holds 3.5, so a hidden row that was copied back by
    // mistake would show in its value.
    g.QedToPrm(&desc);
    for (int i = 0; i < G::kQedCount; ++i) {
        const bool shown = i != 2 && i != 10 && i != 12;
        EXPECT_EQ(g.QedValue(i), shown ? 3.5 : kDefaultBases[size_t(i)]) << i;
    }
    // Still the 900 that PrmToQed computed; a start value of 3.5 does not alter the base it is
    // measured against.
    EXPECT_EQ(g.m_dQedChoJumpStartBase, 900.0);
}

} // namespace
