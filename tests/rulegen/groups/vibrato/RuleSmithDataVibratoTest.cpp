// The Vibrato group: its eight items, their switches, the quick-edit bases
// and values it hands them, its copy, and what the set's assembly makes of
// it.

#include "rulegen/groups/vibrato/RuleSmithDataVibrato.h"

#include "engine/registry/QuarnExpUtil.h"
#include "engine/rules/QuarnLoadMgr.h"
#include "engine/rules/QuarnRul.h"
#include "engine/search/SrchRegistry.h"
#include "engine/work/QuarnWrk.h"
#include "rulegen/framework/RuleSmithEditDesc.h"
#include "rulegen/framework/RuleTextLines.h"
#include "rulegen/groups/RuleSmithGroups.h"
#include "rulegen/groups/RuleSmithParamSet.h"
#include "rulegen/groups/vibrato/VibExec.h"
#include "rulegen/groups/vibrato/VibFb.h"
#include "rulegen/groups/vibrato/VibGeneral.h"
#include "rulegen/groups/vibrato/VibGlis2Poly.h"
#include "rulegen/groups/vibrato/VibGlisMono.h"
#include "rulegen/groups/vibrato/VibSmfFree.h"

#include <gtest/gtest.h>

#include "platform/Archive.h"

#include <functional>
#include <typeinfo>

namespace {

// Checks the Vibrato group as a holder of items: which it makes, how switching one recomputes the
// group's base values, and how those reach the items. The largest depth, speed and randomness
// among the switched-on items become the bases, the quick-edit values start equal to them, and an
// item scales its own value by the ratio of the two. Most of this needs a linked Common group, so
// the tests build either a linked or a bare group first. The later tests cover copying, the
// quick-edit page, the text dump and the conversion of older presets.
const int kSets[] = {13, 112, 105, 106, 264, 435, 449, 450};

// A group as the set prepares it: linked to a Common group, so that Init
// derives the switch, the bases and the quick-edit values.
struct Linked {
    // Declared before the group, so it is built first and destroyed last; the address handed to
    // SetCommon stays valid for the group's whole life.
    CRuleSmithDataCommon common;
    CRuleSmithDataVibrato group;
    Linked() { group.SetCommon(&common); }
};

// Each SetSetOn recomputes the bases and resets the quick-edit values, so edits to those values
// made before this call are lost.
void SwitchAll(CRuleSmithDataVibrato& g, BOOL on)
{
    for (int setNo : kSets)
        g.SetSetOn(setNo, on);
}

// Row order matters here, because the items are compared by position as well as by number. The
// first five are on by default and the last three are off.
TEST(RuleSmithDataVibrato, ItMakesItsEightItemsWithTheirDefaults)
{
    struct Row {
        int setNo;
        const char* name;
        const std::type_info& type;
        BOOL on;
        double depth;
    };
    const Row rows[] = {
        {13, "Vib1", typeid(CVibGeneral), 1, 100},       {112, "Vib2", typeid(CVibGeneral), 1, 100},
        {105, "VibGlisMono", typeid(CVibGlisMono), 1, 100}, {106, "VibGlis2Poly", typeid(CVibGlis2Poly), 1, 40},
        {264, "VibFb", typeid(CVibFb), 1, 100},          {435, "VibExec", typeid(CVibExec), 0, 15},
        {449, "VibSmfFree", typeid(CVibSmfFree), 0, 0},  {450, "VibConv", typeid(CVibConv), 0, 100},
    };
    CRuleSmithDataVibrato group;
    ASSERT_EQ(group.Items().size(), std::size(rows));
    for (size_t i = 0; i < std::size(rows); ++i) {
        const Row& r = rows[i];
        SCOPED_TRACE(r.name);
        const CRuleSmithSetGen& item = *group.Items()[i];
        EXPECT_EQ(item.m_iSetNo, r.setNo);
        EXPECT_EQ(item.m_strName, r.name);
        // The item is seen through its base class, and typeid on such a reference gives the class
        // of the real object. Two rows may therefore share CVibGeneral while 435 and 450 must
        // differ.
        EXPECT_EQ(typeid(item), r.type);
        EXPECT_EQ(item.m_bOn, r.on);
        EXPECT_EQ(group.IsSetOn(r.setNo), r.on);
        EXPECT_EQ(group.Item(r.setNo)->m_dMl, r.depth);
        EXPECT_EQ(item.m_iVal, 0);
    }
    // 14 is a number the group does not own: the lookup gives null and the switch reads as off, so
    // callers must test the pointer before using it.
    EXPECT_EQ(group.Item(14), nullptr);
    EXPECT_EQ(group.IsSetOn(14), 0);

    // Making them again gives fresh defaults.
    group.Item(106)->m_dMl = 7;
    group.SetSetOn(449, 1);
    // The old items are replaced, not added to: the count stays at 8, the depth of 106 goes from 7
    // back to 40, and 449 is off again.
    group.MakeItems();
    EXPECT_EQ(group.Items().size(), 8u);
    EXPECT_EQ(group.Item(106)->m_dMl, 40);
    EXPECT_EQ(group.IsSetOn(449), 0);
}

// Five items are on by default in both groups below, yet the bare one keeps zeros. The link to a
// Common group is what starts the calculation, not the items' switches.
TEST(RuleSmithDataVibrato, WithoutACommonGroupNothingIsDerived)
{
    CRuleSmithDataVibrato alone;
    EXPECT_EQ(alone.m_bQedChkVib, 0);
    EXPECT_EQ(alone.m_dQedBaseDepth, 0);
    EXPECT_EQ(alone.m_bDispChkVib1, 0);
    // The members no Init sets start at 0, the Choking group's included.
    EXPECT_EQ(alone.m_bChkGlis1, 0);
    EXPECT_EQ(alone.m_dGlis1Et, 0);
    EXPECT_EQ(alone.m_bChkGlis2Poly, 0);
    EXPECT_EQ(alone.m_dGlis2PolyEt, 0);
    EXPECT_EQ(alone.m_bDispChkVibFB, 0);

    Linked l;
    EXPECT_EQ(l.group.m_bQedChkVib, 1);
    EXPECT_EQ(l.group.m_bDispChkVib1, 1);
    EXPECT_EQ(l.group.m_dQedBaseDepth, 100);
    EXPECT_EQ(l.group.m_dQedBaseSpeed, 100);
    // The 30 comes from item 106. The other items that are on by default reach 10 at most, as the
    // case below with 106 off shows.
    EXPECT_EQ(l.group.m_dQedBaseRnd, 30);
    EXPECT_EQ(l.group.m_dQedDepth, 100);
    EXPECT_EQ(l.group.m_dQedSpeed, 100);
    EXPECT_EQ(l.group.m_dQedRnd, 30);
}

// Writing an item's member recomputes nothing by itself, so a change has to end with a SetSetOn
// call for the new values to count.
TEST(RuleSmithDataVibrato, TheBasesAreTheLargestValuesOfTheSwitchedOnItems)
{
    struct Case {
        const char* name;
        std::function<void(CRuleSmithDataVibrato&)> change;
        BOOL some;
        double depth, speed, rnd;
    };
    const Case cases[] = {
        {"every item off", [](CRuleSmithDataVibrato& g) { SwitchAll(g, 0); }, 0, 0, 0, 0},
        {"the two-note glissando alone",
         [](CRuleSmithDataVibrato& g) {
             SwitchAll(g, 0);
             g.SetSetOn(106, 1);
         },
         1, 40, 100, 30},
        {"the hand-set vibrato alone has no randomness",
         [](CRuleSmithDataVibrato& g) {
             SwitchAll(g, 0);
             g.SetSetOn(435, 1);
         },
         1, 15, 85, 0},
        {"an item switched off does not count",
         [](CRuleSmithDataVibrato& g) {
             // 400 would be the largest speed, but 450 is off, so the base stays at 100. Switching
             // 106 off both triggers the calculation and takes its randomness of 30 out, which
             // leaves 10.
             g.Item(450)->m_dTs = 400;
             g.SetSetOn(106, 0);
         },
         1, 100, 100, 10},
        {"the largest of several",
         [](CRuleSmithDataVibrato& g) {
             // Each maximum comes from a different item: depth 130 from 112, speed 140 from 264,
             // and randomness 35 from 105, which beats the 30 of item 106.
             g.Item(112)->m_dMl = 130;
             g.Item(264)->m_dTs = 140;
             g.Item(105)->m_dRnd = 35;
             // Item 13 is on already; the call is made only for the recalculation it brings.
             g.SetSetOn(13, 1);
         },
         1, 130, 140, 35},
        {"depths at or below 0 never become the base",
         [](CRuleSmithDataVibrato& g) {
             SwitchAll(g, 0);
             // Neither -20 nor 0 is above 0, so the depth base is 0 although two items are on.
             // Item 13 still supplies speed 100 and randomness 10, and the speed of -1 in 112
             // loses to it.
             g.Item(13)->m_dMl = -20;
             g.Item(112)->m_dMl = 0;
             g.Item(112)->m_dTs = -1;
             g.SetSetOn(13, 1);
             g.SetSetOn(112, 1);
         },
         1, 0, 100, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Linked l;
        CRuleSmithDataVibrato& g = l.group;
        c.change(g);
        EXPECT_EQ(g.m_bQedChkVib, c.some);
        EXPECT_EQ(g.m_bDispChkVib1, c.some);
        EXPECT_EQ(g.m_dQedBaseDepth, c.depth);
        EXPECT_EQ(g.m_dQedBaseSpeed, c.speed);
        EXPECT_EQ(g.m_dQedBaseRnd, c.rnd);
        // No case above moves the two L bases; they stay at 0 whichever items are on.
        EXPECT_EQ(g.m_dQedBaseDepthL, 0);
        EXPECT_EQ(g.m_dQedBaseSpeedL, 0);
        // Every item holds the group's values.
        for (int setNo : kSets) {
            // Items that are switched off get the values too, so the loop runs over all eight
            // numbers and not just those that are on.
            const CVibRule& item = *g.Item(setNo);
            EXPECT_EQ(item.m_bQedChkVib, c.some) << setNo;
            EXPECT_EQ(item.m_dQedBaseDepth, c.depth) << setNo;
            EXPECT_EQ(item.m_dQedBaseSpeed, c.speed) << setNo;
            EXPECT_EQ(item.m_dQedBaseRnd, c.rnd) << setNo;
            // After a switch the quick-edit value equals its base, which makes the scaling factor
            // 1.
            EXPECT_EQ(item.m_dQedDepth, c.depth) << setNo;
            EXPECT_EQ(item.m_dQedSpeed, c.speed) << setNo;
            EXPECT_EQ(item.m_dQedRnd, c.rnd) << setNo;
        }
    }
}

// Scaling is the item's own value times the quick-edit value over the base. For item 106 that is
// 40 * 50 / 100 = 20 during the edit, and 40 * 100 / 100 = 40 once a switch has reset it.
TEST(RuleSmithDataVibrato, ASwitchBringsTheScalingBackToOne)
{
    Linked l;
    CRuleSmithDataVibrato& g = l.group;
    // A quick edit: every depth at half.
    g.m_dQedDepth = 50;
    g.m_dQedDepthL = 9;
    // Group and items hold separate copies, and assigning the group's member does not pass it on,
    // so the items are set by hand.
    for (int setNo : kSets)
        g.Item(setNo)->m_dQedDepth = 50;
    EXPECT_EQ(g.Item(106)->ScaledDepth(), 20);
    // Unlike SetSetOn, this call leaves an edit in progress alone: the 50 stays and item 106 still
    // scales to 20.
    g.CalcQedPrm();
    EXPECT_EQ(g.m_dQedDepth, 50);
    EXPECT_EQ(g.Item(106)->ScaledDepth(), 20);

    // A number the group does not own switches nothing but still recomputes.
    g.SetSetOn(999, 1);
    EXPECT_EQ(g.m_dQedDepth, 100);
    EXPECT_EQ(g.m_dQedDepthL, 0);
    EXPECT_EQ(g.Item(106)->ScaledDepth(), 40);
    EXPECT_EQ(g.Item(13)->ScaledDepth(), 100);
    // The default-on numbers are all below 400 and the default-off ones above it, so the
    // comparison states the expected switch. It shows that the unknown number 999 changed none of
    // them.
    for (int setNo : kSets)
        EXPECT_EQ(g.IsSetOn(setNo), setNo < 400) << setNo;

    // Every item off: all scaled values are 0.
    SwitchAll(g, 0);
    // The bases are 0 now and cannot serve as a divisor; the scaled values come out as 0 instead
    // of infinity or not-a-number.
    EXPECT_EQ(g.Item(13)->ScaledDepth(), 0);
    EXPECT_EQ(g.Item(13)->ScaledSpeed(), 0);
    EXPECT_EQ(g.Item(13)->ScaledRnd(), 0);
    g.SetSetOn(112, 1);
    EXPECT_EQ(g.Item(112)->ScaledDepth(), 100);
    // Item 106 is still off here but scales all the same, since the factor belongs to the group:
    // 40 * 100 / 100.
    EXPECT_EQ(g.Item(106)->ScaledDepth(), 40);
}

TEST(RuleSmithDataVibrato, TheSwitchCountsItemsOfAnyKind)
{
    // An item that is no vibrato item (as a test puts in) still counts as
    // on; it has no depth to read.
    Linked l;
    CRuleSmithDataVibrato& g = l.group;
    SwitchAll(g, 0);
    auto plain = std::make_unique<CRuleSmithSetGen>();
    plain->m_iSetNo = 500;
    // The group takes over ownership; the local pointer is null afterwards, which is why the
    // number is set first.
    g.AddItem(std::move(plain));
    g.SetSetOn(500, 1);
    EXPECT_EQ(g.m_bQedChkVib, 1);
    // The plain item turns the check on but adds nothing to the maximum, which stays at its
    // starting value of 0.
    EXPECT_EQ(g.m_dQedBaseDepth, 0);
}

// Assignment updates items the target already has and leaves its set of items alone. An item is
// taken over only where both the number and the class match.
TEST(RuleSmithDataVibrato, ACopyTakesItemsOnlyBetweenEqualSetNumbers)
{
    Linked source, target;
    CRuleSmithDataVibrato& s = source.group;
    s.m_bDispChkVib2 = 1;
    s.m_dQedDepth = 55;
    s.m_dQedSpeedL = 3;
    s.m_bQedChkVib = 0;
    s.m_dVib1Ml = 77;
    s.m_dQedBaseDepth = 5;
    // The source holds three items: 106 and 435 with values of their own,
    // and under 264 an item of another class.
    auto poly = std::make_unique<CVibGlis2Poly>();
    poly->m_iSetNo = 106;
    poly->SetName("VibGlis2Poly");
    poly->m_bOn = 0;
    poly->m_dMl = 12;
    poly->m_strSmf = "mine.mid";
    poly->m_dExMl = 99;
    poly->m_dQedDepth = 7;
    auto exec = std::make_unique<CVibExec>();
    exec->m_iSetNo = 435;
    exec->m_iVal = 1;
    exec->m_dSt = 0.5;
    auto other = std::make_unique<CVibGeneral>();
    // Same number as the target's feedback item but another class, so the copy must pass it by and
    // leave the target's depth at 33.
    other->m_iSetNo = 264;
    other->m_dMl = 1;
    // Removes the eight default items, so that numbers such as 13 have no counterpart in the
    // source.
    s.DeleteItems();
    s.AddItem(std::move(poly));
    s.AddItem(std::move(exec));
    s.AddItem(std::move(other));

    CRuleSmithDataVibrato& t = target.group;
    t.Item(264)->m_dMl = 33;
    t.Item(13)->m_dMl = 44;
    t.m_dVib1Ml = 1;
    t.m_dQedBaseDepth = 66;
    t = s;

    EXPECT_EQ(t.m_bDispChkVib2, 1);
    EXPECT_EQ(t.m_dQedDepth, 55);
    EXPECT_EQ(t.m_dQedSpeedL, 3);
    EXPECT_EQ(t.m_bQedChkVib, 0);
    // Neither the flat members nor the bases are copied.
    EXPECT_EQ(t.m_dVib1Ml, 1);
    EXPECT_EQ(t.m_dQedBaseDepth, 66);
    // The cast relies on the target's item 106 still being the CVibGlis2Poly that MakeItems put
    // there; the copy filled that object with the source's values.
    const auto& copied = *static_cast<const CVibGlis2Poly*>(t.Item(106));
    EXPECT_EQ(copied.m_bOn, 0);
    EXPECT_EQ(copied.m_dMl, 12);
    EXPECT_EQ(copied.m_strSmf, "mine.mid");
    EXPECT_EQ(copied.m_dExMl, 99);
    EXPECT_EQ(copied.m_dQedDepth, 7);
    EXPECT_EQ(copied.m_strName, "VibGlis2Poly");
    EXPECT_EQ(t.Item(435)->m_iVal, 1);
    EXPECT_EQ(t.Item(435)->m_dSt, 0.5);
    EXPECT_EQ(t.Item(264)->m_dMl, 33);
    // Item 13 is missing from the source, and the target's own value of 44 survives; the count of
    // 8 below shows that nothing was dropped or added.
    EXPECT_EQ(t.Item(13)->m_dMl, 44);
    EXPECT_EQ(t.Items().size(), 8u);
}

TEST(RuleSmithDataVibrato, AnItemCopyTakesEveryParameterOnlyFromItsOwnClass)
{
    CVibFb from, to;
    // Each numeric parameter gets a different value, so two members swapped in the copy would show
    // up in the byte comparison.
    from.m_dMl = 1;
    from.m_dTs = 2;
    from.m_dRnd = 3;
    from.m_byKsc = 4;
    from.m_dKsd = 5;
    from.m_cTimeAfct = -6;
    from.m_bSmf = 0;
    from.m_strSmf = "x.mid";
    from.m_dGTime = 7;
    from.m_dSt = 8;
    from.m_dEt = 9;
    from.m_dAt = 10;
    from.m_dSTime = 11;
    from.m_dFadeOutTime = 12;
    from.m_dFadeInTime = 13;
    from.m_iSetNo = 264;
    from.m_dQedRnd = 14;
    to = from;
    Archive a, b;
    from.Serialize(a);
    to.Serialize(b);
    EXPECT_EQ(a.bytes(), b.bytes());
    EXPECT_EQ(to.m_iSetNo, 264);
    EXPECT_EQ(to.m_dQedRnd, 14);

    // CopyRule takes only the quick-edit members, name, number and switch.
    CVibFb rule;
    rule.m_bOn = 0;
    rule.m_dQedBaseSpeed = 15;
    // The casts select the assignment of CVibRule instead of that of CVibFb. The depth keeps its 1
    // even though it can be reached through CVibRule.
    static_cast<CVibRule&>(to) = static_cast<const CVibRule&>(rule);
    EXPECT_EQ(to.m_bOn, 0);
    EXPECT_EQ(to.m_dQedBaseSpeed, 15);
    EXPECT_EQ(to.m_dMl, 1);
    EXPECT_EQ(to.m_dFadeInTime, 13);

    CVibGeneral general;
    // A source of another class is ignored as a whole: the depth keeps its default of 100, not 1,
    // and the number stays 0, not 264.
    general.CopyPrm(from);
    EXPECT_EQ(general.m_dMl, 100);
    EXPECT_EQ(general.m_iSetNo, 0);

    // The two hand-set items share their members but not their class.
    CVibConv conv;
    conv.m_dMl = 3;
    CVibExec exec;
    exec.CopyPrm(conv);
    EXPECT_EQ(exec.m_dMl, 15);
    CVibConv other;
    other.CopyPrm(conv);
    EXPECT_EQ(other.m_dMl, 3);
}

TEST(RuleSmithDataVibrato, TheQuickEditPageScalesEveryItem)
{
    Linked l;
    CRuleSmithDataVibrato& g = l.group;
    CRuleSmithEditDesc desc;
    g.PrmToDesc(&desc);
    const double values[5] = {100, 100, 30, 0, 0};
    for (int row = 0; row < 5; ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(desc.m_rows[size_t(row)].value, values[row]);
        EXPECT_EQ(desc.m_rows[size_t(row)].max, 5000);
        EXPECT_EQ(desc.m_rows[size_t(row)].min, 0);
        EXPECT_EQ(desc.m_rows[size_t(row)].step, 0.1);
        EXPECT_FALSE(g.QedDesc()[size_t(row)].empty());
    }
    desc.m_rows[0].value = 50;
    desc.m_rows[1].value = 200;
    desc.m_rows[2].value = 15;
    desc.m_rows[4].value = 7;
    // Passes the edited values on to the items as well, which plain assignment to the group's
    // members does not do.
    g.DescToPrm(&desc);
    EXPECT_EQ(g.m_dQedDepth, 50);
    EXPECT_EQ(g.m_dQedSpeedL, 7);
    // Every item scales by the new values: half the depth, twice the speed.
    EXPECT_EQ(g.Item(106)->ScaledDepth(), 20);
    EXPECT_EQ(g.Item(13)->ScaledSpeed(), 200);
    EXPECT_EQ(g.Item(106)->ScaledRnd(), 15);
    g.SetQedChkVib(0);
    EXPECT_EQ(g.m_bQedChkVib, 0);
    EXPECT_EQ(g.Item(264)->m_bQedChkVib, 0);
}

TEST(RuleSmithDataVibrato, TheDumpShowsTheSwitchesTheFlatMembersAndTheQuickEditValues)
{
    CRuleSmithDataVibrato def, group;
    // The dump compares against this second group and marks each member that differs with [***];
    // unchanged ones are printed without the mark.
    group.SetDefault(&def);
    group.m_dGlis1Et = 0.5;
    group.m_iGlis2PolySt = 80;
    group.m_strVibFBSmf = "fb.mid";
    group.m_bQedChkVib = 1;
    std::string out;
    group.DumpPrm(out);
    const auto has = [&out](const std::string& piece) { return out.find(piece) != std::string::npos; };
    // A search result of 0 means the text starts with this piece, so the heading and the order of
    // the first two switches are fixed.
    EXPECT_EQ(out.rfind("Vibrato\n\tDispVib\tm_bDispChkVib1\t0\n\t\tm_bDispChkVib2\t0\n", 0), 0u);
    EXPECT_TRUE(has("\tvib1\tm_bChkVib1\t0\n\t\tm_dVib1Ml\t0.000000\n"));
    EXPECT_TRUE(has("\t\tm_dGlis1Et\t0.500000\t[***]\n"));
    EXPECT_TRUE(has("\tvibGliss2Poly\tm_bChkGlis2Poly\t0\n\t\tm_iGlis2PolySt\t80\t[***]\n"
                    "\t\tm_iGlis2PolyEt\t0\n\t\tm_dGlis2PolyMl\t"));
    EXPECT_TRUE(has("\t\tm_ulVibFBSTime\t0\n\t\tm_strVibFBSmf\tfb.mid\t[***]\n"));
    EXPECT_TRUE(has("\t\tm_cGlis1PhsChk\t0\n"));
    EXPECT_TRUE(has("\t\tm_dVibFBFadeInTime\t0.000000\n\tQedVibDepth\tm_dQedDepth\t"));
    // Of the tick members only those of the two-note glissando and the layer start.
    EXPECT_FALSE(has("m_ulVib1GTime"));
    EXPECT_FALSE(has("m_iGlis1St"));
    EXPECT_FALSE(has("m_ulGlis2PolyGTime"));
    const std::string last = "\tQedChk\tm_bQedChkVib\t1\t[***]\n";
    // Stops the test if the dump is too short; otherwise the unsigned subtraction below would wrap
    // and substr would throw.
    ASSERT_GT(out.size(), last.size());
    EXPECT_EQ(out.substr(out.size() - last.size()), last);
}

TEST(RuleSmithDataVibrato, OldPresetsSwitchTheQuickEditOnWhenAnyKindIsOn)
{
    using V = CRuleSmithDataVibrato;
    // One flat switch at a time is set on a fresh group, so each of the five must be enough on its
    // own.
    for (BOOL V::*check : {&V::m_bChkVib1, &V::m_bChkGlis1, &V::m_bChkVib2, &V::m_bChkGlis2Poly, &V::m_bChkVibFB}) {
        CRuleSmithDataVibrato g;
        g.m_bQedChkVib = 0;
        g.*check = 1;
        g.DataConv2067();
        EXPECT_EQ(g.m_bQedChkVib, 1);
    }
    CRuleSmithDataVibrato none;
    // Starts at 1 to show that the conversion also clears the flag. The items of this group are on
    // by default, so the result of 0 means that only the flat switches are read.
    none.m_bQedChkVib = 1;
    none.DataConv2067();
    EXPECT_EQ(none.m_bQedChkVib, 0);
}

} // namespace
