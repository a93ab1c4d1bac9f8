/*
 * Keeps depth and offset changes sorted by time and replays them from the start for each velocity
 * asked about, so the last earlier entry of each kind decides.
 */
#include "engine/work/VeloSens.h"

#include "engine/work/TimeOrderedList.h"

void CVeloSens::InsertEvnt(std::unique_ptr<CVeloSensEvnt> evnt)
{
    if (!m_pList)
        m_pList = std::make_unique<CVeloSensList>();
    InsertByTime(*m_pList, std::move(evnt));
}

void CVeloSens::ClearVeloSensList()
{
    if (m_pList)
        m_pList->RemoveAll();
}

BYTE CVeloSens::GetConvVal(LONGLONG time, BYTE velocity) const
{
    if (!m_pList)
        return velocity;
    int depth = 64;
    int offset = 64;
    for (const CVeloSensEvnt* e : *m_pList) {
        if (e->GetTime() >= time)
            continue;
        if (e->GetKind() == CVeloSensEvnt::kDepth)
            depth = e->GetVal();
        else if (e->GetKind() == CVeloSensEvnt::kOffset)
            offset = e->GetVal();
    }
    // Depth 32 and offset 74 turn velocity 100 into 50 + 10 = 60. With both at 64 it stays 100.
    int v = static_cast<int>(depth / 64.0 * velocity);
    v += offset - 64;
    return static_cast<BYTE>(v > 127 ? 127 : v < 1 ? 1 : v);
}
