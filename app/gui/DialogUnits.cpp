#include "app/gui/DialogUnits.h"

#include <QAbstractButton>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

#include <algorithm>
#include <vector>

namespace DialogUnits {

namespace {

// The size a text control needs to show its text whole; an invalid size
// for a widget that shows no text.
QSize Needed(QWidget& w)
{
    if (auto* label = qobject_cast<QLabel*>(&w)) {
        if (label->text().isEmpty())
            return {};
        if (label->wordWrap())
            return {label->width(), label->heightForWidth(label->width())};
        return label->sizeHint();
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
    return {};
}

bool Overlap(int a0, int a1, int b0, int b1) { return a0 < b1 && b0 < a1; }

} // namespace

void FitTexts(QWidget& dialog)
{
    dialog.ensurePolished();
    std::vector<QWidget*> controls;
    for (QObject* child : dialog.children())
        if (auto* w = qobject_cast<QWidget*>(child); w && !w->isWindow())
            controls.push_back(w);
    QRect before;
    for (QWidget* w : controls)
        before |= w->geometry();
    const int rightMargin = std::max(dialog.width() - before.right() - 1, X(7));
    const int bottomMargin = std::max(dialog.height() - before.bottom() - 1, Y(7));

    for (QWidget* w : controls) {
        w->ensurePolished();
        const QSize need = Needed(*w);
        if (!need.isValid())
            continue;
        const QRect at = w->geometry();
        const int wider = need.width() - at.width();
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
    const QSize size(std::max(dialog.width(), after.right() + 1 + rightMargin),
                     std::max(dialog.height(), after.bottom() + 1 + bottomMargin));
    if (size == dialog.size())
        return;
    if (dialog.minimumSize() == dialog.maximumSize())
        dialog.setFixedSize(size);
    else
        dialog.resize(size);
}

} // namespace DialogUnits
