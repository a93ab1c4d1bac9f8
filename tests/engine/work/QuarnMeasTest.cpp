/*
 * Checks the conversion between tick times and measure, beat and tick, along with the defaults of
 * a few small value classes. A QuarnBeatGrid holds where a time signature starts, both as a time
 * and as a position, and the conversions count onward from there. They do not look for the right
 * signature themselves: the caller passes the grid in force. Measures and beats count from 1,
 * ticks from 0.
 */
#include "engine/work/QuarnData.h"
#include "engine/work/QuarnEvntID.h"
#include "engine/work/QuarnMeas.h"

#include <gtest/gtest.h>

namespace {

using QuarnMeasMath::MeasToTime;
using QuarnMeasMath::MeasToTimeDefault;
using QuarnMeasMath::TicksPerBeat;
using QuarnMeasMath::TimeToMeas;
using QuarnMeasMath::TimeToMeasDefault;

struct Mbt {
    ULONG meas, beat, tick;
};

// The denominator is given as its power of two, as in a MIDI time signature: 2 means quarter notes
// of 480 ticks, 3 eighth notes of 240.
QuarnBeatGrid Grid(LONGLONG time, Mbt at, ULONG numerator, BYTE denominatorCode)
{
    QuarnBeatGrid g;
    g.time = time;
    g.meas.Set(at.meas, at.beat, at.tick);
    g.numerator = numerator;
    g.ticksPerBeat = TicksPerBeat(denominatorCode);
    return g;
}

void ExpectMeas(const CQuarnMeas& m, Mbt want)
{
    EXPECT_EQ(m.GetMeas(), want.meas);
    EXPECT_EQ(m.GetBeat(), want.beat);
    EXPECT_EQ(m.GetTick(), want.tick);
}

TEST(QuarnMeasTest, SmallValuesStartAtTheirDefaults)
{
    ExpectMeas(CQuarnMeas(), {1, 1, 0});
    CQuarnMeas array[3];
    ExpectMeas(array[2], {1, 1, 0});
    CQuarnMeas m(7, 9, 999); // plain storage: nothing is normalised
    ExpectMeas(m, {7, 9, 999});

    // The items serve just as three distinct addresses. The variables start out non-null so that
    // the nulls of a default CQuarnEvntID are seen to be written.
    int items[3] = {};
    const auto at = [&](int i) { return reinterpret_cast<POSITION>(&items[i]); };
    POSITION t = at(0), b = at(0), e = at(0);
    CQuarnEvntID().GetEvntID(&t, &b, &e);
    EXPECT_TRUE(!t && !b && !e);
    CQuarnEvntID(at(0), at(1), at(2)).GetEvntID(&t, &b, &e);
    EXPECT_TRUE(t == at(0) && b == at(1) && e == at(2));

    EXPECT_EQ(CQuarnData().GetIntData(), 0);
    EXPECT_EQ(CQuarnData().GetDoubleData(), 0.0);
    // The whole number and the floating value are stored apart: setting one leaves the other at
    // zero, with no conversion between them.
    EXPECT_EQ(CQuarnData(LONG(5)).GetDoubleData(), 0.0);
    EXPECT_EQ(CQuarnData(2.5).GetIntData(), 0);
}

TEST(QuarnMeasTest, TicksPerBeatFollowTheDenominatorCode)
{
    // Each step of the code halves the 1920 ticks of a whole note, down to 15 at code 7. Codes
    // from 8 on fall back to the 480 of a quarter note.
    const struct {
        BYTE code;
        ULONG ticks;
    } cases[] = {{0, 1920}, {1, 960}, {2, 480}, {3, 240}, {4, 120}, {5, 60}, {6, 30}, {7, 15}, {8, 480}, {255, 480}};
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.code));
        EXPECT_EQ(TicksPerBeat(c.code), c.ticks);
    }
}

TEST(QuarnMeasTest, DefaultFourFourWithoutASignature)
{
    // For 4330, two whole measures take 3840 and leave 490, which is one beat of 480 and 10 ticks.
    // Counted from 1 that is 3/2/10.
    const struct {
        LONGLONG time;
        Mbt mbt;
    } cases[] = {{0, {1, 1, 0}}, {1919, {1, 4, 479}}, {1920, {2, 1, 0}}, {4330, {3, 2, 10}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.time);
        ExpectMeas(TimeToMeasDefault(c.time), c.mbt);
        EXPECT_EQ(MeasToTimeDefault(c.mbt.meas, c.mbt.beat, c.mbt.tick), c.time);
    }
    // The sum is an unsigned 32-bit value, never a negative time.
    EXPECT_EQ(MeasToTimeDefault(2000000, 1, 0), LONGLONG(1999999) * 1920);
    // Measure 0 lies one measure before the start, so the sum of -1920 wraps to 2^32 - 1920.
    EXPECT_EQ(MeasToTimeDefault(0, 1, 0), LONGLONG(0xFFFFFFFFu - 1919));
}

TEST(QuarnMeasTest, ConvertsUnderChangingTimeSignatures)
{
    // 4/4 from the start, 3/4 from measure 3 (time 3840), 6/8 from measure 5
    // (time 3840 + 2 * 1440 = 6720). The caller picks the governing grid.
    const QuarnBeatGrid fourFour = Grid(0, {1, 1, 0}, 4, 2);
    const QuarnBeatGrid threeFour = Grid(3840, {3, 1, 0}, 3, 2);
    const QuarnBeatGrid sixEight = Grid(6720, {5, 1, 0}, 6, 3);
    const struct {
        const char* name;
        const QuarnBeatGrid* grid;
        LONGLONG time;
        Mbt mbt;
    } cases[] = {
        {"last tick under 4/4", &fourFour, 3839, {2, 4, 479}},
        {"signature change", &threeFour, 3840, {3, 1, 0}},
        {"3/4 measure 4", &threeFour, 5280, {4, 1, 0}},
        {"3/4 third beat", &threeFour, 5280 + 960 + 7, {4, 3, 7}},
        {"6/8 start", &sixEight, 6720, {5, 1, 0}},
        {"6/8 eighth beats", &sixEight, 6720 + 5 * 240 + 239, {5, 6, 239}},
        {"6/8 next measure", &sixEight, 6720 + 1440, {6, 1, 0}},
    };
    // In the third-beat case the time is 6247, which is 2407 past the 3/4 signature. One measure
    // of 1440 leaves 967, that is two beats and 7 ticks, so measure 3 becomes 4/3/7.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectMeas(TimeToMeas(*c.grid, c.time), c.mbt);
        EXPECT_EQ(MeasToTime(*c.grid, c.mbt.meas, c.mbt.beat, c.mbt.tick), c.time);
    }
    // A 6/8 measure is 1440 ticks long when counted from time 0.
    EXPECT_EQ(MeasToTime(Grid(0, {1, 1, 0}, 6, 3), 2, 1, 0), 1440);
    EXPECT_EQ(MeasToTime(Grid(0, {1, 1, 0}, 3, 2), 2, 1, 0), 1440);
}

TEST(QuarnMeasTest, SignatureOffTheBeatShiftsTheGrid)
{
    // A 4/4 signature placed at 2/1/100: beats are counted from its own tick.
    const QuarnBeatGrid grid = Grid(2020, {2, 1, 100}, 4, 2);
    // The grid's 100 ticks are added before beats are split off: 380 ticks later they make a full
    // 480 and beat 2 begins. A whole measure later the same offset is still there, giving 3/1/100.
    ExpectMeas(TimeToMeas(grid, 2020), {2, 1, 100});
    ExpectMeas(TimeToMeas(grid, 2020 + 379), {2, 1, 479});
    ExpectMeas(TimeToMeas(grid, 2020 + 380), {2, 2, 0});
    ExpectMeas(TimeToMeas(grid, 2020 + 1920), {3, 1, 100});
    EXPECT_EQ(MeasToTime(grid, 2, 2, 0), 2020 + 380);
}

TEST(QuarnMeasTest, BrokenSignatureWithoutBeatsDoesNotDivideByZero)
{
    // With no beats a measure is 0 ticks long and cannot be divided by, so the answer is the
    // signature's own position, whatever the time.
    const QuarnBeatGrid grid = Grid(960, {2, 1, 0}, 0, 2);
    ExpectMeas(TimeToMeas(grid, 5000), {2, 1, 0});
}

} // namespace
