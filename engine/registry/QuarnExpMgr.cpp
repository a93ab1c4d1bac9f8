/*
 * Turns the work, the mid work and the expression tree into text lists, finds where a work block
 * lies in the mid work, and steps the conversion block through its passes. Listings clear the
 * output, resolve indexes from tree to track to block, and leave the text to the object reached.
 * The conversion steps share one block: SortExp or ReLinkExp fills it, and the ConvToWrk passes
 * then work on what it holds. Results are 0 for success and nonzero for failure, and a missing
 * object gives 1.
 */
#include "engine/registry/QuarnExpMgr.h"

#include "engine/expressions/QuarnExp.h"
#include "engine/expressions/QuarnPasn.h"
#include "engine/registry/QuarnExpUtil.h"
#include "engine/work/QuarnWrk.h"

#include <limits>

namespace {

// The listing of a work: whole, one track, or one block.
int WrkText(const CQuarnWrk* wrk, int trkIndex, int blkIndex, CExStringList& list, UINT optA, int optB)
{
    // Cleared before the checks, so a bad index leaves an empty list, not the text of an earlier
    // call.
    list.clear();
    if (!wrk || trkIndex < 0)
        return 1;
    const CQuarnWrkTrk* trk = wrk->Get(trkIndex);
    if (!trk)
        return 1;
    if (blkIndex < 0)
        return trk->GetStrList(list, optA, optB);
    const CQuarnWrkBlk* blk = trk->Get(blkIndex);
    return blk ? blk->GetStrList(list, optA, optB) : 1;
}

// The largest LONG fits a UINT unchanged; both mid listings pass it, so whole and partial listings
// use the same option.
constexpr UINT kMidOptA = std::numeric_limits<LONG>::max();

} // namespace

CQuarnExpMgr::CQuarnExpMgr(CQuarnWrk* wrk, CQuarnExp* exp, CQuarnExpBlk* convBlk, IQuarnPasn* pasn, CQuarnWrk* midWrk)
    : m_pWrk(wrk), m_pExp(exp), m_pConvBlk(convBlk), m_pMidWrk(midWrk), m_pPasn(pasn)
{
    // Copying and listing expressions go through the installed tables, so they must be in place
    // before a method here runs.
    CQuarnExpUtil::Register();
}

// --- Listings ---

int CQuarnExpMgr::GetWrkStrList(CExStringList& list, UINT optA, int optB) const
{
    list.clear();
    return m_pWrk ? m_pWrk->GetStrList(list, optA, optB) : 1;
}

int CQuarnExpMgr::GetWrkStrList(int trkIndex, int blkIndex, CExStringList& list, UINT optA, int optB) const
{
    return WrkText(m_pWrk, trkIndex, blkIndex, list, optA, optB);
}

int CQuarnExpMgr::GetMidStrList(CExStringList& list) const
{
    list.clear();
    return m_pMidWrk ? m_pMidWrk->GetStrList(list, kMidOptA, 0) : 1;
}

int CQuarnExpMgr::GetMidStrList(int trkIndex, int blkIndex, CExStringList& list) const
{
    return WrkText(m_pMidWrk, trkIndex, blkIndex, list, kMidOptA, 0);
}

int CQuarnExpMgr::GetExpStrList(CExStringList& list) const
{
    list.clear();
    return m_pExp ? m_pExp->GetStrList(list) : 1;
}

int CQuarnExpMgr::GetExpStrList(int trkIndex, int blkIndex, CExStringList& list) const
{
    list.clear();
    if (!m_pExp || trkIndex < 0)
        return 1;
    const CQuarnExpTrk* trk = m_pExp->Get(trkIndex);
    if (!trk)
        return 1;
    if (blkIndex < 0)
        return trk->GetStrList(list);
    const CQuarnExpBlk* blk = trk->Get(blkIndex);
    return blk ? blk->GetStrList(list) : 1;
}

int CQuarnExpMgr::GetMidTrkBlkNo(int trkIndex, int blkIndex, std::vector<int>* trkIndexes,
                                 std::vector<int>* blkIndexes) const
{
    if (!trkIndexes || !blkIndexes)
        return 1;
    trkIndexes->clear();
    blkIndexes->clear();
    const CQuarnWrkTrk* trk = m_pWrk && m_pMidWrk && trkIndex >= 0 ? m_pWrk->Get(trkIndex) : nullptr;
    if (!trk)
        return 1;
    // The two works are matched by track number, not by index, because a track may sit at another
    // index in the mid work.
    const int midTrkIndex = m_pMidWrk->GetOrigTrkIndex(trk->GetTrkNo());
    if (midTrkIndex < 0)
        return 1;
    // Stored before the mid block is looked up: a negative or unmatched block index still yields
    // this one pair and 0.
    trkIndexes->push_back(midTrkIndex);
    blkIndexes->push_back(blkIndex);
    const CQuarnWrkTrk* midTrk = m_pMidWrk->Get(midTrkIndex);
    const CQuarnWrkBlk* midBlk = m_pPasn && blkIndex >= 0 && midTrk ? midTrk->Get(blkIndex) : nullptr;
    if (!midBlk)
        return 0;
    std::vector<CQuarnWrkBlk*> related;
    m_pPasn->GetWrkBlkArray(midBlk, &related);
    // The count includes entry 0, so 16 entries pass and 17 return 1, with the first pair already
    // stored.
    if (related.size() > static_cast<size_t>(kMaxRelated))
        return 1;
    // Starts at 1 because entry 0 stands for the block itself, whose pair is stored above; 3
    // entries give at most 3 pairs.
    for (size_t i = 1; i < related.size(); ++i) {
        const CQuarnWrkBlk* blk = related[i];
        const CQuarnWrkTrk* owner = blk ? blk->GetOwner() : nullptr;
        if (!owner)
            continue;
        trkIndexes->push_back(m_pMidWrk->GetIndex(owner));
        blkIndexes->push_back(owner->GetIndex(blk));
    }
    return 0;
}

int CQuarnExpMgr::GetMidTrkBlkPos(int trkIndex, int blkIndex, std::vector<POSITION>* trkPos,
                                  std::vector<POSITION>* blkPos) const
{
    if (!trkPos || !blkPos)
        return 1;
    trkPos->clear();
    blkPos->clear();
    const CQuarnWrkTrk* trk = m_pWrk && trkIndex >= 0 && blkIndex >= 0 ? m_pWrk->Get(trkIndex) : nullptr;
    const CQuarnWrkBlk* blk = trk ? trk->Get(blkIndex) : nullptr;
    if (!blk || blk->GetPosArray()->empty())
        return 1;
    int result = 1;
    for (const auto& entry : *blk->GetPosArray()) {
        // Reset for each entry, so a null entry cannot repeat the positions of the one before.
        POSITION t = nullptr, b = nullptr;
        if (entry)
            entry->Get(&t, &b, nullptr);
        // Half-filled pairs are dropped, which keeps both vectors the same length; one full pair
        // is enough for 0.
        if (t && b) {
            trkPos->push_back(t);
            blkPos->push_back(b);
            result = 0;
        }
    }
    return result;
}

// --- The conversion ---

int CQuarnExpMgr::Gather()
{
    // Checks the mid work too, although the copy does not use it, so that both callers can go on
    // without null checks of their own.
    if (!m_pExp || !m_pConvBlk || !m_pMidWrk)
        return 1;
    return m_pExp->CopyExp(m_pConvBlk);
}

int CQuarnExpMgr::SortExp(const CExStringList& classNames)
{
    if (const int r = Gather())
        return r;
    return m_pConvBlk->SortExp(classNames, m_pMidWrk);
}

int CQuarnExpMgr::ReLinkExp()
{
    if (const int r = Gather())
        return r;
    return m_pConvBlk->ReLinkExp(m_pMidWrk);
}

int CQuarnExpMgr::ConvToWrk()
{
    // Runs before the block is checked, so the mid work's events are renumbered even when the call
    // then returns 1.
    if (m_pMidWrk)
        m_pMidWrk->ChangeEvntNo(1);
    if (!m_pConvBlk)
        return 1;
    // The block receives the progress target only here, so SetProcDialog must be called before
    // this pass to take effect.
    m_pConvBlk->SetProcDialog(m_pProc);
    return m_pConvBlk->ConvToWrk();
}

int CQuarnExpMgr::ConvToWrkCombine() { return m_pConvBlk ? m_pConvBlk->ConvToWrkCombine() : 1; }
int CQuarnExpMgr::ConvToWrk2() { return m_pConvBlk ? m_pConvBlk->ConvToWrk2() : 1; }
int CQuarnExpMgr::ConvToWrk3() { return m_pConvBlk ? m_pConvBlk->ConvToWrk3() : 1; }

int CQuarnExpMgr::GetSortExpEvntNum() const { return m_pConvBlk ? m_pConvBlk->GetCount() : 0; }
