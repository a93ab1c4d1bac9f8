// The strum section's Detail page and 200-byte parameter block, which the
// edit dialogs reach through set 145.

#include "rulegen/framework/RuleSmithEditPage.h"
#include "rulegen/groups/stroke/StrokeFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

using namespace stroke_test;

namespace {

// Every field of the block given a value of its own.
void Distinct(G& g)
{
    // Switches, shifts and factors get values that survive a write and read exactly: the fractions
    // are sums of powers of two, and -300 and 301 need both bytes of their 2-byte fields, so a
    // field cut to one byte shows.
    g.m_bCut1 = 0;
    g.m_cCut1Mode = 1;
    g.m_sCut1DnSft = -300;
    g.m_dCut1DnStrk = -12.5;
    g.m_dCut1DnCrv = 0.25;
    g.m_sCut1UpSft = 301;
    g.m_dCut1UpStrk = 13.5;
    g.m_dCut1UpCrv = -0.75;
    g.m_cCut1LowComb = -2;
    g.m_cCut1LongSw = 3;
    g.m_dCut1LongGrp = 1.5;
    g.m_dCut1LongStrk = 2.5;
    g.m_dCut1Strech = 0.125;
    g.m_cCut1TempoSw = 4;
    g.m_sCut1SDnVeloUndu = -5;
    g.m_sCut1SDnVeloHi = 6;
    g.m_sCut1SDnVeloOfst = -7;
    g.m_sCut1SUpVeloUndu = 8;
    g.m_sCut1SUpVeloHi = -9;
    g.m_sCut1SUpVeloOfst = 10;
    g.m_sCut1SDnVeloUndu2 = -11;
    g.m_sCut1SDnVeloHi2 = 12;
    g.m_sCut1SDnVeloOfst2 = -13;
    g.m_sCut1SUpVeloUndu2 = 14;
    g.m_sCut1SUpVeloHi2 = -15;
    g.m_sCut1SUpVeloOfst2 = 16;
    g.m_dCut1Div2 = 3.5;
    g.m_cCut1TriplSw = 5;
    g.m_cCut1VeloModeSw = 6;
    g.m_dCut1AltTime = 4.5;
    g.m_sCut1RashVelo = -17;
    g.m_dCut1RashSpeed = 5.5;
    g.m_bCut1DelNoteFlg = 1;
    g.m_dCut1SpeedVeloScl1 = 6.5;
    g.m_dCut1SpeedVeloScl2 = 7.5;
    g.m_bCut1SpeedRnd = 0;
    g.m_bQtzCutAlt = 0;
    g.m_dQtzCutAltTime = 8.5;
    g.m_bQedChkStrok = 1;
    g.m_dQedStrokSpeed = 9.5;
    g.m_dQedStrokStrength = 10.5;
    g.m_dQedStrokUndu = 11.5;
    g.m_dQedStrokLong = 12.5;
    g.m_dQedStrokSpeedL = 13.5;
}

TEST(RuleSmithDataStrokeCutAltPrm, TheBlockHoldsEveryFieldAtItsPlace)
{
    G g;
    int size = 0;
    ASSERT_EQ(g.GetPrmBlockSize(145, &size), 0);
    ASSERT_EQ(size, 200);

    Distinct(g);
    // The 0xEE filling makes a byte the writer skips stand out. The second buffer further down
    // starts from zeros, so a skipped byte also makes the two blocks differ.
    std::vector<BYTE> block(200, 0xEE);
    BYTE* p = block.data();
    ASSERT_EQ(g.PutPrmBlock(145, 200, &p), 0);
    EXPECT_EQ(p, block.data()) << "the caller's pointer stays";
    EXPECT_EQ(ValueAt<int32_t>(block, 0), 0);
    EXPECT_EQ(ValueAt<int8_t>(block, 4), 1);
    EXPECT_EQ(ValueAt<int16_t>(block, 5), -300);
    // Fields follow each other without padding: 4 bytes of switch, 1 of mode and 2 of shift put
    // this double at the odd offset 7. Inserting or resizing a field moves all the offsets behind
    // it.
    EXPECT_EQ(ValueAt<double>(block, 7), -12.5);
    EXPECT_EQ(ValueAt<int16_t>(block, 23), 301);
    EXPECT_EQ(ValueAt<int8_t>(block, 41), -2);
    EXPECT_EQ(ValueAt<int8_t>(block, 67), 4);
    EXPECT_EQ(ValueAt<int16_t>(block, 68), -5);
    EXPECT_EQ(ValueAt<int16_t>(block, 80), -11);
    EXPECT_EQ(ValueAt<int16_t>(block, 90), 16);
    // Twelve 2-byte velocity fields start at 68, and 68 + 12 * 2 = 92.
    EXPECT_EQ(ValueAt<double>(block, 92), 3.5);
    EXPECT_EQ(ValueAt<int8_t>(block, 101), 6);
    EXPECT_EQ(ValueAt<int16_t>(block, 110), -17);
    EXPECT_EQ(ValueAt<int32_t>(block, 120), 1);
    EXPECT_EQ(ValueAt<int32_t>(block, 144), 0);
    EXPECT_EQ(ValueAt<double>(block, 148), 8.5);
    EXPECT_EQ(ValueAt<int32_t>(block, 156), 1);
    // The last double covers bytes 192 to 199 and so ends the 200-byte block.
    EXPECT_EQ(ValueAt<double>(block, 192), 13.5);

    // Read back into a group with other values, every field comes back.
    G back;
    ASSERT_EQ(back.GetPrmBlock(145, 200, block.data()), 0);
    std::vector<BYTE> again(200, 0);
    BYTE* q = again.data();
    ASSERT_EQ(back.PutPrmBlock(145, 200, &q), 0);
    EXPECT_EQ(again, block);
}

TEST(RuleSmithDataStrokeCutAltPrm, AShortBlockStopsAtTheFirstFieldThatDoesNotFit)
{
    G g;
    Distinct(g);
    std::vector<BYTE> full(200, 0);
    BYTE* p = full.data();
    ASSERT_EQ(g.PutPrmBlock(145, 200, &p), 0);

    // 199 bytes: the last double does not fit and is neither written nor read.
    std::vector<BYTE> shortBlock(199, 0xEE);
    p = shortBlock.data();
    // A result of 1 doesn't mean that nothing was written: the fields that fit are in the buffer,
    // and the writer stops at the first one that would cross the given size.
    EXPECT_EQ(g.PutPrmBlock(145, 199, &p), 1);
    EXPECT_TRUE(std::equal(shortBlock.begin(), shortBlock.begin() + 192, full.begin()));
    // 199 - 192 = 7 bytes are left for an 8-byte double, and they keep their filling.
    EXPECT_EQ(std::count(shortBlock.begin() + 192, shortBlock.end(), 0xEE), 7);

    G back;
    const double untouched = back.m_dQedStrokSpeedL;
    EXPECT_EQ(back.GetPrmBlock(145, 199, full.data()), 1);
    // This field ends at byte 192 and is taken although the call returns 1, so a failed read
    // leaves the group partly changed.
    EXPECT_EQ(back.m_dQedStrokLong, 12.5);
    EXPECT_EQ(back.m_dQedStrokSpeedL, untouched);

    // No block, or a set without one.
    EXPECT_EQ(g.PutPrmBlock(145, 200, nullptr), 1);
    BYTE* none = nullptr;
    EXPECT_EQ(g.PutPrmBlock(145, 200, &none), 1);
    EXPECT_EQ(g.GetPrmBlock(145, 200, nullptr), 1);
    // The pointer still leads to the 199-byte buffer, while the calls below announce 200 bytes, so
    // it's moved to the full block first.
    p = full.data();
    for (int other : {146, 164, 155, 0}) {
        EXPECT_EQ(g.PutPrmBlock(other, 200, &p), 1) << other;
        EXPECT_EQ(g.GetPrmBlock(other, 200, full.data()), 1) << other;
    }
}

TEST(RuleSmithDataStrokeCutAltPrm, ThePageGivesItsRowsToTheSectionCutToWholeNumbers)
{
    CRuleSmithEditPage page;
    page.m_iTitleFlag = 1;
    // Row numbers are built into the values, so an expected number names its source: 7.5 comes
    // from Exp row 7, -5.25 from Search row 5.
    for (int row = 0; row < CRuleSmithEditPage::kExpRows; ++row)
        page.m_exp[static_cast<size_t>(row)].value = 0.5 + row;
    for (int row = 0; row < CRuleSmithEditPage::kSrchRows; ++row)
        page.m_srch[static_cast<size_t>(row)].value = -0.25 - row;
    // These four tell cutting toward zero from other roundings: -3.9 must give -3, where rounding
    // down gives -4, and 4.9 must give 4, where rounding to nearest gives 5.
    page.m_exp[0].value = -3.9;    // down tilt
    page.m_exp[1].value = 4.9;     // down lift
    page.m_srch[0].value = 2.99;   // mode
    page.m_srch[4].value = -7.7;   // down shift

    Linked l;
    G& g = l.group;
    // Marks on two members without a row, checked below, and a switch set to 0 so that the page's
    // title flag visibly turns it on.
    g.m_cCut1LowComb = 9;
    g.m_sCut1SDnVeloHi2 = 33;
    g.m_bCut1 = 0;
    g.PageToPrm(145, &page, 0);
    EXPECT_EQ(g.m_bCut1, 1);
    EXPECT_EQ(g.m_sCut1SDnVeloUndu, -3);
    EXPECT_EQ(g.m_sCut1SDnVeloHi, 4);
    EXPECT_EQ(g.m_sCut1SDnVeloOfst, 2);
    EXPECT_EQ(g.m_sCut1SUpVeloUndu, 3);
    EXPECT_EQ(g.m_sCut1SUpVeloHi, 4);
    EXPECT_EQ(g.m_sCut1SUpVeloOfst, 5);
    EXPECT_EQ(g.m_cCut1LongSw, 6);
    EXPECT_EQ(g.m_dCut1LongGrp, 7.5);
    EXPECT_EQ(g.m_dCut1LongStrk, 8.5);
    EXPECT_EQ(g.m_dCut1Strech, 9.5);
    // Switches that have a row take its whole number, here 10.5 cut to 10, and aren't reduced to 0
    // or 1.
    EXPECT_EQ(g.m_bCut1DelNoteFlg, 10);
    EXPECT_EQ(g.m_dCut1SpeedVeloScl1, 11.5);
    EXPECT_EQ(g.m_dCut1SpeedVeloScl2, 12.5);
    EXPECT_EQ(g.m_bCut1SpeedRnd, 13);
    EXPECT_EQ(g.m_cCut1TriplSw, 14);
    EXPECT_EQ(g.m_cCut1VeloModeSw, 15);
    EXPECT_EQ(g.m_sCut1RashVelo, 16);
    EXPECT_EQ(g.m_dCut1RashSpeed, 17.5);
    EXPECT_EQ(g.m_bQtzCutAlt, 18);
    EXPECT_EQ(g.m_dQtzCutAltTime, 19.5);
    EXPECT_EQ(g.m_cCut1Mode, 2);
    EXPECT_EQ(g.m_dCut1AltTime, -1.25);
    EXPECT_EQ(g.m_dCut1Div2, -2.25);
    EXPECT_EQ(g.m_cCut1TempoSw, -3);
    EXPECT_EQ(g.m_sCut1DnSft, -7);
    EXPECT_EQ(g.m_dCut1DnStrk, -5.25);
    EXPECT_EQ(g.m_dCut1DnCrv, -6.25);
    // The second -7 has its own source: Search row 7 holds -7.25, while the down shift came from
    // row 4 with -7.7.
    EXPECT_EQ(g.m_sCut1UpSft, -7);
    EXPECT_EQ(g.m_dCut1UpStrk, -8.25);
    EXPECT_EQ(g.m_dCut1UpCrv, -9.25);
    // Not on the page.
    EXPECT_EQ(g.m_cCut1LowComb, 9);
    EXPECT_EQ(g.m_sCut1SDnVeloHi2, 33);

    // The bases follow the new values; the quick-edit values only when asked.
    EXPECT_EQ(g.m_dQedStrokSpeedBase, 7);    // -7 to 0
    EXPECT_EQ(g.m_dQedStrokStrengthBase, 4); // 0 to 4
    EXPECT_EQ(g.m_dQedStrokLongBase, 7.5);
    EXPECT_NE(g.m_dQedStrokSpeed, 7);
    g.PageToPrm(145, &page, 1);
    EXPECT_EQ(g.m_dQedStrokSpeed, 7);
    EXPECT_EQ(g.m_dQedStrokLong, 7.5);

    // A row far outside the int range is held to it before it is narrowed;
    // another set's page changes nothing.
    page.m_srch[4].value = 1e12;
    g.PageToPrm(145, &page, 0);
    // 1e12 is held to 2147483647, or 0x7FFFFFFF, and its low 16 bits 0xFFFF are -1 as a signed
    // short.
    EXPECT_EQ(g.m_sCut1DnSft, -1);
    page.m_srch[4].value = 5;
    g.PageToPrm(146, &page, 1);
    g.PrmToPage(145, &page);
    EXPECT_EQ(g.m_sCut1DnSft, -1);
    // Had the section written its values back, the row would now show -1.
    EXPECT_EQ(page.m_srch[4].value, 5);
}

} // namespace
