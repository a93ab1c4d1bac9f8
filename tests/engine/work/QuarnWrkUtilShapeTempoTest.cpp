/*
 * Checks that CreTempoRelCrv scales the tempo in force by a percentage that runs from a start to
 * an end value over a range. Tempo values are microseconds per quarter note, so a larger
 * percentage gives a smaller number. Points come at the range start, at each step and at the end,
 * and tempo events already inside the range are scaled where they stand.
 */
#include "QuarnWrkUtilShapeFixture.h"

using namespace vxedit;
using namespace vxshape;

namespace {

// The tempo events live in the measure block of the master track.
std::unique_ptr<CQuarnWrk> MasterWork(std::vector<SongEvent> master)
{
    // The master events end up in block 0, which the tests edit; the part's note is in a block of
    // its own.
    return vxtest::WorkBuilder().Master(std::move(master)).Part({N(0, 60, 100, 480)}).Build();
}

} // namespace

TEST(ShapeTempoCurve, ScalesTheTempoInForceAlongTheCurve)
{
    auto wrk = MasterWork({T(0, 500000)});
    CQuarnWrkBlk* blk = Blk(*wrk, 0);
    EXPECT_EQ(CQuarnWrkUtil::CreTempoRelCrv(wrk.get(), blk, 0, 960, 100, 200, 0, 480), 0);
    // Halfway the percentage is 150, and 500000 * 100 / 150 = 333333; at 200 % it is 250000.
    EXPECT_EQ(Dump(blk), "0 FF tempo 500000; 480 FF tempo 333333; 960 FF tempo 250000");
    ExpectRegistered(*wrk, blk);
}

TEST(ShapeTempoCurve, ATempoChangeInsideTheRangeIsScaledAtItsOwnTime)
{
    // At 300 the curve stands at 100 + 100 * 300 / 960 = 131.25, which is cut to a whole 131
    // before dividing: 400000 * 100 / 131 = 305344.
    auto wrk = MasterWork({T(0, 500000), T(300, 400000), T(1200, 600000)});
    CQuarnWrkBlk* blk = Blk(*wrk, 0);
    EXPECT_EQ(CQuarnWrkUtil::CreTempoRelCrv(wrk.get(), blk, 0, 960, 100, 200, 0, 480), 0);
    // At 300 the magnification is 131 %; 480 and the anchor at 960 scale the
    // tempo in force there (400000); the tempo after the range is untouched.
    EXPECT_EQ(Dump(blk), "0 FF tempo 500000; 300 FF tempo 305344; 480 FF tempo 266667; 960 FF tempo 200000; "
                         "1200 FF tempo 600000");
}

TEST(ShapeTempoCurve, FlatCurveRepeatsTheTempoInForceAtEveryStep)
{
    auto wrk = MasterWork({});
    CQuarnWrkBlk* blk = Blk(*wrk, 0);
    EXPECT_EQ(CQuarnWrkUtil::CreTempoRelCrv(wrk.get(), blk, 240, 960, 100, 100, 8, 360), 0);
    // Without a tempo event the level in force is 500000.
    EXPECT_EQ(Dump(blk), "240 FF tempo 500000; 600 FF tempo 500000; 960 FF tempo 500000");
}

TEST(ShapeTempoCurve, TempoBeyondThreeBytesIsHeldAtTheLargest)
{
    auto wrk = MasterWork({T(0, 10000000)});
    CQuarnWrkBlk* blk = Blk(*wrk, 0);
    EXPECT_EQ(CQuarnWrkUtil::CreTempoRelCrv(wrk.get(), blk, 0, 480, 50, 50, 0, 480), 0);
    // 10000000 at 50 % would be 20000000, more than the three data bytes of a tempo event can
    // hold.
    EXPECT_EQ(Dump(blk), "0 FF tempo 16777215; 480 FF tempo 16777215");
}

TEST(ShapeTempoCurve, UnusableCurvesFailAndLeaveTheBlockAlone)
{
    struct Case {
        const char* name;
        LONGLONG t1, t2;
        WORD startMag, endMag, devide;
    };
    const Case cases[] = {
        {"step 0", 0, 960, 100, 200, 0},
        {"start magnification 0", 0, 960, 0, 200, 480},
        {"end magnification 0", 0, 960, 100, 0, 480},
        {"start not before end", 960, 960, 100, 200, 480},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto wrk = MasterWork({T(0, 500000), T(300, 400000)});
        CQuarnWrkBlk* blk = Blk(*wrk, 0);
        ExpectRefused(blk, [&] {
            return CQuarnWrkUtil::CreTempoRelCrv(wrk.get(), blk, c.t1, c.t2, c.startMag, c.endMag, 0, c.devide);
        });
    }
    // Created after the loop, so it collects the message of the null call alone.
    Recorder rec;
    EXPECT_EQ(CQuarnWrkUtil::CreTempoRelCrv(nullptr, nullptr, 0, 960, 100, 200, 0, 480), 1);
    ASSERT_EQ(rec.texts.size(), 1u);
    EXPECT_EQ(rec.texts[0], "倍率とｶｰﾌﾞを与えてﾃﾝﾎﾟを追加する際にｴﾗｰが発生した。|CQuarnWrkUtil::CreTempoRelCrv|");
}
