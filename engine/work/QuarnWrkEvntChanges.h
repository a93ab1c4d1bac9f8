#pragma once
// Counts the changes that the note index of a work (CQuarnWrkNoteIndex) was
// made without, beside the places CQuarnPlaceChanges counts: an event's
// number, time, gate time, status or measure number, a track's selection,
// and probabilities that change in bulk (a clear or a copy of a kind)
// instead of one store at a time, which the work hears of itself. One count
// of each for all works: a change anywhere only makes every work's index be
// made again. The message bytes (key, velocity ...) are counted apart: the
// index does not follow them, the rule's kept orders of notes by key do.

#include <cstdint>

class CQuarnWrkEvntChanges {
public:
    static uint64_t GetEvnts() { return s_evnts; }
    static void NoteEvnt() { ++s_evnts; }
    static uint64_t GetProbs() { return s_probs; }
    static void NoteProbs() { ++s_probs; }
    static uint64_t GetBytes() { return s_bytes; }
    static void NoteBytes() { ++s_bytes; }

private:
    inline static uint64_t s_evnts = 0;
    inline static uint64_t s_probs = 0;
    inline static uint64_t s_bytes = 0;
};
