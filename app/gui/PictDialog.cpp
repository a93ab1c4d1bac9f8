/*
 * Paints a frameless pop-up either as a stored picture or, for picture id 0, as a framed plain
 * area; derived dialogs extend DrawPicture, which paintEvent calls.
 */
#include "app/gui/PictDialog.h"

#include "app/gui/PictureStore.h"

#include <QPainter>

CPictDialog::CPictDialog(QWidget* parent, CPictureStore& pictures, int pictureId)
    : QDialog(parent, Qt::Popup | Qt::FramelessWindowHint), m_pictures(pictures), m_pictureId(pictureId)
{
    const QSize size = m_pictures.SizeOf(pictureId);
    // Without a usable picture size, the size is left for the derived class to set.
    if (size.isValid() && !size.isEmpty())
        setFixedSize(size);
}

void CPictDialog::DrawFrame(QPainter& painter)
{
    const QRect r = rect();
    painter.fillRect(r, m_background);
    painter.setPen(Qt::white);
    painter.drawLine(r.left(), r.top(), r.right() - 1, r.top());
    painter.drawLine(r.left(), r.top(), r.left(), r.bottom() - 1);
    painter.setPen(Qt::black);
    // The black lines come last and run the full length, so they own the corners they touch; the
    // white ones stop a pixel short.
    painter.drawLine(r.left(), r.bottom(), r.right(), r.bottom());
    painter.drawLine(r.right(), r.top(), r.right(), r.bottom());
}

void CPictDialog::DrawPicture(QPainter& painter)
{
    if (m_pictureId == 0) {
        DrawFrame(painter);
        return;
    }
    painter.fillRect(rect(), m_background);
    m_pictures.Draw(painter, m_pictureId, 0, 0);
}

void CPictDialog::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    DrawPicture(painter);
}
