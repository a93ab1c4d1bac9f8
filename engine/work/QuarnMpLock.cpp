#include "engine/work/QuarnMpLock.h"

#include "engine/work/QuarnErr.h"
#include "platform/TaskMem.h"

CQuarnMpLock::CQuarnMpLock(CPLIXManager* host, int mode) : m_pHost(host), m_iMode(mode)
{
    m_pUndoName = TaskMemWideDup(kUndoName);
    m_lResult = m_pHost ? m_pHost->BeginEdit(m_iMode ? 1 : 0, m_pUndoName) : E_FAIL;
    // The engine shows no dialog of its own; the refusal is one error line.
    if (m_lResult < 0)
        CQuarnErr::Set(kLockFailed, "CQuarnMpLock", "CQuarnMpLock()", "Error Message.");
}

CQuarnMpLock::~CQuarnMpLock()
{
    // The host ignores a close without an open edit, so this is safe after
    // a refusal too.
    if (m_pHost)
        m_pHost->EndEdit(1);
    TaskMemFree(m_pUndoName);
}
