#include "engine/work/QuarnWrkNoteIndex.h"

#include "engine/work/QuarnWrkBlk.h"
#include "engine/work/QuarnWrkEvntChanges.h"
#include "engine/work/QuarnWrkTrk.h"

#include <bit>

namespace {

ULONG StoredMeasOf(const CQuarnWrkEvnt* e)
{
    ULONG m = 1;
    e->GetMeas(&m, nullptr, nullptr);
    return m;
}

bool OnSelectedTrack(const CQuarnWrkEvnt* e)
{
    const CQuarnWrkBlk* b = e->GetOwner();
    const CQuarnWrkTrk* t = b ? b->GetOwner() : nullptr;
    return t && t->GetSelTrk() != 0;
}

} // namespace

// --- Bits by rank ---

void CQuarnWrkNoteIndex::RankBits::Reset(size_t size)
{
    m_size = size;
    m_levels.clear();
    size_t words = (size + 63) / 64;
    do {
        m_levels.emplace_back(std::max<size_t>(words, 1), 0);
        words = (words + 63) / 64;
    } while (m_levels.back().size() > 1);
}

void CQuarnWrkNoteIndex::RankBits::Set(size_t pos, bool on)
{
    for (std::vector<uint64_t>& level : m_levels) {
        uint64_t& word = level[pos / 64];
        const uint64_t bit = uint64_t(1) << (pos % 64);
        const bool wasEmpty = word == 0;
        word = on ? word | bit : word & ~bit;
        // A level above changes only when this word turned empty or not.
        if ((word == 0) == wasEmpty)
            return;
        pos /= 64;
    }
}

size_t CQuarnWrkNoteIndex::RankBits::AtOrBelow(size_t pos) const
{
    if (m_size == 0)
        return kNone;
    pos = std::min(pos, m_size - 1);
    // Up to the first level whose word holds a bit at or below the place;
    // a level up, the place is the last word before the one found empty.
    size_t level = 0;
    for (;; ++level) {
        if (level == m_levels.size())
            return kNone;
        const size_t bit = pos % 64;
        const uint64_t mask = bit == 63 ? ~uint64_t(0) : (uint64_t(1) << (bit + 1)) - 1;
        const uint64_t word = m_levels[level][pos / 64] & mask;
        if (word) {
            pos = pos / 64 * 64 + size_t(63 - std::countl_zero(word));
            break;
        }
        if (pos / 64 == 0)
            return kNone;
        pos = pos / 64 - 1;
    }
    // Down through the highest bit of each word.
    while (level-- > 0)
        pos = pos * 64 + size_t(63 - std::countl_zero(m_levels[level][pos]));
    return pos;
}

size_t CQuarnWrkNoteIndex::RankBits::AtOrAbove(size_t pos) const
{
    if (pos >= m_size)
        return kNone;
    size_t level = 0;
    for (;; ++level) {
        if (level == m_levels.size() || pos / 64 >= m_levels[level].size())
            return kNone;
        const uint64_t word = m_levels[level][pos / 64] & (~uint64_t(0) << (pos % 64));
        if (word) {
            pos = pos / 64 * 64 + size_t(std::countr_zero(word));
            break;
        }
        pos = pos / 64 + 1;
    }
    while (level-- > 0)
        pos = pos * 64 + size_t(std::countr_zero(m_levels[level][pos]));
    return pos;
}

// --- The index ---

void CQuarnWrkNoteIndex::Build(const std::vector<CQuarnWrkEvnt*>& byNo, Stamp stamp)
{
    m_bBuilt = true;
    m_stamp = stamp;
    m_bNumbersFollow = true;
    m_notes.clear();
    m_rankFrom.clear();
    m_timed.clear();
    m_directProbs.clear();
    m_probs.clear();
    m_probsRead = 0;
    m_bSounding = false;
    m_bMeas = false;
    for (size_t no = 0; no < byNo.size(); ++no) {
        CQuarnWrkEvnt* e = byNo[no];
        if (!e || !OnSelectedTrack(e))
            continue;
        if (e->GetEvntNo() != no)
            m_bNumbersFollow = false;
        const bool noteOn = e->IsNoteOn();
        if (noteOn)
            m_notes.push_back({e, static_cast<DWORD>(no)});
        m_timed.push_back({e->GetTime(), static_cast<DWORD>(no), noteOn, e});
    }
    std::stable_sort(m_timed.begin(), m_timed.end(), [](const Timed& a, const Timed& b) { return a.time < b.time; });
    m_rankFrom.resize(byNo.size() + 1);
    size_t rank = 0;
    for (size_t no = 0; no <= byNo.size(); ++no) {
        while (rank < m_notes.size() && m_notes[rank].no < no)
            ++rank;
        m_rankFrom[no] = static_cast<uint32_t>(rank);
    }
}

const CQuarnWrkNoteIndex::SetProbs* CQuarnWrkNoteIndex::FindProbs(UINT setNo) const
{
    if (setNo < kDirectSets)
        return setNo < m_directProbs.size() && m_directProbs[setNo].probs != 0 ? &m_directProbs[setNo] : nullptr;
    const auto it = m_probs.find(setNo);
    return it != m_probs.end() ? &it->second : nullptr;
}

CQuarnWrkNoteIndex::SetProbs& CQuarnWrkNoteIndex::TakeProbs(UINT setNo)
{
    if (setNo >= kDirectSets)
        return m_probs[setNo];
    if (setNo >= m_directProbs.size())
        m_directProbs.resize(setNo + 1);
    return m_directProbs[setNo];
}

bool CQuarnWrkNoteIndex::HasProbs(UINT setNo) const
{
    const SetProbs* set = FindProbs(setNo);
    return set && set->probs == CQuarnWrkEvntChanges::GetProbs() + 1;
}

bool CQuarnWrkNoteIndex::ReadProbsSinceBulkChange() const
{
    return m_probsRead == CQuarnWrkEvntChanges::GetProbs() + 1;
}

size_t CQuarnWrkNoteIndex::ProbRank(size_t rank, bool bUp, UINT setNo)
{
    SetProbs& set = TakeProbs(setNo);
    const uint64_t probs = CQuarnWrkEvntChanges::GetProbs();
    if (set.probs != probs + 1) {
        set.bits.Reset(m_notes.size());
        for (size_t r = 0; r < m_notes.size(); ++r)
            if (m_notes[r].evnt->GetProb(setNo) > 0)
                set.bits.Set(r, true);
        set.probs = probs + 1;
        m_probsRead = probs + 1;
    }
    return bUp ? set.bits.AtOrAbove(rank) : set.bits.AtOrBelow(rank);
}

void CQuarnWrkNoteIndex::ProbChanged(const CQuarnWrkEvnt* pEvnt, UINT setNo, bool positive)
{
    SetProbs* set = FindProbs(setNo);
    if (!set)
        return;
    const size_t rank = RankFrom(pEvnt->GetEvntNo());
    if (rank < m_notes.size() && m_notes[rank].evnt == pEvnt)
        set->bits.Set(rank, positive);
}

void CQuarnWrkNoteIndex::MakeSounding()
{
    if (m_bSounding)
        return;
    m_bSounding = true;
    m_startMax.resize(m_notes.size());
    std::vector<LONGLONG> reach(m_notes.size());
    LONGLONG latest = std::numeric_limits<LONGLONG>::min();
    for (size_t r = 0; r < m_notes.size(); ++r) {
        const CQuarnWrkEvnt* e = m_notes[r].evnt;
        const LONGLONG start = e->GetTime();
        latest = std::max(latest, start);
        m_startMax[r] = latest;
        reach[r] = std::max(start, start + e->GetGateTime());
    }
    m_reach.Assign(reach);
    m_startMinFrom.resize(m_notes.size());
    LONGLONG earliest = std::numeric_limits<LONGLONG>::max();
    for (size_t r = m_notes.size(); r-- > 0;) {
        earliest = std::min(earliest, m_notes[r].evnt->GetTime());
        m_startMinFrom[r] = earliest;
    }
}

size_t CQuarnWrkNoteIndex::OverlapBelow(size_t before, LONGLONG s, LONGLONG m)
{
    MakeSounding();
    // The later of start and end lies past s + m for every note that ends
    // there; for one that starts at s or earlier only because it ends there.
    for (size_t r = before; (r = m_reach.LastAbove(r, s + m)) != CQuarnMaxTree::kNone;)
        if (m_notes[r].evnt->GetTime() <= s)
            return r;
    return kNone;
}

LONGLONG CQuarnWrkNoteIndex::RestBefore(size_t before, LONGLONG t)
{
    MakeSounding();
    // Only a note whose start or end lies past the latest end found so far
    // can change the answer; the first one after that is taken.
    bool found = false;
    LONGLONG latest = std::numeric_limits<LONGLONG>::min();
    for (size_t r = before; (r = m_reach.LastAbove(r, latest)) != CQuarnMaxTree::kNone;) {
        const CQuarnWrkEvnt* c = m_notes[r].evnt;
        if (c->GetTime() >= t)
            continue;
        const LONGLONG end = c->GetTime() + c->GetGateTime();
        if (end > t)
            return 0;
        if (!found || end > latest) {
            found = true;
            latest = end;
        }
    }
    return found ? t - latest : 0;
}

size_t CQuarnWrkNoteIndex::OverlapAbove(size_t from, LONGLONG s, LONGLONG e, LONGLONG m)
{
    MakeSounding();
    // Past the rank from which every note starts at e - m or later, none
    // can overlap by more than m.
    for (size_t r = from; r < m_notes.size() && m_startMinFrom[r] < e - m; ++r) {
        const CQuarnWrkEvnt* c = m_notes[r].evnt;
        const LONGLONG cs = c->GetTime();
        if (cs >= s && cs < e - m && c->GetGateTime() > m)
            return r;
    }
    return kNone;
}

void CQuarnWrkNoteIndex::MakeMeas()
{
    if (m_bMeas)
        return;
    m_bMeas = true;
    const size_t n = m_notes.size();
    m_measMax.resize(n);
    m_measMin.resize(n);
    for (size_t r = 0; r < n; ++r)
        m_measMax[r] = r ? std::max(m_measMax[r - 1], StoredMeasOf(m_notes[r].evnt)) : StoredMeasOf(m_notes[r].evnt);
    for (size_t r = n; r-- > 0;)
        m_measMin[r] = r + 1 < n ? std::min(m_measMin[r + 1], StoredMeasOf(m_notes[r].evnt)) : StoredMeasOf(m_notes[r].evnt);
}

size_t CQuarnWrkNoteIndex::MeasRank(ULONG meas, bool bUp)
{
    MakeMeas();
    if (bUp) {
        // The first rank at or past the measure is where the highest
        // measure so far first reaches it.
        const size_t r = size_t(std::lower_bound(m_measMax.begin(), m_measMax.end(), meas) - m_measMax.begin());
        return r < m_notes.size() && StoredMeasOf(m_notes[r].evnt) == meas ? r : kNone;
    }
    // The last rank at or before the measure is the last from which on
    // the lowest measure is not above it.
    const size_t r = size_t(std::upper_bound(m_measMin.begin(), m_measMin.end(), meas) - m_measMin.begin());
    return r > 0 && StoredMeasOf(m_notes[r - 1].evnt) == meas ? r - 1 : kNone;
}
