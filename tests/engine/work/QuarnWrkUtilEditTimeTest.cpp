/*
 * Times are moved to nearby musical points: note starts and ends, expression events, measures and
 * beats, or the divisions of a figure. A selector byte picks the rule, and its meaning differs
 * between the list, block and grid functions. Many calls read and write the time through one
 * pointer, so it is set anew before each call. Finding no note is not an error: the near-note
 * functions return a fallback time and report it in a separate flag. The grid and figure functions
 * return 1 on bad input, and a Recorder object catches the messages they raise.
 */
#include "QuarnWrkUtilEditFixture.h"

#include "engine/work/QuarnMeas.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

using namespace vxedit;

namespace {

// Notes 400..500 and 560..760 (engine ticks), in time order.
CQuarnWrkEvntOwnList TwoNotes()
{
    CQuarnWrkEvntOwnList list;
    for (auto [t, g] : {std::pair<LONGLONG, LONGLONG>{400, 100}, {560, 200}}) {
        auto e = std::make_unique<CQuarnWrkEvnt>();
        e->SetStatus(0x90);
        e->SetTime(t, 0);
        e->SetGateTime(g);
        list.AddTail(std::move(e));
    }
    // Events that are not notes never count.
    auto cc = std::make_unique<CQuarnWrkEvnt>();
    cc->SetStatus(0xB0);
    // At 470 the controller is closer to 480 than either note start, so it would win the nearest
    // search if it counted.
    cc->SetTime(470, 0);
    list.AddTail(std::move(cc));
    return list;
}

} // namespace

TEST(ToolboxNearNoteTimes, SelectorsPickAndFallBack)
{
    const CQuarnWrkEvntOwnList list = TwoNotes();
    struct Case {
        const char* name;
        bool off;
        BYTE selector;
        LONGLONG t;
        LONGLONG expected;
        int found;
    };
    // Selectors 0, 1 and 2 mean nearest, at or before, and at or after; ten more leaves out a note
    // exactly at t. From 480 both starts are 80 away, and the tie goes to 560. The fallbacks
    // differ: a search for a start ahead turns to the next note-off with 2 and 12 and to kNo with
    // 3 and 13, while a search for ends returns t. A fallback is reported as not found.
    const Case cases[] = {
        {"on 0: a tie goes to the note nearer the tail", false, 0, 480, 560, 1},
        {"on 1: a note exactly at t counts", false, 1, 560, 560, 1},
        {"on 11: a note exactly at t does not", false, 11, 560, 400, 1},
        {"on 10: other than t", false, 10, 400, 560, 1},
        {"on 2: after the last on, the note-off at or after", false, 2, 600, 760, 0},
        {"on 12: after t, else off at or after", false, 12, 560, 760, 0},
        {"on 3: after the last on is no time", false, 3, 600, kNo, 0},
        {"on 13: strictly after", false, 13, 560, kNo, 0},
        {"on 7: unknown selector keeps t", false, 7, 123, 123, 0},
        {"off 0", true, 0, 480, 500, 1},
        {"off 1", true, 1, 600, 500, 1},
        {"off 2 at an off", true, 2, 500, 500, 1},
        {"off 12 past an off", true, 12, 500, 760, 1},
        {"off 12 after the last falls back to t", true, 12, 800, 800, 0},
        {"off 3 counts nothing", true, 3, 450, 450, 0},
        {"off 11 before the first", true, 11, 500, 500, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        int found = -1;
        const LONGLONG got = c.off ? CQuarnWrkUtil::GetNearNoteOffTime2(&list, c.t, c.selector, &found)
                                   : CQuarnWrkUtil::GetNearNoteOnTime2(&list, c.t, c.selector, &found);
        EXPECT_EQ(got, c.expected);
        EXPECT_EQ(found, c.found);
        // The forms without the flag must give the same time, fallbacks included.
        EXPECT_EQ(c.off ? CQuarnWrkUtil::GetNearNoteOffTime(&list, c.t, c.selector)
                        : CQuarnWrkUtil::GetNearNoteOnTime(&list, c.t, c.selector),
                  c.expected);
    }
    CQuarnWrkEvntList empty;
    // Without any notes, or without a list, the time comes back unchanged.
    EXPECT_EQ(CQuarnWrkUtil::GetNearNoteOnTime(&empty, 77, 0), 77);
    EXPECT_EQ(CQuarnWrkUtil::GetNearNoteOnTime(static_cast<CQuarnWrkEvntList*>(nullptr), 77, 0), 77);
}

TEST(ToolboxNearNoteTimes, BlockSelectorsMoveOnToTheNextExpression)
{
    auto wrk = vxtest::WorkBuilder().Part({N(0, 60, 100, 480), C(100, 11, 90), C(600, 11, 80)}).Build();
    const CQuarnWrkBlk* blk = Blk(*wrk, 1);
    struct Case {
        BYTE selector;
        LONGLONG t;
        LONGLONG expected;
        int found;
    };
    // Selectors 100 and 104 first do the work of 0 and 4 and then step on to the next expression
    // event after that point. From 200 selector 4 gives the note-off at 480, and 104 goes on to
    // 600. The result may lie before the given time, as with 100 at 700.
    const Case cases[] = {
        {4, 200, 480, 1},     // note-off at or after
        {104, 200, 600, 1},   // then the next expression condition after it
        {100, 700, 100, 1},   // the nearest note-on is at 0: its next expression is at 100
        {104, 700, kNo, 0},   // no expression condition follows
        {3, 200, kNo, 0},
        {50, 300, 300, 0},    // unknown units keep the time
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.selector);
        LONGLONG t = c.t;
        int found = -1;
        // The return is 0 even when nothing is found; only the flag and the time tell.
        EXPECT_EQ(CQuarnWrkUtil::GetNearNoteTime2(blk, c.selector, &t, &found), 0);
        EXPECT_EQ(t, c.expected);
        EXPECT_EQ(found, c.found);
    }
    LONGLONG t = 5;
    // A missing block returns 1 and leaves the time as it was.
    EXPECT_EQ(CQuarnWrkUtil::GetNearNoteTime(nullptr, 0, &t), 1);
    EXPECT_EQ(t, 5);
}

TEST(ToolboxNearNoteTimes, BlockSearchesFindWhatTheWholeListWalkFinds)
{
    // A chord at 480, an equal distance at 720 and 1230, controllers between.
    auto wrk = vxtest::WorkBuilder()
                   .Part({N(0, 60, 100, 300), C(100, 11, 90), N(480, 60, 100, 100), N(480, 64, 100, 900),
                          C(700, 11, 80), N(960, 62, 100, 100), N(1500, 65, 100, 100), C(1600, 11, 70)})
                   .Build();
    const CQuarnWrkBlk* blk = Blk(*wrk, 1);
    // Block selector beside the list selector that answers the same search.
    const std::pair<BYTE, BYTE> selectors[] = {{0, 0}, {1, 2}, {3, 3}, {10, 10}, {11, 12}, {13, 13}};
    // The times lie on the note starts and one tick to either side of most of them, before the
    // first and past the last, and on the midpoints 240, 720 and 1230, where two starts are
    // equally far.
    std::vector<LONGLONG> times = {-10, 0, 1, 240, 479, 480, 481, 720, 959, 960, 961, 1230, 1500, 1501, 2000};
    // Forward, then backward, so the searches start from every side of the place the last one left.
    times.insert(times.end(), times.rbegin(), times.rend());
    for (const LONGLONG t : times)
        for (const auto [blkSel, listSel] : selectors) {
            SCOPED_TRACE(testing::Message() << "t " << t << " selector " << int(blkSel));
            int listFound = -1, blkFound = -1;
            // The walk over the list serves as the yardstick, fallbacks included: at 1501 no start
            // follows, so both must give the note-off at 1600.
            const LONGLONG expected = CQuarnWrkUtil::GetNearNoteOnTime2(blk->GetEvntList(), t, listSel, &listFound);
            LONGLONG got = t;
            EXPECT_EQ(CQuarnWrkUtil::GetNearNoteTime2(blk, blkSel, &got, &blkFound), 0);
            EXPECT_EQ(got, expected);
            EXPECT_EQ(blkFound, listFound);
        }
}

TEST(ToolboxGridTimes, MeasureAndBeatPoints)
{
    // 3/4: measures of 1440 ticks, beats of 480.
    auto wrk = vxtest::WorkBuilder().Master({vxtest::TimeSig(0, 3, 4)}).Part({N(0, 60, 100, 480)}).Build();
    struct Case {
        BYTE selector;
        LONGLONG t;
        LONGLONG expected;
        int result;
    };
    // From 2000, selector 1 goes back to the measure at 1440 and 2 to the beat at 1440 + 480 =
    // 1920, while 4 goes on to the next beat at 2400. Selector 0 keeps the time. An unknown
    // selector returns 1 and sets the time to 0.
    const Case cases[] = {
        {3, 1439, 1440, 0}, {1, 2000, 1440, 0}, {2, 2000, 1920, 0},
        {4, 2000, 2400, 0}, {0, 2000, 2000, 0}, {5, 2000, 0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.selector));
        LONGLONG t = c.t;
        EXPECT_EQ(CQuarnWrkUtil::GetTime(wrk.get(), c.selector, &t), c.result);
        EXPECT_EQ(t, c.expected);
    }
    // Measure and beat count from 1, so measure 2, beat 2 starts one measure and one beat after 0.
    const CQuarnMeas pos(2, 2, 100);
    LONGLONG t = -1;
    EXPECT_EQ(CQuarnWrkUtil::GetTime(wrk.get(), 0, &pos, &t), 0);
    EXPECT_EQ(t, 1440 + 480 + 100);
    EXPECT_EQ(CQuarnWrkUtil::GetTime(wrk.get(), 2, &pos, &t), 0);
    // Selector 2 drops the 100 ticks past the beat.
    EXPECT_EQ(t, 1920);
    // Selector 3 works for a plain time but is refused for a position, and the output is cleared.
    EXPECT_EQ(CQuarnWrkUtil::GetTime(wrk.get(), 3, &pos, &t), 1);
    EXPECT_EQ(t, 0);

    // Created only now, so that the one message counted below belongs to the call without a work.
    Recorder rec;
    t = 99;
    EXPECT_EQ(CQuarnWrkUtil::GetTime(nullptr, 0, &t), 1);
    EXPECT_EQ(t, 0);
    ASSERT_EQ(rec.texts.size(), 1u);
    // The parts of a message are divided by bars: what failed, in which function, and a detail,
    // which is blank here.
    EXPECT_EQ(rec.texts[0], "ﾃﾞｰﾀを返すことができません。|CQuarnWrkUtil::GetTime|");
    EXPECT_EQ(rec.titles[0], CQuarnWrkUtil::kEditErrTitle1);
}

TEST(ToolboxFigureMaths, GroupStart)
{
    struct Case {
        LONGLONG start;
        DWORD len;
        LONGLONG t;
        LONGLONG expected;
        int result;
    };
    // The start of the group is start + (t - start) / len * len in whole numbers: 959 / 480 is 1,
    // giving 480, while 960 opens a group of its own.
    const Case cases[] = {
        {0, 480, 959, 480, 0}, {0, 480, 960, 960, 0}, {100, 480, 100, 100, 0},
        {480, 480, 0, 0, 1},   // before the start
        {0, 0, 960, 0, 1},     // a length of 0 has no groups
    };
    Recorder rec;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.t);
        LONGLONG out = -7;
        EXPECT_EQ(CQuarnWrkUtil::GetMathGroupTime(c.start, c.len, c.t, &out), c.result);
        EXPECT_EQ(out, c.expected);
    }
    // One recorder covers all the cases, so the count shows that both refusals raised a message
    // and the three good calls none.
    ASSERT_EQ(rec.texts.size(), 2u);
    EXPECT_EQ(rec.texts[0], "演算（ｸﾞﾙｰﾌﾟ開始時刻の算出）処理が実行できません。|CQuarnWrkUtil::GetMathGroupTime|"
                            "指定時刻が開始時刻より早い。");
}

TEST(ToolboxFigureMaths, CopyFigMovesOneDivisionPoint)
{
    struct Case {
        const char* name;
        LONGLONG start, end, t;
        BYTE n, k;
        LONGLONG target;
        LONGLONG expected;
        const char* detail; // null: success
    };
    // Point k of n equal divisions moves to target, and the times on each side are stretched to
    // fit. With the point at 240 moved to 320, 120 becomes 120 * 320 / 240 = 160, and 360 becomes
    // 320 + 120 * 160 / 240 = 400. The target is a distance from the start, as the offset span
    // shows: 1000 + 160. A result before the start fails but is still written, 100 * -100 / 240
    // cut to -41; the other failures write 0.
    const Case cases[] = {
        {"the point itself", 0, 480, 240, 2, 1, 320, 320, nullptr},
        {"first part stretched", 0, 480, 120, 2, 1, 320, 160, nullptr},
        {"second part squeezed", 0, 480, 360, 2, 1, 320, 400, nullptr},
        {"offset span", 1000, 1480, 1120, 2, 1, 320, 1160, nullptr},
        {"end not after start", 480, 480, 480, 2, 1, 320, 0, "開始時刻が終了時刻以上になっています。"},
        {"one division", 0, 480, 240, 1, 1, 320, 0, "分割数が２より小さい。"},
        {"no division", 0, 480, 240, 0, 0, 320, 0, "分割数が２より小さい。"},
        {"time before start", 100, 480, 50, 2, 1, 320, 0, "指定時刻が開始時刻より小さい。"},
        {"zero-width first part", 0, 480, 0, 2, 0, 320, 0, "写像時刻が開始時刻より小さくなってしまった。"},
        {"mapped before start keeps the value", 0, 480, 100, 2, 1, -100, -41,
         "写像時刻が開始時刻より小さくなってしまった。"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new recorder for each case keeps the messages of one from being counted in the next.
        Recorder rec;
        LONGLONG out = -7;
        EXPECT_EQ(CQuarnWrkUtil::GetMathCopyFig(c.start, c.end, c.t, c.n, c.k, c.target, &out), c.detail ? 1 : 0);
        EXPECT_EQ(out, c.expected);
        if (c.detail) {
            ASSERT_EQ(rec.texts.size(), 1u);
            EXPECT_EQ(rec.texts[0],
                      std::string("演算（写像時刻）処理が実行できません。|CQuarnWrkUtil::GetMathCopyFig|") + c.detail);
        } else {
            // A successful mapping must not raise a message.
            EXPECT_TRUE(rec.texts.empty());
        }
    }
}

TEST(ToolboxFigureMaths, CopyFig2MovesTwoDivisionPoints)
{
    // Three stretches are scaled apart: up to the first point, between the two, and after the
    // second. For 360 the middle one gives 300 + (360 - 240) * (480 - 300) / 240 = 390. At least
    // three divisions are needed, and equal targets count as out of order.
    struct Case {
        const char* name;
        LONGLONG end, t;
        BYTE n;
        LONGLONG target1, target2;
        LONGLONG expected;
        const char* detail;
    };
    // Divisions of 240 over 0..960; points 1 and 2 (240, 480) go to target1 and target2.
    const Case cases[] = {
        {"first point", 960, 240, 4, 300, 480, 300, nullptr},
        {"between the points", 960, 360, 4, 300, 480, 390, nullptr},
        {"after the second point", 960, 720, 4, 300, 480, 720, nullptr},
        {"start", 960, 0, 4, 300, 480, 0, nullptr},
        {"two divisions", 960, 240, 2, 300, 480, 0, "分割数が３より小さい。"},
        {"both order faults in order", 0, 0, 4, 480, 300, 0,
         "終了時刻が開始時刻以下になっている。第二写像ﾎﾟｲﾝﾄ時刻が第一写像ﾎﾟｲﾝﾄ時刻以下になっている。"},
        {"targets out of order", 960, 0, 4, 300, 300, 0, "第二写像ﾎﾟｲﾝﾄ時刻が第一写像ﾎﾟｲﾝﾄ時刻以下になっている。"},
        {"time before start", 960, -1, 4, 300, 480, 0, "指定時刻が開始時刻より小さい。"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Recorder rec;
        LONGLONG out = -7;
        // The start is fixed at 0 and the moved points at 1 and 2; the cases vary the rest.
        EXPECT_EQ(CQuarnWrkUtil::GetMathCopyFig2(0, c.end, c.t, c.n, 1, c.target1, 2, c.target2, &out),
                  c.detail ? 1 : 0);
        EXPECT_EQ(out, c.expected);
        if (c.detail) {
            // Two faults at once still make a single message, with both details joined in the
            // order they are checked.
            ASSERT_EQ(rec.texts.size(), 1u);
            EXPECT_EQ(rec.texts[0],
                      std::string("演算（写像時刻）処理が実行できません。|CQuarnWrkUtil::GetMathCopyFig2|") + c.detail);
        }
    }
}
