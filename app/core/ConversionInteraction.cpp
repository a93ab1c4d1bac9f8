/*
 * Message boxes from the engine go to the document, and its answer goes back to the engine.
 * Channel assignment goes to the window's Channel Setting screen or, without a window or during a
 * folder conversion, to the automatic answerer.
 */
#include "app/core/ConversionInteraction.h"

#include "app/core/VolantrixApp.h"
#include "song/VolantrixDoc.h"

bool CConversionInteraction::FolderRunning() const
{
    const CVolantrixDoc* doc = m_app.GetDocument();
    return doc && doc->GetBatchState().running;
}

std::string CConversionInteraction::AssignFailedWithoutWindow(const std::string& songPath)
{
    return std::string(kAssignFailedReason) +
           "\nThe part was converted on the channels it could get; the window's Channel Setting screen "
           "(volantrix-gui '" +
           songPath + "') assigns the rest.";
}

int CConversionInteraction::MessageBox(UINT id, const CExString& text, const CExString&, UINT type)
{
    CVolantrixDoc* doc = m_app.GetDocument();
    if (!doc)
        return kIdOk;
    // The window's screen is the one the engine's own advice points to.
    const bool screenless = id == kAssignFailedId && !m_pWindow;
    // Only the failed assignment without a window gets its text replaced; every other message
    // passes through unchanged, with its type.
    const int answer =
        doc->ShowMessage(screenless ? AssignFailedWithoutWindow(doc->GetSourcePath()) : std::string(text), type, 0);
    // Nobody to answer (a skipped warning, no window): the engine goes on.
    return answer == 0 ? kIdOk : answer;
}

void CConversionInteraction::ChannelSetting(CQuarnChSettingDlg& dlg)
{
    // A running folder conversion takes the automatic assignment even when a window is set.
    if (m_pWindow && !FolderRunning())
        m_pWindow->ChannelSetting(dlg);
    else
        m_auto.ChannelSetting(dlg);
}
