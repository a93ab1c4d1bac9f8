/*
 * Keeps a record's heavier parts unmade until they are asked for, and takes the records' own
 * memory from one shared pool. A parameter block has three states, told by m_bPrm and m_pPrm
 * together: present, owed (flag set, no pointer) and none (flag clear). Init, Clear and the copy
 * set the state; Prm turns owed into present. The two lists are simpler: a null pointer stands for
 * an empty one.
 */
#include "engine/work/QuarnPrmExp.h"

#include "engine/work/RulRunPool.h"

namespace {

SlotPool& RecordPool()
{
    // Made on first use and never deleted, so a record freed during static destruction still finds
    // its pool.
    static SlotPool* const pool = NewRulRunPool(sizeof(CQuarnPrmExp));
    return *pool;
}

} // namespace

void* CQuarnPrmExp::operator new(std::size_t size)
{
    return RecordPool().AllocateSized(size);
}

void CQuarnPrmExp::operator delete(void* p, std::size_t size) noexcept
{
    RecordPool().FreeSized(p, size);
}

CQuarnPrmExp& CQuarnPrmExp::operator=(const CQuarnPrmExp& other)
{
    // Assigning a record to itself would otherwise empty its binary records before copying them.
    if (this == &other)
        return *this;
    if (other.m_pPrm) {
        auto prm = std::make_unique<CRuleSmithPrm>();
        prm->Copy(other.m_pPrm.get());
        m_pPrm = std::move(prm);
        m_bPrm = true;
    } else if (other.m_bPrm) {
        Init(); // a copy of an empty block
    }
    m_texts = other.m_texts;
    m_pExpEvntList.reset();
    DeleteDatExpEvntList();
    // other is const, so the read goes to the const overload and makes no list in the source.
    for (const CQuarnDatExpEvnt* rec : other.GetDatExpEvntList())
        GetDatExpEvntList().AddTail(std::make_unique<CQuarnDatExpEvnt>(*rec));
    return *this;
}

void CQuarnPrmExp::Init()
{
    m_pPrm.reset();
    m_bPrm = true;
}

CRuleSmithPrm* CQuarnPrmExp::Prm() const
{
    if (m_bPrm && !m_pPrm)
        m_pPrm = std::make_unique<CRuleSmithPrm>();
    return m_pPrm.get();
}

void CQuarnPrmExp::Clear()
{
    m_pPrm.reset();
    m_bPrm = false;
    m_texts.Clear();
    m_pExpEvntList.reset();
    m_pDatExpEvntList.reset();
}

OwnedPtrList<CQuarnExpErrSink>& CQuarnPrmExp::GetExpEvntList()
{
    if (!m_pExpEvntList)
        m_pExpEvntList = std::make_unique<OwnedPtrList<CQuarnExpErrSink>>(10);
    return *m_pExpEvntList;
}

OwnedPtrList<CQuarnDatExpEvnt>& CQuarnPrmExp::GetDatExpEvntList()
{
    if (!m_pDatExpEvntList)
        m_pDatExpEvntList = std::make_unique<OwnedPtrList<CQuarnDatExpEvnt>>(10);
    return *m_pDatExpEvntList;
}

const OwnedPtrList<CQuarnDatExpEvnt>& CQuarnPrmExp::GetDatExpEvntList() const
{
    // Shared by all records without a list, so reading never makes one.
    static const OwnedPtrList<CQuarnDatExpEvnt> none;
    return m_pDatExpEvntList ? *m_pDatExpEvntList : none;
}

void CQuarnPrmExp::DeleteDatExpEvntList()
{
    if (m_pDatExpEvntList)
        m_pDatExpEvntList->RemoveAll();
}

int CQuarnPrmExp::AddExpStr(const CExString& text)
{
    m_texts.List().push_back(text);
    return 0;
}

int CQuarnPrmExp::GetExpStr(int index, CExString* pText) const
{
    if (index < 0 || !pText)
        return 1;
    int at = 0;
    bool found = false;
    m_texts.ForEach([&](std::string_view text) {
        // The walk goes on past the match, so the count does too: for index 1 the second text
        // matches and later ones do not.
        if (at++ == index) {
            *pText = CExString(text);
            found = true;
        }
    });
    return found ? 0 : 1;
}

int CQuarnPrmExp::AddDatExpEvnt(std::unique_ptr<CQuarnDatExpEvnt> pRec)
{
    if (!pRec)
        return 1;
    GetDatExpEvntList().AddTail(std::move(pRec));
    return 0;
}

int CQuarnPrmExp::GetDatExpEvnt(int index, const CQuarnDatExpEvnt** ppRec) const
{
    const OwnedPtrList<CQuarnDatExpEvnt>& list = GetDatExpEvntList();
    // A negative index never reaches FindIndex.
    const POSITION pos = index >= 0 ? list.FindIndex(index) : nullptr;
    if (!pos || !ppRec)
        return 1;
    *ppRec = list.GetAt(pos);
    return 0;
}
