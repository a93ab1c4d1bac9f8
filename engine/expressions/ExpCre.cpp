#include "engine/expressions/ExpCre.h"

#include "engine/work/QuarnWrk.h"
#include "engine/work/QuarnWrkUtil.h"

#include <algorithm>
#include <cstdint>

int CQuarnExpCreNote::ConvToWrk()
{
    const int result = EachEvnt([this](CQuarnWrkEvnt* e) { return CreWrkNote(e); });
    if (result)
        ReportStage1("操作ﾃﾞｰﾀ・ｲﾍﾞﾝﾄ作成中にｴﾗｰが発生しました。", "ConvToWrk");
    return result;
}

LONGLONG CQuarnExpCreNote::NoteTime(const CQuarnWrkEvnt* pEvnt) const
{
    const auto low = static_cast<uint32_t>(pEvnt->GetTime());
    const auto sum = static_cast<int32_t>(low + static_cast<uint32_t>(m_iTime));
    return sum < 0 ? 0 : sum;
}

int CQuarnExpCreNote::CreNoteIn(CQuarnWrkBlk* pBlk, const CQuarnWrkEvnt* pEvnt) const
{
    return CQuarnWrkUtil::CreNoteTime(pBlk->GetWrk(), pBlk, NoteTime(pEvnt), m_byKey, m_byVelo, m_ulDur);
}

int CQuarnExpCreNote::CreWrkNote(CQuarnWrkEvnt* pEvnt)
{
    CQuarnWrkBlk* blk = pEvnt ? pEvnt->GetOwner() : nullptr;
    if (!blk || !blk->GetWrk())
        return 1;
    return CreNoteIn(blk, pEvnt);
}

int CQuarnExpCreNote2::CreWrkNote(CQuarnWrkEvnt* pEvnt)
{
    CQuarnWrkBlk* own = pEvnt ? pEvnt->GetOwner() : nullptr;
    const CQuarnWrk* wrk = own ? own->GetWrk() : nullptr;
    if (!wrk || wrk->GetCount() == 0)
        return 1;
    const int index = std::min(int{m_byGen} + 1, wrk->GetCount() - 1);
    const CQuarnWrkTrk* trk = wrk->Get(index);
    CQuarnWrkBlk* blk = trk ? trk->Get(0) : nullptr;
    if (!blk)
        return 1;
    return CreNoteIn(blk, pEvnt);
}
