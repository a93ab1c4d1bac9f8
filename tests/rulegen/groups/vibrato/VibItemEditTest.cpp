// What a parameter editor reaches of the vibrato items: the Detail page rows
// and the packed byte block of each item class.

#include "platform/Archive.h"
#include "rulegen/framework/RuleSmithEditPage.h"
#include "rulegen/groups/RuleSmithGroups.h"
#include "rulegen/groups/RuleSmithParamSet.h"
#include "rulegen/groups/vibrato/VibExec.h"
#include "rulegen/groups/vibrato/VibFb.h"
#include "rulegen/groups/vibrato/VibGeneral.h"
#include "rulegen/groups/vibrato/VibGlis2Poly.h"
#include "rulegen/groups/vibrato/VibGlisMono.h"
#include "rulegen/groups/vibrato/VibSmfFree.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>

namespace {

// Takes each vibrato item class through the ways its parameters leave and re-enter an item: the
// packed byte block, the Detail page, and access by number through the parameter set. The common
// pattern is to change an item, write it out, read it back and compare the serialized bytes, since
// those cover the stored members in one go. A table of factories supplies a fresh item per class.
// Block sizes depend on the length of the template name, so they must be asked for again after
// that name changes.
std::vector<uint8_t> Stored(CVibRule& item)
{
    Archive out;
    item.Serialize(out);
    return out.takeBytes();
}

// Every stored member changed from its default.
void ChangeRule(CVibRule& r)
{
    // Flipped, not set, because the kinds do not share one default for the switch; a fixed value
    // could leave some of them unchanged.
    r.m_bOn = !r.m_bOn;
    r.m_dMl = 1.5;
    r.m_dTs = 2.5;
    r.m_dRnd = 3.5;
    r.m_byKsc = 99;
    r.m_dKsd = 0.5;
    r.m_cTimeAfct = 0;
    r.m_bSmf = 0;
    r.m_strSmf = "mine.mid";
    r.m_dGTime = 4.5;
    r.m_dSt = 5.5;
    r.m_dEt = 6.5;
    r.m_dAt = 7.5;
    r.m_iVal = 1;
    // The casts give null for other classes, so each kind gets only the extra members it has. The
    // two glissandos each need their own branch for m_dExMl.
    if (auto* m = dynamic_cast<CVibGlisMono*>(&r)) {
        m->m_dExMl = 8.5;
        m->m_cPhsChk = 1;
    }
    if (auto* p = dynamic_cast<CVibGlis2Poly*>(&r))
        p->m_dExMl = 9.5;
    if (auto* f = dynamic_cast<CVibFb*>(&r)) {
        f->m_dSTime = 10.5;
        f->m_dFadeOutTime = 11.5;
        f->m_dFadeInTime = 12.5;
    }
}

// One item class under test. The factory returns a new item with default values each time, so one
// item can be written and another read into.
struct Kind {
    const char* name;
    std::function<std::unique_ptr<CVibRule>()> make;
    int defaultSize;  // of the byte block, with the default template name
};

// Sizes are the fixed part plus the length of the name. For the general item 75 is 42 bytes before
// the name, its zero byte and four times of 8 bytes. The glissando adds a level and one flag byte
// (84), the two-note one a level (83), and the feedback item three times (99).
const Kind kKinds[] = {
    {"general", [] { return std::make_unique<CVibGeneral>(); }, 75 + 12},
    {"glissando", [] { return std::make_unique<CVibGlisMono>(); }, 84 + 12},
    {"two-note glissando", [] { return std::make_unique<CVibGlis2Poly>(); }, 83 + 12},
    {"feedback", [] { return std::make_unique<CVibFb>(); }, 99 + 12},
    {"hand-set", [] { return std::make_unique<CVibExec>(); }, 53 + 12},
    {"conversion", [] { return std::make_unique<CVibConv>(); }, 53 + 11},
    {"phrase file", [] { return std::make_unique<CVibSmfFree>(); }, 13 + 8},
};

TEST(VibItemEdit, TheByteBlockCarriesEveryStoredMemberAndRefusesAShortBlock)
{
    for (const Kind& k : kKinds) {
        SCOPED_TRACE(k.name);
        auto item = k.make();
        // An impossible size, so a call that reports success without filling it in fails the next
        // comparison.
        int size = -1;
        EXPECT_EQ(item->GetPrmBlockSize(&size), 0);
        EXPECT_EQ(size, k.defaultSize);

        ChangeRule(*item);
        // Asked for again because the name is now "mine.mid" with 8 characters: the general item
        // shrinks from 87 to 83 bytes.
        ASSERT_EQ(item->GetPrmBlockSize(&size), 0);
        // The filler is not zero, so a field that PutPrmBlock skipped would not pass for one that
        // was written as 0.
        std::vector<BYTE> bytes(size_t(size), 0xEE);
        BYTE* block = bytes.data();
        EXPECT_EQ(item->PutPrmBlock(size, &block), 0);
        auto back = k.make();
        EXPECT_EQ(back->GetPrmBlock(size, bytes.data()), 0);
        EXPECT_EQ(Stored(*back), Stored(*item));

        // One byte short: the last field neither written nor read.
        EXPECT_EQ(item->PutPrmBlock(size - 1, &block), 1);
        auto partial = k.make();
        EXPECT_EQ(partial->GetPrmBlock(size - 1, bytes.data()), 1);
    }
}

TEST(VibItemEdit, TheGlissandosKeepTheirOwnMembersAtTheEndOfTheBlock)
{
    CVibGlisMono mono;
    mono.m_dExMl = 0.25;
    mono.m_cPhsChk = -3;
    int size = 0;
    mono.GetPrmBlockSize(&size);
    std::vector<BYTE> bytes(static_cast<size_t>(size));
    BYTE* block = bytes.data();
    ASSERT_EQ(mono.PutPrmBlock(size, &block), 0);
    double level = 0;
    // The level takes the 8 bytes before the final flag byte: in a block of 96 it starts at 87.
    // That offset is not aligned for a double, so the bytes are copied out, not read through a
    // cast pointer.
    std::memcpy(&level, &bytes[size_t(size) - 9], 8);
    EXPECT_EQ(level, 0.25);
    // The block holds unsigned bytes, and -3 is stored as 253; the cast brings the sign back.
    EXPECT_EQ(int8_t(bytes.back()), -3);
    // The template name ends in a zero byte before the times.
    const size_t name = 4 + 8 + 8 + 1 + 8 + 8 + 1 + 4;
    // The name starts at byte 42 and the string stops at its zero byte, 54. Four times of 8 bytes
    // from 55 on lead exactly to the level at 87.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&bytes[name])), "Vib3-g02.mid");
}

TEST(VibItemEdit, TheDetailPageShowsEachMemberOnItsRow)
{
    // The flag picks the table on the page: the search rows if true, the expression rows if not.
    // The same row number therefore means different things in the two.
    struct Row {
        const char* kind;
        bool search;
        int row;
        double value;
        int max, min;
        double step;
        BYTE type;
    };
    struct Case {
        const char* name;
        std::function<std::unique_ptr<CVibRule>()> make;
        std::vector<Row> rows;
    };
    // Rows are not shared across kinds: attack is row 9 for the general item but row 7 for the
    // hand-set one, and row 7 is the fall level or the layer start elsewhere. The tempo switch
    // likewise sits on search row 1 or 3.
    const Case cases[] = {
        {"general", [] { return std::make_unique<CVibGeneral>(); },
         {{"start", false, 0, 0.48, 1000, 0, 0.01, kRowNumber},
          {"end", false, 1, 0.17, 1000, 0, 0.01, kRowNumber},
          {"depth", false, 2, 100, 500, 0, 1, kRowNumber},
          {"random", false, 3, 10, 500, 0, 1, kRowNumber},
          {"key", false, 4, 47, 127, 0, 1, kRowKey},
          {"slope", false, 5, 0.001, 100, 0, 0.001, kRowNumber},
          {"speed", false, 6, 100, 500, 1, 1, kRowNumber},
          {"attack", false, 9, 2.3, 1000, 0, 0.01, kRowNumber},
          {"minimum length", true, 0, 1.8, 1000, 0, 0.01, kRowNumber},
          {"tempo", true, 1, 1, 1, 0, 1, kRowOnOff}}},
        {"glissando", [] { return std::make_unique<CVibGlisMono>(); },
         {{"fall level", false, 7, 70, 500, 0, 1, kRowNumber},
          {"tempo", true, 3, 1, 1, 0, 1, kRowOnOff},
          {"phrase checks", true, 4, 0, 1, 0, 1, kRowOnOff}}},
        {"two-note glissando", [] { return std::make_unique<CVibGlis2Poly>(); },
         {{"fall level", false, 7, 10, 500, 0, 1, kRowNumber}, {"tempo", true, 3, 1, 1, 0, 1, kRowOnOff}}},
        {"feedback", [] { return std::make_unique<CVibFb>(); },
         {{"layer start", false, 7, 4, 1000, 0, 0.01, kRowNumber},
          {"fade-out", false, 10, 8, 1000, 0, 0.01, kRowNumber},
          {"fade-in", false, 11, 4, 1000, 0, 0.01, kRowNumber},
          {"tempo", true, 1, 1, 1, 0, 1, kRowOnOff}}},
        {"hand-set", [] { return std::make_unique<CVibExec>(); },
         {{"start", false, 0, 0.125, 1000, 0, 0.01, kRowNumber},
          {"depth", false, 2, 15, 500, 0, 1, kRowNumber},
          {"speed", false, 6, 85, 500, 1, 1, kRowNumber},
          {"attack", false, 7, 0.083, 1000, 0, 0.01, kRowNumber},
          {"release", false, 8, 0.083, 1000, 0, 0.01, kRowNumber},
          {"hand flag", false, 19, 0, 1, 0, 1, kRowOnOff}}},
        {"phrase file", [] { return std::make_unique<CVibSmfFree>(); },
         {{"hand flag", false, 19, 0, 1, 0, 1, kRowOnOff}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto item = c.make();
        CRuleSmithEditPage page;
        item->PrmToPage(&page);
        EXPECT_EQ(page.m_iTitleFlag, item->m_bOn);
        EXPECT_EQ(page.m_iLibValue, 1);
        EXPECT_EQ(page.GetLibName(), item->m_strSmf);
        for (const Row& r : c.rows) {
            SCOPED_TRACE(r.kind);
            const auto& row = r.search ? page.m_srch[size_t(r.row)] : page.m_exp[size_t(r.row)];
            EXPECT_EQ(row.value, r.value);
            EXPECT_EQ(row.max, r.max);
            EXPECT_EQ(row.min, r.min);
            EXPECT_EQ(row.step, r.step);
            EXPECT_EQ(row.kind, r.type);
        }

        // Read back unchanged, the page leaves the item as it was; changed,
        // it reaches the members.
        const std::vector<uint8_t> before = Stored(*item);
        // Guards against loss on the way through the page: opening and closing it without an edit
        // must leave the stored bytes the same.
        item->PageToPrm(&page, 0);
        EXPECT_EQ(Stored(*item), before);
        page.m_iTitleFlag = !item->m_bOn;
        page.m_strLibName = "edited.mid";
        item->PageToPrm(&page, 0);
        EXPECT_NE(Stored(*item), before);
        EXPECT_EQ(item->m_strSmf, "edited.mid");

        // Each row reaches its own member: changed on the page and read
        // back, the next page shows it changed.
        for (const Row& r : c.rows) {
            SCOPED_TRACE(r.kind);
            // The return type is spelled out because a deduced one would be a plain double, and
            // the assignment through rowOf below needs a reference into the page.
            const auto rowOf = [&r](CRuleSmithEditPage& p) -> double& {
                return r.search ? p.m_srch[size_t(r.row)].value : p.m_exp[size_t(r.row)].value;
            };
            // Switches flip between 0 and 1, other rows move up by one step, for example 0.48 to
            // 0.49 or key 47 to 48. The result stays inside the row's range, and the key stays
            // whole, so nothing is cut off.
            const double changed = r.type == kRowOnOff ? 1 - r.value : r.value + r.step;
            // A fresh page for each row carries exactly one change. Earlier changes stay in the
            // item, but every row is visited once and so still holds its default when its turn
            // comes.
            CRuleSmithEditPage edit;
            item->PrmToPage(&edit);
            rowOf(edit) = changed;
            item->PageToPrm(&edit, 0);
            CRuleSmithEditPage shown;
            item->PrmToPage(&shown);
            EXPECT_EQ(rowOf(shown), changed);
        }
    }
}

TEST(VibItemEdit, WholeNumberRowsAreCutTowardZero)
{
    CVibGlisMono mono;
    CRuleSmithEditPage page;
    mono.PrmToPage(&page);
    // Rounding would give 61 here and 1 for the 0.7 below; the expected 60 and 0 tell cutting from
    // rounding.
    page.m_exp[4].value = 60.9;
    page.m_srch[3].value = 0.7;
    page.m_srch[4].value = 1.2;
    mono.PageToPrm(&page, 0);
    EXPECT_EQ(mono.m_byKsc, 60);
    EXPECT_EQ(mono.m_cTimeAfct, 0);
    EXPECT_EQ(mono.m_cPhsChk, 1);

    CVibExec exec;
    // The page still holds the glissando's values and must be filled from this item before
    // anything is read back into it.
    exec.PrmToPage(&page);
    page.m_exp[19].value = 1;
    exec.PageToPrm(&page, 0);
    EXPECT_EQ(exec.m_iVal, 1);
}

TEST(VibItemEdit, TheSetReachesTheItemsByNumber)
{
    CRuleSmithParamSet set;
    int size = 0;
    EXPECT_EQ(set.GetPrmBlockSize(106, &size), 0);
    EXPECT_EQ(size, 83 + 12);
    std::vector<BYTE> bytes(static_cast<size_t>(size));
    BYTE* block = bytes.data();
    EXPECT_EQ(set.PutPrmBlock(106, size, &block), 0);
    // The block was written while the depth was 40. Reading it back has to undo this 1, which
    // shows that both calls reach the same item.
    set.Vibrato().Item(106)->m_dMl = 1;
    EXPECT_EQ(set.GetPrmBlock(106, size, bytes.data()), 0);
    EXPECT_EQ(set.Vibrato().Item(106)->m_dMl, 40);
    set.SetSetVal(435, 1);
    EXPECT_EQ(set.Vibrato().Item(435)->m_iVal, 1);
}

} // namespace
