#include "app/gui/QuarnChSettingWindow.h"

#include "app/gui/DialogUnits.h"
#include "app/gui/ScreenFonts.h"
#include "app/gui/SpinButton.h"
#include "engine/control/QuarnChSettingDlg.h"
#include "engine/control/QuarnChSettingPage.h"
#include "engine/control/QuarnLayerInfo.h"

#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>

#include <algorithm>
#include <iterator>

using namespace DialogUnits;

namespace {

using Page = CQuarnChSettingPage;

// The rows' top edges in the page, and their labels', in dialog units.
constexpr int kRowTop[CQuarnChSettingWindow::kRows] = {8, 28, 48, 68, 88, 110, 130, 150, 171};
constexpr int kLabelTop[CQuarnChSettingWindow::kRows] = {11, 32, 51, 71, 92, 114, 134, 154, 175};

QString Q(const CExString& text) { return QString::fromStdString(text); }

void ShowText(QLineEdit* field, const Page::Text& text)
{
    if (field->text() != Q(text.text))
        field->setText(Q(text.text));
    field->setVisible(text.visible);
}

QStringList Items(const QComboBox& list)
{
    QStringList items;
    for (int i = 0; i < list.count(); ++i)
        items << list.itemText(i);
    return items;
}

QLineEdit* ReadOnlyField(QWidget* parent, int left, int top)
{
    auto* field = new QLineEdit(parent);
    field->setReadOnly(true);
    field->setGeometry(Rect(left, top, 21, 14));
    return field;
}

} // namespace

CQuarnChSettingWindow::CQuarnChSettingWindow(CQuarnChSettingDlg& dlg, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), m_dlg(dlg),
      m_page(dlg.GetPage()), m_frame(new QFrame(this)), m_pageWidget(new QWidget(m_frame)),
      m_scroll(new QScrollBar(Qt::Vertical, m_pageWidget)), m_ok(new QPushButton(QStringLiteral("OK"), this))
{
    Q_ASSERT(m_page);
    setObjectName(QStringLiteral("QuarnChSettingDlg"));
    setWindowTitle(CQuarnChSettingDlg::kCaption);
    setFixedSize(Size(347, 245));
    // The dialog font of 8 points the dialog units are measured in: the
    // captions fit their places only in it.
    setFont(ScreenFont(11, QFont::Normal));

    struct Caption {
        const char* text;
        int left;
    };
    // "Part", "Port" and "Channel" take the presenter's texts; the other
    // three stand. Each may run up to the next: the font here is wider than
    // the one the places were measured in.
    const Caption captions[] = {{"Part", 12},    {"Port", 54},    {"Channel", 167},
                                {"BankMSB", 205}, {"BankLSB", 244}, {"Program", 281}};
    constexpr int kCaptionsEnd = 340;
    for (size_t i = 0; i < std::size(captions); ++i) {
        const int right = i + 1 < std::size(captions) ? captions[i + 1].left - 1 : kCaptionsEnd;
        auto* label = new QLabel(QString::fromUtf8(captions[i].text), this);
        label->setTextFormat(Qt::PlainText);
        label->setGeometry(Rect(captions[i].left, 7, right - captions[i].left, 9));
        if (i < m_captions.size())
            m_captions[i] = label;
    }

    m_frame->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    m_frame->setGeometry(Rect(7, 19, 325, 196));
    // The page fills the frame's corner, two pixels short of its own size
    // on the right and at the bottom, with its scroll bar at its right edge.
    m_pageWidget->setObjectName(QStringLiteral("QuarnChSettingPage"));
    const QSize pageSize = Size(315, 196) - QSize(2, 2);
    m_pageWidget->setGeometry(QRect(QPoint(0, 0), pageSize));
    const int barWidth = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    m_scroll->setGeometry(pageSize.width() - barWidth, 0, barWidth, pageSize.height());
    m_scroll->setPageStep(kRows);
    for (int r = 0; r < kRows; ++r)
        BuildRow(r);
    FitLabels();

    m_ok->setGeometry(Rect(291, 224, 50, 14));
    m_ok->setDefault(true);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_scroll, &QScrollBar::actionTriggered, this, &CQuarnChSettingWindow::OnScrollAction);
    connect(m_scroll, &QScrollBar::sliderReleased, this, [this] {
        m_page->OnVScroll(Page::kThumbPosition, m_scroll->sliderPosition());
        ShowState();
    });
    m_pageWidget->installEventFilter(this);
    m_scroll->installEventFilter(this);
    ShowState();
    m_ok->setFocus();
}

void CQuarnChSettingWindow::BuildRow(int row)
{
    RowWidgets& w = m_rows[static_cast<size_t>(row)];
    const int top = kRowTop[row];
    w.label = new QLabel(m_pageWidget);
    w.label->setTextFormat(Qt::PlainText);
    w.label->setGeometry(Rect(row < 5 ? 7 : 6, kLabelTop[row], 23, 9));
    w.port = new QComboBox(m_pageWidget);
    w.port->setGeometry(Rect(33, top, 124, 14));
    w.channel = new QLineEdit(m_pageWidget);
    w.channel->setGeometry(Rect(160, top, 21, 14));
    w.spin = new CSpinButton(m_pageWidget);
    w.spin->setGeometry(Rect(181, top, 9, 14));
    w.bankMsb = ReadOnlyField(m_pageWidget, 201, top);
    w.bankLsb = ReadOnlyField(m_pageWidget, 237, top);
    w.program = ReadOnlyField(m_pageWidget, 273, top);
    for (QWidget* control :
         std::initializer_list<QWidget*>{w.port, w.channel, w.spin, w.bankMsb, w.bankLsb, w.program})
        control->installEventFilter(this);

    // Only the user's choice counts: a list set by the window itself
    // reports nothing.
    connect(w.port, &QComboBox::activated, this, [this, row](int index) { OnPortActivated(row, index); });
    connect(w.spin, &CSpinButton::DeltaPos, this, [this, row](int delta) { OnSpin(row, delta); });
}

void CQuarnChSettingWindow::FitLabels()
{
    // The rows show the labels of the entries scrolled to, which reach three
    // digits in a long list: the column takes the widest of them all, so
    // that no scrolling cuts one, and what lies right of it moves along.
    QLabel probe;
    probe.setTextFormat(Qt::PlainText);
    probe.setFont(m_rows[0].label->font());
    int widest = 0;
    const CQuarnLayerInfo* list = m_page->GetLayerInfo();
    for (int i = 0; list && i < list->GetCount(); ++i) {
        probe.setText(Q(m_page->GetEntryLabel(i)));
        widest = std::max(widest, probe.sizeHint().width());
    }
    // The labels of the lower rows start a pixel further left.
    int right = width();
    for (const RowWidgets& w : m_rows)
        right = std::min(right, w.label->mapTo(this, QPoint(w.label->width(), 0)).x());
    DialogUnits::WidenAt(*this, right, widest - m_rows[0].label->width());
}

void CQuarnChSettingWindow::ShowState()
{
    const std::array<CExString, 3>& captions = m_dlg.GetCaptions();
    for (size_t i = 0; i < captions.size(); ++i)
        m_captions[i]->setText(Q(captions[i]));
    for (int r = 0; r < kRows; ++r) {
        RowWidgets& w = m_rows[static_cast<size_t>(r)];
        const Page::Row& state = m_page->GetRow(r);
        w.label->setText(Q(state.label.text));
        w.label->setVisible(state.label.visible);
        QStringList ports;
        for (const CExString& name : state.ports)
            ports << Q(name);
        if (ports != Items(*w.port)) {
            w.port->clear();
            w.port->addItems(ports);
        }
        w.port->setCurrentIndex(state.portSel < w.port->count() ? state.portSel : -1);
        w.port->setVisible(state.portVisible);
        ShowText(w.channel, state.channel);
        w.spin->setVisible(state.spinVisible);
        ShowText(w.bankMsb, state.bankMsb);
        ShowText(w.bankLsb, state.bankLsb);
        ShowText(w.program, state.program);
    }
    m_scroll->setRange(m_page->GetScrollMin(), m_page->GetScrollMax());
    m_scroll->setValue(m_page->GetScrollPos());
    m_scroll->setEnabled(m_page->IsScrollEnabled());
}

void CQuarnChSettingWindow::OnPortActivated(int row, int index)
{
    m_page->OnPortSelChange(row, index);
    ShowState();
}

void CQuarnChSettingWindow::OnSpin(int row, int delta)
{
    // The spin button proposes a step for a range that runs downwards; the
    // page's runs from low to high, so the upper arrow raises the channel.
    const Page::Row& state = m_page->GetRow(row);
    const int step = state.spinLow <= state.spinHigh ? -delta : delta;
    const CQuarnLayerInfo* list = m_page->GetLayerInfo();
    CQuarnLayerInfoData* entry = list ? list->Get(m_page->GetTop() + row) : nullptr;
    DWORD before = 0, after = 0;
    if (entry)
        entry->GetCh(&before);
    m_page->OnSpin(row, step);
    ShowState();
    if (entry && entry->GetCh(&after) && after != before)
        FocusField(row);
}

void CQuarnChSettingWindow::OnScrollAction(int action)
{
    switch (action) {
    case QAbstractSlider::SliderSingleStepSub: m_page->OnVScroll(Page::kLineUp, 0); break;
    case QAbstractSlider::SliderSingleStepAdd: m_page->OnVScroll(Page::kLineDown, 0); break;
    case QAbstractSlider::SliderPageStepSub: m_page->OnVScroll(Page::kPageUp, 0); break;
    case QAbstractSlider::SliderPageStepAdd: m_page->OnVScroll(Page::kPageDown, 0); break;
    case QAbstractSlider::SliderMove: m_page->OnVScroll(Page::kThumbTrack, m_scroll->sliderPosition()); break;
    default: break; // the page knows no jump to either end
    }
    // The bar then moves to where the page says, not where it proposed.
    ShowState();
}

void CQuarnChSettingWindow::Commit(int row)
{
    m_page->SetChannelText(row, m_rows[static_cast<size_t>(row)].channel->text().toStdString());
    m_page->OnChannelKillFocus(row);
    ShowState();
}

void CQuarnChSettingWindow::FocusField(int row)
{
    QLineEdit* field = m_rows[static_cast<size_t>(row)].channel;
    field->setFocus();
    field->selectAll();
}

int CQuarnChSettingWindow::ChannelRowOf(QObject* watched) const
{
    for (int r = 0; r < kRows; ++r)
        if (m_rows[static_cast<size_t>(r)].channel == watched)
            return r;
    return Page::kFocusOtherControl;
}

bool CQuarnChSettingWindow::eventFilter(QObject* watched, QEvent* event)
{
    const int row = ChannelRowOf(watched);
    // A field left for a pop-up of its own (its context menu) stays open.
    if (event->type() == QEvent::FocusOut && row >= 0 &&
        static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason) {
        Commit(row);
        return false;
    }
    if (event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent*>(event)->key();
    const Page::Key pageKey = key == Qt::Key_Return || key == Qt::Key_Enter ? Page::Key::Enter
                              : key == Qt::Key_Escape                       ? Page::Key::Escape
                                                                            : Page::Key::Other;
    if (pageKey == Page::Key::Enter && row >= 0)
        m_page->SetChannelText(row, m_rows[static_cast<size_t>(row)].channel->text().toStdString());
    if (!m_page->PreTranslateKey(pageKey, row))
        return QDialog::eventFilter(watched, event);
    if (pageKey == Page::Key::Enter && row >= 0) {
        ShowState();
        FocusField(row);
    }
    return true;
}
