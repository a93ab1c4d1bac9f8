/*
 * Changes the velocity of notes in a work block, in three ways. The note forms visit the matched
 * events one by one through ModWrkNoteVel, which each form defines for itself. The time forms turn
 * a measure position into ticks, may move it to the nearest note, and pass it to SetVeloFrom. The
 * curve form works out a start and an end, then walks the block's event list and gives each note
 * in the range a level from the curve. Each ConvToWrk returns 0 on success and reports a stage 1
 * error before it passes on a nonzero code.
 */
#include "engine/expressions/ExpStresVelo.h"

#include "engine/work/QuarnWrk.h"
#include "engine/work/QuarnWrkUtil.h"

#include <algorithm>

namespace {

constexpr const char* kNoteMsg = "音符ﾃﾞｰﾀ・ｲﾍﾞﾝﾄ編集中にｴﾗｰが発生しました。";

// Takes a LONG so that the sum is complete before it is limited: velocity 120 plus 20 arrives as
// 140 and becomes 127, and 10 minus 30 becomes 0.
BYTE ClampVelo(LONG v) { return static_cast<BYTE>(std::clamp<LONG>(v, 0, 127)); }

// The nearest note-on of the block to t (either side, the later of two at
// the same distance); false when the block has none.
bool NearNote(const CQuarnWrkBlk* pBlk, LONGLONG& t)
{
    int found = 0;
    CQuarnWrkUtil::GetNearNoteTime2(pBlk, 0, &t, &found);
    return found != 0;
}

} // namespace

// --- Matched notes ---

int CQuarnExpStresVeloNote::ConvToWrk()
{
    const int result = EachEvnt([this](CQuarnWrkEvnt* e) { return ModWrkNoteVel(e); });
    if (result)
        ReportStage1(kNoteMsg, "ConvToWrk");
    return result;
}

int CQuarnExpStresVeloNoteAbs::ModWrkNoteVel(CQuarnWrkEvnt* pEvnt)
{
    if (!pEvnt || pEvnt->GetStatus() != 0x90)
        return 1;
    pEvnt->SetPost2(m_byVelo);
    return 0;
}

// An addition of 0 succeeds at once without visiting the matched notes, so it reports no error
// even where the walk would have failed.
int CQuarnExpStresVeloNoteRel::ConvToWrk() { return m_cAdd == 0 ? 0 : CQuarnExpStresVeloNote::ConvToWrk(); }

int CQuarnExpStresVeloNoteRel::ModWrkNoteVel(CQuarnWrkEvnt* pEvnt)
{
    if (!pEvnt || pEvnt->GetStatus() != 0x90)
        return 1;
    pEvnt->SetPost2(ClampVelo(LONG{pEvnt->GetPost2()} + m_cAdd));
    return 0;
}

// --- From a measure position on ---

CQuarnExpStresVeloTime::CQuarnExpStresVeloTime(CQuarnExpBlk* pOwner, DWORD evntNo, BYTE type, const CQuarnMeas* pMeas)
    : CQuarnExpStresVelo(pOwner, evntNo), m_byType(type)
{
    if (pMeas)
        m_meas = *pMeas;
}

int CQuarnExpStresVeloTime::ConvToWrk()
{
    struct Step {
        const char* message;
        const char* function;
    };
    static const Step kSteps[] = {
        {"指定時刻以降のNoteｲﾍﾞﾝﾄのVelocityを変更する際にｴﾗｰが発生した。", "ConvToWrk => ResetWrkVeloType0"},
        {"近隣音符以降のNoteｲﾍﾞﾝﾄのVelocityを変更する際にｴﾗｰが発生した。", "ConvToWrk => ResetWrkVeloType1"},
    };
    // Also guards the index into kSteps below, which has rows for types 0 and 1 only; a new type
    // needs its own row there.
    if (m_byType > 1) {
        ReportStage1("未対応の処理番号が指定されている。", "ConvToWrk",
                     CExString("処理番号 = ") + std::to_string(m_byType));
        return 1;
    }
    const int r = ResetWrkVelo(m_byType == 1);
    if (r)
        ReportStage1(kSteps[m_byType].message, kSteps[m_byType].function);
    return r;
}

// Finds the block, its work and the start tick, then leaves the change itself to the derived class
// through SetVeloFrom. With bNearNote a block without notes fails with 1, before any velocity is
// touched.
int CQuarnExpStresVeloTime::ResetWrkVelo(bool bNearNote)
{
    CQuarnWrkBlk* blk = GetOwner() ? GetMidWrkBlk(0) : nullptr;
    CQuarnWrk* wrk = blk ? blk->GetWrk() : nullptr;
    if (!wrk)
        return 1;
    LONGLONG t = 0;
    if (const int r = CQuarnWrkUtil::GetTime(wrk, 0, &m_meas, &t))
        return r;
    if (bNearNote && !NearNote(blk, t))
        return 1;
    return SetVeloFrom(wrk, blk, t);
}

int CQuarnExpStresVeloTimeAbs::SetVeloFrom(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, LONGLONG t)
{
    return CQuarnWrkUtil::NoteVeloTimeAbs(pWrk, pBlk, t, m_byVelo);
}

int CQuarnExpStresVeloTimeRel::SetVeloFrom(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, LONGLONG t)
{
    return CQuarnWrkUtil::NoteVeloTimeRel(pWrk, pBlk, t, m_cAdd);
}

// --- Curves ---

CQuarnExpStresVeloTimeRelCrv::CQuarnExpStresVeloTimeRelCrv(CQuarnExpBlk* pOwner, DWORD evntNo, BYTE type,
                                                           CQuarnExpEvntsIn pSrc, const CQuarnMeas* pMeas,
                                                           const CQuarnMeas* pEndMeas, signed char startAdd,
                                                           signed char endAdd, signed char curve)
    : CQuarnExpStresVelo(pOwner, evntNo, pSrc), m_byType(type), m_cStartAdd(startAdd), m_cEndAdd(endAdd),
      m_cCurve(curve)
{
    if (pMeas)
        m_meas = *pMeas;
    if (pEndMeas)
        m_endMeas = *pEndMeas;
    // The event type decides how CreWrkVelo finds the end: from m_endMeas here, from m_ulTimeW in
    // the other constructor.
    SetEvntType(kTypeMeas);
}

CQuarnExpStresVeloTimeRelCrv::CQuarnExpStresVeloTimeRelCrv(CQuarnExpBlk* pOwner, DWORD evntNo, BYTE type,
                                                           CQuarnExpEvntsIn pSrc, const CQuarnMeas* pMeas,
                                                           DWORD timeW, signed char startAdd, signed char endAdd,
                                                           signed char curve)
    : CQuarnExpStresVelo(pOwner, evntNo, pSrc), m_byType(type), m_ulTimeW(timeW), m_cStartAdd(startAdd),
      m_cEndAdd(endAdd), m_cCurve(curve)
{
    if (pMeas)
        m_meas = *pMeas;
    SetEvntType(kTypeTime);
}

int CQuarnExpStresVeloTimeRelCrv::ConvToWrk()
{
    // The block comes from the first matched event, not from the owner as in the time forms, so an
    // expression without matched events fails with 1.
    const CQuarnWrkEvnt* first = GetFirstEvnt();
    CQuarnWrkBlk* blk = first ? first->GetOwner() : nullptr;
    // The type is a set of bits: bit 0 snaps to notes, bit 1 replaces instead of adding, bit 2
    // carries EndAdd past the end. Type 6 therefore replaces and carries on, with the positions
    // used as given.
    const int mode = (m_byType >> 1) & 1;
    const int keep = (m_byType >> 2) & 1;
    const bool bNear = (m_byType & 1) != 0;
    const int r = blk ? CreWrkVelo(blk, mode, keep, bNear) : 1;
    if (r)
        ReportStage1(bNear ? "近隣音符の範囲内でCcを指定する際にｴﾗｰが発生した。"
                           : "指定時刻の範囲内でCcを指定する際にｴﾗｰが発生した。",
                     bNear ? "ConvToWrk => CreWrkContCcType1" : "ConvToWrk => CreWrkContCcType0");
    return r;
}

int CQuarnExpStresVeloTimeRelCrv::CreWrkVelo(CQuarnWrkBlk* pBlk, int mode, int keep, bool bNearNote)
{
    const CQuarnWrk* wrk = pBlk ? pBlk->GetWrk() : nullptr;
    if (!wrk)
        return 1;
    LONGLONG s = 0, e = 0;
    if (GetEvntType() == kTypeMeas) {
        if (const int r = CQuarnWrkUtil::GetTime(wrk, 0, &m_meas, &s))
            return r;
        if (const int r = CQuarnWrkUtil::GetTime(wrk, 0, &m_endMeas, &e))
            return r;
    } else if (GetEvntType() == kTypeTime) {
        if (const int r = CQuarnWrkUtil::GetTime(wrk, 0, &m_meas, &s))
            return r;
        e = s + m_ulTimeW;
    } else {
        return 1;
    }
    // Start and end are snapped separately, so a short range can fall on a single note and become
    // empty.
    if (bNearNote) {
        NearNote(pBlk, s);
        NearNote(pBlk, e);
    }
    return VeloCrv(pBlk, s, e, keep, mode == 1);
}

int CQuarnExpStresVeloTimeRelCrv::VeloCrv(CQuarnWrkBlk* pBlk, LONGLONG s, LONGLONG e, int keep, bool bReplace)
{
    if (!pBlk)
        return 1;
    // The stretch after the end reaches up to the next velocity setting.
    LONGLONG limit = CQuarnWrkBlk::kNoTime;
    CQuarnWrkEvnt* next = nullptr;
    if (pBlk->GetCond() && pBlk->GetCond()->GetNextEvntNote(e, &next) == 0 && next)
        limit = next->GetTime();
    if (s >= limit)
        return 0;
    const LONGLONG width = e - s;
    const LONG base = m_cStartAdd;
    // Start and range describe the curve: from -10 to 30 gives base -10 and range 40.
    const LONG range = LONG{m_cEndAdd} - m_cStartAdd;
    for (CQuarnWrkEvnt* ev : *pBlk->GetEvntList()) {
        const LONGLONG t = ev->GetTime();
        const bool note = ev->GetStatus() == 0x90;
        // Leaving the loop here relies on the list being in time order. A note exactly at e still
        // belongs to the curve; later ones get the fixed EndAdd, and only with keep and before
        // limit.
        if (t > e) {
            if (!keep || t >= limit)
                break;
            if (note)
                ev->SetPost2(ClampVelo((bReplace ? 0 : LONG{ev->GetPost2()}) + m_cEndAdd));
            continue;
        }
        // An empty or reversed range gets no curve, which also keeps width above 0 for
        // CalcCrvLevel. The loop still goes on, since notes after e may need EndAdd.
        if (t < s || !note || s >= e)
            continue;
        const LONG level = CQuarnWrkUtil::CalcCrvLevel(t - s, width, range, base, m_cCurve);
        ev->SetPost2(ClampVelo((bReplace ? 0 : LONG{ev->GetPost2()}) + level));
    }
    return 0;
}
