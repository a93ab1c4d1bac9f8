#pragma once
// The answerer for callers without a user: the command line and the folder
// conversion. Every message box is answered OK and written to the log; the
// Channel Setting dialog is closed as it opened, so the automatic
// assignment stands, and the assignment it shows is written to the log.
// Owns nothing but the log sink.

#include "engine/work/QuarnInteraction.h"

#include <functional>
#include <string>

class CQuarnAutoInteraction : public IQuarnInteraction {
public:
    using Sink = std::function<void(const std::string&)>;

    explicit CQuarnAutoInteraction(Sink sink) : m_sink(std::move(sink)) {}

    int MessageBox(UINT id, const CExString& text, const CExString& caption, UINT type) override;
    void ChannelSetting(CQuarnChSettingDlg& dlg) override;

private:
    void Log(const std::string& line) const
    {
        if (m_sink)
            m_sink(line);
    }

    Sink m_sink;
};
