/*
 * Lays pitch bend curves from library files over notes or measure ranges and checks the bends left
 * in the part. As the song and the file are built apart, the file name given to the expression
 * joins them, and Run does the laying. A curve is fitted to its range by cutting, repeating or
 * stretching, scaled in depth, and in some forms shaped by attack and release or a random factor.
 * It is then added to the bend in force or replaces it. Many of the tests watch the end of the
 * range, where the earlier or the following level has to come back.
 */
#include "engine/expressions/ExpFileSmfContPb.h"

#include "ExpLibFixture.h"

using namespace lib_test;
using vxshape::Bends;

namespace {

// One vibrato cycle of 240 ticks.
CQuarnWrkEvntOwnList Cycle() { return Bends({{0, 0}, {120, 600}, {240, 0}}); }

} // namespace

TEST(ExpFileSmfContPb, TimeMagnificationPlaysTheCycleFasterAndRepeatsItToTheEnd)
{
    Library lib;
    lib.Put("vib3-g02.mid", Cycle());
    // Type 21 is 16 + 4 + 1: repeat, change point, replace. At half time the cycle of 240 ticks
    // takes 120, so four fit between 480 and 960. Where two cycles meet, the end of one and the
    // start of the next leave a single event. At 960 there are two, the curve's last event and the
    // change point.
    LibWork w({N(480, 60, 100, 480)});
    // Replace, change point at the end, repeat; half the time.
    w.Add<CQuarnExpFileSmfContPb4>(w.Notes({0}), "vib3-g02.mid", BYTE{21}, LONG{0}, LONG{480}, WORD{100}, WORD{50},
                                   WORD{0});
    ASSERT_EQ(w.Run(), 0);
    EXPECT_EQ(w.Lines(0xE0), (std::vector<std::string>{"480 E0 0", "540 E0 600", "600 E0 0", "660 E0 600",
                                                       "720 E0 0", "780 E0 600", "840 E0 0", "900 E0 600",
                                                       "960 E0 0", "960 E0 0"}));
}

TEST(ExpFileSmfContPb, AttackAndReleaseShapeTheDepth)
{
    Library lib;
    lib.Put("Flat.mid", Bends({{0, 1000}, {120, 1000}, {240, 1000}, {360, 1000}}));
    // Type 13 is 8 + 4 + 1. At 600 the attack has reached 120 / 240 of 1000, which is 500. The
    // release falls from that level, not from full depth: at 720 half of it is left, 250, and at
    // 840 nothing. The second 0 at 840 is the change point.
    LibWork w({N(480, 60, 100, 480)});
    // Replace, change point at the end, stretch; 360 ticks with 240 each:
    // the release starts at 120, so the attack is cut there at half depth.
    w.Add<CQuarnExpFileSmfContPbEg>(w.Notes({0}), "Flat.mid", BYTE{13}, LONG{0}, LONG{360}, WORD{100}, DWORD{240},
                                    DWORD{240}, WORD{100}, WORD{0});
    ASSERT_EQ(w.Run(), 0);
    EXPECT_EQ(w.Lines(0xE0),
              (std::vector<std::string>{"480 E0 0", "600 E0 500", "720 E0 250", "840 E0 0", "840 E0 0"}));
}

TEST(ExpFileSmfContPb, TheBendComesBackToTheLevelItHadAfterTheRange)
{
    Library lib;
    lib.Put("vib3-g02.mid", Cycle());
    // The bend changes one tick after the range.
    LibWork w({P(0, 100), N(480, 60, 100, 480), P(961, 300)});
    // Type 22 is 16 + 4 + 2, without the 1 that replaces, so 600 is added to the bend of 100. The
    // level put back at 960 is the 300 that follows at 961, not the 100 from before the range.
    w.Add<CQuarnExpFileSmfContPbEg2>(w.Notes({0}), "vib3-g02.mid", BYTE{22}, LONG{0}, LONG{480}, WORD{100},
                                     DWORD{0}, DWORD{0}, WORD{100}, WORD{0}, WORD{0});
    ASSERT_EQ(w.Run(), 0);
    const std::vector<std::string> bends = w.Lines(0xE0);
    EXPECT_EQ(bends.at(2), "600 E0 700") << "the curve is added to the bend in force";
    // Counted from the back because the curve's own last event may stand at 960 as well; the one
    // that takes effect is the later in the list.
    EXPECT_EQ(bends.at(bends.size() - 2), "960 E0 300");
    EXPECT_EQ(bends.back(), "961 E0 300");
}

TEST(ExpFileSmfContPb, WithoutAChangePointAtTheEndTheLevelComesBackAtTheNextNote)
{
    struct Case {
        const char* name;
        bool bPb2;
        bool bLaterNote;
        const char* restored; // the last bend
    };
    // The curve ends at 480 + 240 = 720 on 300 + 200 = 500, and without a change point the bend
    // stays there for a while. With a note at 1200 both forms put 300 back at that note. Without
    // one, the plain form does so at the end of its own note, 480 + 480 = 960, and the other
    // leaves 500 standing.
    const Case cases[] = {
        {"next note start", false, true, "1200 E0 300"},
        {"next note start, plain form", true, true, "1200 E0 300"},
        {"no later note: nothing", false, false, "720 E0 500"},
        {"no later note, plain form: at the note's end", true, false, "960 E0 300"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Library lib;
        lib.Put("vib.mid", Bends({{0, 100}, {240, 200}}));
        std::vector<SongEvent> part = {P(0, 300), N(480, 60, 100, 480)};
        if (c.bLaterNote)
            part.push_back(N(1200, 62, 100, 100));
        LibWork w(part);
        if (c.bPb2)
            w.Add<CQuarnExpFileSmfContPb2>(w.Notes({0}), "vib.mid", BYTE{2}, LONG{0}, LONG{240}, WORD{100});
        else
            w.Add<CQuarnExpFileSmfContPb3>(w.Notes({0}), "vib.mid", BYTE{2}, LONG{0}, LONG{240}, WORD{100}, WORD{0});
        ASSERT_EQ(w.Run(), 0);
        const std::vector<std::string> bends = w.Lines(0xE0);
        EXPECT_EQ(bends.at(1), "480 E0 400");
        EXPECT_EQ(bends.back(), c.restored);
    }
}

TEST(ExpFileSmfContPb, DepthIsScaledRoundedAwayFromZeroAndHeldInRange)
{
    struct Case {
        const char* name;
        WORD mag;
        WORD randMag;
        const char* high;
        const char* low;
    };
    // Half of 8191 is 4095.5 and becomes 4096. Doubled values are held at the limits of a 14-bit
    // bend, which reaches one step further down than up: -8192 to 8191.
    const Case cases[] = {
        {"half", 50, 0, "480 E0 4096", "600 E0 -4096"},
        {"double, held", 200, 0, "480 E0 8191", "600 E0 -8192"},
        {"as in the file", 100, 0, "480 E0 8191", "600 E0 -8192"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Library lib;
        lib.Put("Wide.mid", Bends({{0, 8191}, {120, -8192}}));
        LibWork w({N(480, 60, 100, 480)});
        w.Add<CQuarnExpFileSmfContPbEg2>(w.Notes({0}), "Wide.mid", BYTE{5}, LONG{0}, LONG{240}, c.mag, DWORD{0},
                                         DWORD{0}, WORD{100}, c.randMag, WORD{0});
        ASSERT_EQ(w.Run(), 0);
        const std::vector<std::string> bends = w.Lines(0xE0);
        EXPECT_EQ(bends.at(0), c.high);
        EXPECT_EQ(bends.at(1), c.low);
    }
}

TEST(ExpFileSmfContPb, RandomDepthIsDrawnOncePerCurveFromTheSeededGenerator)
{
    Library lib;
    lib.Put("Flat.mid", Bends({{0, 1000}, {120, 1000}}));
    auto run = [](uint32_t seed) {
        LibWork w({N(480, 60, 100, 480)});
        w.Add<CQuarnExpFileSmfContPbEg2>(w.Notes({0}), "Flat.mid", BYTE{5}, LONG{0}, LONG{240}, WORD{100}, DWORD{0},
                                         DWORD{0}, WORD{100}, WORD{20}, WORD{0});
        // Seeded right before Run, so the factor drawn there follows from the seed and not from
        // earlier draws.
        CQuarnUtil::SeedRand(seed);
        EXPECT_EQ(w.Run(), 0);
        std::vector<int> values;
        // The change point at 480 + 240 = 720 is no part of the curve and is left out, which
        // leaves the two events of the file.
        for (const CQuarnWrkEvnt* e : *w.PartBlk()->GetEvntList())
            if (e->GetStatus() == 0xE0 && e->GetTime() < 720)
                values.push_back(CQuarnWrkUtil::GetPitchBend(e->Get()));
        return values;
    };
    const std::vector<int> first = run(7);
    // Stops the test here if an event is missing, since the checks below index both values.
    ASSERT_EQ(first.size(), 2u);
    // Both file values are 1000, so a draw per event would almost surely set them apart. A random
    // share of 20 % allows 800 to 1200.
    EXPECT_EQ(first[0], first[1]);
    EXPECT_GE(first[0], 800);
    EXPECT_LE(first[0], 1200);
    EXPECT_NE(first[0], 1000) << "this seed draws a factor other than 1";
    EXPECT_EQ(run(7), first);
}

// A vibrato whose start and end round to one tick has no length: that note
// keeps its bend as it was, the other notes get their curves, and the
// expression has not failed. A range before the song's start is empty at
// a note at the start only.
TEST(ExpFileSmfContPb, AVibratoWithoutLengthLaysNothingForItsNote)
{
    struct Case {
        const char* name;
        LONG start, end;
        std::vector<std::string> bends;
    };
    // In the last case the range ends at -240 for the note at 0, so nothing of it lies in the
    // song. For the note at 1200 the same offsets give 720 to 960, just one cycle with its change
    // point at the end.
    const Case cases[] = {
        {"start and end on one tick", 12, 12, {}},
        {"the end before the start", 240, 120, {}},
        {"empty at the note at the song's start, whole at the later note",
         -480,
         -240,
         {"720 E0 0", "840 E0 600", "960 E0 0", "960 E0 0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Library lib;
        lib.Put("vib3-g02.mid", Cycle());
        LibWork w({N(0, 60, 100, 480), N(1200, 62, 100, 480)});
        // Both notes share one expression, so an empty range at the first note must neither stop
        // the second nor count as an error.
        auto* e = w.Add<CQuarnExpFileSmfContPbEg2>(w.Notes({0, 1}), "vib3-g02.mid", BYTE{22}, c.start, c.end,
                                                   WORD{100}, DWORD{0}, DWORD{0}, WORD{100}, WORD{0}, WORD{0});
        EXPECT_EQ(w.Run(), 0);
        EXPECT_EQ(e->GetError(), 0);
        EXPECT_EQ(w.Lines(0xE0), c.bends);
    }
}

TEST(ExpFileSmfContPb, MeasureRanges)
{
    struct Case {
        const char* name;
        bool width;
        BYTE type;
        std::vector<std::string> want;
    };
    // File values are added to the bend of 200: 100 gives 300, 300 gives 500 and 500 gives 700.
    // The width form ends at 2400, so the file's event at 600 ticks, due at 2520, is left out. The
    // note at 2000 lies inside that range, so the level returns at 3000.
    const Case cases[] = {
        // 1920 plus 480; the level of before comes back at the next note.
        {"width", true, 0, {"0 E0 200", "1920 E0 300", "2160 E0 500", "3000 E0 200"}},
        // 1920 to 2880, the curve's effect ending there.
        {"end position", false, 4, {"0 E0 200", "1920 E0 300", "2160 E0 500", "2520 E0 700", "2880 E0 200"}},
        // Snapped: from the note after 1920 to the next one; the level of
        // before comes back at the first of them.
        {"snapped", false, 1, {"0 E0 200", "2000 E0 200", "2240 E0 500", "2600 E0 700", "3000 E0 200"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Library lib;
        lib.Put("vib.mid", Bends({{0, 100}, {240, 300}, {600, 500}}));
        // The start position, tick 1920, lies 80 ticks before the first note, which lets the
        // snapped case differ from the others. Type 1 snaps in this measure form and still adds;
        // in the note forms above, 1 stands for replacing.
        LibWork w({P(0, 200), N(2000, 60, 100, 100), N(3000, 62, 100, 100)});
        const CQuarnMeas start(2, 1, 0), end(2, 3, 0);
        if (c.width)
            w.AddNoList<CQuarnExpFileSmfContPb>(nullptr, "vib.mid", c.type, &start, DWORD{480}, WORD{100});
        else
            w.AddNoList<CQuarnExpFileSmfContPb>(nullptr, "vib.mid", c.type, &start, &end, WORD{100});
        ASSERT_EQ(w.Run(), 0);
        EXPECT_EQ(w.Lines(0xE0), c.want);
    }
}
