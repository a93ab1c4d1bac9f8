#pragma once
// The voice picture window of the main view: the large picture of the voice
// the user points at in a channel strip, or the default picture.

#include "app/gui/PictWnd.h"

class CLumoChInfo;

class CVoicePictWnd : public CPictWnd {
    Q_OBJECT
public:
    static constexpr int DefaultPicture = 6159;

    CVoicePictWnd(QWidget* parent, CPictureStore& pictures, int id, const WinRect& rect);

    // Stores the picture to show; nothing is repainted.
    void SetPictureId(int id) { m_pictureId = id; }
    // The picture drawn: the stored one, or the default for 0.
    int GetShownPicture() const { return m_pictureId ? m_pictureId : DefaultPicture; }
    // Shows the stored picture for a channel.
    void ShowPicture(const CLumoChInfo* channel);
    const CLumoChInfo* GetChannel() const { return m_channel; }

protected:
    void Draw(QPainter& painter) override;

private:
    int m_pictureId = 0;
    const CLumoChInfo* m_channel = nullptr;
};
