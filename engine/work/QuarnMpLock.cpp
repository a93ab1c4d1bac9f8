#include "engine/work/QuarnMpLock.h"

#include "engine/work/QuarnEditorUtil.h"
#include "engine/work/QuarnErr.h"
#include "engine/work/QuarnInteraction.h"
#include "platform/TaskMem.h"

CQuarnMpLock::CQuarnMpLock(CPLIXManager* host, int mode) : m_pHost(host), m_iMode(mode)
{
    m_pUndoName = TaskMemWideDup(kUndoName);
    m_lResult = m_pHost ? m_pHost->BeginEdit(m_iMode ? 1 : 0, m_pUndoName) : E_FAIL;
    // The refusal is one error line of the engine's log and a message to
    // whoever answers for the user.
    if (m_lResult < 0) {
        CQuarnErr::Set(kLockFailed, "CQuarnMpLock", "CQuarnMpLock()", "Error Message.");
        CQuarnEditorUtil::ShowMessage(IQuarnInteraction::kLockRefusedId, IQuarnInteraction::kLockRefused,
                                      IQuarnInteraction::kCaption, IQuarnInteraction::kIconExclamation);
    }
}

CQuarnMpLock::~CQuarnMpLock()
{
    // Closed whether or not it was opened: the host interface answers the
    // close of a refused edit itself, so another holder's lock stays.
    if (m_pHost)
        m_pHost->EndEdit(1);
    TaskMemFree(m_pUndoName);
}
