/*
 * Draws the stored voice picture over what CPictWnd draws. SetPictureId comes first; ShowPicture
 * then notes the channel and refreshes the window.
 */
#include "app/gui/VoicePictWnd.h"

#include "app/gui/PictureStore.h"

#include <QPainter>

CVoicePictWnd::CVoicePictWnd(QWidget* parent, CPictureStore& pictures, int id, const WinRect& rect)
    : CPictWnd(parent, pictures, id)
{
    setGeometry(rect.ToQRect());
}

void CVoicePictWnd::ShowPicture(const CLumoChInfo* channel)
{
    m_channel = channel;
    Refresh();
}

void CVoicePictWnd::Draw(QPainter& painter)
{
    CPictWnd::Draw(painter);
    Pictures().Draw(painter, GetShownPicture(), 0, 0);
}
