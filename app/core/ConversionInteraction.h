#pragma once
// Who answers the engine while a channel converts. Its message boxes go
// through the document, so that they are shown as the program's other
// messages are, and logged during a folder conversion. The Channel Setting
// dialog opens in the window when one is given and no folder conversion
// runs; otherwise the automatic answer keeps the automatic assignment and
// logs it. Without a window (the command line, alone or converting a
// folder) there is no screen to make the setting on: a failed assignment
// says that the part was converted on the channels it could get and that
// the window's Channel Setting screen assigns the rest. Owns the automatic
// answerer; the application and the window's dialog are not owned.

#include "engine/control/QuarnAutoInteraction.h"
#include "engine/work/QuarnInteraction.h"

#include <functional>
#include <string>

class CVolantrixApp;

class CConversionInteraction : public IQuarnInteraction {
public:
    using Log = std::function<void(const std::string&)>;

    explicit CConversionInteraction(CVolantrixApp& app) : m_app(app), m_auto([this](const std::string& line) {
        if (m_log)
            m_log(line);
    })
    {
    }

    // The window's Channel Setting dialog (its ChannelSetting is used); null
    // for the automatic answer.
    void SetWindow(IQuarnInteraction* window) { m_pWindow = window; }
    // Where the automatic answer writes the assignment it kept.
    void SetLog(Log log) { m_log = std::move(log); }

    int MessageBox(UINT id, const CExString& text, const CExString& caption, UINT type) override;
    void ChannelSetting(CQuarnChSettingDlg& dlg) override;

    // What the command line says after the failure and its reason, for the
    // song at that path.
    static std::string AssignFailedWithoutWindow(const std::string& songPath);

private:
    bool FolderRunning() const;

    CVolantrixApp& m_app;
    IQuarnInteraction* m_pWindow = nullptr;
    Log m_log;
    CQuarnAutoInteraction m_auto;
};
