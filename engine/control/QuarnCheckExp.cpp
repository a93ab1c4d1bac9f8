/*
 * Completes an expression tree from a work: each work track and block is looked up by its number,
 * a missing partner is created, and empty links are filled.
 */
#include "engine/control/QuarnCheckExp.h"

#include "engine/expressions/QuarnExp.h"
#include "engine/work/QuarnWrk.h"

#include <memory>

int CQuarnCheckExp::Run(CQuarnWrk* wrk, CQuarnExp* exp)
{
    if (!wrk || !exp)
        return 1;
    for (CQuarnWrkTrk* wrkTrk : *wrk->GetTrkList()) {
        CQuarnExpTrk* trk = exp->Get(wrkTrk->GetTrkNo());
        if (!trk) {
            auto made = std::make_unique<CQuarnExpTrk>(exp, wrkTrk->GetTrkNo(), static_cast<LONG>(wrkTrk->GetCh()),
                                                       static_cast<LONG>(wrkTrk->GetPort()));
            // The raw pointer is taken before the move, since the tree then owns the track and the
            // code below still uses it.
            trk = made.get();
            exp->AddTail(std::move(made));
        }
        if (!trk->GetWrkTrk())
            trk->SetWrkTrk(wrkTrk);
        for (CQuarnWrkBlk* wrkBlk : *wrkTrk->GetBlkList()) {
            CQuarnExpBlk* blk = trk->Get(wrkBlk->GetBlkNo());
            if (!blk) {
                auto made = std::make_unique<CQuarnExpBlk>(trk, wrkBlk->GetBlkNo());
                blk = made.get();
                trk->AddTail(std::move(made));
            }
            // An existing link is kept.
            if (!blk->GetWrkBlk())
                blk->SetWrkBlk(wrkBlk);
        }
    }
    return 0;
}
