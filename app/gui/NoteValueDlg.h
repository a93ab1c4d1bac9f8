#pragma once
// The note-value chooser: a borderless pop-up with the 5 x 3 grid of note
// values that the view opens under its note-value display. The cell under
// the pointer is highlighted; a click on a cell chooses it and any click
// closes the chooser. Cell (column c, row r) is index 3c + r, so indexes run
// down the columns. A click outside the grid keeps the previous choice, and
// clicks on the grid's last pixel row and column belong to the cells next to
// them: the choice is always one of the 15 cells.

#include "app/gui/PictDialog.h"

#include <QRect>

class CNoteValueDlg : public CPictDialog {
    Q_OBJECT
public:
    static constexpr int GridPicture = 5268;
    static constexpr int HighlightPicture = 5269;
    static constexpr int Columns = 5;
    static constexpr int Rows = 3;

    explicit CNoteValueDlg(QWidget* parent, CPictureStore& pictures);

    // The rectangle (global coordinates) the chooser opens under.
    void SetAnchor(const QRect& anchor) { m_anchor = anchor; }
    // The choice; 0-14 also highlights its cell, any other index none.
    void SetSelection(int index);
    int GetSelection() const { return m_chosen; }
    int HotColumn() const { return m_hotColumn; }
    int HotRow() const { return m_hotRow; }

    // Places the chooser at its anchor and runs it; answers the choice.
    int Choose();

protected:
    void DrawPicture(QPainter& painter) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void PlaceWindow();
    void SetHot(int column, int row);

    QRect m_anchor;
    int m_hotColumn = -1;
    int m_hotRow = -1;
    int m_chosen = -1;
};
