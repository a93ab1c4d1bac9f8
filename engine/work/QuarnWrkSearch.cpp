// Searches of the work's event-position array in event-number order. They
// rely on the numbering Renumber gives: within one track, number order is
// time order. The searches the rule sets make around every note (the notes
// of the selected tracks before and after a number, with or without a
// set's probability, those of a time window, and the first and last note
// of a measure) ask the note index while it serves; the others walk the
// array.

#include "engine/work/QuarnWrk.h"

#include "engine/work/QuarnWrkEvntChanges.h"

#include <algorithm>

namespace {

// An event without a block, or whose block has no track, counts as not selected.
bool OnSelectedTrk(const CQuarnWrkEvnt* e)
{
    const CQuarnWrkBlk* b = e->GetOwner();
    const CQuarnWrkTrk* t = b ? b->GetOwner() : nullptr;
    return t && t->GetSelTrk() != 0;
}

// Stores the result even when it is null, so a search that finds nothing overwrites the caller's
// pointer, and hands it back so that the callers can turn it into 1 or 0.
CQuarnWrkEvnt* Put(CQuarnWrkEvnt* e, CQuarnWrkEvnt** ppEvnt)
{
    if (ppEvnt)
        *ppEvnt = e;
    return e;
}

// The start value 1 stands for an event for which GetMeas stores no measure.
ULONG MeasOf(const CQuarnWrkEvnt* e)
{
    ULONG m = 1;
    e->GetMeas(&m, nullptr, nullptr);
    return m;
}

} // namespace

CQuarnWrkEvnt* CQuarnWrk::Candidate(LONGLONG index, bool bSelected, int bNoteOnly) const
{
    // Tested before the cast to DWORD, because the searches before number 0 arrive here or in the
    // scans with -1, which would wrap to a huge index.
    if (index < 0 || index >= static_cast<LONGLONG>(m_aEvntPos.size()))
        return nullptr;
    CQuarnWrkEvnt* e = Resolve(static_cast<DWORD>(index));
    if (!e || (bSelected && !OnSelectedTrk(e)) || (bNoteOnly && !e->IsNoteOn()))
        return nullptr;
    return e;
}

// Visits the entries that pass the filters in rising order until fn returns true. Each entry
// passed over counts in m_ullScanned, filtered or empty ones too: from 3 with a stop at 5 adds 3.
// NoteIndex and the kind lists are made once these counts have grown enough.
template <class Fn>
void CQuarnWrk::ScanUp(LONGLONG from, bool bSelected, int bNoteOnly, Fn fn) const
{
    const LONGLONG first = std::max<LONGLONG>(from, 0);
    for (LONGLONG i = first; i < static_cast<LONGLONG>(m_aEvntPos.size()); ++i)
        if (CQuarnWrkEvnt* e = Candidate(i, bSelected, bNoteOnly); e && fn(e)) {
            m_ullScanned += static_cast<uint64_t>(i - first + 1);
            return;
        }
    // A start beyond the end would give a negative count, so the addition is held at 0.
    m_ullScanned += static_cast<uint64_t>(std::max<LONGLONG>(static_cast<LONGLONG>(m_aEvntPos.size()) - first, 0));
}

// The mirror of ScanUp, but the start is not pulled into range: one beyond the end returns at
// once, and a negative one makes no step and adds 0 to the count.
template <class Fn>
void CQuarnWrk::ScanDown(LONGLONG from, bool bSelected, int bNoteOnly, Fn fn) const
{
    // A start beyond the last entry finds nothing.
    if (from >= static_cast<LONGLONG>(m_aEvntPos.size()))
        return;
    for (LONGLONG i = from; i >= 0; --i)
        if (CQuarnWrkEvnt* e = Candidate(i, bSelected, bNoteOnly); e && fn(e)) {
            m_ullScanned += static_cast<uint64_t>(from - i + 1);
            return;
        }
    m_ullScanned += static_cast<uint64_t>(std::max<LONGLONG>(from + 1, 0));
}

// The two counts are compared together, so a change in either makes the index unfit to serve.
CQuarnWrkNoteIndex::Stamp CQuarnWrk::NoteIndexStamp() const
{
    return {PlaceStamp(), CQuarnWrkEvntChanges::GetEvnts()};
}

// Gives the index, or null while the caller is to scan. With bProbs it also holds back an index
// that serves when the set's probabilities would have to be read and none were read since the last
// bulk change; that first reading must be paid for by scans like a build.
CQuarnWrkNoteIndex* CQuarnWrk::NoteIndex(bool bProbs, UINT setNo) const
{
    const CQuarnWrkNoteIndex::Stamp stamp = NoteIndexStamp();
    const bool serves = m_noteIndex.IsFor(stamp);
    if (serves && (!bProbs || m_noteIndex.HasProbs(setNo) || m_noteIndex.ReadProbsSinceBulkChange()))
        return &m_noteIndex;
    // With 1000 entries the scans must have visited 1000 more since the last attempt, so under
    // constant changes building costs no more than a fixed multiple of the scanning.
    if (m_ullScanned - m_ullScannedAtIndex < m_aEvntPos.size())
        return nullptr;
    // Moved on before the events are asked for, so that an attempt that fails below is not
    // repeated at every search but waits for another array's worth of visits.
    m_ullScannedAtIndex = m_ullScanned;
    // An index that still serves came here just for its probabilities and is returned without
    // being built again.
    if (!serves) {
        RememberEvntsByNo();
        const std::vector<CQuarnWrkEvnt*>* byNo = GetRememberedEvnts();
        if (!byNo)
            return nullptr;
        m_noteIndex.Build(*byNo, stamp);
    }
    return &m_noteIndex;
}

// For the searches that step from an event to the next by the number it carries. When some event's
// number differs from its place, such a walk takes another path than the ranks, so the callers get
// null and walk.
CQuarnWrkNoteIndex* CQuarnWrk::RankIndex(bool bProbs, UINT setNo) const
{
    CQuarnWrkNoteIndex* index = NoteIndex(bProbs, setNo);
    return index && index->NumbersFollowArray() ? index : nullptr;
}

// Passes a single store on to the index. One whose stamp no longer fits is skipped, as NoteIndex
// builds it anew before handing it out.
void CQuarnWrk::ProbChanged(const CQuarnWrkEvnt* pEvnt, UINT setNo, bool positive) const
{
    if (m_noteIndex.IsFor(NoteIndexStamp()))
        m_noteIndex.ProbChanged(pEvnt, setNo, positive);
}

// The nth match counted from 1, with the entry at start itself included, so callers pass the
// number next to the one they search around. An nth of 0 finds nothing.
CQuarnWrkEvnt* CQuarnWrk::NthCandidate(LONGLONG start, UINT nth, bool bUp, bool bSelected, int bNoteOnly) const
{
    if (nth == 0)
        return nullptr;
    // The index holds note-ons of selected tracks and nothing else, so every other combination of
    // filters has to scan.
    if (bSelected && bNoteOnly)
        if (const CQuarnWrkNoteIndex* index = NoteIndex()) {
            const LONGLONG size = static_cast<LONGLONG>(m_aEvntPos.size());
            if (bUp) {
                // With notes numbered 2, 5 and 9, a start of 4 and nth 2, RankFrom gives rank 1,
                // and 1 + 2 - 1 is rank 2, the note numbered 9. A negative start is raised to 0 as
                // in ScanUp.
                const size_t rank = start >= size ? index->GetNoteCount() : index->RankFrom(DWORD(std::max<LONGLONG>(start, 0)));
                return rank + nth - 1 < index->GetNoteCount() ? index->GetNote(rank + nth - 1) : nullptr;
            }
            // Finds nothing outside the array, so that the index answers as ScanDown does.
            if (start < 0 || start >= size)
                return nullptr;
            // RankAbove equals the count of notes numbered up to start. With 2, 5 and 9 and a
            // start of 6 it is 2, so nth 1 gives the note 5, nth 2 the note 2, and nth 3 none.
            const size_t below = index->RankAbove(static_cast<DWORD>(start));
            return below >= nth ? index->GetNote(below - nth) : nullptr;
        }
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

// Appends up to count matches in the order of the walk, so a downward search lists the highest
// number first. Returns 0 when the full count was found and 1 otherwise; what was found before the
// array ran out stays on the list even then.
int CQuarnWrk::CandidatesToList(LONGLONG start, int count, bool bUp, bool bSelected, int bNoteOnly,
                                CQuarnWrkEvntList* pList) const
{
    if (!pList || count <= 0)
        return 1;
    int appended = 0;
    if (bSelected && bNoteOnly)
        if (const CQuarnWrkNoteIndex* index = NoteIndex()) {
            const LONGLONG size = static_cast<LONGLONG>(m_aEvntPos.size());
            const size_t notes = index->GetNoteCount();
            if (bUp) {
                size_t rank = start >= size ? notes : index->RankFrom(DWORD(std::max<LONGLONG>(start, 0)));
                for (; rank < notes && appended < count; ++rank, ++appended)
                    pList->AddTail(index->GetNote(rank));
            } else if (start >= 0 && start < size) {
                // Here below is one more than the rank to take, which lets the unsigned counter
                // end at 0 without wrapping.
                for (size_t below = index->RankAbove(static_cast<DWORD>(start)); below > 0 && appended < count;
                     --below, ++appended)
                    pList->AddTail(index->GetNote(below - 1));
            }
            return appended == count ? 0 : 1;
        }
    // Appends before testing, which relies on count being at least 1, as checked at the top.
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

// True when GetEvntMeas returns 0. The beat and tick are asked for and dropped.
bool CQuarnWrk::MeasOfTime(LONGLONG time, ULONG* pMeas) const
{
    ULONG beat = 1, tick = 0;
    return GetEvntMeas(time, pMeas, &beat, &tick) == 0;
}

// The first and last time of the measure that holds time, both included, moved earlier by offset.
// A measure from 1920 to 3840 with an offset of 10 gives 1910..3829. The outputs are written on
// success alone.
bool CQuarnWrk::MeasWindow(LONGLONG time, LONGLONG offset, LONGLONG* pStart, LONGLONG* pEnd) const
{
    ULONG m = 1;
    if (!MeasOfTime(time, &m))
        return false;
    LONGLONG start = 0, end = 0;
    GetEvntTime(m, 1, 0, &start);
    GetEvntTime(m + 1, 1, 0, &end);
    // The next measure's start becomes the last tick of this one, since the window includes its
    // end.
    if (end > 0)
        --end;
    // Each bound moves only if it stays at 0 or above: a start of 0 with an offset of 10 remains
    // 0, while an end of 1919 still moves to 1909.
    if (start >= offset)
        start -= offset;
    if (end >= offset)
        end -= offset;
    *pStart = start;
    *pEnd = end;
    return true;
}

// Returns 0 also when no event lies in the window; 1 is for a window given backwards or a missing
// list.
int CQuarnWrk::GetAreaWrkEvntInEvntPosArray(LONGLONG from, LONGLONG to, int bNoteOnly, CQuarnWrkEvntList* pList) const
{
    if (to < from || !pList)
        return 1;
    if (const CQuarnWrkNoteIndex* index = NoteIndex()) {
        index->AppendArea(from, to, bNoteOnly != 0, *pList);
        return 0;
    }
    // Number order is time order only within a track, so an event past the window does not end the
    // scan and the whole array is visited.
    ScanUp(0, true, bNoteOnly, [&](CQuarnWrkEvnt* e) {
        if (e->GetTime() >= from && e->GetTime() <= to)
            pList->AddTail(e);
        return false;
    });
    return 0;
}

// Unlike the search by time window, this one returns 1 when nothing was appended. The note index
// is not asked, since the stop depends on events that are not notes as well.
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

// Candidates are never null, so the assignment in the test ends the scan at the first one.
CQuarnWrkEvnt* CQuarnWrk::GetFirstEvntInEvntPosArray(int bNoteOnly) const
{
    CQuarnWrkEvnt* found = nullptr;
    ScanUp(0, true, bNoteOnly, [&](CQuarnWrkEvnt* e) { return (found = e) != nullptr; });
    return found;
}

// The list form takes events of all tracks, while the form above looks at selected tracks only.
int CQuarnWrk::GetFirstEvntInEvntPosArray(int count, int bNoteOnly, CQuarnWrkEvntList* pList) const
{
    return CandidatesToList(0, count, true, false, bNoteOnly, pList);
}

// Looks for the first match from either end of the array, and the first candidate past the measure
// ends the search. Going up for measure 5 over candidates in measures 3, 4, 6 and 5 stops at 6 and
// gives null. MeasRank keeps the same rule for notes.
CQuarnWrkEvnt* CQuarnWrk::FirstInMeas(ULONG meas, bool bUp, int bNoteOnly) const
{
    if (bNoteOnly)
        if (CQuarnWrkNoteIndex* index = NoteIndex()) {
            const size_t rank = index->MeasRank(meas, bUp);
            return rank == CQuarnWrkNoteIndex::kNone ? nullptr : index->GetNote(rank);
        }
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

// The first candidate that does not start before the window decides: it is the result when it
// starts by the window's end, else there is none, even if a later number would fit.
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

// Without an offset the search compares the measures stored in the events and not their times, so
// notes can be answered by the index.
CQuarnWrkEvnt* CQuarnWrk::GetFirstMeasEvntInEvntPosArray(LONGLONG time, int bNoteOnly) const
{
    ULONG m = 1;
    return MeasOfTime(time, &m) ? FirstInMeas(m, true, bNoteOnly) : nullptr;
}

CQuarnWrkEvnt* CQuarnWrk::GetFirstMeasEvntInEvntPosArray(const CQuarnWrkEvnt* pEvnt, int bNoteOnly) const
{
    return pEvnt ? FirstInMeas(MeasOf(pEvnt), true, bNoteOnly) : nullptr;
}

// Selected tracks only, as in the search for the first event.
CQuarnWrkEvnt* CQuarnWrk::GetLastEvntInEvntPosArray(int bNoteOnly) const
{
    CQuarnWrkEvnt* found = nullptr;
    ScanDown(LONGLONG(m_aEvntPos.size()) - 1, true, bNoteOnly, [&](CQuarnWrkEvnt* e) { return (found = e) != nullptr; });
    return found;
}

// Takes all tracks and lists the last event first.
int CQuarnWrk::GetLastEvntInEvntPosArray(int count, int bNoteOnly, CQuarnWrkEvntList* pList) const
{
    return CandidatesToList(LONGLONG(m_aEvntPos.size()) - 1, count, false, false, bNoteOnly, pList);
}

// Mirrors the search for the first event: going down, candidates after the window are passed over,
// and the first one at or before its end is the result unless it starts before the window.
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

// Going down, the scan ends at the first candidate of a lower measure.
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
    // Widened before the addition, so that the highest DWORD does not wrap to 0 and start the
    // search at the front.
    return NthCandidate(LONGLONG(no) + 1, nth, true, false, bNoteOnly);
}

// Returns 1 when an event was found and 0 when not, the reverse of the list forms, where 0 means
// that the full count was reached.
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

// Takes one count more than NoteIndexStamp, so a change of the byte count also makes the kind
// lists unfit.
CQuarnWrk::EvntsStamp CQuarnWrk::EvntsNow()
{
    return {PlaceStamp(), CQuarnWrkEvntChanges::GetEvnts(), CQuarnWrkEvntChanges::GetBytes()};
}

// The last event of a kind numbered below no that starts before time. Null means that there is
// none only when *pAnswered is true; when it is false the lists could not be used and the caller
// has to walk.
CQuarnWrkEvnt* CQuarnWrk::GetPrevKindBeforeTime(DWORD no, uint32_t kind, LONGLONG time, bool* pAnswered) const
{
    *pAnswered = false;
    KindIndex& k = m_kinds;
    const EvntsStamp stamp = EvntsNow();
    if (!k.built || !(k.stamp == stamp)) {
        // Made no more often than the walks it saves would have cost.
        if (m_ullScanned - k.scannedAt < m_aEvntPos.size())
            return nullptr;
        k.scannedAt = m_ullScanned;
        // Stays false until the loop has run through, so that lists left half made by the return
        // inside it are not taken for complete ones.
        k.built = false;
        k.stamp = stamp;
        k.evnts.clear();
        for (DWORD i = 0; i < m_aEvntPos.size(); ++i) {
            CQuarnWrkEvnt* e = Resolve(i);
            if (!e)
                continue;
            // A walk by the events' numbers goes down the array only when
            // each carries its entry's number.
            if (e->GetEvntNo() != i) {
                // The visits were already charged above, so the next attempt waits until as many
                // entries as the array holds have been scanned again.
                k.evnts.clear();
                return nullptr;
            }
            // Filled in rising number, which the binary search below relies on.
            k.evnts[KindOf(e)].push_back(e);
        }
        k.built = true;
    }
    *pAnswered = true;
    // A walk that starts beyond the last entry meets nothing.
    if (LONGLONG(no) - 1 >= LONGLONG(m_aEvntPos.size()))
        return nullptr;
    const auto it = k.evnts.find(kind);
    if (it == k.evnts.end())
        return nullptr;
    const std::vector<CQuarnWrkEvnt*>& list = it->second;
    // Finds the first event numbered no or above, and the loop steps back before it reads. With 1,
    // 4 and 8 in the list and no 8, the first one tested is 4.
    auto below = std::lower_bound(list.begin(), list.end(), no,
                                  [](const CQuarnWrkEvnt* e, DWORD n) { return e->GetEvntNo() < n; });
    // Events at or after time are passed over one by one, since numbers of different tracks need
    // not follow time.
    while (below != list.begin()) {
        CQuarnWrkEvnt* e = *--below;
        if (e->GetTime() < time)
            return e;
    }
    return nullptr;
}

// For number 0 the start is -1, which finds nothing.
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

// The forms by number with Wrk in their name keep to selected tracks; those without it take every
// track.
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

// Returns 0 only when count notes or events were appended, and keeps a shorter result on the list.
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

// The nearest selected note after no (bNext) or before it whose probability for the set is above
// 0. The index gives the rank next to no and ProbRank goes on from there; without it the notes are
// tested one by one.
CQuarnWrkEvnt* CQuarnWrk::GetWrkProbNoteInEvntPosArray(DWORD no, UINT setNo, int bNext) const
{
    if (CQuarnWrkNoteIndex* index = RankIndex(true, setNo)) {
        const LONGLONG size = static_cast<LONGLONG>(m_aEvntPos.size());
        size_t rank = CQuarnWrkNoteIndex::kNone;
        // Both range tests repeat what the scans do with a start outside the array, so the answer
        // does not depend on whether the index serves.
        if (bNext)
            rank = LONGLONG(no) + 1 < size ? index->RankAbove(no) : CQuarnWrkNoteIndex::kNone;
        else if (no >= 1 && LONGLONG(no) - 1 < size && index->RankFrom(no) > 0)
            rank = index->RankFrom(no) - 1;
        if (rank != CQuarnWrkNoteIndex::kNone)
            rank = index->ProbRank(rank, bNext != 0, setNo);
        return rank != CQuarnWrkNoteIndex::kNone ? index->GetNote(rank) : nullptr;
    }
    // Each step goes on from the number the event carries: one that carries
    // a number behind its place sends the walk back over what it has seen,
    // and from there it would go round for ever. A walk that comes nowhere
    // near that visits each place once at most, so it ends after as many
    // steps as the array has places.
    size_t steps = 0;
    for (CQuarnWrkEvnt* e = NthCandidate(bNext ? LONGLONG(no) + 1 : LONGLONG(no) - 1, 1, bNext != 0, true, 1);
         e && steps++ < m_aEvntPos.size();
         e = NthCandidate(bNext ? LONGLONG(e->GetEvntNo()) + 1 : LONGLONG(e->GetEvntNo()) - 1, 1, bNext != 0, true, 1)) {
        // Each step counts as a visit, also when the index gave it.
        ++m_ullScanned;
        if (e->GetProb(setNo) > 0)
            return e;
    }
    return nullptr;
}

// Appends the selected notes numbered lo to hi, both included, in rising order; what the vector
// already holds stays.
void CQuarnWrk::GetWrkNotesInEvntPosArray(DWORD lo, DWORD hi, std::vector<CQuarnWrkEvnt*>& notes) const
{
    if (CQuarnWrkNoteIndex* index = RankIndex()) {
        for (size_t rank = index->RankFrom(lo); rank < index->GetNoteCount(); ++rank) {
            CQuarnWrkEvnt* e = index->GetNote(rank);
            // Ranks follow the numbers, so the first note above hi ends the loop.
            if (e->GetEvntNo() > hi)
                break;
            notes.push_back(e);
        }
        return;
    }
    // hi may lie beyond the array. With lo above the last number the loop makes no step, and the
    // count below adds 0.
    const LONGLONG last = std::min<LONGLONG>(hi, LONGLONG(m_aEvntPos.size()) - 1);
    for (LONGLONG no = lo; no <= last; ++no)
        if (CQuarnWrkEvnt* e = Candidate(no, true, 1))
            notes.push_back(e);
    m_ullScanned += static_cast<uint64_t>(std::max<LONGLONG>(last - LONGLONG(lo) + 1, 0));
}

void CQuarnWrk::GetWrkSoundingInEvntPosArray(LONGLONG from, LONGLONG to, CQuarnWrkEvntList* pList) const
{
    if (CQuarnWrkNoteIndex* index = RankIndex()) {
        index->AppendSounding(from, to, *pList);
        return;
    }
    // Bounded as the walk for a probability is.
    size_t steps = 0;
    for (CQuarnWrkEvnt* e = GetFirstEvntInEvntPosArray(1); e && steps++ < m_aEvntPos.size();
         e = GetWrkNextEvntInEvntPosArray(e->GetEvntNo(), 1)) {
        // The walk goes by number, so the first note starting after the window ends it, whatever
        // later numbers hold.
        const LONGLONG start = e->GetTime();
        if (start > to)
            break;
        // A note ending exactly at from is taken. The test of the start alone keeps a note in the
        // window whose gate time is negative.
        if (start >= from || start + e->GetGateTime() >= from)
            pList->AddTail(e);
    }
}

// --- By time, rests and overlaps ---

const CQuarnWrkTimeIndex* CQuarnWrk::TimeIndex() const
{
    // Works like NoteIndex but with a count of its own, which the walks in NextByTime raise, so
    // scans by number do not pay for it.
    const CQuarnWrkNoteIndex::Stamp stamp = NoteIndexStamp();
    if (m_timeIndex.IsFor(stamp))
        return &m_timeIndex;
    if (m_ullTimeScanned - m_ullTimeScannedAtIndex < m_aEvntPos.size())
        return nullptr;
    m_ullTimeScannedAtIndex = m_ullTimeScanned;
    m_timeIndex.Build(m_aEvntPos, stamp);
    return &m_timeIndex;
}

// The first event in array order that starts after time, which need not be the earliest: with
// times 0, 480 and 240 in the array, a search after 100 gives the one at 480.
CQuarnWrkEvnt* CQuarnWrk::NextByTime(LONGLONG time, bool bSelected, int bNoteOnly) const
{
    // The stored events are used as they stand, without following positions.
    if (const CQuarnWrkTimeIndex* index = TimeIndex()) {
        const DWORD no = index->FirstLater(time, bSelected, bNoteOnly != 0);
        return no != CQuarnWrkTimeIndex::kNone ? m_aEvntPos[no]->GetWrkEvnt() : nullptr;
    }
    for (const auto& entry : m_aEvntPos) {
        // Empty and filtered entries count too, since the walk has to step over them.
        ++m_ullTimeScanned;
        CQuarnWrkEvnt* e = entry ? entry->GetWrkEvnt() : nullptr;
        if (!e || (bNoteOnly && !e->IsNoteOn()))
            continue;
        if (bSelected && !OnSelectedTrk(e))
            continue;
        if (e->GetTime() > time)
            return e;
    }
    return nullptr;
}

// Here the form without Wrk keeps to selected tracks and the one with it takes all tracks, the
// other way round from the searches by number.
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

// Stores the gap between the note numbered no and the notes before it. Returns 1, with a rest of
// 0, when no is out of range or does not lead to a note-on; 0 means the rest was worked out.
int CQuarnWrk::GetWrkPrevRestInEvntPosArray(DWORD no, LONGLONG* pRest) const
{
    if (!pRest)
        return 1;
    *pRest = 0;
    const CQuarnWrkEvnt* pNote = no < m_aEvntPos.size() ? Resolve(no) : nullptr;
    if (!pNote || !pNote->IsNoteOn())
        return 1;
    const LONGLONG t = pNote->GetTime();
    if (CQuarnWrkNoteIndex* index = RankIndex()) {
        *pRest = index->RestBefore(index->RankFrom(no), t);
        return 0;
    }
    // No gap kept here is negative, so -1 can mark that no earlier note was met; the rest is then
    // 0.
    LONGLONG best = -1;
    bool sounding = false;
    ScanDown(LONGLONG(no) - 1, true, 1, [&](CQuarnWrkEvnt* e) {
        // Notes that start together with this one, such as the others of its chord, say nothing
        // about a rest and are passed over.
        if (e->GetTime() >= t)
            return false;
        // For a note at 960, one at 480 lasting 240 leaves a gap of 240, while one lasting 600
        // gives -120: it still sounds, so the rest is 0 and the scan can stop.
        const LONGLONG gap = t - e->GetTime() - e->GetGateTime();
        if (gap < 0) {
            sounding = true;
            return true;
        }
        // The smallest gap belongs to the latest end. The scan goes on after it, because a note
        // with a lower number may last longer.
        if (best < 0 || gap < best)
            best = gap;
        return false;
    });
    *pRest = sounding || best < 0 ? 0 : best;
    return 0;
}

// The nearest selected note by number, above no (bUp) or below it, that overlaps the note by more
// than minOverlap. Null also stands for a minOverlap of 0 or less and for a number that leads to
// no note-on.
CQuarnWrkEvnt* CQuarnWrk::Overlap(DWORD no, LONGLONG minOverlap, bool bUp) const
{
    if (minOverlap <= 0)
        return nullptr;
    const CQuarnWrkEvnt* pNote = no < m_aEvntPos.size() ? Resolve(no) : nullptr;
    if (!pNote || !pNote->IsNoteOn())
        return nullptr;
    const LONGLONG s = pNote->GetTime();
    const LONGLONG e = s + pNote->GetGateTime();
    // Another note overlaps by more than the note's own length in neither
    // direction.
    if (e - s <= minOverlap)
        return nullptr;
    if (CQuarnWrkNoteIndex* index = RankIndex()) {
        // RankAbove and RankFrom leave the note itself out of either search, as the scans do by
        // starting one number beside it.
        const size_t rank = bUp ? index->OverlapAbove(index->RankAbove(no), s, e, minOverlap)
                                : index->OverlapBelow(index->RankFrom(no), s, minOverlap);
        return rank != CQuarnWrkNoteIndex::kNone ? index->GetNote(rank) : nullptr;
    }
    CQuarnWrkEvnt* found = nullptr;
    auto test = [&](CQuarnWrkEvnt* c) {
        const LONGLONG cs = c->GetTime();
        const LONGLONG ce = cs + c->GetGateTime();
        LONGLONG overlap = 0;
        if (bUp) {
            if (cs < s || cs > e)
                return false;
            // Upward the overlap begins at the candidate's start: for a note 0..480 and a
            // candidate 400..900 it is 480 - 400 = 80.
            overlap = std::min(ce, e) - cs;
        } else {
            if (cs > s)
                return false;
            // Downward it begins at the note's own start: for a note 480..960 and a candidate
            // 0..520 it is 520 - 480 = 40. A candidate that ended earlier counts as 0, not as
            // negative.
            overlap = ce < s ? 0 : std::min(ce, e) - s;
        }
        // An overlap of exactly minOverlap does not count, and the scan goes on to the next note.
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
