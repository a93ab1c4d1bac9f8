// The Detail dialog over a page filled in the test, and how its rows show
// and read their values.

#include "GuiTestSupport.h"

#include "app/gui/DetailDlg.h"
#include "app/gui/DetailEditor.h"
#include "app/gui/DetailRowText.h"
#include "app/gui/HelpDlg.h"
#include "app/gui/SpinButton.h"
#include "rulegen/framework/RuleSmithDataLumo.h"
#include "rulegen/framework/RuleSmithEditPage.h"
#include "rulegen/groups/RuleSmithParamSet.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace guitest;

namespace {

// The row conversions are checked first on their own, as tables of inputs and expected results:
// number to text, typed text to number, and number to a count of steps held within limits. The
// later tests drive a whole dialog over a page built by the fixture. There a typed text becomes a
// row's value when TakeRow is called, the row then shows that value in its normal form, and the
// page receives it on accept. Tests that open a modal dialog queue the user's actions beforehand,
// because the opening call does not return until the dialog closes.
TEST(DetailRowTest, ValuesAreShownByKind)
{
    struct Case {
        int kind;
        double value, step;
        int min;
        const char* shown;
    };
    // The step shapes a number's text as well as the value does: 7 with step 1 is bare, 240 with
    // step 10 is padded to five characters, and a step of 0.25 gives two decimals. A key below 0
    // shows as key 0, while an on/off value other than 0 or 1 shows as an empty text.
    const Case cases[] = {
        {kRowNumber, 7, 1.0, 0, "7"},          {kRowNumber, 1.25, 0.25, 0, " 1.25"},
        {kRowNumber, 240, 10, 0, "  240"},     {kRowNumber, 0.005, 0.001, 0, " 0.0050"},
        {kRowKey, 60, 1, 0, "C3(60)"},         {kRowKey, 61, 1, 0, "C#3(61)"},
        {kRowKey, 0, 1, 0, "C-2(0)"},          {kRowKey, -5, 1, 0, "C-2(0)"},
        {kRowKey, 127, 1, 0, "G8(127)"},       {kRowOnOff, 0, 1, 0, "OFF(0)"},
        {kRowOnOff, 1, 1, 0, "ON(1)"},         {kRowOnOff, 2, 1, 0, ""},
        {kRowPower, 8, 2, 1, "8"},             {kRowPower, 0.25, 0.5, 1, "0.250"},
        {kRow32Bit, 5, 1, 0, "00000000000000000000000000000101"},
        {kRowHex4, 255, 1, 0, "00FF"},         {kRowHex6, 0xABCDE, 1, 0, "0ABCDE"},
        {kRowLumoKind, 9, 1, 0, "slide"},      {kRowLumoKind, 42, 1, 0, "AaaLgt"},
        {kRowLumoKind, 43, 1, 0, "not reserved"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        EXPECT_EQ(DetailRow::Format(c.kind, c.value, c.step, c.min), c.shown);
    }
}

TEST(DetailRowTest, TypedTextsAreReadByKind)
{
    struct Case {
        int kind;
        const char* typed;
        bool readable;
        double number;
    };
    // Readable does not mean recognised: "H3", "Slide" with a capital and five digits in a
    // four-digit hex row all succeed with 0. Failure is kept for texts such as "1.2x", an empty
    // number or a binary digit 2.
    const Case cases[] = {
        {kRowNumber, "1.26", true, 1.26},   {kRowNumber, " 1.25", true, 1.25}, {kRowNumber, "1.2x", false, 0},
        {kRowNumber, "", false, 0},         {kRowKey, "C3(60)", true, 60},     {kRowKey, "C3", true, 60},
        {kRowKey, "60", true, 60},          {kRowKey, "c#3", true, 61},        {kRowKey, "E#3", true, 28},
        {kRowKey, "C-2", true, 0},          {kRowKey, "H3", true, 0},          {kRowOnOff, "ON(1)", true, 1},
        {kRowOnOff, "on", true, 1},         {kRowOnOff, "0", true, 0},         {kRowOnOff, "off", true, 0},
        {kRow32Bit, "101", true, 5},        {kRow32Bit, "102", false, 0},      {kRowHex4, "ff", true, 255},
        {kRowHex4, "12345", true, 0},       {kRowHex6, "ABCDEF", true, 0xABCDEF}, {kRowLumoKind, "slide", true, 9},
        {kRowLumoKind, "pckHrm", true, 10}, {kRowLumoKind, "Slide", true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // No case expects -1, so a Read that reports success without storing a number is noticed.
        double number = -1;
        EXPECT_EQ(DetailRow::Read(c.kind, c.typed, 1.0, 0, 127, number), c.readable);
        if (c.readable)
            EXPECT_DOUBLE_EQ(number, c.number);
    }
    // A power row reads the exponent, held to its limits.
    double number = 0;
    // With base 2, 9 lies nearest to the exponent 3, which gives 8.
    ASSERT_TRUE(DetailRow::Read(kRowPower, "9", 2.0, 1, 5, number));
    EXPECT_DOUBLE_EQ(number, 8);
    // 1000 is close to 2 to the 10th, but the exponent stops at 5, which gives 32.
    ASSERT_TRUE(DetailRow::Read(kRowPower, "1000", 2.0, 1, 5, number));
    EXPECT_DOUBLE_EQ(number, 32);
}

TEST(DetailRowTest, ValuesAreHeldToTheStepAndLimits)
{
    struct Case {
        const char* name;
        double number, step;
        int min, max, steps;
    };
    // The limits count steps, not values: 5 / 0.25 is 20 steps, held to 8. Ties move away from
    // zero, so 1.125 / 0.25 = 4.5 becomes 5 and -1.5 becomes -2. With a minimum of 5 above a
    // maximum of 4, the result is 4.
    const Case cases[] = {
        {"nearest step", 1.26, 0.25, 0, 8, 5}, {"half away from zero", 1.125, 0.25, 0, 8, 5},
        {"negative half", -0.375, 0.25, -8, 8, -2}, {"below the minimum", -1, 0.25, 0, 8, 0},
        {"above the maximum", 5, 0.25, 0, 8, 8}, {"maximum wins", 3, 1, 5, 4, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(DetailRow::Steps(kRowNumber, c.number, c.step, c.min, c.max), c.steps);
    }
    // Value turns a step count back into a number: 5 * 0.25 here, but 2 to the power 3 for a power
    // row.
    EXPECT_DOUBLE_EQ(DetailRow::Value(kRowNumber, 5, 0.25), 1.25);
    EXPECT_EQ(DetailRow::Steps(kRowPower, 8, 2, 0, 10), 3);
    EXPECT_DOUBLE_EQ(DetailRow::Value(kRowPower, 3, 2), 8);
}

class DetailDlgTest : public ::testing::Test {
protected:
    // The maximum is passed before the minimum. For Depth it is 8 steps of 0.25, so the largest
    // value the row can hold is 2.0. Just the first row gets a help text; the others stay empty.
    DetailDlgTest()
    {
        page.SetGroupName("Vibrato");
        page.SetSetName("VibTemplate");
        page.SetDescription("Vibrato from a library template.");
        page.SetExpNum(0, 1.0, 8, 0, 0.25, "Depth");
        page.SetExpKey(1, 48, "LowKey");
        page.SetExpLumoKind(2, 0, "Layer");
        page.SetSrchNum(0, 3, 10, 1, 1.0, "Count");
        help[0] = "How deep the vibrato goes.";
        page.BindDescriptions(help, srchHelp, libHelp);
        page.m_strLibName = "vib01.mid";
        page.m_iTitleFlag = 1;
    }
    // setText does not raise the line edit's editingFinished signal, so the row has to be taken
    // explicitly.
    void Type(CDetailDlg& dialog, int row, const char* text)
    {
        dialog.RowEdit(row)->setFocus();
        dialog.RowEdit(row)->setText(text);
        dialog.TakeRow(row);
    }

    CRuleSmithParamSet set;
    CRuleSmithEditPage page;
    std::array<std::string, CRuleSmithEditPage::kExpRows> help{};
    std::array<std::string, CRuleSmithEditPage::kSrchRows> srchHelp{};
    std::string libHelp = "The template file.";
};

TEST_F(DetailDlgTest, RowsShowTheirValuesAndHideWithoutLimits)
{
    CDetailDlg dialog(nullptr, set, page);
    // isVisible() is true only when the parent window is shown too, so the checks for visible rows
    // need this.
    dialog.show();
    EXPECT_TRUE(dialog.IsRowShown(0));
    EXPECT_TRUE(dialog.RowEdit(0)->isVisible());
    EXPECT_FALSE(dialog.IsRowShown(5)); // maximum and minimum 0
    EXPECT_FALSE(dialog.RowEdit(5)->isVisible());
    EXPECT_TRUE(dialog.RowEdit(20)->isVisible()); // the first search row
    EXPECT_EQ(dialog.RowEdit(0)->text(), QStringLiteral(" 1.00"));
    EXPECT_EQ(dialog.RowEdit(1)->text(), QStringLiteral("C2(48)"));
    EXPECT_EQ(dialog.RowEdit(2)->text(), QStringLiteral("open"));
    EXPECT_EQ(dialog.LibraryEdit()->text(), QStringLiteral("vib01.mid"));
    EXPECT_TRUE(dialog.LibraryEdit()->isVisible());
    EXPECT_TRUE(dialog.TitleBox()->isChecked());
    EXPECT_EQ(dialog.TitleBox()->text(), QStringLiteral("VibTemplate"));
    EXPECT_FALSE(dialog.QuickEditBox()->isVisible());
    Shot(dialog, "detail");
}

TEST_F(DetailDlgTest, TypedValuesAreQuantisedAndOkWritesThePageBack)
{
    CDetailDlg dialog(nullptr, set, page);
    dialog.show();
    // 1.26 / 0.25 is 5.04, which rounds to 5 steps.
    Type(dialog, 0, "1.26");
    EXPECT_EQ(dialog.RowEdit(0)->text(), QStringLiteral(" 1.25"));
    Type(dialog, 0, "abc"); // not a number: the last accepted text comes back
    EXPECT_EQ(dialog.RowEdit(0)->text(), QStringLiteral(" 1.25"));
    for (const char* key : {"C3(60)", "C3", "60"}) {
        SCOPED_TRACE(key);
        Type(dialog, 1, key);
        EXPECT_EQ(dialog.RowEdit(1)->text(), QStringLiteral("C3(60)"));
    }
    Type(dialog, 20, "12"); // above the maximum of 10
    EXPECT_EQ(dialog.RowEdit(20)->text(), QStringLiteral("10"));
    EXPECT_DOUBLE_EQ(page.m_exp[0].value, 1.0); // nothing written yet

    dialog.TitleBox()->setChecked(false);
    dialog.LibraryEdit()->setText("vib02.mid");
    dialog.accept();
    EXPECT_DOUBLE_EQ(page.m_exp[0].value, 1.25);
    EXPECT_DOUBLE_EQ(page.m_exp[1].value, 60);
    // Dialog row 20 is written to search row 0 of the page.
    EXPECT_DOUBLE_EQ(page.m_srch[0].value, 10);
    EXPECT_EQ(page.m_iTitleFlag, 0);
    EXPECT_EQ(page.GetLibName(), "vib02.mid");
}

TEST_F(DetailDlgTest, CancelKeepsThePageAsItWasOnceOpen)
{
    // 1.1 / 0.25 is 4.4, so 4 steps remain. Opening the dialog is enough to round the page's
    // value, and cancelling drops the typed 2 but not this rounding.
    page.m_exp[0].value = 1.1; // shown as 1.10, read back as 1.00
    CDetailEditor editor;
    ModalActor user;
    user.Then<CDetailDlg>("the detail dialog, to be cancelled", [&](CDetailDlg& dialog) {
        dialog.RowEdit(0)->setText("2");
        dialog.TakeRow(0);
        dialog.reject();
    });
    EXPECT_FALSE(editor.EditPage(set, page));
    EXPECT_DOUBLE_EQ(page.m_exp[0].value, 1.0);
    EXPECT_DOUBLE_EQ(page.m_exp[1].value, 48);

    user.Then<CDetailDlg>("the detail dialog, to be confirmed by Enter", [&](CDetailDlg& dialog) {
        dialog.RowEdit(0)->setText("2");
        dialog.TakeRow(0);
        QTest::keyClick(dialog.RowEdit(0), Qt::Key_Return); // Enter also presses OK
    });
    EXPECT_TRUE(editor.EditPage(set, page));
    EXPECT_DOUBLE_EQ(page.m_exp[0].value, 2.0);
}

TEST_F(DetailDlgTest, TheArticulationRowStepsOnlyThroughKindsTheLayerTableUses)
{
    CRuleSmithDataLumo& lumo = set.Lumo();
    // Every slot is unchecked first, so that the kinds offered come from the three slots set
    // below.
    for (int slot = 0; slot < CRuleSmithDataLumo::kSlots; ++slot)
        lumo.SetChkLumo(slot, 0);
    const int kinds[] = {0, 6, 9};
    for (int slot = 0; slot < 3; ++slot) {
        lumo.SetChkLumo(slot, 1);
        lumo.SetCmbLumo(slot, kinds[slot]);
    }
    lumo.SetCmbLumo(3, 7); // not checked: not offered
    CDetailDlg dialog(nullptr, set, page);
    QStringList seen{dialog.RowEdit(2)->text()};
    for (int i = 0; i < 3; ++i) {
        dialog.SpinRow(2, -1);
        seen << dialog.RowEdit(2)->text();
    }
    // A spin of -1 moves to the next higher kind in use. Kind 7 is skipped between dead and slide,
    // and the last spin stays on slide instead of wrapping round to open.
    EXPECT_EQ(seen, (QStringList{"open", "dead", "slide", "slide"}));
    dialog.SpinRow(2, 1);
    EXPECT_EQ(dialog.RowEdit(2)->text(), QStringLiteral("dead"));
}

TEST_F(DetailDlgTest, QuestionMarksShowTheRowsHelpText)
{
    CDetailDlg dialog(nullptr, set, page);
    for (const auto& [button, text] : std::vector<std::pair<QPushButton*, QString>>{
             {dialog.RowHelp(0), "How deep the vibrato goes."},
             {dialog.RowHelp(1), ""},
             {dialog.LibraryHelp(), "The template file."}}) {
        ModalActor user;
        // This start value tells a help dialog that opened with an empty text, as for row 1, from
        // one that never opened.
        QString shown = "none";
        user.Then<CHelpDlg>("the help text", [&](CHelpDlg& help) {
            shown = help.GetText();
            if (shown.startsWith("How"))
                Shot(help, "help");
            // Closing the help dialog lets the click below return, so the text can be compared.
            help.accept();
        });
        button->click();
        EXPECT_EQ(shown, text);
    }
}

} // namespace
