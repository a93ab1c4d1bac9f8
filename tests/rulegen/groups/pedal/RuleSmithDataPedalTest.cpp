// The Pedal group: its one switch, its section of a preset from every
// layout, and the sets it writes.

#include "GoldenPedalText.h"
#include "rulegen/groups/GroupTexts.h"

#include "platform/Archive.h"
#include "rulegen/framework/RuleSmithEditPage.h"
#include "rulegen/groups/pedal/RuleSmithDataPedal.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace group_test;

namespace {

using G = CRuleSmithDataPedal;
using Bytes = std::vector<uint8_t>;

// Checks CRuleSmithDataPedal from four sides: its switches, the rule text of sets 180 to 187, its
// stored bytes, and its edit page. The text tests reach the group through a CRuleSmithParamSet,
// because some lines take their numbers from the Common group as well as from Pedal. The storage
// and edit tests share Customise, which fills a group with recognisable values that are then
// followed through the archive, the older layouts, the parameter block and the page.
TEST(RuleSmithDataPedal, OnlySet184HasASwitch)
{
    G pedal;
    EXPECT_EQ(pedal.IsSetOn(184), 1);
    EXPECT_EQ(pedal.m_cPedalSwIncChordNum, 1);
    // 179 and 188 lie just outside the group's 180 to 187 and read as off, like the sets that have
    // no switch.
    for (int no : {180, 181, 182, 183, 185, 186, 187, 179, 188})
        EXPECT_EQ(pedal.IsSetOn(no), 0) << no;
    // Switching 181 off by number moves neither its own member nor the flag of the whole group; it
    // takes SetAllSetOn below to clear m_bPedal.
    pedal.SetSetOn(181, 0);
    EXPECT_EQ(pedal.m_cPedalSw2Deg, 1);
    EXPECT_EQ(pedal.m_bPedal, 1);
    pedal.SetAllSetOn(0);
    EXPECT_EQ(pedal.m_bPedal, 0);
    EXPECT_EQ(pedal.IsSetOn(184), 0);
}

TEST(RuleSmithDataPedal, EverySetWithTheDefaults)
{
    ExpectGolden(GoldenPedalText(), [](CRuleSmithParamSet& s) -> CRuleSmithData& { return s.Pedal(); }, 8u);
}

TEST(RuleSmithDataPedal, MemberValuesInTheLines)
{
    using S = CRuleSmithParamSet;
    // Each case changes one member, then gives the start of a line and the full line expected.
    // Factors print with two decimals in a width of five, so 1.5 leaves two spaces after the
    // asterisk. The key 30 stored for set 186 does not reach the text, which keeps 49. Gaps lose
    // their fraction toward zero: 30.9 gives 30 and -0.5 gives 0.
    const LineCase cases[] = {
        {"key of 181", 181, [](S& s) { s.Pedal().m_cPedalKey2Deg = 72; }, "#val14:", "#val14:72"},
        {"low key of 182", 182, [](S& s) { s.Pedal().m_cPedalKeyLowShort = 48; }, "#val1:", "#val1:48"},
        {"short length of 182", 182, [](S& s) { s.Pedal().m_dPedalDurLowShort = 1.5; }, "#val2:",
         "#val2:_val5 *  1.50"},
        {"rest limit of 183", 183, [](S& s) { s.Pedal().m_dPedalDivLastEvnt = 2.5; }, "#val7:", "#val7: 2.50"},
        {"release time of 183", 183, [](S& s) { s.Pedal().m_dPedalTimeLastEvnt = 0.5; }, "#val1:",
         "#val1:_val6 *  0.50"},
        {"harmony tolerance of 180", 180, [](S& s) { s.Common().m_dCommonDivHarmo = 0.6; }, "#val2:",
         "#val2:_val1 *  0.60"},
        {"stored low-chord key", 186, [](S& s) { s.Pedal().m_cPedalKeyLowOnOff = 30; }, "#val1:", "#val1:49"},
        {"gap truncated", 187, [](S& s) { s.Common().m_dCommonCnstGap = 30.9; }, "#val4:", "#val4:30"},
        {"negative gap", 187, [](S& s) { s.Common().m_dCommonCnstGap = -0.5; }, "#val4:", "#val4:0"},
    };
    ExpectLines([](CRuleSmithParamSet& s) -> CRuleSmithData& { return s.Pedal(); }, cases);
}

TEST(RuleSmithDataPedal, NamesNumbersAndWhatItDoesNotOwn)
{
    CRuleSmithParamSet set;
    G& p = set.Pedal();
    const Written w180 = WriteSet(p, 180);
    EXPECT_EQ(w180.name, "pedalIncChordNum");
    EXPECT_EQ(LineStarting(w180.lines, "#name:"), "#name:PedalIncChordNum");
    // Each set replaces the text of the one before.
    WriteSet(p, 183);
    const Written w184 = WriteSet(p, 184);
    EXPECT_EQ(w184.text.rfind("\n\n#set:184\n", 0), 0u);
    EXPECT_EQ(w184.text.find("#set:183"), std::string::npos);
    // A number the group does not own returns 1 and leaves the number and text of the last set
    // standing, so this loop has to follow the write of 184.
    for (int no : {179, 188, 0}) {
        const Written w = WriteSet(p, no);
        EXPECT_EQ(w.result, 1);
        EXPECT_EQ(w.no, 184);
        EXPECT_EQ(w.text, w184.text);
    }
}

// The pitch classes held are one bit each in global 4; the comparison line
// of a pitch class adds the bits of the two classes below and above it.
TEST(RuleSmithDataPedal, TheNeighboursOfEachPitchClass)
{
    CRuleSmithParamSet set;
    const Written w = WriteSet(set.Pedal(), 181);
    // Values 28 to 39 stand for the twelve classes and 40 to 51 pair with them, twelve higher. So
    // 44 pairs with 32 and adds 30, 31, 33 and 34. At the ends the neighbours wrap: 40 pairs with
    // 28 and takes 38 and 39 from below, and 51 pairs with 39 and takes 28 and 29 from above.
    EXPECT_EQ(LineStarting(w.lines, "#val16:"), "#val16:_val44 * (_val30+_val31+_val33+_val34)");
    EXPECT_EQ(LineStarting(w.lines, "#val5:"), "#val5:_val40 * (_val38+_val39+_val29+_val30)");
    EXPECT_EQ(LineStarting(w.lines, "#val75:"), "#val75:_val51 * (_val37+_val38+_val28+_val29)");
}

// The switches, the keys and the lengths each get values that differ among themselves, so two
// swapped members show up in the bytes. The doubles are exact in binary and can be compared for
// equality.
void Customise(G& p)
{
    p.m_bPedal = 0;
    p.m_cPedalSwIncChordNum = 2;
    p.m_cPedalSw2Deg = 3;
    p.m_cPedalKey2Deg = 70;
    p.m_cPedalSwLowShort = 4;
    p.m_cPedalKeyLowShort = 50;
    p.m_dPedalDurLowShort = 0.5;
    p.m_cPedalSwLastEvnt = 5;
    p.m_dPedalTimeLastEvnt = 2.0;
    p.m_dPedalDivLastEvnt = 3.0;
    p.m_cPedalSwLowOnOff = 6;
    p.m_cPedalKeyLowOnOff = 40;
    p.m_cPedalSwOffShorten = 7;
}

TEST(RuleSmithDataPedal, TheSectionInFileOrderAndBack)
{
    G source;
    Customise(source);
    Archive out;
    source.Serialize(out);
    const Bytes b = out.bytes();
    // Four bytes for m_bPedal, nine single-byte members and three doubles: 4 + 9 + 24 = 37.
    ASSERT_EQ(b.size(), 37u);
    EXPECT_EQ(b[4], 2);
    EXPECT_EQ(b[7], 4);
    double d;
    // The double starts at offset 9, which is not aligned for a double, so it is copied out rather
    // than read through a cast pointer.
    std::memcpy(&d, b.data() + 9, 8);
    EXPECT_EQ(d, 0.5);
    EXPECT_EQ(b[17], 5);
    EXPECT_EQ(b[26], 6);
    EXPECT_EQ(b[27], 40);
    // m_dPedalDivLastEvnt is stored behind the low on/off pair at 26 and 27, although the dump
    // lists it right after m_dPedalTimeLastEvnt. A change to the member order must not change this
    // file order.
    std::memcpy(&d, b.data() + 28, 8);
    EXPECT_EQ(d, 3.0);
    EXPECT_EQ(b[36], 7);

    G loaded;
    Archive in(b);
    loaded.Serialize2070(in);
    EXPECT_TRUE(in.atEnd());
    Archive again;
    loaded.Serialize(again);
    EXPECT_EQ(again.bytes(), b);
    G copy;
    copy = loaded;
    Archive copied;
    copy.Serialize(copied);
    EXPECT_EQ(copied.bytes(), b);
}

TEST(RuleSmithDataPedal, OlderLayoutsTurnTheLaterSwitchesOff)
{
    G source;
    Customise(source);
    Archive out;
    source.Serialize(out);
    // The first 26 bytes end with m_dPedalTimeLastEvnt at 18 to 25. The extra byte after them
    // proves that the 2.001 reader stops there.
    Bytes b(out.bytes().begin(), out.bytes().begin() + 26);
    b.push_back(0xA5);

    G p;
    p.m_dPedalDivLastEvnt = 9.0;
    Archive in(b);
    p.Serialize2001(in);
    EXPECT_EQ(in.offset(), 26u);
    EXPECT_EQ(p.m_bPedal, 0);
    EXPECT_EQ(p.m_cPedalKey2Deg, 70);
    EXPECT_EQ(p.m_dPedalTimeLastEvnt, 2.0);
    // The two switches missing from this layout become 0, while the other missing members are not
    // touched: the 9.0 set above stays and the key keeps its default 60.
    EXPECT_EQ(p.m_cPedalSwLowOnOff, 0);
    EXPECT_EQ(p.m_cPedalSwOffShorten, 0);
    EXPECT_EQ(p.m_dPedalDivLastEvnt, 9.0);
    EXPECT_EQ(p.m_cPedalKeyLowOnOff, 60);

    // One byte short of the 26 the layout needs, so the last double cannot be read whole.
    const Bytes shortBlock(25, 0);
    Archive cut(shortBlock);
    G q;
    EXPECT_THROW(q.Serialize2001(cut), ArchiveError);

    // Files before 2.001 hold no Pedal section.
    G none;
    Archive empty(b);
    none.Serialize1100(empty);
    EXPECT_EQ(empty.offset(), 0u);
    EXPECT_EQ(none.m_bPedal, 0);
    EXPECT_EQ(none.m_cPedalSwLowOnOff, 0);
    EXPECT_EQ(none.m_cPedalSwOffShorten, 0);
    EXPECT_EQ(none.m_cPedalSw2Deg, 1);
}

TEST(RuleSmithDataPedal, TheDumpGoesByMemberAndMarksChanges)
{
    G def;
    G p;
    p.SetDefault(&def);
    p.m_cPedalKey2Deg = -3;
    std::string out;
    p.DumpPrm(out);
    EXPECT_EQ(out.rfind("Pedal\n\tPedal\tm_bPedal\t1\n\t\tm_cPedalSwIncChordNum\t1\n", 0), 0u);
    // The mark appears because -3 differs from the value in the linked default group. The key
    // prints as a signed number, not as a character.
    EXPECT_NE(out.find("\t\tm_cPedalKey2Deg\t-3\t[***]\n"), std::string::npos);
    EXPECT_NE(out.find("\t\tm_dPedalTimeLastEvnt\t1.000000\n\t\tm_dPedalDivLastEvnt\t1.000000\n"), std::string::npos);
}

} // namespace

namespace {

TEST(RuleSmithDataPedalEdit, Set184HasTheBlockAndThePage)
{
    G source;
    Customise(source);
    int size = 0;
    EXPECT_EQ(source.GetPrmBlockSize(184, &size), 0);
    EXPECT_EQ(size, 37);
    EXPECT_EQ(source.GetPrmBlockSize(183, &size), 1);
    std::vector<BYTE> buffer(37);
    BYTE* p = buffer.data();
    ASSERT_EQ(source.PutPrmBlock(184, 37, &p), 0);
    Archive out;
    source.Serialize(out);
    EXPECT_EQ(buffer, out.bytes());
    G target;
    ASSERT_EQ(target.GetPrmBlock(184, 37, buffer.data()), 0);
    EXPECT_EQ(target.m_dPedalDivLastEvnt, 3.0);
    EXPECT_EQ(target.m_cPedalSwOffShorten, 7);
    // A length other than the block's own, here 36 for 37, is refused with 1.
    EXPECT_EQ(target.GetPrmBlock(184, 36, buffer.data()), 1);

    CRuleSmithEditPage page;
    source.PrmToPage(184, &page);
    EXPECT_STREQ(page.m_szGroupName.data(), "Pedal");
    EXPECT_EQ(page.m_iTitleFlag, 0);
    EXPECT_EQ(page.m_exp[1].value, 70.0);
    EXPECT_EQ(page.m_exp[1].kind, kRowKey);
    EXPECT_EQ(page.m_exp[5].value, 3.0);
    // Only three entries are edited and the rest still hold what PrmToPage wrote. The key member
    // takes whole numbers, so 35.7 comes back as 35.
    page.m_exp[6].value = 35.7;
    page.m_srch[8].value = 0;
    page.m_iTitleFlag = 1;
    source.PageToPrm(184, &page, 1);
    EXPECT_EQ(source.m_cPedalKeyLowOnOff, 35);
    EXPECT_EQ(source.m_cPedalSwOffShorten, 0);
    EXPECT_EQ(source.m_bPedal, 1);
}

} // namespace
