#pragma once
// The busy animation of the main view: an idle picture until it is given its
// frames, then one frame after the other in a ring, one step each time the
// view asks while a channel is converted.

#include "app/gui/PictWnd.h"

#include <vector>

class CBusyAnimWnd : public CPictWnd {
    Q_OBJECT
public:
    CBusyAnimWnd(QWidget* parent, CPictureStore& pictures, int id, const WinRect& rect, int idlePicture);

    // The frames in order; the first becomes the current one.
    void SetFrames(std::vector<int> frames);
    void NextFrame();
    void PrevFrame();
    // The picture shown: the current frame's, or the idle one.
    int GetShownPicture() const;
    int GetFrameIndex() const { return m_current; }

protected:
    void Draw(QPainter& painter) override;

private:
    int m_idlePicture;
    std::vector<int> m_frames;
    int m_current = -1;
};
