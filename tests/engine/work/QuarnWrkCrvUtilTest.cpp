/*
 * Checks how pitch slides become pitch-bend events. Each test builds a small part with one note,
 * or a bare list of bends, runs one step of the slide code and compares the resulting events as
 * text. The steps covered are turning cents into bend units under the bend range in effect, making
 * the points of a curve, stretching points over a time span, and building the whole slide in a
 * block. The last test feeds unusable arguments and expects the block to stay as it was.
 */
#include "engine/work/QuarnWrkCrvUtil.h"

#include "QuarnWrkUtilShapeFixture.h"

using namespace vxedit;
using namespace vxshape;

TEST(CrvUtilSlide, CentsStayFractionalUntilThePointsAreMade)
{
    auto wrk = PartWork({R(0, 0x20, 0, 0, 12), N(0, 60, 100, 960)});
    CQuarnWrkBlk* blk = Blk(*wrk, 1);
    // Under range 2 a cent is 8192 / 200 = 40.96 units; range 12 is six times wider, so -50 cents
    // give about -341.33, kept unrounded.
    EXPECT_DOUBLE_EQ(CQuarnWrkCrvUtil::ConvToPBFromCent(wrk.get(), blk, 0, -50), -50 * 40.96 / 6);
    auto two = PartWork({N(0, 60, 100, 960)});
    EXPECT_DOUBLE_EQ(CQuarnWrkCrvUtil::ConvToPBFromCent(two.get(), Blk(*two, 1), 0, 100), 4096.0);
    // 300 cents would be 12288 units, past what a bend can hold, so the result stops at 8191
    // upwards and at -8192 downwards.
    EXPECT_DOUBLE_EQ(CQuarnWrkCrvUtil::GetPitchAdd(two.get(), Blk(*two, 1), 0, 300), 8191.0);
    EXPECT_DOUBLE_EQ(CQuarnWrkCrvUtil::GetPitchAdd(two.get(), Blk(*two, 1), 0, -300), -8192.0);
    EXPECT_DOUBLE_EQ(CQuarnWrkCrvUtil::ConvToPBFromCent(nullptr, nullptr, 0, 100), 0.0);
    EXPECT_EQ(CQuarnWrkCrvUtil::CalcPitchCrvLevel(480, 960, 1000, 0, -16), 976);
}

TEST(CrvUtilSlide, RisingSlideClimbsInSemitonesAndEndsOnTheEndLevel)
{
    auto wrk = PartWork({N(0, 60, 100, 960)});
    CQuarnWrkBlk* blk = Blk(*wrk, 1);
    // 0 to 200 cents under range 2: the first point is lifted to one semitone,
    // the first point reaching it to the next (8192, held at 8191) and moved
    // to the end of the slide; the points between go.
    EXPECT_EQ(CQuarnWrkCrvUtil::CrePitchSlide(wrk.get(), blk, 1, 0, 0, 0, 480, 480, 0, 200, 0, 120), 0);
    EXPECT_EQ(Dump(blk), "0 90 60 100 g960; 0 E0 4096; 480 E0 8191");
    ExpectRegistered(*wrk, blk);
}

TEST(CrvUtilSlide, CurvePointsStartAtTheRangeStartWithTheStartLevel)
{
    auto wrk = PartWork({N(0, 60, 100, 960)});
    CQuarnWrkEvntOwnList crv;
    EXPECT_EQ(
        CQuarnWrkCrvUtil::CrePitchCrvEvntList(wrk.get(), Blk(*wrk, 1), &crv, 0, 240, 720, 720, -99.5, 900.4, 0, 240),
        0);
    EXPECT_EQ(Dump(crv), "0 E0 -100; 240 E0 -100; 480 E0 404; 720 E0 900");
    for (const CQuarnWrkEvnt* e : crv)
        EXPECT_EQ(e->GetCreate(), 0);
}

TEST(CrvUtilSlide, TimeMagnificationStretchesTheRemainingPointsOverTheSlide)
{
    auto crv = Bends({{0, 100}, {240, 4096}, {300, 6000}});
    EXPECT_EQ(CQuarnWrkCrvUtil::MagTimeEvntList(&crv, 0, 8000.4, 240, 720), 0);
    // 240..300 spread over 240..720; the last point holds the end level.
    EXPECT_EQ(Dump(crv), "0 E0 100; 240 E0 4096; 720 E0 8000");
    auto full = Bends({{240, 100}, {720, 200}});
    // These points already reach 720, so nothing is stretched and the last one keeps 200 instead
    // of taking the end level 8000.
    EXPECT_EQ(CQuarnWrkCrvUtil::MagTimeEvntList(&full, 0, 8000, 240, 720), 0);
    EXPECT_EQ(Dump(full), "240 E0 100; 720 E0 200");
}

TEST(CrvUtilSlide, UnusableSlidesFailAndLeaveTheBlockAlone)
{
    struct Case {
        const char* name;
        BYTE type, range;
        LONGLONG t2, t3;
        WORD devide;
    };
    const Case cases[] = {
        {"type 2", 2, 2, 0, 480, 120},        {"range 0", 0, 0, 0, 480, 120},
        {"range 0, add", 1, 0, 0, 480, 120},  {"step 0", 0, 2, 0, 480, 0},
        {"empty slide", 1, 2, 480, 480, 120}, {"empty slide, replace", 0, 2, 480, 480, 120},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectRefusedUnderRange(
            c.range,
            [&](CQuarnWrk* w, CQuarnWrkBlk* blk) {
                return CQuarnWrkCrvUtil::CrePitchSlide(w, blk, c.type, 0, 0, c.t2, c.t3, c.t3, 0, 100, 0, c.devide);
            },
            "指定した時間にPBｶｰﾌﾞを作成するための情報に誤りがある。|CQuarnWrkCrvUtil::CrePitchSlide|");
    }
}
