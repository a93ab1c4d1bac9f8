/*
 * Computes new gate times and writes them back into the work's events. The base class walks the
 * matched events and hands them to the virtual DurWrkNote, so Abs, Rel, Rel2 and Bp supply only
 * the arithmetic for one event. CQuarnExpDurAll replaces the walk as well and picks its events by
 * time from a work block. The two beat-unit classes share BeatUnitRule.
 */
#include "engine/expressions/ExpDur.h"

#include "engine/work/QuarnWrk.h"
#include "engine/work/QuarnWrkUtil.h"

#include <cstdint>

void CQuarnExpDur::ReportFailure() { ReportStage1("音符ﾃﾞｰﾀ・ｲﾍﾞﾝﾄ編集中にｴﾗｰが発生しました。", "ConvToWrk"); }

int CQuarnExpDur::ConvToWrk()
{
    const int result = EachEvnt([this](CQuarnWrkEvnt* e) { return DurWrkNote(e); });
    if (result)
        ReportFailure();
    return result;
}

// The products are formed in floating point and cut toward zero, which
// gives the integers of an integer division for every value that occurs.
LONGLONG CQuarnExpDur::BeatUnitRule(LONGLONG gate, DWORD beatUnit, WORD mag)
{
    // Signed, because a Mag above 100 makes it negative and a long note then grows. With beat unit
    // 480 and Mag 80, gate 600 loses 96 and becomes 504, while gate 400 becomes 320.
    const LONG keep = 100 - LONG{mag};
    LONGLONG out = 0;
    if (gate > LONGLONG{beatUnit})
        out = gate - static_cast<LONGLONG>(double(keep) * double(beatUnit) * 0.01);
    else
        out = static_cast<LONGLONG>(double(mag) * double(gate) * 0.01);
    // Only a negative gate can end below 0: in the first branch the cut is at most one beat unit,
    // and the gate is longer than that.
    return out < 0 ? 0 : out;
}

int CQuarnExpDurAbs::DurWrkNote(CQuarnWrkEvnt* pEvnt)
{
    if (!pEvnt)
        return 1;
    pEvnt->SetGateTime(m_ulDur);
    return 0;
}

int CQuarnExpDurRel::DurWrkNote(CQuarnWrkEvnt* pEvnt)
{
    if (!pEvnt)
        return 1;
    // Mag 100 gives exactly 1024, which the shift by 10 undoes, so a gate time of 480 stays 480.
    const auto factor = static_cast<uint32_t>(m_wMag * 10.24 + 0.5);
    // The product wraps in 32 bits and is shifted as a signed value.
    const auto low = static_cast<uint32_t>(static_cast<uint64_t>(pEvnt->GetGateTime()) * factor);
    pEvnt->SetGateTime(static_cast<int32_t>(low) >> 10);
    return 0;
}

int CQuarnExpDurRel2::DurWrkNote(CQuarnWrkEvnt* pEvnt)
{
    if (!pEvnt)
        return 1;
    const auto low = static_cast<int32_t>(static_cast<uint32_t>(pEvnt->GetGateTime()));
    const auto sum = static_cast<int32_t>(static_cast<uint32_t>(low) + static_cast<uint32_t>(m_iAdd));
    // Gate 100 with Add -150 sums to -50 and is stored as 0.
    pEvnt->SetGateTime(sum < 0 ? 0 : sum);
    return 0;
}

int CQuarnExpDurBp::DurWrkNote(CQuarnWrkEvnt* pEvnt)
{
    if (!pEvnt)
        return 1;
    pEvnt->SetGateTime(BeatUnitRule(pEvnt->GetGateTime(), m_ulBeatUnit, m_wMag));
    return 0;
}

CQuarnExpDurAll::CQuarnExpDurAll(CQuarnExpBlk* pOwner, DWORD evntNo, const CQuarnMeas* pMeas,
                                 const CQuarnMeas* pEndMeas, DWORD beatUnit, WORD mag)
    : CQuarnExpDur(pOwner, evntNo), m_ulBeatUnit(beatUnit), m_wMag(mag)
{
    if (pMeas)
        m_meas = *pMeas;
    if (pEndMeas)
        m_endMeas = *pEndMeas;
}

int CQuarnExpDurAll::DurWrkNote(CQuarnWrkEvnt* pEvnt)
{
    if (!pEvnt)
        return 1;
    pEvnt->SetGateTime(BeatUnitRule(pEvnt->GetGateTime(), m_ulBeatUnit, m_wMag));
    return 0;
}

int CQuarnExpDurAll::ConvToWrk()
{
    CQuarnWrkBlk* blk = GetMidWrkBlk(0);
    const CQuarnWrk* wrk = blk ? blk->GetWrk() : nullptr;
    if (!wrk) {
        ReportFailure();
        return 1;
    }
    LONGLONG start = 0, end = 0;
    if (const int r = CQuarnWrkUtil::GetTime(wrk, 0, &m_meas, &start))
        return r;
    if (const int r = CQuarnWrkUtil::GetTime(wrk, 0, &m_endMeas, &end))
        return r;
    // An end time before the start matches no note, and the answer is still 0.
    for (CQuarnWrkEvnt* e : *blk->GetEvntList())
        if (e->GetStatus() == 0x90 && start <= e->GetTime() && e->GetTime() <= end)
            if (const int r = DurWrkNote(e))
                return r;
    return 0;
}
