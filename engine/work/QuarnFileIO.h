#pragma once
// The engine's accessor of phrase-library SMF files, made for one use (a
// pass of an expression, one measurement, one save). Load resolves a library
// name inside the library folder, answers the file's events from the SMF
// buffer cache when the resolved file was read before, and otherwise reads
// it through its own reader and caches a copy, so that a file is read from
// disk once while the cache lives. Save writes a list of work events as a
// format-0 file. Owns its reader and every event read into it; the list it
// hands out belongs to the reader or to the cache and is only to be read.

#include "engine/work/QuarnSmf.h"
#include "engine/work/QuarnSmfBuf.h"

#include <filesystem>
#include <memory>
#include <string_view>

class CQuarnFileIO {
public:
    using EvntList = CQuarnSmfBuf::EvntList;
    // Kinds of a file name by its extension.
    enum : unsigned { kMid = 0, kDat = 1, kOther = 2 };

    CQuarnFileIO();
    virtual ~CQuarnFileIO();
    CQuarnFileIO(const CQuarnFileIO&) = delete;
    CQuarnFileIO& operator=(const CQuarnFileIO&) = delete;

    // fullName is a library name as CQuarnUtil::GetLibFullPath makes it.
    // 1 when an event list is available afterwards; else 0, with one warning
    // naming the file and the problem on the engine message list (a name
    // that is refused or not found is reported by the resolver).
    virtual int Load(const CExString& fullName);
    // The list of the last successful Load, or the one set for saving; null
    // when there is none.
    virtual EvntList* GetEvntList() const { return m_pEvntList; }
    int GetEvntList(EvntList** out) const
    {
        if (out)
            *out = m_pEvntList;
        return m_pEvntList ? 1 : 0;
    }
    EvntList* GetEvntListPtr() const { return m_pEvntList; }

    // Writes the list set by SetEvntList as a format-0 file. The name must
    // end in ".mid" and is checked before any file is made; the file is
    // replaced completely or, on failure, left as it was. 1 when written,
    // else 0 with GetErrMsg saying why.
    virtual int Save(const std::filesystem::path& path);
    // The list Save writes; neither copied nor owned.
    virtual void SetEvntList(EvntList* list) { m_pEvntList = list; }

    // kMid for a name ending in ".mid", kDat for ".dat" (any case), kOther
    // for anything else; the last "." of the whole name counts.
    static unsigned CheckPrefix(std::string_view name);

    // The problem of the last failed Load or Save, naming the file.
    const CExString& GetErrMsg() const { return m_strErr; }

protected:
    // Reads the file at path on disk into out, which is the reader's list 1;
    // 1 when read, else 0 with the problem in SetErrMsg.
    virtual int ReadSmf(const CExString& path, EvntList* out);
    CQuarnSmf* GetSmf() const { return m_pSmf.get(); }
    void SetErrMsg(const CExString& text) { m_strErr = text; }

private:
    std::unique_ptr<CQuarnSmf> m_pSmf;
    EvntList* m_pEvntList = nullptr; // the reader's list 1, a cached list, or the list to save
    CExString m_strErr;
};
