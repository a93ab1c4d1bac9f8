#pragma once
// Records of the song properties read and written through the host song
// interface, one per property identifier of MPProperty. GetProperty and
// SetProperty check the size argument against sizeof the record; records
// that hold a pointer are larger on a 64-bit build than in the 32-bit layout
// they follow, like the item records.

#include "host/HostRecords.h"

#include <cstdint>

// MPProperty::Tempo: the tempo entry in force at a tick.
struct MPTEMPOPROP {
    int64_t tick = 0;
    int32_t bpm = 120; // 60000000 / microseconds per quarter, truncated
    uint32_t unused = 0; // left as the caller gave it
};
static_assert(sizeof(MPTEMPOPROP) == 16);

// MPProperty::Meter: the time signature in force at a tick.
struct MPMETERPROP {
    int32_t measure = 1; // where the meter starts, from 1
    int32_t numerator = 4;
    int32_t denominator = 2; // power of two: 2 = quarter
};
static_assert(sizeof(MPMETERPROP) == 12);

// MPProperty::Key: the key signature in force at a tick.
struct MPKEYPROP {
    int32_t measure = 1;
    int32_t key = 0; // sharps/flats byte as stored
    int32_t major = 1; // 1 major, 0 minor
};
static_assert(sizeof(MPKEYPROP) == 12);

// MPProperty::Range: two times and their format.
struct MPTIMERANGEPROP {
    int64_t start = 0;
    int64_t end = 0;
    uint32_t timeFormat = MP_TIMEFORMAT_TICK;
};
static_assert(sizeof(MPTIMERANGEPROP) == 24);

// MPProperty::Position: one time and its format.
struct MPTIMEPOSPROP {
    int64_t time = 0;
    uint32_t timeFormat = MP_TIMEFORMAT_TICK;
};
static_assert(sizeof(MPTIMEPOSPROP) == 16);

// MPProperty::PortChannel: in, a port number and a channel; out, the four
// words of that channel's record in the document's port.
struct MPPORTCHANNELPROP {
    uint32_t port = 0;
    uint32_t channel = 0;
    uint32_t record[4] = {0, 0, 0, 0};
};
static_assert(sizeof(MPPORTCHANNELPROP) == 24);

// MPProperty::UndoStep: open != 0 opens a named undo step, 0 closes it.
struct MPUNDOSTEPPROP {
    int32_t open = 0;
    const char16_t* name = nullptr;
};
