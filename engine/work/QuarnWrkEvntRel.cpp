/*
 * Changes the held event only through Hold, except that ForgetWrkEvnt nulls a matching pointer
 * directly.
 */
#include "engine/work/QuarnWrkEvntRel.h"

CQuarnWrkEvntRel::~CQuarnWrkEvntRel()
{
    SetWrkEvnt(nullptr);
}

CQuarnWrkEvntRel& CQuarnWrkEvntRel::operator=(const CQuarnWrkEvntRel& other)
{
    m_ulEvntNo = other.m_ulEvntNo;
    // If either side has no event, only the number is copied.
    if (m_pWrkEvnt && other.m_pWrkEvnt)
        *m_pWrkEvnt = *other.m_pWrkEvnt;
    return *this;
}

void CQuarnWrkEvntRel::SetWrkEvnt(CQuarnWrkEvnt* pEvnt)
{
    Hold(m_pWrkEvnt, pEvnt);
}

void CQuarnWrkEvntRel::ForgetWrkEvnt(CQuarnWrkEvnt* pEvnt)
{
    if (m_pWrkEvnt == pEvnt)
        m_pWrkEvnt = nullptr;
}
