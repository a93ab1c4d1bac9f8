/*
 * Exercises the operations that take a set number and pass it to the group and item owning that
 * set: editing, packing into blocks, setting a value, writing text and naming. Fixture swaps the
 * Tempo group's items for two PageItems, 160 and 161, and ScriptedEditor plays the user. An edit
 * runs from PrmToPage through EditPage to PageToPrm, and the last step happens only if the editor
 * returns true. The final tests cover the master-set table, the note conversions and the dump.
 */
#include "rulegen/groups/RuleSmithGroups.h"
#include "rulegen/groups/RuleSmithParamSet.h"
#include "rulegen/groups/RuleSmithSetEditor.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// A rule item that shows its value on a page row, takes it back, packs it
// into a block of four bytes and writes a one-line set.
class PageItem : public CRuleSmithSetGen {
public:
    PageItem(int setNo, const char* name, bool writes) : m_writes(writes)
    {
        m_iSetNo = setNo;
        SetName(name);
    }
    void PrmToPage(CRuleSmithEditPage* page) override { page->SetExpNum(0, m_iVal, 100, 0, 1.0, "value"); }
    void PageToPrm(CRuleSmithEditPage* page, int arg) override
    {
        // Reads the row PrmToPage filled. The page holds a double, so the cast drops any fraction.
        m_iVal = static_cast<int>(page->m_exp[0].value);
        m_lastArg = arg;
    }
    int GetPrmBlockSize(int* size) override
    {
        *size = 4;
        return 0;
    }
    int PutPrmBlock(int len, BYTE** block) override
    {
        int pos = 0;
        // A len below four makes PutPrmInt fail, and its result goes straight back to the caller.
        return PutPrmInt(&pos, len, block, m_iVal);
    }
    int GetPrmBlock(int len, const BYTE* block) override
    {
        int pos = 0;
        // Starting at 0 gives m_iVal a defined value whatever GetPrmInt returns.
        int32_t v = 0;
        const int r = GetPrmInt(&pos, len, block, &v);
        m_iVal = v;
        return r;
    }
    // Appends to the text and returns 0, or returns 1 with the text untouched when the item was
    // made with writes false, as 161 is.
    int Generate(std::string* text) override
    {
        if (!m_writes)
            return 1;
        *text += "\n\n#set:" + std::to_string(m_iSetNo) + "\n";
        return 0;
    }

    // Stays -1 until PageToPrm runs.
    int m_lastArg = -1;

private:
    bool m_writes;
};

struct Fixture {
    CRuleSmithParamSet set;
    // The set owns both items; these pointers only observe them and are valid as long as the items
    // stay in the set.
    PageItem* tempo = nullptr;
    PageItem* refusing = nullptr;
    Fixture()
    {
        // The group's own items go first, so that 160 and 161 lead to the test's items.
        set.Tempo().DeleteItems();
        auto a = std::make_unique<PageItem>(160, "InitTempo", true);
        auto b = std::make_unique<PageItem>(161, "Rit1", false);
        // Taken before the moves below, which leave a and b empty.
        tempo = a.get();
        refusing = b.get();
        set.Tempo().AddItem(std::move(a));
        set.Tempo().AddItem(std::move(b));
        // A new set's order starts out as zeros, and the test of order names needs 160 and 161 at
        // their places.
        set.InitSetOrder();
    }
};

class ScriptedEditor : public IRuleSmithSetEditor {
public:
    bool ok = true;
    double newValue = 0;
    std::vector<double> shown;
    int title = -1;
    bool EditPage(CRuleSmithParamSet& set, CRuleSmithEditPage& page) override
    {
        shown.push_back(page.m_exp[0].value);
        title = page.m_iTitleFlag;
        // The page is changed even when the answer is false, so the cancelled edit shows that the
        // set ignores the page then.
        page.m_exp[0].value = newValue;
        return ok;
    }
};

TEST(RuleSmithParamSetEdit, TheDetailPageGoesThroughTheEditor)
{
    Fixture f;
    f.tempo->m_iVal = 12;
    // Without an editor: as after Cancel, nothing asked.
    EXPECT_EQ(f.set.EditSetParameters(160), 1);

    ScriptedEditor editor;
    f.set.SetEditor(&editor);
    editor.newValue = 40;
    editor.ok = false;
    EXPECT_EQ(f.set.EditSetParameters(160), 1);
    EXPECT_EQ(f.tempo->m_iVal, 12);

    editor.ok = true;
    f.set.m_editPage.m_iTitleFlag = 5;  // a page left from before is reset first
    EXPECT_EQ(f.set.EditSetParameters(160), 0);
    EXPECT_EQ(editor.title, 0);
    EXPECT_EQ(f.tempo->m_iVal, 40);
    EXPECT_EQ(f.tempo->m_lastArg, 1);
    // Two entries for three calls: the one without an editor showed nothing, and the cancelled one
    // left 12 to be shown again.
    EXPECT_EQ(editor.shown, (std::vector<double>{12, 12}));

    // A number without a group is not shown; the layer-table sets are.
    EXPECT_EQ(f.set.EditSetParameters(47), 1);
    EXPECT_EQ(f.set.EditSetParameters(600), 1);
    EXPECT_EQ(editor.shown.size(), 2u);
    EXPECT_EQ(f.set.EditSetParameters(451), 0);
    EXPECT_EQ(f.set.EditSetParameters(445), 0);
    EXPECT_EQ(editor.shown.size(), 4u);
}

TEST(RuleSmithParamSetEdit, BlockAndValueOperationsReachTheOwningGroup)
{
    Fixture f;
    f.tempo->m_iVal = 0x01020304;
    f.set.m_editPage.m_iTitleFlag = 5;
    int size = 0;
    EXPECT_EQ(f.set.GetPrmBlockSize(160, &size), 0);
    EXPECT_EQ(size, 4);
    // Asking for the size also resets the edit page, so the title flag 5 set above is gone.
    EXPECT_EQ(f.set.m_editPage.m_iTitleFlag, 0);

    std::vector<BYTE> bytes(4);
    BYTE* block = bytes.data();
    EXPECT_EQ(f.set.PutPrmBlock(160, 4, &block), 0);
    // The low byte comes first: 0x01020304 is packed as 4, 3, 2, 1.
    EXPECT_EQ(bytes, (std::vector<BYTE>{4, 3, 2, 1}));
    EXPECT_EQ(f.set.PutPrmBlock(160, 3, &block), 1);
    const BYTE back[4] = {9, 0, 0, 0};
    EXPECT_EQ(f.set.GetPrmBlock(160, 4, back), 0);
    EXPECT_EQ(f.tempo->m_iVal, 9);

    f.set.SetSetVal(160, 77);
    EXPECT_EQ(f.tempo->m_iVal, 77);
    f.set.UpdateSet(160);

    // No group owns these numbers. Calls with a result return 1 and leave size at -1, and the
    // other two do nothing, so the tempo item keeps 77.
    for (int setNo : {0, 47, 309, 600}) {
        SCOPED_TRACE(setNo);
        size = -1;
        EXPECT_EQ(f.set.GetPrmBlockSize(setNo, &size), 1);
        EXPECT_EQ(size, -1);
        EXPECT_EQ(f.set.PutPrmBlock(setNo, 4, &block), 1);
        EXPECT_EQ(f.set.GetPrmBlock(setNo, 4, back), 1);
        f.set.SetSetVal(setNo, 5);
        f.set.UpdateSet(setNo);
    }
    EXPECT_EQ(f.tempo->m_iVal, 77);
}

TEST(RuleSmithParamSetEdit, SetAndSubroutineTextsOnTheirOwn)
{
    Fixture f;
    std::string text = "before";
    EXPECT_EQ(f.set.GetSetText(160, text), 0);
    // GetSetText replaces what the string held, although Generate itself appends.
    EXPECT_EQ(text, "\n\n#set:160\n");
    text = "before";
    // 161 has an item that refuses and 47 has no group. Both give 1 and leave the string alone.
    EXPECT_EQ(f.set.GetSetText(161, text), 1);
    EXPECT_EQ(f.set.GetSetText(47, text), 1);
    EXPECT_EQ(text, "before");

    EXPECT_EQ(f.set.GetSubText(17, text), 0);
    // Searching backwards from position 0 can match only at the start, so this is a test of the
    // prefix.
    EXPECT_EQ(text.rfind("\n\n#sub:17\n", 0), 0u);
    // Writing a subroutine leaves its number behind as the owning group's current set number.
    EXPECT_EQ(f.set.Velocity().GetSetNo(), 17);
    // Subroutines run from 1 to 29 without 16, so these are the gap and numbers outside the range.
    for (int subNo : {0, 16, 30, -1}) {
        text = "before";
        EXPECT_EQ(f.set.GetSubText(subNo, text), 1) << subNo;
        EXPECT_EQ(text, "before");
    }
}

TEST(RuleSmithParamSetEdit, OrderEntriesAreNamedByNumberAndName)
{
    Fixture f;
    // 160 stands at 53 of the set order, 161 at 54.
    std::string text = "x ";
    f.set.GetOrderSetName(53, text);
    EXPECT_EQ(text, "x 160:InitTempo");
    // For 161 the string is neither extended nor cleared, so the name from the call before is
    // still there.
    f.set.GetOrderSetName(54, text);
    EXPECT_EQ(text, "x 160:InitTempo");
    // 377 is the first zero behind the sets and 599 the last entry, while 600 and -1 lie outside
    // the table. All four clear the string.
    for (int index : {377, 599, 600, -1}) {
        text = "x";
        f.set.GetOrderSetName(index, text);
        EXPECT_EQ(text, "") << index;
    }
}

TEST(RuleSmithParamSetEdit, MasterSetsAndTheSetList)
{
    struct Case {
        int setNo;
        int master;
        int listed;
    };
    // A set that belongs under no other is its own master, as 93 is. Several rows sit on the edge
    // of a range: 199 gives 190 but 200 gives itself, and 458 gives 190 but 459 itself. Being
    // listed does not follow from the master: 1 and 3 are both their own, yet only 3 is listed.
    const Case cases[] = {
        {1, 1, 0},       {2, 2, 1},       {3, 3, 1},       {4, 6, 1},       {6, 6, 1},       {8, 6, 1},
        {9, 190, 1},     {11, 6, 1},      {12, 12, 1},     {18, 190, 1},    {19, 19, 0},     {20, 20, 1},
        {80, 6, 1},      {82, 100, 1},    {88, 118, 1},    {89, 6, 1},      {90, 115, 1},    {91, 116, 1},
        {92, 117, 1},    {93, 93, 0},     {100, 100, 1},   {144, 144, 0},   {145, 145, 0},   {147, 145, 0},
        {149, 145, 0},   {150, 150, 1},   {176, 176, 1},   {177, 190, 1},   {180, 180, 0},   {189, 189, 0},
        {190, 190, 1},   {199, 190, 1},   {200, 200, 1},   {201, 201, 1},   {202, 202, 0},   {295, 295, 0},
        {296, 190, 1},   {300, 190, 1},   {306, 190, 1},   {307, 307, 0},   {452, 190, 1},   {458, 190, 1},
        {459, 459, 0},   {495, 495, 0},   {496, 190, 1},   {499, 190, 1},   {500, 500, 0},   {0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.setNo);
        EXPECT_EQ(CRuleSmithParamSet::GetMasterSet(c.setNo), c.master);
        EXPECT_EQ(CRuleSmithParamSet::InSetList(c.setNo), c.listed);
    }
    // The two conversions undo each other: 13 becomes 7, and 7 becomes 13 again.
    EXPECT_EQ(CRuleSmithParamSet::ConvNumToNoteInfo(13), 7);
    EXPECT_EQ(CRuleSmithParamSet::ConvNoteInfoToNum(7), 13);
}

TEST(RuleSmithParamSetEdit, TheDumpEndsWithANoteOfTheFreeTexts)
{
    struct Case {
        BOOL free;
        BOOL free2;
        bool noted;
    };
    for (const Case c : {Case{0, 0, false}, Case{1, 0, true}, Case{0, 1, true}, Case{1, 1, true}}) {
        SCOPED_TRACE(testing::Message() << c.free << c.free2);
        CRuleSmithParamSet set;
        set.FreeSet().SetOn(c.free);
        set.FreeSet2().SetOn(c.free2);
        std::string text = "dump:\n";
        set.DumpAll(text);
        // DumpAll appends, so the caller's "dump:" line stays in front.
        EXPECT_EQ(text.rfind("dump:\nVelocity\n\tDispStres\tm_bDispOnStrs1\t", 0), 0u);
        EXPECT_NE(text.find("\nCommon\n\tCommon\tm_bCommon\t"), std::string::npos);
        const std::string note = "FreeSetあり\n";
        // The size is compared first because the unsigned subtraction would wrap on a shorter
        // text. The comparison goes by bytes, so the note here and the one DumpAll writes need the
        // same encoding.
        EXPECT_EQ(text.size() > note.size() && text.compare(text.size() - note.size(), note.size(), note) == 0,
                  c.noted);
    }
}

} // namespace
