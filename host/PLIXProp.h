#pragma once
// Access object for song properties and host and document information.
// Forwards to the document's plug-in manager (not owned); without one every
// method answers E_FAIL.

#include "host/HostRecords.h"

class CPluginManager;

class CPLIXProp {
public:
    explicit CPLIXProp(CPluginManager* manager = nullptr) : m_pManager(manager) {}
    virtual ~CPLIXProp() = default;
    CPLIXProp(const CPLIXProp&) = delete;
    CPLIXProp& operator=(const CPLIXProp&) = delete;

    HRESULT GetProperty(const GUID& id, LONGLONG tick, LONGLONG* entryTime, DWORD size, void* record);
    HRESULT SetProperty(const GUID& id, LONGLONG tick, DWORD size, const void* record);
    HRESULT GetHostInfo(char16_t** name, DWORD* version);
    HRESULT GetDocInfo(char16_t** title, char16_t** path);

private:
    CPluginManager* m_pManager;
};
