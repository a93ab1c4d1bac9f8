/*
 * Gives the derived controls their painting, input gate and notifications. Qt's paint event calls
 * the virtual Draw, and Refresh forces one at once.
 */
#include "app/gui/PictWnd.h"

#include <QEvent>
#include <QMetaObject>
#include <QPainter>
#include <QPointer>

CPictWnd::CPictWnd(QWidget* parent, CPictureStore& pictures, int id)
    : QWidget(parent), m_pictures(pictures), m_id(id)
{
    // Qt no longer erases the background, so Draw must cover the whole widget; overrides get this
    // by calling the base Draw first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void CPictWnd::Refresh()
{
    // Only a visible widget can be repainted at once; otherwise an update is requested.
    if (isVisible())
        repaint();
    else
        update();
}

void CPictWnd::Draw(QPainter& painter) { painter.fillRect(rect(), m_background); }

void CPictWnd::PostNotify(int code, int value)
{
    QPointer<CPictWnd> self(this);
    QMetaObject::invokeMethod(
        this,
        [self, code, value] {
            if (self)
                self->SendNotify(code, value);
        },
        Qt::QueuedConnection);
}

void CPictWnd::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    Draw(painter);
}

bool CPictWnd::event(QEvent* event)
{
    if (!m_inputEnabled) {
        switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::MouseMove:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
            // Accepted and reported as handled, so that the event does not pass on to the parent.
            event->accept();
            return true;
        default:
            break;
        }
    }
    return QWidget::event(event);
}
