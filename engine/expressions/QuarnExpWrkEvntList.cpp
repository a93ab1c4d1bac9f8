#include "engine/expressions/QuarnExpWrkEvntList.h"

#include "engine/work/QuarnWrk.h"

namespace {

// The work's event in the place of an entry: the one its number stands for.
CQuarnWrkEvnt* ReLinked(const CQuarnWrkEvnt* pOld, const CQuarnWrk* pWrk)
{
    return pOld ? pWrk->GetEvntInEvntPosArray(pOld->GetEvntNo(), 0) : nullptr;
}

} // namespace

CQuarnExpWrkEvntList::~CQuarnExpWrkEvntList() { Clear(); }

void CQuarnExpWrkEvntList::AddTail(CQuarnWrkEvnt* pEvnt)
{
    m_list.AddTail(pEvnt);
    if (pEvnt)
        pEvnt->AttachLink(this);
}

void CQuarnExpWrkEvntList::Clear()
{
    for (CQuarnWrkEvnt* e : m_list)
        if (e)
            e->DetachLink(this);
    m_list.RemoveAll();
}

void CQuarnExpWrkEvntList::Copy(const CQuarnWrkEvntList* pSrc)
{
    if (!pSrc || pSrc == &m_list)
        return;
    // Most expressions match a note or two: a block sized to the source
    // takes a few nodes where the list's first block would take ten, and a
    // long song holds hundreds of thousands of these lists.
    m_list.Reserve(pSrc->GetCount());
    for (CQuarnWrkEvnt* e : *pSrc)
        if (e)
            AddTail(e);
}

void CQuarnExpWrkEvntList::Copy(const CQuarnExpWrkEvntList* pSrc)
{
    if (pSrc)
        Copy(&pSrc->m_list);
}

void CQuarnExpWrkEvntList::Copy(CQuarnExpEvntsIn src)
{
    CQuarnWrkEvntList* taken = src.Taken();
    if (!taken || taken == &m_list || !m_list.IsEmpty()) {
        Copy(static_cast<const CQuarnWrkEvntList*>(src));
        return;
    }
    // A reader's list is made for the one expression: its nodes are taken
    // as they are, where a copy took new ones and the reader freed its own.
    m_list.swap(*taken);
    for (POSITION pos = m_list.GetHeadPosition(); pos;) {
        const POSITION at = pos;
        if (CQuarnWrkEvnt* e = m_list.GetNext(pos))
            e->AttachLink(this);
        else
            m_list.RemoveAt(at);
    }
}

// In place, entry by entry: the order stays and no list is built aside.
int CQuarnExpWrkEvntList::ReLink(const CQuarnWrk* pWrk)
{
    if (!pWrk)
        return 1;
    for (POSITION pos = m_list.GetHeadPosition(); pos;) {
        const POSITION at = pos;
        CQuarnWrkEvnt* old = m_list.GetNext(pos);
        CQuarnWrkEvnt* found = ReLinked(old, pWrk);
        if (old)
            old->DetachLink(this);
        if (!found) {
            m_list.RemoveAt(at);
            continue;
        }
        m_list.SetAt(at, found);
        found->AttachLink(this);
    }
    return 0;
}

void CQuarnExpWrkEvntList::CopyReLinked(const CQuarnExpWrkEvntList* pSrc, const CQuarnWrk* pWrk)
{
    if (!pSrc || pSrc == this || !pWrk)
        return;
    m_list.Reserve(pSrc->GetCount());
    for (CQuarnWrkEvnt* e : pSrc->m_list)
        if (CQuarnWrkEvnt* found = ReLinked(e, pWrk))
            AddTail(found);
}

// Called once for each time the event was entered; the first call already
// clears every entry of it.
void CQuarnExpWrkEvntList::ForgetWrkEvnt(CQuarnWrkEvnt* pEvnt)
{
    for (POSITION pos = m_list.GetHeadPosition(); pos; pos = CQuarnWrkEvntList::Next(pos))
        if (m_list.GetAt(pos) == pEvnt)
            m_list.SetAt(pos, nullptr);
}
