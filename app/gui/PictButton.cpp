/*
 * Runs the press logic of push and toggle buttons as a small state machine whose state selects the
 * picture. A press inside the hit rectangle starts tracking, moves in and out apply and undo the
 * pressed look, and the release settles the state and posts the click. A full toggle cycle is 0,
 * 2, 3 and then 4, 0. An on toggle also sends hover notifications to its listener.
 */
#include "app/gui/PictButton.h"

#include "app/gui/PictureStore.h"

#include <QMouseEvent>
#include <QPainter>

CPictButton::CPictButton(QWidget* parent, CPictureStore& pictures, const PictButtonParam& param)
    : CPictWnd(parent, pictures, param.id), m_param(param)
{
    setGeometry(param.rect.ToQRect());
    setMouseTracking(true);
}

void CPictButton::SetState(int state)
{
    m_state = state;
    Refresh();
}

void CPictButton::SetAlternate(bool alternate)
{
    m_alternate = alternate;
    Refresh();
}

bool CPictButton::Enable(bool enable)
{
    const bool wasDisabled = m_disabled;
    m_disabled = !enable;
    Refresh();
    return wasDisabled;
}

// The disabled picture wins over all others, and the alternate one applies only to states 3 and 4.
// A state outside 0 to 4 gives picture 0, which draws nothing.
int CPictButton::CurrentPicture() const
{
    if (m_disabled)
        return m_param.disabledPict;
    if (m_alternate && (m_state == 3 || m_state == 4))
        return m_param.alternatePict;
    return m_state >= 0 && m_state < 5 ? m_param.pict[static_cast<size_t>(m_state)] : 0;
}

void CPictButton::Draw(QPainter& painter)
{
    CPictWnd::Draw(painter);
    Pictures().Draw(painter, CurrentPicture(), 0, 0);
}

void CPictButton::Press()
{
    if (m_state == 0 || m_state == 1)
        m_state = 2;
    else if (m_param.kind == Toggle && m_state == 3)
        m_state = 4;
}

// State 2 goes back to 0 even if the press began in state 1.
void CPictButton::Unpress()
{
    if (m_state == 2)
        m_state = 0;
    else if (m_param.kind == Toggle && m_state == 4)
        m_state = 3;
}

void CPictButton::ButtonDown(QPoint at)
{
    // This is tested before the hit rectangle, so a press anywhere on a disabled button is
    // reported.
    if (m_disabled) {
        PostNotify(Notify::DisabledPress);
        return;
    }
    if (m_tracking || !m_param.hit.Contains(at))
        return;
    m_tracking = true;
    m_inside = true;
    Press();
    Refresh();
}

void CPictButton::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        ButtonDown(event->position().toPoint());
}

// Qt delivers the second press of a quick pair as a double click; unhandled, every other fast
// click would be lost.
void CPictButton::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        ButtonDown(event->position().toPoint());
}

void CPictButton::mouseMoveEvent(QMouseEvent* event)
{
    if (m_disabled)
        return;
    const QPoint at = event->position().toPoint();
    if (m_tracking) {
        const bool inside = m_param.hit.Contains(at);
        if (inside && !m_inside)
            Press();
        else if (!inside && m_inside)
            Unpress();
        // Remembering the last side makes Press and Unpress run only when the pointer crosses the
        // edge of the hit rectangle.
        m_inside = inside;
        Refresh();
    }
    // An on toggle reports the pointer over it on every move, so that the
    // strip keeps its highlight while the pointer rests on the check box.
    if (m_param.kind == Toggle && m_state == 3) {
        if (rect().contains(at)) {
            m_hover = true;
            SendNotify(Notify::Highlight);
        } else {
            if (!m_tracking)
                m_hover = false;
            SendNotify(Notify::Leave);
        }
    }
}

void CPictButton::mouseReleaseEvent(QMouseEvent* event)
{
    if (m_disabled || !m_tracking || event->button() != Qt::LeftButton)
        return;
    m_tracking = false;
    // After a release outside, Unpress has already put the state back to 0 or 3, so neither branch
    // changes it.
    if (m_param.kind == Toggle) {
        if (m_state == 2)
            m_state = 3;
        else if (m_state == 4)
            m_state = 0;
    } else if (m_state == 2) {
        m_state = 0;
    }
    // Posted after the state has settled, so a listener that reads GetState sees the new value.
    if (m_inside)
        PostNotify(Notify::Click);
    Refresh();
}

void CPictButton::leaveEvent(QEvent* event)
{
    // The pointer left the window: what a released capture reports.
    if (m_hover && !m_tracking) {
        m_hover = false;
        SendNotify(Notify::Leave);
    }
    CPictWnd::leaveEvent(event);
}
