#pragma once
// The engine error dialog as a window: caption, an icon by the message type,
// the five lines cut from the message and the "don't show again" check box.
// The dialog's logic (which lines, which icon, whether it is shown) is the
// engine's; this class only shows it.

#include "engine/work/QuarnErrDlg.h"

class QWidget;

class CQuarnErrDlgWindow : public CQuarnErrDlg {
public:
    explicit CQuarnErrDlgWindow(QWidget* parent = nullptr) : m_parent(parent) {}

protected:
    int ShowModal() override;

private:
    QWidget* m_parent;
};
