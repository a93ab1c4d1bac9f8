/*
 * Finds places by time in a block's event list, walking outward from the anchor event. Seek
 * carries the rest: NextNoteOn starts its forward walk there, and Insert uses it to pick the
 * neighbour for a new event. The walks stop at the first time that crosses the limit, so they rely
 * on the list being in time order.
 */
#include "engine/expressions/QuarnExpBlkScan.h"

#include "engine/work/QuarnWrk.h"
#include "engine/work/QuarnWrkUtil.h"

POSITION CQuarnExpBlkScan::Seek(LONGLONG t) const
{
    const CQuarnWrkEvntOwnList* list = m_pBlk->GetEvntList();
    POSITION pos = m_pAnchor->GetPosEvnt();
    // With times 0, 10, 10, 20 and the anchor on the second 10, Seek(10) backs up to the first 10,
    // while Seek(11) walks forward to 20.
    if (list->GetAt(pos)->GetTime() >= t) {
        for (POSITION p = CQuarnWrkEvntOwnList::Prev(pos); p && list->GetAt(p)->GetTime() >= t;
             p = CQuarnWrkEvntOwnList::Prev(p))
            pos = p;
        return pos;
    }
    do
        pos = CQuarnWrkEvntOwnList::Next(pos);
    while (pos && list->GetAt(pos)->GetTime() < t);
    return pos;
}

LONGLONG CQuarnExpBlkScan::NextNoteOn(LONGLONG t, bool bAt, int* pFound) const
{
    const CQuarnWrkEvntOwnList* list = m_pBlk->GetEvntList();
    for (POSITION p = bAt ? Seek(t) : SeekAfter(t); p; p = CQuarnWrkEvntOwnList::Next(p)) {
        const CQuarnWrkEvnt* e = list->GetAt(p);
        if (e->GetStatus() == 0x90) {
            *pFound = 1;
            return e->GetTime();
        }
    }
    *pFound = 0;
    return kNoTime;
}

CQuarnWrkEvnt* CQuarnExpBlkScan::Insert(LONGLONG t, BYTE status, BYTE p1, BYTE p2, BYTE p3, bool bBefore,
                                        int* pResult)
{
    std::unique_ptr<CQuarnWrkEvnt> e;
    *pResult = CQuarnWrkUtil::CreateWrkEvnt(m_pWrk, m_pBlk, &e);
    // A zero code without an event also counts as failure, so a null return comes with a nonzero
    // *pResult.
    if (*pResult || !e) {
        *pResult = *pResult ? *pResult : 1;
        return nullptr;
    }
    e->SetStatus(status);
    e->SetPost1(p1);
    e->SetPost2(p2);
    e->SetPost3(p3);
    e->SetTime(t, 1);
    e->SetCreate(1);
    CQuarnWrkEvnt* raw = e.get();
    const POSITION at = bBefore ? Seek(t) : SeekAfter(t);
    if (at)
        m_pBlk->InsertBefore(at, std::move(e), 1);
    else
        m_pBlk->AddTail(std::move(e), 1);
    return raw;
}
