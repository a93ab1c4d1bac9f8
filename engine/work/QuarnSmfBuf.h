#pragma once
// One cached phrase-library file: its full path and the work events read
// from it, which it owns.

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
    // Takes over the events of list (which is left empty), after its own.
    void CopyEvntList(EvntList&& list);

private:
    CExString m_strFullPath;
    EvntList m_evntList{10};
};
