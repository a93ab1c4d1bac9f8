/*
 * Exercises the toolbox's deletes, shifts, lookups and creation for bends, controllers, packed
 * parameters and voices on small works of one part. A test builds the work with PartWork, takes
 * the block of track 1 because index 0 is the master track, calls the static functions and
 * compares the block's listing. Blocks also keep conditions beside their events, such as the bend
 * range, so edits are checked both in the listing and through the lookups that depend on those
 * conditions. Failure texts are caught by a Recorder, which has to exist before the failing call.
 */
#include "QuarnWrkUtilEditFixture.h"

#include <gtest/gtest.h>

using namespace vxedit;

TEST(ToolboxLevelDeletes, OnlyTheKindAtTheTimeLeavesTheBlock)
{
    auto wrk = PartWork({P(100, 500), N(100, 60, 100, 240), P(101, 600), C(100, 7, 90), C(100, 11, 80), C(50, 7, 70)});
    CQuarnWrkBlk* blk = Blk(*wrk, 1);
    const std::string before = Dump(blk);

    // The bend at 101 and controller 7 at 50 sit next to the targets, so a delete that ignored the
    // exact time would show in the listing. Controller 11 at 100 does the same for the controller
    // number.
    EXPECT_EQ(CQuarnWrkUtil::DelPbTime(blk->GetEvntList(), 100), 0);
    EXPECT_EQ(CQuarnWrkUtil::DelContCcTime(blk->GetEvntList(), 100, 7), 0);
    EXPECT_EQ(Dump(blk), "50 B0 7 70; 100 90 60 100 g240; 100 B0 11 80; 101 E0 600");

    // Through a list that only refers to the block's events, the event
    // leaves the block as well and its work entry no longer leads to it.
    CQuarnWrkEvntList refs;
    CQuarnWrkUtil::CopyEvntList(blk->GetEvntList(), &refs);
    // The number is read while the event is still in the block, since it is needed for the lookup
    // after the delete.
    const DWORD no = At(blk, 101, 0xE0)->GetEvntNo();
    EXPECT_EQ(CQuarnWrkUtil::DelPbTimeArea(&refs, 0, 200), 0);
    // The end of an area belongs to it: controller 11 sits exactly at 100 and goes.
    EXPECT_EQ(CQuarnWrkUtil::DelContCcTimeArea(&refs, 0, 100, 11), 0);
    EXPECT_EQ(Dump(blk), "50 B0 7 70; 100 90 60 100 g240");
    EXPECT_EQ(Dump(refs), "50 B0 7 70; 100 90 60 100 g240");
    EXPECT_EQ(wrk->GetEvntInEvntPosArray(no, 1), nullptr);

    // A typed null pointer selects the list overload. The answer is 1, not a crash.
    CQuarnWrkEvntList* none = nullptr;
    EXPECT_EQ(CQuarnWrkUtil::DelPbTime(none, 0), 1);
    EXPECT_EQ(CQuarnWrkUtil::DelContCcTimeArea(none, 0, 1, 7), 1);
}

TEST(ToolboxLevelDeletes, BendRangeParametersTakeTheirConditionsAlong)
{
    // Two bend ranges, 12 from 0 and 7 from 480, with RPN 0/1 events placed so that one shares the
    // time 480. A read at 600 gives the latest range still standing.
    auto wrk = PartWork({R(0, 0x20, 0, 0, 12), R(480, 0x20, 0, 0, 7), R(480, 0x20, 0, 1, 64), R(960, 0x20, 0, 1, 70)});
    CQuarnWrkBlk* blk = Blk(*wrk, 1);
    EXPECT_EQ(CQuarnWrkUtil::GetPbRange(blk, 600), 7);

    // RPN 0/1 leaves the bend-range conditions alone.
    EXPECT_EQ(CQuarnWrkUtil::DelPackedTime(blk, 960, 0x20, 0, 1), 0);
    EXPECT_EQ(CQuarnWrkUtil::GetPbRange(blk, 600), 7);

    // Of the two events at 480 only the 0/0 one goes. With the 7 gone, the range at 600 falls back
    // to the 12 set at 0.
    EXPECT_EQ(CQuarnWrkUtil::DelPackedTimeArea(blk, 400, 500, 0x20, 0, 0), 0);
    EXPECT_EQ(Dump(blk), "0 20 0 0 12; 480 20 0 1 64");
    EXPECT_EQ(CQuarnWrkUtil::GetPbRange(blk, 600), 12);

    EXPECT_EQ(CQuarnWrkUtil::DelPackedTime(blk, 0, 0x20, 0, 0), 0);
    // With no range event left, the default of 2 semitones applies.
    EXPECT_EQ(CQuarnWrkUtil::GetPbRange(blk, 600), 2);
    // A delete at no time removes nothing and still counts as success.
    EXPECT_EQ(CQuarnWrkUtil::DelPackedTime(blk, kNo, 0x20, 0, 1), 0);
    EXPECT_EQ(Dump(blk), "480 20 0 1 64");
}

TEST(ToolboxLevelDeletes, MissingBlockIsReported)
{
    Recorder rec;
    // The cast is needed to choose between the block and list overloads.
    EXPECT_EQ(CQuarnWrkUtil::DelContCcTime(static_cast<CQuarnWrkBlk*>(nullptr), 0, 7), 1);
    EXPECT_EQ(CQuarnWrkUtil::DelPackedTime(static_cast<CQuarnWrkBlk*>(nullptr), 0, 0x20, 0, 0), 1);
    ASSERT_EQ(rec.texts.size(), 2u);
    EXPECT_EQ(rec.texts[0], "中間音符ﾃﾞｰﾀ・ｲﾍﾞﾝﾄ（Cc）を削除する際にｴﾗｰが発生した。|CQuarnWrkUtil::DelContCcTime|");
    EXPECT_EQ(rec.texts[1],
              "中間音符ﾃﾞｰﾀ・ｲﾍﾞﾝﾄ（Packed）を削除する際にｴﾗｰが発生した。|CQuarnWrkUtil::DelPackedTime|");
    EXPECT_EQ(rec.titles[0], "中間作業ﾃﾞｰﾀ・ｲﾍﾞﾝﾄ編集時(第１段階)にｴﾗｰが発生しました。");
}

TEST(ToolboxLevelShifts, ValuesStayInTheirRange)
{
    auto wrk = PartWork({P(0, 8150), P(10, -8000), P(20, 100), C(0, 1, 10), C(10, 1, 120), C(10, 2, 50),
                         R(0, 0x10, 1, 8, 100), R(10, 0x10, 1, 9, 100)});
    CQuarnWrkEvntOwnList* list = Blk(*wrk, 1)->GetEvntList();
    // Sums are held to the ends of each range: 8150 + 100 becomes 8191, -8000 - 500 becomes -8192,
    // 10 - 20 becomes 0 and 100 + 30 becomes 127. Controller 1 at 10 stays inside and reads 120 -
    // 20 = 100. Controller 2, parameter 1/9 and the bend at 20 don't match the number or time
    // asked for and keep their values.
    EXPECT_EQ(CQuarnWrkUtil::ShiftPbEvnt(list, 0, 0, short(100)), 0);
    EXPECT_EQ(CQuarnWrkUtil::ShiftPbEvnt(list, 10, 10, short(-500)), 0);
    EXPECT_EQ(CQuarnWrkUtil::ShiftCcEvnt(list, 1, 0, 10, short(-20)), 0);
    EXPECT_EQ(CQuarnWrkUtil::ShiftPackedEvnt(list, 0x10, 1, 8, 0, 10, short(30)), 0);
    EXPECT_EQ(Dump(*list), "0 E0 8191; 0 B0 1 0; 0 10 1 8 127; 10 E0 -8192; 10 B0 1 100; 10 B0 2 50; "
                           "10 10 1 9 100; 20 E0 100");
    EXPECT_EQ(CQuarnWrkUtil::ShiftPbEvnt(static_cast<CQuarnWrkEvntList*>(nullptr), 0, 0, short(1)), 1);
}

TEST(ToolboxLevelShifts, BendRangeShiftMovesTheConditions)
{
    auto wrk = PartWork({R(0, 0x20, 0, 0, 2), R(480, 0x20, 0, 0, 12)});
    CQuarnWrkBlk* blk = Blk(*wrk, 1);
    // Only the event at 480 lies in 400 to 500, and 12 - 10 = 2. The range read at 600 must follow
    // the new value, not the 12 it was filed with.
    EXPECT_EQ(CQuarnWrkUtil::ShiftPackedEvnt(blk, 0x20, 0, 0, 400, 500, short(-10)), 0);
    EXPECT_EQ(Dump(blk), "0 20 0 0 2; 480 20 0 0 2");
    EXPECT_EQ(CQuarnWrkUtil::GetPbRange(blk, 600), 2);
    EXPECT_EQ(CQuarnWrkUtil::ShiftPackedEvnt(static_cast<CQuarnWrkBlk*>(nullptr), 0x20, 0, 0, 0, 1, short(1)), 1);
}

TEST(ToolboxLevels, PitchBendInForce)
{
    // The range of 12 matters for the reads in cents: at 300 the bend is 4096, half of 8192, so it
    // stands for half of 12 semitones, which is 600 cents.
    auto wrk = PartWork({R(0, 0x20, 0, 0, 12), N(0, 60, 100, 960), P(240, 4096), P(480, -2048)});
    CQuarnWrkBlk* blk = Blk(*wrk, 1);
    const CQuarnWrkEvntOwnList* list = blk->GetEvntList();
    CQuarnWrkEvnt* note = At(blk, 0, 0x90);
    // The list form sees a bend exactly at the time, the event form only earlier ones.
    EXPECT_EQ(CQuarnWrkUtil::GetPbLevel(list, 480), -2048);
    EXPECT_EQ(CQuarnWrkUtil::GetPbLevel(list, 479), 4096);
    // Before the first bend at 240 the wheel counts as centred.
    EXPECT_EQ(CQuarnWrkUtil::GetPbLevel(list, 100), 0);
    EXPECT_EQ(CQuarnWrkUtil::GetPbLevel(note, 480, 0), 4096);
    // One tick past 480 is enough for the event form to see the bend there.
    EXPECT_EQ(CQuarnWrkUtil::GetPbLevel(note, 481, 0), -2048);
    // Seen from a later event the walk goes backward.
    EXPECT_EQ(CQuarnWrkUtil::GetPbLevel(At(blk, 480, 0xE0), 300, 0), 4096);
    // Cents under the range of 12 semitones.
    EXPECT_EQ(CQuarnWrkUtil::GetPbLevel(note, 300, 1), 600);
    EXPECT_EQ(CQuarnWrkUtil::GetPbLevel(note, 100, 1), 0);
    EXPECT_EQ(CQuarnWrkUtil::GetPbLevel(static_cast<const CQuarnWrkEvnt*>(nullptr), 100, 0), 0);
}

TEST(ToolboxLevels, BendRangeFromTheEvents)
{
    struct Case {
        const char* name;
        std::vector<SongEvent> events;
        short expected;
    };
    // Controllers 101 and 100 select a parameter and controller 6 gives its value, so the order
    // decides. Controller 99 turns the selection to an NRPN and the 12 no longer reaches the bend
    // range, which stays at the default 2. Selecting 0/1 has the same outcome.
    const Case cases[] = {
        {"none", {}, 2},
        {"RPN 0/0 data entry", {C(0, 101, 0), C(0, 100, 0), C(0, 6, 12)}, 12},
        {"an NRPN in between", {C(0, 101, 0), C(0, 100, 0), C(0, 99, 1), C(0, 6, 12)}, 2},
        {"fine tuning selected", {C(0, 101, 0), C(0, 100, 1), C(0, 6, 12)}, 2},
        {"packed RPN 0/0", {R(0, 0x20, 0, 0, 5)}, 5},
        {"XG part bend control", {S(0, {0x43, 0x10, 0x4C, 0x08, 0x03, 0x23, 0x4C, 0xF7})}, 12},
        {"later than the time", {R(0, 0x20, 0, 0, 5), R(200, 0x20, 0, 0, 9)}, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto wrk = PartWork(c.events);
        // The read is at 100, so the range of 9 set at 200 is not yet in force and 5 holds.
        EXPECT_EQ(CQuarnWrkUtil::GetPbRangeWrk(Blk(*wrk, 1), 100), c.expected);
    }
    // A null block gives the default range, not an error code.
    EXPECT_EQ(CQuarnWrkUtil::GetPbRangeWrk(static_cast<const CQuarnWrkBlk*>(nullptr), 0), 2);
}

TEST(ToolboxLevels, ControllerAndVoiceInForce)
{
    // The Program helper takes song ticks directly, so its 960 is engine tick 480, while N, C and
    // R double their times themselves.
    auto wrk = PartWork({N(0, 60, 100, 960), C(240, 11, 90), C(480, 11, 60), vxtest::Program(960, 5),
                         R(200, 0x30, 1, 2, 3)});
    CQuarnWrkBlk* blk = Blk(*wrk, 1);
    CQuarnWrkEvnt* note = At(blk, 0, 0x90);
    EXPECT_EQ(CQuarnWrkUtil::GetContCcLevel(blk->GetEvntList(), 480, 11), 60);
    // The part has no controller 7, so its default of 100 comes back. Controller 11 defaults to
    // 127 instead.
    EXPECT_EQ(CQuarnWrkUtil::GetContCcLevel(blk->GetEvntList(), 100, 7), 100);
    // As with bends, the form that starts from an event leaves out a controller exactly at the
    // time asked for, so 480 still reads the 90 from 240.
    EXPECT_EQ(CQuarnWrkUtil::GetContCcLevel(note, 480, 11), 90);
    EXPECT_EQ(CQuarnWrkUtil::GetContCcLevel(note, 200, 11), 127);
    EXPECT_EQ(CQuarnWrkUtil::GetContCcEvnt(note, 481, 11), At(blk, 480, 0xB0));
    // The event lookup has no default to offer: with no controller 11 before 100 it gives null
    // where the level lookup gives a value.
    EXPECT_EQ(CQuarnWrkUtil::GetContCcEvnt(note, 100, 11), nullptr);

    // Voice in force from the condition lists and from the events.
    BYTE a = 9, b = 9, c = 9;
    // The outputs start at 9, a value that matches no expected result, so a call that wrote
    // nothing would be noticed.
    CQuarnWrkUtil::GetVoice(blk, 300, &a, &b, &c);
    EXPECT_EQ((std::vector<int>{a, b, c}), (std::vector<int>{1, 2, 3}));
    // Ahead of the first voice event the outputs are overwritten with zeros, not left as they
    // were.
    CQuarnWrkUtil::GetVoice(blk, 100, &a, &b, &c);
    EXPECT_EQ((std::vector<int>{a, b, c}), (std::vector<int>{0, 0, 0}));
    // The last argument picks the kind of voice event: 2 finds the program change, 0 passes over
    // it to the packed voice at 200, and 3 finds nothing.
    EXPECT_EQ(CQuarnWrkUtil::GetVceEvnt(note, 481, 2), At(blk, 480, 0xC0));
    EXPECT_EQ(CQuarnWrkUtil::GetVceEvnt(note, 481, 0), At(blk, 200, 0x30));
    EXPECT_EQ(CQuarnWrkUtil::GetVceEvnt(note, 481, 3), nullptr);
}

TEST(ToolboxLevels, SemitonesToBendUnits)
{
    struct Case {
        BYTE range;
        signed char semitones;
        LONG expected;
    };
    // The result is semitones times 8192 divided by the range, rounded and held to -8192 to 8191.
    // One semitone in a range of 12 is 682.67 and gives 683. Two in a range of 2 is 8192, one too
    // many, and gives 8191. A range of 0 gives 0 and must not reach the division.
    const Case cases[] = {
        {2, 1, 4096}, {2, -1, -4096}, {2, 2, 8191}, {2, -2, -8192},
        {2, 3, 8191},   // held to the bend range
        {1, -5, -8192}, {12, 1, 683}, {0, 1, 0},
    };
    for (const auto& c : cases) {
        // Puts both inputs in one label: range 12 with 1 semitone reads 112.
        SCOPED_TRACE(int(c.semitones) * 100 + c.range);
        auto wrk = PartWork({R(0, 0x20, 0, 0, c.range)});
        EXPECT_EQ(CQuarnWrkUtil::GetPitchSft(Blk(*wrk, 1), 10, c.semitones), c.expected);
    }
    EXPECT_EQ(CQuarnWrkUtil::GetPitchSft(nullptr, 10, 1), 0);
}

TEST(ToolboxLevels, CreatePitchBend)
{
    auto wrk = PartWork({N(0, 60, 100, 480)});
    CQuarnWrkBlk* blk = Blk(*wrk, 1);
    // The last two arguments are semitones and an offset in bend units. No range is set, so the
    // default 2 applies: two semitones are 8192, and adding 100 is held to 8191. One semitone down
    // is -4096, and -10 more gives -4106.
    EXPECT_EQ(CQuarnWrkUtil::CrePbTime(wrk.get(), blk, 240, 2, 100), 0);
    EXPECT_EQ(CQuarnWrkUtil::CrePbTime(wrk.get(), blk, 120, -1, -10), 0);
    EXPECT_EQ(CQuarnWrkUtil::CrePbTime(wrk.get(), blk, kNo, 1, 0), 0);
    EXPECT_EQ(Dump(blk), "0 90 60 100 g480; 120 E0 -4106; 240 E0 8191");
    CQuarnWrkEvnt* pb = At(blk, 240, 0xE0);
    // 8191 is stored with 8192 added, as 16383, which fills both seven-bit halves.
    EXPECT_EQ(pb->GetPost1(), 0x7F);
    EXPECT_EQ(pb->GetPost2(), 0x7F);
    EXPECT_EQ(pb->GetCreate(), 1);
    EXPECT_NE(pb->GetEvntNo(), At(blk, 120, 0xE0)->GetEvntNo());
    // The new event has to be found through the work by its number, not just in the block.
    EXPECT_EQ(wrk->GetEvntInEvntPosArray(pb->GetEvntNo(), 1), pb);

    Recorder rec;
    EXPECT_EQ(CQuarnWrkUtil::CrePbTime(nullptr, blk, 0, 0, 0), 1);
    EXPECT_EQ(rec.texts,
              std::vector<std::string>{
                  "新規に中間音符ﾃﾞｰﾀ・ｲﾍﾞﾝﾄ（PB）を作成することができなかった。|CQuarnWrkUtil::CrePbTime|"});
}

TEST(ToolboxEventsAtATime, ValueBeforeTheTime)
{
    auto wrk = PartWork({C(100, 7, 80), C(200, 7, 90), R(100, 0x10, 26, 0, 5)});
    const CQuarnWrkEvntOwnList* list = Blk(*wrk, 1)->GetEvntList();
    EXPECT_EQ(CQuarnWrkUtil::GetFrontContVal(list, 200, 7), 80);   // the event at the time is not seen
    EXPECT_EQ(CQuarnWrkUtil::GetFrontContVal(list, 201, 7), 90);
    EXPECT_EQ(CQuarnWrkUtil::GetFrontContVal(list, 100, 7), 100);  // defaults
    EXPECT_EQ(CQuarnWrkUtil::GetFrontContVal(list, 100, 11), 127);
    // A null list gives 0, unlike a list without the controller, which gives the default.
    EXPECT_EQ(CQuarnWrkUtil::GetFrontContVal(static_cast<CQuarnWrkEvntList*>(nullptr), 100, 7), 0);
    EXPECT_EQ(CQuarnWrkUtil::GetFrontPackedVal(list, 101, 0x10, 26, 0), 5);
    // The value at 100 is not before 100, so the packed form falls back to 127.
    EXPECT_EQ(CQuarnWrkUtil::GetFrontPackedVal(list, 100, 0x10, 26, 0), 127);
}

TEST(ToolboxEventsAtATime, EndOfAnExpressionStretch)
{
    auto wrk = PartWork({C(0, 11, 100), C(480, 11, 80), C(480, 7, 80)});
    const CQuarnWrkBlk* blk = Blk(*wrk, 1);
    // A stretch ends one tick before the next controller 11 event: 480 - 1 = 479. The last stretch
    // has no successor and gives no time.
    EXPECT_EQ(CQuarnWrkUtil::GetEndTime(blk, 0, 0xB0, 11), 479);
    EXPECT_EQ(CQuarnWrkUtil::GetEndTime(blk, 480, 0xB0, 11), kNo);
    // Controller 7 has an event at 480 too, yet no end is given for it.
    EXPECT_EQ(CQuarnWrkUtil::GetEndTime(blk, 0, 0xB0, 7), kNo);
    EXPECT_EQ(CQuarnWrkUtil::GetEndTime(nullptr, 0, 0xB0, 11), kNo);
}

TEST(ToolboxEventsAtATime, CreateControllersAndParameters)
{
    auto wrk = PartWork({C(240, 7, 50)});
    CQuarnWrkBlk* blk = Blk(*wrk, 1);
    // The plain form places the new event behind those already at 240, and the Before form in
    // front of them, which puts controller 1 ahead of 7 and 10 behind it.
    EXPECT_EQ(CQuarnWrkUtil::CreContCcTime(wrk.get(), blk, 240, 10, 64), 0);
    EXPECT_EQ(CQuarnWrkUtil::CreContCcTimeBefore(wrk.get(), blk, 240, 1, 20), 0);
    // Also sets up the stretch read further down: from 0 it ends at 600 - 1 = 599, although no
    // controller 11 stands at 0.
    EXPECT_EQ(CQuarnWrkUtil::CreContCcTime(wrk.get(), blk, 600, 11, 70), 0);
    EXPECT_EQ(CQuarnWrkUtil::CrePackedTime(wrk.get(), blk, 0, 0x20, 0, 0, 7), 0);
    EXPECT_EQ(CQuarnWrkUtil::CrePackedTime(wrk.get(), blk, 0, 0x10, 1, 8, 40), 0);
    // Creating at no time adds nothing and is not an error.
    EXPECT_EQ(CQuarnWrkUtil::CreContCcTime(wrk.get(), blk, kNo, 1, 1), 0);
    EXPECT_EQ(CQuarnWrkUtil::CrePackedTime(wrk.get(), blk, kNo, 0x20, 0, 0, 1), 0);
    EXPECT_EQ(Dump(blk), "0 20 0 0 7; 0 10 1 8 40; 240 B0 1 20; 240 B0 7 50; 240 B0 10 64; 600 B0 11 70");

    // Conditions were filed: the expression stretch and the bend range see them.
    EXPECT_EQ(CQuarnWrkUtil::GetEndTime(blk, 0, 0xB0, 11), 599);
    EXPECT_EQ(CQuarnWrkUtil::GetPbRange(blk, 10), 7);
    EXPECT_EQ(At(blk, 600, 0xB0)->GetCreate(), 1);
    // The controller carries the create mark, while the packed bend range made by the same kind of
    // call does not.
    EXPECT_EQ(At(blk, 0, 0x20)->GetCreate(), 0);
    // Every new event has a number of its own and is registered.
    std::vector<DWORD> numbers;
    for (const CQuarnWrkEvnt* e : *blk->GetEvntList()) {
        EXPECT_EQ(wrk->GetEvntInEvntPosArray(e->GetEvntNo(), 1), e);
        numbers.push_back(e->GetEvntNo());
    }
    // Unique drops only neighbouring duplicates, so the numbers must be sorted first.
    std::sort(numbers.begin(), numbers.end());
    EXPECT_EQ(std::unique(numbers.begin(), numbers.end()), numbers.end());

    EXPECT_EQ(CQuarnWrkUtil::CreContCcTime(nullptr, blk, 0, 1, 1), 1);
}
