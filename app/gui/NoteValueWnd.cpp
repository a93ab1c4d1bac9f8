/*
 * Paints one frame of a vertical film strip over the background and posts a click notification for
 * a left press inside the hit rectangle. SetFrame picks the frame and repaints.
 */
#include "app/gui/NoteValueWnd.h"

#include "app/gui/PictureStore.h"

#include <QMouseEvent>
#include <QPainter>

CNoteValueWnd::CNoteValueWnd(QWidget* parent, CPictureStore& pictures, int id, const WinRect& rect,
                             const WinRect& hit)
    : CPictWnd(parent, pictures, id), m_hit(hit)
{
    setGeometry(rect.ToQRect());
}

void CNoteValueWnd::SetFrame(int index)
{
    m_frame = index;
    Refresh();
}

void CNoteValueWnd::Draw(QPainter& painter)
{
    CPictWnd::Draw(painter);
    if (m_frame < 0 || m_frame >= FrameCount)
        return;
    // Frames are stacked at the widget's own height: at 43 pixels, frame 3 starts at y = 129.
    Pictures().Draw(painter, FilmPicture, 0, 0, 0, height() * m_frame, width(), height());
}

void CNoteValueWnd::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !m_hit.Contains(event->position().toPoint()))
        return;
    PostNotify(Notify::Click);
    Refresh();
}
