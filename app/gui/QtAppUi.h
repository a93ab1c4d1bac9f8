#pragma once
// What the application core asks of a person, answered with the window's
// dialogs: message boxes by the type's buttons and icon, the Continue and
// "Which Model?" dialogs, the Convert Folder confirmation, the file dialogs
// of File Open and Save As, the folder browser, and the model submenu of the
// main window (kept here until the frame hands its menu over).

#include "app/core/AppUi.h"

#include <QString>
#include <QStringList>

#include <functional>

class QMenu;
class QWidget;

class CQtAppUi : public IAppUi {
public:
    static constexpr const char* Caption = "VOLANTR1_3";
    static constexpr const char* FolderTitle = "Please choose a folder.";
    static constexpr const char* EffectiveFolderTitle = "Please choose an effective folder.";

    // Called with the name of a model menu item the user chose.
    using ModelChosen = std::function<void(const std::string&)>;

    void SetParent(QWidget* parent) { m_parent = parent; }
    // The model submenu; its items follow SetModelMenu from now on.
    void SetModelMenu(QMenu* menu, ModelChosen onChosen);

    int MessageBox(const std::string& text, UINT type) override;
    // A message box with a caption of its own (the engine's messages carry
    // theirs, an empty one included).
    int MessageBox(const std::string& text, const std::string& caption, UINT type);
    int AskContinue(const std::string& question) override;
    bool ChooseModel(const std::vector<std::string>& modelNames, std::string& chosen) override;
    bool AskSaveAs(const SaveAsRequest& request, SaveAsChoice& choice) override;
    bool AskConvertFolder(bool& skipErrors) override;
    bool AskOpenFile(const OpenFileRequest& request, SaveAsChoice& choice) override;
    void SetModelMenu(const std::vector<std::string>& names) override;
    std::vector<std::string> GetModelMenu() const override { return m_names; }
    void CheckModelMenuItem(int index, bool checked) override;

    // The folder browser: true with a folder that exists; a choice that
    // does not exist asks again.
    bool BrowseForFolder(const QString& start, QString& folder);

    // "text|pattern|text|pattern||" as Qt name filters; patterns match
    // either case.
    static QStringList NameFilters(const std::string& filter);

private:
    void FillModelMenu();

    QWidget* m_parent = nullptr;
    QMenu* m_menu = nullptr;
    ModelChosen m_onChosen;
    std::vector<std::string> m_names;
    std::vector<bool> m_checked;
};
