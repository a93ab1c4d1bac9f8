#pragma once
// The fonts and text placement of the owner-drawn screen: a sans-serif
// family at the pixel sizes and weights the screen was laid out for, and
// text placed by its top edge (left or centred), as the screen's texts are.

#include <QFont>
#include <QString>

class QPainter;

QFont ScreenFont(int pixelSize, int weight);

enum class TextAlign { Left, Centre };
// Draws text whose top edge is at y, starting at x or centred on it.
void DrawTextAt(QPainter& painter, int x, int y, const QString& text, TextAlign align = TextAlign::Left);
// The width of the text in the font.
int TextWidth(const QFont& font, const QString& text);
