/*
 * Draws one channel's strip and turns pointer moves, check-box presses and list choices into edits
 * of the bound channel and notifications for the parent. The voice list normally holds the
 * channel's own list; picking its Other entry swaps in the list of all voices and opens it again
 * for a second pick. Edits end in Refresh, and Draw works out state 0 or 1 from the channel again,
 * while the highlight, state 2, stays until SetState changes it.
 */
#include "app/gui/ChStrip.h"

#include "app/core/LumoChInfo.h"
#include "app/core/LumoVoiceTable.h"
#include "app/gui/PictureStore.h"
#include "app/gui/ScreenFonts.h"
#include "app/gui/VoiceComboEx.h"
#include "song/VolantrixDoc.h"

#include <QMouseEvent>
#include <QPainter>

const WinRect CChStrip::ListRect{69, 5, 240, 205};

namespace {
const QColor NameOn(0, 255, 255);
const QColor NameOff(162, 174, 186);
constexpr int Checked = 3;
constexpr int Unchecked = 0;

bool IsOther(const CLumoVoiceEntry* entry) { return entry && entry->GetType() == LumoVoice::Other; }
} // namespace

CChStrip::CChStrip(QWidget* panel, CPictureStore& pictures, const ChStripParam& param, const PictButtonParam& check)
    : CPictWnd(panel, pictures, param.id), m_param(param), m_check(new CPictButton(this, pictures, check)),
      m_list(new CVoiceComboEx(this)), m_nameFont(ScreenFont(12, QFont::DemiBold)),
      m_smallNameFont(ScreenFont(11, QFont::Medium))
{
    setGeometry(param.rect.ToQRect());
    setMouseTracking(true);
    connect(m_check, &CPictWnd::Notified, this, [this](int, int code, int) { OnCheckNotify(code); });
    connect(m_list, &CVoiceComboEx::ItemPointed, this, [this](int index) {
        if (m_channel)
            SendNotify(Notify::ListItem, index);
    });
    connect(m_list, &CVoiceComboEx::Closed, this, &CChStrip::OnListClosed);
}

// The list is a child widget, deleted by the base class after this class's members are gone. A
// Closed signal sent then would reach a half-destroyed strip, so the link is cut first.
CChStrip::~CChStrip() { m_list->disconnect(this); }

void CChStrip::SetChannel(CLumoChInfo* channel, CVolantrixDoc* doc)
{
    m_channel = channel;
    m_doc = doc;
    if (m_channel && m_doc) {
        m_list->SetList(&m_channel->m_voiceList);
        m_check->SetState(m_channel->m_bEnable ? Checked : Unchecked);
        std::string notice;
        // Just the return value counts here; the text is dropped. A press on the disabled box
        // still arrives as DisabledPress and goes to TryEnable, which shows the reason.
        m_check->Enable(m_channel->GetNotice(notice));
    }
    Refresh();
}

void CChStrip::ResetVoice()
{
    if (!m_channel)
        return;
    m_channel->ResetVoice();
    m_check->SetState(m_channel->m_bEnable ? Checked : Unchecked);
    m_list->SetList(&m_channel->m_voiceList);
    m_list->SelectType(m_channel->m_iType);
    m_list->TakeSelection();
    Refresh();
}

// Only 2 lasts through a repaint: SetState(0) on a selectable, enabled channel ends the highlight
// and is then drawn as 1.
void CChStrip::SetState(int state)
{
    if (state == m_state)
        return;
    m_state = state;
    m_check->SetAlternate(state == 2);
    Refresh();
}

void CChStrip::ReleaseHover()
{
    if (!m_hover)
        return;
    m_hover = false;
    SendNotify(Notify::Leave);
}

int CChStrip::GetLargePictureId() const
{
    if (!m_channel)
        return 0;
    const int record = LumoVoice::RecordOfType(m_channel->m_iType);
    return record < 0 ? 0 : LumoVoice::GetRecord(record).pictLarge;
}

int CChStrip::GetVoicePictureId() const
{
    if (!m_channel || m_state < 0 || m_state > 2)
        return 0;
    const int record = LumoVoice::RecordOfType(m_channel->m_iType);
    if (record < 0)
        return 0;
    const LumoVoice::Record& r = LumoVoice::GetRecord(record);
    return m_state == 2 ? r.pictSmall2 : r.pictSmall;
}

const std::vector<CLumoVoiceEntry>* CChStrip::GetVoiceList() const { return m_list->GetList(); }

void CChStrip::ClearChosenVoice() { m_list->ClearChosenEntry(); }

bool CChStrip::IsListDropped() const { return m_list->IsDropped(); }

void CChStrip::EnableInput(bool enabled)
{
    CPictWnd::EnableInput(enabled);
    m_check->EnableInput(enabled);
}

void CChStrip::Draw(QPainter& painter)
{
    // Must run before the background is looked up and GetVoicePictureId reads the state. It turns
    // any value but 2 into 0 or 1, so the index stays within the three background entries.
    if (m_state != 2)
        m_state = m_channel && m_channel->m_bSelectable && m_channel->m_bEnable ? 1 : 0;
    painter.fillRect(rect(), Qt::black);
    const int background = m_param.background[m_state];
    Pictures().Draw(painter, background, 0, 0);
    Pictures().Draw(painter, background, NameLeft, 0);
    if (!m_channel || !m_doc)
        return;
    std::string notice;
    const bool convertible = m_channel->GetNotice(notice);
    if (m_channel->m_bEnable && convertible)
        Pictures().Draw(painter, GetVoicePictureId(), CheckWidth, 0);
    if (convertible)
        DrawVoiceName(painter);
}

// The text starts at x 72, so the 147-pixel limit ends at 219, the right edge of the clip. A
// 148-pixel name gets the smaller font, and whatever still overruns is cut off by the clip.
void CChStrip::DrawVoiceName(QPainter& painter)
{
    const QString name = QString::fromStdString(m_channel->GetVoiceName());
    painter.save();
    painter.setClipRect(QRect(NameLeft, 0, NameRight - NameLeft, height()));
    painter.setPen(m_channel->m_bEnable ? NameOn : NameOff);
    if (TextWidth(m_nameFont, name) <= NameFitWidth) {
        painter.setFont(m_nameFont);
        DrawTextAt(painter, 72, 5, name);
    } else {
        painter.setFont(m_smallNameFont);
        DrawTextAt(painter, 72, 7, name);
    }
    painter.restore();
}

// Highlight goes out on every move over the area right of the check box, Leave just once when the
// pointer moves out of it. Without an enabled channel nothing is sent.
void CChStrip::Hover(QPoint at)
{
    if (!m_doc || !m_channel || !m_channel->m_bEnable)
        return;
    if (at.x() >= CheckWidth && at.x() < width() && at.y() >= 0 && at.y() < height()) {
        m_hover = true;
        SendNotify(Notify::Highlight);
    } else if (m_hover) {
        m_hover = false;
        SendNotify(Notify::Leave);
    }
}

void CChStrip::mouseMoveEvent(QMouseEvent* event) { Hover(event->position().toPoint()); }

void CChStrip::leaveEvent(QEvent* event)
{
    ReleaseHover();
    CPictWnd::leaveEvent(event);
}

void CChStrip::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint at = event->position().toPoint();
    // A press may come with no move before it; Hover then sends the highlight before the list
    // opens.
    if (!m_hover)
        Hover(at);
    // The check box is a child window and takes its own presses.
    if (at.x() >= CheckWidth && m_channel && m_channel->m_bEnable)
        OpenList();
}

// Qt delivers the second press of a fast pair as a double click, which would otherwise be lost.
void CChStrip::mouseDoubleClickEvent(QMouseEvent* event) { mousePressEvent(event); }

// Callers must have checked m_channel. The list is loaded afresh because an earlier Other choice
// may have left all voices in it.
void CChStrip::OpenList()
{
    m_list->hide();
    m_list->SetList(&m_channel->m_voiceList);
    m_list->SelectType(m_channel->m_iType);
    m_list->DropDown(mapToGlobal(QPoint(ListRect.left, ListRect.top)));
}

void CChStrip::ShowNotice(const std::string& text)
{
    if (m_doc && !text.empty())
        m_doc->ShowMessage(text, MessageType::IconWarning, 0);
}

void CChStrip::TryEnable()
{
    if (!m_channel || !m_doc)
        return;
    std::string notice;
    if (m_channel->TryEnable(notice)) {
        if (!notice.empty()) {
            ShowNotice(notice);
            SendNotify(Notify::Highlight);
            SendNotify(Notify::Leave);
        }
    } else {
        ShowNotice(notice);
    }
    Refresh();
}

void CChStrip::OnCheckNotify(int code)
{
    switch (code) {
    case Notify::Click:
        if (!m_channel)
            return;
        // The state read here is taken as the one after the click: Checked means the channel is to
        // go on. If TryEnable leaves it off, the box is cleared again to match.
        if (m_check->GetState() == Checked) {
            TryEnable();
            if (!m_channel->m_bEnable)
                m_check->SetState(Unchecked);
        } else {
            m_channel->m_bEnable = FALSE;
            SendNotify(Notify::Leave);
            Refresh();
        }
        break;
    case Notify::DisabledPress: TryEnable(); break;
    case Notify::Highlight: SendNotify(Notify::Highlight); break;
    case Notify::Leave: OnChildLeave(); break;
    default: break;
    }
}

void CChStrip::OnChildLeave()
{
    if (m_channel)
        m_list->SetList(&m_channel->m_voiceList);
    SendNotify(Notify::Leave);
}

void CChStrip::OnListClosed(bool chosen)
{
    m_list->TakeSelection();
    // After Other, the Leave and the return to the short list are held back, because OnVoiceChosen
    // reopens the list. Having no chosen entry counts as not Other.
    if (!IsOther(m_list->GetChosenEntry()))
        OnChildLeave();
    if (chosen)
        OnVoiceChosen();
}

void CChStrip::OnVoiceChosen()
{
    if (!m_channel)
        return;
    m_hover = false;
    const CLumoVoiceEntry* entry = m_list->GetChosenEntry();
    if (!entry)
        return;
    if (!IsOther(entry)) {
        m_channel->ChooseVoice(*entry);
        std::string notice;
        if (m_channel->GetNotice(notice))
            ShowNotice(notice);
        if (m_channel->m_bEnable)
            m_check->SetState(Checked);
        if (parentWidget())
            parentWidget()->setFocus();
    } else {
        // The channel keeps its voice at this point; ChooseVoice runs only once an entry other
        // than Other is picked.
        m_list->SetList(&m_channel->m_allVoiceList);
        SendNotify(Notify::Highlight);
        m_list->Reopen(m_channel->m_iType);
    }
    Refresh();
}
