#pragma once
// The engine's reader of phrase-library SMF files. Load answers the event
// list of a file, from the SMF buffer cache when the file was read before;
// otherwise it reads the file through ReadSmf and caches a copy of the
// events. The list it hands out is owned by the reader or by the cache.
//
// The engine's own SMF reader is not part of this library yet: ReadSmf here
// reads nothing, so only cached files load. The reader overrides it.

#include "engine/work/QuarnSmfBuf.h"

class CQuarnFileIO {
public:
    using EvntList = CQuarnSmfBuf::EvntList;

    CQuarnFileIO();
    virtual ~CQuarnFileIO();
    CQuarnFileIO(const CQuarnFileIO&) = delete;
    CQuarnFileIO& operator=(const CQuarnFileIO&) = delete;

    // 1 when an event list is available afterwards, else 0.
    virtual int Load(const CExString& fullName);
    // The list of the last successful Load, or null.
    virtual EvntList* GetEvntList() const { return m_pEvntList; }
    int GetEvntList(EvntList** out) const
    {
        if (out)
            *out = m_pEvntList;
        return m_pEvntList ? 1 : 0;
    }

protected:
    // Reads a ".mid" file at 480 ticks per quarter into out; 1 when a list
    // resulted. The base reads nothing.
    virtual int ReadSmf(const CExString& fullName, EvntList* out);

private:
    EvntList m_ownList{10};           // events of the last file read from disk
    EvntList* m_pEvntList = nullptr;  // m_ownList or a cached buffer's list
};
