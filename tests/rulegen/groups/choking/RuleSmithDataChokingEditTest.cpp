// The parameter editor's way into the Choking group: Detail pages, packed
// parameter blocks and the dump.

#include "ChokingFixture.h"

#include "rulegen/framework/RuleSmithEditPage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <sstream>

using namespace choking_test;

namespace {

// A set number without a block of its own is refused with 1 by all three block calls, so a caller
// can probe any number with the size call before allocating.
TEST(RuleSmithDataChokingEdit, EachSetWithABlockGivesItsSizeAndOthersAnswerOne)
{
    // Pairs of set number and block size in bytes. Set 93 has 4 bytes, which is just its switch,
    // although its page also shows three search rows.
    const std::pair<int, int> sizes[] = {{100, 56}, {6, 124}, {115, 56}, {116, 64}, {117, 56}, {118, 46},
                                         {263, 26}, {3, 28},   {200, 36}, {2, 36},   {430, 36}, {431, 36},
                                         {443, 26}, {444, 26}, {93, 4}};
    CRuleSmithParamSet set;
    for (const auto& [setNo, bytes] : sizes) {
        SCOPED_TRACE(setNo);
        // Starting from -1 keeps a call that never sets the size from passing by accident.
        int size = -1;
        EXPECT_EQ(set.Choking().GetPrmBlockSize(setNo, &size), 0);
        EXPECT_EQ(size, bytes);
    }
    for (int setNo : {82, 4, 80, 37, 10, 0}) {
        int size = -1;
        EXPECT_EQ(set.Choking().GetPrmBlockSize(setNo, &size), 1) << setNo;
        // 200 bytes is more than the largest block above, 124, so the answer 1 cannot come from a
        // lack of room.
        std::vector<BYTE> block(200);
        BYTE* p = block.data();
        EXPECT_EQ(set.Choking().PutPrmBlock(setNo, 200, &p), 1) << setNo;
        EXPECT_EQ(set.Choking().GetPrmBlock(setNo, 200, block.data()), 1) << setNo;
    }
}

// The same block goes through three trips: written and read back whole, read one byte short, and
// written one byte short. A short trip answers 1 but keeps the fields already handled, so a caller
// that gets 1 may hold a partly changed group.
TEST(RuleSmithDataChokingEdit, ABlockCarriesTheFieldsInOrderAndStopsAtTheFirstThatDoesNotFit)
{
    CRuleSmithParamSet source;
    G& g = source.Choking();
    g.m_bChoLongNote = 1;
    g.m_iChoLongNoteOnAdd = -321;
    g.m_sChoLongNoteType = 1;
    g.m_dChoLongNoteOfTime = 0.625;
    g.m_dChoLongNoteSldOnTime = 0.125;
    std::vector<BYTE> block(56);
    BYTE* p = block.data();
    ASSERT_EQ(g.PutPrmBlock(100, 56, &p), 0);
    // The start offset right after the switch, little-endian.
    EXPECT_EQ(block[4], BYTE(-321 & 0xFF));
    // As a 32-bit number -321 is 0xFFFFFEBF, so byte 4 holds 0xBF and byte 5 holds 0xFE.
    EXPECT_EQ(block[5], BYTE((-321 >> 8) & 0xFF));

    // A fresh set, so the values checked below can have come from nowhere but the block.
    CRuleSmithParamSet target;
    G& t = target.Choking();
    ASSERT_EQ(t.GetPrmBlock(100, 56, block.data()), 0);
    EXPECT_EQ(t.m_iChoLongNoteOnAdd, -321);
    EXPECT_EQ(t.m_sChoLongNoteType, 1);
    EXPECT_EQ(t.m_dChoLongNoteOfTime, 0.625);
    EXPECT_EQ(t.m_dChoLongNoteSldOnTime, 0.125);

    // 55 bytes: the last double does not fit; every field before it is read.
    CRuleSmithParamSet shortRead;
    G& s = shortRead.Choking();
    EXPECT_EQ(s.GetPrmBlock(100, 55, block.data()), 1);
    EXPECT_EQ(s.m_dChoLongNoteOfTime, 0.625);
    EXPECT_EQ(s.m_iChoLongNoteOnAdd, -321);
    EXPECT_EQ(s.m_dChoLongNoteSldOnTime, 0.0) << "left as it was";
    // The filler tells written bytes from untouched ones. The last double starts at byte 48, and
    // the lowest byte of 0.125 is 0x00, so writing any of it would replace the 0xEE there.
    std::vector<BYTE> written(56, 0xEE);
    BYTE* w = written.data();
    EXPECT_EQ(g.PutPrmBlock(100, 55, &w), 1);
    EXPECT_TRUE(std::equal(written.begin(), written.begin() + 48, block.begin()));
    EXPECT_EQ(written[48], 0xEE) << "nothing written past the fields that fit";

    // A switch is read from the first of its four bytes.
    const BYTE lumo[4] = {1, 1, 0, 0};
    // Read as a whole, these four bytes would make 257; the expected 1 comes from the first byte.
    // All four must still be present, which is why a length of 3 is refused below.
    EXPECT_EQ(s.GetPrmBlock(93, 4, lumo), 0);
    EXPECT_EQ(s.m_bChangeLumoSlide, 1);
    EXPECT_EQ(s.GetPrmBlock(93, 3, lumo), 1);
}

TEST(RuleSmithDataChokingEdit, APageTakenBackCutsWholeNumbersTowardZero)
{
    struct Case {
        int setNo;
        bool search;
        int row;
        double value;
        // Takes the whole parameter set because the last case is stored in the Velocity group,
        // outside Choking. Each field is returned as a double, so one comparison serves switches,
        // integers and doubles.
        std::function<double(CRuleSmithParamSet&)> member;
        double stored;
    };
    // The values tell cutting from other roundings: -15.7 must give -15, where rounding down or to
    // nearest would give -16, and 0.9 on a switch must give 0. Fields that are doubles keep their
    // fraction, as 2.25 does.
    const Case cases[] = {
        {100, false, 1, -15.7, [](auto& s) { return double(s.Choking().m_iChoLongNoteOnAdd); }, -15},
        {100, true, 0, 2.25, [](auto& s) { return s.Choking().m_dChoLongNoteGTime; }, 2.25},
        {6, true, 3, 0.9, [](auto& s) { return double(s.Choking().m_bChoDown01); }, 0},
        {6, false, 9, 7.9, [](auto& s) { return double(s.Choking().m_sChoLick3PchRnd); }, 7},
        {116, true, 2, 1.75, [](auto& s) { return s.Choking().m_dCho4UpGTime; }, 1.75},
        {263, false, 2, -15.7, [](auto& s) { return double(s.Choking().m_sChoQtrPchOfst); }, -15},
        {3, true, 3, 5.5, [](auto& s) { return double(s.Choking().m_sSlide1Key); }, 5},
        {200, false, 0, -15.7, [](auto& s) { return double(s.Choking().m_iSlideStartOnAdd); }, -15},
        {2, false, 2, 0.4, [](auto& s) { return s.Choking().m_dChoStartOft; }, 0.4},
        {430, false, 19, 0.9, [](auto& s) { return double(s.Choking().m_bExecGraceChoHandFlg); }, 0},
        {431, false, 3, -15.7, [](auto& s) { return double(s.Choking().m_iExecGraceSlideOffAdd); }, -15},
        {443, false, 2, -15.7, [](auto& s) { return double(s.Choking().m_sExecCombiChoCrv); }, -15},
        {444, false, 19, 1, [](auto& s) { return double(s.Choking().m_bExecCombiSlideHandFlg); }, 1},
        {93, true, 2, 99.9, [](auto& s) { return double(s.Choking().m_ulChangeLumoSlideGraceMargin); }, 99},
        {93, true, 1, 300.5, [](auto& s) { return double(s.Velocity().m_iSlideMinDur); }, 300},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.setNo << (c.search ? " search " : " exp ") << c.row);
        CRuleSmithParamSet set;
        CRuleSmithEditPage page;
        // The page is filled before one row is changed, so the other rows hold the set's own
        // values when the page is taken back.
        set.Choking().PrmToPage(c.setNo, &page);
        (c.search ? page.m_srch[size_t(c.row)] : page.m_exp[size_t(c.row)]).value = c.value;
        set.Choking().PageToPrm(c.setNo, &page, 1);
        EXPECT_EQ(c.member(set), c.stored);

        // Back onto a fresh page it shows what was stored.
        CRuleSmithEditPage again;
        set.Choking().PrmToPage(c.setNo, &again);
        const auto& row = c.search ? again.m_srch[size_t(c.row)] : again.m_exp[size_t(c.row)];
        EXPECT_EQ(row.value, c.stored);
        EXPECT_EQ(again.m_iTitleFlag, set.Choking().IsSetOn(c.setNo == 6 ? 6 : c.setNo));
    }
}

TEST(RuleSmithDataChokingEdit, APageShowsItsNamesSwitchAndRowsAndNothingForOtherNumbers)
{
    CRuleSmithParamSet set;
    CRuleSmithEditPage page;
    set.Choking().PrmToPage(200, &page);
    EXPECT_STREQ(page.m_szGroupName.data(), "Slide");
    EXPECT_STREQ(page.m_szSetName.data(), "WithStart");
    EXPECT_EQ(page.m_iTitleFlag, 1);
    EXPECT_EQ(page.m_exp[0].value, -500);
    EXPECT_EQ(page.m_exp[0].max, 2000);
    EXPECT_EQ(page.m_exp[0].min, -2000);
    EXPECT_EQ(page.m_srch[0].value, 0.55);
    EXPECT_EQ(page.m_srch[0].step, 0.01);
    // ASSERT ends the test on a null pointer, before the next line dereferences it.
    ASSERT_NE(page.m_pExpDesc[0], nullptr);
    EXPECT_FALSE(page.m_pExpDesc[0]->empty());

    CRuleSmithEditPage hand;
    set.Choking().PrmToPage(430, &hand);
    // Row 19 is m_bExecGraceChoHandFlg, a switch, hence the on/off kind and the maximum of 1.
    EXPECT_EQ(hand.m_exp[19].kind, kRowOnOff);
    EXPECT_EQ(hand.m_exp[19].max, 1);

    // Without an owner the shortest main note shows 230 and is not written back.
    CRuleSmithDataChoking lone;
    // The common settings are all that this group gets from the set; the Velocity group stays out
    // of its reach.
    lone.SetCommon(&set.Common());
    CRuleSmithEditPage lumo;
    lone.PrmToPage(93, &lumo);
    EXPECT_EQ(lumo.m_srch[1].value, 230);
    EXPECT_EQ(lumo.m_srch[0].value, 160);
    lumo.m_srch[1].value = 500;
    lone.PageToPrm(93, &lumo, 0);
    EXPECT_EQ(set.Velocity().m_iSlideMinDur, 230);

    // The name "---" is what a blank page carries, so finding it afterwards shows that filling the
    // page left the name alone.
    for (int setNo : {82, 4, 37, 10}) {
        CRuleSmithEditPage untouched;
        set.Choking().PrmToPage(setNo, &untouched);
        EXPECT_STREQ(untouched.m_szSetName.data(), "---") << setNo;
        set.Choking().PageToPrm(setNo, &untouched, 1);
    }
}

// The base is recomputed from the page in both passes, while the quick-edit time follows it only
// if the last argument is 1. Starting at 0.5, it stays there with 0 and becomes 0.9 with 1.
TEST(RuleSmithDataChokingEdit, TakingAFeaturePageBackRecomputesTheQuickEditAndResetsItOnRequest)
{
    for (int reset : {0, 1}) {
        SCOPED_TRACE(reset);
        CRuleSmithParamSet set;
        G& g = set.Choking();
        g.m_dQedChoTime = 0.5;
        CRuleSmithEditPage page;
        g.PrmToPage(100, &page);
        page.m_exp[3].value = 0.9;  // the bend time, the largest now
        g.PageToPrm(100, &page, reset);
        EXPECT_EQ(g.m_dQedChoTimeBase, 0.9);
        EXPECT_EQ(g.m_dQedChoTime, reset ? 0.9 : 0.5);
    }
    // The hand-placed sets recompute nothing.
    CRuleSmithParamSet set;
    G& g = set.Choking();
    // 7 is a marker that must survive even though the reset is requested below.
    g.m_dQedChoTimeBase = 7;
    CRuleSmithEditPage page;
    g.PrmToPage(430, &page);
    g.PageToPrm(430, &page, 1);
    EXPECT_EQ(g.m_dQedChoTimeBase, 7);
}

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> out;
    std::istringstream in(text);
    // A newline at the end of the text adds no empty last line, so the line count is not thrown
    // off by it.
    for (std::string line; std::getline(in, line);)
        out.push_back(line);
    return out;
}

TEST(RuleSmithDataChokingEdit, TheDumpListsEveryParameterAndMarksOnlyWhatDiffersFromTheDefault)
{
    CRuleSmithParamSet set;
    std::string text;
    set.Choking().DumpPrm(text);
    const std::vector<std::string> lines = Lines(text);
    // One title line and 150 lines below it. ASSERT, because index 150 is read further down.
    ASSERT_EQ(lines.size(), 151u);
    EXPECT_EQ(lines[0], "Choking");
    EXPECT_EQ(text.find("[***]"), std::string::npos);
    EXPECT_EQ(lines[1], "\tDispChoking\tm_bDispChoLick\t1");
    EXPECT_EQ(lines[12], "\tDispChoJump\tm_bDispChoOctUp\t1");
    EXPECT_EQ(lines[22], "\t\tm_dChoLongNoteGTime\t0.480000");
    EXPECT_EQ(lines[150], "\t\tm_ulChangeLumoSlideGraceMargin\t100");

    set.Choking().m_sSlide1Key = 7;
    std::string changed;
    set.Choking().DumpPrm(changed);
    std::vector<std::string> marked;
    for (const std::string& line : Lines(changed))
        if (line.find("[***]") != std::string::npos)
            marked.push_back(line);
    // Comparing the whole list also catches a mark on any line other than the changed one.
    EXPECT_EQ(marked, std::vector<std::string>{"\t\tm_sSlide1Key\t7\t[***]"});
}

} // namespace
