/*
 * Feeds short stroke patterns to two expressions and checks the notes that replace the matched
 * ones. A test puts a pattern into a Library, builds a LibWork with the notes to match, adds an
 * expression, calls Run() and reads the block back. The first expression takes single strokes and
 * is tested for looping, stretching and seeded deviations; the second takes pairs of 60 and 67 and
 * spreads them over a lower and an upper group of notes. Failing cases must leave the dump exactly
 * as it was before Run().
 */
#include "engine/expressions/ExpFileSmfNoteTrml.h"

#include "ExpLibFixture.h"

#include <map>

using namespace lib_test;
using vxshape::Pattern;

namespace {

// Notes of one length at a distance.
CQuarnWrkEvntOwnList Strokes(int count, LONGLONG step, LONGLONG gate)
{
    // A gate shorter than the step makes the loop point visible: with step 240 and gate 200 the
    // fourth stroke ends at 920, not at 960.
    CQuarnWrkEvntOwnList list;
    for (int i = 0; i < count; ++i)
        list.AddTail(vxshape::FreeEv(0x90, 60, 100, i * step, gate));
    return list;
}

// Pairs of a 60 directly followed by a 67 at the times.
CQuarnWrkEvntOwnList Pairs(std::initializer_list<LONGLONG> times)
{
    // Both notes of a pair start at the same time, so their order in the list alone marks them as
    // a pair.
    CQuarnWrkEvntOwnList list;
    for (LONGLONG t : times) {
        list.AddTail(vxshape::FreeEv(0x90, 60, 100, t, 100));
        list.AddTail(vxshape::FreeEv(0x90, 67, 100, t, 100));
    }
    return list;
}

} // namespace

TEST(ExpFileSmfNoteTrml1, StrokesAreCollectedLoopingFromTheSecondAndStretchedIntoTime)
{
    struct Case {
        const char* name;
        int strokes;
        BYTE num;
        DWORD time;
        const char* want;
    };
    // In the looping row the strokes fall at 0, 240, 480, 720, 920 and 1160, and a seventh would
    // start at 1400. Fitting 1400 into 700 halves everything, so 920 becomes 460 and lands at 940.
    const Case cases[] = {
        // Eight eighths: S the first, E the fifth (960 later): half speed.
        {"enough strokes", 8, 4, 480, "480 90 60 100 g100; 600 90 60 100 g100; 720 90 60 100 g100; 840 90 60 100 g100"},
        // Four strokes: after the fourth the second follows its end (920).
        {"looping", 4, 6, 700,
         "480 90 60 100 g100; 600 90 60 100 g100; 720 90 60 100 g100; 840 90 60 100 g100; "
         "940 90 60 100 g100; 1060 90 60 100 g100"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Library lib;
        lib.Put("Trml.mid", Strokes(c.strokes, 240, 200));
        LibWork w({N(480, 60, 100, 480)});
        w.Add<CQuarnExpFileSmfNoteTrml1>(w.Notes({0}), "Trml.mid", c.time, c.num, BYTE{0}, BYTE{0});
        ASSERT_EQ(w.Run(), 0);
        EXPECT_EQ(w.Dump(), c.want);
    }
}

TEST(ExpFileSmfNoteTrml1, DeviationsComeFromTheSeedAndSpareTheFirstNote)
{
    Library lib;
    lib.Put("Trml.mid", Strokes(8, 240, 200));
    auto run = [] {
        LibWork w({N(480, 60, 100, 480)});
        w.Add<CQuarnExpFileSmfNoteTrml1>(w.Notes({0}), "Trml.mid", DWORD{480}, BYTE{4}, BYTE{10}, BYTE{10});
        // Seeding directly before Run() makes both calls of the lambda draw the same numbers.
        CQuarnUtil::SeedRand(5);
        EXPECT_EQ(w.Run(), 0);
        return w.Dump();
    };
    const std::string first = run();
    EXPECT_EQ(first.rfind("480 90 60 100 g100; ", 0), 0u) << first;
    // Without this check the test would also pass if no deviation were applied, since two plain
    // runs are equal as well.
    EXPECT_NE(first, "480 90 60 100 g100; 600 90 60 100 g100; 720 90 60 100 g100; 840 90 60 100 g100");
    EXPECT_EQ(run(), first);
}

TEST(ExpFileSmfNoteTrml1, NoStrokesFailAndOnlyReplacedNotesAreDeleted)
{
    Library lib;
    lib.Put("Trml.mid", Strokes(8, 240, 200));
    LibWork w({N(480, 60, 100, 480), C(480, 11, 50)});
    const std::string before = w.Dump();
    auto* none = w.Add<CQuarnExpFileSmfNoteTrml1>(w.Evnts({0, 1}), "Trml.mid", DWORD{480}, BYTE{0}, BYTE{0}, BYTE{0});
    EXPECT_EQ(w.Run(), 1);
    EXPECT_EQ(none->GetError(), 1);
    EXPECT_EQ(w.Dump(), before);

    LibWork v({N(480, 60, 100, 480), C(480, 11, 50)});
    // Two strokes span 480 pattern ticks, which equals Time, so step and gate come out unscaled.
    v.Add<CQuarnExpFileSmfNoteTrml1>(v.Evnts({0, 1}), "Trml.mid", DWORD{480}, BYTE{2}, BYTE{0}, BYTE{0});
    ASSERT_EQ(v.Run(), 0);
    EXPECT_EQ(v.Dump(), "480 B0 11 50; 480 90 60 100 g200; 720 90 60 100 g200");
}

TEST(ExpFileSmfNoteTrml2, LowestAndInnerKeysGetTheirOwnVelocity)
{
    Library lib;
    lib.Put("Pairs.mid", Pairs({0, 240}));
    // C4-E4-G4 below, two notes above.
    LibWork w({N(480, 60, 100, 480), N(480, 64, 100, 480), N(480, 67, 100, 480), N(480, 74, 100, 480),
               N(480, 77, 100, 480)});
    const CQuarnWrkEvntList upper = w.Notes({3, 4});
    w.Add<CQuarnExpFileSmfNoteTrml2>(w.Notes({0, 1, 2}), &upper, "Pairs.mid", DWORD{480}, BYTE{2}, BYTE{0}, BYTE{0},
                                     static_cast<signed char>(10), static_cast<signed char>(-5));
    ASSERT_EQ(w.Run(), 0);
    std::map<LONGLONG, std::map<int, int>> velocities; // time -> key -> velocity
    for (const CQuarnWrkEvnt* e : *w.PartBlk()->GetEvntList()) {
        // The dump text is not compared here, so the created mark is what proves that the five
        // matched notes are gone.
        ASSERT_EQ(e->GetCreate(), 1) << "both groups are replaced: " << vxedit::Line(e);
        velocities[e->GetTime()][e->GetPost1()] = e->GetPost2();
    }
    ASSERT_EQ(velocities.size(), 2u);
    // The lowest key of each group gets +10 (60 and 74 become 110) and the key between lowest and
    // highest gets -5 (64 becomes 95). The highest keys stay at 100, and a group of two has no
    // inner key.
    for (const auto& [time, keys] : velocities)
        EXPECT_EQ(keys, (std::map<int, int>{{60, 110}, {64, 95}, {67, 100}, {74, 110}, {77, 100}})) << time;
}

TEST(ExpFileSmfNoteTrml2, BadPatternsAndGroupsMakeNothing)
{
    struct Case {
        const char* name;
        CQuarnWrkEvntOwnList (*pattern)();
        bool ccAbove;
    };
    const Case cases[] = {
        {"a 60 not followed by a 67", [] { return Pattern({{0, 60, 100, 100}, {0, 64, 100, 100}}); }, false},
        {"a controller in the upper group", [] { return Pairs({0, 240}); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Library lib;
        lib.Put("Pairs.mid", c.pattern());
        LibWork w({N(480, 60, 100, 480), N(480, 72, 100, 480), C(480, 11, 50)});
        const std::string before = w.Dump();
        const CQuarnWrkEvntList upper = c.ccAbove ? w.Evnts({1, 2}) : w.Evnts({1});
        auto* e = w.Add<CQuarnExpFileSmfNoteTrml2>(w.Notes({0}), &upper, "Pairs.mid", DWORD{480}, BYTE{2}, BYTE{0},
                                                   BYTE{0}, static_cast<signed char>(0), static_cast<signed char>(0));
        EXPECT_EQ(w.Run(), 1);
        EXPECT_EQ(e->GetError(), 1);
        EXPECT_EQ(w.Dump(), before);
    }
}
