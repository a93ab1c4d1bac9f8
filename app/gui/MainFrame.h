#pragma once
// The one top-level window: fixed size, centred on the screen, with the
// File, Preference (model) and Help menus, the accelerators Alt+C, Ctrl+O
// and Alt+X, dropped ".mid" files and the file a later start of the program
// hands over. While a conversion runs it refuses to close and the input
// filter keeps commands away. Owns the view; the application, its UI, the
// controller and the pictures belong to the caller.

#include <QMainWindow>
#include <QString>

class CPictureStore;
class CQtAppUi;
class CVolantrixApp;
class CVolantrixView;
class IConversionControl;
class QMenu;

class CMainFrame : public QMainWindow {
    Q_OBJECT
public:
    static constexpr const char* AppTitle = "VOLANTR1_3";

    CMainFrame(CVolantrixApp& app, CQtAppUi& ui, IConversionControl& control, CPictureStore& pictures);

    CVolantrixView* View() const { return m_view; }
    QMenu* FileMenu() const { return m_fileMenu; }
    QMenu* ModelMenu() const { return m_modelMenu; }
    QMenu* HelpMenu() const { return m_helpMenu; }
    // The path of the last drop or hand-over.
    const QString& HandOverPath() const { return m_handOverPath; }

    // The commands of the menus and accelerators.
    void OnFileOpen();
    void OnOpenRecentFile(int index);
    void OnConvertFolder();
    void OnAppAbout();
    void OnModelChosen(const std::string& name);
    // Files dropped on the window, in the order given.
    void OnDropFiles(const QStringList& paths);
    // A command line handed over by a later start.
    void OnHandOver(const QString& commandLine);
    // The menu entries of the recent files, as shown now.
    QStringList RecentFileItems() const;
    void RefreshTitle();

    // A path made full, with "." and ".." resolved and links followed.
    static QString FullPath(const QString& path);

protected:
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void BuildMenus();
    void FillRecentFiles();
    bool IsConverting() const;

    CVolantrixApp& m_app;
    CQtAppUi& m_ui;
    IConversionControl& m_control;
    CPictureStore& m_pictures;
    CVolantrixView* m_view;
    QMenu* m_fileMenu = nullptr;
    QMenu* m_modelMenu = nullptr;
    QMenu* m_helpMenu = nullptr;
    QAction* m_recentPlace = nullptr;
    QList<QAction*> m_recentItems;
    QString m_handOverPath;
};
