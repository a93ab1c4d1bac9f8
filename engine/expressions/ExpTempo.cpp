/*
 * Turns the stored parameters of the tempo expressions into a block and a time or range, and has
 * CQuarnWrkUtil change the tempo events there. The single-position forms go through AtTypedPlace,
 * which finds the place and then runs the form's own step. The curve works out both its ends
 * itself, while fermatas and breaths take theirs from the matched notes and meet in SlowDown. A
 * nonzero code from a helper is passed up as the result in most paths, and changes made before a
 * failure are not undone here.
 */
#include "engine/expressions/ExpTempo.h"

#include "engine/work/QuarnWrk.h"
#include "engine/work/QuarnWrkUtil.h"

// --- Base ---

CQuarnExpTempo::CQuarnExpTempo(CQuarnExpBlk* pOwner, DWORD evntNo, BYTE type, const CQuarnMeas* pMeas)
    : CQuarnExpMatched(pOwner, evntNo), m_byType(type)
{
    if (pMeas)
        m_meas = *pMeas;
    SetEvntType(kTypeMeas);
}

CQuarnExpTempo::CQuarnExpTempo(CQuarnExpBlk* pOwner, DWORD evntNo, BYTE type, LONGLONG time)
    : CQuarnExpMatched(pOwner, evntNo), m_byType(type), m_llTime(time)
{
    SetEvntType(kTypeTime);
}

bool CQuarnExpTempo::GetOwnBlk(CQuarnWrk** ppWrk, CQuarnWrkBlk** ppBlk) const
{
    *ppBlk = GetOwner() ? GetMidWrkBlk(0) : nullptr;
    *ppWrk = *ppBlk ? (*ppBlk)->GetWrk() : nullptr;
    // Testing the work alone is enough, because it stays null whenever the block is null.
    return *ppWrk != nullptr;
}

int CQuarnExpTempo::GetTypedPlace(CQuarnWrk** ppWrk, CQuarnWrkBlk** ppBlk, LONGLONG* pTime) const
{
    if (!GetOwnBlk(ppWrk, ppBlk) || m_byType > 2)
        return 1;
    if (GetEvntType() == kTypeMeas) {
        // Mode 0 only turns the measure position into ticks, so both event types reach the move by
        // Type below in the same form.
        if (const int r = CQuarnWrkUtil::GetTime(*ppWrk, 0, &m_meas, pTime))
            return r;
    } else {
        *pTime = m_llTime;
    }
    return m_byType == 0 ? 0 : CQuarnWrkUtil::GetTime(*ppWrk, m_byType, pTime);
}

// --- At a position ---

int CQuarnExpTempoAbs::ConvToWrk()
{
    if (m_wTickPerBeat == 0 || m_wTempo == 0)
        return 1;
    return AtTypedPlace([this](CQuarnWrk* wrk, CQuarnWrkBlk* blk, LONGLONG t) {
        return CQuarnWrkUtil::TempoAbs(wrk, blk, t, m_wTickPerBeat, m_wTempo);
    });
}

int CQuarnExpTempoAbsRel::ConvToWrk()
{
    // The utility takes exactly (work, block, time) and the expression has no parameter of its own
    // to check, so it is passed without a wrapper.
    return AtTypedPlace(CQuarnWrkUtil::TempoAbsRel);
}

int CQuarnExpTempoRelFix::ConvToWrk()
{
    if (m_wMag == 0)
        return 1;
    return AtTypedPlace([this](CQuarnWrk* wrk, CQuarnWrkBlk* blk, LONGLONG t) {
        return CQuarnWrkUtil::TempoRelFix(wrk, blk, t, m_wMag);
    });
}

// --- Over a range ---

CQuarnExpTempoRel::CQuarnExpTempoRel(CQuarnExpBlk* pOwner, DWORD evntNo, BYTE type, const CQuarnMeas* pMeas,
                                     const CQuarnMeas* pEndMeas, WORD startMag)
    : CQuarnExpTempo(pOwner, evntNo, type, pMeas), m_wStartMag(startMag)
{
    if (pEndMeas)
        m_endMeas = *pEndMeas;
}

CQuarnExpTempoRel::CQuarnExpTempoRel(CQuarnExpBlk* pOwner, DWORD evntNo, BYTE type, const CQuarnMeas* pMeas,
                                     LONGLONG timeW, WORD startMag)
    : CQuarnExpTempo(pOwner, evntNo, type, pMeas), m_llTimeW(timeW), m_wStartMag(startMag)
{
    // Must follow the base constructor, which has just set the measure type; with this value
    // ConvToWrk takes the end from TimeW and not from EndMeas.
    SetEvntType(kTypeTime);
}

CQuarnExpTempoRel::CQuarnExpTempoRel(CQuarnExpBlk* pOwner, DWORD evntNo, BYTE type, LONGLONG time, LONGLONG timeW,
                                     WORD startMag)
    : CQuarnExpTempo(pOwner, evntNo, type, time), m_llTimeW(timeW), m_wStartMag(startMag)
{
    SetEvntType(kTypeTimeW);
}

int CQuarnExpTempoRelCrv::ConvToWrk()
{
    CQuarnWrk* wrk = nullptr;
    CQuarnWrkBlk* blk = nullptr;
    if (GetType() > 2 || !GetOwnBlk(&wrk, &blk))
        return 1;
    if (m_wDevide == 0 || GetStartMag() == 0 || m_wEndMag == 0)
        return 1;
    LONGLONG start = 0, end = 0;
    switch (GetEvntType()) {
    case kTypeMeas:
        if (const int r = CQuarnWrkUtil::GetTime(wrk, GetType(), &GetMeas(), &start))
            return r;
        if (const int r = CQuarnWrkUtil::GetTime(wrk, 0, &GetEndMeas(), &end))
            return r;
        break;
    case kTypeTime:
        if (const int r = CQuarnWrkUtil::GetTime(wrk, GetType(), &GetMeas(), &start))
            return r;
        // The width counts from the moved start, so the range keeps its length: a start moved from
        // 1000 to 960 with a width of 480 ends at 1440.
        end = start + GetTimeW();
        break;
    case kTypeTimeW: {
        // A time that cannot be moved stays where it is.
        LONGLONG moved = GetTime();
        // Unlike in GetTypedPlace, a failed move is no error here. The call works on a copy, so
        // whatever it leaves there on failure is dropped.
        start = CQuarnWrkUtil::GetTime(wrk, GetType(), &moved) == 0 ? moved : GetTime();
        end = start + GetTimeW();
        break;
    }
    default:
        // An event type outside these three gives no range; it counts as success and changes
        // nothing.
        return 0;
    }
    return CQuarnWrkUtil::CreTempoRelCrv(wrk, blk, start, end, GetStartMag(), m_wEndMag, m_cCurve, m_wDevide);
}

// --- Fermatas and breaths ---

CQuarnExpTempoArea::CQuarnExpTempoArea(CQuarnExpBlk* pOwner, DWORD evntNo, BYTE type, CQuarnExpEvntsIn pSrc,
                                       WORD mag, DWORD length)
    : CQuarnExpTempo(pOwner, evntNo, type, nullptr), m_wMag(mag), m_ulLength(length)
{
    CopyEvntList(pSrc);
}

int CQuarnExpTempoArea::SlowDown(LONGLONG start, LONGLONG end)
{
    CQuarnWrk* wrk = nullptr;
    CQuarnWrkBlk* blk = nullptr;
    if (!GetOwnBlk(&wrk, &blk))
        return 1;
    return CQuarnWrkUtil::TempoRelAreaFix(wrk, blk, start, end, m_wMag);
}

int CQuarnExpTempoFermata::ConvToWrk()
{
    if (GetMag() == 0 || !HasEvnts())
        return 1;
    int result = 1;
    for (const CQuarnWrkEvnt* e : *GetWrkEvntList()) {
        if (!e || GetType() > 1)
            continue;
        const LONGLONG start = e->GetTime();
        // For a note at 960 with a gate time of 480, a FermataTime of 240 gives 960 to 1200 under
        // Type 0, while Type 1 gives 960 to 1440.
        result = CreWrkTempoFermata(start, start + (GetType() == 0 ? LONGLONG{GetFermataTime()} : e->GetGateTime()));
    }
    return result;
}

int CQuarnExpTempoBreath::ConvToWrk()
{
    if (GetMag() == 0 || !HasEvnts())
        return 1;
    // Starts as success, unlike the fermata walk; once an empty entry has set it to 1, later good
    // notes do not set it back.
    int result = 0;
    for (const CQuarnWrkEvnt* e : *GetWrkEvntList()) {
        if (!e) {
            result = 1;
            continue;
        }
        if (const int r = CreWrkTempoBreath(e))
            return r;
    }
    return result;
}

int CQuarnExpTempoBreath::CreWrkTempoBreath(const CQuarnWrkEvnt* pNote)
{
    CQuarnWrk* wrk = nullptr;
    CQuarnWrkBlk* blk = nullptr;
    if (!GetOwnBlk(&wrk, &blk))
        return 1;
    const LONGLONG start = pNote->GetTime() + pNote->GetGateTime();
    // Starts at the note's end because the calls for Types 1 and 2 take it as input and write
    // their answer back into it. Under Type 0, a note at 960 with gate time 480 and a BreathTime
    // of 120 gives 1440 to 1560.
    LONGLONG end = start;
    switch (GetType()) {
    case 0: end = start + GetBreathTime(); break;
    case 1:
        if (const int r = CQuarnWrkUtil::GetTime(wrk, 3, &end))
            return r;
        break;
    case 2:
        if (const int r = CQuarnWrkUtil::GetTime(wrk, 4, &end))
            return r;
        break;
    // Fails at the first note and so ends the walk, where the fermata form passes over a note of
    // an unknown Type.
    default: return 1;
    }
    return CreWrkTempoBreath(start, end);
}
