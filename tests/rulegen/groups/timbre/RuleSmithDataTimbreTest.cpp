// The Timbre group's switches, hand flags, copy, parameter blocks, Detail
// page and dump.

#include "TimbreLayout.h"

#include "rulegen/framework/RuleSmithDataLumo.h"
#include "rulegen/framework/RuleSmithEditPage.h"
#include "rulegen/groups/RuleSmithGroups.h"
#include "rulegen/groups/RuleSmithParamSet.h"

#include <gtest/gtest.h>

using namespace timbre_test;

namespace {

// Exercises the group's calls on plain objects, without running any generated rules. Members are
// set directly or through a page, a block or a copy, and the result is read back through the
// switches, the members or the serialized bytes. Comparing whole archives is how the tests show
// that a call changed nothing. Most tests use a group that stands alone; those that need the
// neighbouring Lumo, Common or Choking groups, or the twin with the defaults, take the group out
// of a CRuleSmithParamSet, which links them. The list below holds the set numbers that have an
// on/off switch.
const int kFeatureSets[] = {110, 111, 230, 231, 257, 256, 232, 223, 224, 225, 226, 227, 228, 206, 209, 205, 208};

TEST(RuleSmithDataTimbre, ANewGroupHoldsItsDefaultsAndInitLeavesSet256sPair)
{
    // A changed velocity and a changed pair go into the same Init call: the velocity returns to 61
    // while the pair keeps its 1s. Code that wants set 256 back at its default has to reset both
    // members itself.
    G g;
    EXPECT_EQ(g.IsSetOn(110), 1);
    EXPECT_EQ(g.IsSetOn(257), 0);
    EXPECT_EQ(g.IsSetOn(232), 0);
    EXPECT_EQ(g.m_cSingleDeadVelo, 61);
    EXPECT_EQ(g.m_cFNois3Key6, 124);
    g.m_bEstPosChange = 1;
    g.m_bEstPosChangeHandFlg = 1;
    g.m_cSingleDeadVelo = 5;
    g.Init();
    EXPECT_EQ(g.m_cSingleDeadVelo, 61);
    EXPECT_EQ(g.m_bEstPosChange, 1);
    EXPECT_EQ(g.m_bEstPosChangeHandFlg, 1);
}

TEST(RuleSmithDataTimbre, SwitchesAnswerForTheSeventeenFeaturesOnly)
{
    // Unknown numbers are not an error here: reading answers 0 and writing is ignored. The two
    // archives are compared byte by byte so that a write to any serialized member would show, not
    // only one to the switches.
    G g;
    // Sets 207 and 220 belong to the group but have no switch.
    EXPECT_EQ(g.IsSetOn(207), 0);
    EXPECT_EQ(g.IsSetOn(220), 0);
    Archive before;
    g.Serialize(before);
    g.SetSetOn(207, 1);
    g.SetSetOn(220, 1);
    g.SetSetOn(999, 1);
    g.SetSetVal(207, 1);
    Archive after;
    g.Serialize(after);
    EXPECT_EQ(after.bytes(), before.bytes());

    // A stored value comes back as it is.
    g.m_bFNois1 = 2;
    // The switch is a BOOL handed back unreduced, so a caller should test it for non-zero and not
    // compare it with 1.
    EXPECT_EQ(g.IsSetOn(110), 2);

    // Off comes before on, so the second loop can't pass on values left from the defaults; it also
    // shows the 2 stored for set 110 replaced by 1.
    g.SetAllSetOn(0);
    for (int setNo : kFeatureSets)
        EXPECT_EQ(g.IsSetOn(setNo), 0) << setNo;
    g.SetAllSetOn(1);
    for (int setNo : kFeatureSets)
        EXPECT_EQ(g.IsSetOn(setNo), 1) << setNo;
    // Sets 205 and 208 were both on. Switching off 205 alone and finding 208 still on shows that a
    // number reaches only its own member.
    g.SetSetOn(205, 0);
    EXPECT_EQ(g.m_bFretNoise4, 0);
    EXPECT_EQ(g.m_bNoiseChordChange, 1);
}

TEST(RuleSmithDataTimbre, HandFlagsAreSetPerFeature)
{
    // The flags are declared in the parameter base class, so &G::member has the base's pointer
    // type and fits this field, while g.*c.hand still works on the derived group.
    struct Case {
        int setNo;
        BOOL CRuleSmithTimbrePrm::*hand;
    };
    const Case cases[] = {
        {110, &G::m_bFNois1HandFlg},        {230, &G::m_bLumoStrum2HandFlg},
        {256, &G::m_bEstPosChangeHandFlg},  {226, &G::m_bLumoBackingHarmoHandFlg},
        {208, &G::m_bNoiseChordChangeHandFlg},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.setNo);
        G g;
        g.SetSetVal(c.setNo, 1);
        EXPECT_EQ(g.*c.hand, 1);
        // SetSetVal writes the hand flag and not the switch. Set 256 starts switched off and stays
        // at 0 here, while the other four start on and stay at 1.
        EXPECT_EQ(g.IsSetOn(c.setNo), c.setNo == 256 ? 0 : 1);
    }
}

TEST(RuleSmithDataTimbre, ACopyTakesEveryParameterAndKeepsTheTargetsLinks)
{
    // The target has to come from a set, because only then does it have a Choking group and a twin
    // to lose. If assignment copied the links as well, the target would end up with those of a
    // source that belongs to no set.
    CRuleSmithParamSet set;
    G& target = set.Timbre();
    CRuleSmithDataChoking* choking = target.GetChoking();
    G* twin = target.GetDefault();
    ASSERT_NE(choking, nullptr);
    ASSERT_NE(twin, nullptr);

    G source;
    // Every named member gets a pattern value, so a member forgotten in the copy would still hold
    // its default and fail the comparison.
    for (const std::string& name : CurrentNames())
        SetValue(source, name, Pattern(name, 7));
    target = source;
    // The cast picks the comparison of the parameter base, which leaves the links to be checked
    // one by one below.
    EXPECT_TRUE(static_cast<const CRuleSmithTimbrePrm&>(target) == source);
    EXPECT_EQ(OwnerSet(target), &set);
    EXPECT_EQ(target.GetChoking(), choking);
    EXPECT_EQ(target.GetDefault(), twin);
}

TEST(RuleSmithDataTimbre, BlocksHoldEachFeaturesMembersButTheHarmonicsKind)
{
    // The sizes are sums of packed fields. Set 110 has two 4-byte flags, an 8-byte double, three
    // 2-byte numbers and one byte: 8 + 8 + 6 + 1 = 23. A new member in a block changes its size
    // and so the layout that stored blocks are read with.
    struct Case {
        int setNo;
        int size;
    };
    const Case cases[] = {{110, 23}, {111, 19}, {230, 28}, {231, 24}, {257, 83}, {256, 8},  {232, 71}, {223, 23},
                          {224, 21}, {225, 22}, {226, 36}, {227, 13}, {228, 15}, {206, 36}, {209, 21}, {205, 50},
                          {208, 25}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.setNo);
        G g;
        int size = -1;
        EXPECT_EQ(g.GetPrmBlockSize(c.setNo, &size), 0);
        EXPECT_EQ(size, c.size);
        // The buffer has exactly the reported size, so an answer of 0 from both calls means that
        // size is enough to write and to read the whole feature.
        std::vector<BYTE> block(size_t(c.size), 0);
        BYTE* p = block.data();
        EXPECT_EQ(g.PutPrmBlock(c.setNo, c.size, &p), 0);
        G other;
        // Everything is switched off first so that a feature that is on by default can only match
        // again if its switch travelled in the block.
        other.SetAllSetOn(0);
        EXPECT_EQ(other.GetPrmBlock(c.setNo, c.size, block.data()), 0);
        EXPECT_EQ(other.IsSetOn(c.setNo), g.IsSetOn(c.setNo));
    }
    for (int setNo : {207, 220, 999}) {
        G g;
        // Starting from -1 shows that the size is set to 0 even when the call answers 1 for a
        // number without a block.
        int size = -1;
        EXPECT_EQ(g.GetPrmBlockSize(setNo, &size), 1);
        EXPECT_EQ(size, 0);
        BYTE buffer[64] = {};
        BYTE* p = buffer;
        EXPECT_EQ(g.PutPrmBlock(setNo, 64, &p), 1);
        EXPECT_EQ(g.GetPrmBlock(setNo, 64, buffer), 1);
    }
}

TEST(RuleSmithDataTimbre, TheDeadNoteBlockIsPackedLittleEndianWithoutPadding)
{
    G g;
    BYTE block[13] = {};
    BYTE* p = block;
    ASSERT_EQ(g.PutPrmBlock(227, 13, &p), 0);
    // Two 4-byte flags, the length 40 (0x28) as four bytes and the velocity 61 (0x3D) as one: 4 +
    // 4 + 4 + 1 = 13. Padding to a 4-byte boundary would have made it 16.
    const std::vector<BYTE> expected = {1, 0, 0, 0, 0, 0, 0, 0, 0x28, 0, 0, 0, 0x3D};
    EXPECT_EQ(std::vector<BYTE>(block, block + 13), expected);
    // One byte short: the fields before the velocity are written.
    BYTE shortBlock[12] = {};
    p = shortBlock;
    EXPECT_EQ(g.PutPrmBlock(227, 12, &p), 1);
    // Fields written before the space ran out are not taken back, so after an answer of 1 the
    // buffer holds a partial block.
    EXPECT_EQ(shortBlock[8], 0x28);
}

TEST(RuleSmithDataTimbre, AShortBlockSetsTheFieldsThatFitAndAnswers1)
{
    // The flags are the reverse of the defaults, and the keys include a negative one, so both a
    // skipped field and a lost sign would show.
    G source;
    source.m_bFNois1 = 0;
    source.m_bFNois1HandFlg = 1;
    source.m_dFNois1Pro = 0.5;
    source.m_sFNois1UKey = -4;
    source.m_sFNois1DKey = 9;
    source.m_cFNois1Rnd = 7;
    source.m_sFNois1Vol = 300;
    BYTE block[23] = {};
    BYTE* p = block;
    ASSERT_EQ(source.PutPrmBlock(110, 23, &p), 0);

    G g;
    // The volume is the last field and takes bytes 21 and 22. With 22 bytes only half of it is
    // there, so it stays at its default 0 and doesn't become part of 300; the six fields before it
    // are taken.
    EXPECT_EQ(g.GetPrmBlock(110, 22, block), 1);
    EXPECT_EQ(g.m_bFNois1, 0);
    EXPECT_EQ(g.m_bFNois1HandFlg, 1);
    EXPECT_EQ(g.m_dFNois1Pro, 0.5);
    EXPECT_EQ(g.m_sFNois1UKey, -4);
    EXPECT_EQ(g.m_sFNois1DKey, 9);
    EXPECT_EQ(g.m_cFNois1Rnd, 7);
    EXPECT_EQ(g.m_sFNois1Vol, 0);

    // The harmonics kind is not part of set 226's block.
    G harmonics;
    harmonics.m_cLumoBackingHarmoType = 3;
    BYTE b226[36] = {};
    p = b226;
    // All 36 bytes are read with success and the 3 still stands, so whoever stores or moves set
    // 226 by block has to carry the kind separately.
    ASSERT_EQ(G().PutPrmBlock(226, 36, &p), 0);
    EXPECT_EQ(harmonics.GetPrmBlock(226, 36, b226), 0);
    EXPECT_EQ(harmonics.m_cLumoBackingHarmoType, 3);
}

TEST(RuleSmithDataTimbre, TheFretNoisePageTruncatesTowardZeroAndFillsTheLayerTableKeys)
{
    // The page splits its values over two arrays: value n up to 20 is m_exp[n - 1], and value n
    // from 21 on is m_srch[n - 21]. The title flag becomes the feature's switch. A set is needed
    // because the layer table keys belong to the Lumo group.
    CRuleSmithParamSet set;
    G& g = set.Timbre();
    CRuleSmithEditPage page;
    page.m_iTitleFlag = 0;
    page.m_srch[0].value = 3.9;  // value 21
    page.m_srch[1].value = -1.5; // value 22
    page.m_srch[2].value = 0.25; // value 23
    page.m_exp[0].value = 12.7;  // value 1
    for (int k = 0; k < 5; ++k)
        page.m_exp[size_t(11 + k)].value = 90 + k; // values 12 to 16
    g.PageToPrm(110, &page, 0);
    EXPECT_EQ(g.m_bFNois1, 0);
    // Conversion to a whole number drops the fraction: 3.9 gives 3, and -1.5 gives -1 where
    // rounding down would give -2.
    EXPECT_EQ(g.m_sFNois1UKey, 3);
    EXPECT_EQ(g.m_sFNois1DKey, -1);
    EXPECT_EQ(g.m_dFNois1Pro, 0.25);
    EXPECT_EQ(g.m_cFNois1Rnd, 12);
    EXPECT_EQ(set.Lumo().m_cKeyFretNoise[1], 90);
    EXPECT_EQ(set.Lumo().m_cKeyFretNoise[5], 94);

    // The third fret noise's page: doubles as they are, its keys from values
    // 12 to 16.
    page.m_iTitleFlag = 1;
    // The page is reused on purpose: values 21, 22 and 1 still hold 3.9, -1.5 and 12.7, which set
    // 110 cut to whole numbers and set 257 stores as doubles.
    page.m_exp[18].value = 126.6; // value 19
    g.PageToPrm(257, &page, 0);
    EXPECT_EQ(g.m_bFNois3, 1);
    EXPECT_EQ(g.m_dFNois3Key, 3.9);
    EXPECT_EQ(g.m_dFNois3GapLen, -1.5);
    EXPECT_EQ(g.m_dFNois3DelayChord, 12.7);
    EXPECT_EQ(g.m_cFNois3Key2, 90);
    EXPECT_EQ(g.m_cFNois3Key6, 94);
    EXPECT_EQ(g.m_cFNois3VeloMax, 126);

    // Pages of sets without a reader change nothing.
    Archive before;
    // Set 231 has a switch but no page of its own; the rest strum's members are filled by set
    // 230's page, as the case table further down shows.
    g.Serialize(before);
    g.PageToPrm(231, &page, 0);
    g.PageToPrm(207, &page, 0);
    Archive after;
    g.Serialize(after);
    EXPECT_EQ(after.bytes(), before.bytes());
}

// A page whose value n is n + 0.75, so a whole-number member shows which
// value it took.
CRuleSmithEditPage NumberedPage()
{
    // The 0.75 tells three things apart: a truncated member shows n, a rounded one would show n +
    // 1 and a double keeps n.75.
    CRuleSmithEditPage page;
    page.m_iTitleFlag = 0;
    for (size_t i = 0; i < page.m_exp.size(); ++i)
        page.m_exp[i].value = double(i + 1) + 0.75;
    for (size_t i = 0; i < page.m_srch.size(); ++i)
        page.m_srch[i].value = double(i + 21) + 0.75;
    return page;
}

TEST(RuleSmithDataTimbre, EachFeaturesPageSwitchesItAndFillsItsMembersFromItsValues)
{
    // The reader is a plain function pointer, which a lambda without captures converts to. The
    // macros below cast const away to reach the accessors; they only read, and the sets they are
    // given are created non-const.
    struct Case {
        int setNo;
        const char* member;
        double expected;
        double (*read)(const CRuleSmithParamSet&);
    };
#define VX_T(m) [](const CRuleSmithParamSet& s) { return double(const_cast<CRuleSmithParamSet&>(s).Timbre().m); }
#define VX_L(m) [](const CRuleSmithParamSet& s) { return double(const_cast<CRuleSmithParamSet&>(s).Lumo().m); }
    // An expected number names the value a member is filled from. For example, set 230 puts value
    // 12.75 into the whole-number duration as 12, value 30.75 into a double unchanged, and 26 into
    // a BOOL without reducing it to 1. Its page also writes keys of the Lumo group.
    const Case cases[] = {
        {230, "m_bLumoStrum", 0, VX_T(m_bLumoStrum)},
        {230, "m_bLumoRestStrum", 26, VX_T(m_bLumoRestStrum)},
        {230, "m_dLumoPreRestStrumVeloThresh", 30.75, VX_T(m_dLumoPreRestStrumVeloThresh)},
        {230, "m_ulLumoRestStrumDur", 12, VX_T(m_ulLumoRestStrumDur)},
        {230, "m_dLumoPreRestStrumVeloMin", 20.75, VX_T(m_dLumoPreRestStrumVeloMin)},
        {230, "down-strum key", 1, VX_L(m_cKeyDnn)},
        {230, "down-strum key, thinned", 2, VX_L(m_cKeyDnt)},
        {230, "up-strum key", 3, VX_L(m_cKeyUp)},
        {230, "single-note strum key", 4, VX_L(m_cKeySngl)},
        {230, "strum velocity factor", 5.75, VX_L(m_dVeloCalib)},
        {230, "rest-strum key", 6, VX_L(m_cKeyRst)},
        {230, "pre-rest down key", 8, VX_L(m_cKeyStrumDn)},
        {230, "pre-rest up key", 9, VX_L(m_cKeyStrumUp)},
        {232, "m_bLumoPreRestStrum", 0, VX_T(m_bLumoPreRestStrum)},
        {232, "m_bLumoPreRestStrumExvCc", 22, VX_T(m_bLumoPreRestStrumExvCc)},
        {232, "m_dLumoPreRestStrumDiv", 29.75, VX_T(m_dLumoPreRestStrumDiv)},
        {232, "m_ulLumoPreRestStrumDur1", 1, VX_T(m_ulLumoPreRestStrumDur1)},
        {232, "m_cLumoPreRestStrumKey3", 6, VX_T(m_cLumoPreRestStrumKey3)},
        {232, "m_dLumoPreRestStrumSingleVelo", 18.75, VX_T(m_dLumoPreRestStrumSingleVelo)},
        {223, "m_bAccentBodyTap", 0, VX_T(m_bAccentBodyTap)},
        {223, "m_cAccentBodyTapVeloThre", 21, VX_T(m_cAccentBodyTapVeloThre)},
        {223, "m_cAccentBodyTapVeloMaxDiff", 22, VX_T(m_cAccentBodyTapVeloMaxDiff)},
        {223, "m_cAccentBodyTapKey", 1, VX_T(m_cAccentBodyTapKey)},
        {223, "m_dAccentBodyTapVeloMul", 3.75, VX_T(m_dAccentBodyTapVeloMul)},
        {224, "m_bOnBeatBodyTap", 0, VX_T(m_bOnBeatBodyTap)},
        {224, "m_cOnBeatBodyTapKey", 1, VX_T(m_cOnBeatBodyTapKey)},
        {224, "m_dOnBeatBodyTapVeloMul", 3.75, VX_T(m_dOnBeatBodyTapVeloMul)},
        {225, "m_bHalfGrpBodyTap", 0, VX_T(m_bHalfGrpBodyTap)},
        {225, "m_cHalfGrpBodyTapKey2", 2, VX_T(m_cHalfGrpBodyTapKey2)},
        {225, "m_ulHalfGrpBodyTapDur", 3, VX_T(m_ulHalfGrpBodyTapDur)},
        {225, "m_dHalfGrpBodyTapVeloMul", 4.75, VX_T(m_dHalfGrpBodyTapVeloMul)},
        {226, "m_bLumoBackingHarmo", 0, VX_T(m_bLumoBackingHarmo)},
        {226, "m_dLumoBackingIntvlMulGrp", 1.75, VX_T(m_dLumoBackingIntvlMulGrp)},
        {226, "m_ulLumoBackingMrgnIntvl", 3, VX_T(m_ulLumoBackingMrgnIntvl)},
        {226, "m_cLumoBackingHarmoType", 5, VX_T(m_cLumoBackingHarmoType)},
        {227, "m_bSingleDead", 0, VX_T(m_bSingleDead)},
        {227, "m_ulSingleDeadDur", 1, VX_T(m_ulSingleDeadDur)},
        {227, "m_cSingleDeadVelo", 2, VX_T(m_cSingleDeadVelo)},
        {228, "m_bLumoGhostPick", 0, VX_T(m_bLumoGhostPick)},
        {228, "m_cLumoGhostPickKeyDn", 1, VX_T(m_cLumoGhostPickKeyDn)},
        {228, "m_ulLumoGhostPickDivBeat", 4, VX_T(m_ulLumoGhostPickDivBeat)},
        {206, "m_bLumoMuteAfterShortNote", 0, VX_T(m_bLumoMuteAfterShortNote)},
        {206, "m_ulLumoMuteAfterShortNoteDur", 1, VX_T(m_ulLumoMuteAfterShortNoteDur)},
        {206, "m_dLumoMuteAfterShortNoteVeloMul", 4.75, VX_T(m_dLumoMuteAfterShortNoteVeloMul)},
        {209, "m_bIndexFingerStrum", 0, VX_T(m_bIndexFingerStrum)},
        {209, "m_cIndexFingerStrumKey", 1, VX_T(m_cIndexFingerStrumKey)},
        {209, "m_dIndexFingerStrumVeloMul", 3.75, VX_T(m_dIndexFingerStrumVeloMul)},
        {205, "m_bFretNoise4", 0, VX_T(m_bFretNoise4)},
        {205, "m_dFretNoise4PosMul", 1.75, VX_T(m_dFretNoise4PosMul)},
        {205, "m_cFretNoise4Key4", 8, VX_T(m_cFretNoise4Key4)},
        {205, "m_cFretNoise4VeloMax", 12, VX_T(m_cFretNoise4VeloMax)},
        {208, "m_bNoiseChordChange", 0, VX_T(m_bNoiseChordChange)},
        {208, "m_ulNoiseChordChangeGap", 1, VX_T(m_ulNoiseChordChangeGap)},
        {208, "m_ulNoiseChordChangeDurMin", 4, VX_T(m_ulNoiseChordChangeDurMin)},
        {111, "m_bFNois2", 0, VX_T(m_bFNois2)},
        {111, "m_dFNois2Pro", 21.75, VX_T(m_dFNois2Pro)},
        {111, "m_sFNois2Vol", 2, VX_T(m_sFNois2Vol)},
    };
#undef VX_T
#undef VX_L
    CRuleSmithEditPage page = NumberedPage();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.setNo << " " << c.member);
        CRuleSmithParamSet set;
        set.Timbre().PageToPrm(c.setNo, &page, 0);
        EXPECT_EQ(c.read(set), c.expected);
    }

    // The body taps and the mutes after short notes show the Common group's
    // chord tolerance on value 21 and write it back; the other pages leave it.
    for (int setNo : {224, 225, 206, 226, 228, 223}) {
        // Value 21 has no fixed meaning across pages: set 223 reads its own velocity threshold
        // from it, so writing it to the tolerance there would damage the Common group.
        SCOPED_TRACE(setNo);
        CRuleSmithParamSet set;
        set.Common().m_dCommonDivChord = 0.17;
        set.Timbre().PageToPrm(setNo, &page, 0);
        EXPECT_EQ(set.Common().m_dCommonDivChord, setNo == 224 || setNo == 225 || setNo == 206 ? 21.75 : 0.17);
    }

    // Without a set the pages fill the group alone.
    G alone;
    // Set 224 would write to the Common group and set 230 to the Lumo group. With no set those
    // writes have to be left out while the group's own members are still filled.
    alone.PageToPrm(224, &page, 0);
    alone.PageToPrm(230, &page, 0);
    EXPECT_EQ(alone.m_cOnBeatBodyTapKey, 1);
    EXPECT_EQ(alone.m_ulLumoRestStrumDur, 12u);
}

TEST(RuleSmithDataTimbre, TheDumpMarksExactlyTheLinesThatDifferFromTheTwin)
{
    CRuleSmithParamSet set;
    std::string same;
    set.Timbre().DumpPrm(same);
    // Searching backwards from position 0 can match only at the start, so this fixes the opening
    // of the dump: tabs, member order and six decimals.
    EXPECT_EQ(same.rfind("Timbre\n\tFretNois1\tm_bFNois1\t1\n\t\tm_bFNois1HandFlg\t0\n\t\tm_dFNois1Pro\t1.000000\n", 0),
              0u);
    EXPECT_EQ(same.find("[***]"), std::string::npos);
    EXPECT_NE(same.find("\tNoiseChordChange\tm_bNoiseChordChange\t1\n"), std::string::npos);
    EXPECT_NE(same.find("\t\tm_sFNois1UKey\t3\n"), std::string::npos);

    // The default is 3, and the twin still has it, so this line alone differs.
    set.Timbre().m_dFNois3Key = 3.5;
    std::string changed;
    set.Timbre().DumpPrm(changed);
    EXPECT_NE(changed.find("\t\tm_dFNois3Key\t3.500000\t[***]\n"), std::string::npos);
    // The first and the last mark are at the same place, so there is exactly one.
    EXPECT_EQ(changed.find("[***]"), changed.rfind("[***]"));
}

} // namespace
