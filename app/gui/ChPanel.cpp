/*
 * Shows the channels as rows, each with a strip, a reset button and two painted texts, all found
 * by row number. SetChannels hands over the channels and the document; the panel keeps both
 * pointers and reads them again at each paint, so they must stay valid while set. Strips and
 * buttons report through Notified to lambdas that know their row. OnStripNotify turns the strip
 * codes into strip states and into the picture of the separate voice picture window, where there
 * is one.
 */
#include "app/gui/ChPanel.h"

#include "app/core/LumoChInfoArray.h"
#include "app/gui/ChStrip.h"
#include "app/gui/PictButton.h"
#include "app/gui/PictureStore.h"
#include "app/gui/ScreenFonts.h"
#include "app/gui/VoicePictWnd.h"
#include "song/VolantrixDoc.h"

#include <QPainter>

namespace {
const QColor Convertible(51, 102, 102);
const QColor NotConvertible(150, 163, 179);

// Each row has a pair of pictures: row 3 uses 6007 as the normal and disabled one and 6006 for the
// remaining state. The hit area is the same for each row, while rect moves down with it.
PictButtonParam ResetParam(int row)
{
    const int top = CChPanel::RowPitch * row;
    PictButtonParam p;
    p.kind = 0;
    p.id = CChPanel::FirstResetId + row;
    p.rect = {438, top, 476, top + 25};
    p.hit = {6, 5, 21, 20};
    const int normal = 6001 + 2 * row;
    p.pict = {normal, normal, 6000 + 2 * row, 0, 0};
    p.disabledPict = normal;
    return p;
}

// The first two backgrounds belong to the row, so row 2 gets 6112 and 6219; the third is shared by
// the rows.
ChStripParam StripParam(int row)
{
    const int top = CChPanel::RowPitch * row;
    ChStripParam p;
    p.id = CChPanel::FirstStripId + row;
    p.rect = {179, top, 419, top + 25};
    p.background[0] = 6110 + row;
    p.background[1] = 6217 + row;
    p.background[2] = 6126;
    p.listId = CChPanel::FirstListId + row;
    return p;
}

// Four pictures in sequence belong to a row: row 2 has 6048 for off, 6049 for on, 6050 for
// disabled and 6051 as the alternate. The rectangle does not depend on the row, because the check
// button is handed to the strip and not placed by the panel.
PictButtonParam CheckParam(int row)
{
    PictButtonParam p;
    p.kind = 1;
    p.id = CChPanel::FirstCheckId + row;
    p.rect = {0, 0, 30, 25};
    p.hit = {12, 8, 21, 17};
    const int off = 6040 + 4 * row;
    p.pict = {off, off, off, off + 1, off + 1};
    p.disabledPict = off + 2;
    p.alternatePict = off + 3;
    return p;
}
} // namespace

CChPanel::CChPanel(QWidget* view, CPictureStore& pictures, int id, const WinRect& rect)
    : CPictWnd(view, pictures, id), m_rect(rect), m_rowFont(ScreenFont(12, QFont::DemiBold)),
      m_smallRowFont(ScreenFont(11, QFont::Medium))
{
    setGeometry(rect.ToQRect());
    for (int row = 0; row < Rows; ++row) {
        auto* reset = new CPictButton(this, pictures, ResetParam(row));
        auto* strip = new CChStrip(this, pictures, StripParam(row), CheckParam(row));
        m_resets[static_cast<size_t>(row)] = reset;
        m_strips[static_cast<size_t>(row)] = strip;
        // The row is captured by value, since the loop variable is gone by the time the signal
        // arrives.
        connect(reset, &CPictWnd::Notified, this, [this, row](int, int code, int) {
            if (code == Notify::Click)
                Strip(row)->ResetVoice();
        });
        connect(strip, &CPictWnd::Notified, this,
                [this, row](int, int code, int value) { OnStripNotify(row, code, value); });
    }
}

void CChPanel::SetChannels(CLumoChInfoArray* channels, CVolantrixDoc* doc)
{
    m_channels = channels;
    m_doc = doc;
    if (m_channels && m_doc) {
        for (int row = 0; row < Rows; ++row) {
            CLumoChInfo& channel = m_channels->at(row);
            Strip(row)->SetChannel(&channel, m_doc);
            std::string notice;
            // Only the answer of GetNotice matters here, not the text. DrawRowTexts picks the pen
            // by the same answer, so a row with a reset button is also drawn in the convertible
            // colour.
            ResetButton(row)->setVisible(channel.GetNotice(notice));
        }
    }
    Refresh();
}

void CChPanel::CloseStripCapture()
{
    for (CChStrip* strip : m_strips)
        strip->ReleaseHover();
}

void CChPanel::ClearChosenVoices()
{
    for (CChStrip* strip : m_strips)
        strip->ClearChosenVoice();
}

void CChPanel::EnableInput(bool enabled)
{
    CPictWnd::EnableInput(enabled);
    for (int row = 0; row < Rows; ++row) {
        Strip(row)->EnableInput(enabled);
        ResetButton(row)->EnableInput(enabled);
    }
}

bool CChPanel::IsAnyListDropped() const
{
    for (const CChStrip* strip : m_strips)
        if (strip->IsListDropped())
            return true;
    return false;
}

QString CChPanel::BankProgText(int row) const
{
    return m_doc ? QString::fromStdString(m_doc->GetBankProgText(row)) : QString();
}

QString CChPanel::ProgramName(int row) const
{
    return m_doc ? QString::fromStdString(m_doc->GetProgramName(row)) : QString();
}

void CChPanel::Draw(QPainter& painter)
{
    painter.fillRect(rect(), Qt::black);
    Pictures().Draw(painter, BackgroundPicture, 0, 0, m_rect.left, m_rect.top, width(), height());
    // The background is painted even without channels; the row texts need both pointers.
    if (!m_channels || !m_doc)
        return;
    for (int row = 0; row < Rows; ++row)
        DrawRowTexts(painter, row);
}

void CChPanel::DrawRowTexts(QPainter& painter, int row)
{
    const int y = RowPitch * row;
    std::string notice;
    // The clip, pen and font set below are undone by restore, so no row's clip reaches the
    // painting that follows.
    painter.save();
    painter.setPen(m_channels->at(row).GetNotice(notice) ? Convertible : NotConvertible);
    // A text too wide for its column is written in the smaller font, one
    // pixel lower.
    const auto drawClipped = [&](const QString& text, int x, int clipLeft, int clipRight, int fitWidth) {
        painter.setClipRect(QRect(clipLeft, 0, clipRight - clipLeft, height()));
        const bool fits = TextWidth(m_rowFont, text) <= fitWidth;
        painter.setFont(fits ? m_rowFont : m_smallRowFont);
        DrawTextAt(painter, x, fits ? y + 6 : y + 7, text);
    };
    // The widths match the columns: 5 + 63 = 68 and 73 + 112 = 185, the right edges of the clips.
    // A text too wide even in the smaller font is cut there.
    drawClipped(BankProgText(row), 5, 0, 68, 63);
    drawClipped(ProgramName(row), 73, 68, 185, 112);
    painter.restore();
}

// Does nothing until a voice picture window is set; without channels that window gets a null
// channel.
void CChPanel::ShowVoicePicture(int row, int pictureId)
{
    if (!m_voicePicture)
        return;
    m_voicePicture->SetPictureId(pictureId);
    m_voicePicture->ShowPicture(m_channels ? &m_channels->at(row) : nullptr);
}

void CChPanel::OnStripNotify(int row, int code, int value)
{
    if (row < 0 || row >= Rows)
        return;
    CChStrip* strip = Strip(row);
    switch (code) {
    case Notify::Highlight:
        strip->SetState(2);
        if (m_channels)
            ShowVoicePicture(row, strip->GetLargePictureId());
        break;
    case Notify::Leave:
        // Leaving undoes the highlight: the strip returns to state 1 or 0 by whether its channel
        // is selectable, and the default picture comes back. A strip without a channel is left
        // alone.
        if (const CLumoChInfo* channel = strip->GetChannel()) {
            strip->SetState(channel->m_bSelectable ? 1 : 0);
            ShowVoicePicture(row, CVoicePictWnd::DefaultPicture);
        }
        break;
    case Notify::ListSelection: ShowVoicePicture(row, strip->GetLargePictureId()); break;
    case Notify::ListItem: {
        const std::vector<CLumoVoiceEntry>* list = strip->GetVoiceList();
        // The value is an index into the strip's voice list; one outside it, such as -1, leaves
        // the picture unchanged.
        if (list && value >= 0 && value < static_cast<int>(list->size()))
            ShowVoicePicture(row, (*list)[static_cast<size_t>(value)].m_iPictLarge);
        break;
    }
    default: break;
    }
}
