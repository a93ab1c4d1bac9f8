#pragma once
// The onsets and ends of a block's note-ons, sorted, so that the note checks
// over a time window (does a note start in it, end in it, or sound across
// it) answer by binary search instead of walking the block from its start:
// the rule sets ask this for every note, which made a walk quadratic. The
// block owns one and rebuilds it whenever its event list, or the time, gate
// time or status of one of its events, has changed since it was built.
// The searches for the nearest earlier note of the block that still sounds
// at a time (the chord before a note) are answered from the notes' ends in
// list order as well, once those walks have visited as many events as the
// block holds since the spans were built. Owns copies of the times and
// pointers to the block's notes, which it does not own.

#include "engine/work/QuarnMaxTree.h"
#include "engine/work/QuarnWrkEvnt.h"
#include "platform/WinTypes.h"

#include <cstdint>
#include <utility>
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

    // The nearest note before `note` in the list (a note of the block) whose
    // end lies after `bound`, through `found`: true when the spans answer,
    // false when the caller is to walk (and report its steps to Walked).
    bool LastSoundingBefore(const CQuarnWrkEvnt* note, LONGLONG bound, const CQuarnWrkEvnt*& found) const;
    // The steps walks made in the block instead, counted across builds
    // until they pay for the notes' ends in list order.
    void Walked(size_t steps) const { m_walked += steps; }
    size_t GetWalked() const { return m_walked; }

private:
    bool m_bBuilt = false;
    bool m_bUsable = false;
    Stamp m_stamp;
    std::vector<LONGLONG> m_starts;     // onsets, ascending
    std::vector<LONGLONG> m_latestEnd;  // the latest end of the notes up to each onset
    std::vector<LONGLONG> m_ends;       // ends, ascending
    std::vector<const CQuarnWrkEvnt*> m_notes; // the notes in list (and time) order
    std::vector<LONGLONG> m_listEnds;   // their ends, in the same order
    size_t m_events = 0;                // events of the list
    // Made on demand: the notes by address with their place, and the tree
    // of their ends.
    mutable bool m_bSounding = false;
    mutable std::vector<std::pair<const CQuarnWrkEvnt*, size_t>> m_places;
    mutable CQuarnMaxTree m_endTree;
    mutable size_t m_walked = 0;
};
