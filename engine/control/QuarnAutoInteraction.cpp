/*
 * Turns message boxes and the rows of the Channel Setting page into log lines, without changing
 * the dialog.
 */
#include "engine/control/QuarnAutoInteraction.h"

#include "engine/control/QuarnChSettingDlg.h"

namespace {

// A message's lines joined into one log line.
std::string OneLine(const std::string& text)
{
    std::string s = text;
    for (char& c : s)
        if (c == '\n' || c == '\r')
            c = ' ';
    return s;
}

} // namespace

int CQuarnAutoInteraction::MessageBox(UINT, const CExString& text, const CExString& caption, UINT)
{
    Log(caption.empty() ? OneLine(text) : caption + " " + OneLine(text));
    return kIdOk;
}

void CQuarnAutoInteraction::ChannelSetting(CQuarnChSettingDlg& dlg)
{
    const CQuarnChSettingPage* page = dlg.GetPage();
    if (!page)
        return;
    for (int r = 0; r < CQuarnChSettingPage::kRows; ++r) {
        const CQuarnChSettingPage::Row& row = page->GetRow(r);
        // Hidden rows keep the text of an earlier view, so they must not reach the log.
        if (!row.label.visible)
            continue;
        // portSel can be -1 or lie past the port list; such a row logs "?" instead of indexing
        // outside the vector.
        const std::string port = row.portSel >= 0 && static_cast<size_t>(row.portSel) < row.ports.size()
                                     ? std::string(row.ports[static_cast<size_t>(row.portSel)])
                                     : std::string("?");
        Log("Channel Setting: " + row.label.text + " port " + port + " channel " + row.channel.text);
    }
}
