/*
 * Checks the expressions that set, offset, scale or curve control changes, around notes or at
 * positions of a song. A test fills a work with events, adds expressions, calls Run and compares
 * the events with texts such as 480:CC11=60*: the tick, the controller with its value, and a star
 * on an event that the run created. Run gives 1 when an expression failed, and GetError tells
 * which one. The tables build a new work for each case, because Run changes the events. A quarter
 * has 480 ticks and a measure 1920.
 */
#include "engine/expressions/ExpStresCont.h"
#include "support/ExpEventKit.h"
#include "support/ExpTestKit.h"

#include <gtest/gtest.h>

using namespace exp_test;

namespace {

// Notes at 0, 480 and 960; controller 11 at 0 (100), 240 (70), 480 (60),
// 700 (50) and 1200 (40).
struct CcWork : ExpWork {
    // The control changes at 0 and 480 share their tick with a note, those at 240 and 700 lie
    // between two notes, and the one at 1200 comes after the last note.
    CcWork() : ExpWork("w1:1/1/0, Note, 60, 240\nw2:1/2/0, Note, 62, 240\nw3:1/3/0, Note, 64, 240\n")
    {
        // Only the first pair has to name its type. The list takes its element type from it, and
        // the other braces are converted to that.
        for (auto [t, v] : {std::pair{0, 100}, {240, 70}, {480, 60}, {700, 50}, {1200, 40}})
            AddCc(t, 11, static_cast<BYTE>(v));
    }
    // Lists what is left in the part's block without its notes, so an event too many fails a
    // comparison just as a missing one does.
    Strs Ccs() { return Evnts(PartBlk(), NotNote); }
};

} // namespace

// Bit 0 of the type keeps the new value at the next note, where the old one otherwise returns, and
// bit 1 leaves the control changes in between. For note 1 and a time of 10 the stretch runs from
// tick 10 to 480, the start of note 2. With type 0 the 60 at 480 is written anew and has a star;
// with type 1 it is the event that stood there before.
TEST(ExpStresContCcNote, ANewValueAtTheNoteAndTheOldOneBackAtTheNext)
{
    struct Case {
        const char* name;
        DWORD note;
        BYTE type;
        Strs want;
    };
    const Case cases[] = {
        {"return, events between removed", 1, 0,
         {"0:CC11=100", "10:CC11=20*", "480:CC11=60*", "700:CC11=50", "1200:CC11=40"}},
        {"kept, events between removed", 1, 1,
         {"0:CC11=100", "10:CC11=20*", "480:CC11=60", "700:CC11=50", "1200:CC11=40"}},
        {"return, events between stay", 1, 2,
         {"0:CC11=100", "10:CC11=20*", "240:CC11=70", "480:CC11=60*", "700:CC11=50", "1200:CC11=40"}},
        {"kept, events between stay", 1, 3,
         {"0:CC11=100", "10:CC11=20*", "240:CC11=70", "480:CC11=60", "700:CC11=50", "1200:CC11=40"}},
        {"the last note: nothing returns, what follows goes", 3, 0,
         {"0:CC11=100", "240:CC11=70", "480:CC11=60", "700:CC11=50", "970:CC11=20*"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CcWork w;
        w.Add<CQuarnExpStresContCcNoteCreAbs>(w.List({c.note}), c.type, BYTE{11}, LONG{10}, BYTE{20});
        EXPECT_EQ(w.Run(), 0);
        EXPECT_EQ(w.Ccs(), c.want);
    }
}

// Two control changes stand at 480, the 60 of the fixture and the 1 put in here, and a single 20
// takes the place of both. The 50 at 700 goes too, as it lies before the next note at 960, where
// type 1 writes nothing.
TEST(ExpStresContCcNote, TheValueAtTheNotesTimeReplacesEveryOneThere)
{
    CcWork w;
    // A control change at 480 that stands before the note there.
    std::unique_ptr<CQuarnWrkEvnt> first;
    CQuarnWrkUtil::CreateWrkEvnt(&w.eng.wrk, w.PartBlk(), &first);
    first->SetStatus(0xB0);
    first->SetPost1(11);
    first->SetPost2(1);
    first->SetTime(480, 1);
    // The move hands the event to the block and leaves first empty, so status, values and time
    // have to be set before it.
    w.PartBlk()->SortBefore(std::move(first), 1);
    w.Add<CQuarnExpStresContCcNoteCreAbs>(w.List({2}), BYTE{1}, BYTE{11}, LONG{0}, BYTE{20});
    EXPECT_EQ(w.Run(), 0);
    EXPECT_EQ(w.Ccs(), (Strs{"0:CC11=100", "240:CC11=70", "480:CC11=20*", "1200:CC11=40"}));
}

// The offset is added to the value in force: 100 + 30 = 130 is held at 127, and 100 - 30 gives 70.
// With bit 1 the control change at 240 stays and is shifted as well, 70 - 30 = 40. Type 6 has bit
// 2 on top, which spares it that shift. The value that returns at 480 is the old 60, without the
// offset.
TEST(ExpStresContCcNote, RelativeValuesAndTheShiftOfWhatStays)
{
    struct Case {
        const char* name;
        BYTE type;
        LONG time;
        signed char add;
        Strs want;
    };
    const Case cases[] = {
        {"held at 127", 1, 0, 30, {"0:CC11=127*", "480:CC11=60", "700:CC11=50", "1200:CC11=40"}},
        {"the events between shifted too", 2, 0, -30,
         {"0:CC11=70*", "240:CC11=40", "480:CC11=60*", "700:CC11=50", "1200:CC11=40"}},
        {"the events between left", 6, 0, -30,
         {"0:CC11=70*", "240:CC11=70", "480:CC11=60*", "700:CC11=50", "1200:CC11=40"}},
        {"a time before the start is held at 0", 1, -30, 5,
         {"0:CC11=105*", "480:CC11=60", "700:CC11=50", "1200:CC11=40"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CcWork w;
        w.Add<CQuarnExpStresContCcNoteCreRel>(w.List({1}), c.type, BYTE{11}, c.time, c.add);
        EXPECT_EQ(w.Run(), 0);
        EXPECT_EQ(w.Ccs(), c.want);
    }
}

// TimeR moves the point of return. In the first case that is 480 - 40 = 440, and the 70 set at 240
// returns there, although the event at 240 is itself removed. With bit 2 the next note is sought
// from the end of the first: at a length of 500 the note at 480 is passed over, the one at 960
// counts, and 960 + 10 = 970 gets the 50 set at 700.
TEST(ExpStresContCcNote, TheSecondFormsReturnTimeRAfterTheNextNote)
{
    struct Case {
        const char* name;
        BYTE type;
        LONG timeR;
        Strs want;
    };
    const Case cases[] = {
        {"from the note's start", 0, -40,
         {"0:CC11=100", "10:CC11=20*", "440:CC11=70*", "480:CC11=60", "700:CC11=50", "1200:CC11=40"}},
        {"from the note's end, past a note that starts in it", 4, 10,
         {"0:CC11=100", "10:CC11=20*", "970:CC11=50*", "1200:CC11=40"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CcWork w;
        // The first note lasts past the second's start in the second case.
        w.Evnt(1)->SetGateTime(c.type & 4 ? 500 : 240);
        w.Add<CQuarnExpStresContCcNoteCreAbs2>(w.List({1}), c.type, BYTE{11}, LONG{10}, c.timeR, BYTE{20});
        EXPECT_EQ(w.Run(), 0);
        EXPECT_EQ(w.Ccs(), c.want);
    }
    // Without a following note the return point reads -1 + TimeR and
    // nothing returns there.
    CcWork w;
    // Here -1 + 1241 is 1240, so the control change at 1200 falls into the stretch and goes. The
    // 40 at 960 is new, 50 - 10, and only its tick and star tell it from the removed event of the
    // same value.
    w.Add<CQuarnExpStresContCcNoteCreRel2>(w.List({3}), BYTE{0}, BYTE{11}, LONG{0}, LONG{1241}, (signed char)-10);
    EXPECT_EQ(w.Run(), 0);
    EXPECT_EQ(w.Ccs(), (Strs{"0:CC11=100", "240:CC11=70", "480:CC11=60", "700:CC11=50", "960:CC11=40*"}));
}

// The window is 480 to 680. With a step of 100 the curve has its points at 480 and 580 and reaches
// its full 40 at the second. The 60 returns at 680, and the 50 at 700 lies outside and stays.
TEST(ExpStresContCcNote, ACurveAroundTheNote)
{
    CcWork w;
    // Replacing from the second note to 200 ticks on: the curve stops a
    // step short of the end, where the value in force before returns.
    w.Add<CQuarnExpStresContCcNoteCrv>(w.List({2}), BYTE{7}, BYTE{11}, LONG{0}, LONG{200}, short{0}, short{40},
                                       (signed char)0, WORD{100});
    EXPECT_EQ(w.Run(), 0);
    EXPECT_EQ(w.Ccs(), (Strs{"0:CC11=100", "240:CC11=70", "480:CC11=0*", "580:CC11=40*", "680:CC11=60*",
                             "700:CC11=50", "1200:CC11=40"}));
}

// A failing expression must leave the control changes as they were, so the list is taken before it
// is added and compared after Run. The lambdas return the base class pointer, which lets different
// expression classes share one table.
TEST(ExpStresContCcNote, EmptyListsAndStepsFail)
{
    struct Case {
        const char* name;
        std::function<CQuarnExpEvnt*(CcWork&)> add;
    };
    const Case cases[] = {
        {"an empty list",
         [](CcWork& w) { return w.Add<CQuarnExpStresContCcNoteCreAbs>(CQuarnWrkEvntList{}, BYTE{0}, BYTE{11}, LONG{0},
                                                                      BYTE{20}); }},
        {"a step of 0",
         [](CcWork& w) {
             return w.Add<CQuarnExpStresContCcNoteCrv>(w.List({1}), BYTE{0}, BYTE{11}, LONG{0}, LONG{200}, short{0},
                                                       short{10}, (signed char)0, WORD{0});
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CcWork w;
        const Strs before = w.Ccs();
        const CQuarnExpEvnt* e = c.add(w);
        EXPECT_EQ(w.Run(), 1);
        EXPECT_EQ(e->GetError(), 1);
        EXPECT_EQ(w.Ccs(), before);
    }
}

// A window that holds no curve (a brass attack on a note shorter than one
// step) lays nothing for its note, and the expression has not failed: the
// other notes still get their curves. A window before the song's start is
// empty at the note at the start only.
TEST(ExpStresContCcNote, AnEmptyWindowLaysNothingForItsNote)
{
    struct Case {
        const char* name;
        BYTE type;
        LONG start, end;
        Strs after;
    };
    const Strs untouched = {"0:CC11=100", "240:CC11=70", "480:CC11=60", "700:CC11=50", "1200:CC11=40"};
    // The last point of a curve lies one step before the window's end, so 0 to 100 with a step of
    // 100 leaves no length. In the third case note 1 gives -300 to -100, which is empty once held
    // at 0. Note 2 gives 180 to 380: points at 180 and 280, then at 380 the 70 that the removed
    // event at 240 had set.
    const Case cases[] = {
        {"a curve from 0 to 0", 0, 0, 0, untouched},
        {"a curve not longer than its step", 2, 0, 100, untouched},
        {"before the song's start at the first note, whole at the second",
         7,
         -300,
         -100,
         {"0:CC11=100", "180:CC11=0*", "280:CC11=40*", "380:CC11=70*", "480:CC11=60", "700:CC11=50", "1200:CC11=40"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CcWork w;
        const CQuarnExpEvnt* e = w.Add<CQuarnExpStresContCcNoteCrv>(w.List({1, 2}), c.type, BYTE{11}, c.start, c.end,
                                                                     short{0}, short{40}, (signed char)0, WORD{100});
        EXPECT_EQ(w.Run(), 0);
        EXPECT_EQ(e->GetError(), 0);
        EXPECT_EQ(w.Ccs(), c.after);
    }
}

// Type 0 writes at tick 200 itself. Type 1 moves to the nearest note, 200 ticks back rather than
// 280 ahead, so its 30 lands at 0, where it joins the old 100 instead of replacing it. Type 2
// fails and Run gives 1, yet the other two have done their work.
TEST(ExpStresContCcTime, AValueAtAPositionOrAtTheNearestNote)
{
    const CQuarnMeas at(1, 1, 200);
    CcWork w;
    auto* here = w.AddNoList<CQuarnExpStresContCcTimeAbs>(BYTE{0}, &at, BYTE{11}, BYTE{20});
    auto* near = w.AddNoList<CQuarnExpStresContCcTimeAbs>(BYTE{1}, &at, BYTE{11}, BYTE{30});
    auto* other = w.AddNoList<CQuarnExpStresContCcTimeAbs>(BYTE{2}, &at, BYTE{11}, BYTE{30});
    EXPECT_EQ(w.Run(), 1);
    EXPECT_EQ(here->GetError(), 0);
    EXPECT_EQ(near->GetError(), 0);
    EXPECT_EQ(other->GetError(), 1);
    EXPECT_EQ(w.Ccs(), (Strs{"0:CC11=100", "0:CC11=30*", "200:CC11=20*", "240:CC11=70", "480:CC11=60",
                             "700:CC11=50", "1200:CC11=40"}));

    ExpWork empty("");
    empty.AddNoList<CQuarnExpStresContCcTimeAbs>(BYTE{1}, &at, BYTE{11}, BYTE{20});
    EXPECT_EQ(empty.Run(), 1) << "no note to snap to";
}

// Position 3/1/0 is tick 3840. Controller 11 stands at 90 there and gets 100. Controller 7 has no
// event before it and counts from 100, which gives 90, and its event at 5000 goes from 90 to 80.
// The controller 11 event at 7680 is the condition that ends the reach, so it keeps its 70.
TEST(ExpStresContCcTime, AnOffsetUpToTheNextExpressionCondition)
{
    ExpWork w("");
    AddEvnt(w.PartBlk(), 0, 0xB0, 11, 90);
    AddEvnt(w.PartBlk(), 5000, 0xB0, 7, 90);
    AddEvnt(w.PartBlk(), 7680, 0xB0, 11, 70);
    const CQuarnMeas at(3, 1, 0);
    w.AddNoList<CQuarnExpStresContCcTimeRelFix>(BYTE{0}, &at, BYTE{11}, (signed char)10);
    w.AddNoList<CQuarnExpStresContCcTimeRelFix>(BYTE{0}, &at, BYTE{7}, (signed char)-10);
    EXPECT_EQ(w.Run(), 0);
    EXPECT_EQ(Evnts(w.PartBlk()), (Strs{"0:CC11=90", "3840:CC11=100*", "3840:CC7=90*", "5000:CC7=80", "7680:CC11=70"}));
}

// Bit 2 ends the area at the second position, tick 3840; without it the scaling runs on to the
// controller 11 event at 5000. Bit 3 scales the distance from 64 instead of the value: at 50
// percent 100 becomes 64 + 18 = 82 and 0 becomes 64 - 32 = 32, where type 0 gives 50 and 0. No
// event stands before 1920, so the value there counts as 64. The unscaled value returns at the end
// of the area.
TEST(ExpStresContCcTime, ScalingAnArea)
{
    struct Case {
        const char* name;
        BYTE type;
        WORD mag;
        Strs want;
    };
    const Case cases[] = {
        {"centred, half", 12, 50,
         {"1920:CC10=64*", "2000:CC10=82", "2500:CC10=32", "3840:CC10=0*", "4500:CC10=100", "5000:CC11=90"}},
        {"as it is: only the ends are made", 4, 100,
         {"1920:CC10=64*", "2000:CC10=100", "2500:CC10=0", "3840:CC10=0*", "4500:CC10=100", "5000:CC11=90"}},
        {"on to the next expression condition", 0, 50,
         {"1920:CC10=32*", "2000:CC10=50", "2500:CC10=0", "4500:CC10=50", "5000:CC11=90", "5000:CC10=100*"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExpWork w("");
        AddEvnt(w.PartBlk(), 2000, 0xB0, 10, 100);
        AddEvnt(w.PartBlk(), 2500, 0xB0, 10, 0);
        AddEvnt(w.PartBlk(), 4500, 0xB0, 10, 100);
        AddEvnt(w.PartBlk(), 5000, 0xB0, 11, 90);
        const CQuarnMeas from(2, 1, 0), to(3, 1, 0);
        w.AddNoList<CQuarnExpStresContCcTimeRelAreaFix>(c.type, &from, &to, BYTE{10}, c.mag, (signed char)0);
        EXPECT_EQ(w.Run(), 0);
        EXPECT_EQ(Evnts(w.PartBlk()), c.want);
    }
}

// The offset goes from 0 to -20 over the ticks 0 to 1920, so the point at 960 takes half of it,
// 100 - 10 = 90. Behind the range the full -20 stays in force, which turns the events at 4000 and
// 6000 into 80.
TEST(ExpStresContCcTime, ARelativeCurveCarriesItsEndOnToTheBlocksEnd)
{
    ExpWork w("");
    for (LONGLONG t : {0, 4000, 6000})
        AddEvnt(w.PartBlk(), t, 0xB0, 7, 100);
    const CQuarnMeas from(1, 1, 0), to(2, 1, 0), same(1, 1, 0);
    w.AddNoList<CQuarnExpStresContCcTimeRelCrv>(BYTE{0}, &from, &to, BYTE{7}, (signed char)0, (signed char)-20,
                                                (signed char)0, WORD{960});
    // Both ends are at the same tick, so this curve fails. The list at the end shows the offsets
    // of the first curve alone.
    auto* empty = w.AddNoList<CQuarnExpStresContCcTimeRelCrv>(BYTE{0}, &from, &same, BYTE{7}, (signed char)0,
                                                              (signed char)-20, (signed char)0, WORD{960});
    EXPECT_EQ(w.Run(), 1);
    EXPECT_EQ(empty->GetError(), 1) << "a range that does not open";
    EXPECT_EQ(Evnts(w.PartBlk()),
              (Strs{"0:CC7=100", "960:CC7=90*", "1920:CC7=80", "4000:CC7=80", "6000:CC7=80"}));
}
