// The expression tree from the work: the tracks and blocks every work
// block needs, and the expressions of the binary records on work events.

#include "engine/expressions/QuarnExp.h"
#include "engine/registry/QuarnLoadMgrExp.h"
#include "engine/rules/QuarnRul.h"
#include "engine/work/QuarnErr.h"
#include "engine/work/QuarnPrmExp.h"
#include "engine/work/QuarnWrk.h"

#include <memory>
#include <string>

namespace {

// The work's "none" values are the expression track's.
LONG ExpCh(DWORD ch)
{
    return ch == CQuarnWrkTrk::kNoCh || ch == CQuarnWrkTrk::kNoChAlt ? CQuarnExpTrk::kNoCh : static_cast<LONG>(ch);
}

LONG ExpPort(DWORD port) { return port == CQuarnWrkTrk::kNoPort ? CQuarnExpTrk::kNoPort : static_cast<LONG>(port); }

// A new track of that number at the end of the tree with block 0, linked to
// the work track and its first block when given.
CQuarnExpBlk* AddTrkWithBlk(CQuarnExp* exp, DWORD trkNo, CQuarnWrkTrk* wrkTrk)
{
    auto trk = std::make_unique<CQuarnExpTrk>(exp, trkNo, 0, 0);
    trk->SetWrkTrk(wrkTrk);
    auto blk = std::make_unique<CQuarnExpBlk>(trk.get(), 0);
    blk->SetWrkBlk(wrkTrk ? wrkTrk->Get(0) : nullptr);
    CQuarnExpBlk* raw = blk.get();
    trk->AddTail(std::move(blk));
    exp->AddTail(std::move(trk));
    return raw;
}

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

int CQuarnLoadMgrExp::LoadExpByDat()
{
    CQuarnWrk* wrk = GetWrk();
    CQuarnRul* rul = GetRul();
    if (!m_pExp || !wrk || !rul)
        return 1;
    wrk->ResetAllEvntPos();
    rul->SetEvntCount(0);
    m_pExp->Clear();
    DWORD no = 0;
    int result = 0;
    const UINT sets = static_cast<UINT>(rul->GetCount());
    for (int master : {1, 0}) {
        CQuarnExpBlk* blk = AddTrkWithBlk(m_pExp, master ? 0 : 1, wrk->Get(master ? 0 : 1));
        for (UINT i = 0; i <= sets; ++i)
            result |= LoadExpByDat2(wrk, blk, i, &no, master);
    }
    return result;
}

int CQuarnLoadMgrExp::LoadExpByDat2(CQuarnWrk* wrk, CQuarnExpBlk* blk, UINT setIdx, DWORD* pNo, int master)
{
    if (!wrk || !blk || !pNo)
        return 1;
    int result = 0;
    bool first = true;
    for (CQuarnWrkTrk* trk : *wrk->GetTrkList()) {
        // The first work track is the master part's: only master texts.
        if (!first || master)
            result |= LoadExpByDatTrk(trk, blk, setIdx, pNo, master);
        first = false;
    }
    return result;
}

int CQuarnLoadMgrExp::LoadExpByDatTrk(CQuarnWrkTrk* trk, CQuarnExpBlk* blk, UINT setIdx, DWORD* pNo, int master)
{
    if (!trk || !blk || !pNo || trk->GetCount() == 0)
        return 1;
    int result = 0;
    for (const CQuarnWrkBlk* wrkBlk : *trk->GetBlkList())
        for (const CQuarnWrkEvnt* e : *wrkBlk->GetEvntList()) {
            const CQuarnPrmExp* rec =
                static_cast<int>(setIdx) < e->GetPrmExpArraySize() ? e->GetPrmExpArray(setIdx) : nullptr;
            if (!rec || rec->GetMaster() != (master ? 1 : 0))
                continue;
            for (const CQuarnDatExpEvnt* dat : rec->GetDatExpEvntList()) {
                const DWORD no = (*pNo)++;
                // A record without ID is that of a class without record
                // form (the labelled debug record): nothing to make.
                if (dat->GetLenID() != 0 && dat->LoadEvntSelf(blk, no)) {
                    CQuarnErr::Set("表現ﾃﾞｰﾀの読込み中にｴﾗｰが発生しました。", "CQuarnLoadMgr", "LoadExpByDatTrk",
                                   "指定したｲﾍﾞﾝﾄの内容に誤りがあります。 ｲﾍﾞﾝﾄ番号 = " + std::to_string(no));
                    result = 1;
                }
            }
        }
    return result;
}
