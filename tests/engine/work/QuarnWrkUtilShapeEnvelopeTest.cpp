/*
 * Checks how attack and release envelopes rescale a free list of bend or controller events. The
 * tests build a list with the fixture helpers, let the toolbox change it in place and compare the
 * whole listing, so added, lost or moved events show up as well as wrong values. Values scale
 * towards a resting value, 0 for bends and volume and 64 for pan, and missing corner events are
 * put in.
 */
#include "QuarnWrkUtilShapeFixture.h"

using namespace vxedit;
using namespace vxshape;

TEST(ShapeEnvelope, AttackRisesFromZeroOverItsLength)
{
    auto list = Bends({{0, 1000}, {240, 1000}, {480, 1000}, {960, 1000}});
    EXPECT_EQ(CQuarnWrkUtil::EgSmfEvntList(&list, 0, 1920, 1920, 480, 0, 0xE0, 0), 0);
    EXPECT_EQ(Dump(list), "0 E0 0; 240 E0 500; 480 E0 1000; 960 E0 1000");
}

TEST(ShapeEnvelope, OverlappingReleaseStartsFromTheLevelTheAttackReached)
{
    // The input has no event at 200; the call makes that corner itself.
    auto list = Bends({{0, 1000}, {300, 1000}, {400, 1000}});
    EXPECT_EQ(CQuarnWrkUtil::EgSmfEvntList(&list, 0, 400, 400, 400, 200, 0xE0, 0), 0);
    // The attack stops at the release start (200), where half the level is
    // reached; the release scales from there, so the level runs on without
    // a dip at 200.
    EXPECT_EQ(Dump(list), "0 E0 0; 200 E0 500; 300 E0 250; 400 E0 0");
}

TEST(ShapeEnvelope, ReleaseLongerThanTheRangeRestsEveryValue)
{
    auto bends = Bends({{0, 1000}, {240, -1000}});
    EXPECT_EQ(CQuarnWrkUtil::EgSmfEvntList(&bends, 0, 480, 480, 0, 600, 0xE0, 0), 0);
    EXPECT_EQ(Dump(bends), "0 E0 0; 240 E0 0");
    // Pan rests at 64, not 0. Here the release equals the range exactly, and even the event at 0
    // is already at rest.
    auto pan = Controls(10, {{0, 100}, {240, 20}});
    EXPECT_EQ(CQuarnWrkUtil::EgSmfEvntList(&pan, 0, 480, 480, 0, 480, 0xB0, 10), 0);
    EXPECT_EQ(Dump(pan), "0 B0 10 64; 240 B0 10 64");
}

TEST(ShapeEnvelope, ControllersScaleFromZeroPanFromTheCentre)
{
    auto vol = Controls(7, {{0, 100}, {240, 100}, {480, 100}});
    EXPECT_EQ(CQuarnWrkUtil::AttackEvntList(&vol, 0xB0, 7, 0, 480, 480), 0);
    EXPECT_EQ(Dump(vol), "0 B0 7 0; 240 B0 7 50; 480 B0 7 100");
    // The distance from 64 is what shrinks: half way, 0 becomes 64 - 64 / 2 = 32, and at the end
    // 127 becomes 64.
    auto pan = Controls(10, {{0, 100}, {240, 0}, {480, 127}});
    EXPECT_EQ(CQuarnWrkUtil::ReleaseEvntList(&pan, 0xB0, 10, 0, 480, 1.0), 0);
    EXPECT_EQ(Dump(pan), "0 B0 10 100; 240 B0 10 32; 480 B0 10 64");
}

TEST(ShapeEnvelope, CornerEventsCarryTheValueInForce)
{
    CQuarnWrkEvntOwnList empty;
    EXPECT_EQ(CQuarnWrkUtil::AttackEvntList(&empty, 0xE0, 0, 0, 480, 480), 0);
    EXPECT_EQ(Dump(empty), "0 E0 0; 480 E0 0");

    auto list = Controls(7, {{100, 90}, {300, 40}});
    list.AddTail(FreeEv(0xB0, 11, 5, 200));
    EXPECT_EQ(CQuarnWrkUtil::CreateWrkEvnt(&list, 0xB0, 7, 200), 0);
    // No controller 7 event precedes 0, so the new one gets 100, not the 90 that follows later.
    EXPECT_EQ(CQuarnWrkUtil::CreateWrkEvnt(&list, 0xB0, 7, 0), 0);
    // An event already stands at 300: the call succeeds without adding a second.
    EXPECT_EQ(CQuarnWrkUtil::CreateWrkEvnt(&list, 0xB0, 7, 300), 0);
    EXPECT_EQ(CQuarnWrkUtil::CreateWrkEvnt(&list, 0xB0, 11, 900), 0);
    EXPECT_EQ(Dump(list), "0 B0 7 100; 100 B0 7 90; 200 B0 7 90; 300 B0 7 40; 200 B0 11 5; 900 B0 11 5");
    EXPECT_EQ(CQuarnWrkUtil::CreateWrkEvnt(nullptr, 0xB0, 7, 0), 1);
}

TEST(ShapeEnvelope, DegenerateEnvelopes)
{
    auto list = Bends({{0, 1000}, {480, 1000}});
    // Two zero lengths succeed and change nothing, while an empty range or a negative length
    // answers 1.
    EXPECT_EQ(CQuarnWrkUtil::EgSmfEvntList(&list, 0, 480, 480, 0, 0, 0xE0, 0), 0);
    EXPECT_EQ(CQuarnWrkUtil::EgSmfEvntList(&list, 480, 480, 480, 100, 0, 0xE0, 0), 1);
    EXPECT_EQ(CQuarnWrkUtil::EgSmfEvntList(&list, 0, 480, 480, -100, 0, 0xE0, 0), 1);
    EXPECT_EQ(Dump(list), "0 E0 1000; 480 E0 1000");
    EXPECT_EQ(CQuarnWrkUtil::EgSmfEvntList(nullptr, 0, 480, 480, 100, 0, 0xE0, 0), 1);
    EXPECT_EQ(CQuarnWrkUtil::AttackEvntList(&list, 0xE0, 0, 480, 480, 480), 1);
    EXPECT_EQ(CQuarnWrkUtil::ReleaseEvntList(&list, 0xE0, 0, 480, 480, 1.0), 1);
    EXPECT_EQ(CQuarnWrkUtil::Calc0SmgEvntList(nullptr, 0xE0, 0), 1);
}
