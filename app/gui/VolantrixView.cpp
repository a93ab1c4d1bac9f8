/*
 * Lays out the main view's child windows over a background picture and joins them to the
 * conversion control. Clicks on the buttons and the note value arrive in OnCommand, which calls
 * the control, asks for exit or opens the note value chooser. The control is given this view and
 * reports back through the On... methods. A conversion has the states 0 idle, 1 converting and 2
 * done: OnConvertStateChanging sets the status text, and OnConvertStateChanged decides which
 * children are seen.
 */
#include "app/gui/VolantrixView.h"

#include "app/core/ModelManager.h"
#include "app/core/QuarnModel.h"
#include "app/core/VolantrixApp.h"
#include "app/gui/BusyAnimWnd.h"
#include "app/gui/ChPanel.h"
#include "app/gui/Dib.h"
#include "app/gui/NoteValueDlg.h"
#include "app/gui/NoteValueWnd.h"
#include "app/gui/PictButton.h"
#include "app/gui/PictLabel.h"
#include "app/gui/PictureStore.h"
#include "app/gui/VoicePictWnd.h"
#include "song/VolantrixDoc.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QThread>
#include <QWheelEvent>

namespace {

// These ids come back with each notification and are told apart in OnCommand.
constexpr int ExitId = 208;
constexpr int ConvertId = 209;
constexpr int NoteValueId = 210;
constexpr int StopId = 211;

PictButtonParam PushButton(int id, WinRect rect, WinRect hit, int normal, int pressed)
{
    PictButtonParam p;
    p.kind = 0;
    p.id = id;
    p.rect = rect;
    p.hit = hit;
    // The normal picture fills the second slot and the disabled one as well, so a button needs
    // just two pictures.
    p.pict = {normal, normal, pressed, 0, 0};
    p.disabledPict = normal;
    return p;
}

// The header the model picture's bytes are drawn under: 181 x 36 pixels at
// 24 bits, no compression.
QByteArray ModelPictureHeader()
{
    QByteArray header(static_cast<int>(CDib::HeaderSize), '\0');
    // Header fields are little-endian: the width 181 is stored as B5 00 00 00. The two 16-bit
    // fields below need only their low byte, as the rest is already zero.
    auto put32 = [&header](int at, uint32_t v) {
        for (int i = 0; i < 4; ++i)
            header[at + i] = static_cast<char>(v >> (8 * i) & 0xFF);
    };
    put32(0, 40);
    // A positive height means that the rows are stored from the bottom up.
    put32(4, CQuarnModel::PictWidth);
    put32(8, CQuarnModel::PictHeight);
    header[12] = 1; // planes
    header[14] = 24; // bits per pixel
    put32(20, 19586); // image size
    put32(24, 2834); // pixels per metre
    put32(28, 2834);
    return header;
}

} // namespace

// Convert and stop share one rectangle, and the busy animation lies inside the voice picture's.
// That works because OnConvertStateChanged never shows both of such a pair.
CVolantrixView::CVolantrixView(QWidget* parent, CPictureStore& pictures, CVolantrixApp& app,
                               IConversionControl& control)
    : QWidget(parent), m_pictures(pictures), m_app(app), m_control(control),
      m_chooser(new CNoteValueDlg(this, pictures)),
      m_convert(new CPictButton(this, pictures, PushButton(ConvertId, {585, 40, 680, 83}, {5, 3, 88, 36}, 5275, 5274))),
      m_stop(new CPictButton(this, pictures, PushButton(StopId, {585, 40, 680, 83}, {5, 3, 88, 36}, 5278, 5277))),
      m_exit(new CPictButton(this, pictures, PushButton(ExitId, {613, 84, 680, 118}, {4, 4, 61, 29}, 5272, 5271))),
      m_noteValue(new CNoteValueWnd(this, pictures, NoteValueId, {613, 164, 680, 207}, {0, 0, 67, 43})),
      m_voicePicture(new CVoicePictWnd(this, pictures, 215, {539, 299, 672, 495})),
      m_busy(new CBusyAnimWnd(this, pictures, 216, {539, 371, 672, 422}, 6160)),
      m_label(new CPictLabel(this, pictures, 212, {586, 151, 680, 164}, 5279)),
      m_status(new CPictLabel(this, pictures, 213, {549, 326, 665, 342}, 5281)),
      m_panel(new CChPanel(this, pictures, 214, {52, 90, 538, 506})), m_modelHeader(ModelPictureHeader())
{
    setFixedSize(Width, Height);
    // Qt then does not clear the view before painting, so paintEvent has to cover every pixel
    // itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    std::vector<int> frames;
    for (int id = 6161; id <= 6190; ++id)
        frames.push_back(id);
    m_busy->SetFrames(std::move(frames));
    m_panel->SetVoicePicture(m_voicePicture);
    for (CPictWnd* child : std::initializer_list<CPictWnd*>{m_convert, m_stop, m_exit, m_noteValue})
        connect(child, &CPictWnd::Notified, this, [this](int id, int code, int) { OnCommand(id, code); });
    // Done last, when the children that the control's reports use all exist.
    m_control.SetConversionView(this);
}

void CVolantrixView::OnCommand(int id, int code)
{
    if (code != Notify::Click)
        return;
    switch (id) {
    case ConvertId: m_control.Convert(); break;
    case StopId: m_control.Stop(); break;
    case ExitId: emit ExitRequested(); break;
    case NoteValueId: OnNoteValue(); break;
    default: break;
    }
}

void CVolantrixView::OnInitialUpdate()
{
    OnChannelsChanged();
    update();
}

void CVolantrixView::OnChannelsChanged()
{
    // Closed while the strips still have their old channels; the new ones are set only afterwards.
    m_panel->CloseStripCapture();
    CModelManager* models = m_app.GetModelManager();
    // Without a model manager the panel is given a null channel list.
    m_panel->SetChannels(models ? &models->GetChInfoArray() : nullptr, m_app.GetDocument());
    m_panel->ClearChosenVoices();
    // The model picture may have changed with the model.
    update();
}

void CVolantrixView::OnNoteValueChanged() { m_noteValue->SetFrame(m_control.GetNoteValueIndex()); }

void CVolantrixView::OnConvertStateChanging(int state, bool silent)
{
    // This step also runs waiting events, so they are handled before the text changes.
    if (state == 1)
        OnProgressStep();
    switch (state) {
    case 0: m_status->SetText(IdleText); break;
    case 1: m_status->SetText(ConvertingText); break;
    // Any state but 0 and 1 counts as done here; a silent conversion ends with an empty text.
    default: m_status->SetText(silent ? QString() : QString(DoneText)); break;
    }
    // Hidden already here, ahead of OnConvertStateChanged.
    if (state == 2)
        m_busy->hide();
}

void CVolantrixView::OnConvertStateChanged(int state)
{
    // When done, only the exit button and the status text remain. While converting, the stop
    // button shows just for a folder run, and the exit button is gone.
    const bool idle = state == 0, converting = state == 1, done = state == 2;
    m_convert->setVisible(idle);
    m_stop->setVisible(converting && m_control.IsFolderRunning());
    m_exit->setVisible(!converting);
    m_noteValue->setVisible(!done);
    m_voicePicture->setVisible(idle);
    m_busy->setVisible(converting);
    m_label->setVisible(!done);
    m_status->setVisible(!idle);
    m_panel->setVisible(!done);
    // Draws at once; update would wait for the event loop.
    repaint();
}

void CVolantrixView::OnInputEnabled(bool enabled)
{
    m_inputEnabled = enabled;
    m_panel->EnableInput(enabled);
}

void CVolantrixView::OnProgressStep()
{
    m_busy->NextFrame();
    // Handlers run inside this call, so a click on the stop button can reach the control's Stop
    // before the step returns. Callers must be ready for that.
    QCoreApplication::processEvents();
}

// Sends the convert button a real press and release, so the key takes the same way as a click. The
// point is the corner of the button's hit area, (5, 3), as a point outside it would not count as a
// hit. Both events are delivered directly, and the 50 ms between them hold up the event loop.
void CVolantrixView::OnConvertKey()
{
    const QPoint at(m_convert->Param().hit.left, m_convert->Param().hit.top);
    const QPoint global = m_convert->mapToGlobal(at);
    QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(m_convert, &press);
    QThread::msleep(50);
    QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(m_convert, &release);
}

void CVolantrixView::OnNoteValue()
{
    // The anchor is in screen coordinates, hence mapToGlobal.
    m_chooser->SetAnchor(QRect(m_noteValue->mapToGlobal(QPoint(0, 0)), m_noteValue->size()));
    m_chooser->SetSelection(m_noteValue->GetFrame());
    const int index = m_chooser->Choose();
    // A chooser closed without any choice leaves the note value as it is.
    if (index < 0 || index >= CNoteValueWnd::FrameCount)
        return;
    // Past the range check above, the control and the picture get the same index and stay in step.
    m_control.SetNoteValueIndex(index);
    m_noteValue->SetFrame(index);
}

void CVolantrixView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // The black covers whatever the background picture leaves free.
    painter.fillRect(rect(), Qt::black);
    m_pictures.Draw(painter, BackgroundPicture, 0, 0);
    DrawModelPicture(painter);
}

void CVolantrixView::DrawModelPicture(QPainter& painter)
{
    const CVolantrixDoc* doc = m_app.GetDocument();
    // Without a document or a model only the background is seen.
    const CQuarnModel* model = doc ? doc->GetCurModel() : nullptr;
    // A picture that does not hold every row leaves its place to the
    // background.
    if (!model || !model->HasUsablePicture())
        return;
    CDib dib;
    const std::vector<BYTE>& bits = model->GetPict();
    // The model keeps bare pixel bytes, so they are paired with the header built in the
    // constructor. Both buffers outlive the local dib, and nothing is drawn if they cannot be
    // attached.
    if (dib.AttachSeparate(reinterpret_cast<const BYTE*>(m_modelHeader.constData()),
                           static_cast<size_t>(m_modelHeader.size()), bits.data(), bits.size()))
        dib.Paint(painter, ModelPictureLeft, ModelPictureTop, 0, 0, CQuarnModel::PictWidth, CQuarnModel::PictHeight);
}

// Accepted so that the wheel does not go on to the parent.
void CVolantrixView::wheelEvent(QWheelEvent* event) { event->accept(); }
