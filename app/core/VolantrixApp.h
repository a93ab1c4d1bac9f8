#pragma once
// The application without its window: the program folder, the profile, the
// plug-in list, the eight input and eight output MIDI ports with the tone map
// applied to them, the remembered voice choices, the recent files, the one
// document with its model library, the rules for opening a song, and exit.
// The command line and the window both run on it; what it must ask a person
// goes to the IAppUi it is given. Owns the port maps, the plug-in list, the
// tone map and the document; the profile, the UI and the view belong to the
// caller and must outlive it.

#include "app/core/AlgLastSel.h"
#include "app/core/RecentFileList.h"
#include "app/core/ToneMap.h"
#include "song/DocumentApp.h"
#include "song/MidiPortMap.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

class CModelManager;
class CPluginEnumrater;
class CVolantrixDoc;
class IAppUi;
class IAppView;
class ISettings;

// How start-up ended.
enum class AppStart {
    Running,
    SetupFailed, // the document could not be set up (no model could be loaded)
    NoSong, // the song named or chosen could not be opened
    NoSongChosen, // File Open was closed without a song, and none was named
    LibraryMissing, // a preset or phrase-library file is missing (already reported)
};

class CVolantrixApp : public IDocumentApp {
public:
    static constexpr int PortCount = 8;
    static constexpr int RecentFileCount = 4;
    static constexpr const char* DefaultModelName = "ULBRIN90";

    CVolantrixApp(ISettings& profile, IAppUi& ui);
    ~CVolantrixApp() override;
    CVolantrixApp(const CVolantrixApp&) = delete;
    CVolantrixApp& operator=(const CVolantrixApp&) = delete;

    // The folder the models, presets and pattern table are read from: the
    // running program's folder unless set before start-up.
    void SetProgramFolder(const std::filesystem::path& folder) { m_programFolder = folder; }
    const std::filesystem::path& GetProgramFolder() const { return m_programFolder; }

    // Start-up in the order the program has always followed: recent files
    // and profile, plug-in list, ports and tone map, the document (which
    // loads the models and selects the profile's model, asking when it is
    // missing), the song named on the command line (or chosen through File
    // Open, which is also offered once when the named song cannot be
    // opened; without `requireSong` none is asked for), the tone map applied
    // to the output ports, and the library-file check through the view. The
    // view is given to the document; it may be null only for tools and
    // tests, which then cannot open a song.
    AppStart InitInstance(const std::string& file, IAppView* view, bool requireSong = true);
    // Writes the profile, takes the tone map back from the ports and
    // releases everything start-up created.
    void ExitInstance();

    // Opens a song into the document: nothing while a channel converts; the
    // same path again only returns the document unless its conversion is
    // done, when it is read anew. Null when nothing was opened.
    CVolantrixDoc* OpenDocumentFile(const std::string& path);
    // File Open: asks for a song, starting in the profile's input folder.
    CVolantrixDoc* OnFileOpen();
    // Opens entry `index` of the recent files; a song that cannot be opened
    // leaves the list.
    CVolantrixDoc* OnOpenRecentFile(int index);

    // Makes a loaded model current, as the model menu does: the profile
    // keeps its name and the channels are evaluated again. A model that is
    // not loaded changes nothing and answers 1, as does any change while a
    // channel converts.
    int SelectModel(const std::string& name);

    CVolantrixDoc* GetDocument() const { return m_pDoc.get(); }
    // The document's model library with its channel voice settings; null
    // before start-up.
    CModelManager* GetModelManager() const;
    CMidiPortMap& GetInputPorts() { return m_inputPorts; }
    CMidiPortMap& GetOutputPorts() { return m_outputPorts; }
    const CToneMap* GetToneMap() const { return m_pToneMap.get(); }
    CPluginEnumrater* GetPluginList() const { return m_pPlugins.get(); }
    const CRecentFileList& GetRecentFiles() const { return m_recentFiles; }
    int GetSyncInputPort() const { return m_syncInPort; }
    int GetSyncOutputPort() const { return m_syncOutPort; }
    const std::map<std::string, std::string>& GetPortGuids() const { return m_portGuids; }

    // The remembered voice choice per category (profile "AlgLastSel").
    int GetAlgLastSel(int category) const { return m_algLastSel.Get(category); }
    void SetAlgLastSel(int category, int value) { m_algLastSel.Set(category, value); }
    CAlgLastSel& GetVoiceChoices() { return m_algLastSel; }

    // --- What the document asks of the application -----------------------
    const CMidiPortMap* GetInputPortMap() const override { return &m_inputPorts; }
    const CMidiPortMap* GetOutputPortMap() const override { return &m_outputPorts; }
    int GetProgramNumberBase() const override { return 1; }
    std::string GetModelSelName() const override { return m_strModelSelName; }
    void SetModelSelName(const std::string& name) override { m_strModelSelName = name; }
    std::string GetAppPath() const override;
    void AddToRecentFiles(const std::string& path) override { m_recentFiles.Add(path); }
    int MessageBox(const std::string& text, UINT type, UINT helpId) override;
    int MessageBoxEx(const std::string& text, UINT type, WORD language) override;
    int AskContinue(const std::string& question) override;
    bool ChooseModel(const IModelLibrary& library, std::string& chosen) override;
    bool AskSaveAs(const SaveAsRequest& request, SaveAsChoice& choice) override;
    bool AskConvertFolder(bool& skipErrors) override;
    void SetModelMenu(const std::vector<std::string>& names) override;
    std::vector<std::string> GetModelMenu() const override;
    void CheckModelMenuItem(int index, bool checked) override;
    std::unique_ptr<IModelLibrary> CreateModelLibrary() override;

private:
    // Profile (VolantrixAppProfile.cpp).
    void LoadPortSetup();
    void LoadPorts(CMidiPortMap& map, const std::string& driverSection, const std::string& countEntry,
                   bool openAll);
    void DeleteOrderEntries(const std::string& driverSection);
    void LoadSettings();
    void SaveSettings();

    void ApplyToneMap();
    // File Open's question: true with the chosen path, remembered for the
    // next time.
    bool AskForSong(std::string& path);

    ISettings& m_profile;
    IAppUi& m_ui;
    IAppView* m_pView = nullptr;
    std::filesystem::path m_programFolder;

    std::string m_strDefaultFile;
    int m_syncMode = 0;
    int m_syncInPort = -1;
    int m_masterMode = 0;
    int m_syncOutPort = -1;
    int m_fileTypeIndex = 0; // the filter File Open was answered with last
    std::map<std::string, std::string> m_portGuids;
    CAlgLastSel m_algLastSel;
    std::string m_strModelSelName = DefaultModelName;
    CRecentFileList m_recentFiles{RecentFileCount};

    std::unique_ptr<CPluginEnumrater> m_pPlugins;
    CMidiPortMap m_inputPorts;
    CMidiPortMap m_outputPorts;
    std::unique_ptr<CToneMap> m_pToneMap;
    std::unique_ptr<CVolantrixDoc> m_pDoc;
};
