// The Brass group's parameters: defaults and the preset section of every
// layout, switches, copy, parameter blocks, Detail pages and the dump.

#include "BrassLayout.h"

#include "platform/Archive.h"
#include "rulegen/framework/RuleSmithEditPage.h"
#include "rulegen/groups/RuleSmithGroups.h"
#include "rulegen/groups/RuleSmithParamSet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

using namespace brass_test;

namespace {

using G = CRuleSmithDataBrass;
using P = CRuleSmithBrassPrm;

// Reads a member by its name, so tables of names can drive the tests. The field's kind picks the
// member pointer to follow, and the result is widened to double, which holds any 32-bit integer
// exactly, so callers can compare with plain equality. For a nine-character field only the first
// character is returned.
double Value(const G& g, const std::string& name)
{
    const P& p = g;
    for (const G::Field& f : G::FileFields()) {
        if (name != f.name)
            continue;
        switch (f.kind) {
        case RuleSmithFieldKind::Bool:
        case RuleSmithFieldKind::Int: return p.*f.i32;
        case RuleSmithFieldKind::Char: return p.*f.c;
        case RuleSmithFieldKind::Byte: return p.*f.by;
        case RuleSmithFieldKind::ULong: return p.*f.ul;
        case RuleSmithFieldKind::Double: return p.*f.d;
        case RuleSmithFieldKind::Chars9: return (p.*f.c9)[0];
        }
    }
    // An unknown name must be reported here, because the 0 returned below could equal the expected
    // value and hide a misspelt member.
    ADD_FAILURE() << "no member " << name;
    return 0;
}

// Gives each row a value that depends on its position, so fields read in the wrong order come out
// wrong. The fraction 0.375 is exact in binary and survives storing unchanged.
double Pattern(const Row& row, size_t index)
{
    if (row.isDouble)
        return 0.375 + double(index);
    // The modulo keeps one-byte values between 11 and 100, which fit signed and unsigned bytes
    // alike. Index 95 gives 100 - 5 = 95. Values repeat after 90 rows, but neighbouring rows still
    // differ.
    if (row.width == 1)
        return 100.0 - double(index % 90);
    return 5000.0 + double(index);
}

// The expected bytes come from the layout table and its defaults, so a member added to the group
// without a row in the table, or the reverse, breaks the comparison. The row count and byte count
// are pinned as well.
TEST(RuleSmithDataBrass, StoresTheDefaultsInTheCurrentLayoutFieldByField)
{
    ASSERT_EQ(CurrentLayout().size(), 145u);
    G group;
    EXPECT_EQ(group.m_iTrpEgAtPbAdd, -72);
    EXPECT_EQ(group.m_dTrpVibKsd, 0.001);
    EXPECT_EQ(group.m_cTrpBreathNoiseKey, 121);
    Archive out;
    group.Serialize(out);
    const std::vector<uint8_t> expected = DefaultBytes(CurrentLayout());
    ASSERT_EQ(expected.size(), 698u);
    EXPECT_EQ(out.bytes(), expected);
    // The first nine bytes are also written out by hand, independent of the layout table: a
    // one-byte 1, a four-byte 1 and a four-byte 600, which is 0x0258 stored low byte first.
    EXPECT_EQ(std::vector<uint8_t>(out.bytes().begin(), out.bytes().begin() + 9),
              (std::vector<uint8_t>{0x01, 1, 0, 0, 0, 0x58, 0x02, 0, 0}));

    // Init brings every default back.
    const P fresh = group;
    // The copy taken above holds only the parameter base, so links to a parameter set play no part
    // in the comparison. The members changed here include the first and the last in file order, so
    // an Init that stopped early would be noticed.
    group.m_cLumoBrass = 0;
    group.m_dChangeFallsByPbPitch = 1.0;
    group.m_bLumoBrass_p_f_Filter = 0;
    group.Init();
    EXPECT_TRUE(static_cast<const P&>(group) == fresh);
}

// Patterned bytes are loaded, stored again and compared, then loaded into a second group. The
// bytes check the order and width of the fields, and the final comparison checks the members
// themselves.
TEST(RuleSmithDataBrass, StoringAndLoadingGivesBackEveryMember)
{
    const std::vector<Row>& rows = CurrentLayout();
    std::vector<uint8_t> patterned;
    for (size_t i = 0; i < rows.size(); ++i)
        Write(patterned, rows[i], Pattern(rows[i], i));
    G source;
    Archive in(patterned);
    source.Serialize3068(in);
    // Reaching the end shows that the loader consumed as many bytes as the layout table describes.
    EXPECT_TRUE(in.atEnd());
    Archive out;
    source.Serialize(out);
    EXPECT_EQ(out.bytes(), patterned);
    G loaded;
    Archive back(out.bytes());
    loaded.Serialize3068(back);
    EXPECT_TRUE(static_cast<const P&>(loaded) == source);

    // Storing on a loading archive and loading on a storing one do nothing.
    Archive loading(out.bytes());
    // Each routine works in one direction only. Given an archive of the other direction it has to
    // return without moving the offset, writing bytes or touching a member.
    G untouched;
    untouched.Serialize(loading);
    EXPECT_EQ(loading.offset(), 0u);
    Archive storing;
    untouched.Serialize2065(storing);
    untouched.SerializeOld(storing);
    EXPECT_TRUE(storing.bytes().empty());
    // On a loading archive Serialize2065 switches set 189 off, so a switch that is still 1 shows
    // that the upgrade steps were skipped along with the reading.
    EXPECT_EQ(untouched.m_bChangeLumoBrassAtk, 1);
}

using Loader = void (G::*)(Archive&);

// Ties a layout's version name, which selects its rows, to the loader for it and to the section
// size in bytes.
struct LayoutCase {
    const char* layout;
    Loader load;
    size_t size;
};

// Newest first. Sizes follow the members each layout lacks: 3.058 is one byte shorter than 3.068,
// the one-byte wow chord layer, and 3.057 is four bytes shorter again, the switch for the
// controller-11 phrase heads.
const LayoutCase kLayouts[] = {
    {"3.068", &G::Serialize3068, 698}, {"3.058", &G::Serialize3058, 697}, {"3.057", &G::Serialize3057, 693},
    {"3.055", &G::Serialize3055, 688}, {"3.052", &G::Serialize3052, 680}, {"3.051", &G::Serialize3051, 597},
    {"3.049", &G::Serialize3049, 365}, {"2.065", &G::Serialize2065, 259},
};

// Builds a patterned section for the layout and runs its loader on it. The results go out through
// pointers because a fatal assertion can only be used in a function returning void. Such a failure
// leaves this helper but not the calling test, so the outputs then keep what the caller put in
// them.
void LoadPatterned(G& group, const LayoutCase& c, size_t* offset, uint8_t* next)
{
    const std::vector<Row> rows = RowsOf(c.layout);
    std::vector<uint8_t> bytes;
    for (size_t i = 0; i < rows.size(); ++i)
        Write(bytes, rows[i], Pattern(rows[i], i));
    ASSERT_EQ(bytes.size(), c.size);
    // One marker byte follows the section. Reading it back as 0xA5 after the load shows that the
    // loader stopped exactly at the end of its section, which matters because the next group's
    // data follows there in a preset.
    bytes.push_back(0xA5);
    Archive in(bytes);
    (group.*c.load)(in);
    *offset = in.offset();
    in >> *next;
}

TEST(RuleSmithDataBrass, EveryOlderLayoutReadsItsFieldsAndKeepsTheirValues)
{
    for (const LayoutCase& c : kLayouts) {
        SCOPED_TRACE(c.layout);
        G group;
        // Reset for each layout, so values from the previous one cannot satisfy the checks if the
        // helper returns early.
        size_t offset = 0;
        uint8_t next = 0;
        LoadPatterned(group, c, &offset, &next);
        EXPECT_EQ(offset, c.size);
        EXPECT_EQ(next, 0xA5);
        // Only fields present in this layout are compared, and the pattern index is the row within
        // this layout, not within the current one.
        const std::vector<Row> rows = RowsOf(c.layout);
        for (size_t i = 0; i < rows.size(); ++i)
            EXPECT_EQ(Value(group, rows[i].name), Pattern(rows[i], i)) << rows[i].name;
    }
}

// Covers the members a layout does not contain. Each block first puts a recognisable value into
// the group where needed, so a result can be traced either to the loader or to what the group held
// before.
TEST(RuleSmithDataBrass, UpgradeStepsSwitchOffWhatTheFileLacksAndKeepTheRest)
{
    size_t offset = 0;
    uint8_t next = 0;
    // Looks a layout up by its version name. After a failure it still returns a usable entry, so
    // the caller never goes on with a null loader.
    const auto layout = [](const std::string& name) {
        for (const LayoutCase& c : kLayouts)
            if (name == c.layout)
                return c;
        ADD_FAILURE() << name;
        return kLayouts[0];
    };
    // 3.058: the wow chord layer becomes 2 whatever the group held.
    {
        G group;
        // With 9 in place beforehand, the 2 expected afterwards has to be set by the loader.
        group.m_cChangeWowChordLumoNo = 9;
        LoadPatterned(group, layout("3.058"), &offset, &next);
        EXPECT_EQ(group.m_cChangeWowChordLumoNo, 2);
    }
    // 3.057: the controller-11 phrase heads go off, though a new group has them on.
    {
        G group;
        LoadPatterned(group, layout("3.057"), &offset, &next);
        EXPECT_EQ(group.m_bEvaPhraseStartCC11, 0);
        EXPECT_EQ(group.m_cChangeWowChordLumoNo, 2);
    }
    // 3.051: the voice mode and the f time get their defaults, the legato,
    // valve, breath, growl, key-noise and filter sets go off, and the legato
    // gap the group held stays.
    {
        G group;
        // Mode 0 and duration 7 are not the defaults, so 1 and 1440 below prove that the loader
        // assigned them. The legato gap of 123 is there to show the opposite, a value left alone.
        group.m_cLumoBrass = 0;
        group.m_ulChangeBrass_fDur = 7;
        group.m_ulLegatoGap = 123;
        LoadPatterned(group, layout("3.051"), &offset, &next);
        EXPECT_EQ(group.m_cLumoBrass, 1);
        EXPECT_EQ(group.m_ulChangeBrass_fDur, 1440u);
        EXPECT_EQ(group.m_ulLegatoGap, 123u);
        for (int s : {419, 429, 446, 447, 221, 448, 459})
            EXPECT_EQ(group.IsSetOn(s), 0) << s;
        // A four-byte pattern value is 5000 plus its row index, so a result above 5000 means the
        // switch kept the stored number and was not reduced to 0 or 1.
        EXPECT_GT(group.IsSetOn(481), 5000) << "kept as stored";
    }
    // 2.065: only the shake to unsteady-pitch fields; their switches stay as
    // stored, every later set goes off.
    {
        G group;
        // This attack time is not among the fields of 2.065, so it must still be 12.5 after the
        // load.
        group.m_dLumoBrassAtkAtTime = 12.5;
        LoadPatterned(group, layout("2.065"), &offset, &next);
        for (int s : {188, 189, 481, 482, 483, 484, 485, 486, 487, 488, 489, 490, 419, 429, 446, 447, 221, 448, 459})
            EXPECT_EQ(group.IsSetOn(s), 0) << s;
        // These switches are in the file and carry pattern values, so they are only required to be
        // non-zero.
        for (int s : {210, 211, 212, 213})
            EXPECT_NE(group.IsSetOn(s), 0) << s;
        EXPECT_EQ(group.m_dLumoBrassAtkAtTime, 12.5);
    }
    // The loader for files without a section is reached by no version.
    {
        G group;
        // With no bytes to read, the switch values below can only come from assignments in the
        // loader or from the defaults. Two of the shake to unsteady-pitch switches go off, while
        // m_bTrpUnstab keeps its 1.
        Archive empty(std::span<const uint8_t>{});
        group.SerializeOld(empty);
        EXPECT_EQ(group.m_bShake, 0);
        EXPECT_EQ(group.m_bTrpEg, 0);
        EXPECT_EQ(group.m_bTrpUnstab, 1);
        EXPECT_EQ(group.m_bChangeLumoBrassRls, 0);
        CRuleSmithParamSet set;
        std::vector<std::string> trace;
        set.SetLoadTrace(&trace);
        // The value 3 is neither the off nor the usual on value, so finding it again after the
        // load shows that nothing reset or overwrote the switch.
        set.Brass().m_bShake = 3;
        Archive out;
        // The file is assembled by hand: the version string, an integer, then 2433 zero bytes,
        // which is the sum of the section sizes listed below.
        out.WriteString("2.050");
        out << int32_t(2);
        // Velocity 283, Timing 180, Hammering 56, Choking 712, Vibrato 480,
        // Timbre 34, Stroke 468, the second Timbre group 12, the free text 10, Fingering
        // 15, Common 106, Tempo 29, Pedal 26, Strings 12, the second free
        // text 10.
        for (int i = 0; i < 283 + 180 + 56 + 712 + 480 + 34 + 468 + 12 + 10 + 15 + 106 + 29 + 26 + 12 + 10; ++i)
            out << uint8_t(0);
        const std::vector<uint8_t> bytes = out.takeBytes();
        Archive file2050(bytes);
        set.Serialize(file2050);
        EXPECT_EQ(set.Brass().m_bShake, 3);
        // The load trace is searched as well, since an unchanged member alone would not show
        // whether the Brass group was called.
        for (const std::string& t : trace)
            EXPECT_EQ(t.find("Brass"), std::string::npos) << t;
    }
}

// A preset is cut off at three places inside the Brass section. Each load must name the file, the
// group and the position, and must leave the target as it was.
TEST(RuleSmithDataBrass, ASectionCutShortFailsNamingTheFileTheGroupAndTheByte)
{
    CRuleSmithParamSet source;
    source.Brass().m_cLumoBrass = 0;
    const std::vector<uint8_t> whole = source.Store();
    // In a stored preset 310 bytes follow the Brass section, so its limits are counted back from
    // the end of the file. A change in the size of a later section moves this number.
    const size_t end = whole.size() - 310;
    const size_t start = end - 698;
    // Each pair holds the cut length and the position to be reported, which is where the
    // unfinished field begins, not where the data ends. Cutting at start + 3 leaves the one-byte
    // mode complete and splits the four-byte field at start + 1. Cutting at end - 2 splits the
    // last switch, which begins at end - 4.
    const std::pair<size_t, size_t> cuts[] = {{start, start}, {start + 3, start + 1}, {end - 2, end - 4}};
    for (const auto& [cut, at] : cuts) {
        SCOPED_TRACE(cut);
        CRuleSmithParamSet set;
        // The file holds 0 and a new group 1, so 5 still being there after a failed load means
        // that neither file data nor defaults reached the live group.
        set.Brass().m_cLumoBrass = 5;
        const RuleSmithLoadResult result =
            set.Load(std::vector<uint8_t>(whole.begin(), whole.begin() + long(cut)), "short.pr5");
        EXPECT_FALSE(result.ok);
        EXPECT_NE(result.error.find("short.pr5: the preset is damaged in its Brass part"), std::string::npos)
            << result.error;
        EXPECT_NE(result.error.find("at byte " + std::to_string(at)), std::string::npos) << result.error;
        EXPECT_EQ(set.Brass().m_cLumoBrass, 5);
    }
    // The uncut bytes load and deliver the stored mode 0, which shows that the failures above were
    // caused by the cuts.
    CRuleSmithParamSet set;
    ASSERT_TRUE(set.Load(whole, "p.pr5").ok);
    EXPECT_EQ(set.Brass().m_cLumoBrass, 0);
}

TEST(RuleSmithDataBrass, TwentyThreeSwitchesAndTheSetsThatSwitchAllLeavesAlone)
{
    // Pairs each set number with the member behind its switch, so the test can check the member
    // directly and not only through IsSetOn.
    const std::pair<int, BOOL P::*> switched[] = {
        {188, &P::m_bChangeLumoBrassRls}, {189, &P::m_bChangeLumoBrassAtk}, {210, &P::m_bShake},
        {211, &P::m_bTrpVib},             {212, &P::m_bTrpUnstab},          {213, &P::m_bTrpEg},
        {221, &P::m_bChangeGrowl},        {419, &P::m_bChangeLegato},       {429, &P::m_bTrpValve},
        {446, &P::m_bFadeinBreathNoise},  {447, &P::m_bTrpBreathNoise},     {448, &P::m_bLumoSaxKeyNoise},
        {459, &P::m_bLumoBrass_p_f_Filter}, {481, &P::m_bChangeBrassNormal}, {482, &P::m_bChangeAttack},
        {483, &P::m_bChangeScoops},       {484, &P::m_bChangeFalls},        {485, &P::m_bChangeShakeByPb},
        {486, &P::m_bChangeScoopsByPb},   {487, &P::m_bChangeSofranzino},   {488, &P::m_bChangeFallsByPb},
        {489, &P::m_bChangeGlissUpByPb},  {490, &P::m_bChangeFallsByNote}};
    for (const auto& [setNo, member] : switched) {
        SCOPED_TRACE(setNo);
        G g;
        EXPECT_EQ(g.IsSetOn(setNo), 1);
        // The value 5 tells a plain assignment from one that reduces the argument to 0 or 1.
        g.SetSetOn(setNo, 5);
        EXPECT_EQ(g.*member, 5) << "stored as it comes";
        EXPECT_EQ(g.IsSetOn(setNo), 5);
    }
    G g;
    EXPECT_EQ(g.m_cLumoBrass, 1);
    const P before = g;
    // The list mixes Brass sets that have no switch of their own, such as 214 and 495, with
    // numbers that are not Brass sets, such as 199 and 999. Both kinds answer 0 and ignore the
    // write.
    for (int s : {214, 215, 216, 217, 413, 418, 476, 480, 491, 495, 999, 199}) {
        g.SetSetOn(s, 0);
        EXPECT_EQ(g.IsSetOn(s), 0) << s;
    }
    EXPECT_TRUE(static_cast<const P&>(g) == before);

    g.SetAllSetOn(0);
    for (const auto& [setNo, member] : switched) {
        // Eight of the switches are left out of the common switching and stay at 1; the other
        // fifteen go to 0.
        const bool kept = setNo == 188 || setNo == 189 || setNo == 221 || setNo == 419 || setNo == 429 ||
                          (setNo >= 446 && setNo <= 448);
        EXPECT_EQ(g.IsSetOn(setNo), kept ? 1 : 0) << setNo;
    }
    g.SetAllSetOn(1);
    EXPECT_EQ(g.IsSetOn(459), 1);
    // Every set is written, the sax key noise too; other numbers answer 1.
    EXPECT_EQ(g.GenerateSet(481), 0);
    EXPECT_EQ(g.GenerateSet(448), 0);
    EXPECT_EQ(g.GenerateSet(5), 1);
}

TEST(RuleSmithDataBrass, CopyTakesEveryParameterAndKeepsTheLinks)
{
    CRuleSmithParamSet set;
    // The source stands alone and has links of its own. Assigning it must copy the parameters
    // only, otherwise the group inside the set would lose its owner, its defaults and its common
    // group.
    G source;
    source.m_cLumoBrass = 0;
    source.m_dShakeDur = 2.6;
    source.m_bLumoSaxKeyNoise = 0;
    set.Brass() = source;
    EXPECT_TRUE(static_cast<const P&>(set.Brass()) == source);
    EXPECT_EQ(set.Brass().GetOwner(), &set);
    EXPECT_EQ(set.Brass().GetDefault(), &set.Groups().m_defBrass);
    EXPECT_EQ(set.Brass().GetCommon(), &set.Common());
}

TEST(RuleSmithDataBrass, BlocksCarryRunsOfMembersAndNeverTheVoiceMode)
{
    G group;
    // A block is packed without padding and starts with the four-byte switch. Set 429 has three
    // one-byte members and a four-byte duration, so 4 + 3 + 4 = 11. Set 488 has two durations, a
    // double and a one-byte layer number, so 4 + 8 + 8 + 1 = 21.
    const std::pair<int, int> sizes[] = {{188, 34},  {189, 72}, {210, 24}, {211, 79}, {212, 4},  {213, 152},
                                         {221, 4},   {419, 28}, {429, 11}, {446, 17}, {447, 22}, {448, 4},
                                         {459, 4},   {481, 135}, {482, 9}, {483, 9},  {484, 12}, {485, 12},
                                         {486, 4},   {487, 4},  {488, 21}, {489, 20}, {490, 16}};
    for (const auto& [setNo, size] : sizes) {
        int got = -1;
        EXPECT_EQ(group.GetPrmBlockSize(setNo, &got), 0) << setNo;
        EXPECT_EQ(got, size) << setNo;
    }
    // Starting from -1 shows that the refused call still writes a size of 0 to its output.
    int none = -1;
    EXPECT_EQ(group.GetPrmBlockSize(214, &none), 1);
    EXPECT_EQ(none, 0);

    // The filler 0xEE marks bytes that were not written.
    std::vector<BYTE> bytes(16, 0xEE);
    BYTE* block = bytes.data();
    // The buffer is declared one byte short. The call fails, yet the members that fit are already
    // written: the switch 1 and the bytes 96, 5 and 25. The four-byte duration does not fit and is
    // not started, so byte 7 keeps its filler. A caller must not take an untouched buffer for
    // granted after a failure.
    EXPECT_EQ(group.PutPrmBlock(429, 10, &block), 1);
    EXPECT_EQ(std::vector<BYTE>(bytes.begin(), bytes.begin() + 8), (std::vector<BYTE>{1, 0, 0, 0, 96, 5, 25, 0xEE}));
    EXPECT_EQ(group.PutPrmBlock(429, 11, &block), 0);
    EXPECT_EQ(bytes[7], 60);

    G source;
    source.m_cLumoBrass = 0;
    source.m_bChangeBrassNormal = 0;
    source.m_dEvaPhraseStart1Gap = 0.55;
    source.m_bEvaPhraseStartCC11 = 0;
    source.m_bChangeAttack = 0;
    std::vector<BYTE> b481(135);
    // PutPrmBlock takes the address of a pointer, so a named pointer to the buffer is needed.
    // GetPrmBlock takes the buffer pointer itself.
    BYTE* p481 = b481.data();
    ASSERT_EQ(source.PutPrmBlock(481, 135, &p481), 0);
    G target;
    ASSERT_EQ(target.GetPrmBlock(481, 135, b481.data()), 0);
    // The source had mode 0 but the target still has 1, because the block does not contain the
    // mode. Whoever transfers blocks has to carry the voice mode separately.
    EXPECT_EQ(target.m_cLumoBrass, 1);
    EXPECT_EQ(target.m_bChangeBrassNormal, 0);
    EXPECT_EQ(target.m_dEvaPhraseStart1Gap, 0.55);
    EXPECT_EQ(target.m_bEvaPhraseStartCC11, 0);
    EXPECT_EQ(target.m_bChangeAttack, 1) << "the next set's block";
}

TEST(RuleSmithDataBrass, PageReadersOfTheShakeAndOfTheStringsDynamicsLayer)
{
    CRuleSmithEditPage page;
    // The title flag ends up in the set's switch, so 0 here turns the switch of each set read
    // below from on to off.
    page.m_iTitleFlag = 0;
    page.m_exp[0].value = 650.9;
    page.m_exp[1].value = 1.25;
    page.m_exp[6].value = 77.9;
    page.m_srch[0].value = 3.5;
    G alone;
    const P before = alone;
    // Set 199 writes to the Strings group, which is reached through the parameter set. A group
    // standing alone has no Strings group to reach, so nothing may change.
    alone.PageToPrm(199, &page, 0);
    EXPECT_TRUE(static_cast<const P&>(alone) == before);
    alone.PageToPrm(210, &page, 0);
    EXPECT_EQ(alone.m_bShake, 0);
    EXPECT_EQ(alone.m_iShakeInterval, 650);
    EXPECT_EQ(alone.m_dShakeTimeMul, 1.25);
    EXPECT_EQ(alone.m_dShakeDur, 3.5);
    // A negative value tells cutting from rounding down: -3.7 must give -3, not -4.
    page.m_exp[0].value = -3.7;
    alone.PageToPrm(210, &page, 0);
    EXPECT_EQ(alone.m_iShakeInterval, -3);

    CRuleSmithParamSet set;
    const P brass = set.Brass();
    // Within a parameter set the same call does take effect, but on the Strings members: the flag
    // goes to the switch and row 6 of the expressions, 77.9, becomes 77. The Brass parameters stay
    // equal to the copy taken before.
    set.Brass().PageToPrm(199, &page, 0);
    EXPECT_EQ(set.Strings().m_bChange_p_mf_f, 0);
    EXPECT_EQ(set.Strings().m_cChange_p_velo, 77);
    EXPECT_TRUE(static_cast<const P&>(set.Brass()) == brass);
}

// Every page reader: its flag into the set's switch, each row into its
// member (cut toward zero into integers), and no other member touched.
TEST(RuleSmithDataBrass, EachPageReaderTakesItsRowsAndNothingElse)
{
    CRuleSmithEditPage page;
    page.m_iTitleFlag = 0;
    // The value tells where it came from: tens and twenties are expression rows, forties are
    // search rows, and the remainder is the row number. The fraction 0.75 makes rounding visible,
    // since 10.75 must become 10 in an integer member, not 11.
    for (int r = 0; r < CRuleSmithEditPage::kExpRows; ++r)
        page.m_exp[size_t(r)].value = 10 + r + 0.75;
    for (int r = 0; r < CRuleSmithEditPage::kSrchRows; ++r)
        page.m_srch[size_t(r)].value = 40 + r + 0.75;
    struct Reader {
        int setNo;
        const char* flag;
        std::vector<std::pair<const char*, double>> members;
    };
    // The expected values double as a map of the page rows. In set 481, 26 means expression row 16
    // and 40.75 means search row 0, and the expression rows 7 to 9 and 15 are not used. Sets with
    // an empty list read nothing but their flag.
    const Reader readers[] = {
        {188, "m_bChangeLumoBrassRls",
         {{"m_dLumoBrassRlsRtTime", 10.75}, {"m_dLumoBrassRlsRtCcTime", 11.75}, {"m_cLumoBrassRlsRtPbCrv", 12},
          {"m_cLumoBrassRlsRtCcCrv", 13}, {"m_iLumoBrassRlsRtPbAdd", 14}, {"m_iLumoBrassRlsRtExpAdd", 15},
          {"m_iLumoBrassRlsRtLpfAdd", 16}}},
        {189, "m_bChangeLumoBrassAtk",
         {{"m_dLumoBrassAtkAtTime", 40.75}, {"m_dLumoBrassAtkAtDelay", 41.75}, {"m_cLumoBrassAtkAtPbCrv", 42},
          {"m_cLumoBrassAtkAtCcCrv", 43}, {"m_iLumoBrassAtkAtPbAdd", 44}, {"m_iLumoBrassAtkAtExpAdd", 45},
          {"m_iLumoBrassAtkAtLpfAdd", 46}, {"m_iLumoBrassAtkRnd", 47}, {"m_byLumoBrassAtkKscKey", 48},
          {"m_dLumoBrassAtkKscTimePb", 49.75}, {"m_dLumoBrassAtkKscCc", 10.75}, {"m_byLumoBrassAtkVelo", 11},
          {"m_dLumoBrassAtkVscTimePb", 12.75}, {"m_dLumoBrassAtkVscCc", 13.75}}},
        {210, "m_bShake", {{"m_iShakeInterval", 10}, {"m_dShakeTimeMul", 11.75}, {"m_dShakeDur", 40.75}}},
        {211, "m_bTrpVib",
         {{"m_cTrpVibTempoDurSw", 40}, {"m_cTrpVibTempoDelaySw", 41}, {"m_dTrpVibDur", 42.75}, {"m_dTrpVibMl", 10.75},
          {"m_dTrpVibTs", 11.75}, {"m_dTrpVibSt", 12.75}, {"m_dTrpVibRnd", 13.75}, {"m_dTrpVibAt", 14.75},
          {"m_dTrpVibRt", 15.75}, {"m_dTrpVibEt", 16.75}, {"m_byTrpVibKsc", 17}, {"m_dTrpVibKsd", 18.75}}},
        {212, "m_bTrpUnstab", {}},
        {213, "m_bTrpEg",
         {{"m_dTrpEgAtTime", 40.75},     {"m_dTrpEgAtDelay", 41.75},    {"m_cTrpEgAtPbCrv", 42},
          {"m_cTrpEgAtCcCrv", 43},       {"m_iTrpEgAtPbAdd", 44},       {"m_iTrpEgAtExpAdd", 45},
          {"m_iTrpEgAtLpfAdd", 46},      {"m_iTrpEgRnd", 47},           {"m_byTrpEgKscKey", 48},
          {"m_dTrpEgKscTimePb", 49.75},  {"m_dTrpEgKscCc", 10.75},      {"m_byTrpEgVelo", 11},
          {"m_dTrpEgVscTimePb", 12.75},  {"m_dTrpEgVscCc", 13.75},      {"m_dTrpEgAt2Efct", 14.75},
          {"m_dTrpEgAtDelay2", 15.75},   {"m_byTrpEgKscKey2", 16},      {"m_dTrpEgKscTimePb2", 17.75},
          {"m_dTrpEgKscCc2", 18.75},     {"m_byTrpEgVelo2", 19},        {"m_dTrpEgVscTimePb2", 20.75},
          {"m_dTrpEgVscCc2", 21.75},     {"m_dTrpEgRtTime", 22.75},     {"m_dTrpEgRtCcTime", 23.75},
          {"m_cTrpEgRtPbCrv", 24},       {"m_cTrpEgRtCcCrv", 25},       {"m_iTrpEgRtPbAdd", 26},
          {"m_iTrpEgRtExpAdd", 27},      {"m_iTrpEgRtLpfAdd", 28}}},
        {221, "m_bChangeGrowl", {}},
        {419, "m_bChangeLegato",
         {{"m_ulLegatoGap", 40}, {"m_ulLegatoGapMrgn", 41}, {"m_dLegatoVeloMul", 10.75}, {"m_dLegatoVeloMul2", 11.75}}},
        {429, "m_bTrpValve",
         {{"m_cTrpValveKeyMin", 10}, {"m_cTrpValveKeyRng", 11}, {"m_cTrpValveVelo", 12}, {"m_ulTrpValveDur", 13}}},
        {446, "m_bFadeinBreathNoise",
         {{"m_ulFadeinBreathNoiseDur", 10}, {"m_cFadeinBreathNoiseVelo", 11}, {"m_iFadeinBreathNoiseTime", 12},
          {"m_ulFadeinBreathNoiseArea", 40}}},
        {447, "m_bTrpBreathNoise",
         {{"m_cTrpBreathNoiseKey", 10}, {"m_cTrpBreathNoiseVelo", 11}, {"m_ulTrpBreathNoiseGapMax", 40},
          {"m_ulTrpBreathNoiseGapMin", 41}, {"m_dTrpBreathNoiseVeloMul", 42.75}}},
        {448, "m_bLumoSaxKeyNoise", {}},
        {459, "m_bLumoBrass_p_f_Filter", {}},
        {481, "m_bChangeBrassNormal",
         {{"m_dEvaPhraseStart5BowTime", 10.75},   {"m_dEvaPhraseStart5VeloRatio", 11.75},
          {"m_dChangeBrassNormalVeloMin", 12.75}, {"m_dChangeBrassNormalVeloMax", 13.75},
          {"m_dChangeBrassNormalSpeedMin", 14.75}, {"m_dChangeBrassNormalSpeedMax", 15.75},
          {"m_cChangeBrassNormal_mf_velo", 16},   {"m_dChangeBrass_fMul", 20.75},
          {"m_dChangeBrass_mfMul1", 21.75},       {"m_dChangeBrass_mfMul2", 22.75},
          {"m_ulChangeBrass_mfDur", 23},          {"m_ulChangeBrass_fDur", 24},
          {"m_cChangeBrassNormalTopF", 26},       {"m_dEvaPhraseStart1Gap", 40.75},
          {"m_cEvaPhraseStart1Intv", 41},         {"m_dEvaPhraseStart2Gap", 42.75},
          {"m_dEvaPhraseStart3Step", 43.75},      {"m_dEvaPhraseStart4PutBalance", 44.75},
          {"m_dChange_ff_Ratio", 45.75},          {"m_ulChangeBrassNormaTongDur", 46},
          {"m_bEvaPhraseStartCC11", 47}}},
        {482, "m_bChangeAttack", {{"m_cChangeAttackVelo", 40}, {"m_ulChangeAttackDur", 41}}},
        {483, "m_bChangeScoops", {{"m_cChangeScoopsVelo", 40}, {"m_ulChangeScoopsDur", 41}}},
        {484, "m_bChangeFalls", {{"m_ulChangeFallsDur", 40}, {"m_ulChangeFallsMaxDur", 10}}},
        {485, "m_bChangeShakeByPb", {{"m_ulChangeShakeByPbMinDur", 40}, {"m_ulChangeShakeByPbMaxDur", 10}}},
        {486, "m_bChangeScoopsByPb", {}},
        {487, "m_bChangeSofranzino", {}},
        {488, "m_bChangeFallsByPb",
         {{"m_ulChangeFallsByPbDur", 40}, {"m_ulChangeFallsByPbDurMrgn", 41}, {"m_dChangeFallsByPbPitch", 42.75},
          {"m_cChangeWowChordLumoNo", 19}}},
        {489, "m_bChangeGlissUpByPb",
         {{"m_ulChangeGlissUpByPbDur", 40}, {"m_ulChangeGlissUpByPbDurMrgn", 41},
          {"m_dChangeGlissUpByPbPitch", 42.75}}},
        {490, "m_bChangeFallsByNote",
         {{"m_ulChangeFallsByNoteDur", 40}, {"m_ulChangeFallsByNoteArea", 41}, {"m_ulChangeFallsByNoteIntvl", 42}}},
    };
    for (const Reader& r : readers) {
        SCOPED_TRACE(r.setNo);
        // A second group stays untouched and supplies the defaults for the comparison with members
        // the reader must not change.
        G fresh;
        G g;
        g.PageToPrm(r.setNo, &page, 0);
        EXPECT_EQ(Value(g, r.flag), 0);
        for (const auto& [member, value] : r.members)
            EXPECT_EQ(Value(g, member), value) << member;
        // Every other member keeps its default.
        for (const G::Field& f : G::FileFields()) {
            const std::string name = f.name;
            // A field counts as read if it is the set's flag or is listed in the table. A reader
            // that takes an extra row is therefore caught even though the table does not mention
            // the member.
            const bool read = name == r.flag || std::any_of(r.members.begin(), r.members.end(),
                                                            [&](const auto& m) { return name == m.first; });
            if (!read) {
                EXPECT_EQ(Value(g, name), Value(fresh, name)) << name;
            }
        }
    }
    // Sets without a reader change nothing.
    for (int setNo : {214, 215, 216, 217, 413, 418, 476, 480, 491, 495, 600}) {
        G g;
        const P before = g;
        g.PageToPrm(setNo, &page, 0);
        EXPECT_TRUE(static_cast<const P&>(g) == before) << setNo;
    }
    // A char member keeps the low 8 bits of the cut value, an unsigned one
    // the bits of a negative cut.
    page.m_srch[0].value = 300.9;
    page.m_srch[1].value = -2.9;
    // The cut of 300.9 is 300, which is 256 + 44, so the char member keeps 44. The cut of -2.9 is
    // -2, whose 32-bit pattern is 0xFFFFFFFE.
    G g;
    g.PageToPrm(482, &page, 0);
    EXPECT_EQ(g.m_cChangeAttackVelo, 44);
    EXPECT_EQ(g.m_ulChangeAttackDur, 0xFFFFFFFEu);
}

TEST(RuleSmithDataBrass, TheDumpListsEveryMemberInFileOrder)
{
    CRuleSmithParamSet set;
    std::string dump;
    set.Brass().DumpPrm(dump);
    std::vector<std::string> lines;
    std::istringstream in(dump);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    // One heading line plus the 145 fields of the current layout.
    ASSERT_EQ(lines.size(), 146u);
    EXPECT_EQ(lines[0], "Brass");
    // The marker is put on members that differ from the defaults, so a new set must not show it on
    // any line.
    EXPECT_EQ(dump.find("[***]"), std::string::npos);
    EXPECT_EQ(lines[1], "\tLumoBrassMode\tm_cLumoBrass\t1");
    // The first column is left empty when a member has no label of its own, which gives two tabs
    // in front of the name.
    EXPECT_EQ(lines[17], "\t\tm_byTrpVibKsc\t47");
    EXPECT_EQ(lines.back(), "\tLumoBrass_p_f_Filter\tm_bLumoBrass_p_f_Filter\t1");
    // Line numbers are shifted by one because of the heading. The tabs around the name force a
    // full match, so m_dTrpEgKscTimePb cannot be satisfied by the line of m_dTrpEgKscTimePb2.
    for (size_t i = 0; i < CurrentLayout().size(); ++i)
        EXPECT_NE(lines[i + 1].find(std::string("\t") + CurrentLayout()[i].name + "\t"), std::string::npos) << i;

    set.Brass().m_dShakeDur = 2.6;
    // Unsigned members are printed as signed numbers, so the highest bit alone comes out as
    // -2147483648.
    set.Brass().m_ulChangeFallsDur = 0x80000000u;
    // Emptied so that the lines found below can only come from the second dump.
    dump.clear();
    set.Brass().DumpPrm(dump);
    EXPECT_NE(dump.find("\t\tm_dShakeDur\t2.600000\t[***]\n"), std::string::npos);
    EXPECT_NE(dump.find("\t\tm_ulChangeFallsDur\t-2147483648\t[***]\n"), std::string::npos);
}

} // namespace
