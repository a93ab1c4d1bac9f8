/*
 * Makes the screen's fonts, sized in pixels so that the display's resolution does not change them,
 * and measures and places text with them.
 */
#include "app/gui/ScreenFonts.h"

#include <QFontMetrics>
#include <QPainter>

QFont ScreenFont(int pixelSize, int weight)
{
    QFont font(QStringLiteral("Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelSize);
    font.setWeight(static_cast<QFont::Weight>(weight));
    return font;
}

void DrawTextAt(QPainter& painter, int x, int y, const QString& text, TextAlign align)
{
    const QFontMetrics metrics(painter.font());
    // A text 41 wide centred on 100 starts at 100 - 20 = 80.
    const int left = align == TextAlign::Centre ? x - metrics.horizontalAdvance(text) / 2 : x;
    // drawText wants the baseline, so the ascent is added to the top edge.
    painter.drawText(left, y + metrics.ascent(), text);
}

int TextWidth(const QFont& font, const QString& text) { return QFontMetrics(font).horizontalAdvance(text); }
