/*
 * Creates the sequence work data on first request, keeps it on later ones, and counts its events.
 */
#include "engine/control/QuarnDoc.h"

int CQuarnDoc::CreateSeqWrk()
{
    if (!m_pSeqWrk)
        m_pSeqWrk = std::make_unique<CQuarnWrk>();
    return m_pSeqWrk ? 0 : 1;
}

int CQuarnDoc::GetSeqWrkCount(int* out)
{
    if (out)
        *out = 0;
    if (!m_pSeqWrk)
        return 1;
    if (out)
        *out = m_pSeqWrk->GetEvntNum();
    return 0;
}
