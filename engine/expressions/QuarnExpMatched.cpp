#include "engine/expressions/QuarnExpMatched.h"

CQuarnExpMatched::CQuarnExpMatched(CQuarnExpBlk* pOwner, DWORD evntNo, CQuarnExpEvntsIn pSrc)
    : CQuarnExpEvnt(pOwner, evntNo)
{
    m_evntList.Copy(pSrc);
}

CQuarnExpMatched& CQuarnExpMatched::operator=(const CQuarnExpMatched& other)
{
    if (this == &other)
        return *this;
    CQuarnExpEvnt::operator=(other);
    // A new copy for another work has nothing to let go of: every
    // expression of a channel is copied so, twice. One that holds entries
    // still lets them go, as a plain assignment does.
    if (m_pReLinkTo) {
        if (!m_evntList.IsEmpty())
            ClearEvntList();
        m_bList = true;
        m_evntList.CopyReLinked(other.GetWrkEvntList(), m_pReLinkTo);
    } else {
        ClearEvntList();
        CopyEvntList(other.GetWrkEvntList());
    }
    return *this;
}

int CQuarnExpMatched::GetWrkEvntList(CQuarnExpWrkEvntList** ppList) const
{
    if (ppList)
        *ppList = m_bList ? const_cast<CQuarnExpWrkEvntList*>(&m_evntList) : nullptr;
    return 1;
}

void CQuarnExpMatched::SetWrkEvntList(CQuarnExpWrkEvntList* pList)
{
    m_evntList.Clear();
    m_bList = pList != nullptr;
    if (pList && pList != &m_evntList) {
        m_evntList.Copy(pList);
        pList->Clear();
    }
}

void CQuarnExpMatched::CopyEvntList(const CQuarnWrkEvntList* pList)
{
    m_bList = true;
    m_evntList.Copy(pList);
}

void CQuarnExpMatched::CopyEvntList(const CQuarnExpWrkEvntList* pList)
{
    CopyEvntList(pList ? &pList->Get() : nullptr);
}

void CQuarnExpMatched::DeleteEvntList()
{
    m_evntList.Clear();
    m_bList = false;
}

int CQuarnExpMatched::ReLinkWrkEvntList(CQuarnWrk* pWrk)
{
    if (!pWrk)
        return 1;
    return m_bList ? m_evntList.ReLink(pWrk) : 0;
}
