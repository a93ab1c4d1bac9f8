// The Hammering group as data: its items and their defaults, switches,
// links, copies, the current section of a preset, the dump of the flat
// members and the editing path's pages and blocks.

#include "HammeringFixture.h"

#include "rulegen/framework/RuleSmithEditPage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace hammering_test;

namespace {

// Checks the Hammering group as plain data, without running any rules. The six items hold the live
// parameters; beside them the group keeps flat members, which Init resets and DumpPrm prints while
// the items go their own way. Values leave and enter the items along four paths: assignment, the
// archive section (Serialize to store, Serialize3067 to load), parameter blocks and edit pages.
// Item 18 is left out of all four, so several tests check that it keeps its defaults. Items also
// hold links to the owning set and its common values, which must survive a reset or a copy.
TEST(RuleSmithDataHammering, AFreshGroupHoldsTheSixItemsAtTheirDefaults)
{
    CRuleSmithDataHammering g;
    struct Expected {
        int setNo;
        const char* name;
        BOOL on;
    };
    const Expected expected[] = {{12, "HamGeneral", 1}, {17, "HamOnTril", 1}, {18, "HamOffTril", 0},
                                 {33, "HamCroma", 1},   {53, "doubleHam", 1}, {442, "ExecHam", 0}};
    // A wrong count stops the test here, before the loop indexes Items by the expected positions.
    ASSERT_EQ(g.Items().size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE(expected[i].name);
        EXPECT_EQ(g.Items()[i]->m_iSetNo, expected[i].setNo);
        EXPECT_EQ(g.Items()[i]->GetName(), expected[i].name);
        EXPECT_EQ(g.IsSetOn(expected[i].setNo), expected[i].on);
    }
    EXPECT_EQ(General(g).m_dPro, 100.0);
    EXPECT_EQ(General(g).m_sKey, 4);
    EXPECT_EQ(General(g).m_dDiv, 0.8);
    EXPECT_EQ(General(g).m_bProhibitOnBeat, 0);
    EXPECT_EQ(OnTril(g).m_sKey, 4);
    EXPECT_EQ(OnTril(g).m_dDiv, 0.51);
    EXPECT_EQ(OffTril(g).m_dDiv, 0.51);
    EXPECT_EQ(Croma(g).m_sKey, 3);
    EXPECT_EQ(Croma(g).m_dDiv, 0.51);
    EXPECT_EQ(DoubleHam(g).m_sKey, 3);
    EXPECT_EQ(ExecHam(g).GetExec(), 0);
}

TEST(RuleSmithDataHammering, SwitchesReachTheItemsAndANumberWithoutAnItemIsIgnored)
{
    CRuleSmithDataHammering g;
    g.SetSetOn(442, 1);
    g.SetSetOn(12, 0);
    EXPECT_EQ(ExecHam(g).m_bOn, 1);
    EXPECT_EQ(General(g).m_bOn, 0);
    // No item has number 19. The switch is dropped without an error, and reading it back gives 0.
    g.SetSetOn(19, 1);
    EXPECT_EQ(g.IsSetOn(19), 0);
    // The pointer starts at a real item, so the null check below proves that a failed search
    // overwrites it and does not merely leave it alone.
    CRuleSmithSetGen* item = &General(g);
    EXPECT_EQ(g.FindItem(19, &item), 1);
    EXPECT_EQ(item, nullptr);
    EXPECT_EQ(g.GenerateSet(19), 1);
}

TEST(RuleSmithDataHammering, ResetsTheFlatMembersButNotTheItems)
{
    CRuleSmithParamSet set;
    CRuleSmithDataHammering& g = set.Hammering();
    g.m_dHam01Div1 = 3.0;
    g.m_bExecHam = 1;
    General(g).m_dPro = 40.0;
    g.Init();
    // Init puts the flat members back to their defaults, 0.8 and 0, while the item's probability
    // of 40 stays. A caller that wants default items cannot get them from Init.
    EXPECT_EQ(g.m_dHam01Div1, 0.8);
    EXPECT_EQ(g.m_bExecHam, 0);
    EXPECT_EQ(General(g).m_dPro, 40.0);
    // The set's reset relinks the group; the items keep their links.
    set.Init();
    EXPECT_EQ(General(g).m_dPro, 40.0);
    EXPECT_EQ(g.GetCommon(), &set.Common());
    // The items reach the common values and their set through these pointers, so a reset that left
    // them null or stale would break text generation and the edit pages.
    for (const auto& item : g.Items()) {
        EXPECT_EQ(item->m_pCommon, &set.Common());
        EXPECT_EQ(item->m_pOwner, &set);
    }
}

TEST(RuleSmithDataHammering, ACopyTakesEveryItemButThePullOffTrill)
{
    CRuleSmithParamSet source;
    CRuleSmithDataHammering& s = source.Hammering();
    // The values differ from the defaults, so a field that the copy misses shows up as a
    // difference in the target.
    General(s).m_dPro = 55.5;
    General(s).m_sKey = 6;
    General(s).m_dDiv = 1.5;
    General(s).m_bProhibitOnBeat = 1;
    OnTril(s).m_sKey = 7;
    OnTril(s).m_dDiv = 0.3;
    OnTril(s).m_bOn = 0;
    OffTril(s).m_bOn = 1;
    OffTril(s).m_dDiv = 0.9;
    Croma(s).m_sKey = 2;
    Croma(s).m_dDiv = 0.7;
    Croma(s).m_bProhibitOnBeat = 1;
    DoubleHam(s).m_sKey = 5;
    DoubleHam(s).m_bOn = 0;
    ExecHam(s).m_bOn = 1;
    ExecHam(s).SetExec(1);
    s.m_dHam01Div1 = 9.0;

    CRuleSmithParamSet target;
    target = source;
    CRuleSmithDataHammering& t = target.Hammering();
    // The stored bytes cover all items but number 18. That item is therefore checked by hand
    // below: the source has it on with 0.9, and the target keeps off and 0.51.
    EXPECT_EQ(Stored(t), Stored(s));
    EXPECT_EQ(General(t).m_dDiv, 1.5);
    EXPECT_EQ(OffTril(t).m_bOn, 0);
    EXPECT_EQ(OffTril(t).m_dDiv, 0.51);
    EXPECT_EQ(t.m_dHam01Div1, 0.8) << "the flat members stay";
    // The copy keeps the target's links.
    EXPECT_EQ(General(t).m_pOwner, &target);
    EXPECT_EQ(General(t).m_pCommon, &target.Common());
    EXPECT_EQ(t.GetCommon(), &target.Common());
}

TEST(RuleSmithDataHammering, ItemsCopyTheirOwnMembersAndTheExecutedItemOnlyItsSwitches)
{
    CHamGeneral general;
    general.SetName("other");
    general.m_iSetNo = 99;
    general.m_dPro = 10.0;
    CHamGeneral copy;
    // Plain assignment of this item takes the name and set number along with the parameters, so a
    // copied item can end up answering to another number.
    copy = general;
    EXPECT_EQ(copy.GetName(), "other");
    EXPECT_EQ(copy.m_iSetNo, 99);
    EXPECT_EQ(copy.m_dPro, 10.0);

    CExecHam exec;
    exec.SetName("other");
    exec.m_iSetNo = 99;
    exec.m_bOn = 1;
    exec.SetExec(1);
    CExecHam execCopy;
    // The name is set beforehand, so the check after the assignment can tell a kept name from a
    // copied one.
    execCopy.SetName("ExecHam");
    execCopy = exec;
    EXPECT_EQ(execCopy.GetName(), "ExecHam");
    // The source carries 99. Keeping 442 means the assignment moves the two switches and leaves
    // the item's identity alone.
    EXPECT_EQ(execCopy.m_iSetNo, 442);
    EXPECT_EQ(execCopy.m_bOn, 1);
    EXPECT_EQ(execCopy.GetExec(), 1);

    // An item of another kind gives nothing.
    CHamOnTril tril;
    // The source has number 99 by now, so 17 shows that nothing was taken from an item of a
    // different type.
    tril.CopyParam(&general);
    EXPECT_EQ(tril.m_iSetNo, 17);
}

TEST(RuleSmithDataHammering, AFreshGroupStoresSeventyTwoBytes)
{
    CRuleSmithDataHammering g;
    const std::vector<uint8_t> bytes = Stored(g);
    // The total is the sum of the parts: 26 bytes for item 12, 14 for 17, 18 for 33, 6 for 53 and
    // 8 for 442 make 72.
    ASSERT_EQ(bytes.size(), CRuleSmithDataHammering::kStoredBytes);
    const std::vector<uint8_t> head = {0x01, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x59, 0x40, 0x04, 0x00};
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin(), bytes.begin() + 14), head);
    // Item 442 closes the section: off, not executed.
    EXPECT_EQ(std::vector<uint8_t>(bytes.end() - 8, bytes.end()), std::vector<uint8_t>(8, 0));
    // A loading archive stores nothing.
    Archive in(bytes);
    // Serialize only writes. Given a loading archive it reads nothing either, so the offset stays
    // at 0 and the bytes are left for Serialize3067.
    g.Serialize(in);
    EXPECT_EQ(in.offset(), 0u);
}

TEST(RuleSmithDataHammering, EveryStoredValueComesBackBitForBit)
{
    CRuleSmithDataHammering g;
    General(g).m_bOn = 0;
    // 99.9 and 0.1 have no exact binary form, so a detour through text or float on the way would
    // change their bits.
    General(g).m_dPro = 99.9;
    General(g).m_sKey = -3;
    General(g).m_dDiv = 0.1;
    General(g).m_bProhibitOnBeat = 1;
    OnTril(g).m_bOn = 0;
    // The key is stored in 16 bits, and 32767 here and -32768 below are the ends of that range.
    OnTril(g).m_sKey = 32767;
    OnTril(g).m_dDiv = -0.0;
    OffTril(g).m_bOn = 1;
    OffTril(g).m_dDiv = 0.25;
    Croma(g).m_bOn = 0;
    Croma(g).m_sKey = -32768;
    Croma(g).m_dDiv = 1e-300;
    // A switch is stored as a whole integer. The 2 here and the 7 for the executed item would come
    // back as 1 if loading reduced them to true or false.
    Croma(g).m_bProhibitOnBeat = 2;
    DoubleHam(g).m_bOn = 0;
    DoubleHam(g).m_sKey = 11;
    ExecHam(g).m_bOn = 1;
    ExecHam(g).SetExec(7);
    const std::vector<uint8_t> bytes = Stored(g);
    ASSERT_EQ(bytes.size(), 72u);

    CRuleSmithDataHammering back;
    Archive in(bytes);
    back.Serialize3067(in);
    // The loader has to use up exactly its 72 bytes, since whatever follows in a larger archive is
    // read from where it stops.
    EXPECT_TRUE(in.atEnd());
    // Storing the loaded group again compares every stored field at once, including those not
    // checked one by one.
    EXPECT_EQ(Stored(back), bytes);
    EXPECT_EQ(General(back).m_bOn, 0);
    EXPECT_EQ(General(back).m_sKey, -3);
    EXPECT_EQ(Croma(back).m_sKey, -32768);
    EXPECT_EQ(Croma(back).m_bProhibitOnBeat, 2);
    // Negative zero compares equal to zero, so the sign bit has to be asked for directly.
    EXPECT_TRUE(std::signbit(OnTril(back).m_dDiv));
    EXPECT_EQ(ExecHam(back).GetExec(), 7);
    // Item 18 is not part of the section: the fresh group's stays.
    EXPECT_EQ(OffTril(back).m_bOn, 0);
    EXPECT_EQ(OffTril(back).m_dDiv, 0.51);
}

TEST(RuleSmithDataHammering, TheDumpShowsTheFlatMembersMarkedWhereTheyDifferFromTheDefault)
{
    CRuleSmithParamSet set;
    // The dump reads the flat members, so these are changed and not the items. The two changed
    // values are the two lines that carry the mark.
    set.Hammering().m_sHamTrilKey = 5;
    set.Hammering().m_dHamCromaDiv3 = 0.25;
    std::string text;
    set.Hammering().DumpPrm(text);
    EXPECT_EQ(text, "Hammering\n"
                    "\tHamGeneral\tm_bHam01\t1\n"
                    "\t\tm_dHam01Pro\t100.000000\n"
                    "\t\tm_sHam01Key\t4\n"
                    "\t\tm_dHam01Div1\t0.800000\n"
                    "\tHamTril\tm_bHamTril\t1\n"
                    "\t\tm_sHamTrilKey\t5\t[***]\n"
                    "\t\tm_dHamTrilDiv3\t0.510000\n"
                    "\tHamCroma\tm_bHamCroma\t1\n"
                    "\t\tm_sHamCromaKey\t3\n"
                    "\t\tm_dHamCromaDiv3\t0.250000\t[***]\n"
                    "\tdoubleHam01\tm_bHamDbl01\t1\n"
                    "\t\tm_sHamDbl01Key\t3\n"
                    "\tExecHam\tm_bExecHam\t0\n");
}

TEST(RuleSmithDataHammering, BlocksHoldTheStoredFieldsAndTheExecutedItemItsSwitchAlone)
{
    CRuleSmithParamSet set;
    CRuleSmithDataHammering& g = set.Hammering();
    struct Case {
        int setNo;
        int size;
    };
    // Items 12, 17, 33 and 53 have blocks as large as their part of the stored section. Item 442
    // stores 8 bytes, but its block has 4.
    for (const Case c : {Case{12, 26}, Case{17, 14}, Case{33, 18}, Case{53, 6}, Case{442, 4}}) {
        SCOPED_TRACE(c.setNo);
        int size = 0;
        EXPECT_EQ(g.GetPrmBlockSize(c.setNo, &size), 0);
        EXPECT_EQ(size, c.size);
        std::vector<BYTE> bytes(size_t(c.size), 0xEE);
        BYTE* block = bytes.data();
        EXPECT_EQ(g.PutPrmBlock(c.setNo, c.size, &block), 0);
        // A size that does not fit is refused with 1 in both directions, so callers should ask
        // GetPrmBlockSize first.
        EXPECT_EQ(g.PutPrmBlock(c.setNo, c.size - 1, &block), 1) << "one byte short";
        EXPECT_EQ(g.GetPrmBlock(c.setNo, c.size - 1, bytes.data()), 1);
        EXPECT_EQ(g.GetPrmBlock(c.setNo, c.size, bytes.data()), 0);
    }
    // The general item's block in stored order.
    General(g).m_dPro = 12.5;
    General(g).m_bProhibitOnBeat = 1;
    std::vector<BYTE> bytes(26);
    BYTE* block = bytes.data();
    ASSERT_EQ(g.PutPrmBlock(12, 26, &block), 0);
    const std::vector<uint8_t> stored = Stored(g);
    // Item 12 opens the stored section, so its block can be compared with the first 26 bytes of
    // it.
    EXPECT_EQ(bytes, std::vector<BYTE>(stored.begin(), stored.begin() + 26));
    CRuleSmithDataHammering other;
    // The block carries the values into a group that has no owning set, so taking a block back
    // needs no common values.
    ASSERT_EQ(other.GetPrmBlock(12, 26, bytes.data()), 0);
    EXPECT_EQ(General(other).m_dPro, 12.5);
    EXPECT_EQ(General(other).m_bProhibitOnBeat, 1);
    ExecHam(g).m_bOn = 1;
    ExecHam(g).SetExec(1);
    std::vector<BYTE> exec(4);
    block = exec.data();
    ASSERT_EQ(g.PutPrmBlock(442, 4, &block), 0);
    EXPECT_EQ(exec, (std::vector<BYTE>{1, 0, 0, 0}));

    // The pull-off trill has neither block nor page.
    int size = -1;
    EXPECT_EQ(g.GetPrmBlockSize(18, &size), 1);
    EXPECT_EQ(g.PutPrmBlock(18, 12, &block), 1);
    EXPECT_EQ(g.GetPrmBlock(18, 12, exec.data()), 1);
}

TEST(RuleSmithDataHammering, PagesShowTheItemAndTakeBackItAndTheCommonValues)
{
    CRuleSmithParamSet set;
    CRuleSmithDataHammering& g = set.Hammering();
    CRuleSmithEditPage page;
    g.PrmToPage(12, &page);
    EXPECT_EQ(page.m_srch[0].value, 100.0);
    EXPECT_EQ(page.m_srch[0].max, 100);
    EXPECT_EQ(page.m_srch[1].value, 4.0);
    EXPECT_EQ(page.m_srch[1].max, 24);
    EXPECT_EQ(page.m_srch[2].step, 0.01);
    EXPECT_EQ(std::string(page.m_exp[0].label.data()), "ProhibitOnBeat");
    page.m_srch[0].value = 70.0;
    // The key is a whole number and the page value is cut toward zero, so 5.9 becomes 5 and not 6.
    page.m_srch[1].value = 5.9;
    // Rows 3 to 5 belong to the common values of the set. Editing them on this page changes them
    // for the other items that use them too.
    page.m_srch[3].value = 1.5;
    page.m_srch[4].value = 0.2;
    page.m_srch[5].value = 0.3;
    page.m_exp[0].value = 1;
    g.PageToPrm(12, &page, 1);
    EXPECT_EQ(General(g).m_dPro, 70.0);
    EXPECT_EQ(General(g).m_sKey, 5);
    EXPECT_EQ(General(g).m_bProhibitOnBeat, 1);
    EXPECT_EQ(set.Common().m_dCommonMulIntvl, 1.5);
    EXPECT_EQ(set.Common().m_dCommonMulNFast, 0.2);
    EXPECT_EQ(set.Common().m_dCommonMulGap, 0.3);

    CRuleSmithEditPage exec;
    ExecHam(g).SetExec(1);
    g.PrmToPage(442, &exec);
    // The executed flag sits in expression row 19, not in row 0 where items 12 and 33 keep theirs.
    EXPECT_EQ(exec.m_exp[19].value, 1.0);
    exec.m_exp[19].value = 0;
    g.PageToPrm(442, &exec, 1);
    EXPECT_EQ(ExecHam(g).GetExec(), 0);

    // The other items read their own rows back, on a page with search rows
    // 6, 0.7 and 1.25 and expression row 0 switched on.
    struct Reader {
        int setNo;
        // A plain function pointer is enough because the readers capture nothing; each gets the
        // set it should look at as an argument.
        std::vector<double> (*read)(CRuleSmithParamSet&);
        std::vector<double> expected;
    };
    const Reader readers[] = {
        {17,
         [](CRuleSmithParamSet& s) {
             const CHamOnTril& i = OnTril(s.Hammering());
             return std::vector<double>{double(i.m_sKey), i.m_dDiv, s.Common().m_dCommonMulIntvl};
         },
         {6, 0.7, 1.25}},
        {33,
         [](CRuleSmithParamSet& s) {
             const CHamCroma& i = Croma(s.Hammering());
             return std::vector<double>{double(i.m_sKey), i.m_dDiv, s.Common().m_dCommonMulIntvl,
                                        double(i.m_bProhibitOnBeat)};
         },
         {6, 0.7, 1.25, 1}},
        {53, [](CRuleSmithParamSet& s) { return std::vector<double>{double(DoubleHam(s.Hammering()).m_sKey)}; },
         {6}},
    };
    for (const Reader& r : readers) {
        SCOPED_TRACE(r.setNo);
        // Each item gets its own set, since the common values are shared and one written by an
        // earlier item would hide a row that is not read back.
        CRuleSmithParamSet fresh;
        CRuleSmithEditPage shown;
        fresh.Hammering().PrmToPage(r.setNo, &shown);
        // The same rows are filled for each item, and the item decides which of them count. Set 53
        // reads the key from row 0, and its reader checks nothing else.
        shown.m_srch[0].value = 6;
        shown.m_srch[1].value = 0.7;
        shown.m_srch[2].value = 1.25;
        shown.m_exp[0].value = 1;
        fresh.Hammering().PageToPrm(r.setNo, &shown, 1);
        EXPECT_EQ(r.read(fresh), r.expected);
    }

    // The pull-off trill's page stays as it was.
    CRuleSmithEditPage untouched;
    g.PrmToPage(18, &untouched);
    // The label is still that of a page nobody has filled, so PrmToPage returned without touching
    // it.
    EXPECT_EQ(std::string(untouched.m_srch[0].label.data()), "---");
}

} // namespace
