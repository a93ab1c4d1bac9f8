#pragma once
// Access object for the MIDI ports. Forwards to the document's plug-in
// manager (not owned); without one every method answers E_FAIL.

#include "host/HostRecords.h"

class CPluginManager;

class CPLIXPort {
public:
    explicit CPLIXPort(CPluginManager* manager = nullptr) : m_pManager(manager) {}
    virtual ~CPLIXPort() = default;
    CPLIXPort(const CPLIXPort&) = delete;
    CPLIXPort& operator=(const CPLIXPort&) = delete;

    HRESULT GetPortList(DWORD which, MPPORTLIST* list);
    HRESULT OpenPort(DWORD* number, GUID* id, char16_t** name);
    HRESULT ClosePort(DWORD number);
    HRESULT ResetPort(DWORD word);

private:
    CPluginManager* m_pManager;
};
