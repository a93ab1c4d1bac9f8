/*
 * Moves matched events in time, either all by one fixed shift or by warping note starts and ends
 * inside repeating groups of ticks. Swing and waltz each work out an origin for the groups and
 * hand it to WarpNotes, which calls back their own WarpOne for each end to be moved. The origin
 * has to be fixed before the walk, because the walk moves the very notes it is taken from.
 */
#include "engine/expressions/ExpTime.h"

#include "engine/work/QuarnWrk.h"
#include "engine/work/QuarnWrkUtil.h"

#include <algorithm>

int CQuarnExpTime::WarpNotes(LONGLONG origin, DWORD groupTime, bool bWarpOn, bool bWarpOff)
{
    if (groupTime == 0)
        return 1;
    // Stays 1 when the list holds only empty entries.
    int result = 1;
    for (CQuarnWrkEvnt* e : *GetWrkEvntList()) {
        if (!e)
            continue;
        const LONGLONG on = e->GetTime();
        const LONGLONG off = on + e->GetGateTime();
        // Each end gets its own group, since a note can end in a later one: with origin 0 and
        // groups of 480, a note from 400 to 1000 starts in the group at 0 and ends in the one at
        // 960.
        LONGLONG onGroup = 0, offGroup = 0, newOn = on, newOff = off;
        if (const int r = CQuarnWrkUtil::GetMathGroupTime(origin, groupTime, on, &onGroup))
            return r;
        if (const int r = CQuarnWrkUtil::GetMathGroupTime(origin, groupTime, off, &offGroup))
            return r;
        if (bWarpOn)
            if (const int r = WarpOne(onGroup, on, &newOn))
                return r;
        if (bWarpOff)
            if (const int r = WarpOne(offGroup, off, &newOff))
                return r;
        if ((result = CQuarnWrkUtil::ResetNoteOnOff(e, newOn, newOff)) != 0)
            return result;
    }
    return result;
}

// --- Shift ---

int CQuarnExpTimeSft::ConvToWrk()
{
    const int result = EachEvnt([this](CQuarnWrkEvnt* e) {
        const LONGLONG old = e->GetTime();
        const LONGLONG t = std::max<LONGLONG>(old + m_iTime, 0);
        e->SetTime(t, 1);
        if (CQuarnWrkBlk* blk = e->GetOwner())
            blk->Move(e);
        // The partner gets the shift that really happened, not m_iTime: an event at 100 shifted by
        // -240 stops at 0, so its partner moves by -100.
        if (CQuarnWrkEvnt* partner = e->GetProcWrkEvnt())
            partner->AddTimeShift(t - old);
        return 0;
    });
    if (result)
        ReportStage1("操作ﾃﾞｰﾀ・ｲﾍﾞﾝﾄ作成中にｴﾗｰが発生しました。", "ConvToWrk");
    return result;
}

// --- Swing ---

int CQuarnExpTimeSwing::ConvToWrk()
{
    // Bit 0 picks the origin, while bits 1 and 2 switch a warp off: Type 0 warps both ends, Type 2
    // only the note's end.
    return CreWrkSwingType01(m_byType & 1, (m_byType & 2) == 0, (m_byType & 4) == 0);
}

int CQuarnExpTimeSwing::CreWrkSwingType01(int originMode, int bWarpOn, int bWarpOff)
{
    if (!GetOwner() || !HasEvnts() || m_ulGroupTime == 0)
        return 1;
    LONGLONG origin = 0;
    if (const CQuarnWrkEvnt* first = GetFirstEvnt()) {
        origin = first->GetTime();
        // Integer division rounds down to a multiple of the group time: 1000 with groups of 480
        // gives 960.
        if (originMode)
            origin = origin / m_ulGroupTime * m_ulGroupTime;
    }
    return WarpNotes(origin, m_ulGroupTime, bWarpOn != 0, bWarpOff != 0);
}

int CQuarnExpTimeSwing::WarpOne(LONGLONG groupStart, LONGLONG t, LONGLONG* pOut) const
{
    return CQuarnWrkUtil::GetMathCopyFig(groupStart, groupStart + m_ulGroupTime, t, m_byDevNum, m_byPoint,
                                         m_ulPointTime, pOut);
}

// --- Waltz ---

int CQuarnExpTimeWaltz::ConvToWrk() { return CreWrkWaltzType01(m_byType & 1); }

int CQuarnExpTimeWaltz::CreWrkWaltzType01(int originMode)
{
    if (!GetOwner() || !HasEvnts() || m_ulGroupTime == 0)
        return 1;
    LONGLONG origin = 0;
    const CQuarnWrkEvnt* first = GetFirstEvnt();
    const CQuarnWrkBlk* blk = first ? first->GetOwner() : nullptr;
    const CQuarnWrk* wrk = blk ? blk->GetWrk() : nullptr;
    // Without a block and its work the origin stays 0, whatever the first note's time.
    if (wrk) {
        origin = first->GetTime();
        if (originMode)
            if (const int r = CQuarnWrkUtil::GetTime(wrk, 2, &origin))
                return r;
    }
    return WarpNotes(origin, m_ulGroupTime, true, true);
}

int CQuarnExpTimeWaltz::WarpOne(LONGLONG groupStart, LONGLONG t, LONGLONG* pOut) const
{
    return CQuarnWrkUtil::GetMathCopyFig2(groupStart, groupStart + m_ulGroupTime, t, m_byDevNum, m_byPoint1,
                                          m_ulPoint1Time, m_byPoint2, m_ulPoint2Time, pOut);
}
