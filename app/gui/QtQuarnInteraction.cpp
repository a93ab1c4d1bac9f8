/*
 * Passes the engine's requests on to modal windows; ChannelSetting returns once its window closes,
 * and the message id is not used.
 */
#include "app/gui/QtQuarnInteraction.h"

#include "app/gui/QtAppUi.h"
#include "app/gui/QuarnChSettingWindow.h"

#include <QApplication>

int CQtQuarnInteraction::MessageBox(UINT, const CExString& text, const CExString& caption, UINT type)
{
    return m_ui.MessageBox(text, caption, type);
}

void CQtQuarnInteraction::ChannelSetting(CQuarnChSettingDlg& dlg)
{
    CQuarnChSettingWindow window(dlg, m_parent ? m_parent : QApplication::activeWindow());
    window.exec();
}
