#include "app/core/ConversionInteraction.h"

#include "app/core/VolantrixApp.h"
#include "song/VolantrixDoc.h"

bool CConversionInteraction::FolderRunning() const
{
    const CVolantrixDoc* doc = m_app.GetDocument();
    return doc && doc->GetBatchState().running;
}

int CConversionInteraction::MessageBox(UINT, const CExString& text, const CExString&, UINT type)
{
    CVolantrixDoc* doc = m_app.GetDocument();
    const int answer = doc ? doc->ShowMessage(std::string(text), type, 0) : 0;
    // Nobody to answer (a skipped warning, no window): the engine goes on.
    return answer == 0 ? kIdOk : answer;
}

void CConversionInteraction::ChannelSetting(CQuarnChSettingDlg& dlg)
{
    if (m_pWindow && !FolderRunning())
        m_pWindow->ChannelSetting(dlg);
    else
        m_auto.ChannelSetting(dlg);
}
