#pragma once
// Places dialog controls by dialog units, the measure the program's dialogs
// were laid out in: with the dialog font of 8 points a unit is a quarter of
// the average character width (6 pixels) across and an eighth of the
// character height (13 pixels) down.

#include <QRect>
#include <QSize>

class QWidget;

namespace DialogUnits {
constexpr int X(int units) { return units * 6 / 4; }
constexpr int Y(int units) { return units * 13 / 8; }
inline QRect Rect(int left, int top, int width, int height) { return {X(left), Y(top), X(width), Y(height)}; }
inline QSize Size(int width, int height) { return {X(width), Y(height)}; }
// Makes room for every text of the dialog's controls (labels, buttons,
// group titles, the items of a list) at the font it has, which may be wider
// than the 8-point font the units assume. Text controls of one kind at one
// left edge and width are a column of a grid: the column widens to its
// widest text, as WidenAt does. Any other control too narrow grows and moves
// the controls to its right on its row along; a label too short grows and
// moves everything below it down; and the dialog grows to hold them all with
// its margins.
void FitTexts(QWidget& dialog);
// Makes the area `width` pixels wider at x (in its own coordinates): what
// starts at or right of x moves right, a control across x or ending there
// widens, and a frame or group across x makes the same room inside itself.
void WidenAt(QWidget& area, int x, int width);
} // namespace DialogUnits
