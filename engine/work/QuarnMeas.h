#pragma once
// A position in measure/beat/tick form: measure and beat counted from 1,
// tick from 0 within the beat. Plain storage: nothing checks or normalises
// the values. The conversions to and from absolute time belong to the work
// data root, which knows the time signatures. Nothing derives from it, so it
// is its three numbers and no more: every work event holds one.

#include "platform/WinTypes.h"

class CQuarnMeas {
public:
    CQuarnMeas(ULONG meas = 1, ULONG beat = 1, ULONG tick = 0) : m_ulMeas(meas), m_ulBeat(beat), m_ulTick(tick) {}
    CQuarnMeas(const CQuarnMeas&) = default;
    CQuarnMeas& operator=(const CQuarnMeas&) = default;

    void Get(ULONG* meas, ULONG* beat, ULONG* tick) const
    {
        if (meas)
            *meas = m_ulMeas;
        if (beat)
            *beat = m_ulBeat;
        if (tick)
            *tick = m_ulTick;
    }
    ULONG GetMeas() const { return m_ulMeas; }
    ULONG GetBeat() const { return m_ulBeat; }
    ULONG GetTick() const { return m_ulTick; }
    void Set(ULONG meas, ULONG beat, ULONG tick)
    {
        m_ulMeas = meas;
        m_ulBeat = beat;
        m_ulTick = tick;
    }
    void SetMeas(ULONG meas) { m_ulMeas = meas; }
    void SetBeat(ULONG beat) { m_ulBeat = beat; }
    void SetTick(ULONG tick) { m_ulTick = tick; }

    bool operator==(const CQuarnMeas& o) const
    {
        return m_ulMeas == o.m_ulMeas && m_ulBeat == o.m_ulBeat && m_ulTick == o.m_ulTick;
    }

private:
    ULONG m_ulMeas;
    ULONG m_ulBeat;
    ULONG m_ulTick;
};

// The measure/beat/tick arithmetic against one governing time signature.
// The work data root picks the signature; these do the sums, in the 32-bit
// unsigned arithmetic the stored positions rely on.
struct QuarnBeatGrid {
    LONGLONG time = 0;     // where the signature stands
    CQuarnMeas meas;       // its own measure/beat/tick
    ULONG numerator = 4;
    ULONG ticksPerBeat = 480;
};

namespace QuarnMeasMath {

// Engine ticks per whole note (480 per quarter).
constexpr ULONG kTicksPerWhole = 1920;

// Ticks per beat for a time signature's denominator code (the second data
// byte of the 0x58 meta event): 1920 / denominator, rounded half up.
ULONG TicksPerBeat(BYTE denominatorCode);

// With a governing signature.
LONGLONG MeasToTime(const QuarnBeatGrid& grid, ULONG meas, ULONG beat, ULONG tick);
CQuarnMeas TimeToMeas(const QuarnBeatGrid& grid, LONGLONG time);
// Without one: 4/4 at 480 ticks per beat from time 0.
LONGLONG MeasToTimeDefault(ULONG meas, ULONG beat, ULONG tick);
CQuarnMeas TimeToMeasDefault(LONGLONG time);

} // namespace QuarnMeasMath
