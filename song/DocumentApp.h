#pragma once
// What the document reads of the application object and asks of its main
// window: the port maps, the program-number base, the model name kept in the
// profile, the message boxes, the dialogs the document shows, the model menu
// and the recent-file list. The application implements it; a document
// without one works on its own maps only and shows nothing.
//
// Every dialog answers at once from the caller's point of view: the
// application runs it modally, a test double answers from a script.

#include "platform/WinTypes.h"
#include "song/ModelLibrary.h"

#include <memory>
#include <string>
#include <vector>

class CMidiPortMap;

// Answers of the message boxes and dialogs.
namespace DialogAnswer {
constexpr int None = 0;
constexpr int Ok = 1;
constexpr int Cancel = 2;
constexpr int Yes = 6;
constexpr int No = 7;
} // namespace DialogAnswer

// What the Save As dialog proposes and what the user chose.
struct SaveAsRequest {
    std::string fileName; // proposed file name, without folder
    std::string folder; // initial folder
    std::string filter; // "text|pattern|text|pattern||"
    std::string defaultExtension;
    int filterIndex = 1; // 1-based index of the filter shown first
};
struct SaveAsChoice {
    std::string path;
    int filterIndex = 1; // 1-based index of the chosen filter
};

class IDocumentApp {
public:
    virtual ~IDocumentApp() = default;

    // The application's port maps (null when it has none).
    virtual const CMidiPortMap* GetInputPortMap() const = 0;
    virtual const CMidiPortMap* GetOutputPortMap() const = 0;

    // 0 or 1: the number shown for program 0.
    virtual int GetProgramNumberBase() const { return 0; }
    // The model name kept in the profile value "ModelSelName".
    virtual std::string GetModelSelName() const { return {}; }
    virtual void SetModelSelName(const std::string& name) {}
    // The application's name (host information) and its program folder,
    // ending with a folder separator.
    virtual std::string GetAppName() const { return "VOLANTR1_3"; }
    virtual std::string GetAppPath() const { return {}; }
    virtual void AddToRecentFiles(const std::string& path) {}

    // The application's message-box hook: shows text with the box type
    // (buttons and icon) and help id and answers the button pressed.
    virtual int MessageBox(const std::string& text, UINT type, UINT helpId) { return DialogAnswer::None; }
    // The extended message box on the active window, captioned with the
    // application title; language 0 is the system default.
    virtual int MessageBoxEx(const std::string& text, UINT type, WORD language) { return DialogAnswer::None; }

    // The Continue/Cancel dialog with the question: 1 continue, 2 cancel.
    virtual int AskContinue(const std::string& question) { return DialogAnswer::Ok; }
    // The "Which Model?" dialog over the library: on OK, true and the name.
    virtual bool ChooseModel(const IModelLibrary& library, std::string& chosen) { return false; }
    // The Save As dialog: on OK, true with the path and the filter chosen.
    virtual bool AskSaveAs(const SaveAsRequest& request, SaveAsChoice& choice) { return false; }
    // The Convert Folder confirmation: on OK, true with the state of its
    // "Skip Errors" check box.
    virtual bool AskConvertFolder(bool& skipErrors) { return false; }

    // The model submenu of the main window: its items replaced (command ids
    // from 37000 up), read back, and one item checked or unchecked.
    virtual void SetModelMenu(const std::vector<std::string>& names) {}
    virtual std::vector<std::string> GetModelMenu() const { return {}; }
    virtual void CheckModelMenuItem(int index, bool checked) {}

    // The document's instrument-model library; null when it cannot be made.
    virtual std::unique_ptr<IModelLibrary> CreateModelLibrary() { return nullptr; }
};
