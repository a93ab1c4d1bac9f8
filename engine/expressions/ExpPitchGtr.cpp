/*
 * Works out the pitch moves between neighbouring notes of a run and writes them as pitch-bend
 * events. ConvToWrkCombine checks the run and hands it to the nested Merge, whose overrides give
 * the base merge its window check and its bends. Both bend methods end in Move, which lays either
 * a curve or a staircase. ConvToWrk2 has to come after the combining pass, because the bends are
 * computed from the keys and times of notes it deletes.
 */
#include "engine/expressions/ExpPitchGtr.h"

#include "engine/expressions/QuarnExpBlkScan.h"
#include "engine/expressions/QuarnExpTick.h"
#include "engine/work/QuarnWrk.h"
#include "engine/work/QuarnWrkUtil.h"

#include <algorithm>
#include <cstdlib>

namespace {

// Saturates instead of wrapping: 40000 becomes 32767, where a plain cast would give -25536 and
// turn the bend the other way.
short ToShort(LONG v)
{
    return static_cast<short>(std::clamp<LONG>(v, -32768, 32767));
}

// Both passes ask this one test, so the merge and the deletion agree on which note stays.
bool KeepLastNote(BYTE type)
{
    return type & 1;
}

} // namespace

int CQuarnExpPitchGtr::ConvToWrkCombine()
{
    if (m_wDevide == 0)
        return 1;
    const bool keepLast = KeepLastNote(GetType());
    if (!(keepLast ? IsSameWrkBlkType1() : IsSameWrkBlkType0()))
        return 1;
    CQuarnWrkBlk* blk = GetEvntWrkBlk();
    CQuarnWrk* wrk = blk ? blk->GetWrk() : nullptr;
    // Bit 1 is read the other way round when the last note is held: Types 1 and 2 give true, Types
    // 0 and 3 give false.
    const bool velo = keepLast ? !(GetType() & 2) : (GetType() & 2) != 0;
    return m_merge.MergeRun(blk, GetWrkEvntList(), keepLast, velo, [&](CQuarnWrkEvnt* a, CQuarnWrkEvnt* b) {
        return keepLast ? m_merge.CreWrkPitchType1Twin(wrk, blk, a, b) : m_merge.CreWrkPitchType0Twin(wrk, blk, a, b);
    });
}

int CQuarnExpPitchGtr::ConvToWrk2()
{
    if (GetError())
        return 0;
    return CQuarnExpMerge::DelWrkNote(GetEvntWrkBlk(), GetWrkEvntList(), KeepLastNote(GetType()));
}

void CQuarnExpPitchGtr::Merge::Window(const CQuarnWrkEvnt* pB, LONGLONG* pStart, LONGLONG* pEnd) const
{
    *pStart = QuarnExpTick::Low32SumAt0(pB->GetTime(), m_pExp->m_iStartTime);
    *pEnd = QuarnExpTick::Low32SumAt0(pB->GetTime(), m_pExp->m_iEndTime);
}

// Holding both ends at 0 can close a window near time 0: a note at tick 10 with offsets -30 and
// -20 gives 0 to 0 and is refused.
int CQuarnExpPitchGtr::Merge::CheckPair(const CQuarnWrkEvnt* pB) const
{
    LONGLONG start = 0, end = 0;
    Window(pB, &start, &end);
    return start < end ? 0 : 1;
}

int CQuarnExpPitchGtr::Merge::Move(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, LONGLONG start, LONGLONG end, LONG from,
                                    LONG to, int semitones, signed char curve) const
{
    // The slide gets its semitone count without a sign; the direction lies in from and to.
    if (m_pExp->IsSlide())
        return CQuarnWrkUtil::CrePitchGtrSlide(pWrk, pBlk, start, end, ToShort(from), ToShort(to),
                                               static_cast<short>(std::abs(semitones)), curve, m_pExp->m_wDevide);
    return CQuarnWrkUtil::CrePitchCrv(pWrk, pBlk, 1, 0, 2, 0, start, end, end, 0xE0, ToShort(from), ToShort(to), curve,
                                      m_pExp->m_wDevide);
}

int CQuarnExpPitchGtr::Merge::CreWrkPitchBend0(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, CQuarnWrkEvnt* pA,
                                               CQuarnWrkEvnt* pB)
{
    CQuarnExpBlkScan scan(pWrk, pBlk, pB);
    const int semitones = Key(pWrk, pB, true) - Key(pWrk, pA, false);
    LONGLONG start = 0, end = 0;
    Window(pB, &start, &end);
    // The pair is the run's last: the move starts from no bend.
    const LONG to = Step(m_iRange, semitones);
    // Events after the window take the full offset; starting at end + 1 keeps the raise off the
    // stretch that Move fills.
    Raise(scan, end + 1, m_llEnd, to);
    const signed char curve = pB->GetPost1() < pA->GetPost1() ? m_pExp->m_cDownCurve : m_pExp->m_cUpCurve;
    return Move(pWrk, pBlk, start, end, 0, to, semitones, curve);
}

int CQuarnExpPitchGtr::Merge::CreWrkPitchBend1(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, CQuarnWrkEvnt* pB,
                                               CQuarnWrkEvnt* pA)
{
    CQuarnExpBlkScan scanA(pWrk, pBlk, pA);
    CQuarnExpBlkScan scanB(pWrk, pBlk, pB);
    const BYTE headB = Key(pWrk, pB, true), tailA = Key(pWrk, pA, false);
    // With A ending on key 60 and B starting on 62, d is -2: A's stretch has to sound two
    // semitones below the held key.
    const auto d = static_cast<signed char>(tailA - headB);
    // A's span expressed relative to the kept key.
    const LONG shift = CQuarnWrkUtil::GetPitchSft(pBlk, pA->GetTime(), d);
    LONGLONG start = 0, end = 0;
    Window(pB, &start, &end);
    // Both levels are read before either SetAt writes, so neither write can change the other's
    // value.
    const short atStart = Level(scanB, start), atEnd = Level(scanB, end);
    if (const int r = SetAt(scanB, start, atStart))
        return r;
    if (const int r = SetAt(scanB, end, atEnd))
        return r;
    const LONGLONG t = pB->GetTime();
    if (t != start)
        scanB.Erase(t, t, [](const CQuarnWrkEvnt* e) { return e->GetStatus() == 0xE0; });
    const LONGLONG last = start <= 1 ? 0 : start - 1;
    // The raise stops one tick before the window, and is skipped when A starts inside it.
    if (std::max<LONGLONG>(pA->GetTime(), 0) <= last)
        Raise(scanA, std::max<LONGLONG>(pA->GetTime(), 0), last, shift);
    const signed char curve = pB->GetPost1() < pA->GetPost1() ? m_pExp->m_cDownCurve : m_pExp->m_cUpCurve;
    if (const int r =
            Move(pWrk, pBlk, start, end, Level(scanB, last) - atEnd, 0, int{tailA} - int{headB}, curve))
        return r;
    // Reached only when Move succeeded. The level is read after the raise, so it includes the
    // shift where one was applied.
    m_llFirstStart = pA->GetTime();
    m_iShift = shift;
    m_sFirstLevel = Level(scanA, pA->GetTime());
    return 0;
}
