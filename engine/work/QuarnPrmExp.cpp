#include "engine/work/QuarnPrmExp.h"

CQuarnPrmExp& CQuarnPrmExp::operator=(const CQuarnPrmExp& other)
{
    if (this == &other)
        return *this;
    if (other.m_pPrm) {
        auto prm = std::make_unique<CRuleSmithPrm>();
        prm->Copy(other.m_pPrm.get());
        m_pPrm = std::move(prm);
    }
    m_expStrList = other.m_expStrList;
    m_expEvntList.RemoveAll();
    m_datExpEvntList.RemoveAll();
    for (const CQuarnDatExpEvnt* rec : other.m_datExpEvntList)
        m_datExpEvntList.AddTail(std::make_unique<CQuarnDatExpEvnt>(*rec));
    return *this;
}

void CQuarnPrmExp::Init() { m_pPrm = std::make_unique<CRuleSmithPrm>(); }

void CQuarnPrmExp::Clear()
{
    m_pPrm.reset();
    m_expStrList.clear();
    m_expEvntList.RemoveAll();
    m_datExpEvntList.RemoveAll();
}

int CQuarnPrmExp::AddExpStr(const CExString& text)
{
    m_expStrList.push_back(text);
    return 0;
}

int CQuarnPrmExp::GetExpStr(int index, CExString* pText) const
{
    if (index < 0 || index >= GetExpStrCount() || !pText)
        return 1;
    *pText = m_expStrList[static_cast<size_t>(index)];
    return 0;
}

int CQuarnPrmExp::AddDatExpEvnt(std::unique_ptr<CQuarnDatExpEvnt> pRec)
{
    if (!pRec)
        return 1;
    m_datExpEvntList.AddTail(std::move(pRec));
    return 0;
}

int CQuarnPrmExp::GetDatExpEvnt(int index, const CQuarnDatExpEvnt** ppRec) const
{
    const POSITION pos = index >= 0 ? m_datExpEvntList.FindIndex(index) : nullptr;
    if (!pos || !ppRec)
        return 1;
    *ppRec = m_datExpEvntList.GetAt(pos);
    return 0;
}
