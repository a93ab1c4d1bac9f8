/*
 * Keeps a list of picture numbers and an index into it, which is -1 exactly while the list is
 * empty, so the idle picture shows. Each change of frame asks for a repaint, and Draw paints the
 * current picture over the base window.
 */
#include "app/gui/BusyAnimWnd.h"

#include "app/gui/PictureStore.h"

#include <QPainter>

CBusyAnimWnd::CBusyAnimWnd(QWidget* parent, CPictureStore& pictures, int id, const WinRect& rect, int idlePicture)
    : CPictWnd(parent, pictures, id), m_idlePicture(idlePicture)
{
    setGeometry(rect.ToQRect());
}

void CBusyAnimWnd::SetFrames(std::vector<int> frames)
{
    m_frames = std::move(frames);
    m_current = m_frames.empty() ? -1 : 0;
    Refresh();
}

void CBusyAnimWnd::NextFrame()
{
    if (m_frames.empty())
        return;
    const int last = static_cast<int>(m_frames.size()) - 1;
    m_current = m_current < 0 || m_current >= last ? 0 : m_current + 1;
    Refresh();
}

void CBusyAnimWnd::PrevFrame()
{
    if (m_frames.empty())
        return;
    const int last = static_cast<int>(m_frames.size()) - 1;
    // With three frames the index steps 2, 1, 0 and then 2 again.
    m_current = m_current <= 0 ? last : m_current - 1;
    Refresh();
}

int CBusyAnimWnd::GetShownPicture() const
{
    return m_current >= 0 ? m_frames[static_cast<size_t>(m_current)] : m_idlePicture;
}

void CBusyAnimWnd::Draw(QPainter& painter)
{
    CPictWnd::Draw(painter);
    Pictures().Draw(painter, GetShownPicture(), 0, 0);
}
