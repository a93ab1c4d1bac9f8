/*
 * Turns a run of matched notes into one sounding note, by pitch bend or by lengthening. The
 * combine step checks the run, then hands MergeRun a callback that joins one pair, picked by the
 * keep mode; the steps inside it share their state through m_merge. ConvToWrk2 has to come later
 * and read the same Type, as it deletes the notes the merge absorbed.
 */
#include "engine/expressions/ExpLegato.h"

#include "engine/work/QuarnWrk.h"
#include "engine/work/QuarnWrkUtil.h"

namespace {

// Keep-last mode (bit 0) and whether the velocity step runs (bit 1: set
// in keep-first mode, clear in keep-last mode).
bool KeepLast(BYTE type)
{
    return type & 1;
}

bool Velo(BYTE type)
{
    // By the low two bits, types 1 and 2 run the velocity step, and types 0 and 3 do not.
    return KeepLast(type) ? !(type & 2) : (type & 2) != 0;
}

} // namespace

int CQuarnExpArraySlurPb::ConvToWrkCombine()
{
    const bool keepLast = KeepLast(GetType());
    if (!(keepLast ? IsSameWrkBlkType1() : IsSameWrkBlkType0()))
        return 1;
    CQuarnWrkBlk* blk = GetEvntWrkBlk();
    CQuarnWrk* wrk = blk ? blk->GetWrk() : nullptr;
    return m_merge.MergeRun(blk, GetWrkEvntList(), keepLast, Velo(GetType()), [&](CQuarnWrkEvnt* a, CQuarnWrkEvnt* b) {
        return keepLast ? m_merge.CreWrkPitchType1Twin(wrk, blk, a, b) : m_merge.CreWrkPitchType0Twin(wrk, blk, a, b);
    });
}

int CQuarnExpArraySlurPb::ConvToWrk2()
{
    if (GetError())
        return 0;
    return CQuarnExpMerge::DelWrkNote(GetEvntWrkBlk(), GetWrkEvntList(), KeepLast(GetType()));
}

int CQuarnExpArrayTie::ConvToWrkCombine()
{
    CQuarnWrkBlk* blk = GetEvntWrkBlk();
    const CQuarnWrk* wrk = blk ? blk->GetWrk() : nullptr;
    const CQuarnWrkEvntList* evnts = GetWrkEvntList() ? &GetWrkEvntList()->Get() : nullptr;
    if (!wrk || CQuarnWrkUtil::CheckAllNoteEvnt(wrk, evnts))
        return 1;
    // Any nonzero check refuses the run before merging starts. Type 4 skips only the key test,
    // type 12 this one and the block test.
    if (!(GetType() & 4) && CQuarnWrkUtil::CheckSameNoteNo(wrk, evnts))
        return 1;
    if (!(GetType() & 8) && CQuarnWrkUtil::CheckSameBlk(wrk, evnts))
        return 1;
    const bool keepLast = KeepLast(GetType());
    return m_merge.MergeRun(blk, GetWrkEvntList(), keepLast, Velo(GetType()), [&](CQuarnWrkEvnt* a, CQuarnWrkEvnt* b) {
        return keepLast ? CreWrkTieType1Twin(wrk, a, b) : CreWrkTieType0Twin(wrk, a, b);
    });
}

int CQuarnExpArrayTie::ConvToWrk2()
{
    if (GetError())
        return 0;
    return CQuarnExpMerge::DelWrkNote(GetEvntWrkBlk(), GetWrkEvntList(), KeepLast(GetType()));
}

int CQuarnExpArrayTie::CreWrkTieType0Twin(const CQuarnWrk* pWrk, CQuarnWrkEvnt* pA, CQuarnWrkEvnt* pB)
{
    if (const int r = m_merge.SetRefEvntList(pWrk))
        return r;
    // The first root grows before SetPrsEvntList; the keep-last twin grows its root after that
    // call, so the order differs by mode.
    m_merge.GrowFirstRoot();
    const int r = m_merge.SetPrsEvntList(pWrk);
    return r ? r : m_merge.ResetRefEvntList0(pWrk, pA, pB);
}

int CQuarnExpArrayTie::CreWrkTieType1Twin(const CQuarnWrk* pWrk, CQuarnWrkEvnt* pA, CQuarnWrkEvnt* pB)
{
    int r = m_merge.SetRefEvntList(pWrk);
    r = r ? r : m_merge.SetPrsEvntList(pWrk);
    if (r)
        return r;
    m_merge.GrowLastRoot();
    return m_merge.ResetRefEvntList1(pWrk, pA, pB);
}
