// The dialogs the core asks through the window's UI, the number prompt and
// the engine error dialog.

#include "GuiTestSupport.h"

#include "app/gui/ContinueDlg.h"
#include "app/gui/ConvFolderDlg.h"
#include "app/gui/ModelSelDlg.h"
#include "app/gui/PromptDlg.h"
#include "app/gui/PromptWindow.h"
#include "app/gui/QtAppUi.h"
#include "app/gui/QuarnErrDlgWindow.h"
#include "app/gui/SpinButton.h"
#include "engine/work/QuarnContext.h"
#include "engine/work/QuarnErr.h"
#include "song/DocumentApp.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

using namespace guitest;

namespace {

// Puts the questions of CQtAppUi, CPromptWindow and CQuarnErr on screen and answers them as a user
// would. A modal call returns only when its box closes, so a test first queues an act with
// ModalActor::Then and then makes the call. The act runs from a timer inside the box's own event
// loop, copies what it sees into locals and presses a button; the answer and the locals are
// compared once the call is back. Two of the number prompt tests use show() instead and need no
// actor. ButtonNamed finds a button by its label and gives null when none has it.
QAbstractButton* ButtonNamed(QWidget& dialog, const QString& text)
{
    // text() returns a copy, so taking the mnemonic ampersand out leaves the real label alone:
    // "&Cancel" is found as "Cancel".
    for (QAbstractButton* b : dialog.findChildren<QAbstractButton*>())
        if (b->text().remove(QLatin1Char('&')) == text)
            return b;
    return nullptr;
}

TEST(AppUiTest, MessageBoxesHaveTheButtonsAndIconOfTheirTypeAndAnswerTheButtonPressed)
{
    struct Case {
        const char* name;
        UINT type;
        QMessageBox::Icon icon;
        QMessageBox::StandardButton press;
        int answer;
    };
    // The low hex digit picks the buttons and the next one the icon: 0x34 is 0x30, exclamation,
    // plus 4, Yes/No. 0x05 has no icon digit, so the box must show no icon. The bare 4 is the
    // Win32 answer number for Retry.
    const Case cases[] = {
        {"stop, OK", 0x10, QMessageBox::Critical, QMessageBox::Ok, DialogAnswer::Ok},
        {"question, Yes/No/Cancel: No", 0x23, QMessageBox::Question, QMessageBox::No, DialogAnswer::No},
        {"exclamation, Yes/No: Yes", 0x34, QMessageBox::Warning, QMessageBox::Yes, DialogAnswer::Yes},
        {"information, OK/Cancel: Cancel", 0x41, QMessageBox::Information, QMessageBox::Cancel, DialogAnswer::Cancel},
        {"Retry/Cancel: Retry", 0x05, QMessageBox::NoIcon, QMessageBox::Retry, 4},
    };
    CQtAppUi ui;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ModalActor user;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QString caption, text;
        user.Then<QMessageBox>("the message box", [&](QMessageBox& box) {
            icon = box.icon();
            caption = box.windowTitle();
            text = box.text();
            // A failed ASSERT leaves only this lambda. The box would then stay open until
            // UnansweredBoxGuard closes it, and the outer call would still return.
            ASSERT_NE(box.button(c.press), nullptr);
            box.button(c.press)->click();
        });
        // The name carries markup on purpose: the text must reach the box unchanged, neither
        // stripped nor escaped.
        EXPECT_EQ(ui.MessageBox("File <b>x</b>.mid", c.type), c.answer);
        EXPECT_EQ(icon, c.icon);
        EXPECT_EQ(caption, QStringLiteral("VOLANTR1_3"));
        EXPECT_EQ(text, QStringLiteral("File <b>x</b>.mid"));
    }
}

TEST(AppUiTest, ConvertFolderIsConfirmedWithSkipErrorsTicked)
{
    CQtAppUi ui;
    struct Case {
        const char* name;
        bool untick;
        const char* press;
        bool confirmed;
        bool skip;
    };
    // The skip value of the cancelled case is not compared; it only sets the value the variable
    // starts with.
    const Case cases[] = {
        {"as it opens", false, "Convert", true, true},
        {"box cleared", true, "Convert", true, false},
        {"cancelled", false, "Cancel", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ModalActor user;
        bool tickedAtFirst = false;
        user.Then<CConvFolderDlg>("the folder conversion's confirmation", [&](CConvFolderDlg& dialog) {
            tickedAtFirst = dialog.SkipErrorsBox()->isChecked();
            EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Confirmation"));
            // The click goes near the left edge, on the tick itself, since the middle of a wide
            // check box can lie outside the part that reacts.
            if (c.untick)
                QTest::mouseClick(dialog.SkipErrorsBox(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
            Shot(dialog, c.untick ? "convert-folder-untick" : "convert-folder");
            ButtonNamed(dialog, c.press)->click();
        });
        // Starts as the opposite of the expected value, so a call that confirms without writing
        // the flag fails. With "as it opens" it goes in false and must come out true, which also
        // shows that the box opens ticked whatever is passed in.
        bool skip = !c.skip;
        EXPECT_EQ(ui.AskConvertFolder(skip), c.confirmed);
        EXPECT_TRUE(tickedAtFirst);
        if (c.confirmed)
            EXPECT_EQ(skip, c.skip);
    }
}

TEST(AppUiTest, WhichModelAnswersOnlyAChosenName)
{
    CQtAppUi ui;
    struct Case {
        const char* name;
        std::vector<std::string> models;
        int choose; // -1: leave the selection
        bool ok;
        std::string chosen;
    };
    // A choice of -2 presses Esc. OK with the selection left alone still confirms but answers an
    // empty name, even with models in the list; an empty list can be confirmed too.
    const Case cases[] = {
        {"OK at once", {"ULBRIN90", "PELMO-50"}, -1, true, ""},
        {"second chosen", {"ULBRIN90", "PELMO-50"}, 1, true, "PELMO-50"},
        {"no model loaded", {}, -1, true, ""},
        {"Esc", {"ULBRIN90"}, -2, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ModalActor user;
        int items = -1;
        user.Then<CModelSelDlg>("the model choice", [&](CModelSelDlg& dialog) {
            // Counted inside the act, because the dialog is only there while the call runs. The -1
            // it starts from differs from the count of an empty list, so an act that did not run
            // shows up.
            items = dialog.ModelList()->count();
            if (c.choose >= 0)
                dialog.ModelList()->setCurrentIndex(c.choose);
            if (c.choose == -2)
                QTest::keyClick(&dialog, Qt::Key_Escape);
            else
                ButtonNamed(dialog, "OK")->click();
        });
        // A marker no case expects: a confirmed call has to overwrite it, even when the answer is
        // an empty name.
        std::string chosen = "unchanged";
        EXPECT_EQ(ui.ChooseModel(c.models, chosen), c.ok);
        EXPECT_EQ(items, static_cast<int>(c.models.size()));
        if (c.ok)
            EXPECT_EQ(chosen, c.chosen);
    }
}

TEST(AppUiTest, TheContinueQuestionShowsItsTextAndAnswersContinueOrCancel)
{
    CQtAppUi ui;
    for (const char* press : {"Continue", "Cancel"}) {
        ModalActor user;
        QString text;
        user.Then<CContinueDlg>("the continue question", [&](CContinueDlg& dialog) {
            text = dialog.GetMessage();
            ButtonNamed(dialog, press)->click();
        });
        // The text goes in with CR LF line ends and must be shown with plain LF. Continue answers
        // Ok, so callers compare with the same value as for a message box.
        EXPECT_EQ(ui.AskContinue("This file may be GS song.\r\nThis application does not work well for GS song."),
                  std::string(press) == "Continue" ? DialogAnswer::Ok : DialogAnswer::Cancel);
        EXPECT_EQ(text, QStringLiteral("This file may be GS song.\nThis application does not work well for GS song."));
    }
}

TEST(AppUiTest, FileFiltersMatchEitherCase)
{
    // The text is pairs of description and pattern parted by bars. The pattern, not the bracketed
    // part of the description, decides the result: "*.MID" is kept first and its lower-case twin
    // added, while "*.*" has no other case and stays single.
    EXPECT_EQ(CQtAppUi::NameFilters("SMF file (*.mid)|*.MID|All files(*.*)|*.*||"),
              (QStringList{"SMF file (*.MID *.mid)", "All files (*.*)"}));
    EXPECT_EQ(CQtAppUi::NameFilters("SMF format0 file (*.mid)|*.mid|XF file (*.mid)|*.mid||"),
              (QStringList{"SMF format0 file (*.mid *.MID)", "XF file (*.mid *.MID)"}));
}

TEST(AppUiTest, FileOpenStartsWithTheFilterChosenLastAndAnswersTheChoice)
{
    ScratchFolder folder;
    folder.Write("Song.MID", {'M', 'T', 'h', 'd'});
    CQtAppUi ui;
    struct Case {
        const char* name;
        int filterIndex;
        const char* extension;
        const char* shownFilter;
    };
    // The filter index counts from 1, and 0 means nothing was chosen yet and falls back to the
    // first filter. Index 2 therefore opens on "All files".
    const Case cases[] = {
        {"first", 0, "mid", "SMF file (*.MID *.mid)"},
        {"All files last time", 2, "", "All files (*.*)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ModalActor user;
        QString shown, suffix;
        user.Then<QFileDialog>("the file-open dialog", [&](QFileDialog& dialog) {
            shown = dialog.selectedNameFilter();
            suffix = dialog.defaultSuffix();
            EXPECT_EQ(dialog.directory().absolutePath(), folder.Q());
            // Both cases switch to the first filter before accepting, so the answered index must
            // be 1 even where the dialog opened with 2: it reports the filter at closing, not the
            // one requested.
            dialog.selectNameFilter("SMF file (*.MID *.mid)");
            dialog.selectFile(folder.Q("Song.MID"));
            // accept() is protected in QFileDialog but public in QDialog; the call through the
            // base is virtual and still runs the file dialog's own version.
            static_cast<QDialog&>(dialog).accept();
        });
        OpenFileRequest request{folder.path.string(), "SMF file (*.mid)|*.MID|All files(*.*)|*.*||", c.extension,
                                c.filterIndex};
        SaveAsChoice choice;
        ASSERT_TRUE(ui.AskOpenFile(request, choice));
        EXPECT_EQ(shown, QString(c.shownFilter));
        EXPECT_EQ(suffix, QString(c.extension));
        EXPECT_EQ(fs::path(choice.path), folder.path / "Song.MID");
        EXPECT_EQ(choice.filterIndex, 1);
    }
}

TEST(AppUiTest, TheFolderBrowserAnswersAnExistingFolderOrNothing)
{
    ScratchFolder folder;
    fs::create_directories(folder.path / "songs");
    CQtAppUi ui;
    ModalActor user;
    QString title;
    user.Then<QFileDialog>("the folder browser", [&](QFileDialog& dialog) {
        title = dialog.windowTitle();
        EXPECT_EQ(dialog.directory().absolutePath(), folder.Q());
        // Moves into the subfolder without selecting anything in it, so the answer has to be the
        // folder entered, not the one the browser started in.
        dialog.setDirectory(folder.Q("songs"));
        static_cast<QDialog&>(dialog).accept();
    });
    QString chosen;
    EXPECT_TRUE(ui.BrowseForFolder(folder.Q(), chosen));
    EXPECT_EQ(title, QStringLiteral("Please choose a folder."));
    EXPECT_EQ(fs::path(chosen.toStdString()), folder.path / "songs");

    user.Then<QFileDialog>("the folder browser, to be cancelled", [&](QFileDialog& dialog) { dialog.reject(); });
    EXPECT_FALSE(ui.BrowseForFolder(folder.Q(), chosen));
    // The variable still held the "songs" path from the first round, so this shows that cancelling
    // empties it.
    EXPECT_TRUE(chosen.isEmpty());
}

TEST(PromptTest, TypedNumbersAreHeldToTheRangeAndEnterNeverCloses)
{
    struct Case {
        const char* typed;
        int value;
        const char* shown;
    };
    // Input that is not wholly a number counts as 0: "4x" does not become 4. A leading blank and a
    // plus sign are accepted. The empty case types nothing, so the selected 0 stays in the field.
    const Case cases[] = {
        {"-5", 0, "0"}, {"99", 10, "10"}, {"7", 7, "7"}, {" +3", 3, "3"}, {"4x", 0, "0"}, {"", 0, "0"}, {"-", 0, "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        QWidget parent;
        CPromptDlg dialog(&parent, "Please input a number.", true, 10, 0, 120);
        dialog.show();
        // The range 0-10 does not hold 120: the field starts at the minimum.
        EXPECT_EQ(dialog.Edit()->text(), QStringLiteral("0"));
        // The old text is selected so that the first key replaces it; otherwise "7" would be added
        // to the 0 already there.
        dialog.Edit()->setFocus();
        dialog.Edit()->selectAll();
        QTest::keyClicks(dialog.Edit(), c.typed);
        // Return takes over the typed number and rewrites the field, so "99" becomes 10, but the
        // dialog must stay open.
        QTest::keyClick(dialog.Edit(), Qt::Key_Return);
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(dialog.GetValue(), c.value);
        EXPECT_EQ(dialog.Edit()->text(), QString(c.shown));
    }
}

TEST(PromptTest, SpinsStopAtTheLimitsAndEnterOnOkDoesNotPressIt)
{
    QWidget parent;
    // The maximum comes before the minimum, then the starting value: 10 to 300, starting at 120.
    CPromptDlg dialog(&parent, "Please input standard tempo.", true, 300, 10, 120);
    dialog.show();
    EXPECT_EQ(dialog.GetValue(), 120);
    emit dialog.Spin()->DeltaPos(-1); // the upper arrow raises
    EXPECT_EQ(dialog.GetValue(), 121);
    emit dialog.Spin()->DeltaPos(1);
    emit dialog.Spin()->DeltaPos(1);
    EXPECT_EQ(dialog.GetValue(), 119);
    // Return settles the value at the maximum first, so the raise that follows has to leave 300
    // and must not take the focus from OK.
    dialog.Edit()->setText("300");
    QTest::keyClick(dialog.Edit(), Qt::Key_Return);
    dialog.OkButton()->setFocus();
    emit dialog.Spin()->DeltaPos(-1);
    EXPECT_EQ(dialog.Edit()->text(), QStringLiteral("300"));
    EXPECT_EQ(dialog.focusWidget(), dialog.OkButton());
    QTest::keyClick(dialog.OkButton(), Qt::Key_Return);
    EXPECT_TRUE(dialog.isVisible());
    // 0 is also what a rejected dialog reports, so it rules out only an accept; the visibility
    // check above shows that the dialog is still open.
    EXPECT_EQ(dialog.result(), 0);
    Shot(dialog, "tempo");
}

TEST(PromptTest, TheRuleParameterSetPromptAnswersTheNumberOrCancel)
{
    CPromptWindow prompt;
    ModalActor user;
    bool numberShown = false;
    user.Then<CPromptDlg>("the rule parameter prompt", [&](CPromptDlg& dialog) {
        // Read while the dialog is open, since a closed dialog reports its children as not
        // visible.
        numberShown = dialog.Edit()->isVisible();
        dialog.Edit()->setText("2000"); // typed, OK pressed at once
        dialog.OkButton()->click();
    });
    int number = 0;
    // The typed 2000 is above the maximum, so pressing OK must bring it down to 960 without a
    // Return first.
    EXPECT_TRUE(prompt.Ask("Convert [1.201] to [3.073]\nPlease input Group-Time of CutAlt.", 5, 960, 80, 120, number));
    EXPECT_TRUE(numberShown);
    EXPECT_EQ(number, 960);

    user.Then<CPromptDlg>("the input error prompt", [&](CPromptDlg& dialog) {
        numberShown = dialog.Edit()->isVisible();
        QTest::keyClick(&dialog, Qt::Key_Escape);
    });
    // With zeros for the range the prompt is a bare message: the number field is hidden, and Esc
    // answers false.
    EXPECT_FALSE(prompt.Ask("Input Error.", 0, 0, 0, 120, number));
    EXPECT_FALSE(numberShown);
}

TEST(EngineErrorDialogTest, ShowsItsFiveLinesAndStaysAwayOnceTicked)
{
    CQuarnContextScope scope;
    CQuarnErr::SetDlgFactory([] { return std::make_unique<CQuarnErrDlgWindow>(); });
    CQuarnErr::Clear();
    int shown = 0;
    QStringList lines;
    QString caption;
    ModalActor user;
    user.Then("the engine error dialog", [&](QWidget& w) {
        ++shown;
        caption = w.windowTitle();
        for (int i = 1; i <= 5; ++i)
            lines << w.findChild<QLabel*>(QStringLiteral("line%1").arg(i))->text();
        Shot(w, "engine-error");
        auto* box = w.findChild<QCheckBox*>();
        QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(5, box->height() / 2));
        ButtonNamed(w, "OK")->click();
    });
    CQuarnErr::DoModalErrDlg("Title\r\nMessage\r\n\r\nClass\r\nFunction\r\nDetail\r\nBeyond", 0x10);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(caption, QStringLiteral("QUARN Engine Error Message"));
    EXPECT_EQ(lines, (QStringList{"Title", "Message", "Class", "Function", "Detail"}));
    EXPECT_EQ(CQuarnErr::IsDispErrDlg(), 0);

    // Ticked: the next error shows nothing.
    user.Then("no second engine error dialog", [&](QWidget& w) {
        // Expected not to run, which is why Finished() is not asked. Should a dialog open after
        // all, this closes it so that the call returns, and the count of 2 fails the test.
        ++shown;
        CloseBox(w);
    });
    CQuarnErr::DoModalErrDlg("Again", 0x10);
    Pump();
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(CQuarnErr::IsDispErrDlg(), 0);
}

} // namespace
