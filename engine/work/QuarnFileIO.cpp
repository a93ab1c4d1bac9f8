/*
 * Loads phrase files into event lists and writes such a list back to disk. Load checks the
 * extension, resolves the name, tries the shared cache and only then parses the file through
 * ReadSmf, leaving a copy in the cache. Save builds the bytes from the current list, which is the
 * last loaded one unless SetEvntList replaced it. Both leave their problem text in m_strErr.
 */
#include "engine/work/QuarnFileIO.h"

#include "engine/work/QuarnCash.h"
#include "engine/work/QuarnErr.h"
#include "engine/work/QuarnUtil.h"
#include "engine/work/QuarnWrkEvnt.h"
#include "platform/CRuntime.h"
#include "platform/FileAccess.h"
#include "platform/TextCodec.h"

#include <memory>
#include <vector>

namespace {

std::string Quoted(std::string_view name)
{
    std::string quoted(1, '"');
    quoted.append(name).push_back('"');
    return quoted;
}

} // namespace

CQuarnFileIO::CQuarnFileIO() : m_pSmf(std::make_unique<CQuarnSmf>()) {}

CQuarnFileIO::~CQuarnFileIO() = default;

unsigned CQuarnFileIO::CheckPrefix(std::string_view name)
{
    // "song.mid.bak" gives ".bak" and so kOther. Compare the result with kMid by name: its value
    // is 0, so it is false as a condition.
    const size_t dot = name.rfind('.');
    if (dot == std::string_view::npos)
        return kOther;
    const std::string_view ext = name.substr(dot);
    if (EqualsNoCase(ext, ".mid"))
        return kMid;
    if (EqualsNoCase(ext, ".dat"))
        return kDat;
    return kOther;
}

int CQuarnFileIO::Load(const CExString& fullName)
{
    // Dropped before the reader is cleared, since it may point at the reader's own list; a failed
    // Load then leaves no list.
    m_pEvntList = nullptr;
    m_pSmf->ClearEvntLists();
    m_strErr.clear();

    if (CheckPrefix(fullName) != kMid) {
        m_strErr = CExString("The phrase-library file " + Quoted(fullName) +
                             " is not read: only names ending in \".mid\" are.");
        CQuarnErr::SetWarning(m_strErr, "CQuarnFileIO", "Load", fullName);
        return 0;
    }
    const auto onDisk = CQuarnUtil::ResolveLibFile(fullName);
    if (!onDisk) {
        m_strErr = CExString("The phrase-library file " + Quoted(fullName) + " was not found.");
        return 0;
    }
    // The resolved path is the key, so every spelling of one file shares
    // one cache entry.
    const CExString path(onDisk->string());
    CQuarnSmfBuf* cached = nullptr;
    CQuarnCash::IsSmfBuf(path, &cached);
    if (cached) {
        m_pEvntList = cached->GetEvntList();
        return 1;
    }

    EvntList* read = m_pSmf->GetEvntListPtr(1);
    if (!ReadSmf(path, read)) {
        // ReadSmf can be overridden, so a failure that set no text still gets a message here.
        if (m_strErr.empty())
            m_strErr = CExString("Cannot read " + Quoted(path) + ".");
        CQuarnErr::SetWarning(m_strErr, "CQuarnFileIO", "Load", fullName);
        m_pSmf->ClearEvntLists();
        return 0;
    }
    m_pEvntList = read;

    CQuarnCash::SmfBufList* cache = nullptr;
    CQuarnCash::GetSmfBufList(&cache);
    // Without a cache the load still succeeds from the reader's list.
    if (cache) {
        EvntList copy(10);
        for (const CQuarnWrkEvnt* ev : *read) {
            auto dup = std::make_unique<CQuarnWrkEvnt>();
            *dup = *ev;
            // The cache needs events of its own, because the reader's are cleared at the next
            // Load.
            copy.AddTail(std::move(dup));
        }
        auto buf = std::make_unique<CQuarnSmfBuf>();
        buf->SetFullPath(path);
        buf->CopyEvntList(std::move(copy));
        cache->AddTail(std::move(buf));
    }
    return 1;
}

int CQuarnFileIO::ReadSmf(const CExString& path, EvntList* out)
{
    std::vector<uint8_t> bytes;
    if (const FileResult r = ReadWholeFile(std::filesystem::path(std::string(path)), bytes); !r) {
        m_strErr = CExString(FileErrorMessage(path, r.cause));
        return 0;
    }
    if (!m_pSmf->LoadSmf(bytes)) {
        std::string text = "Cannot read " + Quoted(path) + ": " + m_pSmf->GetErrMsg();
        if (m_pSmf->GetErrOffset() != CQuarnSmf::kNoOffset)
            text += FormatC(" (at byte %llu)", static_cast<unsigned long long>(m_pSmf->GetErrOffset()));
        m_strErr = CExString(text + ".");
        return 0;
    }
    EvntList* read = m_pSmf->GetEvntListPtr(1);
    // When out is the reader's own list the events are already in place, and moving head to tail
    // within one list would never empty it. Another list gets them appended in order.
    if (out && out != read) {
        while (!read->IsEmpty())
            out->AddTail(read->RemoveHead());
    }
    return 1;
}

int CQuarnFileIO::Save(const std::filesystem::path& path)
{
    m_strErr.clear();
    const std::string name = path.string();
    // Only the last path component is checked, so a dot in a folder name does not count.
    if (CheckPrefix(path.filename().string()) != kMid) {
        m_strErr = CExString("Not written: " + Quoted(name) + " does not end in \".mid\".");
        return 0;
    }
    std::vector<uint8_t> bytes;
    // The whole file is built in memory first, so a list that cannot be converted leaves the disk
    // untouched.
    if (!m_pSmf->SaveSmf(m_pEvntList, &bytes)) {
        m_strErr = CExString("Cannot write " + Quoted(name) + ": " + m_pSmf->GetErrMsg() + ".");
        return 0;
    }
    if (const FileResult r = WriteFileAtomically(path, bytes); !r) {
        m_strErr = CExString(FileErrorMessage(name, r.cause));
        return 0;
    }
    return 1;
}
