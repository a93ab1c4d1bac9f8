/*
 * Walks the blocks of the selected tracks, gathers each block's note events (status 0x90) and cuts
 * them into groups by start time. Gathering starts afresh for each block, so no group spans two.
 * Marks are only set here, so notes marked earlier keep theirs.
 */
#include "engine/work/DelGrace.h"

#include "engine/work/QuarnWrk.h"

#include <algorithm>
#include <vector>

int CDelGrace::DelGrace()
{
    if (!m_pWrk)
        return 1;
    for (const CQuarnWrkTrk* trk : *m_pWrk->GetTrkList()) {
        if (!trk->GetSelTrk())
            continue;
        for (const CQuarnWrkBlk* blk : *trk->GetBlkList()) {
            std::vector<CQuarnWrkEvnt*> notes;
            for (CQuarnWrkEvnt* e : *blk->GetEvntList())
                if (e->GetStatus() == 0x90)
                    notes.push_back(e);
            // A group is every note within Mergine of its first; the note
            // that ends it starts the next.
            for (size_t start = 0; start < notes.size();) {
                const LONGLONG t0 = notes[start]->GetTime();
                size_t end = start + 1;
                // Distance counts from the group's first note, not the previous one: with 20
                // ticks, starts 0, 15 and 30 give {0, 15} and {30}. The scan expects time order.
                while (end < notes.size() && notes[end]->GetTime() - t0 <= m_llMergine)
                    ++end;
                if (end - start >= 2) {
                    LONGLONG maxGate = 0;
                    for (size_t i = start; i < end; ++i)
                        maxGate = std::max(maxGate, notes[i]->GetGateTime());
                    // Both limits are strict: with 70 and 0.5, gates 40 and 100 hold a grace note,
                    // 60 and 100 do not.
                    const bool grace = std::any_of(notes.begin() + static_cast<long>(start),
                                                   notes.begin() + static_cast<long>(end), [&](const CQuarnWrkEvnt* n) {
                                                       return n->GetGateTime() < m_llLongestGrace &&
                                                              double(n->GetGateTime()) < maxGate * m_dMaxGraceRatio;
                                                   });
                    if (grace)
                        for (size_t i = start; i < end; ++i)
                            notes[i]->SetGraced(1);
                }
                start = end;
            }
        }
    }
    return 0;
}
