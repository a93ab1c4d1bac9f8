/*
 * Checks the arithmetic behind curves and pitch offsets. A curve scales the position to an index
 * from 0 to 127, bends it by the shape (0 straight, 16 the table, -16 its mirror, blends between)
 * and applies the result to an amount and a base. The callers differ in their limits: bends are
 * held to -8192..8191, controllers to 127 at the top, tempo not at all. Pitch offsets depend on
 * the bend range set in the part, so those tests build a small work first.
 */
#include "QuarnWrkUtilEditFixture.h"

#include <gtest/gtest.h>

using namespace vxedit;

namespace {

std::unique_ptr<CQuarnWrk> WorkWithRange(BYTE range)
{
    return vxtest::WorkBuilder().Part({R(0, 0x20, 0, 0, range), N(0, 60, 100, 480)}).Build();
}

} // namespace

TEST(ShapeCurveLevel, PitchLevelFollowsTheTableAndTheBlend)
{
    struct Case {
        LONGLONG pos, len;
        LONG delta, base;
        signed char curve;
        short level;
    };
    // 480 of 960 is 63.5 of 127, rounded to index 64, so the straight line gives 1000 * 64 / 127 =
    // 504. The table gives 1000 * 4 / 127 = 31, and its mirror 976, which is 124 parts of 127.
    const Case cases[] = {
        {480, 960, 1000, 0, 0, 504},                                  // index 64, straight line
        {480, 960, 1000, 0, 16, 31},                                  // table entry 64 is 4
        {480, 960, 1000, 0, -16, 976},                                // mirrored table
        {480, 960, 1000, 0, 8, 268},                                  // half way: (4 * 8 + 64 * 8) >> 4 = 34
        {480, 960, -1000, 0, 0, -504},                                // halves away from zero by the sign
        {0, 960, 1000, 50, 16, 50},                                   // starts at the base
        {960, 960, 1000, 50, -16, 1050},                              // ends at base + delta
        {100, 0, 1000, 50, 0, 50},                                    // no length: index 0
        {960, 960, 20000, 0, 0, 8191},                                // clamped
        {960, 960, -20000, 0, 0, -8192}, {480, 960, 1000, 0, 40, 31}, // shapes beyond 16 are held at the table
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.pos << "/" << c.len << " delta " << c.delta << " curve " << int(c.curve));
        EXPECT_EQ(CQuarnWrkUtil::CalcPitchCrvLevel(c.pos, c.len, c.delta, c.base, c.curve), c.level);
    }
}

TEST(ShapeCurveLevel, ControllerLevelRunsFromBaseToBasePlusAmountForEveryShape)
{
    for (int k = -16; k <= 16; ++k) {
        SCOPED_TRACE(k);
        const auto curve = static_cast<signed char>(k);
        // A negative base comes through as it is: the lower side is not held at 0.
        EXPECT_EQ(CQuarnWrkUtil::CalcCrvLevel(0, 480, 40, -20, curve), -20);
        EXPECT_EQ(CQuarnWrkUtil::CalcCrvLevel(480, 480, 40, -20, curve), 20);
        EXPECT_EQ(CQuarnWrkUtil::CalcCrvLevel(480, 480, 200, 0, curve), 127);
        EXPECT_EQ(CQuarnWrkUtil::CalcCrvLevel(0, 0, 40, -20, curve), -20);
    }
    // With the full table shape over 127 ticks the level is the table itself.
    const std::pair<LONGLONG, int> table[] = {{47, 0}, {48, 1}, {64, 4}, {100, 38}, {111, 65}, {126, 122}};
    for (auto [t, entry] : table)
        EXPECT_EQ(CQuarnWrkUtil::CalcCrvLevel(t, 127, 127, 0, 16), entry) << t;
}

TEST(ShapeCurveLevel, TempoMagnificationIsNotClamped)
{
    EXPECT_EQ(CQuarnWrkUtil::CalcTempoCrvMag(0, 960, 100, 100, 0), 100);
    EXPECT_EQ(CQuarnWrkUtil::CalcTempoCrvMag(480, 960, 100, 100, 0), 150);
    EXPECT_EQ(CQuarnWrkUtil::CalcTempoCrvMag(960, 960, 100, 100, 0), 200);
    EXPECT_EQ(CQuarnWrkUtil::CalcTempoCrvMag(960, 960, 20000, 100, 0), 20100);
}

TEST(ShapeCurveLevel, EventLevelKeepsASigned16BitValueInDataBytes2And3)
{
    _WRK_EVNT rec;
    rec.Post1 = 11;
    // As 16 bits -300 is 0xFED4, high byte first. The first data byte must survive, since it tells
    // which controller the event is for.
    CQuarnWrkUtil::SetEvntLevel(rec, -300);
    EXPECT_EQ(rec.Post2, 0xFE);
    EXPECT_EQ(rec.Post3, 0xD4);
    EXPECT_EQ(rec.Post1, 11);
    EXPECT_EQ(CQuarnWrkUtil::GetEvntLevel(rec), -300);
    CQuarnWrkUtil::SetEvntLevel(rec, 32767);
    EXPECT_EQ(CQuarnWrkUtil::GetEvntLevel(rec), 32767);
    CQuarnWrkUtil::ClearEvntLevel(rec);
    EXPECT_EQ(CQuarnWrkUtil::GetEvntLevel(rec), 0);
}

TEST(ShapePitchOffsets, CentsAndSemitonesUnderTheRangeInForce)
{
    struct Case {
        BYTE range;
        LONG cents;
        LONG bend;
    };
    // A full bend of 8192 covers the range, so 100 cents under range 2 give 8192 * 100 / 200 =
    // 4096. The 12288 for 300 cents shows that this step does not clamp, and range 0 answers 0
    // instead of dividing by it.
    const Case cases[] = {{2, 100, 4096}, {12, -50, -341}, {2, 300, 12288}, {0, 100, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.range) << " " << c.cents);
        auto wrk = WorkWithRange(c.range);
        EXPECT_EQ(CQuarnWrkUtil::ConvToPBFromCent(wrk.get(), Blk(*wrk, 1), 240, c.cents), c.bend);
    }
    EXPECT_EQ(CQuarnWrkUtil::ConvToPBFromCent(nullptr, nullptr, 0, 100), 0);

    auto wrk = WorkWithRange(2);
    CQuarnWrkBlk* blk = Blk(*wrk, 1);
    // With the third argument at 1 the last value is in cents, at 0 it is already in bend units.
    // Both are clamped, so the 12288 from above ends as 8191.
    EXPECT_EQ(CQuarnWrkUtil::GetPitchAdd(wrk.get(), blk, 1, 0, 300), 8191);
    EXPECT_EQ(CQuarnWrkUtil::GetPitchAdd(wrk.get(), blk, 1, 0, -50), -2048);
    EXPECT_EQ(CQuarnWrkUtil::GetPitchAdd(wrk.get(), blk, 0, 0, -9000), -8192);
    EXPECT_EQ(CQuarnWrkUtil::GetPitchAdd(wrk.get(), blk, 0, 0, 300), 300);

    EXPECT_EQ(CQuarnWrkUtil::CalcPbLevel(blk, 0, 1, 0), 4096);
    EXPECT_EQ(CQuarnWrkUtil::CalcPbLevel(blk, 0, -1, 0), -4096);
    // Two semitones make 8192, and the added 100 is cut off by the limit.
    EXPECT_EQ(CQuarnWrkUtil::CalcPbLevel(blk, 0, 2, 100), 8191);
    EXPECT_EQ(CQuarnWrkUtil::CalcPbLevel(blk, 0, 0, -100), -100);
    // Without a block the plain offset of 100 is dropped too.
    EXPECT_EQ(CQuarnWrkUtil::CalcPbLevel(nullptr, 0, 1, 100), 0);
}
