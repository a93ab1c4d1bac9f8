#pragma once
// The cache of phrase-library files read during a conversion, so that each
// is read from disk once. The list lives in the current engine context
// (CQuarnContext). There is no cache list until the first Clear (and none after Delete); while
// there is none nothing is cached. Paths are compared exactly, byte for
// byte; the first buffer in list order wins.

#include "engine/work/QuarnSmfBuf.h"

class CQuarnCash {
public:
    using SmfBufList = OwnedPtrList<CQuarnSmfBuf>;

    CQuarnCash() = delete;

    // Deletes every buffer and starts a new empty list.
    static void Clear();
    // Deletes every buffer and the list.
    static void Delete();
    // Writes the cached buffer for path (null when not cached) and answers 1;
    // 0 only when out is missing.
    static int IsSmfBuf(const CExString& path, CQuarnSmfBuf** out);
    // Writes the list (null when there is none) and answers 1; 0 when out is missing.
    static int GetSmfBufList(SmfBufList** out);

protected:
    static void ClearSmfBufList();
    static void DeleteSmfBufList();
    static CQuarnSmfBuf* GetSmfBuf(const CExString& path);
};
