/*
 * Fills in the fingering defaults and guards access to the open-string table by range checks.
 */
#include "engine/work/QuarnPrefFngr.h"

#include <algorithm>
#include <iterator>
#include <vector>

void CQuarnPrefFngr::Initialize()
{
    m_iMode = 1;
    m_iHiPos = 10;
    m_iCord = 1;
    m_iPhsLen = 230;
    m_iPile = 10;
    m_iChok = 1;
    // Reads m_iMode, so the mode has to be set before this call.
    InitOpenKey();
}

void CQuarnPrefFngr::InitOpenKey(int mode)
{
    static const std::vector<BYTE> kTunings[] = {
        {57, 50, 43, 36}, {64, 59, 55, 50, 45, 40}, {55, 50, 45, 40}, {43, 38, 33, 28}};
    if (mode < 0 || mode >= static_cast<int>(std::size(kTunings)))
        return;
    const std::vector<BYTE>& keys = kTunings[mode];
    // Going from mode 1 to mode 2 puts 55, 50, 45, 40 in slots 0 to 3 and leaves 45 and 40 in
    // slots 4 and 5.
    std::copy(keys.begin(), keys.end(), m_byKey.begin());
}

BYTE CQuarnPrefFngr::GetKey(int index) const
{
    return index >= 0 && index < kKeys ? m_byKey[static_cast<size_t>(index)] : 0;
}

void CQuarnPrefFngr::SetKey(int index, BYTE note)
{
    if (index >= 0 && index < kKeys)
        m_byKey[static_cast<size_t>(index)] = note;
}
