// Convert Folder: every song of one folder opened, converted by the view and
// saved beside its source, with "Error.log" of the messages that arose.

#include "platform/CRuntime.h"
#include "platform/FileAccess.h"
#include "platform/TextCodec.h"
#include "song/DocumentApp.h"
#include "song/DocumentView.h"
#include "song/VolantrixDoc.h"

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace {

constexpr const char* ErrorKindPrefix = "    Error : ";

bool EndsWithNoCase(std::string_view name, std::string_view tail)
{
    return name.size() >= tail.size() && EqualsNoCase(name.substr(name.size() - tail.size()), tail);
}

// The songs of the folder a run takes, in name order (case aside; names
// equal but for case in byte order), so that every run goes the same way
// whatever order the file system lists them in. Every entry named as a
// song is one, whatever it is: a folder, a link to nothing or links round
// in a loop are songs that cannot be opened, counted and logged with why,
// where passing them over would leave the user to wonder what became of
// them. FALSE when the folder cannot be searched.
bool FindSongs(const fs::path& folder, std::vector<fs::path>& songs, std::error_code& ec)
{
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (EndsWithNoCase(name, ".mid") && !EndsWithNoCase(name, ConvertedNameSuffix))
            songs.push_back(it->path());
    }
    if (ec)
        return false;
    std::sort(songs.begin(), songs.end(), [](const fs::path& a, const fs::path& b) {
        const std::string na = a.filename().string(), nb = b.filename().string();
        const std::string la = AsciiLower(na), lb = AsciiLower(nb);
        return la != lb ? la < lb : na < nb;
    });
    return true;
}

std::string LogHeader()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return FormatC("*** VOLANTRIX ver.1.3 <%04d/%02d/%02d %02d:%02d>", local.tm_year + 1900, local.tm_mon + 1,
                   local.tm_mday, local.tm_hour, local.tm_min);
}

} // namespace

ConvertFolderResult CVolantrixDoc::ConvertFolder(const std::string& folderPath)
{
    ConvertFolderResult result;
    IDocumentView* view = GetView();
    if (folderPath.empty() || !m_pApp || !view || m_batch.running)
        return result;
    bool skipErrors = false;
    if (!m_pApp->AskConvertFolder(skipErrors))
        return result;

    // Paths in the log are full paths; the current folder stays as it is.
    std::error_code ec;
    fs::path folder = fs::absolute(folderPath, ec);
    if (ec)
        folder = folderPath;
    std::vector<fs::path> songs;
    if (!FindSongs(folder, songs, ec)) {
        ShowMessage("Cannot convert the songs of a folder. " +
                        FileErrorMessage(folder.string(), FileCauseFromErrno(ec.value())),
                    MessageType::IconError, 0);
        return result;
    }
    result.ran = true;

    m_logLines.clear();
    m_batch = BatchState{};
    m_batch.running = 1;
    m_batch.skipErrors = skipErrors ? 1 : 0;
    m_batchFile.clear();
    m_logLines.push_back(LogHeader());
    m_logLines.emplace_back();
    m_batch.fileCount = static_cast<LONG>(songs.size());
    result.songCount = m_batch.fileCount;

    for (const fs::path& song : songs) {
        if (m_batch.cancelled)
            break;
        const std::string path = song.string();
        m_fileMessages.clear();
        m_batchFile = path;
        m_batchSongSaved = false;
        view->OnInitialUpdate();
        if (OpenSmf(path))
            view->OnConvert();
        ++m_batch.fileIndex;
        // A song left unwritten is never left out of the log unexplained;
        // the log says it, no box.
        bool unused = false;
        if (!m_batchSongSaved && m_fileMessages.empty())
            LogBatchMessage("The song was not converted.", MessageType::IconWarning, unused);
        const bool errors = std::any_of(m_fileMessages.begin(), m_fileMessages.end(),
                                        [](const std::string& line) { return line.rfind(ErrorKindPrefix, 0) == 0; });
        if (!m_batchSongSaved)
            ++result.songsNotConverted;
        else if (errors)
            ++result.songsConvertedWithErrors;
        else if (!m_fileMessages.empty())
            ++result.songsWithWarnings;
        else
            ++result.songsConverted;
        if (m_fileMessages.empty())
            continue;
        m_logLines.push_back(">>> " + path);
        m_logLines.insert(m_logLines.end(), m_fileMessages.begin(), m_fileMessages.end());
        m_logLines.emplace_back();
        if (errors)
            ++result.songsWithErrors;
    }
    m_batchSongSaved = false;
    result.songsDone = m_batch.fileIndex;
    result.cancelled = m_batch.cancelled != 0;
    result.messages = m_batch.errorOccurred != 0;
    if (result.cancelled)
        m_logLines.push_back(">>> Canceled.");

    m_batch.running = 0;
    m_batch.skipErrors = 0;
    m_batchFile.clear();
    m_batch.fileCount = 0;
    m_batch.fileIndex = 0;

    if (result.messages || result.cancelled) {
        // The log is in place before the message that points to it is shown.
        const fs::path logPath = folder / LoadDocString(DocString::ErrorLogName);
        std::string text;
        for (const std::string& line : m_logLines)
            text += line + "\n";
        const FileResult written = WriteTextFileCrLf(logPath, text);
        result.logCause = written.cause;
        if (!written)
            ShowMessage(std::string(result.messages ? "Some error occurred, and its log could not be written. "
                                                    : "The log of the folder conversion could not be written. ") +
                            FileErrorMessage(logPath.string(), written.cause),
                        MessageType::IconError, 0);
        else if (result.messages)
            ShowMessage(DocString::SomeErrorOccurred, MessageType::IconWarning, 0);
    }

    m_logLines.clear();
    m_fileMessages.clear();
    m_batch.errorOccurred = 0;
    m_batch.cancelled = 0;
    return result;
}
