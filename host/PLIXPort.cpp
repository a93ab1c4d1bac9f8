/*
 * Passes port listing, opening and closing on to the plug-in manager and returns its status
 * unchanged.
 */
#include "host/PLIXPort.h"

#include "host/PluginManager.h"

HRESULT CPLIXPort::GetPortList(DWORD which, MPPORTLIST* list)
{
    return m_pManager ? m_pManager->GetPortList(which, list) : E_FAIL;
}

HRESULT CPLIXPort::OpenPort(DWORD* number, GUID* id, char16_t** name)
{
    return m_pManager ? m_pManager->OpenPort(number, id, name) : E_FAIL;
}

HRESULT CPLIXPort::ClosePort(DWORD number)
{
    return m_pManager ? m_pManager->ClosePort(number) : E_FAIL;
}

// Answers the same with or without a manager.
HRESULT CPLIXPort::ResetPort(DWORD) { return E_NOTIMPL; }
