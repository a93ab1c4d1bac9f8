// What a parameter editor reaches of the Velocity group: packed sections,
// Detail pages, the QuickEdit page, the dump and the editor's set switches.

#include "VelocityFixture.h"

#include "rulegen/framework/RuleSmithEditDesc.h"
#include "rulegen/framework/RuleSmithEditPage.h"
#include "rulegen/groups/RuleSmithGroups.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <utility>

using namespace velocity_test;

namespace {

// Drives the Velocity group the way a parameter editor does, with every test working on a fresh
// CRuleSmithParamSet and reaching the group through Velocity(). A set number selects the section
// in the block, Detail page and switch calls. Sections travel as packed bytes through PutPrmBlock
// and GetPrmBlock, and as numeric rows through the page calls, where a test edits the copied page
// and then hands it back. Spans and depths tie the later tests together: a span follows from the
// stored amounts, a depth is the strength set by the editor, and depth divided by span scales the
// stress.
TEST(RuleSmithDataVelocityEdit, EachSectionPacksToItsSizeAndBack)
{
    struct Case {
        int setNo;
        int size;
    };
    // Sizes are sums of unpadded members. Set 433 is a four-byte switch, a two-byte value and a
    // four-byte flag, so 10 bytes.
    const Case cases[] = {{40, 15},  {44, 9},   {45, 14},  {51, 5},   {59, 34},  {102, 6},  {103, 14},
                          {104, 15}, {109, 4},  {123, 14}, {124, 10}, {129, 6},  {130, 5},  {131, 22},
                          {142, 23}, {154, 14}, {260, 7},  {270, 21}, {433, 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.setNo);
        CRuleSmithParamSet from;
        // Every member of the group away from its default.
        from.Velocity().SetAllSetOn(0);
        CRuleSmithDataVelocity& f = from.Velocity();
        f.m_sOfstVal = -3;
        f.m_sOnStrs2Beat = 5;
        f.m_cOnStrs3SyncoSw = 1;
        f.m_cNormMinBfr = 9;
        f.m_cVeloRndVal = 4;
        f.m_sStresMeasVelo00 = -30;
        f.m_dShort1Div = 0.75;
        f.m_cPhs1Key = 5;
        f.m_iCreDimSft = -40;
        f.m_cCreDim2Val2 = 3;
        f.m_cCreAreaVal2 = -1;
        f.m_cVeloHarmoTopVelo = 1;
        f.m_dVeloHarmoMeloDiv2 = 0.7;
        f.m_cVeloHarmoBaseVelo1 = -2;
        f.m_dLong1Div = 3.5;
        f.m_sBibiriPch = -7;
        f.m_dVeloFltHpfRate = 0.4;
        f.m_sExecVeloAddVal = 11;

        int size = -1;
        ASSERT_EQ(from.GetPrmBlockSize(c.setNo, &size), 0);
        EXPECT_EQ(size, c.size);
        // The extra byte is a guard. It must still be 0xEE after packing, which shows that
        // PutPrmBlock stays within the size it was given.
        std::vector<BYTE> block(static_cast<size_t>(c.size) + 1, 0xEE);
        BYTE* out = block.data();
        ASSERT_EQ(from.PutPrmBlock(c.setNo, c.size, &out), 0);
        EXPECT_EQ(block.back(), 0xEE);
        // One byte short refuses to write.
        EXPECT_EQ(from.PutPrmBlock(c.setNo, c.size - 1, &out), 1);

        CRuleSmithParamSet to;
        // A short block changes nothing.
        const std::vector<uint8_t> before = to.Store();
        // The return value 1 alone would not prove a clean refusal, so the whole stored set is
        // compared as well. A loader that copied fields before checking the length would fail
        // here.
        EXPECT_EQ(to.GetPrmBlock(c.setNo, c.size - 1, block.data()), 1);
        EXPECT_EQ(to.Store(), before);
        ASSERT_EQ(to.GetPrmBlock(c.setNo, c.size, block.data()), 0);
        std::vector<BYTE> again(static_cast<size_t>(c.size));
        BYTE* back = again.data();
        ASSERT_EQ(to.PutPrmBlock(c.setNo, c.size, &back), 0);
        // The range ends with again, which has no guard byte, so the comparison covers exactly the
        // section.
        EXPECT_TRUE(std::equal(again.begin(), again.end(), block.begin()));
        // Without this check, a GetPrmBlock that ignored the data could pass for a section still
        // at its defaults. Each section therefore needs at least one member moved off its default
        // above.
        EXPECT_NE(to.Store(), before);
    }
}

TEST(RuleSmithDataVelocityEdit, APackedSectionHoldsItsMembersInOrder)
{
    CRuleSmithParamSet set;
    CRuleSmithDataVelocity& v = set.Velocity();
    v.m_bExecVeloAdd = 1;
    v.m_sExecVeloAddVal = -2;
    v.m_bExecVeloAddHandFlg = 1;
    std::vector<BYTE> block(10);
    BYTE* out = block.data();
    ASSERT_EQ(v.PutPrmBlock(433, 10, &out), 0);
    // Little-endian and without padding: four bytes for the switch, 0xFE 0xFF for -2 as a 16-bit
    // value, then four bytes for the hand flag.
    EXPECT_EQ(block, (std::vector<BYTE>{1, 0, 0, 0, 0xFE, 0xFF, 1, 0, 0, 0}));
    int size = 0;
    // These numbers have no packed form. Sets 43 and 438 still have a Detail page, so having a
    // page does not imply having a block.
    for (int setNo : {41, 43, 282, 438, 0}) {
        EXPECT_EQ(v.GetPrmBlockSize(setNo, &size), 1) << setNo;
        EXPECT_EQ(v.PutPrmBlock(setNo, 10, &out), 1) << setNo;
    }
}

TEST(RuleSmithDataVelocityEdit, DetailPagesShowAndTakeBackTheirSection)
{
    CRuleSmithParamSet set;
    CRuleSmithDataVelocity& v = set.Velocity();
    CRuleSmithEditPage page;
    v.m_sExecVeloAddVal = -12;
    v.m_bExecVeloAddHandFlg = 1;
    // The title flag carries the section's own switch, row 0 the amount with its limits of -64 and
    // 64, and row 19 the hand flag as an on/off row.
    v.PrmToPage(433, &page);
    EXPECT_STREQ(page.m_szGroupName.data(), "Velocity");
    EXPECT_STREQ(page.m_szSetName.data(), "ExecVeloAdd");
    EXPECT_EQ(page.m_iTitleFlag, 0);
    EXPECT_EQ(page.m_exp[0].value, -12);
    EXPECT_EQ(page.m_exp[0].max, 64);
    EXPECT_EQ(page.m_exp[0].min, -64);
    EXPECT_EQ(page.m_exp[19].value, 1);
    EXPECT_EQ(page.m_exp[19].kind, kRowOnOff);

    page.m_iTitleFlag = 1;
    // Rows hold fractions while the member is a short, so 20.9 comes back as 20 and is not rounded
    // to 21.
    page.m_exp[0].value = 20.9;
    page.m_exp[19].value = 0;
    v.PageToPrm(433, &page, 0);
    EXPECT_EQ(v.m_bExecVeloAdd, 1);
    EXPECT_EQ(v.m_sExecVeloAddVal, 20);
    EXPECT_EQ(v.m_bExecVeloAddHandFlg, 0);

    // The phrase-end page shows the Common group's phrase multiplier.
    CRuleSmithEditPage phrase;
    // Editing this page changes another group: row 0 of m_srch is read from Common and written
    // back there, so the Velocity group needs access to its owning set.
    v.PrmToPage(104, &phrase);
    EXPECT_EQ(phrase.m_srch[0].value, set.Common().m_dCommonMulPhs);
    phrase.m_srch[0].value = 0.75;
    v.PageToPrm(104, &phrase, 0);
    EXPECT_EQ(set.Common().m_dCommonMulPhs, 0.75);
}

TEST(RuleSmithDataVelocityEdit, TheHarmonyPageSwitchesAllThreeAndFeedsTheQuickEdit)
{
    CRuleSmithParamSet set;
    CRuleSmithDataVelocity& v = set.Velocity();
    CRuleSmithEditPage page;
    v.PrmToPage(438, &page);
    EXPECT_EQ(page.m_iTitleFlag, 1);
    EXPECT_EQ(page.m_exp[8].value, 16);  // the top
    EXPECT_EQ(page.m_exp[9].value, 2);   // the bass
    page.m_iTitleFlag = 0;
    page.m_exp[0].value = 40;  // the melody's first stage
    v.PageToPrm(438, &page, 0);
    // The sum is 0 when sections 130, 131 and 142 are all off, which one title flag has to
    // achieve.
    EXPECT_EQ(v.IsSetOn(130) + v.IsSetOn(131) + v.IsSetOn(142), 0);
    EXPECT_EQ(v.m_cVeloHarmoMeloVelo, 40);
    // The span follows; the depth only when the editor asks.
    EXPECT_EQ(v.m_dQedHarmoSpan, 0.0);
    // With 0 as the last argument the depth keeps its old 16 although the span has dropped to 0.
    // With 1, further down, the depth is reset to the new span of 40.
    EXPECT_EQ(v.m_dQedHarmoMelo, 16.0);

    page.m_iTitleFlag = 1;
    v.PageToPrm(438, &page, 1);
    EXPECT_EQ(v.m_dQedHarmoSpan, 40.0);
    EXPECT_EQ(v.m_dQedHarmoMelo, 40.0);
}

TEST(RuleSmithDataVelocityEdit, TheNearBeatPageIsShownOnly)
{
    CRuleSmithParamSet set;
    CRuleSmithDataVelocity& v = set.Velocity();
    CRuleSmithEditPage page;
    v.PrmToPage(43, &page);
    EXPECT_EQ(page.m_exp[0].value, 16);
    page.m_exp[0].value = 1;
    // Even with the last argument at 1, which makes other pages reset depths, the edited row is
    // dropped and the stored 16 stays.
    v.PageToPrm(43, &page, 1);
    EXPECT_EQ(v.m_sOnStrs3Val, 16);
}

TEST(RuleSmithDataVelocityEdit, TheQuickEditPageShowsTheDepthsAndTakesThemBack)
{
    CRuleSmithParamSet set;
    CRuleSmithDataVelocity& v = set.Velocity();
    CRuleSmithEditDesc desc;
    v.QedToPage(&desc);
    EXPECT_STREQ(desc.m_szTitle.data(), "Velocity");
    EXPECT_EQ(desc.m_rows[0].value, 16);
    EXPECT_EQ(desc.m_rows[4].value, 16);
    EXPECT_EQ(desc.m_rows[12].value, 32);
    EXPECT_EQ(desc.m_rows[14].value, -32);
    EXPECT_EQ(desc.m_rows[11].value, 16);
    // Every row goes back into its own member: each row's value is one no
    // neighbouring row holds.
    const std::pair<int, double> rows[] = {{0, 8},   {2, 20},  {3, 21}, {4, 22},  {10, -39.5}, {11, 3},
                                           {12, 40}, {13, 9}, {14, -12}, {15, 30}, {16, 100}};
    for (const auto& [row, value] : rows)
        desc.m_rows[size_t(row)].value = value;
    v.PageToQed(&desc);
    EXPECT_EQ(v.m_dQedVeloStrs, 8.0);
    EXPECT_EQ(v.m_cVeloHarmoTopVelo, 20);
    EXPECT_EQ(v.m_cVeloHarmoBaseVelo, 21);
    EXPECT_EQ(v.m_dQedHarmoMelo, 22.0);
    // The fraction is cut toward zero: -39.5 gives -39, where rounding down would give -40.
    EXPECT_EQ(v.m_iCreDimSft, -39);
    EXPECT_EQ(v.m_ulCreDimDiv, 3u);
    EXPECT_EQ(v.m_dQedCre1Depth, 40.0);
    EXPECT_EQ(v.m_ulCreDim2Div, 9u);
    EXPECT_EQ(v.m_dQedCre2Depth, -12.0);
    EXPECT_EQ(v.m_cCreAreaVal1, 30);
    EXPECT_EQ(v.m_cCreAreaVal2, 100);
    // The new depth of 8 over the unchanged stress span of 16 gives 0.5.
    EXPECT_EQ(v.StrsScale(), 0.5);
}

TEST(RuleSmithDataVelocityEdit, TheStressOfABeatIsItsStrongOrWeakAmountAtTheQuickEditStrength)
{
    // The defaults: the strong beats 1 (8) and 3 (2), every other beat -8,
    // at a stress span and depth of 16.
    struct Case {
        const char* name;
        std::function<void(CRuleSmithDataVelocity&)> change;
        std::vector<int> beats; // 1 to 5
    };
    // Each result is amount * depth / span, cut to a whole number. At depth 8 the scale is 8 / 16,
    // so 3 gives 1.5 and then 1, and -3 gives -1.5 and then -1. When both strong beats name the
    // same beat, the first one's amount wins and beat 3 falls back to the weak amount.
    const Case cases[] = {
        {"as stored", [](CRuleSmithDataVelocity&) {}, {8, -8, 2, -8, -8}},
        {"half the strength", [](CRuleSmithDataVelocity& v) { v.m_dQedVeloStrs = 8; }, {4, -4, 1, -4, -4}},
        {"cut toward zero",
         [](CRuleSmithDataVelocity& v) {
             v.m_dQedVeloStrs = 8;
             v.m_sOnStrs2Val = 3;
             v.m_sOffStrs1Val = -3;
         },
         {4, -1, 1, -1, -1}},
        {"both strong beats on the first", [](CRuleSmithDataVelocity& v) { v.m_sOnStrs2Beat = 1; },
         {8, -8, -8, -8, -8}},
        {"the second strong beat on the fifth", [](CRuleSmithDataVelocity& v) { v.m_sOnStrs2Beat = 5; },
         {8, -8, -8, -8, 2}},
        {"no stress family on: no span",
         [](CRuleSmithDataVelocity& v) {
             v.m_bStresMeas = 0;
             // Writing the switch directly does not touch the span, so it has to be recomputed
             // here. The span becomes 0, and the stress must then be 0 on every beat instead of a
             // division by zero.
             v.CalcQedPrm();
         },
         {0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CRuleSmithParamSet set;
        CRuleSmithDataVelocity& v = set.Velocity();
        c.change(v);
        std::vector<int> beats;
        for (int beat = 1; beat <= 5; ++beat)
            beats.push_back(v.GetStresBeatVelo(beat));
        EXPECT_EQ(beats, c.beats);
    }
}

TEST(RuleSmithDataVelocityEdit, TheDumpListsSectionsAndMarksChangedValues)
{
    CRuleSmithParamSet set;
    CRuleSmithDataVelocity& v = set.Velocity();
    v.m_sOfstVal = 3;
    v.m_dShort1Div = 0.5;
    std::string dump;
    v.DumpPrm(dump);
    // Searching backwards from position 0 can match only at the very start, so this checks that
    // the dump begins with these lines.
    EXPECT_EQ(dump.rfind("Velocity\n\tDispStres\tm_bDispOnStrs1\t1\n\t\tm_bDispOnStrs3\t0\n", 0), 0u) << dump;
    EXPECT_NE(dump.find("\toffset\tm_bOfst\t1\n\t\tm_sOfstVal\t3\t[***]\n"), std::string::npos) << dump;
    EXPECT_NE(dump.find("\t\tm_dShort1Div\t0.500000\t[***]\n"), std::string::npos) << dump;
    EXPECT_NE(dump.find("\tveloMean\tm_bVeloMean\t1\n\tveloLongNote\tm_bLong1\t1\n"), std::string::npos) << dump;
    EXPECT_NE(dump.find("\tQedArea\tm_bQedArea\t1\n"), std::string::npos);
    // Members read only from old layouts and spans computed from other members are left out of the
    // dump.
    EXPECT_EQ(dump.find("m_sVeloFltDiv"), std::string::npos);
    EXPECT_EQ(dump.find("m_dQedStrsSpan"), std::string::npos);
}

TEST(RuleSmithDataVelocityEdit, TheEditorsSetSwitches)
{
    CRuleSmithParamSet set;
    CRuleSmithDataVelocity& v = set.Velocity();
    // For 433 the call reaches the hand flag, while for 102 the value 0 leaves the section's
    // switch m_bOfst on.
    set.SetSetVal(433, 1);
    EXPECT_EQ(v.m_bExecVeloAddHandFlg, 1);
    set.SetSetVal(102, 0);
    EXPECT_EQ(v.m_bOfst, 1);

    // The sections that feed the quick edit reset their depths to the spans.
    for (int setNo : {40, 44, 59, 123, 124, 129, 131, 142}) {
        SCOPED_TRACE(setNo);
        // Both depths are moved off their spans first. Otherwise an UpdateSet that did nothing
        // would pass, since 16 and -32 are also the starting values.
        v.m_dQedVeloStrs = 1;
        v.m_dQedCre2Depth = 1;
        set.UpdateSet(setNo);
        EXPECT_EQ(v.m_dQedVeloStrs, 16.0);
        EXPECT_EQ(v.m_dQedCre2Depth, -32.0);
    }
    v.m_dQedVeloStrs = 1;
    // These sections do not reset the stress depth, so a strength chosen by the user survives
    // their update. Section 130 is among them although the harmony page switches it.
    for (int setNo : {45, 102, 130, 433, 438})
        set.UpdateSet(setNo);
    EXPECT_EQ(v.m_dQedVeloStrs, 1.0);
}

} // namespace
