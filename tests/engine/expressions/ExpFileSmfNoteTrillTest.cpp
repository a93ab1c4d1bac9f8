#include "engine/expressions/ExpFileSmfNoteTrill.h"

#include "ExpLibFixture.h"

using namespace lib_test;
using vxshape::Pattern;

namespace {

// Front: lower, main; body: main, upper repeated; back: upper, main.
void PutTrillFiles(const Library& lib)
{
    lib.Put("Front.mid", Pattern({{0, 59, 100, 30}, {30, 60, 100, 30}}));
    lib.Put("Body.mid", Pattern({{0, 60, 100, 30}, {30, 62, 100, 30}}));
    lib.Put("Back.mid", Pattern({{0, 62, 100, 60}, {60, 60, 100, 60}}));
}

} // namespace

TEST(ExpFileSmfNoteTril3, FrontBodyAndBackFillTheirSections)
{
    Library lib;
    PutTrillFiles(lib);
    // E in C major: upper F, lower D.
    LibWork w({N(1920, 64, 100, 480)});
    w.Add<CQuarnExpFileSmfNoteTril3>(w.Notes({0}), "Front.mid", "Body.mid", "Back.mid", DWORD{480}, DWORD{60},
                                     DWORD{120});
    ASSERT_EQ(w.Run(), 0);
    // The body does not repeat the front's last pitch and does not end on
    // the back's first one.
    EXPECT_EQ(w.Dump(), "1920 90 62 100 g30; 1950 90 64 100 g30; "
                        "1980 90 65 100 g30; 2010 90 64 100 g30; 2040 90 65 100 g30; 2070 90 64 100 g30; "
                        "2100 90 65 100 g30; 2130 90 64 100 g30; 2160 90 65 100 g30; 2190 90 64 100 g30; "
                        "2220 90 65 100 g30; 2250 90 64 100 g30; "
                        "2280 90 65 100 g60; 2340 90 64 100 g60");
}

TEST(ExpFileSmfNoteTril3, WithoutFrontTheBodyStartsOnItsFirstNote)
{
    Library lib;
    PutTrillFiles(lib);
    LibWork w({N(1920, 64, 100, 480)});
    w.Add<CQuarnExpFileSmfNoteTril3>(w.Notes({0}), "Front.mid", "Body.mid", "Back.mid", DWORD{240}, DWORD{0},
                                     DWORD{120});
    ASSERT_EQ(w.Run(), 0);
    // Not ending on the back's first pitch takes one note more, and the
    // body is squeezed back into its 120 ticks.
    EXPECT_EQ(w.Dump(), "1920 90 64 100 g24; 1944 90 65 100 g24; 1968 90 64 100 g24; 1992 90 65 100 g24; "
                        "2016 90 64 100 g24; 2040 90 65 100 g60; 2100 90 64 100 g60");
}

TEST(ExpFileSmfNoteTril3, SectionsThatLeaveNoBodyMakeNothing)
{
    Library lib;
    PutTrillFiles(lib);
    LibWork w({N(1920, 64, 100, 480)});
    const std::string before = w.Dump();
    auto* e = w.Add<CQuarnExpFileSmfNoteTril3>(w.Notes({0}), "Front.mid", "Body.mid", "Back.mid", DWORD{180},
                                               DWORD{60}, DWORD{120});
    EXPECT_EQ(w.Run(), 1);
    EXPECT_EQ(e->GetError(), 1);
    EXPECT_EQ(w.Dump(), before);
}

TEST(ExpFileSmfNoteTurn2, ThePatternIsFittedIntoTimeAndOnlyTheNoteIsReplaced)
{
    Library lib;
    lib.Put("Turn.mid", Pattern({{0, 60, 100, 60}, {60, 62, 90, 60}, {120, 60, 80, 60}, {180, 59, 70, 60}}));
    LibWork w({N(480, 64, 100, 480), C(480, 11, 50)});
    // The controller is matched too: it gets no figure and stays.
    w.Add<CQuarnExpFileSmfNoteTurn2>(w.Evnts({0, 1}), "Turn.mid", DWORD{120});
    ASSERT_EQ(w.Run(), 0);
    EXPECT_EQ(w.Dump(), "480 B0 11 50; 480 90 64 100 g30; 510 90 65 90 g30; 540 90 64 80 g30; 570 90 62 70 g30");
}

TEST(ExpFileSmfNoteTril2, TheUnsupportedFormsFailAndKeepTheirNotes)
{
    Library lib;
    PutTrillFiles(lib);
    LibWork w({N(480, 64, 100, 480), N(960, 65, 100, 480)});
    const std::string before = w.Dump();
    auto* tril = w.Add<CQuarnExpFileSmfNoteTril2>(w.Notes({0}), "Front.mid", "Body.mid", "Back.mid", DWORD{480},
                                                  DWORD{60}, DWORD{120}, BYTE{1}, BYTE{1}, BYTE{1});
    auto* turn = w.Add<CQuarnExpFileSmfNoteTurn>(w.Notes({1}), "Body.mid", DWORD{240}, BYTE{0});
    EXPECT_EQ(w.Run(), 1);
    EXPECT_EQ(tril->GetError(), 1);
    EXPECT_EQ(turn->GetError(), 1);
    EXPECT_EQ(w.Dump(), before);
}
