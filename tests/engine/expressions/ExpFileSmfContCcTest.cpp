/*
 * Lays controller curves from library files over a part and checks the controller events that
 * result. A test puts a pattern into a Library under a file name, builds a song with LibWork, adds
 * an expression that names the file, and reads the events back after Run. The note forms measure
 * their range in ticks from the matched note's start; the measure form takes positions instead of
 * notes. The type byte decides whether file values are added to the value in force or replace it,
 * whether that value returns at the end, and whether the range snaps to notes.
 */
#include "engine/expressions/ExpFileSmfContCc.h"

#include "ExpLibFixture.h"

using namespace lib_test;
using vxshape::Controls;

namespace {

// A note at 480 over a starting value of controller 11.
LibWork NoteOver(BYTE base)
{
    return LibWork({C(0, 11, base), N(480, 60, 100, 480)});
}

} // namespace

TEST(ExpFileSmfContCc, ValuesAreScaledAndAddedToTheValueInForce)
{
    struct Case {
        const char* name;
        BYTE fileValue, base;
        BYTE type;
        WORD mag;
        const char* first;
    };
    // The file value is scaled first, then added to the base. Half of 127 is 63.5 and becomes 64.
    // With type 32 the distance from 64 is scaled: 96 is +32, doubled to 64 and held at 63, which
    // on base 64 gives 127; 0 is -64, halved to -32, which gives 32.
    const Case cases[] = {
        {"as in the file", 30, 20, 0, 100, "480 B0 11 50"},
        {"half, rounded away from zero", 127, 0, 0, 50, "480 B0 11 64"},
        {"centred, doubled offset held at 63", 96, 64, 32, 200, "480 B0 11 127"},
        {"centred, halved offset below the centre", 0, 64, 32, 50, "480 B0 11 32"},
        {"sums held at 127", 100, 100, 0, 100, "480 B0 11 127"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Library lib;
        lib.Put("Swell.mid", Controls(11, {{0, c.fileValue}, {240, c.fileValue}}));
        LibWork w = NoteOver(c.base);
        w.Add<CQuarnExpFileSmfContCc2>(w.Notes({0}), "Swell.mid", c.type, LONG{0}, LONG{240}, BYTE{11}, c.mag);
        ASSERT_EQ(w.Run(), 0);
        EXPECT_EQ(w.Lines(0xB0).at(1), c.first);
    }
}

TEST(ExpFileSmfContCc, ARangeBeforeTheSongStartsAtZeroWithoutAnInitialValue)
{
    Library lib;
    lib.Put("Swell.mid", Controls(11, {{0, 100}, {120, 50}}));
    // Replace: the range stands alone, whatever was in force.
    for (BYTE type : {BYTE{1}, BYTE{3}}) {
        SCOPED_TRACE(int{type});
        LibWork w({C(0, 11, 90), N(60, 60, 100, 480)});
        // 60 - 120 would be -60, so the range starts at 0. The curve moves there whole instead of
        // losing its head: its second event is at 0 + 120. The 90 that stood at tick 0 is gone.
        w.Add<CQuarnExpFileSmfContCc2>(w.Notes({0}), "Swell.mid", type, LONG{-120}, LONG{360}, BYTE{11}, WORD{100});
        ASSERT_EQ(w.Run(), 0);
        EXPECT_EQ(w.Lines(0xB0), (std::vector<std::string>{"0 B0 11 100", "120 B0 11 50"}));
    }
    // From the note's start the curve's first value is put at the note.
    LibWork w({C(0, 11, 0), N(60, 60, 100, 480)});
    // The range starts at 60 + 30 = 90, so the curve's events fall on 90 and 210. The extra event
    // at 60 gives the note the curve's first value from its beginning.
    w.Add<CQuarnExpFileSmfContCc2>(w.Notes({0}), "Swell.mid", BYTE{0}, LONG{30}, LONG{360}, BYTE{11}, WORD{100});
    ASSERT_EQ(w.Run(), 0);
    EXPECT_EQ(w.Lines(0xB0), (std::vector<std::string>{"0 B0 11 0", "60 B0 11 100", "90 B0 11 100", "210 B0 11 50"}));
}

TEST(ExpFileSmfContCc, TheChangePointBringsBackTheValueOfBefore)
{
    Library lib;
    lib.Put("Swell.mid", Controls(11, {{0, 10}, {120, 20}}));
    LibWork w = NoteOver(90);
    // Type 4 still adds, 10 + 90 and 20 + 90, and puts the old 90 back at the end of the range,
    // 480 + 240 = 720.
    w.Add<CQuarnExpFileSmfContCc2>(w.Notes({0}), "Swell.mid", BYTE{4}, LONG{0}, LONG{240}, BYTE{11}, WORD{100});
    ASSERT_EQ(w.Run(), 0);
    EXPECT_EQ(w.Lines(0xB0),
              (std::vector<std::string>{"0 B0 11 90", "480 B0 11 100", "600 B0 11 110", "720 B0 11 90"}));
}

TEST(ExpFileSmfContCc, ThinningKeepsEventsAtLeastResoApartAndTheLastOne)
{
    Library lib;
    CQuarnWrkEvntOwnList dense;
    // Fourteen events ten ticks apart, each with a value different from the one before, so none of
    // them is a mere repeat.
    for (LONGLONG t = 0; t <= 130; t += 10)
        dense.AddTail(vxshape::FreeEv(0xB0, 11, static_cast<BYTE>(t / 2), t));
    lib.Put("Dense.mid", std::move(dense));
    LibWork w = NoteOver(0);
    // The last argument is the spacing of 30 ticks. From 480 that keeps 510, 540, 570 and 600; the
    // event at 610 is only ten ticks on and stays because it is the curve's last.
    w.Add<CQuarnExpFileSmfContCc3>(w.Notes({0}), "Dense.mid", BYTE{1}, LONG{0}, LONG{130}, BYTE{11}, WORD{100},
                                   WORD{30});
    ASSERT_EQ(w.Run(), 0);
    std::vector<LONGLONG> times;
    // The time window leaves out the starting value at 0 and anything behind the range.
    for (const CQuarnWrkEvnt* e : *w.PartBlk()->GetEvntList())
        if (e->GetStatus() == 0xB0 && e->GetTime() >= 480 && e->GetTime() <= 610)
            times.push_back(e->GetTime());
    EXPECT_EQ(times, (std::vector<LONGLONG>{480, 510, 540, 570, 600, 610}));
}

// A range that starts where it ends holds no curve: nothing is laid, and
// the expression has not failed.
TEST(ExpFileSmfContCc, ARangeWithoutLengthLaysNothing)
{
    Library lib;
    lib.Put("Swell.mid", Controls(11, {{0, 10}}));
    LibWork w({N(0, 60, 100, 480), N(480, 62, 100, 480)});
    const std::string before = w.Dump();
    // The notes are listed later one first, and neither may gain an event. Comparing the whole
    // dump also shows that the notes themselves are untouched.
    auto* e = w.Add<CQuarnExpFileSmfContCc2>(w.Notes({1, 0}), "Swell.mid", BYTE{0}, LONG{100}, LONG{100}, BYTE{11},
                                             WORD{100});
    EXPECT_EQ(w.Run(), 0);
    EXPECT_EQ(e->GetError(), 0);
    EXPECT_EQ(w.Dump(), before);
}

TEST(ExpFileSmfContCc, MeasureRangesByPositionOrWidth)
{
    struct Case {
        const char* name;
        bool width;
        BYTE type;
        std::vector<std::string> want;
    };
    // Position 2/1/0 is tick 1920. The end at 2/3/0 is 2880 and lets in the file's events at 0,
    // 240 and 600, while a width of 480 ends at 2400 and drops the one at 600. Snapped, 1920 moves
    // to the note at 2000 and 2400 to the note at 3000, so 600 fits again and 1200 still does not.
    const Case cases[] = {
        // 2/1/0 to 2/3/0: the file's events within 960 ticks of its first.
        {"end position", false, 8, {"0 B0 11 0", "1920 B0 11 40", "2160 B0 11 80", "2520 B0 11 100"}},
        {"width", true, 8, {"0 B0 11 0", "1920 B0 11 40", "2160 B0 11 80"}},
        // Snapped: the start to the note after it, the end to the note after that.
        {"width, snapped", true, 9, {"0 B0 11 0", "2000 B0 11 40", "2240 B0 11 80", "2600 B0 11 100"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Library lib;
        lib.Put("Swell.mid", Controls(11, {{0, 40}, {240, 80}, {600, 100}, {1200, 120}}));
        // The starting value is 0, so the results equal the file's values even where they are
        // added to it.
        LibWork w({C(0, 11, 0), N(2000, 60, 100, 100), N(3000, 62, 100, 100)});
        const CQuarnMeas start(2, 1, 0), end(2, 3, 0);
        if (c.width)
            w.AddNoList<CQuarnExpFileSmfContCc>(nullptr, "Swell.mid", c.type, &start, DWORD{480}, BYTE{11},
                                                WORD{100});
        else
            w.AddNoList<CQuarnExpFileSmfContCc>(nullptr, "Swell.mid", c.type, &start, &end, BYTE{11}, WORD{100});
        ASSERT_EQ(w.Run(), 0);
        EXPECT_EQ(w.Lines(0xB0), c.want);
    }
}
