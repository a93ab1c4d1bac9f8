// The expression tree from the work: the tracks and blocks every work
// block needs.

#include "engine/expressions/QuarnExp.h"
#include "engine/registry/QuarnLoadMgrExp.h"
#include "engine/work/QuarnWrk.h"

#include <memory>

namespace {

// The work's "none" values are the expression track's.
LONG ExpCh(DWORD ch)
{
    return ch == CQuarnWrkTrk::kNoCh || ch == CQuarnWrkTrk::kNoChAlt ? CQuarnExpTrk::kNoCh : static_cast<LONG>(ch);
}

LONG ExpPort(DWORD port) { return port == CQuarnWrkTrk::kNoPort ? CQuarnExpTrk::kNoPort : static_cast<LONG>(port); }

} // namespace

int CQuarnLoadMgrExp::CheckExp()
{
    CQuarnWrk* wrk = GetWrk();
    if (!wrk || !m_pExp)
        return 1;
    for (CQuarnWrkTrk* wrkTrk : *wrk->GetTrkList()) {
        for (CQuarnWrkBlk* wrkBlk : *wrkTrk->GetBlkList()) {
            CQuarnExpTrk* trk = m_pExp->Get(wrkTrk->GetTrkNo());
            if (!trk) {
                auto made = std::make_unique<CQuarnExpTrk>(m_pExp, wrkTrk->GetTrkNo(), ExpCh(wrkTrk->GetCh()),
                                                           ExpPort(wrkTrk->GetPort()));
                made->SetWrkTrk(wrkTrk);
                trk = made.get();
                m_pExp->AddTail(std::move(made));
            }
            if (!trk->Get(wrkBlk->GetBlkNo())) {
                auto made = std::make_unique<CQuarnExpBlk>(trk, wrkBlk->GetBlkNo());
                made->SetWrkBlk(wrkBlk);
                trk->AddTail(std::move(made));
            }
        }
    }
    return 0;
}
