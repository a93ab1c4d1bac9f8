// While a conversion runs, input for the main window is dropped, except for
// the Stop button and the dialogs the conversion opens.

#include "GuiTestSupport.h"

#include "app/gui/InputFilter.h"

#include <QAction>
#include <QKeyEvent>
#include <QShortcut>
#include <QWheelEvent>

using namespace guitest;

namespace {

// Counts the input it receives.
class Counter : public QWidget {
public:
    using QWidget::QWidget;
    int received = 0;

protected:
    // The four counted kinds return true, which ends delivery here. Qt passes an unhandled press,
    // key or wheel event on to the parent widget, and the parent of the one inside Stop is itself
    // a Counter.
    bool event(QEvent* e) override
    {
        switch (e->type()) {
        case QEvent::KeyPress:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
            ++received;
            return true;
        default:
            return QWidget::event(e);
        }
    }
};

TEST(InputFilterTest, DropsInputOnlyWhileConvertingAndNeverForStopOrDialogs)
{
    FixedConvertState control;
    QWidget window;
    auto* strip = new Counter(&window);
    auto* stop = new Counter(&window);
    auto* stopChild = new Counter(stop);
    QDialog message(&window);
    auto* answer = new Counter(&message);
    // Also a QDialog, but with the pop-up window type and the main window as its parent. Its case
    // expects a drop during conversion, so being a dialog is not enough to be let through.
    QDialog chooser(&window, Qt::Popup);
    auto* cell = new Counter(&chooser);
    auto* portList = new QWidget(&message);
    // A pop-up again, yet its parent chain runs through portList to the message box, so it must be
    // treated like that dialog and not like the chooser.
    QWidget dropDown(portList, Qt::Popup);
    auto* item = new Counter(&dropDown);
    window.show();
    message.show();
    CInputFilter filter(control, stop);
    // Installed on the application, the filter sees an event before its receiver does, and
    // sendEvent goes through it too.
    qApp->installEventFilter(&filter);

    const auto send = [](QWidget* w, int kind) {
        const QPoint at(1, 1);
        if (kind == 0) {
            QMouseEvent e(QEvent::MouseButtonPress, at, w->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
            QCoreApplication::sendEvent(w, &e);
        } else if (kind == 1) {
            QMouseEvent e(QEvent::MouseButtonDblClick, at, w->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
            QCoreApplication::sendEvent(w, &e);
        } else if (kind == 2) {
            QKeyEvent e(QEvent::KeyPress, Qt::Key_X, Qt::AltModifier);
            QCoreApplication::sendEvent(w, &e);
        } else {
            QWheelEvent e(at, w->mapToGlobal(at), {}, {0, 120}, Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                          false);
            QCoreApplication::sendEvent(w, &e);
        }
    };
    struct Case {
        const char* name;
        int state;
        Counter* target;
        bool arrives;
    };
    // Only state 1 blocks: the same strip receives input in states 0 and 2.
    const Case cases[] = {
        {"idle", 0, strip, true},          {"done", 2, strip, true},
        {"converting", 1, strip, false},   {"converting, Stop", 1, stop, true},
        {"converting, inside Stop", 1, stopChild, true}, {"converting, a message box", 1, answer, true},
        {"converting, a pop-up of the window", 1, cell, false},
        {"converting, a drop-down of a message box's list", 1, item, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        control.state = c.state;
        for (int kind = 0; kind < 4; ++kind) {
            SCOPED_TRACE(kind);
            c.target->received = 0;
            send(c.target, kind);
            // Exactly one, so an event that arrives twice fails as well as one that is lost.
            EXPECT_EQ(c.target->received, c.arrives ? 1 : 0);
        }
    }

    // A shortcut that would still be matched is not carried out.
    QAction exit(&window);
    int triggered = 0;
    QObject::connect(&exit, &QAction::triggered, [&triggered] { ++triggered; });
    control.state = 1;
    // Sent straight to the action, so no key matching is involved. The one event object goes out
    // twice: in state 1 it must be stopped and in state 0 it triggers, which gives the total of 1.
    QShortcutEvent shortcut(QKeySequence(Qt::ALT | Qt::Key_X), 0);
    QCoreApplication::sendEvent(&exit, &shortcut);
    control.state = 0;
    QCoreApplication::sendEvent(&exit, &shortcut);
    EXPECT_EQ(triggered, 1);
    qApp->removeEventFilter(&filter);
}

} // namespace
