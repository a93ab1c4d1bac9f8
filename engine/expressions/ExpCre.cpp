#include "engine/expressions/ExpCre.h"

#include "engine/expressions/QuarnPasn.h"
#include "engine/expressions/QuarnPasnCommon.h"
#include "engine/work/QuarnWrk.h"
#include "engine/work/QuarnWrkUtil.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

// Whether the block is one the expressions made for a layer: an entry after
// the first of a part's record, or a block of the common record.
bool IsLayerBlk(const IQuarnPasn* pasn, const CQuarnWrkBlk* blk)
{
    if (!pasn || !blk)
        return false;
    CQuarnPasnData* rec = nullptr;
    if (pasn->Get(blk, &rec) == 0 && rec && rec->Get(0) != blk)
        return true;
    const CQuarnPasnCommon* common = pasn->GetCommon();
    for (int i = 0; common && i < common->GetCount(); ++i)
        if (common->Get(i) == blk)
            return true;
    return false;
}

} // namespace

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
    // The part's own tracks, the master's and one per string where the
    // strings were separated: every track but the layer tracks that the
    // expressions have made, which the passes append behind them. A string
    // with no track of its own plays on the last of them, never on a layer
    // track that happens to stand at its place: such a note played with the
    // layer's voice (a buzz or a fret noise) and, written before the layer's
    // first note, on its channel before the layer's voice was set.
    const IQuarnPasn* pasn = GetPasnData() ? GetPasnData()->GetOwner() : nullptr;
    std::vector<const CQuarnWrkTrk*> parts;
    for (const CQuarnWrkTrk* t : *wrk->GetTrkList()) {
        if (!t)
            return 1;
        if (!IsLayerBlk(pasn, t->Get(0)))
            parts.push_back(t);
    }
    if (parts.empty())
        return 1;
    const size_t index = std::min(size_t{m_byGen} + 1, parts.size() - 1);
    CQuarnWrkBlk* blk = parts[index]->Get(0);
    if (!blk)
        return 1;
    return CreNoteIn(blk, pEvnt);
}
