/*
 * Relays walks, data changes, edits and undo calls one to one, keeping no cursor or edit state of
 * its own: the caller's position and iterator pointers go straight through. BeginEdit and EndEdit
 * bracket a run of calls, and the lock behind them lives in the manager, so access objects that
 * share a manager share that lock.
 */
#include "host/PLIXSeq.h"

#include "host/PluginManager.h"

HRESULT CPLIXSeq::GetFirst(MPPOS* pos, DWORD kind, void* record, POSITION* iter, DWORD mask)
{
    return m_pManager ? m_pManager->GetFirst(pos, kind, record, iter, mask) : E_INVALIDARG;
}

HRESULT CPLIXSeq::GetLast(MPPOS* pos, DWORD kind, void* record, POSITION* iter, DWORD mask)
{
    return m_pManager ? m_pManager->GetLast(pos, kind, record, iter, mask) : E_INVALIDARG;
}

HRESULT CPLIXSeq::GetNext(MPPOS* pos, DWORD kind, void* record, POSITION* iter, DWORD mask)
{
    return m_pManager ? m_pManager->GetNext(pos, kind, record, iter, mask) : E_INVALIDARG;
}

HRESULT CPLIXSeq::GetPrev(MPPOS* pos, DWORD kind, void* record, POSITION* iter, DWORD mask)
{
    return m_pManager ? m_pManager->GetPrev(pos, kind, record, iter, mask) : E_INVALIDARG;
}

HRESULT CPLIXSeq::GetData(MPPOS* pos, DWORD kind, void* record, DWORD mask)
{
    return m_pManager ? m_pManager->GetData(pos, kind, record, mask) : E_INVALIDARG;
}

HRESULT CPLIXSeq::SetData(MPPOS* pos, DWORD kind, const void* record, DWORD mask)
{
    return m_pManager ? m_pManager->SetData(pos, kind, record, mask) : E_INVALIDARG;
}

HRESULT CPLIXSeq::InsertData(MPPOS* pos, DWORD kind, const void* record)
{
    return m_pManager ? m_pManager->InsertData(pos, kind, record) : E_INVALIDARG;
}

HRESULT CPLIXSeq::MoveData(DWORD kind, MPPOS* pos, MPPOS* dest, LONGLONG time, DWORD timeFormat)
{
    return m_pManager ? m_pManager->MoveData(kind, pos, dest, time, timeFormat) : E_INVALIDARG;
}

// Answers E_NOTIMPL with or without a manager and leaves both positions untouched.
HRESULT CPLIXSeq::CopyData(DWORD, MPPOS*, MPPOS*, LONGLONG, DWORD) { return E_NOTIMPL; }

HRESULT CPLIXSeq::DeleteData(DWORD kind, MPPOS* pos)
{
    return m_pManager ? m_pManager->DeleteData(kind, pos) : E_INVALIDARG;
}

// The manager takes mode 0 as a read edit and mode 1 as a write edit, which also needs undoName.
// Pair each success with one EndEdit, since a writer left behind makes the next BeginEdit fail.
HRESULT CPLIXSeq::BeginEdit(DWORD mode, const char16_t* undoName)
{
    return m_pManager ? m_pManager->BeginEdit(mode, undoName) : E_FAIL;
}

// The manager may answer MP_S_ENDEDIT instead of S_OK when a write edit ends with endMode 0, so
// comparing with S_OK alone misreads that case.
HRESULT CPLIXSeq::EndEdit(DWORD endMode)
{
    return m_pManager ? m_pManager->EndEdit(endMode) : E_FAIL;
}

HRESULT CPLIXSeq::SelectData(DWORD kind, DWORD scope, DWORD mask, MPPOS* pos)
{
    return m_pManager ? m_pManager->SelectData(kind, scope, mask, pos) : E_FAIL;
}

HRESULT CPLIXSeq::GetUndoName(char16_t** name, DWORD which)
{
    return m_pManager ? m_pManager->GetUndoName(name, which) : E_FAIL;
}

HRESULT CPLIXSeq::ExecUndo(DWORD which)
{
    return m_pManager ? m_pManager->ExecUndo(which) : E_FAIL;
}
