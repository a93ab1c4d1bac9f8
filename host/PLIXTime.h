#pragma once
// Access object for time conversion. Forwards to the document's plug-in
// manager (not owned); without one every method answers E_FAIL.

#include "host/HostRecords.h"

class CPluginManager;

class CPLIXTime {
public:
    explicit CPLIXTime(CPluginManager* manager = nullptr) : m_pManager(manager) {}
    virtual ~CPLIXTime() = default;
    CPLIXTime(const CPLIXTime&) = delete;
    CPLIXTime& operator=(const CPLIXTime&) = delete;

    HRESULT TimeConvert(LONGLONG time, DWORD format, DWORD option, LONGLONG* result, DWORD targetFormat,
                        DWORD targetOption);
    HRESULT TimeToMeas(LONGLONG time, DWORD format, DWORD option, DWORD* measure, DWORD* beat, DWORD* tick);
    HRESULT MeasToTime(DWORD measure, DWORD beat, DWORD tick, LONGLONG* result, DWORD format, DWORD option);
    HRESULT GetTimeBase(DWORD format, DWORD* ticksPerQuarter);

private:
    CPluginManager* m_pManager;
};
