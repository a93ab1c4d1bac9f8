/*
 * Checks the pitch expressions: how the window around a matched note is found, how a curve or a
 * semitone slide is laid in it, and what stands in the block afterwards. WindowLog records windows
 * without laying anything, so the walk over the notes is tested apart from the curves. The other
 * tests run the real expressions and read the bends back by time. The closing tests cover a step
 * of 0 and the text form of the parameters, which is listed without running the expressions.
 */
#include "engine/expressions/ExpPitch.h"
#include "support/ExpEventKit.h"
#include "support/ExpTestKit.h"

#include <gtest/gtest.h>

using namespace exp_test;

namespace {

// Records the windows of its matched notes as "start-end@note".
class WindowLog : public CQuarnExpPitch {
public:
    // The base class gets type 0; start and end are offsets from a note's start and are stored
    // here because the walk takes them as arguments.
    WindowLog(CQuarnExpBlk* blk, DWORD no, const CQuarnWrkEvntList* list, LONG start, LONG end)
        : CQuarnExpPitch(blk, no, list, 0), m_start(start), m_end(end)
    {
    }
    int ConvToWrk() override
    {
        // The walk calls the function for a window that opens and passes over the rest, and its
        // own result becomes the result of the expression. The 0 returned here reports success for
        // the window.
        return EachWindow(m_start, m_end, [this](const Window& w) {
            seen.push_back(std::to_string(w.start) + "-" + std::to_string(w.end) + "@" + std::to_string(w.note));
            return 0;
        });
    }
    Strs seen;

private:
    LONG m_start, m_end;
};

} // namespace

TEST(ExpPitch, WindowsAroundEachNoteAreHeldAtZeroAndOnesThatDoNotOpenArePassedOver)
{
    struct Case {
        const char* name;
        LONG start, end;
        int code;
        Strs seen;
    };
    // For the note at 10 a start of -30 gives -20, held at 0. With -100 and -50 both ends are held
    // at 0, so that note is passed over while the one at 480 still gets 380 to 430. Equal ends
    // open no window, but this is not a failure.
    const Case cases[] = {
        {"around the notes", -30, 240, 0, {"0-250@10", "450-720@480"}},
        {"both ends before the first note's start", -100, -50, 0, {"380-430@480"}},
        {"end not after start", 20, 20, 0, {}},
        {"a window of one tick", 0, 1, 0, {"10-11@10", "480-481@480"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExpWork w("w1:1/1/10, Note, 60, 240\nw2:1/2/0, Note, 62, 240\n");
        auto* e = w.Add<WindowLog>(w.List({1, 2}), c.start, c.end);
        // Called directly and not through Run, so the windows are recorded by a single call.
        EXPECT_EQ(e->ConvToWrk(), c.code);
        EXPECT_EQ(e->seen, c.seen);
    }
    ExpWork w("w1:1/1/10, Note, 60, 240\nw2:1/2/0, Note, 62, 240\n");
    auto* gone = w.Add<WindowLog>(w.List({1, 2}), 0, 10);
    auto* none = w.Add<WindowLog>(w.List({2}), 0, 10);
    // Deleted after both expressions took their lists, so the walk meets an event that is gone.
    CQuarnWrkUtil::DelEvnt(w.Evnt(2));
    EXPECT_EQ(gone->ConvToWrk(), 0) << "a deleted note is passed over";
    EXPECT_EQ(gone->seen, (Strs{"10-20@10"}));
    // Differs from a window that does not open: there the note was looked at and the result is 0,
    // here there was no note to look at.
    EXPECT_EQ(none->ConvToWrk(), 1) << "no note handled";
}

namespace {

int BendAt(const CQuarnWrkBlk* blk, LONGLONG t)
{
    for (const auto& [time, value] : Bends(blk))
        if (time == t)
            return value;
    // Lies outside the range of a bend, -8192 to 8191, so a missing event cannot pass for an
    // expected value.
    return -99999;
}

} // namespace

TEST(ExpPitchCrv, ACurveOverAMeasureRangeFollowsItsShape)
{
    struct Case {
        BYTE type;
        signed char curve;
        short before;
        int at0, at10, at240, at470, at480;
    };
    // Type 20: cents, the former level back at the end, added to what is
    // there; 28 replaces it.
    const Case cases[] = {
        {20, 0, 0, 0, 193, 4128, 7998, 0},        {20, 16, 0, 0, 0, 258, 7224, 0},
        {20, -16, 0, 0, 967, 7998, 8191, 0},      {20, 0, -1000, -1000, -807, 3128, 6998, -1000},
        {28, 0, -1000, 0, 193, 4128, 7998, -1000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + "/" + std::to_string(c.curve) + "/" + std::to_string(c.before));
        // A curve over a measure range needs no matched note, so the part can be empty.
        ExpWork w("");
        if (c.before)
            AddPb(w.PartBlk(), 0, c.before);
        const CQuarnMeas from(1, 1, 0), to(1, 2, 0);
        w.AddNoList<CQuarnExpPitchCrv>(c.type, &from, &to, short{0}, short{200}, c.curve, WORD{10});
        EXPECT_EQ(w.Run(), 0);
        const auto bends = Bends(w.PartBlk());
        // 480 / 10 steps and the starting point make 49.
        ASSERT_EQ(bends.size(), 49u) << "every 10 ticks from 0 to 480";
        EXPECT_EQ(BendAt(w.PartBlk(), 0), c.at0);
        EXPECT_EQ(BendAt(w.PartBlk(), 10), c.at10);
        EXPECT_EQ(BendAt(w.PartBlk(), 240), c.at240);
        EXPECT_EQ(BendAt(w.PartBlk(), 470), c.at470);
        EXPECT_EQ(BendAt(w.PartBlk(), 480), c.at480) << "the former level at the end";
    }
}

TEST(ExpPitchCrv, TheCurveEndsAtARangeEndANoteOnOrANoteOff)
{
    struct Case {
        const char* name;
        BYTE type;
        CQuarnMeas from;
        DWORD timeW;
        LONGLONG first, last;
        int lastValue;
    };
    // Notes at 100 (200 long) and 600; no bend before; EndAdd 1000.
    const Case cases[] = {
        {"range, former level back at its end", 4, {1, 1, 0}, 240, 0, 240, 0},
        {"range, held to the next note-on", 0, {1, 1, 0}, 240, 0, 600, 0},
        {"range ending on a note-on, held there", 0, {1, 1, 0}, 600, 0, 600, 0},
        {"nearest note to the next note-on", 1, {1, 1, 90}, 0, 100, 600, 0},
        {"nearest note to its note-off", 7, {1, 1, 90}, 0, 100, 300, 0},
        {"nearest note to the note-off nearest to the width's end", 7, {1, 1, 90}, 500, 100, 700, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExpWork w("w1:1/1/100, Note, 60, 200\nw2:1/2/120, Note, 62, 100\n");
        // The end is given either as a width in ticks or as a measure. Width 0 selects the second
        // form with both ends equal, for the types that take their end from the notes.
        if (c.timeW)
            w.AddNoList<CQuarnExpPitchCrv>(c.type, &c.from, c.timeW, short{0}, short{1000}, (signed char)0, WORD{20});
        else
            w.AddNoList<CQuarnExpPitchCrv>(c.type, &c.from, &c.from, short{0}, short{1000}, (signed char)0, WORD{20});
        EXPECT_EQ(w.Run(), 0);
        const auto bends = Bends(w.PartBlk());
        ASSERT_FALSE(bends.empty());
        EXPECT_EQ(bends.front().first, c.first);
        EXPECT_EQ(bends.back().first, c.last);
        EXPECT_EQ(bends.back().second, c.lastValue);
    }
}

TEST(ExpPitchCrv, WithoutALaterNoteTheCurveStopsAtTheNoteOffAndNothingReturns)
{
    ExpWork w("w1:1/1/0, Note, 60, 240\n");
    const CQuarnMeas at(1, 1, 0);
    // Type 1 runs to the next note-on. There is none, so the curve ends at the note-off at 240,
    // and the last point left is one step earlier, at 230.
    w.AddNoList<CQuarnExpPitchCrv>(BYTE{1}, &at, &at, short{0}, short{1000}, (signed char)0, WORD{10});
    EXPECT_EQ(w.Run(), 0);
    const auto bends = Bends(w.PartBlk());
    ASSERT_FALSE(bends.empty());
    EXPECT_EQ(bends.back().first, 230) << "the point at the note-off went with the removal";
    EXPECT_NE(bends.back().second, 0);
}

TEST(ExpPitchCrv, ToANoteOffThatIsNoneTheEndIsClearedWithoutARestore)
{
    // The nearest note has no length: its note-off is not after it.
    ExpWork w("w1:1/1/100, Note, 60, 0\n");
    // This bend lies exactly where the curve would end and is removed, and the former level is not
    // written back.
    AddPb(w.PartBlk(), 100, 500);
    const CQuarnMeas at(1, 1, 100);
    w.AddNoList<CQuarnExpPitchCrv>(BYTE{7}, &at, &at, short{0}, short{1000}, (signed char)0, WORD{10});
    EXPECT_EQ(w.Run(), 0) << "a curve that cannot be laid is not this form's failure";
    EXPECT_TRUE(Bends(w.PartBlk()).empty());
}

TEST(ExpPitchCrv2, WithARestoreTheCurveStopsAStepShortOfTheWindowEnd)
{
    struct Case {
        short endAdd;
        int at470;
    };
    // Ending at 4096, the curve is complete at 480 - 10 = 470 and the former level follows a step
    // later. Ending at 0, it runs on to 480, so at 470 it is still on its way, at -47.
    for (const Case& c : {Case{4096, 4096}, Case{0, -47}}) {
        SCOPED_TRACE(c.endAdd);
        ExpWork w("w1:1/1/0, Note, 60, 480\nw2:1/3/0, Note, 62, 480\n");
        w.Add<CQuarnExpPitchCrv2>(w.List({1}), BYTE{4}, LONG{0}, LONG{480}, short{-2000}, c.endAdd, (signed char)0,
                                  WORD{10});
        EXPECT_EQ(w.Run(), 0);
        EXPECT_EQ(BendAt(w.PartBlk(), 0), -2000);
        EXPECT_EQ(BendAt(w.PartBlk(), 470), c.at470);
        EXPECT_EQ(BendAt(w.PartBlk(), 480), 0) << "the former level at the window end";
        EXPECT_EQ(Bends(w.PartBlk()).back().first, 480);
    }
}

TEST(ExpPitchCrv2, AWindowNoLongerThanOneStepLeavesItsNoteAloneAndTheWalkGoesOn)
{
    struct Case {
        const char* name;
        LONG start, end;
        short endAdd;
        std::vector<std::pair<long, int>> bends;
    };
    // Notes at 0 and 960, a step of 10, the former level restored at the
    // window end: the curve stops a step short of that end (at the end
    // itself when it ends at 0), and at 0 when the end lies within the
    // song's first step. A curve that would end at or before its start is
    // no curve; with Start above 0 the curve takes the bend at the note.
    const Case cases[] = {
        {"one step long", 100, 110, 200, {}},
        {"shorter than a step", 100, 105, 200, {}},
        {"ending within the song's first step", 0, 8, 200, {}},
        {"a step and a tick", 100, 111, 200,
         {{0, 100}, {100, 100}, {101, 200}, {111, 0}, {960, 100}, {1060, 100}, {1061, 200}, {1071, 0}}},
        {"the first note's end at the song's first step", 0, 10, 0, {{960, 100}, {970, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExpWork w("w1:1/1/0, Note, 60, 480\nw2:1/3/0, Note, 62, 480\n");
        w.Add<CQuarnExpPitchCrv2>(w.List({1, 2}), BYTE{4}, c.start, c.end, short{100}, c.endAdd, (signed char)0,
                                  WORD{10});
        EXPECT_EQ(w.Run(), 0);
        std::vector<std::pair<long, int>> got;
        for (const auto& [t, v] : Bends(w.PartBlk()))
            got.emplace_back(long(t), int(v));
        EXPECT_EQ(got, c.bends);
    }
}

TEST(ExpPitchCrv2, AWindowThatDoesNotOpenIsPassedOverAndTheWalkGoesOn)
{
    // The note at 960 has the window 460..940; the one at 0 has both ends
    // held at 0 and gets nothing, before and after the other.
    for (const bool laterFirst : {true, false}) {
        // Both orders are run because a note passed over must not end the walk or leave its window
        // to the next note.
        SCOPED_TRACE(laterFirst ? "the later note first" : "the earlier note first");
        ExpWork w("w1:1/1/0, Note, 60, 480\nw2:1/3/0, Note, 62, 480\n");
        w.Add<CQuarnExpPitchCrv2>(laterFirst ? w.List({2, 1}) : w.List({1, 2}), BYTE{4}, LONG{-500}, LONG{-20}, short{100}, short{200},
                                  (signed char)0, WORD{10});
        EXPECT_EQ(w.Run(), 0);
        const auto bends = Bends(w.PartBlk());
        ASSERT_FALSE(bends.empty()) << "the other note's curve is laid";
        // 960 - 500 = 460 and 960 - 20 = 940.
        EXPECT_EQ(bends.front().first, 460);
        EXPECT_EQ(bends.back().first, 940);
    }
}

TEST(ExpPitchSlide2, OffsetsAreRoundedToWholeSemitonesBeforeTheSlide)
{
    struct Case {
        short cents, rounded;
    };
    // Halves go away from zero: 50 becomes 100 and -250 becomes -300, whereas 49 and -249 go to
    // the nearer semitone, 0 and -200.
    for (const Case& c : {Case{-250, -300}, Case{-249, -200}, Case{249, 200}, Case{50, 100}, Case{49, 0},
                          Case{-50, -100}, Case{0, 0}}) {
        SCOPED_TRACE(c.cents);
        EXPECT_EQ(CQuarnExpPitchSlide2::RoundToSemitone(c.cents), c.rounded);
    }
    struct Run {
        short startAdd;
        std::vector<int> bends;
    };
    // At range 12 a semitone is 683; each step is laid where the curve
    // passes it, the first one beyond the start level.
    for (const Run& r : {Run{-250, {-1365, -683, 0}}, Run{-300, {-1365, -683, 0}}, Run{-249, {-683, 0}}}) {
        SCOPED_TRACE(r.startAdd);
        ExpWork w("w1:1/1/0, Note, 60, 480\nw2:1/3/0, Note, 62, 480\n");
        AddEvnt(w.PartBlk(), 0, 0x20, 0, 0, 12);
        w.Add<CQuarnExpPitchSlide2>(w.List({1}), BYTE{0}, LONG{0}, LONG{240}, r.startAdd, short{0}, (signed char)0,
                                    WORD{10});
        EXPECT_EQ(w.Run(), 0);
        std::vector<int> got;
        // Events from the next note at 960 on are not part of the slide and are left out.
        for (const auto& [t, v] : Bends(w.PartBlk()))
            if (t < 960)
                got.push_back(v);
        EXPECT_EQ(got, r.bends);
    }
}

TEST(ExpPitch, AStepOfZeroIsRefusedWithTheBlockUntouched)
{
    ExpWork w("w1:1/1/0, Note, 60, 240\nw2:1/2/0, Note, 62, 240\n");
    // This bend lies inside the windows below, so an expression that cleared its window before
    // refusing the step would show in the listing.
    AddPb(w.PartBlk(), 100, 500);
    const CQuarnMeas from(1, 1, 0), to(1, 2, 0);
    auto* crv = w.AddNoList<CQuarnExpPitchCrv>(BYTE{7}, &from, &to, short{0}, short{100}, (signed char)0, WORD{0});
    auto* crv2 = w.Add<CQuarnExpPitchCrv2>(w.List({1}), BYTE{0}, LONG{0}, LONG{240}, short{0}, short{100},
                                           (signed char)0, WORD{0});
    auto* slide = w.Add<CQuarnExpPitchSlide>(w.List({1}), BYTE{0}, LONG{0}, LONG{240}, short{0}, short{100},
                                             (signed char)0, WORD{0});
    auto* slide2 = w.Add<CQuarnExpPitchSlide2>(w.List({1}), BYTE{0}, LONG{0}, LONG{240}, short{0}, short{100},
                                               (signed char)0, WORD{0});
    // Taken after the expressions are added and before Run, so the comparison covers only what Run
    // does.
    const Strs before = Evnts(w.PartBlk());
    EXPECT_EQ(w.Run(), 1);
    for (const CQuarnExpEvnt* e : std::initializer_list<const CQuarnExpEvnt*>{crv, crv2, slide, slide2})
        EXPECT_EQ(e->GetError(), 1) << e->ClassName();
    EXPECT_EQ(Evnts(w.PartBlk()), before);
}

TEST(ExpPitch, ParameterTexts)
{
    ExpWork w("w1:1/1/0, Note, 60, 240\n");
    const CQuarnMeas from(2, 1, 0), to(3, 1, 0);
    // The values sit at the edges of their types, such as 255, 127, 65535 and -8192, to show that
    // bytes are written as numbers and signs are kept. The curve appears in both forms, with an
    // end measure and with a width of 960.
    w.AddNoList<CQuarnExpPitchCrv>(BYTE{20}, &from, &to, short{0}, short{200}, (signed char)-16, WORD{10});
    w.AddNoList<CQuarnExpPitchCrv>(BYTE{9}, &from, DWORD{960}, short{-8192}, short{8191}, (signed char)0, WORD{1});
    w.Add<CQuarnExpPitchCrv2>(w.List({1}), BYTE{1}, LONG{-30}, LONG{240}, short{0}, short{200}, (signed char)0,
                              WORD{10});
    w.Add<CQuarnExpPitchSlide>(w.List({1}), BYTE{255}, LONG{0}, LONG{1}, short{-1}, short{1}, (signed char)127,
                               WORD{65535});
    w.Add<CQuarnExpPitchSlide2>(w.List({1}), BYTE{5}, LONG{0}, LONG{100}, short{-250}, short{0}, (signed char)0,
                                WORD{1});
    // Fills the listing without Run, so parameters that could not be laid are still written out.
    w.exp.PasnExp(&w.pasn);
    Strs lines;
    // The listing holds other lines too; those of expressions begin with e and their number.
    for (const std::string& line : w.Listing())
        if (line[0] == 'e')
            lines.push_back(line);
    EXPECT_EQ(lines, (Strs{"e0:CQuarnExpPitchCrv( 20, 2/1/0, 3/1/0, 0, 200, -16, 10 )",
                           "e1:CQuarnExpPitchCrv( 9, 2/1/0, 960, -8192, 8191, 0, 1 )",
                           "e2:CQuarnExpPitchCrv2( 1{:w1}, 1, -30, 240, 0, 200, 0, 10 )",
                           "e3:CQuarnExpPitchSlide( 1{:w1}, 255, 0, 1, -1, 1, 127, 65535 )",
                           "e4:CQuarnExpPitchSlide2( 1{:w1}, 5, 0, 100, -250, 0, 0, 1 )"}));
}
