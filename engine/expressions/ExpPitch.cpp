#include "engine/expressions/ExpPitch.h"

CQuarnExpPitch::CQuarnExpPitch(CQuarnExpBlk* pOwner, DWORD evntNo, BYTE type, const CQuarnMeas* pMeas,
                               const CQuarnMeas* pEndMeas)
    : CQuarnExpMatched(pOwner, evntNo), m_byType(type)
{
    if (pMeas)
        m_meas = *pMeas;
    if (pEndMeas)
        m_endMeas = *pEndMeas;
    SetEvntType(kTypeMeas);
}

CQuarnExpPitch::CQuarnExpPitch(CQuarnExpBlk* pOwner, DWORD evntNo, BYTE type, const CQuarnMeas* pMeas, DWORD timeW)
    : CQuarnExpMatched(pOwner, evntNo), m_byType(type), m_ulTimeW(timeW)
{
    if (pMeas)
        m_meas = *pMeas;
    SetEvntType(kTypeTime);
}

CQuarnExpPitch::CQuarnExpPitch(CQuarnExpBlk* pOwner, DWORD evntNo, const CQuarnWrkEvntList* pSrc, BYTE type)
    : CQuarnExpMatched(pOwner, evntNo, pSrc), m_byType(type)
{
    SetEvntType(kTypeList);
}
