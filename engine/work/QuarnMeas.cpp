/*
 * Converts between absolute ticks and measure/beat/tick, either relative to a given time signature
 * or on a plain 4/4 grid.
 */
#include "engine/work/QuarnMeas.h"

#include "engine/work/QuarnUtil.h"

namespace QuarnMeasMath {

ULONG TicksPerBeat(BYTE denominatorCode)
{
    const BYTE data[4] = {4, denominatorCode, 0, 8};
    int denominator = 4;
    CQuarnUtil::GetBeat(data, nullptr, &denominator, nullptr);
    // Doubling before the division keeps the half: denominator 256 gives 3840 / 256 = 15, then 16
    // / 2 = 8 for 7.5.
    return (2 * kTicksPerWhole / static_cast<ULONG>(denominator) + 1) / 2;
}

LONGLONG MeasToTime(const QuarnBeatGrid& grid, ULONG meas, ULONG beat, ULONG tick)
{
    // A beat difference below zero wraps and comes back in the sum: from 5/3/0 to 6/1/0 in 4/4 is
    // (4 - 2) * 480 = 960.
    const ULONG d = ((meas - grid.meas.GetMeas()) * grid.numerator + (beat - grid.meas.GetBeat())) * grid.ticksPerBeat +
                    (tick - grid.meas.GetTick());
    return grid.time + static_cast<LONGLONG>(d);
}

CQuarnMeas TimeToMeas(const QuarnBeatGrid& grid, LONGLONG time)
{
    const ULONG p = grid.ticksPerBeat;
    const ULONG n = grid.numerator;
    const ULONG measureLength = p * n;
    // A signature with numerator 0 (broken input) has no measure to count by.
    if (measureLength == 0)
        return grid.meas;
    const auto d = static_cast<ULONG>(static_cast<ULONGLONG>(time - grid.time));
    const ULONG whole = d / measureLength;
    const ULONG r = d % measureLength;
    const ULONG k0 = grid.meas.GetTick();
    // Counts beats from the start of the signature's measure, with the tick carry. In 4/4 from
    // 5/2/400, 1600 ticks give j = 1 + 1 + 3 = 5, hence 6/2/80.
    const ULONG j = (grid.meas.GetBeat() - 1) + (k0 + r % p) / p + r / p;
    return CQuarnMeas(grid.meas.GetMeas() + whole + j / n, j % n + 1, (k0 + r % p) % p);
}

LONGLONG MeasToTimeDefault(ULONG meas, ULONG beat, ULONG tick)
{
    const ULONG t = (meas - 1) * kTicksPerWhole + (beat - 1) * 480 + tick;
    return static_cast<LONGLONG>(t);
}

CQuarnMeas TimeToMeasDefault(LONGLONG time)
{
    const auto t = static_cast<ULONG>(static_cast<ULONGLONG>(time));
    // Time 4330 gives 3/2/10, which MeasToTimeDefault turns back into 3840 + 480 + 10.
    return CQuarnMeas(t / kTicksPerWhole + 1, (t % kTicksPerWhole) / 480 + 1, t % 480);
}

} // namespace QuarnMeasMath
