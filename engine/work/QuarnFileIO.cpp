#include "engine/work/QuarnFileIO.h"

#include "engine/work/QuarnCash.h"
#include "engine/work/QuarnWrkEvnt.h"
#include "platform/TextCodec.h"

#include <memory>

CQuarnFileIO::CQuarnFileIO() = default;

CQuarnFileIO::~CQuarnFileIO() = default;

int CQuarnFileIO::Load(const CExString& fullName)
{
    m_pEvntList = nullptr;
    m_ownList.RemoveAll();

    CQuarnSmfBuf* cached = nullptr;
    CQuarnCash::IsSmfBuf(fullName, &cached);
    if (cached) {
        m_pEvntList = cached->GetEvntList();
        return 1;
    }

    const size_t dot = fullName.rfind('.');
    if (dot == CExString::npos || !EqualsNoCase(std::string_view(fullName).substr(dot), ".mid"))
        return 0;
    if (!ReadSmf(fullName, &m_ownList))
        return 0;
    m_pEvntList = &m_ownList;

    CQuarnCash::SmfBufList* cache = nullptr;
    CQuarnCash::GetSmfBufList(&cache);
    if (cache) {
        EvntList copy(10);
        for (const CQuarnWrkEvnt* ev : m_ownList) {
            auto dup = std::make_unique<CQuarnWrkEvnt>();
            *dup = *ev;
            copy.AddTail(std::move(dup));
        }
        auto buf = std::make_unique<CQuarnSmfBuf>();
        buf->SetFullPath(fullName);
        buf->CopyEvntList(std::move(copy));
        cache->AddTail(std::move(buf));
    }
    return 1;
}

int CQuarnFileIO::ReadSmf(const CExString& /*fullName*/, EvntList* /*out*/) { return 0; }
