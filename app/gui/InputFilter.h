#pragma once
// Keeps the user's hands off the window while a conversion runs: in state 1
// every key, mouse (double clicks and wheel included), shortcut and context
// menu event for the main window and its pop-ups is dropped, except those
// for the Stop button. Widgets are not disabled, so nothing changes its
// look. Dialogs that the conversion opens (messages, Channel Setting) stay
// usable, their own pop-ups included.

#include <QObject>
#include <QPointer>

class IConversionControl;
class QWidget;

class CInputFilter : public QObject {
    Q_OBJECT
public:
    CInputFilter(IConversionControl& control, QWidget* stopButton, QObject* parent = nullptr);

    // Events dropped since the filter was made (for the log and tests).
    int DroppedCount() const { return m_dropped; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    IConversionControl& m_control;
    QPointer<QWidget> m_stop;
    int m_dropped = 0;
};
