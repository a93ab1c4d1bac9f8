#pragma once
// The note-value display of the main view: one 67 x 43 frame of the film
// strip of the 15 note values, and a click inside it asks the view to open
// the note-value chooser (a posted click notification).

#include "app/gui/PictWnd.h"

class CNoteValueWnd : public CPictWnd {
    Q_OBJECT
public:
    static constexpr int FilmPicture = 5276;
    static constexpr int FrameCount = 15;

    CNoteValueWnd(QWidget* parent, CPictureStore& pictures, int id, const WinRect& rect, const WinRect& hit);

    // -1 or any frame outside the film shows nothing of it.
    void SetFrame(int index);
    int GetFrame() const { return m_frame; }

protected:
    void Draw(QPainter& painter) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    WinRect m_hit;
    int m_frame = -1;
};
