#include "app/gui/InputFilter.h"

#include "app/core/ConversionControl.h"

#include <QDialog>
#include <QEvent>
#include <QWidget>

CInputFilter::CInputFilter(IConversionControl& control, QWidget* stopButton, QObject* parent)
    : QObject(parent), m_control(control), m_stop(stopButton)
{
}

bool CInputFilter::eventFilter(QObject* watched, QEvent* event)
{
    if (m_control.GetConvertState() != 1)
        return false;
    switch (event->type()) {
    case QEvent::Shortcut:
        ++m_dropped;
        return true;
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
        break;
    default:
        return false;
    }
    // Events reach a window first and its widgets next: only the widgets'
    // are judged, so that the Stop button still gets its own.
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget)
        return false;
    if (m_stop && (widget == m_stop || m_stop->isAncestorOf(widget)))
        return false;
    // Dialogs the conversion opens (messages, Channel Setting) stay usable,
    // with the pop-ups they own (a list's drop-down); the window's own pop-ups
    // (voice lists, the note-value chooser) do not.
    QWidget* owner = widget->window();
    while (owner->windowType() == Qt::Popup && owner->parentWidget())
        owner = owner->parentWidget()->window();
    if (qobject_cast<QDialog*>(owner) && owner->windowType() != Qt::Popup)
        return false;
    // An accepted shortcut override keeps the key from triggering a
    // shortcut; the key itself is dropped next.
    if (event->type() == QEvent::ShortcutOverride)
        event->accept();
    ++m_dropped;
    return true;
}
