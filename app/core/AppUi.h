#pragma once
// Everything the application core asks of a person: message boxes, the
// questions and dialogs the document shows, the file dialogs of start-up and
// File Open, and the model menu. The window answers with dialogs; the
// command line answers at once without asking anybody (AutoAppUi). Every
// call returns only when it has its answer.

#include "platform/WinTypes.h"
#include "song/DocumentApp.h"

#include <string>
#include <vector>

// What the File Open dialog is shown with.
struct OpenFileRequest {
    std::string folder; // initial folder, "" for the dialog's own choice
    std::string filter; // "text|pattern|text|pattern||"
    std::string defaultExtension;
    int filterIndex = 0; // 0: the first filter; otherwise 1-based
};

class IAppUi {
public:
    virtual ~IAppUi() = default;

    // A message box; `type` holds the buttons (low four bits) and the icon
    // (16 stop, 32 question, 48 exclamation, 64 information). Answers the
    // button pressed (DialogAnswer).
    virtual int MessageBox(const std::string& text, UINT type) = 0;
    // The Continue/Cancel question: Ok to continue, Cancel to stop.
    virtual int AskContinue(const std::string& question) = 0;
    // "Which Model?" over the loaded model names: true with the name chosen.
    virtual bool ChooseModel(const std::vector<std::string>& modelNames, std::string& chosen) = 0;
    virtual bool AskSaveAs(const SaveAsRequest& request, SaveAsChoice& choice) = 0;
    // The Convert Folder confirmation: true on OK, with its "Skip Errors"
    // check box.
    virtual bool AskConvertFolder(bool& skipErrors) = 0;
    // File Open: true with the chosen path and the filter it was chosen with.
    virtual bool AskOpenFile(const OpenFileRequest& request, SaveAsChoice& choice) = 0;

    // The model submenu: items replaced, read back, one item checked.
    virtual void SetModelMenu(const std::vector<std::string>& names) = 0;
    virtual std::vector<std::string> GetModelMenu() const = 0;
    virtual void CheckModelMenuItem(int index, bool checked) = 0;
};
