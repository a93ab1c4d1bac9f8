/*
 * Each call hands its arguments unchanged to the manager and returns the manager's HRESULT as it
 * is, so size checks, null checks and output rules are the manager's. Nothing is cached between
 * calls.
 */
#include "host/PLIXProp.h"

#include "host/PluginManager.h"

HRESULT CPLIXProp::GetProperty(const GUID& id, LONGLONG tick, LONGLONG* entryTime, DWORD size, void* record)
{
    return m_pManager ? m_pManager->GetProperty(id, tick, entryTime, size, record) : E_FAIL;
}

HRESULT CPLIXProp::SetProperty(const GUID& id, LONGLONG tick, DWORD size, const void* record)
{
    return m_pManager ? m_pManager->SetProperty(id, tick, size, record) : E_FAIL;
}

HRESULT CPLIXProp::GetHostInfo(char16_t** name, DWORD* version)
{
    return m_pManager ? m_pManager->GetHostInfo(name, version) : E_FAIL;
}

HRESULT CPLIXProp::GetDocInfo(char16_t** title, char16_t** path)
{
    return m_pManager ? m_pManager->GetDocInfo(title, path) : E_FAIL;
}
