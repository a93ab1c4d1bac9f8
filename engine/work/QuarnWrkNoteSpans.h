#pragma once
// The onsets and ends of a block's note-ons, sorted, so that the note checks
// over a time window (does a note start in it, end in it, or sound across
// it) answer by binary search instead of walking the block from its start:
// the rule sets ask this for every note, which made a walk quadratic. The
// block owns one and rebuilds it whenever its event list, or the time, gate
// time or status of one of its events, has changed since it was built.
// Owns only copies of the times.

#include "engine/work/QuarnWrkEvnt.h"
#include "platform/WinTypes.h"

#include <cstdint>
#include <vector>

class CQuarnWrkNoteSpans {
public:
    // What the spans were built from: the list's change count and the
    // block's count of event changes.
    struct Stamp {
        uint64_t list = 0;
        uint64_t evnts = 0;
        bool operator==(const Stamp&) const = default;
    };

    bool IsFor(Stamp stamp) const { return m_bBuilt && m_stamp == stamp; }
    void Build(const CQuarnWrkEvntOwnList& list, Stamp stamp);

    // The walk stops at the first event after the window; the answers below
    // are the walk's only when the events stand in time order and no note
    // ends before it starts. Otherwise the block is walked as it stands.
    bool IsUsable() const { return m_bUsable; }
    // Over the window from..to, both included: 1 a note starts within it,
    // 2 one ends within it, 4 one starts before it and ends after it.
    int Flags(LONGLONG from, LONGLONG to) const;

private:
    bool m_bBuilt = false;
    bool m_bUsable = false;
    Stamp m_stamp;
    std::vector<LONGLONG> m_starts;     // onsets, ascending
    std::vector<LONGLONG> m_latestEnd;  // the latest end of the notes up to each onset
    std::vector<LONGLONG> m_ends;       // ends, ascending
};
