#pragma once
// The events of a work's selected tracks, indexed for the searches the rule
// sets make around every note: the n-th note-on before or after an event
// number, the nearest note-on before or after it on which a rule set left a
// probability above 0, the events whose onsets lie in a time window, and
// the first and last note-on of a measure. Walking the event-position array
// for these from the number (or from its start) made a run over every note
// quadratic in the song's length; the index answers by binary search and by
// scans of bits.
//
// The work makes it from the events it remembers by number, and it serves
// while they do and no event's number, time, gate time, status or measure
// number and no track's selection has changed (the stamp). A set's
// probabilities are indexed when first asked for and serve until
// probabilities change in bulk; single stores reach the index through the
// work. Owns copies of numbers and times, and pointers to the work's events,
// which it does not own.

#include "engine/work/QuarnMaxTree.h"
#include "engine/work/QuarnWrkEvnt.h"
#include "platform/WinTypes.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <unordered_map>
#include <utility>
#include <vector>

class CQuarnWrkNoteIndex {
public:
    static constexpr size_t kNone = static_cast<size_t>(-1);

    struct Stamp {
        uint64_t place = 0;
        uint64_t evnts = 0;
        bool operator==(const Stamp&) const = default;
    };

    bool IsFor(Stamp stamp) const { return m_bBuilt && m_stamp == stamp; }
    // From the events by number: an entry is indexed when it leads to an
    // event of a selected track.
    void Build(const std::vector<CQuarnWrkEvnt*>& byNo, Stamp stamp);
    // Whether every indexed event carries the number it is indexed under,
    // as a walk from event to event by their numbers needs.
    bool NumbersFollowArray() const { return m_bNumbersFollow; }

    // The selected note-ons in number order: how many, the one of a rank,
    // and the ranks around a number (the first rank above it; the first
    // rank not below it).
    size_t GetNoteCount() const { return m_notes.size(); }
    CQuarnWrkEvnt* GetNote(size_t rank) const { return m_notes[rank].evnt; }
    size_t RankAbove(DWORD no) const
    {
        return size_t(no) + 1 < m_rankFrom.size() ? m_rankFrom[size_t(no) + 1] : m_notes.size();
    }
    size_t RankFrom(DWORD no) const { return no < m_rankFrom.size() ? m_rankFrom[no] : m_notes.size(); }

    // The nearest rank at or below `rank` (bUp: at or above) whose note holds
    // a probability above 0 for the set; kNone when there is none. The set's
    // probabilities are read when the index has none of them from after the
    // last change in bulk.
    size_t ProbRank(size_t rank, bool bUp, UINT setNo);
    // Whether the set's probabilities are indexed from after the last
    // change in bulk.
    bool HasProbs(UINT setNo) const;
    // Whether the index read some set's probabilities since the last change
    // in bulk: the others are read when first asked for from then on. A run
    // walks every note once per set, so reading each set's once in a
    // stretch without changes in bulk costs no more than the run's walks.
    bool ReadProbsSinceBulkChange() const;
    // A store on one event turned its probability for the set from 0 or
    // below to above 0, or back.
    void ProbChanged(const CQuarnWrkEvnt* pEvnt, UINT setNo, bool positive);

    // The rank of the note a walk over the ranks upward (bUp) or downward
    // stops at when it stops at the first note whose stored measure is
    // `meas` or lies past it: that note's rank when its measure is `meas`,
    // else kNone. What it needs is made when first asked for.
    size_t MeasRank(ULONG meas, bool bUp);

    // Appends, in number order, the events (only note-ons with bNoteOnly)
    // whose time lies in from..to, both included.
    template <class List>
    void AppendArea(LONGLONG from, LONGLONG to, bool bNoteOnly, List& list) const;
    // Appends, in rank order, the notes that a walk from the first note to
    // the first one starting after `to` finds starting or ending at `from`
    // or later. What it needs is made when first asked for.
    template <class List>
    void AppendSounding(LONGLONG from, LONGLONG to, List& list);

    // The overlap searches, for a note of start s and end e and an overlap
    // longer than m (0 < m < e - s). Below: the highest rank under `before`
    // whose note starts at s or earlier and ends after s + m. Above: the
    // lowest rank from `from` on whose note starts from s to before e - m
    // and is longer than m. kNone when there is none. What they need is
    // made when first asked for.
    size_t OverlapBelow(size_t before, LONGLONG s, LONGLONG m);
    size_t OverlapAbove(size_t from, LONGLONG s, LONGLONG e, LONGLONG m);

    // The rest before a note that starts at t, over the ranks under
    // `before`: 0 when one of their notes starts before t and still sounds
    // after it, or when none starts before t; else the gap between t and
    // the latest end of those that start before it.
    LONGLONG RestBefore(size_t before, LONGLONG t);

private:
    void MakeSounding();
    void MakeMeas();

    // Bits by rank with a summary bit per non-empty word above them, level
    // by level, for the nearest set bit in either direction in a few words.
    class RankBits {
    public:
        void Reset(size_t size);
        void Set(size_t pos, bool on);
        // The highest set position at or below pos (kNone when none).
        size_t AtOrBelow(size_t pos) const;
        // The lowest set position at or above pos (kNone when none).
        size_t AtOrAbove(size_t pos) const;

    private:
        std::vector<std::vector<uint64_t>> m_levels;
        size_t m_size = 0;
    };
    struct SetProbs {
        RankBits bits;
        uint64_t probs = 0; // the count of changes in bulk it was read after, plus 1
    };
    struct Note {
        CQuarnWrkEvnt* evnt;
        DWORD no;
    };
    struct Timed {
        LONGLONG time;
        DWORD no;
        bool noteOn;
        CQuarnWrkEvnt* evnt;
    };

    bool m_bBuilt = false;
    bool m_bNumbersFollow = false;
    Stamp m_stamp;
    std::vector<Note> m_notes;   // selected note-ons by number
    // By number, for every number the index was made from and the one after
    // them: the first rank whose note's number is that number or above. The
    // searches around a note ask for ranks by number several times a
    // statement.
    std::vector<uint32_t> m_rankFrom;
    std::vector<Timed> m_timed;  // selected events by time, then number
    // The probabilities of the sets below kDirectSets by number, of the
    // others by a map: every search for a probability asks for its set's
    // twice.
    static constexpr UINT kDirectSets = 1024;
    const SetProbs* FindProbs(UINT setNo) const;
    SetProbs* FindProbs(UINT setNo)
    {
        return const_cast<SetProbs*>(std::as_const(*this).FindProbs(setNo));
    }
    SetProbs& TakeProbs(UINT setNo);
    std::vector<SetProbs> m_directProbs;
    std::unordered_map<UINT, SetProbs> m_probs;
    // The count of changes in bulk a set's probabilities were last read
    // after, plus 1; 0 when none was read since the index was made.
    uint64_t m_probsRead = 0;
    // For the sounding and overlapping notes, made on demand: the latest
    // start up to each rank, the earliest from it on, and the later of each
    // note's start and end over the ranks.
    bool m_bSounding = false;
    std::vector<LONGLONG> m_startMax;
    std::vector<LONGLONG> m_startMinFrom; // the earliest start from each rank on
    CQuarnMaxTree m_reach;
    // For the measure searches, made on demand: the highest measure up to
    // each rank and the lowest from each rank on, both never falling.
    bool m_bMeas = false;
    std::vector<ULONG> m_measMax;
    std::vector<ULONG> m_measMin;
    // Scratch for the area and sounding searches.
    mutable std::vector<const Timed*> m_area;
    std::vector<size_t> m_ranks;
};

template <class List>
void CQuarnWrkNoteIndex::AppendArea(LONGLONG from, LONGLONG to, bool bNoteOnly, List& list) const
{
    if (to < from)
        return;
    auto it = std::lower_bound(m_timed.begin(), m_timed.end(), from,
                               [](const Timed& t, LONGLONG time) { return t.time < time; });
    m_area.clear();
    for (; it != m_timed.end() && it->time <= to; ++it)
        if (!bNoteOnly || it->noteOn)
            m_area.push_back(&*it);
    std::sort(m_area.begin(), m_area.end(), [](const Timed* a, const Timed* b) { return a->no < b->no; });
    for (const Timed* t : m_area)
        list.AddTail(t->evnt);
}

template <class List>
void CQuarnWrkNoteIndex::AppendSounding(LONGLONG from, LONGLONG to, List& list)
{
    MakeSounding();
    // The walk stops at the first note starting after `to`.
    size_t rank = size_t(std::upper_bound(m_startMax.begin(), m_startMax.end(), to) - m_startMax.begin());
    m_ranks.clear();
    if (from == std::numeric_limits<LONGLONG>::min())
        while (rank > 0)
            m_ranks.push_back(--rank);
    else
        while ((rank = m_reach.LastAbove(rank, from - 1)) != CQuarnMaxTree::kNone)
            m_ranks.push_back(rank);
    for (auto it = m_ranks.rbegin(); it != m_ranks.rend(); ++it)
        list.AddTail(m_notes[*it].evnt);
}
