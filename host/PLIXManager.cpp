/*
 * Passes each call of the song interface to the sequence, time, property or port object and
 * returns that object's status unchanged. Two things are kept here. A counter rises before each
 * request to change items or properties and before an undo, so it also counts requests that then
 * fail. A stack holds the answer of each BeginEdit, and EndEdit uses it to decide whether the
 * close goes on to the sequence object. The state of a walk stays with the caller, in `pos` and
 * `iter`.
 */
#include "host/PLIXManager.h"

#include "host/PLIXPort.h"
#include "host/PLIXProp.h"
#include "host/PLIXSeq.h"
#include "host/PLIXTime.h"

HRESULT CPLIXManager::GetFirst(MPPOS* pos, DWORD kind, void* record, POSITION* iter, DWORD mask)
{
    return m_pSeq ? m_pSeq->GetFirst(pos, kind, record, iter, mask) : E_FAIL;
}

HRESULT CPLIXManager::GetLast(MPPOS* pos, DWORD kind, void* record, POSITION* iter, DWORD mask)
{
    return m_pSeq ? m_pSeq->GetLast(pos, kind, record, iter, mask) : E_FAIL;
}

HRESULT CPLIXManager::GetNext(MPPOS* pos, DWORD kind, void* record, POSITION* iter, DWORD mask)
{
    return m_pSeq ? m_pSeq->GetNext(pos, kind, record, iter, mask) : E_FAIL;
}

HRESULT CPLIXManager::GetPrev(MPPOS* pos, DWORD kind, void* record, POSITION* iter, DWORD mask)
{
    return m_pSeq ? m_pSeq->GetPrev(pos, kind, record, iter, mask) : E_FAIL;
}

HRESULT CPLIXManager::GetData(MPPOS* pos, DWORD kind, void* record, DWORD mask)
{
    return m_pSeq ? m_pSeq->GetData(pos, kind, record, mask) : E_FAIL;
}

HRESULT CPLIXManager::SetData(MPPOS* pos, DWORD kind, const void* record, DWORD mask)
{
    // Counted before the call and whatever it answers: a reader comparing counts may read again
    // for nothing, but doesn't miss a change made through this object.
    ++m_changes;
    return m_pSeq ? m_pSeq->SetData(pos, kind, record, mask) : E_FAIL;
}

HRESULT CPLIXManager::InsertData(MPPOS* pos, DWORD kind, const void* record)
{
    ++m_changes;
    return m_pSeq ? m_pSeq->InsertData(pos, kind, record) : E_FAIL;
}

HRESULT CPLIXManager::MoveData(DWORD kind, MPPOS* pos, MPPOS* dest, LONGLONG time, DWORD timeFormat)
{
    ++m_changes;
    return m_pSeq ? m_pSeq->MoveData(kind, pos, dest, time, timeFormat) : E_FAIL;
}

HRESULT CPLIXManager::CopyData(DWORD kind, MPPOS* pos, MPPOS* dest, LONGLONG time, DWORD timeFormat)
{
    ++m_changes;
    return m_pSeq ? m_pSeq->CopyData(kind, pos, dest, time, timeFormat) : E_FAIL;
}

HRESULT CPLIXManager::DeleteData(DWORD kind, MPPOS* pos)
{
    ++m_changes;
    return m_pSeq ? m_pSeq->DeleteData(kind, pos) : E_FAIL;
}

HRESULT CPLIXManager::BeginEdit(DWORD mode, const char16_t* undoName)
{
    const HRESULT hr = m_pSeq ? m_pSeq->BeginEdit(mode, undoName) : E_FAIL;
    // A refusal is recorded too, so that each EndEdit finds the answer of its own BeginEdit. With
    // no sequence object, E_FAIL is recorded the same way.
    m_editResults.push_back(hr);
    return hr;
}

HRESULT CPLIXManager::EndEdit(DWORD endMode)
{
    if (!m_editResults.empty()) {
        const HRESULT begun = m_editResults.back();
        // Removed before the test, so that a refused BeginEdit uses up just one EndEdit. After
        // S_OK and then E_FAIL, the first EndEdit answers E_FAIL and stops here; the second takes
        // the S_OK and reaches the sequence object.
        m_editResults.pop_back();
        if (FAILED(begun))
            return begun;
    }
    // An EndEdit without a BeginEdit of ours is passed on: the host ignores
    // a close without an open edit.
    return m_pSeq ? m_pSeq->EndEdit(endMode) : E_FAIL;
}

HRESULT CPLIXManager::SelectData(DWORD kind, DWORD scope, DWORD mask, MPPOS* pos, DWORD, DWORD, DWORD, DWORD, DWORD)
{
    // Selecting leaves the change count alone, so a reader that goes by the count isn't told of a
    // new selection.
    return m_pSeq ? m_pSeq->SelectData(kind, scope, mask, pos) : E_FAIL;
}

HRESULT CPLIXManager::GetUndoName(char16_t** name, DWORD which)
{
    return m_pSeq ? m_pSeq->GetUndoName(name, which) : E_FAIL;
}

HRESULT CPLIXManager::ExecUndo(DWORD which)
{
    ++m_changes;
    return m_pSeq ? m_pSeq->ExecUndo(which) : E_FAIL;
}

HRESULT CPLIXManager::TimeConvert(LONGLONG time, DWORD format, DWORD option, LONGLONG* result, DWORD targetFormat,
                                  DWORD targetOption)
{
    return m_pTime ? m_pTime->TimeConvert(time, format, option, result, targetFormat, targetOption) : E_FAIL;
}

HRESULT CPLIXManager::TimeToMeas(LONGLONG time, DWORD format, DWORD option, DWORD* measure, DWORD* beat,
                                 DWORD* tick)
{
    return m_pTime ? m_pTime->TimeToMeas(time, format, option, measure, beat, tick) : E_FAIL;
}

HRESULT CPLIXManager::MeasToTime(DWORD measure, DWORD beat, DWORD tick, LONGLONG* result, DWORD format,
                                 DWORD option)
{
    return m_pTime ? m_pTime->MeasToTime(measure, beat, tick, result, format, option) : E_FAIL;
}

HRESULT CPLIXManager::GetTimeBase(DWORD format, DWORD* ticksPerQuarter)
{
    return m_pTime ? m_pTime->GetTimeBase(format, ticksPerQuarter) : E_FAIL;
}

HRESULT CPLIXManager::GetProperty(const GUID& id, LONGLONG tick, LONGLONG* entryTime, DWORD size, void* record)
{
    return m_pProp ? m_pProp->GetProperty(id, tick, entryTime, size, record) : E_FAIL;
}

HRESULT CPLIXManager::SetProperty(const GUID& id, LONGLONG tick, DWORD size, const void* record)
{
    // Raised without looking at the identifier, so a set that has no effect counts as well.
    ++m_changes;
    return m_pProp ? m_pProp->SetProperty(id, tick, size, record) : E_FAIL;
}

HRESULT CPLIXManager::GetHostInfo(char16_t** name, DWORD* version)
{
    return m_pProp ? m_pProp->GetHostInfo(name, version) : E_FAIL;
}

HRESULT CPLIXManager::GetDocInfo(char16_t** title, char16_t** path)
{
    return m_pProp ? m_pProp->GetDocInfo(title, path) : E_FAIL;
}

HRESULT CPLIXManager::GetPortList(DWORD which, MPPORTLIST* list)
{
    return m_pPort ? m_pPort->GetPortList(which, list) : E_FAIL;
}

HRESULT CPLIXManager::OpenPort(DWORD* number, GUID* id, char16_t** name)
{
    // Opening or closing a port does not touch the change count.
    return m_pPort ? m_pPort->OpenPort(number, id, name) : E_FAIL;
}

HRESULT CPLIXManager::ClosePort(DWORD number)
{
    return m_pPort ? m_pPort->ClosePort(number) : E_FAIL;
}

HRESULT CPLIXManager::ResetPort(DWORD word)
{
    return m_pPort ? m_pPort->ResetPort(word) : E_FAIL;
}
