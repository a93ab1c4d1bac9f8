#pragma once
// One cached phrase-library file: its resolved path on disk and the work
// events read from it, which it owns.

#include "engine/work/ExString.h"
#include "platform/PtrList.h"

class CQuarnWrkEvnt;

class CQuarnSmfBuf {
public:
    using EvntList = OwnedPtrList<CQuarnWrkEvnt>;

    CQuarnSmfBuf();
    virtual ~CQuarnSmfBuf();
    CQuarnSmfBuf(const CQuarnSmfBuf&) = delete;
    CQuarnSmfBuf& operator=(const CQuarnSmfBuf&) = delete;

    CExString GetFullPath() const { return m_strFullPath; }
    void SetFullPath(const CExString& path) { m_strFullPath = path; }
    // 1 with the list handed out.
    int GetEvntList(EvntList** out)
    {
        if (out)
            *out = &m_evntList;
        return 1;
    }
    EvntList* GetEvntList() { return &m_evntList; }
    // Takes over the events of list (which is left empty), after its own,
    // numbering them 0, 1, 2 ... in list order.
    void CopyEvntList(EvntList&& list);
    // Deletes every event of the entry.
    void ClearEvntList() { m_evntList.RemoveAll(); }

private:
    CExString m_strFullPath;
    EvntList m_evntList{10};
};
