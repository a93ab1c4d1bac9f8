#include "QuarnWrkUtilShapeFixture.h"

using namespace vxedit;
using namespace vxshape;

namespace {

const char* const kNote = "0 90 60 100 g960";

// A rising straight curve of 1000 units over 0..480 in steps of 240.
int Curve(CQuarnWrk* wrk, CQuarnWrkBlk* blk, BYTE type)
{
    return CQuarnWrkUtil::CrePitchCrv(wrk, blk, type, 0, 0, 0, 0, 480, 480, 0xE0, 0, 1000, 0, 240);
}

} // namespace

TEST(ShapePitchCurve, AddsToTheBendsInForceOrReplacesThem)
{
    struct Case {
        BYTE type;
        const char* bends;
    };
    const Case cases[] = {
        // The bend at 120 gets the curve's level in force there (0), the
        // point at 240 the bend in force before it; anchors hold the ends.
        {1, "0 E0 0; 120 E0 100; 240 E0 604; 480 E0 1100; 600 E0 50"},
        // Replace clears the range to centre first.
        {0, "0 E0 0; 240 E0 504; 480 E0 1000; 600 E0 50"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.type));
        auto wrk = PartWork({N(0, 60, 100, 960), P(120, 100), P(600, 50)});
        CQuarnWrkBlk* blk = Blk(*wrk, 1);
        EXPECT_EQ(Curve(wrk.get(), blk, c.type), 0);
        EXPECT_EQ(Dump(blk), std::string(kNote) + "; " + c.bends);
        ExpectRegistered(*wrk, blk);
    }
}

TEST(ShapePitchCurve, MagnifyMovesTheFirstRisingPointToTheStart)
{
    auto wrk = PartWork({N(0, 60, 100, 960)});
    CQuarnWrkBlk* blk = Blk(*wrk, 1);
    // Table shape from 0: 0, 0, 0, 8, 31, 94, 236, 512, 1000 every 120 ticks.
    EXPECT_EQ(CQuarnWrkUtil::CrePitchCrv(wrk.get(), blk, 1, 0, 1, 0, 0, 960, 960, 0xE0, 0, 1000, 16, 120), 0);
    EXPECT_EQ(Dump(blk), std::string(kNote) + "; 0 E0 8; 192 E0 31; 384 E0 94; 576 E0 236; 768 E0 512; 960 E0 1000");
}

TEST(ShapePitchCurve, InitialFormHoldsTheStartLevelFromTheInitialTime)
{
    for (BYTE keepEnd : {0, 1}) {
        SCOPED_TRACE(int(keepEnd));
        auto wrk = PartWork({N(0, 60, 100, 960)});
        CQuarnWrkBlk* blk = Blk(*wrk, 1);
        EXPECT_EQ(
            CQuarnWrkUtil::CrePitchCrvI(wrk.get(), blk, 1, keepEnd, 0, 0, 0, 240, 720, 960, 0xE0, 0, 1000, 0, 240), 0);
        // With keepEnd the bend at the end of the range keeps its own level.
        EXPECT_EQ(Dump(blk), std::string(kNote) + "; 0 E0 0; 240 E0 0; 480 E0 504; 720 E0 1000; 960 E0 " +
                                 (keepEnd ? "0" : "1000"));
    }
    // An initial time equal to the curve start is the plain form on (t2, t3, t4).
    auto plain = PartWork({N(0, 60, 100, 960)});
    auto initial = PartWork({N(0, 60, 100, 960)});
    CQuarnWrkUtil::CrePitchCrv(plain.get(), Blk(*plain, 1), 1, 0, 0, 0, 240, 720, 960, 0xE0, 0, 1000, 0, 240);
    CQuarnWrkUtil::CrePitchCrvI(initial.get(), Blk(*initial, 1), 1, 0, 0, 0, 240, 240, 720, 960, 0xE0, 0, 1000, 0, 240);
    EXPECT_EQ(Dump(Blk(*initial, 1)), Dump(Blk(*plain, 1)));
}

TEST(ShapePitchCurve, InitialFormsRefuseAStepOf0)
{
    const std::string text = "指定した時間にPBｶｰﾌﾞを作成するための情報に誤りがある。|CQuarnWrkUtil::";
    for (BYTE type : {0, 1}) {
        SCOPED_TRACE(int(type));
        ExpectRefusedUnderRange(
            2,
            [&](CQuarnWrk* w, CQuarnWrkBlk* blk) {
                return CQuarnWrkUtil::CrePitchCrvI(w, blk, type, 0, 0, 0, 0, 240, 720, 960, 0xE0, 0, 1000, 0, 0);
            },
            text + "CrePitchCrvI|");
        ExpectRefusedUnderRange(
            2,
            [&](CQuarnWrk* w, CQuarnWrkBlk* blk) {
                return CQuarnWrkUtil::CrePitchSlideI(w, blk, type, 0, 0, 0, 240, 720, 960, 0xE0, 0, 1000, 0, 0);
            },
            text + "CrePitchSlideI|");
    }
}

TEST(ShapePitchCurve, CentsAreTakenUnderTheRangeAtEachEnd)
{
    auto wrk = PartWork({R(0, 0x20, 0, 0, 12), N(0, 60, 100, 960)});
    CQuarnWrkBlk* blk = Blk(*wrk, 1);
    // 100 cents under range 12 are 683 units.
    EXPECT_EQ(CQuarnWrkUtil::CrePitchCrv(wrk.get(), blk, 0, 0, 0, 1, 0, 480, 480, 0xE0, 0, 100, 0, 480), 0);
    EXPECT_EQ(CQuarnWrkUtil::GetPitchBend(At(blk, 480, 0xE0)->Get()), 683);
}

TEST(ShapePitchCurve, UnusableArgumentsFailAndLeaveTheBlockAlone)
{
    struct Case {
        const char* name;
        BYTE type, bCent, status, range;
        LONGLONG t1, t2;
        WORD devide;
    };
    const Case cases[] = {
        {"type 2", 2, 0, 0xE0, 2, 0, 480, 240},           {"step 0, replace", 0, 0, 0xE0, 2, 0, 480, 0},
        {"step 0, add", 1, 0, 0xE0, 2, 0, 480, 0},        {"start not before end", 0, 0, 0xE0, 2, 480, 480, 240},
        {"not a pitch bend", 0, 0, 0xB0, 2, 0, 480, 240}, {"cents under range 0", 0, 1, 0xE0, 0, 0, 480, 240},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectRefusedUnderRange(
            c.range,
            [&](CQuarnWrk* w, CQuarnWrkBlk* blk) {
                return CQuarnWrkUtil::CrePitchCrv(w, blk, c.type, 0, 0, c.bCent, c.t1, c.t2, c.t2, c.status, 0, 100, 0,
                                                  c.devide);
            },
            "指定した時間にPBｶｰﾌﾞを作成するための情報に誤りがある。|CQuarnWrkUtil::CrePitchCrv|");
    }
}

// --- Slides ---

namespace {

// A curve list of points at 0, 100, 200, ... holding the values.
CQuarnWrkEvntOwnList Points(std::initializer_list<short> values)
{
    CQuarnWrkEvntOwnList list;
    LONGLONG t = 0;
    for (short v : values) {
        list.AddTail(FreeBend(t, v));
        t += 100;
    }
    return list;
}

std::string BendValues(const CQuarnWrkEvntOwnList& list)
{
    std::string s;
    for (const CQuarnWrkEvnt* e : list)
        s += (s.empty() ? "" : " ") + std::to_string(e->GetTime()) + ":" +
             std::to_string(CQuarnWrkUtil::GetPitchBend(e->Get()));
    return s;
}

} // namespace

TEST(ShapePitchSlide, QuantisersKeepOnePointPerLevel)
{
    const double semitone12 = 8192.0 / 12;
    {
        // Raised to the next level beyond each value, capped at the whole
        // semitones below the end (1365 is 200 cents under range 12: 683).
        auto crv = Points({0, 300, 700, 1000, 1365});
        EXPECT_EQ(CQuarnWrkUtil::ModPitchSlideEvntList(&crv, 0, 1365, semitone12, 0), 0);
        EXPECT_EQ(BendValues(crv), "0:683 200:683");
    }
    {
        // Falling mirrors it.
        auto crv = Points({0, -300, -700, -1365});
        EXPECT_EQ(CQuarnWrkUtil::ModPitchSlideEvntList(&crv, 0, -1365, -semitone12, 0), 0);
        // The falling advance rounds towards the centre, so the first level is
        // one unit short of the capped end level.
        EXPECT_EQ(BendValues(crv), "0:-682 200:-683");
    }
    {
        // The crossing form keeps the start and jumps when a level is reached.
        auto crv = Points({100, 400, 700, 900, 1400, 1600});
        EXPECT_EQ(CQuarnWrkUtil::ModPitchSlideEvntList2(&crv, 100, 1500, semitone12, 0), 0);
        EXPECT_EQ(BendValues(crv), "0:100 200:683 400:1365 500:1500");
    }
    {
        // Fret steps of 250: a point below the next level is set to it once,
        // a point at or beyond it keeps its value; the last point stays.
        auto crv = Points({0, 100, 200, 300, 600, 748, 1000});
        EXPECT_EQ(CQuarnWrkUtil::ModPitchSlideEvntList(&crv, 0, 1000, short{4}, 0), 0);
        EXPECT_EQ(BendValues(crv), "0:250 300:300 400:600 500:750 600:1000");
    }
    {
        // Points before the from-time are left alone; no step or a flat slide does nothing.
        auto crv = Points({0, 300, 700});
        EXPECT_EQ(CQuarnWrkUtil::ModPitchSlideEvntList(&crv, 0, 1365, semitone12, 150), 0);
        EXPECT_EQ(BendValues(crv), "0:0 100:300 200:683");
        EXPECT_EQ(CQuarnWrkUtil::ModPitchSlideEvntList(&crv, 0, 1365, 0.0, 0), 0);
        EXPECT_EQ(CQuarnWrkUtil::ModPitchSlideEvntList(&crv, 0, 1000, short{0}, 0), 0);
        EXPECT_EQ(CQuarnWrkUtil::ModPitchSlideEvntList(&crv, 500, 500, short{4}, 0), 0);
        EXPECT_EQ(BendValues(crv), "0:0 100:300 200:683");
    }
    EXPECT_EQ(CQuarnWrkUtil::ModPitchSlideEvntList(nullptr, 0, 1000, semitone12, 0), 1);
    EXPECT_EQ(CQuarnWrkUtil::ModPitchSlideEvntList2(nullptr, 0, 1000, semitone12, 0), 1);
}

TEST(ShapePitchSlide, SlideFromZeroReachesItsFirstSemitoneAtOnce)
{
    auto wrk = PartWork({N(0, 60, 100, 960)});
    CQuarnWrkBlk* blk = Blk(*wrk, 1);
    // Range 2: one semitone is 4096; the curve to 8191 holds one whole level.
    // The points beyond it are quantised away, so the bend at the end of the
    // range keeps its own level (the next note sounds the target pitch).
    EXPECT_EQ(CQuarnWrkUtil::CrePitchSlide(wrk.get(), blk, 1, 0, 0, 0, 480, 480, 0xE0, 0, 8191, 0, 120), 0);
    EXPECT_EQ(Dump(blk), std::string(kNote) + "; 0 E0 4096; 240 E0 4096; 480 E0 0");
    ExpectRegistered(*wrk, blk);
}

TEST(ShapePitchSlide, GuitarSlideStepsByFrets)
{
    auto wrk = PartWork({N(0, 60, 100, 960)});
    CQuarnWrkBlk* blk = Blk(*wrk, 1);
    EXPECT_EQ(CQuarnWrkUtil::CrePitchGtrSlide(wrk.get(), blk, 0, 480, 0, 1000, 4, 0, 120), 0);
    EXPECT_EQ(Dump(blk), std::string(kNote) + "; 0 E0 250; 120 E0 252; 240 E0 504; 360 E0 750; 480 E0 1000");
}

TEST(ShapePitchSlide, UnusableSlidesFailAndLeaveTheBlockAlone)
{
    const std::string text = "指定した時間にPBｶｰﾌﾞを作成するための情報に誤りがある。|CQuarnWrkUtil::";
    // Under a range of 0 there is no semitone to step by.
    auto flat = RangedWork(0);
    CQuarnWrk* w = flat.get();
    CQuarnWrkBlk* blk = Blk(*flat, 1);
    ExpectRefused(
        blk, [&] { return CQuarnWrkUtil::CrePitchSlide(w, blk, 0, 0, 0, 0, 480, 480, 0xE0, 0, 1000, 0, 120); },
        text + "CrePitchSlide|");
    ExpectRefused(
        blk, [&] { return CQuarnWrkUtil::CrePitchSlideI(w, blk, 0, 0, 0, 0, 120, 480, 480, 0xE0, 0, 1000, 0, 120); },
        text + "CrePitchSlideI|");

    auto ranged = RangedWork(2);
    w = ranged.get();
    blk = Blk(*ranged, 1);
    ExpectRefused(
        blk, [&] { return CQuarnWrkUtil::CrePitchSlide(w, blk, 2, 0, 0, 0, 480, 480, 0xE0, 0, 1000, 0, 120); },
        text + "CrePitchSlide|");
    ExpectRefused(
        blk, [&] { return CQuarnWrkUtil::CrePitchSlide(w, blk, 0, 0, 0, 0, 480, 480, 0xE0, 0, 1000, 0, 0); },
        text + "CrePitchSlide|");
    ExpectRefused(
        blk, [&] { return CQuarnWrkUtil::CrePitchGtrSlide(w, blk, 0, 480, 0, 1000, 4, 0, 0); },
        text + "CrePitchGtrSlide|");
    ExpectRefused(
        blk, [&] { return CQuarnWrkUtil::CrePitchGtrSlide(w, blk, 480, 480, 0, 1000, 4, 0, 120); },
        text + "CrePitchGtrSlide|");
}
