#pragma once
// The window program's answer to what a conversion shows the user: the
// engine's messages as message boxes with their own caption and buttons,
// and the Channel Setting dialog as its window, run modally until OK. The
// conversion controller hands it the Channel Setting dialog outside folder
// conversions (its messages go through the document); the command line
// answers the same requests without a user (the engine's automatic
// answerer).
//
// Owns nothing; the UI and the parent window are not owned.

#include "engine/work/QuarnInteraction.h"

class CQtAppUi;
class QWidget;

class CQtQuarnInteraction : public IQuarnInteraction {
public:
    // Without a parent the windows open over the active window.
    explicit CQtQuarnInteraction(CQtAppUi& ui, QWidget* parent = nullptr) : m_ui(ui), m_parent(parent) {}

    int MessageBox(UINT id, const CExString& text, const CExString& caption, UINT type) override;
    void ChannelSetting(CQuarnChSettingDlg& dlg) override;

private:
    CQtAppUi& m_ui;
    QWidget* m_parent;
};
