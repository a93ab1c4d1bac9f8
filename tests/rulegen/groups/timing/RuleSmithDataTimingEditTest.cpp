// The parameter editor's view of the Timing group: the packed block of each
// switchable set and its Detail page.

#include "rulegen/framework/RuleSmithDataCommon.h"
#include "rulegen/framework/RuleSmithEditPage.h"
#include "rulegen/groups/RuleSmithParamSet.h"
#include "rulegen/groups/timing/RuleSmithDataTiming.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

TEST(RuleSmithDataTimingEdit, EachSwitchableSetHasABlockOfItsSize)
{
    // Pairs of set number and block size in bytes. The size is part of the call to PutPrmBlock and
    // GetPrmBlock, so a member added to a block changes its number here.
    const std::pair<int, int> sizes[] = {{1, 21},   {101, 14}, {150, 31}, {157, 138}, {202, 8},  {203, 24}, {204, 28},
                                         {222, 12}, {254, 20}, {268, 8},  {271, 4},   {432, 16}, {436, 40}};
    CRuleSmithParamSet set;
    for (const auto& [no, bytes] : sizes) {
        // Starts at -1, a value no block has, so a call that returned 0 without writing the size
        // would be noticed.
        int size = -1;
        EXPECT_EQ(set.Timing().GetPrmBlockSize(no, &size), 0) << no;
        EXPECT_EQ(size, bytes) << no;
    }
    for (int no : {156, 218, 219, 308, 2}) {
        int size = -1;
        EXPECT_EQ(set.Timing().GetPrmBlockSize(no, &size), 1) << no;
        // 200 bytes exceed the largest block, 138, so the refusal is not for want of room.
        std::vector<BYTE> buffer(200);
        BYTE* p = buffer.data();
        EXPECT_EQ(set.Timing().PutPrmBlock(no, 200, &p), 1) << no;
    }
}

TEST(RuleSmithDataTimingEdit, ABlockGoesOutAndBackWithoutTheRoundingSwitch)
{
    CRuleSmithParamSet source;
    CRuleSmithDataTiming& s = source.Timing();
    s.m_bExecGateTimeSft = 1;
    s.m_iExecGateTimeSftGrpT = 240;
    // The block does not carry this switch. The source is set to 0 so that the target, which keeps
    // its default 1, shows it was not transferred.
    s.m_bExecGateTimeSftOffCutSw = 0;
    s.m_dExecGateTimeSftOffCutVal = 0.5;
    s.m_iExecGateTimeSftAbsVal = -7;
    s.m_bExecGateTimeSftHandFlg = 1;
    std::vector<BYTE> buffer(40);
    BYTE* p = buffer.data();
    ASSERT_EQ(s.PutPrmBlock(436, 40, &p), 0);
    double d;
    // The double lies at byte 12, which is not a multiple of 8, so it is copied out rather than
    // read through a pointer.
    std::memcpy(&d, buffer.data() + 12, 8);
    EXPECT_EQ(d, 0.5);
    EXPECT_EQ(buffer[36], 1);

    CRuleSmithParamSet target;
    CRuleSmithDataTiming& t = target.Timing();
    ASSERT_EQ(t.GetPrmBlock(436, 40, buffer.data()), 0);
    EXPECT_EQ(t.m_bExecGateTimeSft, 1);
    EXPECT_EQ(t.m_iExecGateTimeSftGrpT, 240);
    EXPECT_EQ(t.m_dExecGateTimeSftOffCutVal, 0.5);
    EXPECT_EQ(t.m_iExecGateTimeSftAbsVal, -7);
    EXPECT_EQ(t.m_bExecGateTimeSftOffCutSw, 1);
    EXPECT_EQ(t.m_bExecGateTimeSftHandFlg, 1);

    // A switch is read from the first of its four bytes.
    buffer[36] = 0;
    // The four bytes 0, 1, 0, 0 would make 256 as a low-byte-first int and count as on; only the
    // first byte decides, so the flag is off.
    buffer[37] = 1;
    ASSERT_EQ(t.GetPrmBlock(436, 40, buffer.data()), 0);
    EXPECT_EQ(t.m_bExecGateTimeSftHandFlg, 0);

    BYTE* q = buffer.data();
    // Both directions need the exact size: 39 is one short of set 436's 40, and 20 one short of
    // set 1's 21.
    EXPECT_EQ(s.PutPrmBlock(436, 39, &q), 1);
    EXPECT_EQ(t.GetPrmBlock(1, 20, buffer.data()), 1);
}

TEST(RuleSmithDataTimingEdit, TheGroovingPageShowsItsRowsAndRecalculatesOnRead)
{
    CRuleSmithParamSet set;
    CRuleSmithDataTiming& t = set.Timing();
    // The title flag is still 1 below, so it does not mirror this switch.
    t.m_bGroovNote2 = 0;
    CRuleSmithEditPage page;
    t.PrmToPage(150, &page);
    EXPECT_STREQ(page.m_szGroupName.data(), "Duration");
    EXPECT_STREQ(page.m_szSetName.data(), "GroovNote");
    EXPECT_EQ(page.m_iTitleFlag, 1);
    EXPECT_EQ(page.m_srch[0].value, 0.5);
    EXPECT_EQ(page.m_srch[0].kind, kRowPower);
    EXPECT_EQ(page.m_srch[4].value, 1.0);
    EXPECT_EQ(page.m_srch[6].value, 0.5);
    EXPECT_EQ(page.m_exp[0].value, 48.0);
    EXPECT_EQ(page.m_exp[0].max, 200);

    page.m_exp[0].value = 60.9;
    // This row belongs to the Common group: reading the page of a Timing set also changes
    // m_dCommonMulPhs there.
    page.m_srch[6].value = 0.75;
    // A value the recalculation would replace. With a last argument of 0 only the reference
    // follows the page, 60.9 cut to 60, and this 5.0 stays; with 1 it becomes 60 as well.
    t.m_dQedGroovDur = 5.0;
    t.PageToPrm(150, &page, 0);
    EXPECT_EQ(t.m_wGroovNoteMul, 60);
    EXPECT_EQ(set.Common().m_dCommonMulPhs, 0.75);
    EXPECT_EQ(t.m_dQedGroovDurRef, 60.0);
    EXPECT_EQ(t.m_dQedGroovDur, 5.0);
    t.PageToPrm(150, &page, 1);
    EXPECT_EQ(t.m_dQedGroovDur, 60.0);
}

TEST(RuleSmithDataTimingEdit, PagesOfOtherSets)
{
    CRuleSmithParamSet set;
    CRuleSmithDataTiming& t = set.Timing();
    t.m_wTimeRndRnd = 500;
    CRuleSmithEditPage page;
    t.PrmToPage(202, &page);
    EXPECT_EQ(page.m_exp[1].value, 500.0);
    EXPECT_EQ(page.m_exp[1].max, 32767);
    // The title flag carries the set's own switch, so clearing it turns m_bTimeRnd off.
    page.m_iTitleFlag = 0;
    t.PageToPrm(202, &page, 1);
    EXPECT_EQ(t.m_bTimeRnd, 0);

    CRuleSmithEditPage tune;
    t.PrmToPage(271, &tune);
    EXPECT_STREQ(tune.m_szGroupName.data(), "Tune");
    EXPECT_STREQ(tune.m_szDescription.data(), "Tuning gate time");

    CRuleSmithEditPage hand;
    t.PrmToPage(432, &hand);
    // On this page the hand flag sits in row 19, away from the shift in row 0, so the row numbers
    // must not be closed up.
    EXPECT_EQ(hand.m_exp[19].kind, kRowOnOff);
    hand.m_exp[19].value = 1;
    hand.m_exp[0].value = -45;
    t.PageToPrm(432, &hand, 1);
    EXPECT_EQ(t.m_bExecTimeSftHandFlg, 1);
    EXPECT_EQ(t.m_iExecTimeSftTs, -45);

    // Set 218 has no page, which shows as the group name "---" rather than as an error.
    CRuleSmithEditPage none;
    t.PrmToPage(218, &none);
    EXPECT_STREQ(none.m_szGroupName.data(), "---");
}

} // namespace
