/*
 * Paints a background picture and, when there is text, writes it in cyan over the picture; SetText
 * stores the text and repaints at once.
 */
#include "app/gui/PictLabel.h"

#include "app/gui/PictureStore.h"
#include "app/gui/ScreenFonts.h"

#include <QPainter>

CPictLabel::CPictLabel(QWidget* parent, CPictureStore& pictures, int id, const WinRect& rect, int pictureId)
    : CPictWnd(parent, pictures, id), m_pictureId(pictureId), m_font(ScreenFont(10, QFont::DemiBold))
{
    setGeometry(rect.ToQRect());
}

void CPictLabel::SetText(const QString& text)
{
    m_text = text;
    Refresh();
}

void CPictLabel::Draw(QPainter& painter)
{
    CPictWnd::Draw(painter);
    Pictures().Draw(painter, m_pictureId, 0, 0);
    if (m_text.isEmpty())
        return;
    // Clip, font and pen are changed only between save and restore, so the painter goes back as it
    // came.
    painter.save();
    painter.setClipRect(rect());
    painter.setFont(m_font);
    painter.setPen(QColor(0, 255, 255));
    DrawTextAt(painter, width() / 2, 2, m_text, TextAlign::Centre);
    painter.restore();
}
