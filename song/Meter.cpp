/*
 * Turns time signature events into measure and beat lengths in ticks, and lets a record into
 * CMeter only when later divisions by those lengths are possible.
 */
#include "song/Meter.h"

BOOL IsMeterEvent(const SongEventRecord& rec)
{
    return rec.type == EventType::Meta && rec.block && rec.size == 5 && rec.block[0] == 0x58;
}

BOOL MeterFromEvent(const SongEventRecord& rec, MeterRecord& out)
{
    out = MeterRecord{};
    if (!IsMeterEvent(rec))
        return FALSE;
    const BYTE numerator = rec.block[1];
    const BYTE power = rec.block[2];
    // The mask keeps the shift count within the width of a LONG. Power 3 gives 3840 >> 3 = 480
    // ticks; power 12 gives 0 and is refused below.
    const LONG beatTicks = WholeNoteTicks >> (power & 31);
    // A beat of no ticks would make every measure count divide by zero.
    if (numerator == 0 || beatTicks == 0)
        return FALSE;
    out.time = rec.time;
    out.numerator = numerator;
    out.denominatorPower = power;
    out.measureTicks = (numerator * WholeNoteTicks) >> (power & 31);
    out.beatTicks = beatTicks;
    return TRUE;
}

BOOL CMeter::SetFromEvent(const SongEventRecord& rec)
{
    // Filled apart from m_rec because MeterFromEvent resets its output even when it refuses the
    // event.
    MeterRecord meter;
    if (!MeterFromEvent(rec, meter))
        return FALSE;
    m_rec = meter;
    return TRUE;
}

BOOL CMeter::SetRecord(const MeterRecord& rec)
{
    if (rec.numerator == 0 || rec.measureTicks <= 0 || rec.beatTicks <= 0)
        return FALSE;
    m_rec = rec;
    return TRUE;
}
