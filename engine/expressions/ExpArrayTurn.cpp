/*
 * Replaces one note with a turn that fills its whole length. Each numbered class hands
 * ConvToWrkTurn one of three offer tables and a flag for diatonic neighbours; the figure is chosen
 * by Type, and CreWrkTurn then works out the three keys and has the figure played. Unlike the
 * trill, all keys are settled once, at the note's start.
 */
#include "engine/expressions/ExpArrayTurn.h"

#include "engine/expressions/QuarnExpMadeNotes.h"
#include "engine/work/QuarnWrk.h"
#include "engine/work/QuarnWrkUtil.h"

#include <algorithm>
#include <cstdint>

namespace {

using U = CQuarnWrkUtil;

BYTE ClampTurnKey(LONG v) { return static_cast<BYTE>(std::clamp<LONG>(v, 0, 127)); }

} // namespace

// The first number of a figure is the sum of its part lengths. Type 2 cuts a gate of 480 into 8
// parts of 60: M, U, M and L take 60 each and the last M 240.
const CQuarnExpArrayTurn::Offer CQuarnExpArrayTurn::kOffers14[4] = {
    {0, {5, "MUMLM", {1, 1, 1, 1, 1}}},
    {1, {4, "UMLM", {1, 1, 1, 1}}},
    {2, {8, "MUMLM", {1, 1, 1, 1, 4}}},
    {4, {12, "UMLM", {1, 1, 1, 9}}},
};

const CQuarnExpArrayTurn::Offer CQuarnExpArrayTurn::kOffers25[3] = {
    {0, {6, "MUMLM", {1, 1, 1, 1, 2}}},
    {1, {9, "MUMLM", {3, 1, 1, 1, 3}}},
    {2, {12, "MUMLM", {5, 1, 1, 1, 4}}},
};

const CQuarnExpArrayTurn::Offer CQuarnExpArrayTurn::kOffers36[2] = {
    {0, {8, "MLMUM", {4, 1, 1, 1, 1}}},
    {1, {8, "MUMLM", {4, 1, 1, 1, 1}}},
};

int CQuarnExpArrayTurn::CreWrkEvntInfo(const CQuarnWrkEvnt* pEvnt, BYTE* pKey, LONGLONG* pTime, LONGLONG* pGate,
                                       BYTE* pVelo)
{
    if (!pEvnt || pEvnt->GetStatus() != 0x90)
        return 1;
    *pKey = pEvnt->GetPost1();
    *pTime = static_cast<uint32_t>(pEvnt->GetTime());
    *pGate = static_cast<uint32_t>(pEvnt->GetGateTime());
    *pVelo = pEvnt->GetPost2();
    return 0;
}

int CQuarnExpArrayTurn::ConvToWrkTurn(std::span<const Offer> offers, bool bDiatonic)
{
    CQuarnWrkBlk* blk = GetOwner() ? GetMidWrkBlk(0) : nullptr;
    CQuarnWrk* wrk = blk ? blk->GetWrk() : nullptr;
    if (!wrk || !GetFirstEvnt())
        return 1;
    // Matched on the type field, not the position: type 4 stands at index 3, and type 3 is not
    // offered.
    const auto offer = std::find_if(offers.begin(), offers.end(), [&](const Offer& o) { return o.type == m_byType; });
    if (offer == offers.end()) {
        ReportStage1("未対応のﾀｰﾝﾊﾟﾀｰﾝを指定しています。", "ConvToWrk",
                     CExString("ﾀｰﾝﾊﾟﾀｰﾝ = ") + std::to_string(m_byType));
        return 1;
    }
    CQuarnExpMadeNotes made(wrk, blk);
    const int r = made.Keep(CreWrkTurn(wrk, blk, offer->figure, bDiatonic));
    if (r)
        ReportStage1("ﾀｰﾝﾊﾟﾀｰﾝ作成中にｴﾗｰが発生しました。",
                     ("ConvToWrk -> CreWrkTurnType" + std::to_string(m_byType)).c_str(),
                     CExString("１つ上の音階 = ") + std::to_string(m_cUpNote) + "  １つ下の音階 = " +
                         std::to_string(m_cDownNote));
    return r;
}

int CQuarnExpArrayTurn::CreWrkTurn(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, const CQuarnExpNoteFigure& figure,
                                   bool bDiatonic)
{
    BYTE key = 0, velo = 0;
    LONGLONG start = 0, gate = 0;
    if (const int r = CreWrkEvntInfo(GetFirstEvnt(), &key, &start, &gate, &velo))
        return r;
    // DownNote is added, so a lower neighbour needs a negative value: key 60 with -1 gives 59.
    CQuarnExpNoteFigure::Keys keys{key, ClampTurnKey(LONG{key} + m_cUpNote), ClampTurnKey(LONG{key} + m_cDownNote)};
    if (bDiatonic) {
        LONG up = key, down = key;
        if (const int r = U::GetDia1Note(pWrk, pBlk, 1, start, key, m_cTemp, m_cUpShift, 0, &up))
            return r;
        if (const int r = U::GetDia1Note(pWrk, pBlk, 0, start, key, m_cTemp, 0, m_cDownShift, &down))
            return r;
        // Replaces the semitone neighbours set above, so UpNote and DownNote have no effect on a
        // diatonic turn.
        keys.upper = ClampTurnKey(up);
        keys.lower = ClampTurnKey(down);
    }
    return figure.Make(pWrk, pBlk, start, gate, keys, velo);
}
