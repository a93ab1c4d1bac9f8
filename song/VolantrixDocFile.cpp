// Opening a song file into the document and saving the converted song.

#include "platform/CRuntime.h"
#include "platform/FileAccess.h"
#include "platform/TextCodec.h"
#include "song/ChannelScan.h"
#include "song/DocumentApp.h"
#include "song/DocumentView.h"
#include "song/FileManager.h"
#include "song/XgSetupCheck.h"
#include "song/VolantrixDoc.h"

#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace {
// The length test comes first because `size() - 4` would wrap round for a path shorter than four
// characters. Case is ignored, so "Song.MID" passes.
bool EndsWithMid(const std::string& path)
{
    return path.size() >= 4 && EqualsNoCase(std::string_view(path).substr(path.size() - 4), ".mid");
}

// Whether two paths name one file (also when the second does not exist yet).
bool SameFile(const std::string& a, const std::string& b)
{
    // With both files present the file system itself compares them, so a link or another spelling
    // of the path still counts as the same file.
    std::error_code ec;
    if (fs::exists(a, ec) && fs::exists(b, ec))
        return fs::equivalent(a, b, ec);
    // A target not yet written has no identity to compare. `weakly_canonical` resolves the part of
    // each path that exists and tidies the rest, so the names can be compared.
    return fs::weakly_canonical(a, ec) == fs::weakly_canonical(b, ec);
}
} // namespace

void CVolantrixDoc::SetPathName(const std::string& path, BOOL addToRecent)
{
    std::error_code ec;
    const fs::path full = fs::absolute(path, ec);
    m_pathName = ec ? path : full.string();
    const std::string title = fs::path(m_pathName).filename().string();
    // A path that ends in a separator has no file name; the old title then stays.
    if (title.empty()) {
        if (addToRecent && m_pApp)
            m_pApp->AddToRecentFiles(m_pathName);
        return;
    }
    // In a folder run the title shows the place in the run, with `fileIndex` counted from 0: index
    // 2 of 10 songs gives "(3/10)". The return also keeps the run's songs out of the recent files.
    if (m_batch.running) {
        m_title = title + FormatC("  (%d/%d)", m_batch.fileIndex + 1, m_batch.fileCount);
        return;
    }
    m_title = title;
    if (addToRecent && m_pApp)
        m_pApp->AddToRecentFiles(m_pathName);
}

// Reading and parsing come first, so a file that fails there leaves the song type and paths as
// they were. A FALSE from the set-up check or for want of a view comes later, when those already
// belong to the new song.
BOOL CVolantrixDoc::OpenSmf(const std::string& path)
{
    std::vector<BYTE> bytes;
    const FileResult read = ReadWholeFile(path, bytes);
    if (!read) {
        ShowMessageEx(FileErrorMessage(path, read.cause), MessageType::IconWarning, 0);
        return FALSE;
    }
    CFileManager& manager = GetFileManager();
    LONG type = 0;
    DWORD smpteOffset = 0, smpteFraction = 0;
    if (!manager.ReadSongBytes(bytes, path, type, smpteOffset, smpteFraction))
        return FALSE;
    m_songType = type;
    SetSmpte(smpteOffset, smpteFraction);
    SetPathName(path, TRUE);
    // Taken from `m_pathName`, which `SetPathName` has just made absolute where it could. `SaveAs`
    // moves `m_pathName` on to the written file but leaves this one, so it goes on naming the file
    // the song was read from.
    m_sourcePath = m_pathName;
    AttachPlugins(nullptr);

    IDocumentView* view = GetView();
    CXgSetupCheck check(this);
    if (!check.CheckXgSetup()) {
        if (view)
            view->SetConvertState(ConvertState::Done, FALSE, FALSE);
        return FALSE;
    }
    CChannelScan scan(this);
    IChannelVoiceSettings* settings = GetChInfoArray();
    scan.ScanChannels(settings);
    if (!view)
        return FALSE;
    view->SetNoteValue(scan.EstimateGrid(settings, CChannelScan::DefaultGrid));
    view->UpdateNoteValue();
    view->UpdateChannels();
    return TRUE;
}

CFileManager& CVolantrixDoc::GetFileManager()
{
    if (!m_pFileManager)
        m_pFileManager = std::make_unique<CFileManager>(this);
    return *m_pFileManager;
}

BOOL CVolantrixDoc::SaveAs(const std::string& path, LONG type)
{
    if (type != SongType::Smf0 && type != SongType::Smf1 && type != SongType::Xf)
        return FALSE;
    // The source must survive the conversion, so this test stands before anything is written.
    if (!m_sourcePath.empty() && SameFile(path, m_sourcePath)) {
        ShowMessageEx("Cannot save to '" + path +
                          "': it is the file the song was read from. Please choose another name.",
                      MessageType::IconWarning, 0);
        return FALSE;
    }
    CFileManager& manager = GetFileManager();
    const BOOL written = manager.WriteSong(path, type, m_settings.smpteOffset, m_settings.smpteFraction);
    if (!written)
        return FALSE;
    // The document takes on the new path, type and unmodified state only after the write has
    // succeeded; a failed save leaves the song marked as changed.
    SetPathName(path, TRUE);
    m_songType = type;
    ResetEditState();
    m_lastingChanges = FALSE;
    m_modified = FALSE;
    return TRUE;
}

std::string CVolantrixDoc::GetConvertedPath() const
{
    // Starting from the source and not from the last saved file keeps `ConvertedNameSuffix` from
    // being added twice when the song is saved again.
    const std::string& source = m_sourcePath.empty() ? m_pathName : m_sourcePath;
    if (source.empty())
        return {};
    const fs::path p(source);
    return (p.parent_path() / (p.stem().string() + ConvertedNameSuffix)).string();
}

BOOL CVolantrixDoc::SaveConverted()
{
    const std::string path = GetConvertedPath();
    const BOOL saved = !path.empty() && SaveAs(path, m_songType);
    // `ConvertFolder` clears this flag before each song and reads it afterwards to tell a written
    // song from one not converted.
    if (saved && m_batch.running)
        m_batchSongSaved = true;
    return saved;
}

BOOL CVolantrixDoc::SaveAsDialog()
{
    if (!m_pApp)
        return FALSE;
    const std::string source = m_sourcePath.empty() ? m_pathName : m_sourcePath;
    SaveAsRequest request;
    request.fileName = fs::path(source).stem().string() + ConvertedNameSuffix;
    request.folder = fs::path(source).parent_path().string();
    request.filter = LoadDocString(DocString::SaveFilter);
    request.defaultExtension = "mid";
    // The filter index doubles as the song type: it is preset from `m_songType` here, and the
    // user's choice goes to `SaveAs` as the type.
    request.filterIndex = m_songType >= SongType::Smf0 && m_songType <= SongType::Xf ? m_songType : SongType::Smf0;
    // Only a name without ".mid" asks again. Cancelling, or a filter outside 1 to 3, ends the loop
    // with FALSE.
    for (;;) {
        SaveAsChoice choice;
        if (!m_pApp->AskSaveAs(request, choice))
            return FALSE;
        if (!EndsWithMid(choice.path)) {
            ShowMessageEx(DocString::NeedMidExtension, MessageType::IconWarning, 0);
            continue;
        }
        if (choice.filterIndex < 1 || choice.filterIndex > 3)
            return FALSE;
        return SaveAs(choice.path, choice.filterIndex);
    }
}

BOOL CVolantrixDoc::OnFileSaveAs() { return m_batch.running ? SaveConverted() : SaveAsDialog(); }

BOOL CVolantrixDoc::SaveModified()
{
    if (!m_modified)
        return TRUE;
    constexpr UINT HelpId = 0xF103;
    const UINT question = m_closing ? DocString::SaveBeforeExit : DocString::SaveBeforeOpen;
    const int answer = ShowMessage(question, MessageType::YesNoCancel, HelpId);
    if (answer == DialogAnswer::Cancel)
        return FALSE;
    // TRUE means the caller may go on, so cancelling the file dialog after a Yes holds it back
    // just as Cancel does.
    if (answer == DialogAnswer::Yes)
        return SaveAsDialog();
    return TRUE;
}

BOOL CVolantrixDoc::CanCloseFrame()
{
    const BOOL canClose = SaveModified();
    // Cleared whatever the answer, so that after a cancelled exit the next question is again the
    // one about opening.
    m_closing = FALSE;
    return canClose;
}

BOOL CVolantrixDoc::OnNewDocument()
{
    m_pathName.clear();
    m_modified = FALSE;
    return TRUE;
}

BOOL CVolantrixDoc::OnOpenDocument(const std::string& path)
{
    std::vector<BYTE> bytes;
    const FileResult read = ReadWholeFile(path, bytes);
    if (!read) {
        ShowMessageEx(FileErrorMessage(path, read.cause), MessageType::IconWarning, 0);
        return FALSE;
    }
    m_modified = FALSE;
    return TRUE;
}

// Goes through `SaveAs`, so saving over the source file is refused here too.
BOOL CVolantrixDoc::OnSaveDocument(const std::string& path) { return SaveAs(path, m_songType); }
