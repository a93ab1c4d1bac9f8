#pragma once
// Counts changes to what a look-up of a work event by its number follows: an
// entry's three positions and the work event it stores, the entries of a
// work's event-position array, and the positions and owners the work's
// tracks, blocks and events keep of themselves. Together with the list change counts of the three list kinds
// it tells a work whether the events it last found by number are still the
// ones a look-up would find. One count for all works: a change anywhere only
// makes every work look up again.

#include <cstdint>

class CQuarnPlaceChanges {
public:
    static uint64_t Get() { return s_count; }
    static void Note() { ++s_count; }

private:
    inline static uint64_t s_count = 0;
};
