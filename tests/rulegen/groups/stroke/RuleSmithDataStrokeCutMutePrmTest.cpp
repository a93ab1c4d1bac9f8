// The Detail pages and parameter blocks of the arpeggio and cutting-mute
// sets, which the edit dialogs reach through the set numbers 125, 153, 133,
// 136, 138 and 144.

#include "rulegen/framework/RuleSmithDataCommon.h"
#include "rulegen/framework/RuleSmithEditPage.h"
#include "rulegen/groups/stroke/RuleSmithDataStroke.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <vector>

namespace {

using G = CRuleSmithDataStroke;

struct Linked {
    CRuleSmithDataCommon common;
    G group;
    Linked() { group.SetCommon(&common); }
};

template <class T>
T At(const std::vector<BYTE>& block, size_t offset)
{
    T v{};
    std::memcpy(&v, block.data() + offset, sizeof v);
    return v;
}

// A value of each width written at an offset, as the block must hold it.
struct Expect {
    size_t offset;
    int width; // 1, 2, 4 (integer), 8 (double)
    double value;
};

double Read(const std::vector<BYTE>& block, const Expect& e)
{
    switch (e.width) {
    case 1: return At<int8_t>(block, e.offset);
    case 2: return At<int16_t>(block, e.offset);
    case 4: return At<int32_t>(block, e.offset);
    default: return At<double>(block, e.offset);
    }
}

struct BlockCase {
    int setNo;
    int size;
    std::function<void(G&)> distinct;
    std::vector<Expect> fields;
};

const std::vector<BlockCase>& BlockCases()
{
    static const std::vector<BlockCase> cases = {
        {125, 47,
         [](G& g) {
             g.m_bArp3 = 0;
             g.m_iArp3Div1 = 0x01020304;
             g.m_iArp3Div2 = -5;
             g.m_iArp3Gap = 6;
             g.m_sArp3Velo1 = -7;
             g.m_sArp3Velo2 = 8;
             g.m_sArp3Velo3 = -9;
             g.m_sArp3VeloBs = 300;
             g.m_ulArp3Rng = 0x80000001u;
             g.m_cArp3SwChord = -2;
             g.m_cArp3SwKeyRng = 3;
             g.m_cArp3SwQntz = 4;
             g.m_dArp3Rng = 2.5;
             g.m_dArp3MinDur = -0.75;
         },
         {{0, 4, 0}, {4, 4, 0x01020304}, {8, 4, -5}, {12, 4, 6}, {16, 2, -7}, {18, 2, 8}, {20, 2, -9},
          {22, 2, 300}, {24, 4, static_cast<int32_t>(0x80000001u)}, {28, 1, -2}, {29, 1, 3}, {30, 1, 4},
          {31, 8, 2.5}, {39, 8, -0.75}}},
        {153, 49,
         [](G& g) {
             g.m_bArp4 = 0;
             g.m_iArp4Div1 = 0x01020304;
             g.m_iArp4Div2 = -5;
             g.m_iArp4Gap = 6;
             g.m_sArp4Velo1 = -7;
             g.m_sArp4Velo2 = 8;
             g.m_sArp4Velo3 = -9;
             g.m_sArp4Velo4 = 10;
             g.m_sArp4VeloBs = 300;
             g.m_ulArp4Rng = 70000;
             g.m_cArp4SwChord = -2;
             g.m_cArp4SwKeyRng = 3;
             g.m_cArp4SwQntz = 4;
             g.m_dArp4Rng = 2.5;
             g.m_dArp4MinDur = -0.75;
         },
         {{0, 4, 0}, {4, 4, 0x01020304}, {8, 4, -5}, {12, 4, 6}, {16, 2, -7}, {18, 2, 8}, {20, 2, -9},
          {22, 2, 10}, {24, 2, 300}, {26, 4, 70000}, {30, 1, -2}, {31, 1, 3}, {32, 1, 4}, {33, 8, 2.5},
          {41, 8, -0.75}}},
        {133, 5,
         [](G& g) {
             g.m_bCutMute = 0;
             g.m_cCutMuteMode = -1;
         },
         {{0, 4, 0}, {4, 1, -1}}},
        {136, 25,
         [](G& g) {
             g.m_bCutMute2 = 0;
             g.m_cCutMute2Mode = 1;
             g.m_cCutMute2ModBase = 3;
             g.m_cCutMute2Mod0 = 4;
             g.m_cCutMute2Mod1 = 5;
             g.m_cCutMute2Mod2 = 6;
             g.m_cCutMute2Mod3 = 7;
             g.m_ulCutMute2Div = 70001;
             g.m_ulCutMute2Dur = 70002;
             g.m_sCutMute2Lpf = -8;
             g.m_sCutMute2Reso = 9;
             g.m_sCutMute2EgRt = -10;
             g.m_cCutMute2Rnd = 11;
         },
         {{0, 4, 0}, {4, 1, 1}, {5, 1, 3}, {6, 1, 4}, {7, 1, 5}, {8, 1, 6}, {9, 1, 7}, {10, 4, 70001},
          {14, 4, 70002}, {18, 2, -8}, {20, 2, 9}, {22, 2, -10}, {24, 1, 11}}},
        {138, 63,
         [](G& g) {
             g.m_bCutMute3 = 0;
             g.m_cCutMute3Mode = 1;
             for (UINT step = 0; step < 24; ++step)
                 g.SetCutMute3Rthm(step, static_cast<signed char>(step + 1));
             g.m_dCutMute3Div1 = 1.5;
             g.m_dCutMute3Div2 = 0.5;
             g.m_dCutMute3Rnd = 12.5;
             g.m_dCutMute3GrpTime = 160;
             g.m_cCutMute3Start = 4;
             g.m_cCutMute3End = 7;
         },
         {{0, 4, 0},  {4, 1, 1},    {5, 1, 1},     {20, 1, 16}, {21, 8, 1.5}, {29, 8, 0.5},
          {37, 8, 12.5}, {45, 8, 160}, {53, 1, 17}, {60, 1, 24}, {61, 1, 4},  {62, 1, 7}}},
        {144, 39,
         [](G& g) {
             g.m_bCutMute4 = 0;
             g.m_cCutMute4Mode = 1;
             g.m_cCutMute4Tbl = 8;
             g.m_cCutMute4TblMod = 1;
             g.m_dCutMute4Div1 = 1.5;
             g.m_dCutMute4Div2 = 0.5;
             g.m_dCutMute4Rnd = 12.5;
             g.m_dCutMute4GrpTime = 160;
         },
         {{0, 4, 0}, {4, 1, 1}, {5, 1, 8}, {6, 1, 1}, {7, 8, 1.5}, {15, 8, 0.5}, {23, 8, 12.5}, {31, 8, 160}}},
    };
    return cases;
}

TEST(RuleSmithDataStrokeCutMutePrm, EachBlockHoldsItsFieldsInOrderAndReadsBack)
{
    for (const BlockCase& c : BlockCases()) {
        SCOPED_TRACE(c.setNo);
        G g;
        int size = 0;
        ASSERT_EQ(g.GetPrmBlockSize(c.setNo, &size), 0);
        ASSERT_EQ(size, c.size);

        c.distinct(g);
        std::vector<BYTE> block(static_cast<size_t>(c.size), 0xEE);
        BYTE* p = block.data();
        ASSERT_EQ(g.PutPrmBlock(c.setNo, c.size, &p), 0);
        EXPECT_EQ(p, block.data()) << "the caller's pointer stays";
        for (const Expect& e : c.fields)
            EXPECT_EQ(Read(block, e), e.value) << "offset " << e.offset;

        // A fresh group takes every field back.
        G back;
        ASSERT_EQ(back.GetPrmBlock(c.setNo, c.size, block.data()), 0);
        std::vector<BYTE> again(block.size(), 0);
        BYTE* q = again.data();
        ASSERT_EQ(back.PutPrmBlock(c.setNo, c.size, &q), 0);
        EXPECT_EQ(again, block);

        // A switch is read from its first byte alone.
        std::vector<BYTE> high = block;
        high[1] = 0x01;
        G third;
        ASSERT_EQ(third.GetPrmBlock(c.setNo, c.size, high.data()), 0);
        EXPECT_EQ(third.IsSetOn(c.setNo), 0);
    }
}

TEST(RuleSmithDataStrokeCutMutePrm, AShortOrMissingBlockStopsAtTheFirstFieldThatDoesNotFit)
{
    for (const BlockCase& c : BlockCases()) {
        SCOPED_TRACE(c.setNo);
        G g;
        c.distinct(g);
        // One byte short: every field but the last is written, the last byte
        // stays as it was.
        std::vector<BYTE> block(static_cast<size_t>(c.size), 0xEE);
        BYTE* p = block.data();
        EXPECT_EQ(g.PutPrmBlock(c.setNo, c.size - 1, &p), 1);
        const Expect& last = c.fields.back();
        for (const Expect& e : c.fields)
            if (&e != &last)
                EXPECT_EQ(Read(block, e), e.value) << "offset " << e.offset;
        EXPECT_EQ(block.back(), 0xEE);

        // Read back one byte short, every field before the last comes back.
        G fresh;
        EXPECT_EQ(fresh.GetPrmBlock(c.setNo, c.size - 1, block.data()), 1);
        std::vector<BYTE> again(static_cast<size_t>(c.size), 0xEE);
        BYTE* a = again.data();
        EXPECT_EQ(fresh.PutPrmBlock(c.setNo, c.size - 1, &a), 1);
        EXPECT_EQ(again, block);
        EXPECT_EQ(fresh.GetPrmBlock(c.setNo, c.size, nullptr), 1);
        EXPECT_EQ(fresh.PutPrmBlock(c.setNo, c.size, nullptr), 1);
        BYTE* none = nullptr;
        EXPECT_EQ(fresh.PutPrmBlock(c.setNo, c.size, &none), 1);
    }

    // The three-note block one double short: the first thirteen fields.
    G g;
    g.m_dArp3Rng = 9.5;
    g.m_dArp3MinDur = 8.5;
    std::vector<BYTE> block(47, 0);
    BYTE* p = block.data();
    EXPECT_EQ(g.PutPrmBlock(125, 46, &p), 1);
    EXPECT_EQ(At<double>(block, 31), 9.5);
    EXPECT_EQ(At<double>(block, 39), 0.0);
}

// A page with every row numbered: Exp row n holds 100 + n + 0.75, Search row
// n holds -(n + 1) - 0.5 (so cutting toward zero is seen on both sides).
CRuleSmithEditPage NumberedPage(int on)
{
    CRuleSmithEditPage page;
    page.m_iTitleFlag = on;
    for (int n = 0; n < CRuleSmithEditPage::kExpRows; ++n)
        page.m_exp[static_cast<size_t>(n)].value = 100 + n + 0.75;
    for (int n = 0; n < CRuleSmithEditPage::kSrchRows; ++n)
        page.m_srch[static_cast<size_t>(n)].value = -(n + 1) - 0.5;
    return page;
}

TEST(RuleSmithDataStrokeCutMutePrm, PagesGiveTheirRowsToTheirMembers)
{
    struct Case {
        int setNo;
        std::function<std::vector<double>(const Linked&)> members;
        std::vector<double> expected;
    };
    const Case cases[] = {
        {125,
         [](const Linked& l) {
             const G& g = l.group;
             return std::vector<double>{double(g.m_bArp3),       double(g.m_sArp3Velo1),   double(g.m_sArp3Velo2),
                                        double(g.m_sArp3Velo3),  double(g.m_sArp3VeloBs),  g.m_dArp3Rng,
                                        g.m_dArp3MinDur,         double(g.m_cArp3SwChord), double(g.m_cArp3SwKeyRng),
                                        double(g.m_cArp3SwQntz), l.common.m_dCommonDivArp, double(g.m_iArp3Div1),
                                        double(g.m_ulArp3Rng)};
         },
         {0, 100, 101, 102, 103, -1.5, -2.5, -4, -5, -6, -7.5, 20, 490}},
        {153,
         [](const Linked& l) {
             const G& g = l.group;
             return std::vector<double>{double(g.m_bArp4),      double(g.m_sArp4Velo1),   double(g.m_sArp4Velo2),
                                        double(g.m_sArp4Velo3), double(g.m_sArp4Velo4),   double(g.m_sArp4VeloBs),
                                        g.m_dArp4Rng,           g.m_dArp4MinDur,          double(g.m_cArp4SwChord),
                                        double(g.m_cArp4SwKeyRng), double(g.m_cArp4SwQntz), l.common.m_dCommonDivArp};
         },
         {0, 100, 101, 102, 103, 104, -1.5, -2.5, -4, -5, -6, -7.5}},
        {133,
         [](const Linked& l) {
             const G& g = l.group;
             return std::vector<double>{double(g.m_bCutMute), double(g.m_cCutMuteMode), double(g.m_ulCutMute2Dur),
                                        double(g.m_sCutMute2Lpf), double(g.m_sCutMute2Reso),
                                        double(g.m_sCutMute2EgRt)};
         },
         {0, -1, 100, 101, 102, 103}},
        {136,
         [](const Linked& l) {
             const G& g = l.group;
             return std::vector<double>{double(g.m_bCutMute2),      double(g.m_cCutMute2Mode), double(g.m_cCutMute2ModBase),
                                        double(g.m_cCutMute2Mod0),  double(g.m_cCutMute2Mod1), double(g.m_cCutMute2Mod2),
                                        double(g.m_cCutMute2Mod3),  double(LONG(g.m_ulCutMute2Div)),
                                        double(g.m_ulCutMute2Dur),  double(g.m_sCutMute2Lpf),  double(g.m_sCutMute2Reso),
                                        double(g.m_sCutMute2EgRt),  double(g.m_cCutMute2Rnd)};
         },
         {0, -1, -2, -3, -4, -5, -6, -7, 100, 101, 102, 103, 104}},
        {138,
         [](const Linked& l) {
             const G& g = l.group;
             return std::vector<double>{double(g.m_bCutMute3),       double(g.m_cCutMute3Mode), g.m_dCutMute3Div1,
                                        g.m_dCutMute3Div2,           g.m_dQedStrokeMuteRnd,     g.m_dCutMute3GrpTime,
                                        double(LONG(g.m_ulCutMute2Dur)), double(g.m_sCutMute2Lpf),
                                        double(g.m_sCutMute2Reso),   double(g.m_sCutMute2EgRt), double(g.m_cCutMute3Rthm1),
                                        double(g.m_cCutMute3Rthm8),  double(g.m_cCutMute3Start), double(g.m_cCutMute3Rthm9),
                                        double(g.m_cCutMute3Rthm16), double(g.m_cCutMute3End),  double(g.m_cCutMute3Rthm17),
                                        g.m_dCutMute3Rnd};
         },
         {0, -1, -2.5, -3.5, -4.5, -5.5, -6, -7, -8, -9, 100, 107, 109, 110, 117, 119, 0, 0}},
        {144,
         [](const Linked& l) {
             const G& g = l.group;
             return std::vector<double>{double(g.m_bCutMute4),      double(g.m_cCutMute4Mode), g.m_dCutMute4Div1,
                                        g.m_dCutMute4Div2,          g.m_dCutMute4GrpTime,      double(g.m_cCutMute4Tbl),
                                        double(g.m_cCutMute4TblMod), g.m_dQedStrokeMuteRnd,    double(g.m_ulCutMute2Dur),
                                        double(g.m_sCutMute2Lpf),   double(g.m_sCutMute2Reso), double(g.m_sCutMute2EgRt),
                                        g.m_dCutMute4Rnd};
         },
         {0, -1, -2.5, -3.5, -4.5, 100, 101, 102.75, 110, 111, 112, 113, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.setNo);
        Linked l;
        CRuleSmithEditPage page = NumberedPage(0);
        l.group.PageToPrm(c.setNo, &page, 0);
        EXPECT_EQ(c.members(l), c.expected);
        // Nothing comes back to the page.
        CRuleSmithEditPage shown = NumberedPage(1);
        l.group.PrmToPage(c.setNo, &shown);
        EXPECT_EQ(shown.m_exp[0].value, 100.75);
        EXPECT_EQ(shown.m_iTitleFlag, 1);
    }
}

TEST(RuleSmithDataStrokeCutMutePrm, OnlyThePatternPageRecomputesTheMuteUnit)
{
    for (int recompute : {0, 1}) {
        SCOPED_TRACE(recompute);
        Linked l;
        CRuleSmithEditPage page = NumberedPage(1);
        page.m_srch[4].value = 200; // the pattern's unit
        l.group.PageToPrm(138, &page, recompute);
        EXPECT_EQ(l.group.m_dQedStrokeMuteGrpTimeBase, 200);
        EXPECT_EQ(l.group.m_dQedStrokeMuteGrpTime, recompute ? 200 : 120);
    }
    Linked l;
    CRuleSmithEditPage page = NumberedPage(1);
    page.m_srch[3].value = 200; // the template's unit
    l.group.m_bCutMute3 = 0;
    l.group.PageToPrm(144, &page, 1);
    EXPECT_EQ(l.group.m_dCutMute4GrpTime, 200);
    EXPECT_EQ(l.group.m_dQedStrokeMuteGrpTimeBase, 120);
    EXPECT_EQ(l.group.m_dQedStrokeMuteGrpTime, 120);
}

} // namespace
