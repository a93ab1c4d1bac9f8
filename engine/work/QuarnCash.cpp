/*
 * Reaches the buffer list through CacheList, which asks for the current context on each call, so
 * making another context current also switches the cache. The list owns its buffers: pointers
 * handed out end with Clear or Delete.
 */
#include "engine/work/QuarnCash.h"

#include "engine/work/QuarnContext.h"
#include "engine/work/QuarnWrkEvnt.h"

#include <memory>

namespace {

std::unique_ptr<CQuarnCash::SmfBufList>& CacheList() { return CQuarnContext::Current().m_pSmfBufList; }

} // namespace

void CQuarnCash::Clear()
{
    DeleteSmfBufList();
    CacheList() = std::make_unique<SmfBufList>(10);
}

void CQuarnCash::Delete() { DeleteSmfBufList(); }

void CQuarnCash::ClearSmfBufList()
{
    if (CacheList())
        CacheList()->RemoveAll();
}

void CQuarnCash::DeleteSmfBufList()
{
    ClearSmfBufList();
    CacheList().reset();
}

CQuarnSmfBuf* CQuarnCash::GetSmfBuf(const CExString& path)
{
    // An empty path finds nothing, even if a buffer has an empty path itself.
    if (!CacheList() || path.empty())
        return nullptr;
    for (CQuarnSmfBuf* buf : *CacheList())
        if (buf && buf->GetFullPath() == path)
            return buf;
    return nullptr;
}

int CQuarnCash::IsSmfBuf(const CExString& path, CQuarnSmfBuf** out)
{
    if (!out)
        return 0;
    *out = GetSmfBuf(path);
    return 1;
}

int CQuarnCash::GetSmfBufList(SmfBufList** out)
{
    if (!out)
        return 0;
    *out = CacheList().get();
    return 1;
}
