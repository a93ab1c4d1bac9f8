#include "engine/expressions/ExpFileSmfNote.h"

#include "ExpLibFixture.h"

using namespace lib_test;
using vxedit::T;
using vxshape::Pattern;

namespace {

// The notes the passes left that were in the part before (not created).
std::vector<std::string> KeptNotes(const LibWork& w)
{
    std::vector<std::string> out;
    for (const CQuarnWrkEvnt* e : *w.PartBlk()->GetEvntList())
        if (e->IsNoteOn() && !e->GetCreate())
            out.push_back(vxedit::Line(e));
    return out;
}

} // namespace

TEST(ExpFileSmfNoteMord2, RolesBecomeDiatonicNeighboursAtTheSongsSpeed)
{
    struct Case {
        const char* name;
        DWORD songTempo;
        const char* want;
    };
    const Case cases[] = {
        // The figure is shorter than Time: its last note is held to the end.
        {"same speed", 500000,
         "480 90 66 100 g40; 520 90 67 90 g40; 560 90 66 80 g40; 600 90 64 70 g40; 640 90 66 60 g80"},
        {"song at half speed: half the ticks", 1000000,
         "480 90 66 100 g20; 500 90 67 90 g20; 520 90 66 80 g20; 540 90 64 70 g20; 560 90 66 60 g160"},
        // At double speed the figure would take 400 ticks: squeezed into 240.
        {"song at double speed: squeezed", 250000,
         "480 90 66 100 g48; 528 90 67 90 g48; 576 90 66 80 g48; 624 90 64 70 g48; 672 90 66 60 g48"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Library lib;
        lib.Put("Mord.mid", Pattern({{0, 60, 100, 40},
                                     {40, 62, 90, 40},
                                     {80, 60, 80, 40},
                                     {120, 59, 70, 40},
                                     {160, 60, 60, 40}}));
        // F sharp in C major, Temp 1: the neighbours of F.
        LibWork w({N(480, 66, 100, 480)}, {T(0, c.songTempo)});
        w.Add<CQuarnExpFileSmfNoteMord2>(w.Notes({0}), "Mord.mid", DWORD{240}, static_cast<signed char>(1),
                                         static_cast<signed char>(0), static_cast<signed char>(0));
        ASSERT_EQ(w.Run(), 0);
        EXPECT_EQ(w.Dump(), c.want);
    }
}

TEST(ExpFileSmfNoteMord2, EveryNoteOfAChordGetsAFigureOfItsOwn)
{
    Library lib;
    lib.Put("Mord.mid", Pattern({{0, 60, 100, 40}, {40, 62, 90, 40}}));
    LibWork w({N(480, 60, 100, 480), N(480, 64, 80, 480)});
    w.Add<CQuarnExpFileSmfNoteMord2>(w.Notes({0, 1}), "Mord.mid", DWORD{80});
    ASSERT_EQ(w.Run(), 0);
    EXPECT_EQ(w.Dump(), "480 90 60 100 g40; 480 90 64 80 g40; 520 90 62 90 g40; 520 90 65 70 g40");
}

TEST(ExpFileSmfNoteMord2, BadPatternsAndParametersMakeNothingAndKeepTheNotes)
{
    struct Case {
        const char* name;
        CQuarnWrkEvntOwnList (*pattern)();
        DWORD time;
    };
    const Case cases[] = {
        {"a note other than 59, 60, 62", [] { return Pattern({{0, 60, 100, 40}, {40, 64, 90, 40}}); }, 240},
        {"no note and no end marker",
         [] {
             CQuarnWrkEvntOwnList list;
             list.AddTail(vxshape::FreeMarker(0, "SOD"));
             return list;
         },
         240},
        {"Time 0", [] { return Pattern({{0, 60, 100, 40}}); }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Library lib;
        lib.Put("Mord.mid", c.pattern());
        LibWork w({N(480, 60, 100, 480), N(960, 62, 100, 480)});
        const std::string before = w.Dump();
        auto* e = w.Add<CQuarnExpFileSmfNoteMord2>(w.Notes({0, 1}), "Mord.mid", c.time);
        EXPECT_EQ(w.Run(), 1);
        EXPECT_EQ(e->GetError(), 1);
        EXPECT_EQ(w.Dump(), before);
    }
}

TEST(ExpFileSmfNoteGlis1, EachNoteGlidesToTheNextAndTheLastStays)
{
    Library lib;
    lib.Put("Glis.mid", Pattern({{0, 60, 100, 30}, {30, 62, 90, 30}, {60, 64, 80, 30}, {90, 65, 70, 30}}));
    LibWork w({N(0, 60, 100, 480), N(480, 64, 100, 480), N(960, 67, 100, 480)});
    w.Add<CQuarnExpFileSmfNoteGlis1>(w.Notes({0, 1, 2}), "Glis.mid", DWORD{120});
    ASSERT_EQ(w.Run(), 0);
    EXPECT_EQ(KeptNotes(w), (std::vector<std::string>{"960 90 67 100 g480"}));
    // The white keys from each note toward the next, within 120 ticks.
    EXPECT_EQ(w.Dump(), "0 90 60 100 g60; 60 90 62 90 g60; 480 90 64 100 g60; 540 90 65 90 g60; 960 90 67 100 g480");
}

TEST(ExpFileSmfNoteGlis1, AFailingPairIsNotHiddenAndKeepsItsNote)
{
    Library lib;
    lib.Put("Glis.mid", Pattern({{0, 60, 100, 30}, {30, 62, 90, 30}, {60, 64, 80, 30}}));
    // The middle pair has one key twice: no glissando there.
    LibWork w({N(0, 60, 100, 480), N(480, 64, 100, 480), N(960, 64, 100, 480), N(1440, 67, 100, 480)});
    auto* e = w.Add<CQuarnExpFileSmfNoteGlis1>(w.Notes({0, 1, 2, 3}), "Glis.mid", DWORD{120});
    EXPECT_EQ(w.Run(), 1);
    EXPECT_EQ(e->GetError(), 1);
    EXPECT_EQ(KeptNotes(w), (std::vector<std::string>{"480 90 64 100 g480", "1440 90 67 100 g480"}));
    EXPECT_EQ(w.Dump(), "0 90 60 100 g60; 60 90 62 90 g60; 480 90 64 100 g480; 960 90 64 100 g60; "
                        "1020 90 65 90 g60; 1440 90 67 100 g480");
}

TEST(ExpFileSmfNoteArpg, TheChordIsPlayedFromItsEarliestNote)
{
    Library lib;
    lib.Put("Arpg.mid", Pattern({{0, 60, 100, 480}, {40, 64, 90, 440}, {80, 67, 80, 400}}));
    LibWork w({N(480, 64, 70, 480), C(480, 11, 50), N(490, 67, 100, 480), N(500, 71, 100, 480)});
    // Not in time order: the earliest note still leads. The controller
    // matched with the chord gets no note and stays.
    w.Add<CQuarnExpFileSmfNoteArpg>(w.Evnts({3, 1, 0, 2}), "Arpg.mid", DWORD{480});
    ASSERT_EQ(w.Run(), 0);
    // The chord by key on the pattern's offsets, every note ending at 480 +
    // Time, the velocities relative to the earliest note's.
    EXPECT_EQ(w.Dump(), "480 B0 11 50; 480 90 64 70 g480; 520 90 67 60 g440; 560 90 71 50 g400");
    EXPECT_TRUE(KeptNotes(w).empty());
}

TEST(ExpFileSmfNoteArpg, AFailedFirstPassKeepsTheChord)
{
    Library lib;
    LibWork w({N(480, 64, 70, 480), N(480, 67, 100, 480)});
    const std::string before = w.Dump();
    auto* e = w.Add<CQuarnExpFileSmfNoteArpg>(w.Notes({0, 1}), "Missing.mid", DWORD{480});
    EXPECT_EQ(w.Run(), 1);
    EXPECT_EQ(e->GetError(), 1);
    EXPECT_EQ(e->ConvToWrk2(), 0);
    EXPECT_EQ(w.Dump(), before);
}
