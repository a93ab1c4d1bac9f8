#pragma once
// The host song interface: the one object through which the articulation
// engine and the conversion processor read and change the open song. It
// groups four access objects (sequence, time, properties, ports), owns none
// of them, and forwards each call to the one that serves it; a missing
// access object answers E_FAIL. Every method answers a status code of
// HostRecords.h; data handed out is task-allocated and the caller frees it.

#include "host/HostRecords.h"

#include <cstdint>
#include <vector>

class CPLIXSeq;
class CPLIXTime;
class CPLIXProp;
class CPLIXPort;

class CPLIXManager {
public:
    CPLIXManager(CPLIXSeq* seq, CPLIXTime* time, CPLIXProp* prop, CPLIXPort* port)
        : m_pSeq(seq), m_pTime(time), m_pProp(prop), m_pPort(port)
    {
    }
    virtual ~CPLIXManager() = default;
    CPLIXManager(const CPLIXManager&) = delete;
    CPLIXManager& operator=(const CPLIXManager&) = delete;

    // Walks: `kind` 1 track, 2 block, 3 event; `pos` names the parent items
    // and receives the item found; `*iter` holds the next item to examine,
    // so the caller may change or delete the item it was given.
    HRESULT GetFirst(MPPOS* pos, DWORD kind, void* record, POSITION* iter, DWORD mask);
    HRESULT GetLast(MPPOS* pos, DWORD kind, void* record, POSITION* iter, DWORD mask);
    HRESULT GetNext(MPPOS* pos, DWORD kind, void* record, POSITION* iter, DWORD mask);
    HRESULT GetPrev(MPPOS* pos, DWORD kind, void* record, POSITION* iter, DWORD mask);
    HRESULT GetData(MPPOS* pos, DWORD kind, void* record, DWORD mask);
    // Changes need an open write edit.
    HRESULT SetData(MPPOS* pos, DWORD kind, const void* record, DWORD mask);
    HRESULT InsertData(MPPOS* pos, DWORD kind, const void* record);
    HRESULT MoveData(DWORD kind, MPPOS* pos, MPPOS* dest, LONGLONG time, DWORD timeFormat);
    // Not offered: E_NOTIMPL.
    HRESULT CopyData(DWORD kind, MPPOS* pos, MPPOS* dest, LONGLONG time, DWORD timeFormat);
    HRESULT DeleteData(DWORD kind, MPPOS* pos);
    // Edits through this interface pair up last opened, first closed. The
    // EndEdit of a refused BeginEdit reaches no further than here and
    // answers the refusal again: the edit it would close belongs to another
    // holder (a reader the refusal waited for), not to the caller.
    HRESULT BeginEdit(DWORD mode, const char16_t* undoName);
    HRESULT EndEdit(DWORD endMode);
    // The five trailing words are accepted and ignored.
    HRESULT SelectData(DWORD kind, DWORD scope, DWORD mask, MPPOS* pos, DWORD reserved1 = 0, DWORD reserved2 = 0,
                       DWORD reserved3 = 0, DWORD reserved4 = 0, DWORD reserved5 = 0);
    HRESULT GetUndoName(char16_t** name, DWORD which);
    HRESULT ExecUndo(DWORD which);

    HRESULT TimeConvert(LONGLONG time, DWORD format, DWORD option, LONGLONG* result, DWORD targetFormat,
                        DWORD targetOption);
    HRESULT TimeToMeas(LONGLONG time, DWORD format, DWORD option, DWORD* measure, DWORD* beat, DWORD* tick);
    HRESULT MeasToTime(DWORD measure, DWORD beat, DWORD tick, LONGLONG* result, DWORD format, DWORD option);
    HRESULT GetTimeBase(DWORD format, DWORD* ticksPerQuarter);

    HRESULT GetProperty(const GUID& id, LONGLONG tick, LONGLONG* entryTime, DWORD size, void* record);
    HRESULT SetProperty(const GUID& id, LONGLONG tick, DWORD size, const void* record);
    HRESULT GetHostInfo(char16_t** name, DWORD* version);
    HRESULT GetDocInfo(char16_t** title, char16_t** path);

    HRESULT GetPortList(DWORD which, MPPORTLIST* list);
    HRESULT OpenPort(DWORD* number, GUID* id, char16_t** name);
    HRESULT ClosePort(DWORD number);
    // Not offered: E_NOTIMPL.
    HRESULT ResetPort(DWORD word);

    // How many changes were asked for through this interface (sets,
    // inserts, moves, copies, deletes, undos, properties), answered or not:
    // what a reader read stands while the count does.
    uint64_t GetChangeCount() const { return m_changes; }

private:
    CPLIXSeq* m_pSeq;
    CPLIXTime* m_pTime;
    CPLIXProp* m_pProp;
    CPLIXPort* m_pPort;
    // Answers of the BeginEdits not yet closed, the latest last.
    std::vector<HRESULT> m_editResults;
    uint64_t m_changes = 0;
};
