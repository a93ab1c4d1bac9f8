// File access, byte operations and the song-file probe of CFileManager.

#include "song/FileManager.h"
#include "song/SmfReadState.h"
#include "song/SmfWriteState.h"

#include "platform/CRuntime.h"
#include "platform/CompoundFile.h"
#include "song/VolantrixDoc.h"

#include <cstring>
#include <filesystem>
#include <unistd.h>

namespace {

// The probe walks a file by offsets. Skipping past the end of the file is
// allowed (a later read there fails), as seeking in a file is, so offsets are
// 64-bit and checked only when bytes are read.
class ProbeView {
public:
    explicit ProbeView(std::span<const BYTE> bytes) : m_bytes(bytes) {}
    uint64_t length() const { return m_bytes.size(); }
    const BYTE* read(uint64_t offset, size_t count) const
    {
        if (offset > m_bytes.size() || count > m_bytes.size() - offset)
            return nullptr;
        return m_bytes.data() + offset;
    }

private:
    std::span<const BYTE> m_bytes;
};

WORD be16(const BYTE* p) { return static_cast<WORD>((p[0] << 8) | p[1]); }

bool readChunkHead(const ProbeView& file, uint64_t offset, const char* tag, DWORD& length)
{
    const BYTE* head = file.read(offset, 8);
    if (!head || !CFileManager::IsChunkTag(head, tag))
        return false;
    length = CFileManager::ReadBigEndian32(head + 4);
    return true;
}

// Reads count chunks tagged `tag` from offset on, each skipped whole.
bool skipChunks(const ProbeView& file, uint64_t& offset, uint64_t count, const char* tag)
{
    for (uint64_t i = 0; i < count; ++i) {
        DWORD length = 0;
        if (!readChunkHead(file, offset, tag, length))
            return false;
        offset += uint64_t(length) + 8;
    }
    return true;
}

} // namespace

CFileManager::CFileManager() = default;
CFileManager::CFileManager(CVolantrixDoc* doc) : m_pDoc(doc) {}
namespace {

// The buffers of the last manager that went, for the next one: a song read
// or written by a new document (the one before closed) reuses them as one
// of a kept document does, where it asked the system for new memory and
// touched every page of it again. The program reads and writes on one
// thread; never destroyed, as the managers of static objects may outlive
// this file's statics.
struct SpareStates {
    std::unique_ptr<SmfReadState> read;
    std::unique_ptr<SmfWriteState> write;
};

SpareStates& Spares()
{
    static auto* const spares = new SpareStates;
    return *spares;
}

} // namespace

CFileManager::~CFileManager()
{
    if (m_readState)
        Spares().read = std::move(m_readState);
    if (m_writeState) {
        m_writeState->bytes.clear();
        Spares().write = std::move(m_writeState);
    }
}

std::unique_ptr<SmfReadState> CFileManager::NewReadState()
{
    return Spares().read ? std::move(Spares().read) : std::make_unique<SmfReadState>();
}

std::unique_ptr<SmfWriteState> CFileManager::NewWriteState()
{
    return Spares().write ? std::move(Spares().write) : std::make_unique<SmfWriteState>();
}

// --- File access -------------------------------------------------------------

void CFileManager::ReportFileError(const std::string& path, FileCause cause) const
{
    // An error: the song was not read or not written (a folder conversion
    // counts the songs whose log holds one).
    if (m_pDoc)
        m_pDoc->ShowMessage(FileErrorMessage(path, cause), MessageType::IconError, 0);
}

BOOL CFileManager::ReadFileWithReport(const std::string& path, std::vector<BYTE>& bytes)
{
    const FileResult r = ReadWholeFile(path, bytes);
    if (!r.ok()) {
        ReportFileError(path, r.cause);
        return FALSE;
    }
    return TRUE;
}

BOOL CFileManager::WriteFileWithReport(const std::string& path, std::span<const BYTE> bytes)
{
    const FileResult r = WriteFileAtomically(path, bytes);
    if (!r.ok()) {
        ReportFileError(path, r.cause);
        return FALSE;
    }
    return TRUE;
}

void CFileManager::ReportInvalidFormat() const
{
    // As the invalid-format prompt, which a folder conversion that skips
    // errors logs without a box.
    if (m_pDoc)
        m_pDoc->ShowPrompt(DocString::PromptInvalidFormat,
                           "Unexpected file format: " +
                               (m_fileName.empty() ? std::string("an unnamed file") : "'" + m_fileName + "'") +
                               " is not a Standard MIDI File of format 0 or 1.",
                           MessageType::IconError, 0);
}

// --- Byte operations ---------------------------------------------------------

DWORD CFileManager::ReadBigEndian32(const BYTE* bytes)
{
    return (DWORD(bytes[0]) << 24) | (DWORD(bytes[1]) << 16) | (DWORD(bytes[2]) << 8) | DWORD(bytes[3]);
}

BOOL CFileManager::IsChunkTag(const BYTE* bytes, const char* tag) { return std::memcmp(bytes, tag, 4) == 0; }

BOOL CFileManager::ReadVarLen(std::span<const BYTE> buffer, size_t& position, DWORD& value)
{
    if (position > buffer.size())
        return FALSE;
    ByteCursor in(buffer.subspan(position));
    uint32_t v = 0;
    if (!in.readVarLen(v))
        return FALSE;
    position += in.offset();
    value = v;
    return TRUE;
}

BOOL CFileManager::FindTrackChunk(std::span<const BYTE> bytes, uint64_t& offset)
{
    const ProbeView file(bytes);
    // An empty chunk may end exactly at the end of the file.
    if (offset + 8 > file.length())
        return FALSE;
    for (; offset < file.length(); ++offset) {
        const BYTE* head = file.read(offset, 8);
        if (!head)
            return FALSE;
        if (IsChunkTag(head, "MTrk"))
            return TRUE;
    }
    return FALSE;
}

BOOL CFileManager::FindChunkTag(std::span<const BYTE> buffer, size_t& position, const char* tag)
{
    for (size_t at = position; at + 4 < buffer.size(); ++at) {
        if (IsChunkTag(buffer.data() + at, tag)) {
            position = at;
            return TRUE;
        }
    }
    return FALSE;
}

void CFileManager::FreeGlobalBlock(HGLOBAL block)
{
    if (!block)
        return;
    GlobalUnlock(block);
    GlobalFree(block);
}

// --- Folders -----------------------------------------------------------------

std::string CFileManager::GetAppFolder() { return (ProgramFolder() / "").string(); }

std::string CFileManager::GetTempFolder() { return (std::filesystem::path(GetAppFolder()) / "Temp" / "").string(); }

BOOL CFileManager::FolderExists(const std::string& path)
{
    // Entering a folder needs search permission on it; asking for that
    // leaves the process's current folder alone.
    std::error_code ec;
    return !path.empty() && std::filesystem::is_directory(path, ec) && access(path.c_str(), X_OK) == 0;
}

BOOL CFileManager::CreateTempFolder()
{
    const std::string folder = GetTempFolder();
    std::error_code ec;
    std::filesystem::create_directory(folder, ec);
    return FolderExists(folder);
}

// --- Probe -------------------------------------------------------------------

BOOL CFileManager::ProbeFile(const std::string& path, SongFileInfo& info)
{
    info.Clear();
    m_fileName = path;
    std::vector<BYTE> bytes;
    if (!ReadFileWithReport(path, bytes))
        return FALSE;
    return ProbeBytes(bytes, path, info);
}

BOOL CFileManager::ProbeBytes(std::span<const BYTE> file, const std::string& name, SongFileInfo& info)
{
    m_fileName = name;
    if (ProbeCompoundFile(file, info))
        return TRUE;
    return ProbeOpenFile(file, info);
}

BOOL CFileManager::ProbeOpenFile(std::span<const BYTE> file, SongFileInfo& info)
{
    ProbeProblem problem;
    if (ProbeChunkedSong(file, info) || ProbeSmf(file, info, &problem))
        return TRUE;
    if (problem.what.empty()) {
        ReportInvalidFormat();
        return FALSE;
    }
    // A damaged chunk of a file that is otherwise an SMF: said as such.
    m_readError.clear();
    FailRead(problem.offset, std::move(problem.what));
    ReportReadError();
    return FALSE;
}

BOOL CFileManager::ProbeCompoundFile(std::span<const BYTE> file, SongFileInfo& info)
{
    info.Clear();
    CompoundFile storage;
    if (!storage.Open(file))
        return FALSE;
    const int stream = storage.FindRootStream(u"Root");
    std::vector<uint8_t> head;
    if (stream < 0 || !storage.ReadStreamHead(stream, 12, head))
        return FALSE;
    // The bytes land in the words as they lie in memory on the original
    // platform: little-endian.
    for (size_t i = 0; i < head.size(); ++i)
        info.words[SongFileInfo::RootHeadWord + i / 4] |= DWORD(head[i]) << (8 * (i % 4));
    info.words[SongFileInfo::Type] = SongFileType::Compound;
    return TRUE;
}

BOOL CFileManager::ProbeChunkedSong(std::span<const BYTE> bytes, SongFileInfo& info)
{
    using W = SongFileInfo;
    info.Clear();
    info.words[W::Division] = 480;
    info.words[W::WtCount] = 101;
    const ProbeView file(bytes);
    info.words[W::FileLength] = static_cast<DWORD>(file.length());
    if (file.length() < 18)
        return FALSE;

    const BYTE* head = file.read(0, 18);
    if (!IsChunkTag(head, "S4WH"))
        return FALSE;
    const DWORD headLength = ReadBigEndian32(head + 4);
    info.words[W::HeaderValue] = be16(head + 8);
    info.words[W::WtCount] = be16(head + 10);
    info.words[W::WbCount] = ReadBigEndian32(head + 12);
    if (headLength < 10)
        return FALSE;
    uint64_t offset = uint64_t(headLength) + 8;
    info.words[W::FirstWbOffset] = static_cast<DWORD>(offset);
    if (!skipChunks(file, offset, info.words[W::WbCount], "S4WB"))
        return FALSE;
    info.words[W::FirstWtOffset] = static_cast<DWORD>(offset);
    if (!skipChunks(file, offset, info.words[W::WtCount], "S4WT"))
        return FALSE;

    info.words[W::Type] = SongFileType::ChunkedSong;
    const BYTE* st = offset + 14 < file.length() ? file.read(offset, 14) : nullptr;
    if (!st)
        return TRUE;
    if (IsChunkTag(st, "S4ST")) {
        const DWORD stLength = ReadBigEndian32(st + 4);
        info.words[W::StOffset] = static_cast<DWORD>(offset);
        info.words[W::StLength] = stLength;
        info.words[W::SbCount] = ReadBigEndian32(st + 10);
        offset += uint64_t(stLength) + 8;
        info.words[W::FirstSbOffset] = static_cast<DWORD>(offset);
        if (!skipChunks(file, offset, info.words[W::SbCount], "S4SB"))
            return FALSE;
    }
    struct Noted {
        const char* tag;
        int word;
    };
    static constexpr Noted noted[] = {{"SCRS", W::ScrsOffset}, {"SCRA", W::ScraOffset}, {"SCRD", W::ScrdOffset}};
    while (offset + 8 <= file.length()) {
        const BYTE* chunk = file.read(offset, 8);
        const DWORD length = ReadBigEndian32(chunk + 4);
        if (IsChunkTag(chunk, "S4WV")) {
            info.words[W::WvOffset] = static_cast<DWORD>(offset);
            info.words[W::WvLength] = length;
            info.words[W::Type] = SongFileType::ChunkedSongWv;
            return TRUE;
        }
        for (const Noted& n : noted) {
            if (IsChunkTag(chunk, n.tag)) {
                info.words[n.word] = static_cast<DWORD>(offset);
                info.words[n.word + 1] = length;
            }
        }
        offset += uint64_t(length) + 8;
    }
    return TRUE;
}

BOOL CFileManager::ProbeSmf(std::span<const BYTE> bytes, SongFileInfo& info, ProbeProblem* problem)
{
    using W = SongFileInfo;
    info.Clear();
    const ProbeView file(bytes);
    info.words[W::FileLength] = static_cast<DWORD>(file.length());

    // "MThd" must begin within the first 1024 bytes. The header is taken to
    // be 14 bytes long whatever its length field says.
    if (file.length() <= 14)
        return FALSE;
    uint64_t offset = 0;
    bool header = false;
    for (; offset < file.length() && offset < 1024; ++offset) {
        const BYTE* h = file.read(offset, 14);
        if (!h)
            return FALSE;
        if (IsChunkTag(h, "MThd")) {
            const WORD format = be16(h + 8);
            const WORD tracks = be16(h + 10);
            info.words[W::HeaderOffset] = static_cast<DWORD>(offset);
            info.words[W::HeaderLength] = ReadBigEndian32(h + 4);
            info.words[W::FormatAndTracks] = (DWORD(format) << 16) | tracks;
            info.words[W::Division] = be16(h + 12);
            if (!((format == 0 && tracks == 1) || (format == 1 && tracks >= 1)))
                return FALSE;
            offset += 14;
            header = true;
            break;
        }
    }
    if (!header)
        return FALSE;

    const DWORD tracks = info.GetTrackCount();
    uint64_t previous = 0;
    DWORD previousLength = 0;
    for (DWORD track = 0; track < tracks; ++track) {
        if (!FindTrackChunk(bytes, offset)) {
            // The chunk before is to blame, if there is one: its length ran
            // past the end of the file, or over what followed it.
            if (problem && track > 0) {
                problem->offset = previous;
                if (previous + 8 + previousLength > file.length())
                    problem->what = FormatC("the length of track chunk %u of %u, %u bytes, runs past the end of the file",
                                            track, tracks, previousLength);
                else
                    problem->what = FormatC("track chunk %u of %u is missing: none begins after track chunk %u, whose "
                                            "length of %u bytes may be damaged",
                                            track + 1, tracks, track, previousLength);
            }
            return FALSE;
        }
        const DWORD length = ReadBigEndian32(file.read(offset, 8) + 4);
        if (track == 0) {
            info.words[W::FirstTrackOffset] = static_cast<DWORD>(offset);
            info.words[W::FirstTrackLength] = length;
        }
        previous = offset;
        previousLength = length;
        offset += uint64_t(length) + 8;
    }

    // XF chunks may follow, with other bytes skipped one at a time; an empty
    // one may end exactly at the end of the file.
    bool xfih = false, xfkm = false;
    while (offset + 8 <= file.length() && !(xfih && xfkm)) {
        const BYTE* head = file.read(offset, 8);
        const DWORD length = ReadBigEndian32(head + 4);
        if (!xfih && IsChunkTag(head, "XFIH")) {
            xfih = true;
            info.words[W::XfihOffset] = static_cast<DWORD>(offset);
            info.words[W::XfihLength] = length;
            offset += uint64_t(length) + 8;
        } else if (!xfkm && IsChunkTag(head, "XFKM")) {
            xfkm = true;
            info.words[W::XfkmOffset] = static_cast<DWORD>(offset);
            info.words[W::XfkmLength] = length;
            offset += uint64_t(length) + 8;
        } else {
            ++offset;
        }
    }

    if (info.GetFormat() == 1)
        info.words[W::Type] = SongFileType::Smf1;
    else
        info.words[W::Type] = (xfih && xfkm) ? SongFileType::Xf : SongFileType::Smf0;
    return TRUE;
}
