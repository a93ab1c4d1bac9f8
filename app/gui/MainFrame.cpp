/*
 * Builds the main window around the view and turns menu choices, shortcuts, drops and handed-over
 * command lines into calls on the application object. The title is read from the current document,
 * so the commands that can change the document call RefreshTitle afterwards. IsConverting is the
 * shared gate: the menu commands for opening, folder conversion and model choice return early
 * while it holds, and closing is refused. Paths from drops and hand-overs go through FullPath into
 * m_handOverPath before they are opened.
 */
#include "app/gui/MainFrame.h"

#include "app/core/VolantrixApp.h"
#include "app/gui/AboutDlg.h"
#include "app/gui/ChPanel.h"
#include "app/core/ConversionControl.h"
#include "app/gui/PictureStore.h"
#include "app/gui/QtAppUi.h"
#include "app/gui/VolantrixView.h"
#include "song/VolantrixDoc.h"

#include <QCloseEvent>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMenuBar>
#include <QMimeData>
#include <QScreen>
#include <QShortcut>
#include <QTimer>

CMainFrame::CMainFrame(CVolantrixApp& app, CQtAppUi& ui, IConversionControl& control, CPictureStore& pictures)
    : m_app(app), m_ui(ui), m_control(control), m_pictures(pictures),
      m_view(new CVolantrixView(this, pictures, app, control))
{
    setCentralWidget(m_view);
    setAcceptDrops(true);
    setWindowIcon(QIcon(QPixmap::fromImage(pictures.Picture(128))));
    BuildMenus();
    m_ui.SetParent(this);
    // BuildMenus has to run first, because m_modelMenu is null until then. The callback captures
    // this window, so a chosen model name comes back to OnModelChosen.
    m_ui.SetModelMenu(m_modelMenu, [this](const std::string& name) { OnModelChosen(name); });
    connect(m_view, &CVolantrixView::ExitRequested, this, &QWidget::close);

    // Alt+C converts as a click on the Convert button does.
    auto* convert = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_C), this);
    connect(convert, &QShortcut::activated, m_view, &CVolantrixView::OnConvertKey);

    adjustSize();
    setFixedSize(sizeHint());
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        // The area's left and top are added because the available area need not start at 0. With
        // an area from x = 60, 1800 wide, and a window 718 wide, x is 60 + 900 - 359 = 601.
        move(area.left() + area.width() / 2 - width() / 2, area.top() + area.height() / 2 - height() / 2);
    }
    RefreshTitle();
}

void CMainFrame::BuildMenus()
{
    m_fileMenu = menuBar()->addMenu(QStringLiteral("&File"));
    QAction* open = m_fileMenu->addAction(QStringLiteral("&Open..."), this, &CMainFrame::OnFileOpen);
    open->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    m_fileMenu->addAction(QStringLiteral("Convert &Folder"), this, &CMainFrame::OnConvertFolder);
    m_fileMenu->addSeparator();
    // A disabled placeholder with two jobs: it is shown while there are no recent files, and it
    // marks the place where FillRecentFiles inserts the real entries. It is hidden, not removed,
    // so that the insertion point stays.
    m_recentPlace = m_fileMenu->addAction(QStringLiteral("Recent File"));
    m_recentPlace->setEnabled(false);
    m_fileMenu->addSeparator();
    QAction* exit = m_fileMenu->addAction(QStringLiteral("E&xit"), this, &QWidget::close);
    exit->setShortcut(QKeySequence(Qt::ALT | Qt::Key_X));
    // The recent entries are rebuilt each time the menu is about to open, so nothing has to update
    // the menu when the list changes.
    connect(m_fileMenu, &QMenu::aboutToShow, this, &CMainFrame::FillRecentFiles);

    m_modelMenu = menuBar()->addMenu(QStringLiteral("Preference(&S)"));
    m_helpMenu = menuBar()->addMenu(QStringLiteral("&Help"));
    m_helpMenu->addAction(QStringLiteral("&About VOLANTRIX..."), this, &CMainFrame::OnAppAbout);
}

bool CMainFrame::IsConverting() const { return m_control.GetConvertState() == 1; }

QStringList CMainFrame::RecentFileItems() const
{
    QStringList items;
    const std::vector<std::string>& entries = m_app.GetRecentFiles().GetEntries();
    // The label counts from 1 while the index counts from 0: entry 0 is shown as "&1 path", with
    // the digit as its mnemonic.
    for (size_t i = 0; i < entries.size(); ++i)
        items << QStringLiteral("&%1 %2").arg(i + 1).arg(QString::fromStdString(entries[i]));
    return items;
}

void CMainFrame::FillRecentFiles()
{
    // The old actions are taken out of the menu and deleted before the list is cleared, since
    // m_recentItems holds the pointers needed for both steps.
    for (QAction* item : m_recentItems)
        m_fileMenu->removeAction(item);
    qDeleteAll(m_recentItems);
    m_recentItems.clear();
    const QStringList items = RecentFileItems();
    m_recentPlace->setVisible(items.isEmpty());
    for (int i = 0; i < items.size(); ++i) {
        auto* item = new QAction(items[i], m_fileMenu);
        // The index is captured by value, as i changes with each pass. It is the entry's position
        // in the recent list when the menu was filled.
        connect(item, &QAction::triggered, this, [this, i] { OnOpenRecentFile(i); });
        // Inserting each item before the same placeholder keeps the order: the second lands
        // between the first and the placeholder.
        m_fileMenu->insertAction(m_recentPlace, item);
        m_recentItems << item;
    }
}

void CMainFrame::RefreshTitle()
{
    const CVolantrixDoc* doc = m_app.GetDocument();
    const QString title = doc ? QString::fromStdString(doc->GetTitle()) : QString();
    setWindowTitle(title.isEmpty() ? QString(AppTitle) : title + QStringLiteral(" - ") + AppTitle);
}

void CMainFrame::OnFileOpen()
{
    if (IsConverting())
        return;
    m_app.OnFileOpen();
    RefreshTitle();
}

void CMainFrame::OnOpenRecentFile(int index)
{
    if (IsConverting())
        return;
    m_app.OnOpenRecentFile(index);
    RefreshTitle();
}

void CMainFrame::OnConvertFolder()
{
    CVolantrixDoc* doc = m_app.GetDocument();
    // The order matters: the null check guards the call through doc, and SaveModified comes last
    // so that it is not called when the command is refused anyway.
    if (!doc || IsConverting() || !doc->SaveModified())
        return;
    QString folder;
    if (!m_ui.BrowseForFolder(QString(), folder))
        return;
    doc->ConvertFolder(QDir::toNativeSeparators(folder).toStdString());
    RefreshTitle();
}

void CMainFrame::OnAppAbout()
{
    CAboutDlg about(this, m_pictures);
    about.exec();
}

void CMainFrame::OnModelChosen(const std::string& name)
{
    if (IsConverting())
        return;
    m_app.SelectModel(name);
    m_view->update();
}

QString CMainFrame::FullPath(const QString& path)
{
    const QFileInfo info(path);
    // canonicalFilePath answers an empty string for a file that does not exist. The cleaned
    // absolute path is used then, so the result still names the file asked for.
    const QString canonical = info.canonicalFilePath();
    return QDir::toNativeSeparators(canonical.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonical);
}

// Opens the first path whose suffix is "mid" in any case, such as "Song.MID", and ignores the
// rest. The window comes to the front even when nothing was opened.
void CMainFrame::OnDropFiles(const QStringList& paths)
{
    if (!IsConverting()) {
        for (const QString& path : paths) {
            if (QFileInfo(path).suffix().compare(QStringLiteral("mid"), Qt::CaseInsensitive) != 0)
                continue;
            m_handOverPath = FullPath(path);
            m_app.OpenDocumentFile(m_handOverPath.toStdString());
            RefreshTitle();
            break;
        }
    }
    raise();
    activateWindow();
}

void CMainFrame::OnHandOver(const QString& commandLine)
{
    // Raising alone does not restore a minimized window, so it is brought back to normal size
    // first.
    if (isMinimized())
        showNormal();
    show();
    raise();
    activateWindow();
    if (commandLine.trimmed().isEmpty())
        return;
    QString path = commandLine.trimmed();
    if (path.startsWith(QLatin1Char('"')))
        path.remove(0, 1);
    // The cut is at the last quote left after the leading one is gone: "C:\My Songs\a.mid" in
    // quotes becomes C:\My Songs\a.mid, and text after the closing quote goes too. A line without
    // quotes is taken whole, spaces included.
    if (const qsizetype quote = path.lastIndexOf(QLatin1Char('"')); quote >= 0)
        path.truncate(quote);
    m_handOverPath = FullPath(path);
    // Opened from the queue, after whatever handed it over is done.
    QTimer::singleShot(0, this, [this] {
        // The path is read from the member when the timer fires, not captured when it is set. With
        // this window as the timer's context, the call is dropped if the window is destroyed
        // first.
        m_app.OpenDocumentFile(m_handOverPath.toStdString());
        RefreshTitle();
    });
}

void CMainFrame::closeEvent(QCloseEvent* event)
{
    CVolantrixDoc* doc = m_app.GetDocument();
    // The conversion check comes before any closing step, so a refused close leaves the strip
    // capture and the document untouched.
    if (IsConverting()) {
        event->ignore();
        return;
    }
    m_view->Panel()->CloseStripCapture();
    if (doc) {
        // The document is told that it is closing before it is asked whether it may; its refusal
        // keeps the window open.
        doc->SetClosing(TRUE);
        if (!doc->CanCloseFrame()) {
            event->ignore();
            return;
        }
    }
    event->accept();
}

void CMainFrame::dragEnterEvent(QDragEnterEvent* event)
{
    // Only the presence of URLs is tested here; the file type is checked on the drop, in
    // OnDropFiles.
    if (!IsConverting() && event->mimeData()->hasUrls())
        event->acceptProposedAction();
    else
        event->ignore();
}

void CMainFrame::dropEvent(QDropEvent* event)
{
    QStringList paths;
    for (const QUrl& url : event->mimeData()->urls())
        if (url.isLocalFile())
            paths << url.toLocalFile();
    OnDropFiles(paths);
    event->acceptProposedAction();
}
