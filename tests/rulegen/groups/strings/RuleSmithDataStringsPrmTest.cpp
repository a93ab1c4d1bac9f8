// The Strings group's parameters: defaults, switches, copy, parameter
// blocks, Detail pages and the dump.

#include "StringsLayout.h"

#include "rulegen/framework/RuleSmithEditPage.h"
#include "rulegen/groups/RuleSmithGroups.h"
#include "rulegen/groups/RuleSmithParamSet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

using namespace strings_test;

namespace {

using P = CRuleSmithStringsPrm;

TEST(RuleSmithDataStringsPrm, ANewGroupHoldsTheDefaultsAndInitRestoresThem)
{
    // The group stands alone here, outside a parameter set, so the defaults must come from its own
    // construction and not from a link to a default twin.
    G group;
    EXPECT_EQ(group.m_bTransRangeVocal, 1);
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(group.m_cPopVocalLumoNo1[i], 0);
        EXPECT_EQ(group.m_cPopVocalLumoNo2[i], 0);
    }
    EXPECT_EQ(group.m_cChangeAaaChordLumoNo, 6);
    // The stored defaults are checked byte by byte by the file tests; Init
    // brings back every one of them.
    const P fresh = group;
    // The four members changed are a double, an array element, a switch and a char, so Init has to
    // reach each of these kinds and an element in the middle of an array.
    group.m_dEvaPhraseStart5BowTime = 1.0;
    group.m_cPopVocalLumoNo2[3] = 9;
    group.m_bTransRangeVocal = 0;
    group.m_cChangeAaaChordLumoNo = 2;
    group.Init();
    // The cast picks the comparison of the parameter base, which is also the type of the saved
    // copy; the group's links to a set play no part in it.
    EXPECT_TRUE(static_cast<const P&>(group) == fresh);
}

TEST(RuleSmithDataStringsPrm, SwitchesAnswerForTheirSetsAndSharedOnesForTheWholeRun)
{
    G group;
    group.m_bStrVeloChordNum = 0;
    EXPECT_EQ(group.IsSetOn(107), 0);
    group.m_bStrVeloChordNum = 1;
    EXPECT_EQ(group.IsSetOn(107), 1);
    // The switch is turned off through the last number of the run 190 to 192 and then asked for
    // through all three, which fails if a number has a state of its own. The run 296 to 299 is
    // entered by its second number for the same reason.
    group.SetSetOn(192, 0);
    EXPECT_EQ(group.m_bStrTimeShift, 0);
    for (int s : {190, 191, 192})
        EXPECT_EQ(group.IsSetOn(s), 0) << s;
    group.SetSetOn(297, 0);
    for (int s : {296, 297, 298, 299})
        EXPECT_EQ(group.IsSetOn(s), 0) << s;

    // Each row pairs a set number with the member that holds its switch. Pointers to members let
    // one loop both read and write the switch directly, without going through the methods under
    // test.
    const struct {
        int setNo;
        BOOL P::*member;
    } switched[] = {{10, &P::m_bChangeAaaChord},  {18, &P::m_bTuneGateTimeChoir}, {25, &P::m_bNoteWrap},
                    {179, &P::m_bShift_f},        {199, &P::m_bChange_p_mf_f},    {301, &P::m_bChangeLegatoActive},
                    {303, &P::m_bChangeSyllableCyclePopVocal}, {304, &P::m_bChangeVibLong},
                    {305, &P::m_bChange_p_f_PopVocal}, {306, &P::m_bBreathNoiseVocal},
                    {454, &P::m_bChangeGlissDown}, {455, &P::m_bChangeSpicato_ff}, {456, &P::m_bChangeSpicato_f},
                    {457, &P::m_bChangeTremoloPg}, {458, &P::m_bChangeTremolo2}};
    for (const auto& s : switched) {
        SCOPED_TRACE(s.setNo);
        // A new group for each row keeps a switch turned off by an earlier row from influencing
        // this one.
        G g;
        g.SetSetOn(s.setNo, 0);
        EXPECT_EQ(g.*s.member, 0);
        EXPECT_EQ(g.IsSetOn(s.setNo), 0);
        // The member is written directly, not through SetSetOn. If both methods agreed on a wrong
        // member, switching off and asking would still match; this step shows that IsSetOn reads
        // the member named in the row.
        g.*s.member = 1;
        EXPECT_EQ(g.IsSetOn(s.setNo), 1);
    }

    // Owned sets without a switch, and numbers of other groups, answer 0 and
    // switch nothing.
    G g;
    // The copy is compared after the loop, because IsSetOn answering 0 would not reveal that
    // SetSetOn had written the switch of some other set.
    const P before = g;
    for (int s : {9, 39, 52, 54, 137, 163, 177, 178, 193, 198, 300, 302, 452, 453, 496, 499, 0, 108, 600}) {
        SCOPED_TRACE(s);
        g.SetSetOn(s, 1);
        g.SetSetOn(s, 0);
        EXPECT_EQ(g.IsSetOn(s), 0);
    }
    EXPECT_TRUE(static_cast<const P&>(g) == before);
}

TEST(RuleSmithDataStringsPrm, CopyTakesEveryParameterAndKeepsTheLinks)
{
    CRuleSmithParamSet set;
    G& target = set.Strings();
    G source;
    source.m_cChangeAaaChordLumoNo = 3;
    source.m_bTransRangeVocal = 0;
    source.m_cPopVocalLumoNo1[8] = 11;
    source.m_dChangeTremolo2Gap = 0.45;
    source.m_ulPopVocalTempoThre = 70;
    // The target belongs to a set and the source to none. Assignment has to copy the parameters
    // member by member and leave the links alone: if it copied them too, the target would lose its
    // owner, its default twin and its common data.
    target = source;
    EXPECT_TRUE(static_cast<const P&>(target) == source);
    EXPECT_EQ(target.GetOwner(), &set);
    EXPECT_EQ(target.GetDefault(), &set.Groups().m_defStrings);
    EXPECT_EQ(target.GetCommon(), &set.Common());
    EXPECT_EQ(source.GetOwner(), nullptr);

    // The set's own copy goes through it.
    CRuleSmithParamSet other;
    // After copying a whole set, each group must still point to the set that contains it. An owner
    // equal to the copied set would leave this group depending on the lifetime of another object.
    other = set;
    EXPECT_EQ(other.Strings().m_cPopVocalLumoNo1[8], 11);
    EXPECT_EQ(other.Strings().GetOwner(), &other);
}

TEST(RuleSmithDataStringsPrm, BlockSizesFollowTheMembersOfEachSet)
{
    G group;
    // The sizes are packed sums without padding: a switch or ULONG takes 4 bytes, a char 1 and a
    // double 8. Set 457 has a switch, three bytes and a double, 4 + 3 + 8 = 15; set 305 has two
    // switches, two tables of nine chars and a ULONG, 4 + 4 + 9 + 9 + 4 = 30. A new member in a
    // block changes its number here.
    const std::pair<int, int> sizes[] = {{10, 5},   {18, 56},  {25, 8},   {107, 8},  {179, 4},  {190, 4},
                                         {199, 97}, {296, 9},  {301, 4},  {303, 4},  {304, 4},  {305, 30},
                                         {306, 4},  {454, 53}, {455, 77}, {456, 53}, {457, 15}, {458, 16}};
    for (const auto& [setNo, size] : sizes) {
        int got = -1;
        EXPECT_EQ(group.GetPrmBlockSize(setNo, &got), 0) << setNo;
        EXPECT_EQ(got, size) << setNo;
    }
    // Sets that share a switch have one block, under the first number of the run: 190 and 296 have
    // a size, while 191, 192 and 297 to 299 are refused. The start value of -1 shows that a
    // refusal also sets the size to 0.
    for (int setNo : {191, 192, 297, 298, 299, 9, 452, 0}) {
        int got = -1;
        EXPECT_EQ(group.GetPrmBlockSize(setNo, &got), 1) << setNo;
        EXPECT_EQ(got, 0) << setNo;
    }
}

TEST(RuleSmithDataStringsPrm, ABlockStopsAtTheFirstMemberThatDoesNotFit)
{
    G group;
    group.m_bChangeAaaChord = 1;
    group.m_cChangeAaaChordLumoNo = 9;
    // The filler 0xEE differs from every byte the block writes here, so an untouched byte can be
    // told from a written zero.
    std::vector<BYTE> bytes(8, 0xEE);
    BYTE* block = bytes.data();
    // The switch needs 4 bytes and the tune a fifth. With room for 4 the call reports 1, yet the
    // switch has already been written, so a refused block may be partly filled. The next call
    // reuses the same pointer and expects the tune at offset 4, so the refused call must not have
    // moved it.
    EXPECT_EQ(group.PutPrmBlock(10, 4, &block), 1);
    EXPECT_EQ(bytes, (std::vector<BYTE>{1, 0, 0, 0, 0xEE, 0xEE, 0xEE, 0xEE}));
    EXPECT_EQ(group.PutPrmBlock(10, 5, &block), 0);
    EXPECT_EQ(bytes[4], 9);
    BYTE* none = nullptr;
    EXPECT_EQ(group.PutPrmBlock(10, 5, &none), 1);
    // Set 191 has no block of its own, so it is refused however much room is offered.
    EXPECT_EQ(group.PutPrmBlock(191, 64, &block), 1);

    // Reading stops as well: the switch is read, the tune is not.
    G reader;
    // The switch starts at 0 so that the 1 read from the buffer is visible. The buffer holds tune
    // 9 at offset 4; the default 6 remaining afterwards proves that this byte was not taken.
    reader.m_bChangeAaaChord = 0;
    EXPECT_EQ(reader.GetPrmBlock(10, 4, bytes.data()), 1);
    EXPECT_EQ(reader.m_bChangeAaaChord, 1);
    EXPECT_EQ(reader.m_cChangeAaaChordLumoNo, 6);
    EXPECT_EQ(reader.GetPrmBlock(10, 5, nullptr), 1);
}

TEST(RuleSmithDataStringsPrm, ABlockCarriesExactlyTheMembersOfItsSet)
{
    // Every member of the source differs from the defaults: the file bytes
    // with a changed value in every row.
    const std::vector<Row>& rows = CurrentLayout();
    std::vector<uint8_t> file;
    // A double row gets its layout value plus 0.5. Other rows get 2 when the index divides by 7,
    // otherwise 3 plus the index modulo 50: row 8 gives 11, row 49 gives 2. The values stay
    // between 2 and 52 and so fit a signed char.
    for (size_t i = 0; i < rows.size(); ++i)
        Write(file, rows[i], rows[i].isDouble ? rows[i].value + 0.5 : double(i % 7 == 0 ? 2 : 3 + int(i % 50)));
    G source;
    Archive in(file);
    source.Serialize3070(in);

    struct Case {
        int setNo;
        std::vector<const char*> members;
    };
    // A block and a Detail page of the same set need not cover the same members. The page of set
    // 199 also fills m_iShift_fTimeShift and m_dChange_f_Ratio, which its block leaves out, while
    // m_cChoirDefaultLumoNo travels in this block although page 10 sets it too.
    const Case cases[] = {
        {199,
         {"m_bChange_p_mf_f", "m_dEvaPhraseStart1Gap", "m_cEvaPhraseStart1Intv", "m_dEvaPhraseStart2Gap",
          "m_dEvaPhraseStart3Step", "m_dEvaPhraseStart4PutBalance", "m_dEvaPhraseStart5BowTime",
          "m_dEvaPhraseStart5VeloRatio", "m_dChange_p_VeloMin", "m_dChange_p_VeloMax", "m_dChange_p_SpeedMin",
          "m_dChange_p_SpeedMax", "m_cChange_p_velo", "m_bEvaPhraseStartCC11", "m_bEvaPhraseStartBeat",
          "m_cChangeHmmAaaLumoNoHmm", "m_cChangeHmmAaaLumoNoAaa", "m_cChoirDefaultLumoNo"}},
        {456,
         {"m_bChangeSpicato_f", "m_cChangeSpicato_fFullBp1Key", "m_cChangeSpicato_fFullBp2Key",
          "m_cChangeSpicato_fFullBp3Key", "m_cChangeSpicato_fFullBp4Key", "m_ulChangeSpicato_fFullBp1Dur",
          "m_ulChangeSpicato_fFullBp2Dur", "m_ulChangeSpicato_fFullBp3Dur", "m_ulChangeSpicato_fFullBp4Dur",
          "m_cChangeSpicato_fShortBp1Key", "m_cChangeSpicato_fShortBp2Key", "m_cChangeSpicato_fShortBp3Key",
          "m_cChangeSpicato_fShortBp4Key", "m_ulChangeSpicato_fShortBp1Dur", "m_ulChangeSpicato_fShortBp2Dur",
          "m_ulChangeSpicato_fShortBp3Dur", "m_ulChangeSpicato_fShortBp4Dur", "m_ulChangeSpicato_fMaxWaveSize",
          "m_ulWowHeeReleaseLen", "m_cChangeHee2LumoNo"}},
        {305,
         {"m_bChange_p_f_PopVocal", "m_bPopVocalBoys", "m_cPopVocalLumoNo1", "m_cPopVocalLumoNo2",
          "m_ulPopVocalTempoThre"}},
        {457,
         {"m_bChangeTremoloPg", "m_byChangeTremoloPgProNo", "m_byChangeTremoloPgBSelMsb", "m_byChangeTremoloPgBSelLsb",
          "m_dChangeTremoloPgDur"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.setNo);
        int size = 0;
        ASSERT_EQ(source.GetPrmBlockSize(c.setNo, &size), 0);
        // The buffer has exactly the reported size, so the put below succeeds only if
        // GetPrmBlockSize and PutPrmBlock agree about the members.
        std::vector<BYTE> bytes(static_cast<size_t>(size));
        BYTE* block = bytes.data();
        ASSERT_EQ(source.PutPrmBlock(c.setNo, size, &block), 0);
        G target;
        ASSERT_EQ(target.GetPrmBlock(c.setNo, size, bytes.data()), 0);
        // The members of the set come over; the file bytes of the target
        // differ from the defaults exactly in their rows.
        Archive a, b;
        target.Serialize(a);
        G fresh;
        fresh.Serialize(b);
        std::vector<std::string> changed;
        size_t at = 0;
        // The serialized bytes have no names, so the walk follows the layout rows and keeps a
        // running offset. The offset must advance by the width of every row, changed or not, or
        // all later rows would be compared at the wrong place. An array counts as one row.
        for (const Row& r : rows) {
            const size_t width = size_t(r.width);
            if (!std::equal(a.bytes().begin() + long(at), a.bytes().begin() + long(at + width),
                            b.bytes().begin() + long(at)))
                changed.push_back(r.name);
            at += width;
        }
        std::vector<std::string> expected(c.members.begin(), c.members.end());
        std::sort(expected.begin(), expected.end());
        std::sort(changed.begin(), changed.end());
        // Comparing the complete sorted lists catches a member that was not carried as well as one
        // that came over without belonging to the set.
        EXPECT_EQ(changed, expected);
        // And they hold the source's values.
        Archive s;
        source.Serialize(s);
        at = 0;
        // The first walk shows only that the rows moved away from the defaults; this one shows
        // that they arrived with the right values and were not exchanged with each other.
        for (const Row& r : rows) {
            const size_t width = size_t(r.width);
            if (std::find(c.members.begin(), c.members.end(), std::string(r.name)) != c.members.end()) {
                EXPECT_TRUE(std::equal(a.bytes().begin() + long(at), a.bytes().begin() + long(at + width),
                                       s.bytes().begin() + long(at)))
                    << r.name;
            }
            at += width;
        }
    }
}

TEST(RuleSmithDataStringsPrm, DetailPagesTakeTheirRowsIntoTheMembers)
{
    CRuleSmithParamSet set;
    G& g = set.Strings();
    CRuleSmithEditPage page;
    // Each row holds a value that names its origin: expression row r holds 10.75 + r and search
    // row r holds 50.75 + r. A member of 18 was therefore read from expression row 8, and one of
    // 55 from search row 5. The fraction shows whether a value was cut or kept.
    for (int r = 0; r < CRuleSmithEditPage::kExpRows; ++r)
        page.m_exp[size_t(r)].value = 10.0 + r + 0.75;
    for (int r = 0; r < CRuleSmithEditPage::kSrchRows; ++r)
        page.m_srch[size_t(r)].value = 50.0 + r + 0.75;
    // The pages take their switch from this flag, which is why the switches are expected to be 0
    // below.
    page.m_iTitleFlag = 0;

    // The upper-key pages share one reader: search row 1, expression row 1.
    g.PageToPrm(298, &page, 0);
    EXPECT_EQ(g.m_bUpperKeyC6, 0);
    EXPECT_EQ(g.m_cUpperKeyC6Key, 50);
    EXPECT_EQ(g.m_iUpperKeyC6CreMrgn, 10);

    // The choir pages.
    g.PageToPrm(25, &page, 0);
    EXPECT_EQ(std::vector<int>({g.m_bNoteWrap, g.m_cNoteWrapKeyLimMin, g.m_cNoteWrapKeyLimMax, g.m_cNoteWrapKeyThrUp,
                                g.m_cNoteWrapKeyThrDn}),
              std::vector<int>({0, 10, 11, 50, 51}));
    g.PageToPrm(10, &page, 0);
    EXPECT_EQ(std::vector<int>({g.m_bChangeAaaChord, g.m_cChangeAaaChordLumoNo, g.m_cChoirDefaultLumoNo}),
              std::vector<int>({0, 18, 19}));
    g.PageToPrm(18, &page, 0);
    EXPECT_EQ(g.m_bTuneGateTimeChoir, 0);
    // Doubles keep the fraction and integers lose it. The durations come from search rows 0 to 3
    // and the lengths from rows 5 to 8, so row 4 lies between them unused by either.
    EXPECT_EQ(g.m_dTuneGateTimeChoirMinDur1, 50.75);
    EXPECT_EQ(g.m_dTuneGateTimeChoirMinDur4, 53.75);
    EXPECT_EQ(g.m_ulTuneGateTimeChoirIgnrLen1, 55u);
    EXPECT_EQ(g.m_ulTuneGateTimeChoirIgnrLen4, 58u);
    EXPECT_EQ(g.m_cTuneGateTimeChoirLumoNo1, 10);
    EXPECT_EQ(g.m_cTuneGateTimeChoirLumoNo4, 13);

    // The pop-vocal pages.
    g.PageToPrm(301, &page, 0);
    EXPECT_EQ(g.m_bChangeLegatoActive, 0);
    // This member is filled by two pages from different rows: search row 0 here and search row 4
    // on page 455, where 54.75 is expected. The page read last wins.
    EXPECT_EQ(g.m_dChangeSpicatoActiveRatio, 50.75);
    g.PageToPrm(305, &page, 0);
    EXPECT_EQ(g.m_bChange_p_f_PopVocal, 0);
    // The switch takes the number of its row as it is, 50, and is not reduced to 0 or 1.
    EXPECT_EQ(g.m_bPopVocalBoys, 50);
    EXPECT_EQ(g.m_cPopVocalLumoNo1[0], 10);
    EXPECT_EQ(g.m_cPopVocalLumoNo1[8], 18);
    EXPECT_EQ(g.m_cPopVocalLumoNo2[0], 20);
    EXPECT_EQ(g.m_cPopVocalLumoNo2[8], 28);
    EXPECT_EQ(g.m_ulPopVocalTempoThre, 29u);
    for (int s : {303, 304, 306})
        g.PageToPrm(s, &page, 0);
    EXPECT_EQ(std::vector<int>({g.m_bChangeSyllableCyclePopVocal, g.m_bChangeVibLong, g.m_bBreathNoiseVocal}),
              std::vector<int>({0, 0, 0}));

    // The three time-shift sets share one page, its switch only.
    for (int s : {190, 191, 192}) {
        g.m_bStrTimeShift = 1;
        const CRuleSmithStringsPrm before = g;
        g.PageToPrm(s, &page, 0);
        EXPECT_EQ(g.m_bStrTimeShift, 0) << s;
        // Putting the switch back to 1 makes the group equal to the saved copy again, unless the
        // page changed some other parameter.
        g.m_bStrTimeShift = 1;
        EXPECT_TRUE(static_cast<const CRuleSmithStringsPrm&>(g) == before) << s;
    }

    g.PageToPrm(107, &page, 0);
    EXPECT_EQ(g.m_bStrVeloChordNum, 0);
    EXPECT_EQ(std::vector<int>({g.m_cStrVeloChordNumVelo1, g.m_cStrVeloChordNumVelo2, g.m_cStrVeloChordNumVelo3,
                                g.m_cStrVeloChordNumVelo4}),
              std::vector<int>({10, 11, 12, 13}));

    // Set 199: the choir rows only for a choir.
    set.m_iCategory = 2;
    g.PageToPrm(199, &page, 0);
    EXPECT_EQ(g.m_bChange_p_mf_f, 0);
    EXPECT_EQ(g.m_dEvaPhraseStart5BowTime, 10.75);
    EXPECT_EQ(g.m_cChange_p_velo, 16);
    // Expression row 7 holds 17.75, so a value of 1 means the row was skipped for category 2. The
    // same page gives 17 once the category is 5. The group learns the category from its set, so
    // this needs a group inside a set.
    EXPECT_EQ(g.m_cChangeHmmAaaLumoNoHmm, 1);
    EXPECT_EQ(g.m_iShift_fTimeShift, 29);
    EXPECT_EQ(g.m_dEvaPhraseStart1Gap, 50.75);
    EXPECT_EQ(g.m_dChange_f_Ratio, 55.75);
    EXPECT_EQ(g.m_bEvaPhraseStartBeat, 57);
    EXPECT_EQ(g.m_cShift_fKeyMax, 59);
    set.m_iCategory = 5;
    g.PageToPrm(199, &page, 0);
    EXPECT_EQ(g.m_cChangeHmmAaaLumoNoHmm, 17);
    EXPECT_EQ(g.m_cChangeHmmAaaLumoNoAaa, 18);
    EXPECT_EQ(g.m_cChoirDefaultLumoNo, 19);

    // The spiccato pages: keys, lengths, tune, shift and the shared search rows.
    g.PageToPrm(455, &page, 0);
    EXPECT_EQ(g.m_cChangeSpicato_ffFullBp1Key, 10);
    EXPECT_EQ(g.m_cChangeSpicato_ffShortBp4Key, 17);
    EXPECT_EQ(g.m_cChangeHeeLumoNo, 18);
    EXPECT_EQ(g.m_ulChangeSpicato_ffFullBp1Dur, 20u);
    EXPECT_EQ(g.m_ulChangeSpicato_ffShortBp4Dur, 27u);
    EXPECT_EQ(g.m_ulChangeSpicato_ffMaxWaveSize, 28u);
    EXPECT_EQ(g.m_iShiftSpic_ffTimeShift, 29);
    EXPECT_EQ(g.m_cShiftSpic_ffKeyMin, 50);
    EXPECT_EQ(g.m_cShiftSpic_ffKeyMax, 51);
    EXPECT_EQ(g.m_dChangeSpicatoActiveRatio, 54.75);
    EXPECT_EQ(g.m_ulWowHeeReleaseLen, 57u);
    // Page 454 comes after page 455 and has its own wave limit, in expression row 19 instead of
    // row 18. The saved value shows that reading it leaves the limit of the f layer alone.
    const ULONG fMax = g.m_ulChangeSpicato_fMaxWaveSize;
    g.PageToPrm(454, &page, 0);
    EXPECT_EQ(g.m_ulChangeGlissDownMaxWaveSize, 29u);
    EXPECT_EQ(g.m_bChangeGlissDownInChordSw, 50);
    EXPECT_EQ(g.m_ulChangeSpicato_fMaxWaveSize, fMax);

    // Each of the three pages reads its four full lengths from rows 10-13
    // and its four short ones from rows 14-17.
    struct Lengths {
        int setNo;
        ULONG P::*full[4];
        ULONG P::*shrt[4];
    };
    const Lengths lengths[] = {
        {454,
         {&P::m_ulChangeGlissDownFullBp1Dur, &P::m_ulChangeGlissDownFullBp2Dur, &P::m_ulChangeGlissDownFullBp3Dur,
          &P::m_ulChangeGlissDownFullBp4Dur},
         {&P::m_ulChangeGlissDownShortBp1Dur, &P::m_ulChangeGlissDownShortBp2Dur, &P::m_ulChangeGlissDownShortBp3Dur,
          &P::m_ulChangeGlissDownShortBp4Dur}},
        {455,
         {&P::m_ulChangeSpicato_ffFullBp1Dur, &P::m_ulChangeSpicato_ffFullBp2Dur, &P::m_ulChangeSpicato_ffFullBp3Dur,
          &P::m_ulChangeSpicato_ffFullBp4Dur},
         {&P::m_ulChangeSpicato_ffShortBp1Dur, &P::m_ulChangeSpicato_ffShortBp2Dur,
          &P::m_ulChangeSpicato_ffShortBp3Dur, &P::m_ulChangeSpicato_ffShortBp4Dur}},
        {456,
         {&P::m_ulChangeSpicato_fFullBp1Dur, &P::m_ulChangeSpicato_fFullBp2Dur, &P::m_ulChangeSpicato_fFullBp3Dur,
          &P::m_ulChangeSpicato_fFullBp4Dur},
         {&P::m_ulChangeSpicato_fShortBp1Dur, &P::m_ulChangeSpicato_fShortBp2Dur, &P::m_ulChangeSpicato_fShortBp3Dur,
          &P::m_ulChangeSpicato_fShortBp4Dur}},
    };
    for (const Lengths& l : lengths) {
        SCOPED_TRACE(l.setNo);
        g.PageToPrm(l.setNo, &page, 0);
        std::vector<ULONG> read;
        for (ULONG P::*m : l.full)
            read.push_back(g.*m);
        for (ULONG P::*m : l.shrt)
            read.push_back(g.*m);
        // The checks above look only at the first full and last short length of page 455; listing
        // all eight in order also catches exchanged break points in between.
        EXPECT_EQ(read, std::vector<ULONG>({20, 21, 22, 23, 24, 25, 26, 27}));
    }

    // Cut toward zero; a char keeps the low eight bits.
    page.m_srch[0].value = -3.7;
    page.m_srch[1].value = 300.9;
    page.m_exp[0].value = 3.85;
    g.PageToPrm(457, &page, 0);
    // -3.7 is cut to -3, which as a byte is 256 - 3 = 253; 300.9 is cut to 300, which leaves 300 -
    // 256 = 44.
    EXPECT_EQ(g.m_byChangeTremoloPgProNo, 253);
    EXPECT_EQ(g.m_byChangeTremoloPgBSelMsb, 44);
    EXPECT_EQ(g.m_dChangeTremoloPgDur, 3.85);
    g.PageToPrm(458, &page, 0);
    // The same -3 wraps around in an unsigned long, while the gap is a double and keeps 300.9
    // whole.
    EXPECT_EQ(g.m_ulChangeTremolo2Dur, ULONG(-3));
    EXPECT_EQ(g.m_dChangeTremolo2Gap, 300.9);

    // Pages of other sets, and no page, change nothing.
    const P before = g;
    g.PageToPrm(452, &page, 0);
    g.PageToPrm(199, nullptr, 0);
    // This call goes the other way, from the members to the page, and must leave the members as
    // they are.
    g.PrmToPage(199, &page);
    EXPECT_TRUE(static_cast<const P&>(g) == before);
}

std::vector<std::string> TextLines(const std::string& text)
{
    std::vector<std::string> out;
    std::istringstream in(text);
    std::string line;
    // A newline at the end of the text yields no empty last entry, so the line count and the check
    // of the last line see only real rows.
    while (std::getline(in, line))
        out.push_back(line);
    return out;
}

TEST(RuleSmithDataStringsPrm, TheDumpListsEveryMemberAndMarksWhatDiffersFromTheTwin)
{
    CRuleSmithParamSet set;
    std::string dump;
    set.Strings().DumpPrm(dump);
    const std::vector<std::string> lines = TextLines(dump);
    ASSERT_EQ(lines.size(), 156u);
    EXPECT_EQ(lines[0], "Strings");
    // The group of a new set equals its default twin, so no line may carry the mark yet.
    EXPECT_EQ(dump.find("[***]"), std::string::npos);
    EXPECT_EQ(lines[1], "\tStrTimeShift\tm_bStrTimeShift\t1");
    EXPECT_EQ(lines[4], "\t\tm_cStrVeloChordNumVelo2\t-6");
    EXPECT_EQ(lines[11], "\t\tm_dEvaPhraseStart1Gap\t0.130000");
    // This tune is not listed in the dump, so a change to it cannot be seen there; the second half
    // of the test changes it and expects no line for it.
    EXPECT_EQ(dump.find("m_cChangeAaaChordLumoNo"), std::string::npos);
    // The earlier boys' switch sits after the choir lengths.
    const auto at = [&](const std::string& text) {
        return std::find(lines.begin(), lines.end(), text) - lines.begin();
    };
    const long trans = at("\tTransRangeVocal\tm_bTransRangeVocal\t1");
    EXPECT_EQ(lines[size_t(trans - 1)], "\t\tm_ulTuneGateTimeChoirIgnrLen4\t29");
    EXPECT_EQ(lines[size_t(trans + 1)], "\tChangeLegatoActive\tm_bChangeLegatoActive\t1");
    // Array elements take consecutive lines, so element 8 stands eight lines after element 0.
    EXPECT_EQ(lines[size_t(at("\t\tm_cPopVocalLumoNo1[0]\t0") + 8)], "\t\tm_cPopVocalLumoNo1[8]\t0");
    EXPECT_EQ(lines.back(), "\tBreathNoiseVocal\tm_bBreathNoiseVocal\t1");

    set.Strings().m_dChangeTremoloPgDur = 3.9;
    set.Strings().m_cChangeAaaChordLumoNo = 1;
    set.Strings().m_cPopVocalLumoNo2[4] = 5;
    // The dump prints this unsigned member as a signed number, so its largest value appears as -1.
    set.Strings().m_ulWowHeeReleaseLen = 0xFFFFFFFFu;
    dump.clear();
    set.Strings().DumpPrm(dump);
    std::vector<std::string> marked;
    for (const std::string& line : TextLines(dump))
        if (line.find("[***]") != std::string::npos)
            marked.push_back(line);
    // The lines come in the order of the dump, not in that of the assignments: the release length
    // was set last but stands second. Only the changed element of the array is marked, and the
    // unlisted tune is absent.
    EXPECT_EQ(marked, (std::vector<std::string>{"\t\tm_dChangeTremoloPgDur\t3.900000\t[***]",
                                                 "\tEvaSpicato\tm_ulWowHeeReleaseLen\t-1\t[***]",
                                                 "\t\tm_cPopVocalLumoNo2[4]\t5\t[***]"}));
}

} // namespace
