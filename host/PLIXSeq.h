#pragma once
// Access object for the song's tracks, blocks and events, edits, selection
// and undo. Forwards to the document's plug-in manager (not owned); without
// one, walks, data and delete calls answer E_INVALIDARG and the rest E_FAIL.

#include "host/HostRecords.h"

class CPluginManager;

class CPLIXSeq {
public:
    explicit CPLIXSeq(CPluginManager* manager = nullptr) : m_pManager(manager) {}
    virtual ~CPLIXSeq() = default;
    CPLIXSeq(const CPLIXSeq&) = delete;
    CPLIXSeq& operator=(const CPLIXSeq&) = delete;

    HRESULT GetFirst(MPPOS* pos, DWORD kind, void* record, POSITION* iter, DWORD mask);
    HRESULT GetLast(MPPOS* pos, DWORD kind, void* record, POSITION* iter, DWORD mask);
    HRESULT GetNext(MPPOS* pos, DWORD kind, void* record, POSITION* iter, DWORD mask);
    HRESULT GetPrev(MPPOS* pos, DWORD kind, void* record, POSITION* iter, DWORD mask);
    HRESULT GetData(MPPOS* pos, DWORD kind, void* record, DWORD mask);
    HRESULT SetData(MPPOS* pos, DWORD kind, const void* record, DWORD mask);
    HRESULT InsertData(MPPOS* pos, DWORD kind, const void* record);
    HRESULT MoveData(DWORD kind, MPPOS* pos, MPPOS* dest, LONGLONG time, DWORD timeFormat);
    HRESULT CopyData(DWORD kind, MPPOS* pos, MPPOS* dest, LONGLONG time, DWORD timeFormat);
    HRESULT DeleteData(DWORD kind, MPPOS* pos);
    HRESULT BeginEdit(DWORD mode, const char16_t* undoName);
    HRESULT EndEdit(DWORD endMode);
    HRESULT SelectData(DWORD kind, DWORD scope, DWORD mask, MPPOS* pos);
    HRESULT GetUndoName(char16_t** name, DWORD which);
    HRESULT ExecUndo(DWORD which);

private:
    CPluginManager* m_pManager;
};
