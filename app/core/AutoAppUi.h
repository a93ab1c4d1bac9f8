#pragma once
// Answers for a run without a window: every message is kept (and handed to
// the sink, which the command line prints), questions get the answer that
// changes nothing the user did not ask for, "Which Model?" is not answered
// (the document then takes the first model and says so), no file dialog is ever answered with a file, and Convert Folder is
// confirmed with the "Skip Errors" choice given beforehand.

#include "app/core/AppUi.h"

#include <functional>
#include <string>
#include <vector>

class CAutoAppUi : public IAppUi {
public:
    struct Shown {
        std::string text;
        UINT type = 0;
    };
    using Sink = std::function<void(const Shown&)>;

    explicit CAutoAppUi(Sink sink = {}) : m_sink(std::move(sink)) {}

    // OK for an OK box, OK for OK/Cancel, No for Yes/No and Yes/No/Cancel,
    // Cancel for every other button set.
    int MessageBox(const std::string& text, UINT type) override;
    // Goes on: the song was asked for by name.
    int AskContinue(const std::string& question) override;
    // Chooses nothing.
    bool ChooseModel(const std::vector<std::string>& modelNames, std::string& chosen) override;
    bool AskSaveAs(const SaveAsRequest& request, SaveAsChoice& choice) override { return false; }
    bool AskOpenFile(const OpenFileRequest& request, SaveAsChoice& choice) override { return false; }
    bool AskConvertFolder(bool& skipErrors) override
    {
        skipErrors = m_skipErrors;
        return true;
    }
    // The "Skip Errors" answer of Convert Folder; not set: errors are not skipped.
    void SetSkipErrors(bool skip) { m_skipErrors = skip; }

    void SetModelMenu(const std::vector<std::string>& names) override;
    std::vector<std::string> GetModelMenu() const override { return m_menu; }
    void CheckModelMenuItem(int index, bool checked) override;

    const std::vector<Shown>& GetShown() const { return m_shown; }
    // The checked model item's name, "" when none is checked.
    std::string GetCheckedModel() const;

private:
    void Keep(const std::string& text, UINT type);

    Sink m_sink;
    std::vector<Shown> m_shown;
    std::vector<std::string> m_menu;
    std::vector<bool> m_checked;
    bool m_skipErrors = false;
};
