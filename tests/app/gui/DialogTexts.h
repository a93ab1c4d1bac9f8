#pragma once
// The window tests' measure of a dialog's texts: which of them a dialog
// does not show whole at the font it has.

#include <QAbstractButton>
#include <QComboBox>
#include <QFrame>
#include <QGlyphRun>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTextLayout>
#include <QWidget>

#include <string>
#include <utility>
#include <vector>

namespace guitest {

// The text a control shows and whether its own size holds it whole; an
// empty text for a control that shows none.
inline std::pair<QString, bool> ShownText(QWidget& w)
{
    if (auto* label = qobject_cast<QLabel*>(&w)) {
        if (label->text().isEmpty())
            return {};
        if (!label->wordWrap())
            return {label->text(), label->sizeHint().width() <= label->width() &&
                                       label->sizeHint().height() <= label->height()};
        // A wrapped label breaks its text only between words: its widest
        // word must fit as well as its lines.
        return {label->text(), label->minimumSizeHint().width() <= label->width() &&
                                   label->heightForWidth(label->width()) <= label->height()};
    }
    if (auto* push = qobject_cast<QPushButton*>(&w)) {
        if (push->text().isEmpty())
            return {};
        // A push button's size hint keeps a least width of the style's; its
        // text needs its own width and a few pixels of frame.
        const QString text = QString(push->text()).remove(QLatin1Char('&'));
        return {text, push->fontMetrics().horizontalAdvance(text) + 8 <= push->width() &&
                          push->fontMetrics().height() <= push->height()};
    }
    if (auto* button = qobject_cast<QAbstractButton*>(&w)) {
        if (button->text().isEmpty())
            return {};
        return {button->text(), button->sizeHint().width() <= button->width() &&
                                    button->fontMetrics().height() <= button->height()};
    }
    if (auto* box = qobject_cast<QGroupBox*>(&w)) {
        if (box->title().isEmpty())
            return {};
        return {box->title(), box->fontMetrics().horizontalAdvance(box->title()) + 8 <= box->width()};
    }
    if (auto* list = qobject_cast<QComboBox*>(&w)) {
        if (list->count() == 0)
            return {};
        // The closed list shows its choice; any item may be chosen.
        QStringList items;
        for (int i = 0; i < list->count(); ++i)
            items << list->itemText(i);
        return {items.join(QLatin1Char('|')), list->sizeHint().width() <= list->width()};
    }
    return {};
}

// Whether some installed font draws every character of the text: Qt falls
// back to another font for a character the control's own lacks, and where
// none has it the character is a box (glyph 0) of the font's own width.
inline bool Drawn(const QString& text, const QFont& font)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    for (const QGlyphRun& run : layout.glyphRuns())
        for (quint32 glyph : run.glyphIndexes())
            if (glyph == 0)
                return false;
    return true;
}

// What a text drawn as boxes lacks, for the message: the first character
// no installed font has and the Debian package whose font has it. The
// window's texts are Latin (DejaVu, the dialog units' font) and Japanese,
// its labels in half-width katakana ("ﾊﾟｰﾄ"), which only a Japanese font has.
inline std::string MissingFont(const QString& text, const QFont& font)
{
    for (char32_t c : text.toUcs4()) {
        const QString one = QString::fromUcs4(&c, 1);
        if (Drawn(one, font))
            continue;
        const bool japanese = (c >= 0x3000 && c <= 0x9FFF) || (c >= 0xFF00 && c <= 0xFFEF);
        const bool european = c < 0x0530;
        return QStringLiteral("no installed font draws %1 (U+%2): install %3")
            .arg(one, QString::number(uint(c), 16).toUpper().rightJustified(4, QLatin1Char('0')),
                 japanese   ? QStringLiteral("fonts-vlgothic")
                 : european ? QStringLiteral("fonts-dejavu-core")
                            : QStringLiteral("a font that has it"))
            .toStdString();
    }
    return "no installed font draws it";
}

// The texts of the dialog that it does not show whole at the font it has:
// larger than their control, reaching out of a control they lie in, under
// another control, or drawn as boxes where no installed font has its
// characters (the message names the package to install).
inline std::vector<std::string> CutTexts(QWidget& dialog)
{
    std::vector<std::string> cut;
    for (QWidget* w : dialog.findChildren<QWidget*>()) {
        if (w->isWindow() || !w->isVisibleTo(&dialog))
            continue;
        const auto [text, fits] = ShownText(*w);
        if (text.isEmpty())
            continue;
        bool inside = true;
        QRect at = w->geometry();
        for (QWidget* p = w->parentWidget(); inside; p = p->parentWidget()) {
            inside = p->rect().contains(at);
            if (p == &dialog || p->isWindow())
                break;
            at.translate(p->pos());
        }
        // A group's title runs along its top; a frame or group that holds
        // the control does not cover it.
        const QRect area = qobject_cast<QGroupBox*>(w)
                               ? QRect(w->x(), w->y(), w->width(), w->fontMetrics().height())
                               : w->geometry();
        bool covered = false;
        for (QObject* o : w->parentWidget()->children()) {
            auto* other = qobject_cast<QWidget*>(o);
            if (!other || other == w || other->isWindow() || !other->isVisibleTo(&dialog))
                continue;
            const bool holds = (qobject_cast<QGroupBox*>(other) || other->metaObject() == &QFrame::staticMetaObject) &&
                               other->geometry().contains(w->geometry());
            covered = covered || (!holds && other->geometry().intersects(area));
        }
        const bool drawn = Drawn(text, w->font());
        if (!fits || !inside || covered || !drawn)
            cut.push_back(text.toStdString() + (fits ? "" : " (too small)") + (inside ? "" : " (outside)") +
                          (covered ? " (covered)" : "") + (drawn ? "" : " (" + MissingFont(text, w->font()) + ")"));
    }
    return cut;
}

} // namespace guitest
