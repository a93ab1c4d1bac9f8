#pragma once
// A picture button of push or toggle kind: the view's Convert, Stop and Exit
// buttons, the channel panel's reset buttons and the conversion check box of
// every channel strip. Only its hit rectangle starts a press; each state
// (0 up, 1 up, 2 pressed from up, 3 on, 4 pressed from on) has a picture, and
// a disabled button and the "alternate" look of an on toggle have their own.
// "Disabled" is the button's own flag, not the widget's, so that a press on
// it still arrives and can be reported (code 4).

#include "app/gui/PictWnd.h"

#include <array>

struct PictButtonParam {
    int kind = 0; // 0 push button, 1 toggle
    int id = 0;
    WinRect rect; // in the parent
    WinRect hit; // in the button
    std::array<int, 5> pict{}; // states 0 to 4
    int disabledPict = 0;
    int alternatePict = 0;
};

class CPictButton : public CPictWnd {
    Q_OBJECT
public:
    enum Kind { Push = 0, Toggle = 1 };

    CPictButton(QWidget* parent, CPictureStore& pictures, const PictButtonParam& param);

    int GetState() const { return m_state; }
    void SetState(int state);
    bool GetAlternate() const { return m_alternate; }
    void SetAlternate(bool alternate);
    // Enables or disables the button; answers whether it was disabled.
    bool Enable(bool enable);
    bool IsButtonEnabled() const { return !m_disabled; }
    // Whether it holds the pointer for hover tracking (an on toggle).
    bool IsHovering() const { return m_hover; }
    const PictButtonParam& Param() const { return m_param; }
    // The picture drawn now.
    int CurrentPicture() const;

protected:
    void Draw(QPainter& painter) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void Press();
    void Unpress();
    void ButtonDown(QPoint at);

    PictButtonParam m_param;
    int m_state = 0;
    bool m_tracking = false;
    bool m_inside = false;
    bool m_alternate = false;
    bool m_disabled = false;
    bool m_hover = false;
};
