// The main window's commands: About, the model menu, recent files, Exit,
// dropped files, a handed-over file and Convert Folder with Stop.

#include "WindowFixture.h"

#include "app/gui/AboutDlg.h"
#include "app/gui/BusyAnimWnd.h"
#include "app/gui/ConvFolderDlg.h"

#include <QAction>
#include <QCheckBox>
#include <QFileDialog>
#include <QLabel>
#include <QMenu>
#include <QTest>

using namespace guitest;

namespace {

// Drives the main window through its menus, buttons and handlers and checks the outcome in the
// document, the view and the title. Each test calls Start() before it touches the window; songs
// needed under other names are copied into the scratch folder. Answers to modal dialogs are queued
// on a ModalActor before the command that opens them, because that command does not return until
// the dialog is closed. Finished() then tells whether the expected dialogs came. Pump() runs the
// event queue where a command's effect may arrive later.
class MainFrameTest : public WindowTest {
protected:
    // Puts the name and the tick of an entry into one string, for example "ULBRIN90*" for the
    // checked model. The list keeps the order of the menu's actions, so an index into it is also
    // an index into actions().
    QStringList ModelItems()
    {
        QStringList items;
        for (QAction* a : frame->ModelMenu()->actions())
            items << a->text() + (a->isChecked() ? "*" : "");
        return items;
    }
    // The copies have the same content, so a test can tell which one is open only by its file
    // name.
    void CopySong(const std::string& name)
    {
        fs::copy_file(fs::path(DataDir().toStdString()) / "examples" / "demo_band.mid", folder.path / name,
                      fs::copy_options::overwrite_existing);
    }
};

TEST_F(MainFrameTest, TheWindowHasItsFixedSizeAndTheAboutBox)
{
    Start();
    EXPECT_EQ(View().size(), QSize(CVolantrixView::Width, CVolantrixView::Height));
    EXPECT_EQ(frame->windowTitle(), QStringLiteral("demo_band.mid - VOLANTR1_3"));
    // The window cannot be resized, and maximising keeps the view as it is.
    EXPECT_EQ(frame->minimumSize(), frame->maximumSize());
    frame->showMaximized();
    Pump();
    EXPECT_EQ(View().size(), QSize(CVolantrixView::Width, CVolantrixView::Height));
    frame->showNormal();

    ModalActor user;
    QStringList texts;
    // Collects the title and the labels into one list while the box is open, since the box is gone
    // by the time the checks run.
    user.Then<QDialog>("the about box", [&](QDialog& about) {
        texts << about.windowTitle();
        for (QLabel* label : about.findChildren<QLabel*>())
            if (!label->text().isEmpty())
                texts << label->text();
        Shot(about, "about");
        about.accept();
    });
    frame->HelpMenu()->actions().front()->trigger();
    EXPECT_TRUE(user.Finished());
    EXPECT_TRUE(texts.contains("About VOLANTRIX ver.1.3"));
    EXPECT_TRUE(texts.contains("VOLANTRIX Version 1.3.0"));
}

TEST_F(MainFrameTest, TheModelMenuListsTheLoadedModelsAndChoosingOneEvaluatesTheChannelsAgain)
{
    Start();
    const QStringList items = ModelItems();
    ASSERT_EQ(items.size(), 4);
    EXPECT_EQ(items.filter("*").size(), 1);
    EXPECT_TRUE(items.contains("ULBRIN90*"));
    // A channel changed by hand is evaluated again by the model change.
    Channel(2).m_iType = 0;
    Channel(2).m_bEnable = FALSE;

    // Looks for the name without a star, so this also requires that Demo12 is not yet the chosen
    // model; a checked entry would give -1.
    const int demo = static_cast<int>(items.indexOf("Demo12"));
    ASSERT_GE(demo, 0);
    frame->ModelMenu()->actions()[demo]->trigger();
    Pump();
    EXPECT_TRUE(ModelItems().contains("Demo12*"));
    EXPECT_EQ(ModelItems().filter("*").size(), 1);
    EXPECT_EQ(Doc().GetCurModel()->GetName(), "Demo12");
    // Needed beside the next check: if the default type were 0 too, the value set by hand would
    // equal it without any new evaluation.
    EXPECT_NE(Channel(2).m_iType, 0);
    EXPECT_EQ(Channel(2).m_iType, Channel(2).m_iDefType);
    EXPECT_EQ(Strip(2).CheckBox()->GetState(), Channel(2).m_bEnable ? 3 : 0);
    EXPECT_EQ(Panel().ProgramName(0).toStdString(), Doc().GetProgramName(0));
    Shot(*frame, "model-demo12");
}

TEST_F(MainFrameTest, RecentFilesOpenAndAFailingEntryLeavesTheList)
{
    for (const char* name : {"first.mid", "second.mid", "third.mid"})
        CopySong(name);
    Start();
    for (const char* name : {"first.mid", "second.mid", "third.mid"})
        ASSERT_NE(app->OpenDocumentFile(folder / name), nullptr);
    // Has the menu prepare itself as if it were being opened, without showing it.
    emit frame->FileMenu()->aboutToShow();
    // Four entries, the newest first; the example song opened first left.
    QStringList items = frame->RecentFileItems();
    ASSERT_EQ(items.size(), 4);
    EXPECT_TRUE(items[0].startsWith("&1 ") && items[0].endsWith("third.mid"));
    EXPECT_TRUE(items[3].startsWith("&4 ") && items[3].endsWith("demo_band.mid"));
    CopySong("fourth.mid");
    ASSERT_NE(app->OpenDocumentFile(folder / "fourth.mid"), nullptr);
    items = frame->RecentFileItems();
    ASSERT_EQ(items.size(), 4);
    // The list holds four, so the fifth song pushes out the oldest: it now reads fourth, third,
    // second, first.
    EXPECT_TRUE(items.filter("demo_band.mid").isEmpty());
    EXPECT_TRUE(items[1].endsWith("third.mid"));

    // The third entry opens its song.
    emit frame->FileMenu()->aboutToShow();
    // Counts the matches, so that a missing or doubled menu entry fails. items[2] is second.mid at
    // this point.
    int found = 0;
    for (QAction* a : frame->FileMenu()->actions())
        if (a->text() == items[2]) {
            a->trigger();
            ++found;
        }
    EXPECT_EQ(found, 1);
    EXPECT_EQ(fs::path(Doc().GetPathName()).filename(), "second.mid");
    EXPECT_EQ(frame->windowTitle(), QStringLiteral("second.mid - VOLANTR1_3"));

    // A deleted song's entry fails, is reported and leaves the list.
    fs::remove(folder.path / "third.mid");
    // Read again because opening second.mid may have changed the order; the index passed below
    // must fit the present list.
    items = frame->RecentFileItems();
    ModalActor user;
    QString shown;
    user.Then<QMessageBox>("the report of the deleted song", [&](QMessageBox& box) { shown = TakeMessage(box); });
    frame->OnOpenRecentFile(static_cast<int>(items.indexOf(items.filter("third.mid").front())));
    EXPECT_TRUE(user.Finished());
    EXPECT_TRUE(shown.contains("third.mid")) << shown.toStdString();
    EXPECT_TRUE(frame->RecentFileItems().filter("third.mid").isEmpty());
    // The failed open leaves the song that was open before in place.
    EXPECT_EQ(fs::path(Doc().GetPathName()).filename(), "second.mid");
}

TEST_F(MainFrameTest, ExitAsksToSaveAModifiedSongAndCancelKeepsTheWindow)
{
    Start();
    // Without the modified flag there would be nothing to save and no reason for the question.
    Doc().SetModifiedFlag(TRUE);
    ModalActor user;
    QString asked;
    user.Then<QMessageBox>("the question whether to save, to be cancelled", [&](QMessageBox& box) {
        asked = box.text();
        box.button(QMessageBox::Cancel)->click();
    });
    QAction* exit = nullptr;
    for (QAction* a : frame->FileMenu()->actions())
        if (a->text() == QStringLiteral("E&xit"))
            exit = a;
    ASSERT_NE(exit, nullptr);
    EXPECT_EQ(exit->shortcut(), QKeySequence(Qt::ALT | Qt::Key_X));
    exit->trigger();
    Pump();
    EXPECT_TRUE(user.Finished());
    EXPECT_EQ(asked, QStringLiteral("Save document before exit application?"));
    EXPECT_TRUE(frame->isVisible());
    // A cancelled exit must not leave the document marked as closing.
    EXPECT_FALSE(Doc().IsClosing());

    // "No": the window closes without saving.
    user.Then<QMessageBox>("the question whether to save, to be answered No",
                           [&](QMessageBox& box) { box.button(QMessageBox::No)->click(); });
    // The view's own Exit button has to lead to the same question as the menu entry.
    QTest::mouseClick(View().ExitButton(), Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    ASSERT_TRUE(user.Finished());
    EXPECT_FALSE(frame->isVisible());
}

TEST_F(MainFrameTest, ADropOpensTheFirstMidiFileOnly)
{
    CopySong("UPPER.MID");
    CopySong("later.mid");
    CopySong("song.mid.txt");
    Start();
    struct Case {
        const char* name;
        QStringList dropped;
        const char* opened;
    };
    // The cases run in order on one window. The second expects UPPER.MID because its file is not
    // opened and the song of the first case stays.
    const Case cases[] = {
        {"first of two, in capitals", {folder.Q("UPPER.MID"), folder.Q("later.mid")}, "UPPER.MID"},
        {"a further extension", {folder.Q("song.mid.txt")}, "UPPER.MID"},
        {"through a roundabout path", {folder.Q() + "/sub/../later.mid", folder.Q("UPPER.MID")}, "later.mid"},
    };
    // The folder must exist for "sub/../later.mid" to resolve on file systems that look up each
    // part of a path.
    fs::create_directories(folder.path / "sub");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        frame->OnDropFiles(c.dropped);
        Pump();
        EXPECT_EQ(fs::path(Doc().GetPathName()).filename(), c.opened);
    }
    // The path is kept in its plain form: "sub/.." is gone and the separators are the platform's
    // own.
    EXPECT_EQ(frame->HandOverPath(), QDir::toNativeSeparators(folder.Q("later.mid")));
}

TEST_F(MainFrameTest, AHandedOverFileOpensFromTheQueue)
{
    CopySong("handed.mid");
    Start();
    // The path comes in quotes, which have to be removed before the file can be found.
    frame->OnHandOver("\"" + folder.Q("handed.mid") + "\"");
    EXPECT_EQ(fs::path(Doc().GetPathName()).filename(), "demo_band.mid"); // not yet
    Pump();
    EXPECT_EQ(fs::path(Doc().GetPathName()).filename(), "handed.mid");
    // An empty hand-over is accepted and keeps the open song.
    frame->OnHandOver(QString());
    Pump();
    EXPECT_EQ(fs::path(Doc().GetPathName()).filename(), "handed.mid");
}

TEST_F(MainFrameTest, ConvertFolderShowsStopWhichEndsTheRunBeforeTheNextSong)
{
    Start();
    fs::create_directories(folder.path / "batch");
    for (const char* name : {"a.mid", "b.mid", "c.mid"})
        fs::copy_file(folder.path / "demo_band.mid", folder.path / "batch" / name);

    ModalActor user;
    bool skipTicked = false;
    user.Then<QFileDialog>("the folder browser", [&](QFileDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Please choose a folder."));
        dialog.setDirectory(folder.Q("batch"));
        // QFileDialog declares accept() protected, while QDialog's is public, so the call goes
        // through the base class.
        static_cast<QDialog&>(dialog).accept();
    });
    user.Then<CConvFolderDlg>("the folder conversion's confirmation", [&](CConvFolderDlg& dialog) {
        skipTicked = dialog.SkipErrorsBox()->isChecked();
        dialog.accept();
    });
    // During the first song's conversion: Stop is shown and pressed.
    bool stopShown = false;
    // OnConvertFolder blocks until the run is over, so Stop has to be pressed from inside it. A
    // timer with interval 0 fires whenever the run lets events through.
    QTimer probe;
    probe.setInterval(0);
    QObject::connect(&probe, &QTimer::timeout, [&] {
        // Waits until a conversion is running and its animation is on screen. stopShown also
        // serves as a latch, so that Stop is pressed once.
        if (control->GetConvertState() != 1 || !View().BusyAnimation()->isVisible() || stopShown)
            return;
        stopShown = View().StopButton()->isVisible();
        Shot(*frame, "folder-stop");
        QTest::mouseClick(View().StopButton(), Qt::LeftButton, Qt::NoModifier, QPoint(20, 10));
        // Runs the queue at once, so that a notification posted by the click is handled before the
        // conversion goes on.
        QCoreApplication::processEvents();
    });
    probe.start();
    frame->OnConvertFolder();
    probe.stop();
    EXPECT_TRUE(user.Finished());
    EXPECT_TRUE(skipTicked);
    EXPECT_TRUE(stopShown);
    // The song in progress is still finished and written; the run ends before b.mid, and the log
    // records the cancellation.
    EXPECT_TRUE(fs::exists(folder.path / "batch" / "a_lumo.mid"));
    EXPECT_FALSE(fs::exists(folder.path / "batch" / "b_lumo.mid"));
    const std::string log = folder.Read("batch/Error.log");
    EXPECT_NE(log.find(">>> Canceled."), std::string::npos) << log;
}

} // namespace
