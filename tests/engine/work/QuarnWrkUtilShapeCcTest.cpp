/*
 * Draws controller curves into a block, changes existing controller values by percentage and
 * addend, and thins dense events, checking the levels that result. The usual path is a small work
 * from PartWork, a CQuarnWrkUtil call on its block, then CcLevels, which shows one controller at a
 * time so that others can be checked for staying untouched. A curve runs from a start level to an
 * end level in fixed steps and is either written directly or added to the values in force.
 */
#include "QuarnWrkUtilShapeFixture.h"

using namespace vxedit;
using namespace vxshape;

namespace {

// The block's control changes of one controller, "time:value" each.
std::string CcLevels(const CQuarnWrkBlk* blk, BYTE ctrl)
{
    // An exclamation mark shows a nonzero third data byte, so an expected text without one also
    // demands zero there.
    std::string s;
    for (const CQuarnWrkEvnt* e : *blk->GetEvntList())
        if (e->GetStatus() == 0xB0 && e->GetPost1() == ctrl)
            s += (s.empty() ? "" : " ") + std::to_string(e->GetTime()) + ":" + std::to_string(e->GetPost2()) +
                 (e->GetPost3() ? "!" : "");
    return s;
}

} // namespace

// --- Controller curves ---

TEST(ShapeControlCurve, ReplaceLaysTheCurveOnZeroAnchors)
{
    auto wrk = PartWork({N(0, 60, 100, 960), C(240, 11, 50), C(600, 11, 90), C(240, 7, 33)});
    CQuarnWrkBlk* blk = Blk(*wrk, 1);
    // The line from 0 to 100 over 480 ticks passes 50 at 240, where it replaces the old event
    // instead of doubling it. The event at 600 lies after the end, and controller 7 is not the one
    // drawn, so both stay.
    EXPECT_EQ(CQuarnWrkUtil::CreContCcCrv(wrk.get(), blk, 0, 0, 0, 0, 0, 480, 480, 0xB0, 11, 0, 100, 0, 240), 0);
    EXPECT_EQ(CcLevels(blk, 11), "0:0 240:50 480:100 600:90");
    EXPECT_EQ(CcLevels(blk, 7), "240:33");
    ExpectRegistered(*wrk, blk);
}

TEST(ShapeControlCurve, AddLiftsTheValuesInForce)
{
    // The addend runs from 0 to 20, so 240 gets 50 + 10 = 60 and 480 gets 50 + 20 = 70. With the
    // tail flag the end shows the plain 50 again.
    for (BYTE tail : {0, 1}) {
        SCOPED_TRACE(int(tail));
        auto wrk = PartWork({N(0, 60, 100, 960), C(240, 11, 50)});
        CQuarnWrkBlk* blk = Blk(*wrk, 1);
        EXPECT_EQ(CQuarnWrkUtil::CreContCcCrv(wrk.get(), blk, 1, tail, 0, 0, 0, 480, 480, 0xB0, 11, 0, 20, 0, 240), 0);
        // Before the first control change expression is in force at 127;
        // with the tail flag the value at the end of the range comes back.
        EXPECT_EQ(CcLevels(blk, 11), std::string("0:127 240:60 480:") + (tail ? "50" : "70"));
    }
}

TEST(ShapeControlCurve, TrimMovesTheFirstRisingPointToTheStart)
{
    auto wrk = PartWork({N(0, 60, 100, 960)});
    CQuarnWrkBlk* blk = Blk(*wrk, 1);
    // Table shape from 0 every 120 ticks: 0, 0, 0, 1, 3, 9, 24, 51, 100.
    EXPECT_EQ(CQuarnWrkUtil::CreContCcCrv(wrk.get(), blk, 0, 0, 1, 0, 0, 960, 960, 0xB0, 1, 0, 100, 16, 120), 0);
    // The first rising point is the 1 at 360. The 600 ticks from there to the end are stretched
    // over 960, a factor of 1.6, so points 120 apart come to lie 192 apart and the end stays at
    // 960.
    EXPECT_EQ(CcLevels(blk, 1), "0:1 192:3 384:9 576:24 768:51 960:100");
}

TEST(ShapeControlCurve, CentredCurveLiesAboutTheCentre)
{
    auto wrk = PartWork({N(0, 60, 100, 960)});
    CQuarnWrkBlk* blk = Blk(*wrk, 1);
    // The levels are offsets from 64: -20, 0 and 20 give 44, 64 and 84.
    EXPECT_EQ(CQuarnWrkUtil::CreContCcCrv(wrk.get(), blk, 0, 0, 0, 1, 0, 480, 480, 0xB0, 10, -20, 20, 0, 240), 0);
    EXPECT_EQ(CcLevels(blk, 10), "0:44 240:64 480:84");
}

TEST(ShapeControlCurve, InitialFormAppliesTheStartLevelFromTheInitialTime)
{
    auto wrk = PartWork({N(0, 60, 100, 960), C(120, 11, 80)});
    CQuarnWrkBlk* blk = Blk(*wrk, 1);
    // From the initial time 0 to the curve start 240 the addend stays 10: 127 + 10 is held at 127,
    // and 80 + 10 gives 90. From 240 to 720 it climbs to 30, so 480 gets 80 + 20 and 720 gets 80 +
    // 30.
    EXPECT_EQ(CQuarnWrkUtil::CreContCcCrvI(wrk.get(), blk, 1, 0, 0, 0, 0, 240, 720, 720, 0xB0, 11, 10, 30, 0, 240), 0);
    // The event at 120 meets a point carrying the start level.
    EXPECT_EQ(CcLevels(blk, 11), "0:127 120:90 240:90 480:100 720:110");
}

TEST(ShapeControlCurve, UnusableCurvesFailAndLeaveTheBlockAlone)
{
    struct Case {
        const char* name;
        BYTE mode, status;
        LONGLONG start, end;
        WORD devide;
    };
    // Each row breaks one condition and keeps the rest usable, which ties the refusal to that
    // condition. A step of 0 could never advance along the range, so it is tried in both modes.
    const Case cases[] = {
        {"mode 2", 2, 0xB0, 0, 480, 240},
        {"step 0, replace", 0, 0xB0, 0, 480, 0},
        {"step 0, add", 1, 0xB0, 0, 480, 0},
        {"start not before end", 0, 0xB0, 480, 480, 240},
        {"not a control change", 0, 0xE0, 0, 480, 240},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto wrk = PartWork({N(0, 60, 100, 960), C(240, 11, 50)});
        CQuarnWrkBlk* blk = Blk(*wrk, 1);
        ExpectRefused(
            blk,
            [&] {
                return CQuarnWrkUtil::CreContCcCrv(wrk.get(), blk, c.mode, 0, 0, 0, c.start, c.end, c.end, c.status, 11,
                                                   0, 100, 0, c.devide);
            },
            "指定した時間にCcｶｰﾌﾞを作成するための情報に誤りがある。|CQuarnWrkUtil::CreContCcCrv|");
    }
}

TEST(ShapeControlCurve, InitialFormsRefuseAStepOf0)
{
    for (BYTE mode : {0, 1}) {
        SCOPED_TRACE(int(mode));
        auto wrk = PartWork({N(0, 60, 100, 960), C(120, 11, 80)});
        CQuarnWrkBlk* blk = Blk(*wrk, 1);
        // The expected message names CreContCcCrvI, so the refusal has to be reported by the
        // initial form itself and not under the plain curve's name.
        ExpectRefused(
            blk,
            [&] {
                return CQuarnWrkUtil::CreContCcCrvI(wrk.get(), blk, mode, 0, 0, 0, 0, 240, 720, 720, 0xB0, 11, 10, 30,
                                                    0, 0);
            },
            "指定した時間にCcｶｰﾌﾞを作成するための情報に誤りがある。|CQuarnWrkUtil::CreContCcCrvI|");
    }
}

// --- Relative changes ---

TEST(ShapeRelativeControl, NewLevelByPercentageAndAddend)
{
    struct Case {
        BYTE centred;
        short value;
        WORD mag;
        signed char add;
        short result;
    };
    // Centred values scale their distance from 64: 100 at 50 percent is 64 + 18 = 82, and 10 is 64
    // - 27 = 37. Plain 3 at 50 percent is 1.5 and rounds to 2. The addend comes after the scaling,
    // and the result is then held within 0 to 127: 150 + 10 gives 127, and 10 - 20 gives 0.
    const Case cases[] = {
        {0, 200, 100, 0, 200}, // nothing to do leaves even a stray value alone
        {1, 64, 150, 0, 64},    {1, 64, 37, 0, 64},   {1, 0, 200, 0, 0},     {1, 127, 200, 0, 127},
        {1, 100, 50, 0, 82},    {1, 10, 50, 0, 37},   {0, 100, 50, 0, 50},   {0, 3, 50, 0, 2},
        {0, 100, 150, 10, 127}, {0, 10, 100, -20, 0}, {1, 64, 100, -10, 54},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.centred) << " " << c.value << " " << c.mag << " " << int(c.add));
        EXPECT_EQ(CQuarnWrkUtil::CalcMagLevel(c.centred, c.value, c.mag, c.add), c.result);
    }
}

TEST(ShapeRelativeControl, FixedChangeLeavesTheEventsOutsideTheRangeAlone)
{
    auto wrk = PartWork({N(0, 60, 100, 960), C(0, 7, 100), C(240, 7, 80), C(480, 7, 60), C(240, 11, 90)});
    CQuarnWrkBlk* blk = Blk(*wrk, 1);
    // The range excludes its end: 240 goes from 80 to 40, while the event at 480 keeps 60.
    EXPECT_EQ(CQuarnWrkUtil::ContCcTimeRelFix(wrk.get(), blk, 120, 480, 0, 0, 7, 50, 0), 0);
    // The anchor at 120 carries the old value before it is halved.
    EXPECT_EQ(CcLevels(blk, 7), "0:100 120:50 240:40 480:60");
    EXPECT_EQ(CcLevels(blk, 11), "240:90");
}

TEST(ShapeRelativeControl, FixedChangeCanRunToTheNextNoteOn)
{
    auto wrk = PartWork({N(0, 60, 100, 240), N(480, 62, 100, 240), C(0, 7, 100), C(240, 7, 80)});
    CQuarnWrkBlk* blk = Blk(*wrk, 1);
    // With the flag set, the note at 480 ends the range long before 5000. An event made there
    // brings back the unscaled 80, so the following note is not affected by the change.
    EXPECT_EQ(CQuarnWrkUtil::ContCcTimeRelFix(wrk.get(), blk, 0, 5000, 1, 0, 7, 50, 0), 0);
    EXPECT_EQ(CcLevels(blk, 7), "0:50 240:40 480:80");
}

TEST(ShapeRelativeControl, AreaChangeOfGivenEvents)
{
    {
        // No events: a start event only when the range has no end.
        auto wrk = PartWork({N(0, 60, 100, 960)});
        CQuarnWrkBlk* blk = Blk(*wrk, 1);
        CQuarnWrkEvntList none;
        // The 100 near the end of the call is the level to start from when there is no event;
        // halved, it gives 50.
        EXPECT_EQ(CQuarnWrkUtil::CcTimeRelAreaFix(wrk.get(), blk, &none, 100, kNo, 0xB0, 7, 50, 0, 0, 0, 100, 90), 0);
        EXPECT_EQ(CcLevels(blk, 7), "100:50");
        // The negative start is held at 0, where 100 becomes 50, and the unscaled 100 returns at
        // the end of the range, 300.
        EXPECT_EQ(CQuarnWrkUtil::CcTimeRelAreaFix(wrk.get(), blk, &none, -50, 300, 0xB0, 11, 50, 0, 1, 0, 100, 90), 0);
        EXPECT_EQ(CcLevels(blk, 11), "0:50 300:100");
    }
    {
        auto wrk = PartWork({N(0, 60, 100, 960), C(100, 7, 100), C(200, 7, 40)});
        CQuarnWrkBlk* blk = Blk(*wrk, 1);
        CQuarnWrkEvntList some;
        some.AddTail(At(blk, 100, 0xB0));
        some.AddTail(At(blk, 200, 0xB0));
        // The given events are halved, 100 to 50 and 40 to 20, and the event closing the range at
        // 300 takes the last argument, 90, unscaled.
        EXPECT_EQ(CQuarnWrkUtil::CcTimeRelAreaFix(wrk.get(), blk, &some, 100, 300, 0xB0, 7, 50, 0, 0, 0, 100, 90), 0);
        EXPECT_EQ(CcLevels(blk, 7), "100:50 200:20 300:90");
    }
    // The recorder has to exist before the failing call in order to catch its message.
    Recorder rec;
    EXPECT_EQ(CQuarnWrkUtil::CcTimeRelAreaFix(nullptr, nullptr, nullptr, 0, 1, 0xB0, 7, 50, 0, 0, 0, 0, 0), 1);
    ASSERT_EQ(rec.texts.size(), 1u);
    EXPECT_EQ(rec.texts[0],
              "指定した時間内のｲﾍﾞﾝﾄに対してCcの値を変更する際にｴﾗｰが発生した。|CQuarnWrkUtil::CcTimeRelAreaFix|");
}

TEST(ShapeRelativeControl, CurveOfAddendsKeepsItsEndLevelAfterTheRange)
{
    {
        // Nothing to add: values stay, points appear at samples and anchors.
        auto wrk = PartWork({N(0, 60, 100, 960), C(0, 7, 100), C(300, 7, 80)});
        CQuarnWrkBlk* blk = Blk(*wrk, 1);
        EXPECT_EQ(CQuarnWrkUtil::ContCcTimeRelCrv(wrk.get(), blk, 0, 480, 0xB0, 7, 0, 0, 0, 240, nullptr), 0);
        EXPECT_EQ(CcLevels(blk, 7), "0:100 240:100 300:80 480:80");
    }
    auto wrk = PartWork({N(0, 60, 100, 960), C(0, 7, 100), C(300, 7, 80), C(600, 7, 50), P(700, 1000)});
    CQuarnWrkBlk* blk = Blk(*wrk, 1);
    CQuarnWrkEvntList after;
    after.AddTail(At(blk, 600, 0xB0));
    after.AddTail(At(blk, 700, 0xE0));
    // The addend grows to 20 over 480 ticks: 240 gets 10, and 300 gets 12.5, of which 12 counts,
    // so 80 becomes 92. Events in the list passed last get the full 20 in their own units: the
    // controller at 600 goes from 50 to 70, and the bend at 700 from 1000 to 1020.
    EXPECT_EQ(CQuarnWrkUtil::ContCcTimeRelCrv(wrk.get(), blk, 0, 480, 0xB0, 7, 0, 20, 0, 240, &after), 0);
    EXPECT_EQ(CcLevels(blk, 7), "0:100 240:110 300:92 480:100 600:70");
    EXPECT_EQ(CQuarnWrkUtil::GetPitchBend(At(blk, 700, 0xE0)->Get()), 1020);
    ExpectRegistered(*wrk, blk);

    ExpectRefused(
        blk, [&] { return CQuarnWrkUtil::ContCcTimeRelCrv(wrk.get(), blk, 0, 480, 0xB0, 7, 0, 20, 0, 0, nullptr); });
    ExpectRefused(blk, [&] {
        return CQuarnWrkUtil::ContCcTimeRelCrv(wrk.get(), blk, 480, 480, 0xB0, 7, 0, 20, 0, 240, nullptr);
    });
}

// --- Thinning ---

TEST(ShapeResolution, ThinsToTheResolutionKeepingTheEnds)
{
    struct Case {
        WORD reso;
        const char* kept;
    };
    // At 50 the events at 10 and 20 are too close to 0, and 105 is too close to 100. The first and
    // last events in the range stay even at a resolution of 1000, and 0 thins nothing.
    const Case cases[] = {{0, "0 10 20 100 105 200"}, {50, "0 100 200"}, {1000, "0 200"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reso);
        auto wrk = PartWork({P(0, 1), P(10, 2), P(20, 3), P(100, 4), P(105, 5), P(200, 6), P(300, 7), C(10, 7, 1)});
        CQuarnWrkBlk* blk = Blk(*wrk, 1);
        EXPECT_EQ(CQuarnWrkUtil::ResoContPb(wrk.get(), blk, 0, 200, c.reso), 0);
        std::string kept;
        for (const CQuarnWrkEvnt* e : *blk->GetEvntList())
            if (e->GetStatus() == 0xE0 && e->GetTime() <= 200)
                kept += (kept.empty() ? "" : " ") + std::to_string(e->GetTime());
        EXPECT_EQ(kept, c.kept);
        // The bend at 300 lies past the range and the control change at 10 is of another kind, so
        // thinning must pass over both.
        EXPECT_NE(At(blk, 300, 0xE0), nullptr);
        EXPECT_NE(At(blk, 10, 0xB0), nullptr);
        ExpectRegistered(*wrk, blk);
    }
    auto wrk = PartWork({C(0, 1, 1), C(10, 1, 2), C(20, 1, 3), C(10, 2, 9)});
    CQuarnWrkBlk* blk = Blk(*wrk, 1);
    // The event at 20 is closer than 50 to the one at 0 but stays as the last in the range, so
    // just the one at 10 goes. Controller 2 has an event at that same time and keeps it.
    EXPECT_EQ(CQuarnWrkUtil::ResoContCc(wrk.get(), blk, 1, 0, 20, 50), 0);
    EXPECT_EQ(CcLevels(blk, 1), "0:1 20:3");
    EXPECT_EQ(CcLevels(blk, 2), "10:9");
    EXPECT_EQ(CQuarnWrkUtil::ResoContCc(wrk.get(), nullptr, 1, 0, 20, 50), 1);
}
