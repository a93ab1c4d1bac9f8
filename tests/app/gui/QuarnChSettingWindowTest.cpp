// The Channel Setting window over the engine's presenter, and the window
// program's answers to what a conversion shows the user.

// The engine's headers come before Qt's: Qt's "slots" keyword would
// rename a parameter of theirs.
#include "engine/control/BridgeFixture.h"
#include "engine/control/QuarnCoreMN.h"
#include "engine/work/QuarnContext.h"
#include "support/ChSettingFixture.h"

#include "DialogTexts.h"
#include "GuiTestSupport.h"

#include "app/gui/InputFilter.h"
#include "app/gui/QtAppUi.h"
#include "app/gui/QtQuarnInteraction.h"
#include "app/gui/QuarnChSettingWindow.h"
#include "app/gui/SpinButton.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QStyleOptionSlider>
#include <QTest>

#include <memory>

using namespace guitest;

namespace {

using Window = CQuarnChSettingWindow;

// The presenter over a core of `parts` parts in an engine context of its
// own, as a conversion hands it over.
struct Presenter {
    CQuarnContextScope scope;
    vxtest::ChSettingFixture set;

    explicit Presenter(int parts) : set(parts) {}
    CQuarnChSettingDlg& dlg() const { return *set.dlg; }
    DWORD ChannelOf(int trk) const { return set.ChannelOf(trk); }
    DWORD PortOf(int trk) const { return set.PortOf(trk); }
};

// What the rows the window shows hold in one of their controls.
template <class Text>
QString Shown(const Window& w, Text text)
{
    QStringList shown;
    for (int r = 0; r < Window::kRows; ++r)
        if (!w.Row(r).label->isHidden())
            shown << text(w.Row(r));
    return shown.join(QLatin1Char(' '));
}
QString Labels(const Window& w) { return Shown(w, [](const Window::RowWidgets& r) { return r.label->text(); }); }
QString Channels(const Window& w) { return Shown(w, [](const Window::RowWidgets& r) { return r.channel->text(); }); }

// The centre of a part of the scroll bar (arrows, the trough above or below
// the thumb).
QPoint Centre(QScrollBar* bar, QStyle::SubControl part)
{
    QStyleOptionSlider option;
    option.initFrom(bar);
    option.orientation = bar->orientation();
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.sliderPosition = bar->sliderPosition();
    option.sliderValue = bar->value();
    option.singleStep = bar->singleStep();
    option.pageStep = bar->pageStep();
    option.upsideDown = false;
    return bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, part, bar).center();
}

void Click(QWidget* widget, QPoint at) { QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, at); }

// Types into a row's channel field as the user does: click, select all,
// type.
void Type(const Window& w, int row, const QString& text)
{
    QLineEdit* field = w.Row(row).channel;
    Click(field, field->rect().center());
    field->selectAll();
    QTest::keyClicks(field, text);
}

class ChSettingWindowTest : public ::testing::Test {
protected:
    void Open(int parts)
    {
        // Engine contexts end in the reverse order of their start.
        window.reset();
        presenter.reset();
        presenter = std::make_unique<Presenter>(parts);
        window = std::make_unique<Window>(presenter->dlg(), nullptr);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get(), kWaitMs))
            << "gave up after " << kWaitMs << " ms waiting for the Channel Setting window to be exposed";
        window->activateWindow();
        // Without a window manager the display may hand focus over late on a
        // busy machine; the keys of these tests only need Qt's active window.
        if (!QTest::qWaitForWindowActive(window.get(), 1000))
            QApplication::setActiveWindow(window.get());
        ASSERT_TRUE(window->isActiveWindow());
    }
    std::unique_ptr<Presenter> presenter;
    std::unique_ptr<Window> window;
};

TEST_F(ChSettingWindowTest, ShowsNineRowsOfElevenEntriesAndScrollsThem)
{
    Open(11);
    const Window& w = *window;
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Channel Setting"));
    EXPECT_EQ(Labels(w), QStringLiteral("No.1 No.2 No.3 No.4 No.5 No.6 No.7 No.8 No.9"));
    EXPECT_EQ(Channels(w), QStringLiteral("1 2 3 4 5 6 7 8 9"));
    EXPECT_EQ(w.Caption(0)->text(), QStringLiteral("ﾊﾟｰﾄ"));
    EXPECT_EQ(w.Caption(1)->text(), QStringLiteral("ﾎﾟｰﾄ"));
    EXPECT_EQ(w.Caption(2)->text(), QStringLiteral("ﾁｬﾝﾈﾙ"));
    QComboBox* port = w.Row(8).port;
    ASSERT_EQ(port->count(), 2);
    EXPECT_EQ(port->itemText(1), QStringLiteral("Port B"));
    EXPECT_EQ(port->currentText(), QStringLiteral("Port A"));
    // Only port 0, channel 0 has a voice in the song.
    EXPECT_FALSE(w.Row(0).program->isHidden());
    EXPECT_EQ(w.Row(0).bankMsb->text() + " " + w.Row(0).bankLsb->text() + " " + w.Row(0).program->text(),
              QStringLiteral("8 3 25"));
    EXPECT_TRUE(w.Row(0).program->isReadOnly());
    EXPECT_TRUE(w.Row(1).bankMsb->isHidden());
    EXPECT_TRUE(w.Row(1).program->isHidden());
    QScrollBar* bar = w.ScrollBar();
    EXPECT_TRUE(bar->isEnabled());
    EXPECT_EQ(bar->maximum(), 2);
    Shot(*window, "overall");

    struct Step {
        const char* name;
        std::function<void()> act;
        int position;
        const char* rows;
    };
    const Step steps[] = {
        {"line down", [&] { Click(bar, Centre(bar, QStyle::SC_ScrollBarAddLine)); }, 1,
         "No.2 No.3 No.4 No.5 No.6 No.7 No.8 No.9 No.10"},
        {"line down again", [&] { Click(bar, Centre(bar, QStyle::SC_ScrollBarAddLine)); }, 2,
         "No.3 No.4 No.5 No.6 No.7 No.8 No.9 No.10 No.11"},
        {"line down at the end", [&] { Click(bar, Centre(bar, QStyle::SC_ScrollBarAddLine)); }, 2,
         "No.3 No.4 No.5 No.6 No.7 No.8 No.9 No.10 No.11"},
        {"page up", [&] { Click(bar, Centre(bar, QStyle::SC_ScrollBarSubPage)); }, 0,
         "No.1 No.2 No.3 No.4 No.5 No.6 No.7 No.8 No.9"},
        {"line up at the start", [&] { Click(bar, Centre(bar, QStyle::SC_ScrollBarSubLine)); }, 0,
         "No.1 No.2 No.3 No.4 No.5 No.6 No.7 No.8 No.9"},
        {"page down", [&] { Click(bar, Centre(bar, QStyle::SC_ScrollBarAddPage)); }, 2,
         "No.3 No.4 No.5 No.6 No.7 No.8 No.9 No.10 No.11"},
        {"thumb dragged", [&] { bar->setSliderPosition(1); }, 1, "No.2 No.3 No.4 No.5 No.6 No.7 No.8 No.9 No.10"},
        {"to the top (no such step)", [&] { bar->triggerAction(QAbstractSlider::SliderToMinimum); }, 1,
         "No.2 No.3 No.4 No.5 No.6 No.7 No.8 No.9 No.10"},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        s.act();
        Pump();
        EXPECT_EQ(bar->value(), s.position);
        EXPECT_EQ(presenter->dlg().GetPage()->GetTop(), s.position);
        EXPECT_EQ(Labels(w), QString(s.rows));
    }
    // The voice follows the entry, not the row.
    EXPECT_TRUE(w.Row(0).program->isHidden()) << "entry 1 is channel 2, which has no voice";
    Shot(*window, "scrolled");
}

// The widest texts the window shows, the part numbers of three digits at the
// end of a long list and every caption, are shown whole.
TEST_F(ChSettingWindowTest, ShowsTheLastPartsOfALongListWhole)
{
    Open(120);
    QScrollBar* bar = window->ScrollBar();
    bar->setSliderPosition(bar->maximum());
    Pump();
    EXPECT_EQ(Labels(*window), QStringLiteral("No.112 No.113 No.114 No.115 No.116 No.117 No.118 No.119 No.120"));
    EXPECT_EQ(CutTexts(*window), std::vector<std::string>{});
    Shot(*window, "long-list-end");
}

TEST_F(ChSettingWindowTest, AFewEntriesShowAsManyRowsAndNoScrolling)
{
    Open(3);
    EXPECT_EQ(Labels(*window), QStringLiteral("No.1 No.2 No.3"));
    for (QWidget* hidden : {static_cast<QWidget*>(window->Row(3).port), static_cast<QWidget*>(window->Row(3).channel),
                            static_cast<QWidget*>(window->Row(8).spin)})
        EXPECT_TRUE(hidden->isHidden());
    EXPECT_FALSE(window->ScrollBar()->isEnabled());
    Click(window->ScrollBar(), Centre(window->ScrollBar(), QStyle::SC_ScrollBarAddLine));
    EXPECT_EQ(Labels(*window), QStringLiteral("No.1 No.2 No.3"));
}

TEST_F(ChSettingWindowTest, EnterCommitsATypedChannelAndKeepsTheWindowOpen)
{
    struct Case {
        const char* typed;
        DWORD channel; // of the entry's track afterwards
        const char* shown;
    };
    const Case cases[] = {{"12", 11, "12"}, {"0x10", 15, "16"}, {"0", 0, "1"}, {"x", 2, "3"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        Open(11);
        Type(*window, 2, c.typed);
        EXPECT_EQ(presenter->ChannelOf(3), 2u) << "typing alone changes nothing";
        QTest::keyClick(window->Row(2).channel, Qt::Key_Return);
        EXPECT_TRUE(window->isVisible());
        EXPECT_EQ(presenter->ChannelOf(3), c.channel);
        EXPECT_EQ(window->Row(2).channel->text(), QString(c.shown));
        EXPECT_EQ(QApplication::focusWidget(), window->Row(2).channel);
        EXPECT_EQ(window->Row(2).channel->selectedText(), QString(c.shown));
    }
    Shot(*window, "entered");

    // Leaving the field commits it as well.
    Open(11);
    Type(*window, 0, "7");
    Click(window->Row(4).channel, window->Row(4).channel->rect().center());
    EXPECT_EQ(presenter->ChannelOf(1), 6u);
    EXPECT_EQ(window->Row(0).channel->text(), QStringLiteral("7"));

    // Escape anywhere in the page and Enter on its other controls do
    // nothing; Escape outside it closes the window.
    Type(*window, 4, "9");
    QTest::keyClick(window->Row(4).channel, Qt::Key_Escape);
    for (QWidget* control : {static_cast<QWidget*>(window->Row(4).port), static_cast<QWidget*>(window->Row(4).program),
                             static_cast<QWidget*>(window->Row(4).spin)}) {
        QTest::keyClick(control, Qt::Key_Return);
        QTest::keyClick(control, Qt::Key_Escape);
    }
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(presenter->ChannelOf(5), 4u) << "the typed 9 is not committed yet";
    EXPECT_EQ(window->Row(4).channel->text(), QStringLiteral("9"));
    QTest::keyClick(window->OkButton(), Qt::Key_Escape);
    EXPECT_FALSE(window->isVisible());
}

TEST_F(ChSettingWindowTest, APortChosenInOneRowGoesToEveryEntry)
{
    Open(11);
    QScrollBar* bar = window->ScrollBar();
    Click(bar, Centre(bar, QStyle::SC_ScrollBarAddPage));
    ASSERT_EQ(presenter->dlg().GetPage()->GetTop(), 2);
    QComboBox* port = window->Row(4).port;
    port->setFocus(Qt::TabFocusReason);
    QTest::keyClick(port, Qt::Key_Down);
    for (int trk = 1; trk <= 11; ++trk)
        EXPECT_EQ(presenter->PortOf(trk), 1u) << "track " << trk << ", scrolled away or not";
    for (int r = 0; r < Window::kRows; ++r)
        EXPECT_EQ(window->Row(r).port->currentText(), QStringLiteral("Port B")) << r;
    EXPECT_EQ(bar->value(), 0);
    EXPECT_EQ(Labels(*window), QStringLiteral("No.1 No.2 No.3 No.4 No.5 No.6 No.7 No.8 No.9"))
        << "drawn from the first entry";
    EXPECT_TRUE(window->Row(0).program->isHidden()) << "port 1 has no voice in the song";
    Shot(*window, "port");
}

TEST_F(ChSettingWindowTest, TheSpinArrowsStepTheChannelWithinOneToSixteen)
{
    Open(3);
    CSpinButton* spin = window->Row(1).spin;
    const QPoint upper(spin->width() / 2, 2);
    const QPoint lower(spin->width() / 2, spin->height() - 2);
    Click(spin, upper);
    EXPECT_EQ(presenter->ChannelOf(2), 2u) << "the upper arrow raises";
    EXPECT_EQ(window->Row(1).channel->text(), QStringLiteral("3"));
    EXPECT_EQ(QApplication::focusWidget(), window->Row(1).channel);
    EXPECT_EQ(window->Row(1).channel->selectedText(), QStringLiteral("3"));
    Click(spin, lower);
    Click(spin, lower);
    EXPECT_EQ(presenter->ChannelOf(2), 0u);
    Click(spin, lower);
    EXPECT_EQ(presenter->ChannelOf(2), 0u) << "nothing below 1";
    EXPECT_EQ(window->Row(1).channel->text(), QStringLiteral("1"));
    EXPECT_EQ(QApplication::focusWidget(), spin) << "an unchanged channel leaves the focus";

    Type(*window, 2, "16");
    QTest::keyClick(window->Row(2).channel, Qt::Key_Return);
    Click(window->Row(2).spin, upper);
    EXPECT_EQ(presenter->ChannelOf(3), 15u) << "nothing above 16";
}

// The window opens while a conversion runs, when the input filter drops
// everything meant for the main window: the scroll bar, the port list with
// its drop-down, the spin and the channel field still answer.
TEST_F(ChSettingWindowTest, StaysUsableWhileAConversionKeepsInputFromTheMainWindow)
{
    FixedConvertState control;
    control.state = 1;
    CInputFilter filter(control, nullptr);
    qApp->installEventFilter(&filter);
    Open(11);
    QScrollBar* bar = window->ScrollBar();
    Click(bar, Centre(bar, QStyle::SC_ScrollBarAddLine));
    EXPECT_EQ(Labels(*window), QStringLiteral("No.2 No.3 No.4 No.5 No.6 No.7 No.8 No.9 No.10"));

    QComboBox* port = window->Row(1).port;
    Click(port, port->rect().center());
    QAbstractItemView* list = port->view();
    ASSERT_TRUE(WaitFor("the port list to drop down", [list] { return list->isVisible(); }));
    // Keys, not a click: the list ignores a release that comes as fast as a
    // test's after it opened.
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Return);
    EXPECT_TRUE(WaitFor("the port list to close", [list] { return !list->isVisible(); }));
    for (int trk = 1; trk <= 11; ++trk)
        EXPECT_EQ(presenter->PortOf(trk), 1u) << "track " << trk;

    CSpinButton* spin = window->Row(0).spin;
    Click(spin, QPoint(spin->width() / 2, 2));
    EXPECT_EQ(presenter->ChannelOf(1), 1u);
    Type(*window, 2, "9");
    QTest::keyClick(window->Row(2).channel, Qt::Key_Return);
    EXPECT_EQ(presenter->ChannelOf(3), 8u);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(filter.DroppedCount(), 0);
    qApp->removeEventFilter(&filter);
}

// An engine message box: the text, the engine's caption and icon, and the
// button's answer.
struct MessageShown {
    QString caption, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
};
void AnswerOk(ModalActor& user, MessageShown& shown)
{
    user.Then<QMessageBox>("the engine's message box", [&](QMessageBox& box) {
        shown = {box.windowTitle(), box.text(), box.icon()};
        box.button(QMessageBox::Ok)->click();
    });
}

TEST(QtQuarnInteractionTest, EngineMessagesShowWithTheirOwnCaption)
{
    struct Case {
        const char* name;
        UINT id;
        const char* text;
        const char* caption;
        UINT type;
        QMessageBox::Icon icon;
    };
    const Case cases[] = {
        {"edit lock refused", IQuarnInteraction::kLockRefusedId, IQuarnInteraction::kLockRefused, "Error Message.",
         IQuarnInteraction::kIconExclamation, QMessageBox::Warning},
        {"write-back warning, empty title", IQuarnInteraction::kNotPreparedId, IQuarnInteraction::kNotPrepared, "",
         IQuarnInteraction::kIconExclamation, QMessageBox::Warning},
    };
    CQtAppUi ui;
    CQtQuarnInteraction interaction(ui);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ModalActor user;
        MessageShown shown;
        AnswerOk(user, shown);
        EXPECT_EQ(interaction.MessageBox(c.id, c.text, c.caption, c.type), IQuarnInteraction::kIdOk);
        EXPECT_EQ(shown.caption, QString(c.caption));
        EXPECT_EQ(shown.text, QString(c.text));
        EXPECT_EQ(shown.icon, c.icon);
    }
}

// The engine's own road: a channel assignment that fails shows its message,
// then opens the Channel Setting window on the song's ports ("NO PORT"
// listed as "---"); what the user sets there is in the work tracks once OK
// closes the window.
TEST(QtQuarnInteractionTest, AFailedAssignmentShowsItsMessageAndThenTheChannelSettingWindow)
{
    using namespace bridgetest;
    CQuarnContextScope scope;
    Bridge b({Trk(0, {Blk({Note(0, 60, 100, 10)})}), Trk(0, {Blk({Note(0, 60, 100, 10)})})}, {"Port A", "NO PORT"});
    CQtAppUi ui;
    CQtQuarnInteraction interaction(ui);
    CQuarnEditorUtil::SetInteraction(&interaction);
    CQuarnCoreMN mn(b.host);
    CQuarnCore* core = mn.GetCore();
    vxtest::AddAssignedParts(*core, 1, 0, vxtest::TrackPlace::Unassigned);
    // Every channel of both ports is taken by another voice.
    CQuarnArrayCh used, track, client;
    for (DWORD key : {0u, 256u}) {
        used.UpdateProNo(key, 40);
        track.UpdateProNo(key, 41);
    }
    for (DWORD port : {0u, 1u})
        for (DWORD ch = 0; ch < 16; ++ch)
            client.UpdateOrigiCh(port * 256 + ch);

    ModalActor user;
    MessageShown message;
    AnswerOk(user, message);
    QStringList ports;
    bool openAfterEnter = false;
    user.Then<Window>("the Channel Setting window", [&](Window& window) {
        for (int i = 0; i < window.Row(0).port->count(); ++i)
            ports << window.Row(0).port->itemText(i);
        Type(window, 0, "5");
        QTest::keyClick(window.Row(0).channel, Qt::Key_Return);
        openAfterEnter = window.isVisible();
        Shot(window, "engine");
        Click(window.OkButton(), window.OkButton()->rect().center());
    });
    EXPECT_EQ(mn.SetLayer(&used, &track, &client), 1);
    EXPECT_TRUE(user.Finished());
    EXPECT_EQ(message.caption, QStringLiteral("Error Message."));
    EXPECT_EQ(message.text, QString(IQuarnInteraction::kAssignFailed));
    EXPECT_EQ(message.icon, QMessageBox::Warning);
    EXPECT_EQ(ports, (QStringList{"Port A", "---"}));
    EXPECT_TRUE(openAfterEnter);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "OK closed the window";
    EXPECT_EQ(core->GetMidWrk()->Get(1)->GetCh(), 4u);
    CQuarnEditorUtil::SetInteraction(nullptr);
}

} // namespace
