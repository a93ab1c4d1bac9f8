#pragma once
// One time signature of the meter list: where it starts, the measure number
// that begins there and the lengths of its measure and beat in ticks.

#include "platform/WinTypes.h"
#include "song/SongEvent.h"

constexpr LONG WholeNoteTicks = 3840;
constexpr LONG QuarterTicks = 960;

struct MeterRecord {
    LONG time = 0;
    LONG measure = 1; // counted from 1
    LONG measureTicks = WholeNoteTicks;
    LONG beatTicks = QuarterTicks;
    BYTE numerator = 4;
    BYTE denominatorPower = 2;
    BYTE reserved[2] = {};
};

// A meta event of exactly 5 bytes beginning 0x58.
BOOL IsMeterEvent(const SongEventRecord& rec);
// Resets `out` to 4/4 at tick 0 and fills it from a time signature. A
// signature with numerator 0, or whose denominator makes a beat shorter than
// one tick, leaves the 4/4 defaults and answers FALSE.
BOOL MeterFromEvent(const SongEventRecord& rec, MeterRecord& out);

class CMeter {
public:
    CMeter() = default;
    virtual ~CMeter() = default;

    // FALSE, entry unchanged, for a signature MeterFromEvent refuses.
    BOOL SetFromEvent(const SongEventRecord& rec);
    // FALSE, entry unchanged, for numerator 0 or a measure or beat of no ticks.
    BOOL SetRecord(const MeterRecord& rec);
    void SetMeasure(LONG measure) { m_rec.measure = measure; }
    void SetTime(LONG time) { m_rec.time = time; }
    const MeterRecord& GetRecord() const { return m_rec; }

private:
    MeterRecord m_rec;
};
