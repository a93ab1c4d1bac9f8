/*
 * Undo of a half-made figure: the constructor notes the work's highest event number, and Keep
 * calls Undo on a nonzero code.
 */
#include "engine/expressions/QuarnExpMadeNotes.h"

#include "engine/work/QuarnWrk.h"
#include "engine/work/QuarnWrkUtil.h"

#include <vector>

CQuarnExpMadeNotes::CQuarnExpMadeNotes(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk)
    : m_pBlk(pBlk), m_iMark(pWrk ? pWrk->GetMaxEvntNo() : 0)
{
}

int CQuarnExpMadeNotes::Keep(int code)
{
    if (code)
        Undo();
    return code;
}

void CQuarnExpMadeNotes::Undo()
{
    if (!m_pBlk || !m_pBlk->GetEvntList())
        return;
    // Collected first, so that no event is deleted while its list is being walked.
    std::vector<CQuarnWrkEvnt*> made;
    for (CQuarnWrkEvnt* e : *m_pBlk->GetEvntList())
        if (static_cast<LONG>(e->GetEvntNo()) > m_iMark)
            made.push_back(e);
    for (CQuarnWrkEvnt* e : made)
        CQuarnWrkUtil::DelEvnt(e);
}
