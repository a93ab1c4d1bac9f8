#pragma once
// The base of every owner-drawn control of the main screen: a child widget
// that draws itself (Draw) from the picture store, can have its keyboard and
// mouse input switched off, and reports to its parent with notifications
// that carry its control id and a code (0 click, 1 list selection made,
// 2 highlight, 3 leave, 4 press on a disabled control). A posted
// notification arrives once the current event has been handled; a sent one
// at once. Qt already paints through a back buffer, so the class keeps none
// of its own: every change repaints at once.

#include <QPoint>
#include <QRect>
#include <QWidget>

class CPictureStore;
class QPainter;

// A rectangle as left, top, right, bottom with right and bottom exclusive.
struct WinRect {
    int left = 0, top = 0, right = 0, bottom = 0;

    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    bool Contains(QPoint p) const { return p.x() >= left && p.x() < right && p.y() >= top && p.y() < bottom; }
    QRect ToQRect() const { return {left, top, Width(), Height()}; }
};

namespace Notify {
constexpr int Click = 0;
constexpr int ListSelection = 1;
constexpr int Highlight = 2;
constexpr int Leave = 3;
constexpr int DisabledPress = 4;
// The voice list points at an item (carried as the value).
constexpr int ListItem = -800;
} // namespace Notify

class CPictWnd : public QWidget {
    Q_OBJECT
public:
    CPictWnd(QWidget* parent, CPictureStore& pictures, int id = 0);

    int ControlId() const { return m_id; }
    CPictureStore& Pictures() const { return m_pictures; }

    virtual void EnableInput(bool enabled) { m_inputEnabled = enabled; }
    bool IsInputEnabled() const { return m_inputEnabled; }
    // Draws again at once.
    void Refresh();
    void SetBackgroundColour(QColor colour) { m_background = colour; }

signals:
    // code as in Notify; value carries the item of a list notification.
    void Notified(int id, int code, int value);

protected:
    // Fills the widget with the background colour.
    virtual void Draw(QPainter& painter);

    void SendNotify(int code, int value = 0) { emit Notified(m_id, code, value); }
    void PostNotify(int code, int value = 0);

    void paintEvent(QPaintEvent* event) override;
    // Swallows key presses and mouse presses, releases and moves while the
    // input is off; double clicks and key releases still arrive.
    bool event(QEvent* event) override;

private:
    CPictureStore& m_pictures;
    int m_id;
    bool m_inputEnabled = true;
    QColor m_background = Qt::white;
};
