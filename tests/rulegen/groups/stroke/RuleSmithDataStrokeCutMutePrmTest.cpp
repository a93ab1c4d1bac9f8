// The Detail pages and parameter blocks of the arpeggio, cutting-mute, Lumo
// cut-mute, thinning, let-ring and bass-line sets, the Lumo tap, slap, mute
// and harmonics sets and the Lumo bass family, which the edit dialogs reach
// through their set numbers.

#include "rulegen/framework/RuleSmithDataCommon.h"
#include "rulegen/framework/RuleSmithEditPage.h"
#include "rulegen/groups/stroke/RuleSmithDataStroke.h"
#include "StrokeFixture.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <vector>

using stroke_test::G;
using stroke_test::Linked;
using stroke_test::ValueAt;

namespace {

// A value of each width written at an offset, as the block must hold it.
struct Expect {
    size_t offset;
    int width; // 1, 2, 4 (integer), 8 (double)
    // A double holds every 32-bit integer exactly, so one type serves all widths and the
    // comparison can be exact.
    double value;
};

// Integers are read as signed, so an unsigned field with its top bit set must be listed as the
// negative number of the same bits.
double Read(const std::vector<BYTE>& block, const Expect& e)
{
    switch (e.width) {
    case 1: return ValueAt<int8_t>(block, e.offset);
    case 2: return ValueAt<int16_t>(block, e.offset);
    case 4: return ValueAt<int32_t>(block, e.offset);
    default: return ValueAt<double>(block, e.offset);
    }
}

struct BlockCase {
    int setNo;
    int size;
    std::function<void(G&)> distinct;
    // Must run in block order and end with the block's last field, because the short-block test
    // takes the last entry as the one that doesn't fit. Fields in between may be left out.
    std::vector<Expect> fields;
};

const std::vector<BlockCase>& BlockCases()
{
    // Built once and shared by both block tests. Each entry needs its switch set to 0 at offset 0,
    // since the read-back test changes the switch's second byte and expects the set to stay off.
    static const std::vector<BlockCase> cases = {
        {125, 47,
         [](G& g) {
             g.m_bArp3 = 0;
             // Four different bytes, so that a swapped or lost byte changes the number.
             g.m_iArp3Div1 = 0x01020304;
             g.m_iArp3Div2 = -5;
             g.m_iArp3Gap = 6;
             g.m_sArp3Velo1 = -7;
             g.m_sArp3Velo2 = 8;
             g.m_sArp3Velo3 = -9;
             g.m_sArp3VeloBs = 300;
             // The top bit is set: the four bytes read as a signed integer give -2147483647, which
             // is why the expected value goes through the same cast.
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
             // This fourth velocity is what sets the layout apart from set 125. The fields behind
             // it lie two bytes later, so the base velocity is at 24 instead of 22 and the range
             // at 26 instead of 24.
             g.m_sArp4Velo4 = 10;
             g.m_sArp4VeloBs = 300;
             // Above 65535, so a range stored in two bytes would come back as 4464.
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
             // Two neighbouring large values: they don't fit in 16 bits, and a mix-up of the two
             // fields at 10 and 14 shows as a difference of one.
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
             // The 24 steps don't lie together in the block. Steps 0 to 15 take bytes 5 to 20,
             // four doubles follow, and steps 16 to 23 take bytes 53 to 60. Hence step 15 with
             // value 16 is at 20, and step 16 with value 17 is at 53.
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
        {233, 55,
         [](G& g) {
             g.m_bCutMuteDead = 0;
             g.m_cCutMuteDeadMode = -1;
             g.m_dCutMuteDeadDiv1 = 1.5;
             g.m_dCutMuteDeadDiv2 = 0.5;
             g.m_dCutMuteDeadGrpTime = 160;
             // Unlike set 138, this block keeps its 24 steps in one run, from 29 to 52, so the
             // last step is at 29 + 23 = 52. The start and end bytes come right after it.
             g.m_cCutMuteDeadRthm1 = 1;
             g.m_cCutMuteDeadRthm24 = -3;
             g.m_cCutMuteDeadStart = 2;
             g.m_cCutMuteDeadEnd = 9;
         },
         {{0, 4, 0}, {4, 1, -1}, {5, 8, 1.5}, {13, 8, 0.5}, {21, 8, 160}, {29, 1, 1}, {52, 1, -3}, {53, 1, 2},
          {54, 1, 9}}},
        {234, 55,
         [](G& g) {
             g.m_bCutMuteMute = 0;
             g.m_dCutMuteMuteGrpTime = 80;
             // The second step is at 29 + 1 = 30, in the same 55-byte layout as set 233.
             g.m_cCutMuteMuteRthm2 = 2;
             g.m_cCutMuteMuteEnd = 15;
         },
         {{0, 4, 0}, {21, 8, 80}, {30, 1, 2}, {54, 1, 15}}},
        {235, 63,
         [](G& g) {
             g.m_bCutMuteHarmo = 0;
             g.m_cCutMuteHarmoStart = 4;
             // The multiplier is added behind the 55 bytes that sets 233 and 234 use, giving 55 +
             // 8 = 63.
             g.m_dCutMuteHarmoVeloMul = 0.625;
         },
         {{0, 4, 0}, {53, 1, 4}, {55, 8, 0.625}}},
        {236, 57,
         [](G& g) {
             g.m_bCutMuteTap = 0;
             // Step 16 is at 29 + 15 = 44. Two key bytes are added behind the common 55 bytes.
             g.m_cCutMuteTapRthm16 = 2;
             g.m_cCutMuteTapKey1 = 37;
             g.m_cCutMuteTapKey2 = 39;
         },
         {{0, 4, 0}, {44, 1, 2}, {55, 1, 37}, {56, 1, 39}}},
        {281, 50,
         [](G& g) {
             g.m_bPhraseMabiki = 0;
             g.m_bPhraseMabikiDelNoteSw = 0;
             // Four 4-byte switches open this block but three are assigned here. The remaining 1
             // among the expected values is the group's starting value, so a changed default makes
             // this case fail.
             g.m_bPhraseMabikiLastChordSw = 1;
             g.m_ulPhraseMabikiRythmGen1 = 0x123456;
             // Six 4-byte patterns start at 16, which puts the sixth at 16 + 5 * 4 = 36.
             g.m_ulPhraseMabikiRythmGen6 = 0xABCDEF;
             g.m_dPhraseMabikiDiv = 0.25;
             g.m_cPhraseMabikiStart = -1;
             g.m_cPhraseMabikiEnd = 11;
         },
         {{0, 4, 0}, {4, 4, 0}, {8, 4, 1}, {12, 4, 1}, {16, 4, 0x123456}, {36, 4, 0xABCDEF}, {40, 8, 0.25},
          {48, 1, -1}, {49, 1, 11}}},
        {265, 9,
         [](G& g) {
             g.m_bPhraseStretchGen = 0;
             g.m_cPhraseStretchGenHiGen = -2;
             g.m_ulPhraseStretchGenMaxDur = 960;
         },
         {{0, 4, 0}, {4, 1, -2}, {5, 4, 960}}},
        {173, 13,
         [](G& g) {
             g.m_bBaseLine = 0;
             g.m_cBaseLineGen = -1;
             g.m_dBaseLinePhs = 0.75;
         },
         {{0, 4, 0}, {4, 1, -1}, {5, 8, 0.75}}},
        {280, 60,
         [](G& g) {
             g.m_bCutMabiki = 0;
             g.m_dCutMabikiVelo1 = 1.5;
             g.m_dCutMabikiVelo2 = 0.25;
             // Durations and velocities alternate in the block: the first duration comes before
             // the third velocity and the second one before the fourth. The page for set 280 uses
             // a different row order, so neither can be derived from the other.
             g.m_dCutMabikiDur = 2.5;
             g.m_dCutMabikiVelo3 = -0.5;
             g.m_dCutMabikiDur2 = 0.125;
             g.m_dCutMabikiVelo4 = -1.5;
             g.m_dCutMabikiRel = 0.875;
         },
         {{0, 4, 0}, {4, 8, 1.5}, {12, 8, 0.25}, {20, 8, 2.5}, {28, 8, -0.5}, {36, 8, 0.125}, {44, 8, -1.5},
          {52, 8, 0.875}}},
        {239, 33,
         [](G& g) {
             g.m_bLumoTap24 = 0;
             g.m_ulLumoTap24Dur = 70001;
             g.m_cLumoTap24Key = -3;
             g.m_dLumoTap24VeloMul = 1.5;
             // A switch in the middle of a block takes four bytes as well, here 17 to 20.
             g.m_bLumoTap24ExvCc = 0;
             g.m_dLumoTap24VeloMin = 0.25;
             g.m_ulLumoTap24ExcArea = 70002;
         },
         {{0, 4, 0}, {4, 4, 70001}, {8, 1, -3}, {9, 8, 1.5}, {17, 4, 0}, {21, 8, 0.25}, {29, 4, 70002}}},
        {258, 17,
         [](G& g) {
             g.m_bLumoSlapClean = 0;
             // Sets 258, 259 and 238 share one layout of switch, double, byte and 4-byte time.
             // Their values differ, so a block filled from another of these sets is noticed.
             g.m_dLumoSlapCleanLen = 0.75;
             g.m_cLumoSlapCleanVelo = -5;
             g.m_ulLumoSlapCleanGrpTime = 960;
         },
         {{0, 4, 0}, {4, 8, 0.75}, {12, 1, -5}, {13, 4, 960}}},
        {259, 17,
         [](G& g) {
             g.m_bLumoDistMuteByDur = 0;
             g.m_dLumoDistMuteLen = 0.125;
             g.m_cLumoDistMuteKey = 41;
             g.m_ulLumoDistMuteGrpTime = 240;
         },
         {{0, 4, 0}, {4, 8, 0.125}, {12, 1, 41}, {13, 4, 240}}},
        {238, 17,
         [](G& g) {
             g.m_bLumoMuteDur = 0;
             g.m_dLumoMuteDurLen = 0.5;
             g.m_cLumoMuteDurVelo = -90;
             g.m_ulLumoMuteDurGrpTime = 120;
         },
         {{0, 4, 0}, {4, 8, 0.5}, {12, 1, -90}, {13, 4, 120}}},
        {237, 21,
         [](G& g) {
             g.m_bLumoHarmoDur = 0;
             g.m_dLumoHarmoDurLen = 0.375;
             g.m_dLumoHarmoDurVeloMul = 1.25;
             g.m_cLumoHarmoDurWave = 2;
         },
         {{0, 4, 0}, {4, 8, 0.375}, {12, 8, 1.25}, {20, 1, 2}}},
        {245, 54,
         [](G& g) {
             g.m_bLumoBass = 0;
             g.m_dLumoBassSwingRatio = 0.625;
             g.m_dLumoBassStopRatio = 0.75;
             g.m_ulLumoBassMaxMuteLen = 70003;
             g.m_bLumoBassPullSw = 0;
             g.m_bLumoBassSlapSw = 0;
             g.m_cLumoSlapDeadVelo = -1;
             g.m_cLumoFngrDeadVeloFng = 2;
             g.m_cLumoFngrDeadVeloOpn = 3;
             g.m_bLumoJumpDeadSw = 0;
             g.m_cLumoFngrDumpVelo = 4;
             g.m_cLumoJumpKeyCond = 5;
             // Two members differ only in their prefix: the m_c one is a single byte at 41, the
             // m_b one below a 4-byte switch at 42.
             g.m_cLumoSlapDeadKey = 6;
             g.m_bLumoSlapDeadKey = 1;
             g.m_dLumoBassSwingPairDiv = 0.125;
         },
         {{0, 4, 0}, {4, 8, 0.625}, {12, 8, 0.75}, {20, 4, 70003}, {24, 4, 0}, {28, 4, 0}, {32, 1, -1}, {33, 1, 2},
          {34, 1, 3}, {35, 4, 0}, {39, 1, 4}, {40, 1, 5}, {41, 1, 6}, {42, 4, 1}, {46, 8, 0.125}}},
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
        // The filling shows bytes the writer leaves out, because the buffer for the second writing
        // starts from zeros and the two are compared whole.
        std::vector<BYTE> block(static_cast<size_t>(c.size), 0xEE);
        BYTE* p = block.data();
        ASSERT_EQ(g.PutPrmBlock(c.setNo, c.size, &p), 0);
        // The block goes in as a pointer to a pointer, yet the writer must not advance it. Callers
        // can go on using it as the start of the block.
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
        // With byte 0 at zero and byte 1 at one, the switch would be 256, and so on, if all four
        // bytes counted.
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
        // Entries are told apart by address, as two fields may hold equal numbers. The loop must
        // therefore stay by reference; a copy would never match the last entry.
        for (const Expect& e : c.fields)
            if (&e != &last)
                EXPECT_EQ(Read(block, e), e.value) << "offset " << e.offset;
        EXPECT_EQ(block.back(), 0xEE);

        // Read back one byte short, every field before the last comes back.
        G fresh;
        // The source is the block just written short. Its tail is still filling, and the reader
        // must stop before it.
        EXPECT_EQ(fresh.GetPrmBlock(c.setNo, c.size - 1, block.data()), 1);
        // The same filling as the first buffer is needed here: neither writing touches the last
        // field, so the tails agree only if both started as 0xEE.
        std::vector<BYTE> again(static_cast<size_t>(c.size), 0xEE);
        BYTE* a = again.data();
        EXPECT_EQ(fresh.PutPrmBlock(c.setNo, c.size - 1, &a), 1);
        EXPECT_EQ(again, block);
        EXPECT_EQ(fresh.GetPrmBlock(c.setNo, c.size, nullptr), 1);
        EXPECT_EQ(fresh.PutPrmBlock(c.setNo, c.size, nullptr), 1);
        // Both ways of passing no block are refused: a null pointer to the pointer, above, and a
        // valid pointer that holds null.
        BYTE* none = nullptr;
        EXPECT_EQ(fresh.PutPrmBlock(c.setNo, c.size, &none), 1);
    }

    // The three-note block one double short: the first thirteen fields.
    G g;
    g.m_dArp3Rng = 9.5;
    g.m_dArp3MinDur = 8.5;
    std::vector<BYTE> block(47, 0);
    BYTE* p = block.data();
    // With 46 bytes, the double at 31 ends at 39 and fits, while the one at 39 would end at 47.
    // It's left out whole, so the zeros of the buffer remain instead of 8.5.
    EXPECT_EQ(g.PutPrmBlock(125, 46, &p), 1);
    EXPECT_EQ(ValueAt<double>(block, 31), 9.5);
    EXPECT_EQ(ValueAt<double>(block, 39), 0.0);
}

// A page with every row numbered: Exp row n holds 100 + n + 0.75, Search row
// n holds -(n + 1) - 0.5 (so cutting toward zero is seen on both sides).
CRuleSmithEditPage NumberedPage(int on)
{
    // The two ranges don't overlap, so an expected number names its row: 107 is Exp row 7 cut from
    // 107.75, -4.5 is Search row 3. Exp row 19 gives 119, which still fits in a signed char.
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
        // Takes the linked pair and not the group alone, because several pages also write members
        // of the common group.
        std::function<std::vector<double>(const Linked&)> members;
        // Same order as the list the function returns; the first differing position tells which
        // member is wrong.
        std::vector<double> expected;
    };
    const Case cases[] = {
        {125,
         [](const Linked& l) {
             // Search row 2, holding -3.5, goes to none of the listed members, so the switches
             // start at row 3 with -4. The last two expected numbers, 20 and 490, are held by no
             // row: those members are stored in the block but aren't filled from the page.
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
             // Rows run as on the page for set 125, with one more velocity. Both pages write the
             // same common arpeggio divisor, so the page applied last decides it for both sets.
             const G& g = l.group;
             return std::vector<double>{double(g.m_bArp4),      double(g.m_sArp4Velo1),   double(g.m_sArp4Velo2),
                                        double(g.m_sArp4Velo3), double(g.m_sArp4Velo4),   double(g.m_sArp4VeloBs),
                                        g.m_dArp4Rng,           g.m_dArp4MinDur,          double(g.m_cArp4SwChord),
                                        double(g.m_cArp4SwKeyRng), double(g.m_cArp4SwQntz), l.common.m_dCommonDivArp};
         },
         {0, 100, 101, 102, 103, 104, -1.5, -2.5, -4, -5, -6, -7.5}},
        {133,
         [](const Linked& l) {
             // Besides its own mode, this page fills four members named for the second mute. They
             // are shared by the mute pages, but set 133's 5-byte block doesn't carry them; set
             // 136's does.
             const G& g = l.group;
             return std::vector<double>{double(g.m_bCutMute), double(g.m_cCutMuteMode), double(g.m_ulCutMute2Dur),
                                        double(g.m_sCutMute2Lpf), double(g.m_sCutMute2Reso),
                                        double(g.m_sCutMute2EgRt)};
         },
         {0, -1, 100, 101, 102, 103}},
        {136,
         [](const Linked& l) {
             // The divisor is unsigned, and Search row 6 gives it -7. The cast to LONG brings the
             // negative number back; without it the comparison would see a large positive value.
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
             // Search row 3 goes to the quick-edit random value and not to m_dCutMute3Rnd, which
             // stays 0. Step 17 stays 0 too. Exp rows 8 and 18 are passed over: steps 1 to 8 use
             // rows 0 to 7, the start row 9, steps 9 to 16 rows 10 to 17, and the end row 19.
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
             // The shared duration and filter members come from Exp rows 10 to 13 here, but from
             // Exp rows 0 to 3 on the pages for 133 and 136 and from Search rows 5 to 8 for 138.
             // The random value again goes to the quick-edit member.
             const G& g = l.group;
             return std::vector<double>{double(g.m_bCutMute4),      double(g.m_cCutMute4Mode), g.m_dCutMute4Div1,
                                        g.m_dCutMute4Div2,          g.m_dCutMute4GrpTime,      double(g.m_cCutMute4Tbl),
                                        double(g.m_cCutMute4TblMod), g.m_dQedStrokeMuteRnd,    double(g.m_ulCutMute2Dur),
                                        double(g.m_sCutMute2Lpf),   double(g.m_sCutMute2Reso), double(g.m_sCutMute2EgRt),
                                        g.m_dCutMute4Rnd};
         },
         {0, -1, -2.5, -3.5, -4.5, 100, 101, 102.75, 110, 111, 112, 113, 0}},
        {233,
         [](const Linked& l) {
             // Rows as for set 138, with the random value in the same quick-edit member. The
             // shared duration and filter members aren't checked for this page.
             const G& g = l.group;
             return std::vector<double>{double(g.m_bCutMuteDead),      double(g.m_cCutMuteDeadMode),
                                        g.m_dCutMuteDeadDiv1,          g.m_dCutMuteDeadDiv2,
                                        g.m_dQedStrokeMuteRnd,         g.m_dCutMuteDeadGrpTime,
                                        double(g.m_cCutMuteDeadRthm1), double(g.m_cCutMuteDeadRthm8),
                                        double(g.m_cCutMuteDeadStart), double(g.m_cCutMuteDeadRthm9),
                                        double(g.m_cCutMuteDeadRthm16), double(g.m_cCutMuteDeadEnd),
                                        double(g.m_cCutMuteDeadRthm17)};
         },
         {0, -1, -2.5, -3.5, -4.5, -5.5, 100, 107, 109, 110, 117, 119, 0}},
        {234,
         [](const Linked& l) {
             const G& g = l.group;
             return std::vector<double>{double(g.m_cCutMuteMuteMode), g.m_dCutMuteMuteGrpTime,
                                        double(g.m_cCutMuteMuteRthm9), double(g.m_cCutMuteMuteEnd)};
         },
         {-1, -5.5, 110, 119}},
        {235,
         [](const Linked& l) {
             // The multiplier uses Exp row 18, which the pattern page for set 138 leaves out
             // between step 16 and the end.
             const G& g = l.group;
             return std::vector<double>{g.m_dCutMuteHarmoDiv1, double(g.m_cCutMuteHarmoStart),
                                        g.m_dCutMuteHarmoVeloMul};
         },
         {-2.5, 109, 118.75}},
        {236,
         [](const Linked& l) {
             // The two keys come from Search rows 8 and 9: -9.5 is cut to -9 and -10.5 to -10.
             const G& g = l.group;
             return std::vector<double>{g.m_dCutMuteTapDiv2, double(g.m_cCutMuteTapRthm16),
                                        double(g.m_cCutMuteTapKey1), double(g.m_cCutMuteTapKey2)};
         },
         {-3.5, 117, -9, -10}},
        {281,
         [](const Linked& l) {
             // The thinning unit isn't copied but divided by the common group time of 480: Search
             // row 3 gives -4.5 / 480 = -0.009375. The two members before it in the list belong to
             // the common group.
             const G& g = l.group;
             return std::vector<double>{double(g.m_bPhraseMabiki),          l.common.m_dCommonDivBeat,
                                        l.common.m_dCommonMulRest,          g.m_dPhraseMabikiDiv,
                                        double(g.m_bPhraseMabikiDelNoteSw), double(g.m_bPhraseMabikiLowstSw),
                                        double(g.m_bPhraseMabikiLastChordSw), double(g.m_ulPhraseMabikiRythmGen1),
                                        double(g.m_ulPhraseMabikiRythmGen6), double(g.m_cPhraseMabikiStart),
                                        double(g.m_cPhraseMabikiEnd)};
         },
         {0, -2.5, -3.5, -4.5 / 480, 101, 102, 103, 111, 116, 118, 119}},
        {265,
         [](const Linked& l) {
             // Exp row 3 goes to the common group's gap and keeps its fraction, while the two rows
             // before it are cut to whole numbers.
             const G& g = l.group;
             return std::vector<double>{double(g.m_bPhraseStretchGen), double(g.m_cPhraseStretchGenHiGen),
                                        double(g.m_ulPhraseStretchGenMaxDur), l.common.m_dCommonCnstGap};
         },
         {0, 101, 102, 103.75}},
        {173,
         [](const Linked& l) {
             const G& g = l.group;
             return std::vector<double>{double(g.m_bBaseLine), double(g.m_cBaseLineGen), g.m_dBaseLinePhs};
         },
         {0, -1, -2.5}},
        {280,
         [](const Linked& l) {
             // Velocities use Search rows 0 to 3. Row 4, holding -5.5, goes to none of these
             // members, and the duration, release and second duration follow from rows 5 to 7.
             const G& g = l.group;
             return std::vector<double>{double(g.m_bCutMabiki), g.m_dCutMabikiVelo1, g.m_dCutMabikiVelo2,
                                        g.m_dCutMabikiVelo3,    g.m_dCutMabikiVelo4, g.m_dCutMabikiDur,
                                        g.m_dCutMabikiRel,      g.m_dCutMabikiDur2};
         },
         {0, -1.5, -2.5, -3.5, -4.5, -6.5, -7.5, -8.5}},
        {239,
         [](const Linked& l) {
             const G& g = l.group;
             return std::vector<double>{double(g.m_bLumoTap24),      double(g.m_ulLumoTap24Dur), double(g.m_cLumoTap24Key),
                                        g.m_dLumoTap24VeloMul,       double(g.m_bLumoTap24ExvCc), g.m_dLumoTap24VeloMin,
                                        double(g.m_ulLumoTap24ExcArea)};
         },
         {0, 100, 101, 102.75, 103, 104.75, 105}},
        {258,
         [](const Linked& l) {
             const G& g = l.group;
             return std::vector<double>{double(g.m_bLumoSlapClean), g.m_dLumoSlapCleanLen,
                                        double(g.m_cLumoSlapCleanVelo), double(g.m_ulLumoSlapCleanGrpTime)};
         },
         {0, 100.75, 101, 102}},
        {259,
         [](const Linked& l) {
             const G& g = l.group;
             return std::vector<double>{double(g.m_bLumoDistMuteByDur), g.m_dLumoDistMuteLen,
                                        double(g.m_cLumoDistMuteKey), double(g.m_ulLumoDistMuteGrpTime)};
         },
         {0, 100.75, 101, 102}},
        {238,
         [](const Linked& l) {
             const G& g = l.group;
             return std::vector<double>{double(g.m_bLumoMuteDur), g.m_dLumoMuteDurLen, double(g.m_cLumoMuteDurVelo),
                                        double(g.m_ulLumoMuteDurGrpTime)};
         },
         {0, 100.75, 101, 102}},
        {237,
         [](const Linked& l) {
             // Search row 0 sets the common group's gap multiplier; the set's own values come from
             // the Exp rows.
             const G& g = l.group;
             return std::vector<double>{double(g.m_bLumoHarmoDur), g.m_dLumoHarmoDurLen, g.m_dLumoHarmoDurVeloMul,
                                        double(g.m_cLumoHarmoDurWave), l.common.m_dCommonMulGap};
         },
         {0, 100.75, 101.75, 102, -1.5}},
        // The bass page's slots count from 1 over the Exp rows, then the
        // Search rows.
        {245,
         [](const Linked& l) {
             // Exp rows 5, 8 and 9 go to none of the members listed. The two dead-key members take
             // neighbouring rows, the m_b switch row 10 and the m_c key row 11. The unsigned mute
             // length gets -3, hence the cast.
             const G& g = l.group;
             return std::vector<double>{double(g.m_bLumoBass),          double(g.m_bLumoBassPullSw),
                                        double(g.m_bLumoBassSlapSw),    double(g.m_cLumoSlapDeadVelo),
                                        double(g.m_cLumoFngrDeadVeloFng), double(g.m_cLumoFngrDeadVeloOpn),
                                        double(g.m_bLumoJumpDeadSw),    double(g.m_cLumoFngrDumpVelo),
                                        double(g.m_bLumoSlapDeadKey),   double(g.m_cLumoSlapDeadKey),
                                        g.m_dLumoBassSwingRatio,        g.m_dLumoBassStopRatio,
                                        double(LONG(g.m_ulLumoBassMaxMuteLen)), g.m_dLumoBassSwingPairDiv,
                                        double(g.m_cLumoJumpKeyCond)};
         },
         {0, 100, 101, 102, 103, 104, 106, 107, 110, 111, -1.5, -2.5, -3, -4.5, -5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.setNo);
        // A new pair for each case, since several pages write the same shared members and would
        // otherwise leave values for the next case.
        Linked l;
        CRuleSmithEditPage page = NumberedPage(0);
        // The title flag of 0 must reach the set's switch, which is why the lists that include the
        // switch begin with 0.
        l.group.PageToPrm(c.setNo, &page, 0);
        EXPECT_EQ(c.members(l), c.expected);
        // Nothing comes back to the page.
        CRuleSmithEditPage shown = NumberedPage(1);
        // The group now holds a switch of 0 and mostly cut numbers. The second page keeps its flag
        // of 1 and its 100.75, so pages work in one direction: from the rows to the members.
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
        // Overwrites the numbered -5.5 in the row that feeds the group time of set 138.
        page.m_srch[4].value = 200; // the pattern's unit
        l.group.PageToPrm(138, &page, recompute);
        EXPECT_EQ(l.group.m_dQedStrokeMuteGrpTimeBase, 200);
        // The base follows the page in both runs. The value in use follows only when the third
        // argument is 1 and otherwise keeps its starting 120.
        EXPECT_EQ(l.group.m_dQedStrokeMuteGrpTime, recompute ? 200 : 120);
    }
    Linked l;
    CRuleSmithEditPage page = NumberedPage(1);
    // On this page the group time is in row 3, one row earlier than on the pattern page.
    page.m_srch[3].value = 200; // the template's unit
    // Even with the pattern set switched off and recomputing asked for, the template's unit must
    // not replace the base: the set gets its 200, while base and value in use stay at 120.
    l.group.m_bCutMute3 = 0;
    l.group.PageToPrm(144, &page, 1);
    EXPECT_EQ(l.group.m_dCutMute4GrpTime, 200);
    EXPECT_EQ(l.group.m_dQedStrokeMuteGrpTimeBase, 120);
    EXPECT_EQ(l.group.m_dQedStrokeMuteGrpTime, 120);
}

TEST(RuleSmithDataStrokeCutMutePrm, TheBassPageKeepsTheLowByteOfTwoSwitchesAndEverySetOfTheFamilyTakesIt)
{
    // Slot 7 (the leap switch) and slot 11 (the fixed-key switch) keep the
    // low byte as a signed char; slot 1 (the pull switch) the whole value.
    for (int setNo : {94, 95, 240, 244, 248}) {
        SCOPED_TRACE(setNo);
        G g;
        CRuleSmithEditPage page = NumberedPage(1);
        // 256 is 0x100 with a low byte of zero, so a switch cut to its low byte turns into 0 while
        // one kept whole stays 256. In the third row, 255 is 0xFF, which is -1 as a signed char.
        page.m_exp[0].value = 256;
        page.m_exp[6].value = 256;
        page.m_exp[10].value = 255;
        g.PageToPrm(setNo, &page, 0);
        // The title flag goes to this one family switch whichever of the five set numbers is
        // given.
        EXPECT_EQ(g.m_bLumoBass, 1);
        EXPECT_EQ(g.m_bLumoBassPullSw, 256);
        EXPECT_EQ(g.m_bLumoJumpDeadSw, 0);
        EXPECT_EQ(g.m_bLumoSlapDeadKey, -1);
    }
}

TEST(RuleSmithDataStrokeCutMutePrm, ThinningAndStretchPagesNeedACommonGroup)
{
    for (int setNo : {281, 265}) {
        SCOPED_TRACE(setNo);
        // A group on its own, with no common group linked to it as in the cases above.
        G g;
        CRuleSmithEditPage page = NumberedPage(1);
        g.PageToPrm(setNo, &page, 0);
        // The page asks for the set to be on, so a switch still at 0 shows that the page was
        // refused as a whole and not just its common rows.
        EXPECT_EQ(g.IsSetOn(setNo), 0);
        // Starting values: the numbered page would have given 119 here and 102 for the longest
        // duration below.
        EXPECT_EQ(g.m_cPhraseMabikiEnd, 5);
        EXPECT_EQ(g.m_ulPhraseStretchGenMaxDur, 1920u);
    }
    // The harmonics page takes its own rows without one.
    G harmo;
    CRuleSmithEditPage rows = NumberedPage(1);
    harmo.PageToPrm(237, &rows, 0);
    EXPECT_EQ(harmo.m_bLumoHarmoDur, 1);
    EXPECT_EQ(harmo.m_dLumoHarmoDurLen, 100.75);
    // Without a group time the thinning unit keeps its share.
    Linked l;
    // The thinning unit is a row divided by this time, so zero has to be caught before dividing.
    l.common.m_ulCommonGrpTime = 0;
    CRuleSmithEditPage page = NumberedPage(1);
    l.group.PageToPrm(281, &page, 0);
    // The page as such is still accepted with a zero group time; just the unit is passed over and
    // keeps its starting 1.0, although its row holds -4.5.
    EXPECT_EQ(l.group.m_bPhraseMabiki, 1);
    EXPECT_EQ(l.group.m_dPhraseMabikiDiv, 1.0);
}

} // namespace
