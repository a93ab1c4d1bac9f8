// Searches of the work's event-position array in event-number order. They
// rely on the numbering Renumber gives: within one track, number order is
// time order.

#include "engine/work/QuarnWrk.h"

#include <algorithm>

namespace {

bool OnSelectedTrack(const CQuarnWrkEvnt* e)
{
    const CQuarnWrkBlk* b = e->GetOwner();
    const CQuarnWrkTrk* t = b ? b->GetOwner() : nullptr;
    return t && t->GetSelTrk() != 0;
}

CQuarnWrkEvnt* Put(CQuarnWrkEvnt* e, CQuarnWrkEvnt** ppEvnt)
{
    if (ppEvnt)
        *ppEvnt = e;
    return e;
}

ULONG MeasOf(const CQuarnWrkEvnt* e)
{
    ULONG m = 1;
    e->GetMeas(&m, nullptr, nullptr);
    return m;
}

} // namespace

CQuarnWrkEvnt* CQuarnWrk::Candidate(LONGLONG index, bool bSelected, int bNoteOnly) const
{
    if (index < 0 || index >= static_cast<LONGLONG>(m_aEvntPos.size()))
        return nullptr;
    CQuarnWrkEvnt* e = Resolve(static_cast<DWORD>(index));
    if (!e || (bSelected && !OnSelectedTrack(e)) || (bNoteOnly && !e->IsNoteOn()))
        return nullptr;
    return e;
}

template <class Fn>
void CQuarnWrk::ScanUp(LONGLONG from, bool bSelected, int bNoteOnly, Fn fn) const
{
    for (LONGLONG i = std::max<LONGLONG>(from, 0); i < static_cast<LONGLONG>(m_aEvntPos.size()); ++i)
        if (CQuarnWrkEvnt* e = Candidate(i, bSelected, bNoteOnly); e && fn(e))
            return;
}

template <class Fn>
void CQuarnWrk::ScanDown(LONGLONG from, bool bSelected, int bNoteOnly, Fn fn) const
{
    // A start beyond the last entry finds nothing.
    if (from >= static_cast<LONGLONG>(m_aEvntPos.size()))
        return;
    for (LONGLONG i = from; i >= 0; --i)
        if (CQuarnWrkEvnt* e = Candidate(i, bSelected, bNoteOnly); e && fn(e))
            return;
}

CQuarnWrkEvnt* CQuarnWrk::NthCandidate(LONGLONG start, UINT nth, bool bUp, bool bSelected, int bNoteOnly) const
{
    if (nth == 0)
        return nullptr;
    CQuarnWrkEvnt* found = nullptr;
    UINT seen = 0;
    auto take = [&](CQuarnWrkEvnt* e) {
        if (++seen < nth)
            return false;
        found = e;
        return true;
    };
    if (bUp)
        ScanUp(start, bSelected, bNoteOnly, take);
    else
        ScanDown(start, bSelected, bNoteOnly, take);
    return found;
}

int CQuarnWrk::CandidatesToList(LONGLONG start, int count, bool bUp, bool bSelected, int bNoteOnly,
                                CQuarnWrkEvntList* pList) const
{
    if (!pList || count <= 0)
        return 1;
    int appended = 0;
    auto take = [&](CQuarnWrkEvnt* e) {
        pList->AddTail(e);
        return ++appended >= count;
    };
    if (bUp)
        ScanUp(start, bSelected, bNoteOnly, take);
    else
        ScanDown(start, bSelected, bNoteOnly, take);
    return appended == count ? 0 : 1;
}

bool CQuarnWrk::MeasOfTime(LONGLONG time, ULONG* pMeas) const
{
    ULONG beat = 1, tick = 0;
    return GetEvntMeas(time, pMeas, &beat, &tick) == 0;
}

bool CQuarnWrk::MeasWindow(LONGLONG time, LONGLONG offset, LONGLONG* pStart, LONGLONG* pEnd) const
{
    ULONG m = 1;
    if (!MeasOfTime(time, &m))
        return false;
    LONGLONG start = 0, end = 0;
    GetEvntTime(m, 1, 0, &start);
    GetEvntTime(m + 1, 1, 0, &end);
    if (end > 0)
        --end;
    if (start >= offset)
        start -= offset;
    if (end >= offset)
        end -= offset;
    *pStart = start;
    *pEnd = end;
    return true;
}

int CQuarnWrk::GetAreaWrkEvntInEvntPosArray(LONGLONG from, LONGLONG to, int bNoteOnly, CQuarnWrkEvntList* pList) const
{
    if (to < from || !pList)
        return 1;
    ScanUp(0, true, bNoteOnly, [&](CQuarnWrkEvnt* e) {
        if (e->GetTime() >= from && e->GetTime() <= to)
            pList->AddTail(e);
        return false;
    });
    return 0;
}

int CQuarnWrk::GetSameMeasWrkEvntInEvntPosArray(ULONG meas, int bNoteOnly, CQuarnWrkEvntList* pList) const
{
    if (!pList)
        return 1;
    bool appended = false;
    // The stop looks at every event of a selected track, the note filter
    // only decides what is appended.
    ScanUp(0, true, 0, [&](CQuarnWrkEvnt* e) {
        const ULONG m = MeasOf(e);
        if (m > meas)
            return true;
        if (m == meas && (!bNoteOnly || e->IsNoteOn())) {
            pList->AddTail(e);
            appended = true;
        }
        return false;
    });
    return appended ? 0 : 1;
}

CQuarnWrkEvnt* CQuarnWrk::GetFirstEvntInEvntPosArray(int bNoteOnly) const
{
    CQuarnWrkEvnt* found = nullptr;
    ScanUp(0, true, bNoteOnly, [&](CQuarnWrkEvnt* e) { return (found = e) != nullptr; });
    return found;
}

int CQuarnWrk::GetFirstEvntInEvntPosArray(int count, int bNoteOnly, CQuarnWrkEvntList* pList) const
{
    return CandidatesToList(0, count, true, false, bNoteOnly, pList);
}

CQuarnWrkEvnt* CQuarnWrk::FirstInMeas(ULONG meas, bool bUp, int bNoteOnly) const
{
    CQuarnWrkEvnt* found = nullptr;
    auto test = [&](CQuarnWrkEvnt* e) {
        const ULONG m = MeasOf(e);
        if (m == meas)
            found = e;
        // Stop in the measure, or once past it in the scan's direction.
        return m == meas || (bUp ? m > meas : m < meas);
    };
    if (bUp)
        ScanUp(0, true, bNoteOnly, test);
    else
        ScanDown(LONGLONG(m_aEvntPos.size()) - 1, true, bNoteOnly, test);
    return found;
}

CQuarnWrkEvnt* CQuarnWrk::GetFirstMeasEvntInEvntPosArray(LONGLONG time, LONGLONG offset, int bNoteOnly) const
{
    LONGLONG start = 0, end = 0;
    if (!MeasWindow(time, offset, &start, &end))
        return nullptr;
    CQuarnWrkEvnt* found = nullptr;
    ScanUp(0, true, bNoteOnly, [&](CQuarnWrkEvnt* e) {
        if (e->GetTime() < start)
            return false;
        if (e->GetTime() <= end)
            found = e;
        return true;
    });
    return found;
}

CQuarnWrkEvnt* CQuarnWrk::GetFirstMeasEvntInEvntPosArray(LONGLONG time, int bNoteOnly) const
{
    ULONG m = 1;
    return MeasOfTime(time, &m) ? FirstInMeas(m, true, bNoteOnly) : nullptr;
}

CQuarnWrkEvnt* CQuarnWrk::GetFirstMeasEvntInEvntPosArray(const CQuarnWrkEvnt* pEvnt, int bNoteOnly) const
{
    return pEvnt ? FirstInMeas(MeasOf(pEvnt), true, bNoteOnly) : nullptr;
}

CQuarnWrkEvnt* CQuarnWrk::GetLastEvntInEvntPosArray(int bNoteOnly) const
{
    CQuarnWrkEvnt* found = nullptr;
    ScanDown(LONGLONG(m_aEvntPos.size()) - 1, true, bNoteOnly, [&](CQuarnWrkEvnt* e) { return (found = e) != nullptr; });
    return found;
}

int CQuarnWrk::GetLastEvntInEvntPosArray(int count, int bNoteOnly, CQuarnWrkEvntList* pList) const
{
    return CandidatesToList(LONGLONG(m_aEvntPos.size()) - 1, count, false, false, bNoteOnly, pList);
}

CQuarnWrkEvnt* CQuarnWrk::GetLastMeasEvntInEvntPosArray(LONGLONG time, LONGLONG offset, int bNoteOnly) const
{
    LONGLONG start = 0, end = 0;
    if (!MeasWindow(time, offset, &start, &end))
        return nullptr;
    CQuarnWrkEvnt* found = nullptr;
    ScanDown(LONGLONG(m_aEvntPos.size()) - 1, true, bNoteOnly, [&](CQuarnWrkEvnt* e) {
        if (e->GetTime() > end)
            return false;
        if (e->GetTime() >= start)
            found = e;
        return true;
    });
    return found;
}

CQuarnWrkEvnt* CQuarnWrk::GetLastMeasEvntInEvntPosArray(LONGLONG time, int bNoteOnly) const
{
    ULONG m = 1;
    return MeasOfTime(time, &m) ? FirstInMeas(m, false, bNoteOnly) : nullptr;
}

CQuarnWrkEvnt* CQuarnWrk::GetLastMeasEvntInEvntPosArray(const CQuarnWrkEvnt* pEvnt, int bNoteOnly) const
{
    return pEvnt ? FirstInMeas(MeasOf(pEvnt), false, bNoteOnly) : nullptr;
}

// --- Next and previous by number ---

CQuarnWrkEvnt* CQuarnWrk::GetNextEvntInEvntPosArray(DWORD no, UINT nth, int bNoteOnly) const
{
    // This form alone also gives none for a count beyond the array's size.
    if (nth >= m_aEvntPos.size())
        return nullptr;
    return NthCandidate(LONGLONG(no) + 1, nth, true, false, bNoteOnly);
}

int CQuarnWrk::GetNextEvntInEvntPosArray(DWORD no, UINT nth, int bNoteOnly, CQuarnWrkEvnt** ppEvnt) const
{
    return Put(GetNextEvntInEvntPosArray(no, nth, bNoteOnly), ppEvnt) ? 1 : 0;
}

CQuarnWrkEvnt* CQuarnWrk::GetNextEvntInEvntPosArray(DWORD no, int bNoteOnly) const
{
    return NthCandidate(LONGLONG(no) + 1, 1, true, false, bNoteOnly);
}

int CQuarnWrk::GetNextEvntInEvntPosArray(DWORD no, int bNoteOnly, CQuarnWrkEvnt** ppEvnt) const
{
    return Put(GetNextEvntInEvntPosArray(no, bNoteOnly), ppEvnt) ? 1 : 0;
}

int CQuarnWrk::GetNextEvntInEvntPosArray(DWORD no, int count, int bNoteOnly, CQuarnWrkEvntList* pList) const
{
    return CandidatesToList(LONGLONG(no) + 1, count, true, false, bNoteOnly, pList);
}

CQuarnWrkEvnt* CQuarnWrk::GetPrevEvntInEvntPosArray(DWORD no, UINT nth, int bNoteOnly) const
{
    return NthCandidate(LONGLONG(no) - 1, nth, false, false, bNoteOnly);
}

int CQuarnWrk::GetPrevEvntInEvntPosArray(DWORD no, UINT nth, int bNoteOnly, CQuarnWrkEvnt** ppEvnt) const
{
    return Put(GetPrevEvntInEvntPosArray(no, nth, bNoteOnly), ppEvnt) ? 1 : 0;
}

CQuarnWrkEvnt* CQuarnWrk::GetPrevEvntInEvntPosArray(DWORD no, int bNoteOnly) const
{
    return NthCandidate(LONGLONG(no) - 1, 1, false, false, bNoteOnly);
}

int CQuarnWrk::GetPrevEvntInEvntPosArray(DWORD no, int bNoteOnly, CQuarnWrkEvnt** ppEvnt) const
{
    return Put(GetPrevEvntInEvntPosArray(no, bNoteOnly), ppEvnt) ? 1 : 0;
}

int CQuarnWrk::GetPrevEvntInEvntPosArray(DWORD no, int count, int bNoteOnly, CQuarnWrkEvntList* pList) const
{
    return CandidatesToList(LONGLONG(no) - 1, count, false, false, bNoteOnly, pList);
}

CQuarnWrkEvnt* CQuarnWrk::GetWrkNextEvntInEvntPosArray(DWORD no, UINT nth, int bNoteOnly) const
{
    return NthCandidate(LONGLONG(no) + 1, nth, true, true, bNoteOnly);
}

int CQuarnWrk::GetWrkNextEvntInEvntPosArray(DWORD no, UINT nth, int bNoteOnly, CQuarnWrkEvnt** ppEvnt) const
{
    return Put(GetWrkNextEvntInEvntPosArray(no, nth, bNoteOnly), ppEvnt) ? 1 : 0;
}

CQuarnWrkEvnt* CQuarnWrk::GetWrkNextEvntInEvntPosArray(DWORD no, int bNoteOnly) const
{
    return NthCandidate(LONGLONG(no) + 1, 1, true, true, bNoteOnly);
}

int CQuarnWrk::GetWrkNextEvntInEvntPosArray(DWORD no, int bNoteOnly, CQuarnWrkEvnt** ppEvnt) const
{
    return Put(GetWrkNextEvntInEvntPosArray(no, bNoteOnly), ppEvnt) ? 1 : 0;
}

int CQuarnWrk::GetWrkNextEvntInEvntPosArray(DWORD no, int count, int bNoteOnly, CQuarnWrkEvntList* pList) const
{
    return CandidatesToList(LONGLONG(no) + 1, count, true, true, bNoteOnly, pList);
}

CQuarnWrkEvnt* CQuarnWrk::GetWrkPrevEvntInEvntPosArray(DWORD no, UINT nth, int bNoteOnly) const
{
    return NthCandidate(LONGLONG(no) - 1, nth, false, true, bNoteOnly);
}

int CQuarnWrk::GetWrkPrevEvntInEvntPosArray(DWORD no, UINT nth, int bNoteOnly, CQuarnWrkEvnt** ppEvnt) const
{
    return Put(GetWrkPrevEvntInEvntPosArray(no, nth, bNoteOnly), ppEvnt) ? 1 : 0;
}

CQuarnWrkEvnt* CQuarnWrk::GetWrkPrevEvntInEvntPosArray(DWORD no, int bNoteOnly) const
{
    return NthCandidate(LONGLONG(no) - 1, 1, false, true, bNoteOnly);
}

int CQuarnWrk::GetWrkPrevEvntInEvntPosArray(DWORD no, int bNoteOnly, CQuarnWrkEvnt** ppEvnt) const
{
    return Put(GetWrkPrevEvntInEvntPosArray(no, bNoteOnly), ppEvnt) ? 1 : 0;
}

int CQuarnWrk::GetWrkPrevEvntInEvntPosArray(DWORD no, int count, int bNoteOnly, CQuarnWrkEvntList* pList) const
{
    return CandidatesToList(LONGLONG(no) - 1, count, false, true, bNoteOnly, pList);
}

// --- By time, rests and overlaps ---

CQuarnWrkEvnt* CQuarnWrk::NextByTime(LONGLONG time, bool bSelected, int bNoteOnly) const
{
    // The stored events are used as they stand, without following positions.
    for (const auto& entry : m_aEvntPos) {
        CQuarnWrkEvnt* e = entry ? entry->GetWrkEvnt() : nullptr;
        if (!e || (bNoteOnly && !e->IsNoteOn()))
            continue;
        if (bSelected && !OnSelectedTrack(e))
            continue;
        if (e->GetTime() > time)
            return e;
    }
    return nullptr;
}

int CQuarnWrk::GetNextTimeInEvntPosArray(ULONG time, int bNoteOnly, CQuarnWrkEvnt** ppEvnt) const
{
    return Put(NextByTime(static_cast<LONGLONG>(time), true, bNoteOnly), ppEvnt) ? 1 : 0;
}

CQuarnWrkEvnt* CQuarnWrk::GetNextTimeInEvntPosArray(LONGLONG time, int bNoteOnly) const
{
    return NextByTime(time, true, bNoteOnly);
}

int CQuarnWrk::GetWrkNextTimeInEvntPosArray(ULONG time, int bNoteOnly, CQuarnWrkEvnt** ppEvnt) const
{
    return Put(NextByTime(static_cast<LONGLONG>(time), false, bNoteOnly), ppEvnt) ? 1 : 0;
}

CQuarnWrkEvnt* CQuarnWrk::GetWrkNextTimeInEvntPosArray(LONGLONG time, int bNoteOnly) const
{
    return NextByTime(time, false, bNoteOnly);
}

int CQuarnWrk::GetWrkPrevRestInEvntPosArray(DWORD no, LONGLONG* pRest) const
{
    if (!pRest)
        return 1;
    *pRest = 0;
    const CQuarnWrkEvnt* pNote = no < m_aEvntPos.size() ? Resolve(no) : nullptr;
    if (!pNote || !pNote->IsNoteOn())
        return 1;
    const LONGLONG t = pNote->GetTime();
    LONGLONG best = -1;
    bool sounding = false;
    ScanDown(LONGLONG(no) - 1, true, 1, [&](CQuarnWrkEvnt* e) {
        if (e->GetTime() >= t)
            return false;
        const LONGLONG gap = t - e->GetTime() - e->GetGateTime();
        if (gap < 0) {
            sounding = true;
            return true;
        }
        if (best < 0 || gap < best)
            best = gap;
        return false;
    });
    *pRest = sounding || best < 0 ? 0 : best;
    return 0;
}

CQuarnWrkEvnt* CQuarnWrk::Overlap(DWORD no, LONGLONG minOverlap, bool bUp) const
{
    if (minOverlap <= 0)
        return nullptr;
    const CQuarnWrkEvnt* pNote = no < m_aEvntPos.size() ? Resolve(no) : nullptr;
    if (!pNote || !pNote->IsNoteOn())
        return nullptr;
    const LONGLONG s = pNote->GetTime();
    const LONGLONG e = s + pNote->GetGateTime();
    CQuarnWrkEvnt* found = nullptr;
    auto test = [&](CQuarnWrkEvnt* c) {
        const LONGLONG cs = c->GetTime();
        const LONGLONG ce = cs + c->GetGateTime();
        LONGLONG overlap = 0;
        if (bUp) {
            if (cs < s || cs > e)
                return false;
            overlap = std::min(ce, e) - cs;
        } else {
            if (cs > s)
                return false;
            overlap = ce < s ? 0 : std::min(ce, e) - s;
        }
        if (overlap <= minOverlap)
            return false;
        found = c;
        return true;
    };
    if (bUp)
        ScanUp(LONGLONG(no) + 1, true, 1, test);
    else
        ScanDown(LONGLONG(no) - 1, true, 1, test);
    return found;
}

CQuarnWrkEvnt* CQuarnWrk::GetWrkPrevOverlapInEvntPosArray(DWORD no, LONGLONG minOverlap) const
{
    return Overlap(no, minOverlap, false);
}

CQuarnWrkEvnt* CQuarnWrk::GetWrkNextOverlapInEvntPosArray(DWORD no, LONGLONG minOverlap) const
{
    return Overlap(no, minOverlap, true);
}
