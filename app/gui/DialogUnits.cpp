#include "app/gui/DialogUnits.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QWidget>

#include <algorithm>
#include <map>
#include <tuple>
#include <vector>

namespace DialogUnits {

namespace {

// A closed list shows the item chosen, which may be any of them. Its own
// size hint counts the items only once it has been shown.
QSize ListNeeded(QComboBox& list)
{
    if (list.count() == 0)
        return {};
    const QFontMetrics metrics = list.fontMetrics();
    int widest = 0;
    for (int i = 0; i < list.count(); ++i)
        widest = std::max(widest, metrics.boundingRect(list.itemText(i)).width());
    QStyleOptionComboBox option;
    option.initFrom(&list);
    option.editable = list.isEditable();
    option.frame = list.hasFrame();
    const QSize need =
        list.style()->sizeFromContents(QStyle::CT_ComboBox, &option, QSize(widest, metrics.height()), &list);
    return {need.width(), list.height()};
}

// The size a text control needs to show its text whole; an invalid size
// for a widget that shows no text.
QSize Needed(QWidget& w)
{
    if (auto* label = qobject_cast<QLabel*>(&w)) {
        if (label->text().isEmpty())
            return {};
        if (!label->wordWrap())
            return label->sizeHint();
        // A wrapped label breaks its text between words only: its widest
        // word must fit across, and its lines at that width down. A word
        // wider than the screen (a name from a damaged file) is cut as the
        // screen would cut it, and the dialog stays on the screen.
        const int room = std::max(0, label->screen()->availableGeometry().width() - label->window()->width());
        const int width = std::max(label->width(), std::min(label->minimumSizeHint().width(), label->width() + room));
        return {width, label->heightForWidth(width)};
    }
    if (auto* push = qobject_cast<QPushButton*>(&w)) {
        if (push->text().isEmpty())
            return {};
        // The style's least width of a button is no need of its text.
        const QFontMetrics metrics = push->fontMetrics();
        return {metrics.horizontalAdvance(QString(push->text()).remove(QLatin1Char('&'))) + 12, metrics.height() + 4};
    }
    if (auto* button = qobject_cast<QAbstractButton*>(&w))
        return button->text().isEmpty() ? QSize() : button->sizeHint();
    if (auto* box = qobject_cast<QGroupBox*>(&w))
        return box->title().isEmpty() ? QSize() : QSize(box->minimumSizeHint().width(), box->height());
    if (auto* list = qobject_cast<QComboBox*>(&w))
        return ListNeeded(*list);
    return {};
}

bool Overlap(int a0, int a1, int b0, int b1) { return a0 < b1 && b0 < a1; }

// A widget that only holds others, which keep their places in it: a frame
// or a group box, not a composite control that lays out its own parts.
bool HoldsPlacedControls(const QWidget& w)
{
    const QMetaObject* kind = w.metaObject();
    return kind == &QWidget::staticMetaObject || kind == &QFrame::staticMetaObject || qobject_cast<const QGroupBox*>(&w);
}

void Resize(QWidget& w, QSize size)
{
    if (size == w.size())
        return;
    if (w.isWindow() && w.minimumSize() == w.maximumSize())
        w.setFixedSize(size);
    else
        w.resize(size);
}

std::vector<QWidget*> Controls(QWidget& dialog)
{
    std::vector<QWidget*> controls;
    for (QObject* child : dialog.children())
        if (auto* w = qobject_cast<QWidget*>(child); w && !w->isWindow())
            controls.push_back(w);
    return controls;
}

// The text controls that line up as a column of a grid: two or more of one
// kind with the same left edge and width.
std::vector<std::vector<QWidget*>> Columns(const std::vector<QWidget*>& controls)
{
    std::map<std::tuple<const QMetaObject*, int, int>, std::vector<QWidget*>> byPlace;
    for (QWidget* w : controls)
        if (Needed(*w).isValid())
            byPlace[{w->metaObject(), w->x(), w->width()}].push_back(w);
    std::vector<std::vector<QWidget*>> columns;
    for (auto& [place, members] : byPlace)
        if (members.size() >= 2)
            columns.push_back(std::move(members));
    return columns;
}

} // namespace

void WidenAt(QWidget& area, int x, int width)
{
    if (width <= 0)
        return;
    for (QWidget* w : Controls(area)) {
        const QRect at = w->geometry();
        if (at.x() >= x)
            w->move(at.x() + width, at.y());
        else if (at.x() + at.width() >= x && HoldsPlacedControls(*w))
            WidenAt(*w, x - at.x(), width);
        else if (at.x() + at.width() >= x)
            w->resize(at.width() + width, at.height());
    }
    Resize(area, {area.width() + width, area.height()});
}

void FitTexts(QWidget& dialog)
{
    dialog.ensurePolished();
    std::vector<QWidget*> controls = Controls(dialog);
    for (QWidget* w : controls)
        w->ensurePolished();
    QRect before;
    for (QWidget* w : controls)
        before |= w->geometry();
    const int rightMargin = std::max(dialog.width() - before.right() - 1, X(7));
    const int bottomMargin = std::max(dialog.height() - before.bottom() - 1, Y(7));

    // A column widens as a whole, to its widest text, and everything right
    // of it moves along, row by row alike, so that the grid stays a grid.
    // The rightmost column goes first: widening one moves only what lies
    // right of it.
    std::vector<std::vector<QWidget*>> columns = Columns(controls);
    std::sort(columns.begin(), columns.end(), [](const auto& a, const auto& b) { return a[0]->x() > b[0]->x(); });
    std::vector<QWidget*> inColumns;
    for (const std::vector<QWidget*>& column : columns) {
        int widest = 0;
        for (QWidget* w : column)
            if (!w->isHidden())
                widest = std::max(widest, Needed(*w).width());
        const QRect at = column[0]->geometry();
        WidenAt(dialog, at.x() + at.width(), widest - at.width());
        inColumns.insert(inColumns.end(), column.begin(), column.end());
    }

    for (QWidget* w : controls) {
        const QSize need = Needed(*w);
        if (!need.isValid())
            continue;
        const QRect at = w->geometry();
        const bool inColumn = std::find(inColumns.begin(), inColumns.end(), w) != inColumns.end();
        const int wider = inColumn ? 0 : need.width() - at.width();
        const int taller = need.height() - at.height();
        if (wider > 0) {
            for (QWidget* o : controls)
                if (o != w && o->x() >= at.x() + at.width() &&
                    Overlap(o->y(), o->y() + o->height(), at.y(), at.y() + at.height()))
                    o->move(o->x() + wider, o->y());
            w->resize(at.width() + wider, w->height());
        }
        if (taller > 0) {
            for (QWidget* o : controls)
                if (o != w && o->y() >= at.y() + at.height())
                    o->move(o->x(), o->y() + taller);
            w->resize(w->width(), at.height() + taller);
        }
    }

    QRect after;
    for (QWidget* w : controls)
        after |= w->geometry();
    Resize(dialog, {std::max(dialog.width(), after.right() + 1 + rightMargin),
                    std::max(dialog.height(), after.bottom() + 1 + bottomMargin)});
}

} // namespace DialogUnits
