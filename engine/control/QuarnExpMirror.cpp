/*
 * Builds an expression tree linked to a work tree, and thins such a tree by looking at the work
 * tracks it links to.
 */
#include "engine/control/QuarnExpMirror.h"

#include "engine/expressions/QuarnExp.h"
#include "engine/work/QuarnWrk.h"

#include <memory>

int CQuarnExpMirror::CreExpFromWrk(CQuarnWrk* wrk, CQuarnExp* exp)
{
    if (!wrk || !exp)
        return 1;
    exp->Clear();
    for (CQuarnWrkTrk* wrkTrk : *wrk->GetTrkList()) {
        auto trk = std::make_unique<CQuarnExpTrk>(exp, wrkTrk->GetTrkNo(), static_cast<LONG>(wrkTrk->GetCh()),
                                                  static_cast<LONG>(wrkTrk->GetPort()));
        trk->SetWrkTrk(wrkTrk);
        for (CQuarnWrkBlk* wrkBlk : *wrkTrk->GetBlkList()) {
            auto blk = std::make_unique<CQuarnExpBlk>(trk.get(), wrkBlk->GetBlkNo());
            blk->SetWrkBlk(wrkBlk);
            trk->AddTail(std::move(blk));
        }
        exp->AddTail(std::move(trk));
    }
    return 0;
}

int CQuarnExpMirror::DeleteExpTrkNonSel(CQuarnWrk* wrk, CQuarnExp* exp)
{
    if (!wrk || !exp)
        return 1;
    // The tracks move into a local list, so each one skipped below is deleted when its pointer
    // goes out of scope.
    CQuarnExpTrkList held = exp->RemoveAll();
    exp->Clear();
    DWORD next = 0;
    while (!held.IsEmpty()) {
        std::unique_ptr<CQuarnExpTrk> trk = held.RemoveHead();
        const CQuarnWrkTrk* linked = trk->GetWrkTrk();
        if (!linked || (linked->GetTrkNo() != 0 && !linked->GetSelTrk()))
            continue;
        if (exp->Get(next)) {
            exp->Clear();
            return 1;
        }
        // Only kept tracks advance the number: if tracks 0, 3 and 5 stay, they become 0, 1 and 2.
        trk->SetTrkNo(next++);
        exp->AddTail(std::move(trk));
    }
    return 0;
}
