/*
 * Shows the note-value grid as a pop-up and runs it modally until a click or Esc ends it. Mouse
 * position is turned into a column and row, which drive both the highlight and the chosen index.
 * The caller sets the anchor and the selection before Choose, which places the window, runs it and
 * answers m_chosen.
 */
#include "app/gui/NoteValueDlg.h"

#include "app/gui/PictureStore.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

#include <algorithm>

namespace {
constexpr int CellWidth = 27;
constexpr int CellHeight = 32;
// One pixel more than the cells fill: 5 x 27 + 1 = 136 wide and 3 x 32 + 1 = 97 high.
constexpr int GridWidth = 136;
constexpr int GridHeight = 97;
} // namespace

CNoteValueDlg::CNoteValueDlg(QWidget* parent, CPictureStore& pictures) : CPictDialog(parent, pictures, GridPicture)
{
    setFixedSize(GridWidth, GridHeight);
    // Without tracking, moves would arrive only while a button is held, and the highlight would
    // not follow the pointer.
    setMouseTracking(true);
}

void CNoteValueDlg::SetSelection(int index)
{
    m_chosen = index;
    // Index 7 gives column 7 / 3 = 2 and row 7 % 3 = 1.
    if (index >= 0 && index < Columns * Rows)
        SetHot(index / Rows, index % Rows);
    else
        SetHot(-1, -1);
}

void CNoteValueDlg::SetHot(int column, int row)
{
    if (column == m_hotColumn && row == m_hotRow)
        return;
    m_hotColumn = column;
    m_hotRow = row;
    update();
}

void CNoteValueDlg::DrawPicture(QPainter& painter)
{
    CPictDialog::DrawPicture(painter);
    if (m_hotColumn < 0 || m_hotRow < 0 || m_hotColumn >= Columns || m_hotRow >= Rows)
        return;
    const int cell = Rows * m_hotColumn + m_hotRow;
    // The strip stacks the highlighted cells 31 pixels apart. Cell 7 is copied from y = 217 to
    // (55, 33), one pixel inside its grid lines.
    Pictures().Draw(painter, HighlightPicture, CellWidth * m_hotColumn + 1, CellHeight * m_hotRow + 1, 0,
                    31 * cell, 26, 31);
}

void CNoteValueDlg::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    // At x = 135 the division gives 5, which is no column, so it is held at 4.
    const int column = p.x() >= 0 && p.x() < GridWidth ? std::min(p.x() / CellWidth, Columns - 1) : -1;
    const int row = p.y() >= 0 && p.y() < GridHeight ? std::min(p.y() / CellHeight, Rows - 1) : -1;
    SetHot(column, row);
}

void CNoteValueDlg::mousePressEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    if (p.x() >= 0 && p.x() < GridWidth && p.y() >= 0 && p.y() < GridHeight) {
        const int column = std::min(p.x() / CellWidth, Columns - 1);
        const int row = std::min(p.y() / CellHeight, Rows - 1);
        SetHot(column, row);
        m_chosen = Rows * column + row;
    }
    // The result code is the same for a choice and a dismissal; a click outside leaves m_chosen as
    // it was.
    done(Accepted);
}

void CNoteValueDlg::keyPressEvent(QKeyEvent* event)
{
    // Esc closes the chooser like a click outside it.
    if (event->key() == Qt::Key_Escape)
        done(Accepted);
}

void CNoteValueDlg::PlaceWindow()
{
    QRect r(m_anchor.left(), m_anchor.bottom() + 1, GridWidth, GridHeight);
    if (const QScreen* screen = QGuiApplication::screenAt(m_anchor.center())) {
        const QRect area = screen->geometry();
        if (r.left() < area.left())
            r.moveLeft(area.left());
        if (r.right() > area.right())
            r.moveRight(area.right());
        // Too low for the screen, the chooser flips to end just above the anchor, so it does not
        // cover it.
        if (r.bottom() > area.bottom())
            r.moveBottom(m_anchor.top() - 1);
    }
    move(r.topLeft());
}

int CNoteValueDlg::Choose()
{
    PlaceWindow();
    exec();
    return m_chosen;
}
