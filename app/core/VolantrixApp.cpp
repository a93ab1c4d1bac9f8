/*
 * Starts the application, opens songs into its one document and takes everything down again at
 * exit. InitInstance builds the parts in dependency order: ports before settings, then the
 * document, the song and the tone map. The ways of opening a song all end in OpenDocumentFile,
 * which does the checks. Questions and messages for a person are passed on to the UI object, so
 * the code here needs no window.
 */
#include "app/core/VolantrixApp.h"

#include "app/core/AppUi.h"
#include "app/core/AppView.h"
#include "app/core/ModelManager.h"
#include "app/core/Settings.h"
#include "host/PluginEnumrater.h"
#include "platform/FileAccess.h"
#include "song/VolantrixDoc.h"

#include <algorithm>
#include <system_error>

namespace fs = std::filesystem;

namespace {
constexpr const char* OpenFilter = "SMF file (*.mid)|*.MID|All files(*.*)|*.*||";
constexpr const char* InputSection = "IOFILE";
constexpr const char* InputEntry = "Input Directory";

std::string FolderOf(const std::string& path) { return fs::path(path).parent_path().string(); }
} // namespace

CVolantrixApp::CVolantrixApp(ISettings& profile, IAppUi& ui)
    : m_profile(profile), m_ui(ui), m_programFolder(ProgramFolder())
{
}

CVolantrixApp::~CVolantrixApp()
{
    // The document refers back to the application while it is torn down.
    m_pDoc.reset();
}

std::string CVolantrixApp::GetAppPath() const
{
    std::string folder = m_programFolder.string();
    // The result ends in a separator, so a file name can be appended to it directly.
    if (folder.empty() || folder.back() != fs::path::preferred_separator)
        folder += fs::path::preferred_separator;
    return folder;
}

AppStart CVolantrixApp::InitInstance(const std::string& file, IAppView* view, bool requireSong)
{
    m_pView = view;
    m_recentFiles.ReadList(m_profile);
    m_pPlugins = std::make_unique<CPluginEnumrater>();
    m_pToneMap = std::make_unique<CToneMap>();
    // The ports must exist before LoadSettings, which turns the saved sync port names into port
    // numbers by searching the port maps.
    LoadPortSetup();
    LoadSettings();

    // Creating the document loads the models and selects the profile's
    // model; it has reported what went wrong.
    m_pDoc = std::make_unique<CVolantrixDoc>(this);
    // The view is attached before any song is opened, because opening reports its progress and
    // state through it.
    if (view)
        m_pDoc->AddView(view);
    if (m_pDoc->GetInitResult() != 0)
        return AppStart::SetupFailed;

    const bool opened = !file.empty() && OpenDocumentFile(file);
    if (!opened && requireSong) {
        // A named song that cannot be opened has been reported; the user
        // may choose another, as at a start without one.
        std::string chosen;
        if (!AskForSong(chosen))
            return file.empty() ? AppStart::NoSongChosen : AppStart::NoSong;
        if (!OpenDocumentFile(chosen))
            return AppStart::NoSong;
    } else if (!opened && !file.empty()) {
        return AppStart::NoSong;
    } else if (!opened && view) {
        view->OnInitialUpdate();
    }

    // The entries are new and hold no records yet, so applying them sets the channel records of
    // the device ports to zero.
    m_pToneMap->Load(m_programFolder, m_outputPorts);
    ApplyToneMap();

    if (!m_pDoc->CheckLibraryFiles()) {
        m_pDoc->ShowMessage(DocString::MissingFiles, MessageType::IconError, 0);
        return AppStart::LibraryMissing;
    }
    return AppStart::Running;
}

void CVolantrixApp::ApplyToneMap()
{
    m_pToneMap->ApplyToPorts(m_outputPorts);
    // The document may be gone or not yet made; the ports are set either way.
    if (m_pDoc)
        m_pDoc->UpdatePortMaps();
}

void CVolantrixApp::ExitInstance()
{
    // The tone map marks a started application: a second call, or an exit without a start, does
    // nothing.
    if (!m_pToneMap)
        return;
    // The document goes first because it refers back to this object. The settings and the tone map
    // follow while the ports still exist, since both read from them; only then are the port maps
    // emptied.
    m_pDoc.reset();
    SaveSettings();
    m_pToneMap->TakeFromPorts(m_outputPorts);
    m_pToneMap->Save(m_programFolder);
    m_pToneMap.reset();
    m_pPlugins.reset();
    m_inputPorts.DeleteAll();
    m_outputPorts.DeleteAll();
    m_recentFiles.WriteList(m_profile);
    m_pView = nullptr;
}

CVolantrixDoc* CVolantrixApp::OpenDocumentFile(const std::string& path)
{
    if (!m_pDoc || (m_pView && m_pView->GetConvertState() == ConvertState::Converting))
        return nullptr;

    // A path handed over from a command line may still be quoted.
    std::string name = path;
    if (!name.empty() && name.front() == '"')
        name.erase(0, 1);
    // Everything from the last quote on is cut, so a quoted a.mid followed by a blank becomes
    // plain a.mid.
    if (const size_t quote = name.rfind('"'); quote != std::string::npos)
        name.erase(quote);
    if (name.empty())
        return nullptr;
    std::error_code ec;
    const fs::path full = fs::absolute(name, ec);
    // The normal form lets songs/../a.mid and a.mid count as the same path below. If no absolute
    // path can be made, the name is used as given.
    if (!ec)
        name = full.lexically_normal().string();

    if (m_pView && m_pDoc->GetPathName() == name) {
        if (!m_pDoc->CanCloseFrame())
            return nullptr;
        // An unconverted song is only shown again; a converted one is read
        // anew, so its path must no longer count as open.
        if (m_pView->GetConvertState() != ConvertState::Done)
            return m_pDoc.get();
        m_pDoc->SetModifiedFlag(FALSE);
        // CanCloseFrame has been asked already, so the modified flag is cleared before
        // SaveModified runs. The added underscore makes the stored path differ from the name about
        // to be opened.
        m_pDoc->SetPathName(name + "_", FALSE);
    }

    if (!m_pDoc->SaveModified())
        return nullptr;
    // A file that cannot be read at all is reported and leaves the window
    // as it was; one that is read but is no song leaves it done.
    if (!m_pDoc->OnOpenDocument(name))
        return nullptr;
    if (m_pView)
        m_pView->OnInitialUpdate();
    // OnOpenDocument has already succeeded here, so a failure shows the view as done and clears
    // the title.
    if (!m_pDoc->OpenSmf(name)) {
        if (m_pView)
            m_pView->SetConvertState(ConvertState::Done, FALSE, TRUE);
        m_pDoc->SetTitle({});
        return nullptr;
    }
    return m_pDoc.get();
}

bool CVolantrixApp::AskForSong(std::string& path)
{
    static constexpr const char* extensions[] = {"mid", "", ""};
    OpenFileRequest request;
    request.folder = m_profile.GetString(InputSection, InputEntry);
    request.filter = OpenFilter;
    // The clamp keeps the index inside the three extensions above, whatever was remembered.
    request.filterIndex = std::clamp(m_fileTypeIndex, 0, 2);
    request.defaultExtension = extensions[request.filterIndex];
    SaveAsChoice choice;
    // A closed dialog or an empty path leaves the remembered filter and folder unchanged.
    if (!m_ui.AskOpenFile(request, choice) || choice.path.empty())
        return false;
    m_fileTypeIndex = std::clamp(choice.filterIndex, 0, 2);
    m_profile.WriteString(InputSection, InputEntry, FolderOf(choice.path));
    path = choice.path;
    return true;
}

CVolantrixDoc* CVolantrixApp::OnFileOpen()
{
    std::string path;
    return AskForSong(path) ? OpenDocumentFile(path) : nullptr;
}

CVolantrixDoc* CVolantrixApp::OnOpenRecentFile(int index)
{
    const std::vector<std::string>& entries = m_recentFiles.GetEntries();
    if (index < 0 || static_cast<size_t>(index) >= entries.size())
        return nullptr;
    // This must be a copy: opening a song can add to the recent files, which would change the list
    // under a reference.
    const std::string path = entries[static_cast<size_t>(index)];
    CVolantrixDoc* doc = OpenDocumentFile(path);
    if (!doc)
        m_recentFiles.Remove(index);
    m_profile.WriteString(InputSection, InputEntry, FolderOf(path));
    return doc;
}

CModelManager* CVolantrixApp::GetModelManager() const
{
    // The library the document holds is always the one this application made.
    return m_pDoc ? static_cast<CModelManager*>(m_pDoc->GetModelLibrary()) : nullptr;
}

int CVolantrixApp::SelectModel(const std::string& name)
{
    // The channels must not change under a running conversion.
    if (m_pView && m_pView->GetConvertState() == ConvertState::Converting)
        return 1;
    IModelLibrary* models = m_pDoc ? m_pDoc->GetModelLibrary() : nullptr;
    // The name is checked first, so an unknown model leaves the current one and its channels
    // alone.
    if (!models || !models->FindModel(name))
        return 1;
    const int result = m_pDoc->SelectModel(name);
    // The channels are evaluated again whatever SelectModel answered, first in the document and
    // then in the view that shows them.
    m_pDoc->UpdateChannels();
    if (m_pView)
        m_pView->UpdateChannels();
    return result;
}

int CVolantrixApp::MessageBox(const std::string& text, UINT type, UINT) { return m_ui.MessageBox(text, type); }

int CVolantrixApp::MessageBoxEx(const std::string& text, UINT type, WORD) { return m_ui.MessageBox(text, type); }

int CVolantrixApp::AskContinue(const std::string& question) { return m_ui.AskContinue(question); }

bool CVolantrixApp::ChooseModel(const IModelLibrary& library, std::string& chosen)
{
    // The UI is handed plain names and does not need to know the library.
    std::vector<std::string> names;
    library.GetModelNames(names);
    return m_ui.ChooseModel(names, chosen);
}

bool CVolantrixApp::AskSaveAs(const SaveAsRequest& request, SaveAsChoice& choice)
{
    return m_ui.AskSaveAs(request, choice);
}

bool CVolantrixApp::AskConvertFolder(bool& skipErrors) { return m_ui.AskConvertFolder(skipErrors); }

void CVolantrixApp::SetModelMenu(const std::vector<std::string>& names) { m_ui.SetModelMenu(names); }

std::vector<std::string> CVolantrixApp::GetModelMenu() const { return m_ui.GetModelMenu(); }

void CVolantrixApp::CheckModelMenuItem(int index, bool checked) { m_ui.CheckModelMenuItem(index, checked); }

std::unique_ptr<IModelLibrary> CVolantrixApp::CreateModelLibrary()
{
    // The library receives a pointer to the voice choices and a callback on this object, so it
    // must not outlive the application. The destructor and ExitInstance release the document that
    // holds it before those members go.
    return std::make_unique<CModelManager>(m_programFolder, &m_algLastSel, [this](const std::string& error) {
        m_ui.MessageBox(error + " The model file is left out; the other models are used.", MessageType::IconWarning);
    });
}
