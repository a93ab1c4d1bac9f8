/*
 * Checks how a rule group hands work to its items by set number, and how the edit pages hold rows
 * and help texts. TestItem records the calls it receives, and ItemGroup opens the group's inner
 * state so that tests can prepare it. Generating goes from the group, which supplies the owner's
 * voice kind, to the first item with the number, and its text comes back into the group. Pages are
 * bound to the group's help strings by pointer, so group and page share them.
 */
#include "rulegen/framework/RuleSmithData.h"

#include "rulegen/framework/RuleSmithEditDesc.h"
#include "rulegen/framework/RuleSmithEditPage.h"
#include "rulegen/framework/RuleSmithOwner.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// A rule item that writes a fixed text, or refuses, and notes page calls.
class TestItem : public CRuleSmithSetGen {
public:
    TestItem(int setNo, const char* name, bool writes) : m_writes(writes)
    {
        m_iSetNo = setNo;
        SetName(name);
    }
    int Generate(std::string* text) override
    {
        m_modeSeen = m_iMode;
        // A refusing item still leaves text behind, which lets a test see what the group does with
        // the output of a failed item.
        if (!m_writes) {
            *text = "half";
            return 1;
        }
        *text = "\n\n#set:" + std::to_string(m_iSetNo) + "\n";
        return 0;
    }
    void PageToPrm(CRuleSmithEditPage*, int) override { ++m_pageCalls; }
    int GetPrmBlockSize(int* size) override
    {
        *size = 10 + m_iSetNo;
        return 0;
    }
    bool m_writes;
    // -1 is no mode that the tests supply, so it stands for an item that was never asked to
    // generate.
    int m_modeSeen = -1;
    int m_pageCalls = 0;
};

class ItemGroup : public CRuleSmithData {
public:
    // The group takes ownership; the returned pointer is for looking only and is valid just as
    // long as the group keeps the item.
    TestItem* Add(int setNo, const char* name, bool writes)
    {
        auto item = std::make_unique<TestItem>(setNo, name, writes);
        TestItem* raw = item.get();
        AddItem(std::move(item));
        return raw;
    }
    // References to the group's own members, so a test can write directly what is otherwise set by
    // generating.
    std::string& Text() { return m_strRuleText; }
    std::string& Name() { return m_strSetName; }
    int& Number() { return m_iSetNo; }
};

class VoiceKindOwner : public IRuleSmithOwner {
public:
    // The group copies this 2 into an item's m_iMode before calling Generate, where TestItem
    // records it.
    int GetVoiceKind() const override { return 2; }
    void GetOldVeloCurve(signed char&, signed char&, BOOL&, ULONG&) const override {}
    void TakeOldTapKeys(signed char, signed char) override {}
    void TakeOldFretNoiseKeys(const signed char*) override {}
};

TEST(RuleSmithData, ItemDispatchWritesTheFirstItemOfANumberWithTheOwnersVoiceKind)
{
    ItemGroup g;
    VoiceKindOwner owner;
    g.SetOwnerLink(&owner);
    TestItem* first = g.Add(12, "HamGeneral", true);
    // Same number as the first item, added later, so every call that should reach only one item
    // has a wrong candidate.
    TestItem* second = g.Add(12, "Shadow", true);

    EXPECT_EQ(g.GenerateSet(12), 0);
    EXPECT_EQ(*g.GetRuleText(), "\n\n#set:12\n");
    EXPECT_EQ(g.GetSetNo(), 12);
    EXPECT_EQ(*g.GetSetName(), "HamGeneral");
    EXPECT_EQ(first->m_modeSeen, 2);
    EXPECT_EQ(second->m_modeSeen, -1);

    // Switches, values and blocks act on the first item; pages on every item.
    g.SetSetOn(12, 1);
    g.SetSetVal(12, 7);
    EXPECT_EQ(first->m_bOn, 1);
    EXPECT_EQ(second->m_bOn, 0);
    EXPECT_EQ(first->m_iVal, 7);
    EXPECT_EQ(second->m_iVal, 0);
    EXPECT_EQ(g.IsSetOn(12), 1);
    int size = 0;
    EXPECT_EQ(g.GetPrmBlockSize(12, &size), 0);
    EXPECT_EQ(size, 22);
    // A null page is enough, because TestItem counts the call without using the page.
    g.PageToPrm(12, nullptr, 0);
    EXPECT_EQ(first->m_pageCalls, 1);
    EXPECT_EQ(second->m_pageCalls, 1);
    CRuleSmithSetGen* found = nullptr;
    EXPECT_EQ(g.FindItem(12, &found), 0);
    EXPECT_EQ(found, first);
}

TEST(RuleSmithData, ANumberWithoutAWritingItemAnswersOneAndKeepsTheLastSet)
{
    ItemGroup g;
    g.Add(17, "HamOnTril", false);
    // Recognisable values for the last written set; a failed call must not replace them.
    g.Number() = 5;
    g.Name() = "before";

    // No item has number 33, so the result is 1 and the text is empty.
    EXPECT_EQ(g.GenerateSet(33), 1);
    EXPECT_EQ(*g.GetRuleText(), "");
    // The item's own text stays, but number and name still name the last set.
    EXPECT_EQ(g.GenerateSet(17), 1);
    EXPECT_EQ(*g.GetRuleText(), "half");
    EXPECT_EQ(g.GetSetNo(), 5);
    EXPECT_EQ(*g.GetSetName(), "before");

    ItemGroup none;
    EXPECT_EQ(none.GenerateSet(1), 1);
    EXPECT_EQ(none.IsSetOn(1), 0);
    // Starts as a non-null pointer that is never followed, so the null found afterwards must have
    // been written by FindItem.
    CRuleSmithSetGen* found = reinterpret_cast<CRuleSmithSetGen*>(&none);
    EXPECT_EQ(none.FindItem(1, &found), 1);
    EXPECT_EQ(found, nullptr);
    // Without an item the size stays as the caller set it. An item of the base class behaves
    // differently and sets it to 0.
    int size = 3;
    EXPECT_EQ(none.GetPrmBlockSize(1, &size), 1);
    EXPECT_EQ(size, 3);
}

TEST(RuleSmithData, SetAllSetOnSwitchesEveryItem)
{
    ItemGroup g;
    TestItem* a = g.Add(160, "InitTempo", true);
    TestItem* b = g.Add(161, "Rit1", true);
    g.SetAllSetOn(1);
    EXPECT_EQ(a->m_bOn, 1);
    EXPECT_EQ(b->m_bOn, 1);
    // The group owns the items, so the checks through a and b have to come before this call.
    g.DeleteItems();
    EXPECT_FALSE(g.HasItems());
}

TEST(RuleSmithData, InitClearsOwnerTextAndPageHelpButKeepsNumberNameAndQuickEditHelp)
{
    ItemGroup g;
    VoiceKindOwner owner;
    g.SetOwnerLink(&owner);
    g.Text() = "x";
    g.Number() = 9;
    g.Name() = "n";
    g.ExpDesc()[3] = "exp";
    g.QedDesc()[4] = "qed";
    // The owner link is lost as well, so a group that is initialised again needs SetOwnerLink
    // before anything that asks the owner.
    g.Init();
    EXPECT_EQ(g.GetOwner(), nullptr);
    EXPECT_EQ(*g.GetRuleText(), "");
    EXPECT_EQ(g.ExpDesc()[3], "");
    EXPECT_EQ(g.GetSetNo(), 9);
    EXPECT_EQ(*g.GetSetName(), "n");
    EXPECT_EQ(g.QedDesc()[4], "qed");
}

TEST(RuleSmithData, PagesPointAtTheGroupsHelpTexts)
{
    ItemGroup g;
    g.ExpDesc()[19] = "last";
    CRuleSmithEditPage page;
    g.BindEditPage(&page);
    // Stops the test before the pointer is followed in case index 19, the last row, was left
    // unbound.
    ASSERT_NE(page.m_pExpDesc[19], nullptr);
    EXPECT_EQ(*page.m_pExpDesc[19], "last");
    // The page sees the new text without being bound again, because it holds the string's address.
    // The group must therefore outlive the page's use of it.
    g.ExpDesc()[19] = "changed";
    EXPECT_EQ(*page.m_pExpDesc[19], "changed");
    CRuleSmithEditDesc desc;
    g.QedDesc()[0] = "help";
    g.BindEditDesc(&desc);
    EXPECT_EQ(*desc.m_pHelp[0], "help");
}

TEST(RuleSmithData, DumpLinesMarkValuesThatDifferFromTheDefault)
{
    std::string out;
    // The value comes before the default. Equal values print plainly, while a difference such as
    // 240 against 480 adds a tab and the [***] mark. An empty group name still leaves its column,
    // hence the two tabs, and doubles print six decimals.
    CRuleSmithData::DumpInt(out, "Common", "m_bCommon", 1, 1);
    CRuleSmithData::DumpInt(out, "", "m_ulCommonGrpTime", 240, 480);
    CRuleSmithData::DumpDouble(out, "", "m_dA", 0.5, 0.5);
    CRuleSmithData::DumpDouble(out, "", "m_dB", 0.25, 0.5);
    CRuleSmithData::DumpString(out, "s", "m_str", "a", "a");
    CRuleSmithData::DumpString(out, "", "m_str2", "a", "b");
    EXPECT_EQ(out, "\tCommon\tm_bCommon\t1\n"
                   "\t\tm_ulCommonGrpTime\t240\t[***]\n"
                   "\t\tm_dA\t0.500000\n"
                   "\t\tm_dB\t0.250000\t[***]\n"
                   "\ts\tm_str\ta\n"
                   "\t\tm_str2\ta\t[***]\n");
}

TEST(RuleSmithSetGen, AFreshItemWritesNothingAndCopyTakesOnlyNameNumberAndSwitch)
{
    CRuleSmithSetGen item;
    EXPECT_EQ(item.GetName(), "N/A");
    EXPECT_EQ(item.m_iSetNo, 0);
    EXPECT_EQ(item.m_bOn, 0);
    std::string text = "keep";
    // The base item answers 1 and leaves the caller's text alone, so an item without its own
    // Generate contributes nothing.
    EXPECT_EQ(item.Generate(&text), 1);
    EXPECT_EQ(text, "keep");
    int size = 5;
    EXPECT_EQ(item.GetPrmBlockSize(&size), 1);
    EXPECT_EQ(size, 0);

    CRuleSmithSetGen source;
    source.SetName("Rit1");
    source.m_iSetNo = 161;
    source.m_bOn = 1;
    source.m_iMode = 2;
    source.m_iVal = 4;
    source.ExpDesc()[0] = "help";
    // Mode and value differ from those of the source, so the checks can tell kept members from
    // copied ones.
    item.m_iMode = 1;
    item.m_iVal = 3;
    item.Copy(&source);
    EXPECT_EQ(item.GetName(), "Rit1");
    EXPECT_EQ(item.m_iSetNo, 161);
    EXPECT_EQ(item.m_bOn, 1);
    EXPECT_EQ(item.m_iMode, 1);
    EXPECT_EQ(item.m_iVal, 3);
    EXPECT_EQ(item.ExpDesc()[0], "");
}

TEST(RuleSmithEditPage, AResetPageHidesEveryRow)
{
    CRuleSmithEditPage page;
    page.SetExpNum(3, 2.5, 10, -10, 0.5, "depth");
    page.m_iLibValue = 4;
    page.Reset();
    for (const auto& row : page.m_exp) {
        // With both limits at 0, the step at 1.0 and "---" as label, a row counts as hidden; the
        // loop requires this for the row set above and for those never touched.
        EXPECT_EQ(row.max, 0);
        EXPECT_EQ(row.min, 0);
        EXPECT_EQ(row.step, 1.0);
        EXPECT_STREQ(row.label.data(), "---");
    }
    EXPECT_EQ(page.GetLibName(), "LibName");
    EXPECT_EQ(page.m_iLibValue, 0);
    EXPECT_STREQ(page.m_szDescription.data(), "---");
}

TEST(RuleSmithEditPage, OnOffRowsReadTheFlagDifferently)
{
    CRuleSmithEditPage page;
    // The same flag 2 goes to both kinds of row: the first stores 0, the search row keeps 2. Flag
    // 1 stays 1 in the first kind.
    page.SetExpOnOff(0, 2, "a");
    page.SetSrchOnOff(0, 2, "b");
    page.SetExpOnOff(1, 1, "c");
    EXPECT_EQ(page.m_exp[0].value, 0.0);
    EXPECT_EQ(page.m_srch[0].value, 2.0);
    EXPECT_EQ(page.m_exp[1].value, 1.0);
    EXPECT_EQ(page.m_exp[1].kind, kRowOnOff);
    EXPECT_EQ(page.m_exp[1].max, 1);
}

TEST(RuleSmithEditPage, LabelsAreCutToTheirFields)
{
    CRuleSmithEditPage page;
    page.SetExpKey(0, 60, "abcdefghijklmnopqrstuvwxyz");
    // The 26 letters are cut to 20 here and to 17 in the description rows below, each still ending
    // in a null so that it reads as a C string.
    EXPECT_STREQ(page.m_exp[0].label.data(), "abcdefghijklmnopqrst");
    EXPECT_EQ(page.m_exp[0].max, 127);
    CRuleSmithEditDesc desc;
    desc.SetRowNum(19, 1.0, 5, 0, 0.1, "abcdefghijklmnopqrstuvwxyz");
    EXPECT_STREQ(desc.m_rows[19].label.data(), "abcdefghijklmnopq");
    // Rows outside the page are ignored.
    desc.SetRowNum(20, 1.0, 5, 0, 0.1, "x");
    page.SetSrchNum(10, 1.0, 5, 0, 0.1, "x");
}

TEST(RuleSmithEditPage, CopyTakesRowsAndNamesButNotDescriptionOrHelp)
{
    CRuleSmithEditPage source;
    source.SetGroupName("Vibrato");
    source.SetDescription("desc");
    source.SetExpLumoKind(2, 33, "kind");
    source.m_iQedState = 1;
    std::string help = "h";
    // Help belongs to whatever the source was bound to; the copy must stay null and be bound by
    // itself.
    source.m_pExpDesc[0] = &help;
    CRuleSmithEditPage page;
    page.CopyFrom(source);
    EXPECT_STREQ(page.m_szGroupName.data(), "Vibrato");
    EXPECT_EQ(page.m_exp[2].value, 33);
    // A row for a kind ends at 61, the highest kind that UpdateLumoSel accepts in the table's
    // tests.
    EXPECT_EQ(page.m_exp[2].max, 61);
    EXPECT_STREQ(page.m_szDescription.data(), "---");
    EXPECT_EQ(page.m_pExpDesc[0], nullptr);
    EXPECT_EQ(page.m_iQedState, 0);
}

} // namespace
