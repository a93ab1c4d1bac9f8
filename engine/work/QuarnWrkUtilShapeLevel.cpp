// The curve table with its blend rule, the levels of pitch-bend, controller
// and tempo curves, the 16-bit event level, and cents and semitones in
// pitch-bend units.

#include "engine/work/QuarnWrkUtil.h"

#include "engine/work/QuarnWrkBlk.h"
#include "engine/work/QuarnWrkShapeKit.h"

#include <algorithm>
#include <cmath>

using namespace QuarnShapeKit;

namespace {

// Slow start, fast end; every curve of the engine blends a straight line with it.
constexpr BYTE kCrvTable[128] = {
    0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,   0,   0,   0,   0,   0,   0,  0,
    0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,   0,   0,   0,   1,   1,   1,  1,
    1,  1,  1,  2,  2,  2,  2,  2,  3,  3,  3,  3,  4,  4,  4,  5,  5,  6,  6,   7,   7,   8,   8,   9,   9,  10,
    11, 12, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 24, 25, 27, 28, 30, 31,  33,  35,  36,  38,  40,  42, 44,
    47, 49, 51, 54, 56, 59, 62, 65, 68, 71, 74, 77, 80, 84, 88, 91, 95, 99, 104, 108, 112, 117, 122, 127,
};

// Index 0..127 of a position within a length (0 for a length of 0).
int PitchIndex(LONGLONG pos, LONGLONG len)
{
    if (len == 0)
        return 0;
    // Halfway through a length, 0.5 * 127 + 0.5 gives index 64. The clamp comes before the cast,
    // so positions outside the length stay on the first or last index.
    return static_cast<int>(std::clamp(static_cast<double>(pos) / static_cast<double>(len) * 127.0 + 0.5, 0.0, 127.0));
}

// k × delta / 127 rounded by the sign of delta (k is never negative).
LONG ScaleShape(int k, LONG delta)
{
    // The cast cuts towards zero, so the half has to carry the sign of delta: k 64 and delta -1000
    // give -503.9, then -504.4, then -504.
    const double x = k * static_cast<double>(delta) * (1.0 / 127);
    return static_cast<LONG>(delta >= 0 ? x + 0.5 : x - 0.5);
}

} // namespace

// --- Event level ---

void CQuarnWrkUtilShape::ClearEvntLevel(_WRK_EVNT& rec)
{
    rec.Post2 = 0;
    rec.Post3 = 0;
}

void CQuarnWrkUtilShape::SetEvntLevel(_WRK_EVNT& rec, short level)
{
    // The high byte goes to Post2 and the low byte to Post3. A level of -2 is stored as 0xFF and
    // 0xFE, and GetEvntLevel gets the sign back through its cast to short.
    rec.Post2 = static_cast<BYTE>(level >> 8);
    rec.Post3 = static_cast<BYTE>(level & 0xFF);
}

short CQuarnWrkUtilShape::GetEvntLevel(const _WRK_EVNT& rec)
{
    return static_cast<short>((rec.Post2 << 8) | rec.Post3);
}

// --- Curve table and levels ---

int CQuarnWrkUtilShape::BlendCrv(int index, signed char curve)
{
    // The curve is a weight in sixteenths: 0 gives the straight line, 16 the table alone. Negative
    // curves use the table mirrored in both directions, so they start fast and end slowly. Index 0
    // stays 0 and 127 stays 127 for every curve.
    const int i = std::clamp(index, 0, 127);
    const int c = std::clamp<int>(curve, -16, 16);
    if (c >= 0)
        return (kCrvTable[i] * c + i * (16 - c)) >> 4;
    return 127 - (((127 - i) * (16 + c) - kCrvTable[127 - i] * c) >> 4);
}

short CQuarnWrkUtilShape::CalcPitchCrvLevel(LONGLONG pos, LONGLONG len, LONG delta, LONG base, signed char curve)
{
    const int k = BlendCrv(PitchIndex(pos, len), curve);
    // The sum is made in 64 bits and clamped before it is narrowed, so a large base cannot wrap.
    // Halfway, with curve 0, delta 4096 and base 0, the level is 2064.
    return static_cast<short>(std::clamp<LONGLONG>(LONGLONG{ScaleShape(k, delta)} + base, -8192, 8191));
}

signed char CQuarnWrkUtilShape::CalcCrvLevel(LONGLONG pos, LONGLONG len, LONG amount, LONG base, signed char curve)
{
    int x = 0;
    if (len != 0)
        x = static_cast<int>(std::clamp(127.0 * static_cast<double>(pos) / static_cast<double>(len) + 0.5, 0.0, 127.0));
    const int y = BlendCrv(x, curve);
    return static_cast<signed char>(std::clamp<LONGLONG>(LONGLONG{ScaleShape(y, amount)} + base, -128, 127));
}

LONG CQuarnWrkUtilShape::CalcTempoCrvMag(LONGLONG pos, LONGLONG len, LONG delta, LONG base, signed char curve)
{
    // Unlike the two levels above, the result is not clamped.
    return base + ScaleShape(BlendCrv(PitchIndex(pos, len), curve), delta);
}

// --- Pitch-bend offsets ---

LONG CQuarnWrkUtilShape::ConvToPBFromCent(CQuarnWrk* /*pWrk*/, CQuarnWrkBlk* pBlk, LONGLONG time, LONG cents)
{
    if (!pBlk)
        return 0;
    const LONG range = CQuarnWrkUtil::GetPbRange(pBlk, time);
    if (range == 0)
        return 0;
    // At a range of 2, 100 cents give 4096; at a range of 12 they give 683.
    return RoundAway(cents * 4096 * 0.01 * (2.0 / range));
}

short CQuarnWrkUtilShape::GetPitchAdd(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, BYTE bCent, LONGLONG time, short value)
{
    // Only a bCent of exactly 1 means cents; with other values the number is already in pitch-bend
    // units.
    const LONG v = bCent == 1 ? ConvToPBFromCent(pWrk, pBlk, time, value) : value;
    return static_cast<short>(Clamp(v, -8192, 8191));
}

LONG CQuarnWrkUtilShape::CalcPbLevel(CQuarnWrkBlk* pBlk, LONGLONG time, signed char semitones, short add)
{
    if (!pBlk)
        return 0;
    LONG level = 0;
    const LONG range = semitones ? CQuarnWrkUtil::GetPbRange(pBlk, time) : 0;
    // The upward side scales to 8191 and the downward side to 8192, so a full bend reaches either
    // limit: at range 2, +2 gives 8191 and -2 gives -8192. With a range of 0 only add remains.
    if (range != 0)
        level = semitones > 0 ? static_cast<LONG>(8191.0 / range * semitones + 0.5)
                              : static_cast<LONG>(8192.0 / range * semitones - 0.5);
    return Clamp(level + add, -8192, 8191);
}
