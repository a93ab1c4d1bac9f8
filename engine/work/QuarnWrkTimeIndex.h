#pragma once
// The events the entries of a work's event-position array store, sorted by
// time, for the search of the first entry in number order whose event lies
// later than a time. The rule sets ask that for every note (the first event
// after a note's chord); walking the array from its first entry made a run
// over every note quadratic in the song's length. For each of the four
// filters (every track or only selected ones, every event or only note-ons)
// it keeps, from each place of the sorted row on, the lowest number among
// the events there, so an answer is a binary search and one read.
//
// The work makes it from its array and it serves while the stamp does: no
// entry, no stored event, no list of tracks, blocks or events, no event's
// time or status and no track's selection has changed. Owns copies of times
// and numbers; refers to nothing.

#include "engine/work/QuarnPos.h"
#include "engine/work/QuarnWrkNoteIndex.h"
#include "platform/WinTypes.h"

#include <array>
#include <vector>

class CQuarnWrkTimeIndex {
public:
    static constexpr DWORD kNone = 0xFFFFFFFF;

    bool IsFor(CQuarnWrkNoteIndex::Stamp stamp) const { return m_bBuilt && m_stamp == stamp; }
    void Build(const CQuarnPosArray& entries, CQuarnWrkNoteIndex::Stamp stamp);
    // The lowest number whose stored event passes the filters and lies
    // later than the time; kNone when there is none.
    DWORD FirstLater(LONGLONG time, bool bSelected, bool bNoteOnly) const;

private:
    static size_t Filter(bool bSelected, bool bNoteOnly) { return (bSelected ? 2 : 0) + (bNoteOnly ? 1 : 0); }

    bool m_bBuilt = false;
    CQuarnWrkNoteIndex::Stamp m_stamp;
    std::vector<LONGLONG> m_times; // ascending
    // By filter: the lowest passing number at each place of m_times or
    // after it, with one place more at the end holding kNone.
    std::array<std::vector<DWORD>, 4> m_firstFrom;
};
