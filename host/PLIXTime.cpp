/*
 * Passes conversions between time formats and between times and measure, beat and tick straight to
 * the manager, with no arithmetic or range checks here. When there is no manager the output
 * pointers are not written, so callers must test the HRESULT before using them.
 */
#include "host/PLIXTime.h"

#include "host/PluginManager.h"

HRESULT CPLIXTime::TimeConvert(LONGLONG time, DWORD format, DWORD option, LONGLONG* result, DWORD targetFormat,
                               DWORD targetOption)
{
    return m_pManager ? m_pManager->TimeConvert(time, format, option, result, targetFormat, targetOption) : E_FAIL;
}

HRESULT CPLIXTime::TimeToMeas(LONGLONG time, DWORD format, DWORD option, DWORD* measure, DWORD* beat, DWORD* tick)
{
    return m_pManager ? m_pManager->TimeToMeas(time, format, option, measure, beat, tick) : E_FAIL;
}

HRESULT CPLIXTime::MeasToTime(DWORD measure, DWORD beat, DWORD tick, LONGLONG* result, DWORD format, DWORD option)
{
    return m_pManager ? m_pManager->MeasToTime(measure, beat, tick, result, format, option) : E_FAIL;
}

HRESULT CPLIXTime::GetTimeBase(DWORD format, DWORD* ticksPerQuarter)
{
    return m_pManager ? m_pManager->GetTimeBase(format, ticksPerQuarter) : E_FAIL;
}
