/*
 * Shows the voice list as a pop-up and reports what is pointed at and how it closed. DropDown
 * starts the highlight at the selection; moving the pointer changes the highlight alone, while
 * releasing the button on an item sets the selection too and hides the list. Every way of closing
 * passes through hideEvent, which turns m_clicked into the argument of Closed. The chosen entry is
 * separate: TakeSelection sets it from the selection.
 */
#include "app/gui/VoiceComboEx.h"

#include "app/gui/ScreenFonts.h"

#include <QMetaObject>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>

namespace {
const QColor SelectedText(0, 255, 255);
const QColor ItemText(162, 174, 186);
const QColor ItemBackground(0, 56, 109);
} // namespace

CVoiceComboEx::CVoiceComboEx(QWidget* strip)
    : QWidget(strip, Qt::Popup | Qt::FramelessWindowHint), m_scroll(new QScrollBar(Qt::Vertical, this)),
      m_font(ScreenFont(12, QFont::DemiBold))
{
    setFixedSize(ListWidth, ListHeight);
    setMouseTracking(true);
    const int barWidth = 14;
    m_scroll->setGeometry(ListWidth - barWidth, 0, barWidth, ListHeight);
    connect(m_scroll, &QScrollBar::valueChanged, this, qOverload<>(&QWidget::update));
}

void CVoiceComboEx::SelectType(int type)
{
    m_selected = -1;
    for (int i = 0; i < GetCount(); ++i)
        if ((*m_list)[static_cast<size_t>(i)].GetType() == type) {
            m_selected = i;
            break;
        }
}

void CVoiceComboEx::TakeSelection()
{
    // The pointer leads into the list's own storage, so it must be cleared or taken again when the
    // list is refilled.
    m_chosen = m_selected >= 0 && m_selected < GetCount() ? &(*m_list)[static_cast<size_t>(m_selected)] : nullptr;
}

std::string CVoiceComboEx::GetEntryName(int index) const
{
    return index >= 0 && index < GetCount() ? (*m_list)[static_cast<size_t>(index)].m_strName : std::string();
}

// 200 / 16 gives 12 whole rows, with 8 pixels left over.
int CVoiceComboEx::VisibleItems() const { return ListHeight / ItemHeight; }

void CVoiceComboEx::ScrollTo(int item)
{
    const int visible = VisibleItems();
    m_scroll->setRange(0, std::max(0, GetCount() - visible));
    m_scroll->setVisible(GetCount() > visible);
    // An item already in view does not move the list. Otherwise it is put near the middle: item 20
    // of 40 gives 20 - 6 = 14, so rows 14 to 25 show. The bar's range limits the ends: item 38
    // asks for 32 and gets 28.
    if (item >= 0 && (item < m_scroll->value() || item >= m_scroll->value() + visible))
        m_scroll->setValue(item - visible / 2);
}

void CVoiceComboEx::DropDown(QPoint topLeft)
{
    m_dropPoint = topLeft;
    m_hot = m_selected;
    m_clicked = -1;
    // Back to the top first, so that the position depends on the selection and not on earlier
    // scrolling.
    m_scroll->setValue(0);
    ScrollTo(m_selected);
    move(topLeft);
    show();
    raise();
}

// Uses the place of the last DropDown, so one must have come before.
void CVoiceComboEx::Reopen(int type)
{
    SelectType(type);
    DropDown(m_dropPoint);
}

int CVoiceComboEx::ItemAt(QPoint point) const
{
    if (point.x() < 0 || point.y() < 0 || point.x() >= ListWidth || point.y() >= ListHeight)
        return -1;
    if (m_scroll->isVisible() && point.x() >= m_scroll->x())
        return -1;
    // Scrolled to 14, y = 40 is item 14 + 2 = 16. The empty space below a short list gives -1.
    const int item = m_scroll->value() + point.y() / ItemHeight;
    return item < GetCount() ? item : -1;
}

void CVoiceComboEx::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), ItemBackground);
    painter.setFont(m_font);
    const int count = GetCount();
    // One row more than fits whole is drawn, to fill the 8 pixels at the bottom.
    for (int item = m_scroll->value(), row = 0; item < count && row <= VisibleItems(); ++item, ++row) {
        QRect r(0, row * ItemHeight, width(), ItemHeight);
        if (item == count - 1)
            r.setHeight(ItemHeight + 20);
        painter.fillRect(r, ItemBackground);
        painter.setPen(item == m_hot ? SelectedText : ItemText);
        painter.drawText(r.adjusted(2, 2, -2, -2), Qt::AlignLeft | Qt::AlignTop,
                         QString::fromStdString(GetEntryName(item)));
    }
}

void CVoiceComboEx::mouseMoveEvent(QMouseEvent* event)
{
    const int item = ItemAt(event->position().toPoint());
    // Off the items the last highlight stays, and an item is not reported again while the pointer
    // moves within it.
    if (item < 0 || item == m_hot)
        return;
    m_hot = item;
    update();
    emit ItemPointed(item);
}

void CVoiceComboEx::mousePressEvent(QMouseEvent* event)
{
    // A press outside the list closes it without a choice.
    if (!rect().contains(event->position().toPoint()))
        hide();
}

void CVoiceComboEx::mouseReleaseEvent(QMouseEvent* event)
{
    const int item = ItemAt(event->position().toPoint());
    if (item < 0)
        return;
    // Must be set before hide, since hideEvent reads it.
    m_clicked = item;
    m_selected = item;
    hide();
}

void CVoiceComboEx::wheelEvent(QWheelEvent* event)
{
    // One wheel notch is 120 and moves the list by one entry.
    if (isVisible())
        m_scroll->setValue(m_scroll->value() - event->angleDelta().y() / 120);
    event->accept();
}

// Accepted without calling the base class, which would close a pop-up on Escape.
void CVoiceComboEx::keyPressEvent(QKeyEvent* event) { event->accept(); }

void CVoiceComboEx::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    // Copied before the reset, because the queued report runs later.
    const bool chosen = m_clicked >= 0;
    m_clicked = -1;
    // Reported once the pop-up is fully closed, so that the strip may drop
    // the list down again from its handler.
    QMetaObject::invokeMethod(this, [this, chosen] { emit Closed(chosen); }, Qt::QueuedConnection);
}
