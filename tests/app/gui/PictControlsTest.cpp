// The owner-drawn controls on their own: picture buttons, the busy
// animation, the note-value display and chooser, and input switched off.

#include "GuiTestSupport.h"

#include "app/gui/BusyAnimWnd.h"
#include "app/gui/NoteValueDlg.h"
#include "app/gui/NoteValueWnd.h"
#include "app/gui/PictButton.h"
#include "app/gui/PictureStore.h"

#include <QTest>

using namespace guitest;

namespace {

// Tests the drawn controls without the main window, each created on a bare parent widget with
// pictures from the data folder. Param() describes a button, Press(), Drag() and Release() feed it
// single mouse steps, and Codes() gathers what it reports. In the checks, state 0 is off and 3 is
// on, while 2 and 4 are their pressed counterparts. The notifications arrive through the event
// queue, so it has to run before they are compared.
class PictControlsTest : public ::testing::Test {
protected:
    PictButtonParam Param(int kind)
    {
        PictButtonParam p;
        p.kind = kind;
        p.id = 77;
        p.rect = {0, 0, 30, 25};
        // Smaller than the button itself: the tests use (15, 12) as a point inside and (2, 2) as
        // one outside.
        p.hit = {12, 8, 21, 17};
        // Indexed by state: the tests read 6040 in states 0 and 2 and 6041 in state 3. The
        // disabled and alternate pictures differ from both, so the number alone tells which rule
        // chose the picture.
        p.pict = {6040, 6040, 6040, 6041, 6041};
        p.disabledPict = 6042;
        p.alternatePict = 6043;
        return p;
    }
    // The codes the button reported, once the queue has run.
    std::vector<int> Codes(CPictButton& button, const std::function<void()>& act)
    {
        std::vector<int> codes;
        auto c = QObject::connect(&button, &CPictWnd::Notified, [&codes](int id, int code, int) {
            EXPECT_EQ(id, 77);
            codes.push_back(code);
        });
        act();
        // Must come before the disconnect, or notifications still in the queue would be missed.
        Pump();
        // The connected function refers to the local vector, so it must not outlive this call.
        QObject::disconnect(c);
        return codes;
    }
    void Press(QWidget* w, QPoint at) { QTest::mousePress(w, Qt::LeftButton, Qt::NoModifier, at); }
    void Release(QWidget* w, QPoint at) { QTest::mouseRelease(w, Qt::LeftButton, Qt::NoModifier, at); }
    void Drag(QWidget* w, QPoint at)
    {
        // A move changes no button, hence NoButton, but the left one is listed as held, which
        // makes it a drag.
        QMouseEvent move(QEvent::MouseMove, at, w->mapToGlobal(at), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(w, &move);
    }

    CPictureStore pictures{DataDir()};
    QWidget parent;
};

TEST_F(PictControlsTest, APushButtonClicksOnlyWhenReleasedInsideItsHitArea)
{
    CPictButton button(&parent, pictures, Param(CPictButton::Push));
    const QPoint in(15, 12), out(2, 2);
    EXPECT_EQ(Codes(button, [&] { QTest::mouseClick(&button, Qt::LeftButton, Qt::NoModifier, in); }),
              std::vector<int>{Notify::Click});
    EXPECT_EQ(button.GetState(), 0);
    EXPECT_TRUE(Codes(button, [&] { QTest::mouseClick(&button, Qt::LeftButton, Qt::NoModifier, out); }).empty());

    // Pressed, dragged out (the press is undone), released: no click.
    EXPECT_TRUE(Codes(button, [&] {
                    Press(&button, in);
                    EXPECT_EQ(button.GetState(), 2);
                    EXPECT_EQ(button.CurrentPicture(), 6040);
                    Drag(&button, out);
                    EXPECT_EQ(button.GetState(), 0);
                    // Coming back with the button still held presses it again; leaving only
                    // suspends the press.
                    Drag(&button, in);
                    EXPECT_EQ(button.GetState(), 2);
                    Drag(&button, out);
                    Release(&button, out);
                }).empty());
    EXPECT_EQ(button.GetState(), 0);
}

TEST_F(PictControlsTest, AToggleSwitchesOnAndOffShowsItsPicturesAndReportsPressesWhenDisabled)
{
    CPictButton toggle(&parent, pictures, Param(CPictButton::Toggle));
    const QPoint in(15, 12);
    EXPECT_EQ(Codes(toggle, [&] { QTest::mouseClick(&toggle, Qt::LeftButton, Qt::NoModifier, in); }),
              std::vector<int>{Notify::Click});
    EXPECT_EQ(toggle.GetState(), 3);
    EXPECT_EQ(toggle.CurrentPicture(), 6041);
    // The alternate picture replaces only the one for on, pressed or not: after switching off,
    // 6040 is shown although the alternate is still set.
    toggle.SetAlternate(true);
    EXPECT_EQ(toggle.CurrentPicture(), 6043);
    Press(&toggle, in);
    EXPECT_EQ(toggle.GetState(), 4);
    EXPECT_EQ(toggle.CurrentPicture(), 6043);
    // Dragged out of the hit area the press is undone and nothing happens.
    Drag(&toggle, QPoint(2, 2));
    EXPECT_EQ(toggle.GetState(), 3);
    Drag(&toggle, in);
    EXPECT_EQ(toggle.GetState(), 4);
    Release(&toggle, in);
    // Empties the queue, so that the click of this release is not counted among the hover codes
    // below.
    Pump();
    EXPECT_EQ(toggle.GetState(), 0);
    EXPECT_EQ(toggle.CurrentPicture(), 6040);

    // An on toggle reports the pointer over it on every move.
    toggle.SetState(3);
    // Both points lie outside the hit area, so hovering counts over the whole button and not just
    // where a press would.
    std::vector<int> hover = Codes(toggle, [&] {
        Move(&toggle, QPoint(3, 3));
        Move(&toggle, QPoint(4, 3));
    });
    EXPECT_EQ(hover, (std::vector<int>{Notify::Highlight, Notify::Highlight}));
    EXPECT_TRUE(toggle.IsHovering());

    EXPECT_FALSE(toggle.Enable(false));
    EXPECT_EQ(toggle.CurrentPicture(), 6042);
    // While disabled, a click gives DisabledPress instead of Click and leaves the toggle on.
    EXPECT_EQ(Codes(toggle, [&] { QTest::mouseClick(&toggle, Qt::LeftButton, Qt::NoModifier, in); }),
              std::vector<int>{Notify::DisabledPress});
    EXPECT_EQ(toggle.GetState(), 3);
    EXPECT_TRUE(toggle.Enable(true));
}

TEST_F(PictControlsTest, InputSwitchedOffSwallowsPressesButNotDoubleClicks)
{
    CPictButton button(&parent, pictures, Param(CPictButton::Push));
    // Differs from Enable(false): here a press is not even reported as DisabledPress.
    button.EnableInput(false);
    EXPECT_TRUE(Codes(button, [&] { QTest::mouseClick(&button, Qt::LeftButton, Qt::NoModifier, QPoint(15, 12)); }).empty());
    // A double click still arrives, as one more press.
    QTest::mouseDClick(&button, Qt::LeftButton, Qt::NoModifier, QPoint(15, 12));
    EXPECT_EQ(button.GetState(), 2);
}

TEST_F(PictControlsTest, TheBusyAnimationStepsThroughItsFramesInARing)
{
    CBusyAnimWnd busy(&parent, pictures, 216, {0, 0, 133, 51}, 6160);
    EXPECT_EQ(busy.GetShownPicture(), 6160);
    busy.NextFrame(); // no frames yet
    EXPECT_EQ(busy.GetShownPicture(), 6160);
    busy.SetFrames({6161, 6162, 6163});
    EXPECT_EQ(busy.GetShownPicture(), 6161);
    // After the last frame the first follows: 6161, 6162, 6163, then 6161 again.
    const int expected[] = {6162, 6163, 6161, 6162};
    for (int id : expected) {
        busy.NextFrame();
        EXPECT_EQ(busy.GetShownPicture(), id);
    }
    // Two steps back from 6162 pass 6161 and wrap round to 6163.
    busy.PrevFrame();
    busy.PrevFrame();
    EXPECT_EQ(busy.GetShownPicture(), 6163);
    // Without frames the picture given at construction returns.
    busy.SetFrames({});
    EXPECT_EQ(busy.GetShownPicture(), 6160);
}

TEST_F(PictControlsTest, TheNoteValueDisplayShowsOneFrameOfItsFilm)
{
    CNoteValueWnd display(&parent, pictures, 210, {0, 0, 67, 43}, {0, 0, 67, 43});
    parent.show();
    const QImage& film = pictures.Picture(CNoteValueWnd::FilmPicture);
    display.SetFrame(14);
    // The frames are stacked downwards, 43 pixels each: frame 14 starts at row 602, so row 20 of
    // the display is row 622 of the film.
    EXPECT_EQ(display.grab().toImage().pixel(30, 20), film.pixel(30, 14 * 43 + 20));
    // With no frame chosen the display is plain white.
    display.SetFrame(-1);
    EXPECT_EQ(display.grab().toImage().pixel(30, 20), qRgb(255, 255, 255));
}

TEST_F(PictControlsTest, ChooserClicksAreHeldToItsFifteenCells)
{
    struct Case {
        const char* name;
        int start;
        QPoint click;
        int chosen;
    };
    // Cells are 27 by 32 pixels and numbered down the columns, as column * 3 + row. (64, 74) is
    // column 2, row 2, so cell 8. The pixels just past the grid are held to the last cell: x = 135
    // would be column 5 but counts as 4, and y = 96 would be row 3 but counts as 2. Farther out,
    // the earlier choice stays.
    const Case cases[] = {
        {"first cell", 4, {5, 5}, 0},
        {"down the first column", 4, {5, 40}, 1},
        {"dotted quarter", 4, {2 * 27 + 10, 2 * 32 + 10}, 8},
        {"last cell", 4, {130, 90}, 14},
        {"last pixel column", 4, {135, 40}, 13},
        {"last pixel row", 0, {5, 96}, 2},
        {"outside keeps the choice", 4, {140, 40}, 4},
        {"outside with no choice before", -1, {-3, 5}, -1},
        {"no move, no choice before", -1, {27 + 3, 3}, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CNoteValueDlg chooser(&parent, pictures);
        chooser.SetSelection(c.start);
        ModalActor user;
        // Queued first because Choose() returns only once the click has closed the chooser.
        user.Then("the chooser",
                  [&](QWidget& w) { QTest::mouseClick(&w, Qt::LeftButton, Qt::NoModifier, c.click); });
        EXPECT_EQ(chooser.Choose(), c.chosen);
        EXPECT_TRUE(user.Finished());
    }
}

TEST_F(PictControlsTest, TheChooserHighlightsTheCellUnderThePointer)
{
    CNoteValueDlg chooser(&parent, pictures);
    chooser.SetSelection(14);
    // The numbering in reverse: 14 / 3 = 4 is the column and 14 % 3 = 2 the row.
    EXPECT_EQ(chooser.HotColumn(), 4);
    EXPECT_EQ(chooser.HotRow(), 2);
    // A number beyond the last cell, 14, selects nothing.
    chooser.SetSelection(99);
    EXPECT_EQ(chooser.HotColumn(), -1);
    chooser.show();
    Move(&chooser, QPoint(27 + 5, 32 + 5));
    EXPECT_EQ(chooser.HotColumn(), 1);
    EXPECT_EQ(chooser.HotRow(), 1);
    const QImage shot = chooser.grab().toImage();
    const QImage& strip = pictures.Picture(CNoteValueDlg::HighlightPicture);
    // The pointer is on column 1, row 1, which is cell 4. Its highlight starts at row 31 * 4 = 124
    // of the strip and is drawn one pixel inside the cell.
    EXPECT_EQ(shot.pixel(27 + 1 + 10, 32 + 1 + 10), strip.pixel(10, 31 * 4 + 10));
    Move(&chooser, QPoint(200, 5));
    EXPECT_EQ(chooser.HotColumn(), -1);
    chooser.hide();
}

} // namespace
