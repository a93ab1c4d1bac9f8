/*
 * Replaces one note with a turn figure and compares the resulting block as text. Classes 1 to 3
 * take their neighbours as semitone distances, classes 4 to 6 as scale steps with optional shifts,
 * and the type selects the figure within a class. RunTurn builds the work, lets a Make callback
 * add the expression, then runs and dumps it, so a case table can mix expression classes. The
 * tests cover timing, pitch limits and types that a class refuses.
 */
#include "engine/expressions/ExpArrayTurn.h"

#include "ExpLibFixture.h"

#include <functional>

using namespace lib_test;

namespace {

using Make = std::function<void(LibWork&, const CQuarnWrkEvntList&)>;

// The note of key and gate at 480 through one turn; the block afterwards.
std::string RunTurn(BYTE key, LONGLONG gate, const Make& make, int* pResult = nullptr,
                    std::vector<SongEvent> master = {})
{
    LibWork w({N(480, key, 100, gate)}, std::move(master));
    make(w, w.Notes({0}));
    const int r = w.Run();
    if (pResult)
        *pResult = r;
    return w.Dump();
}

// Returns a callback that adds a T later, once RunTurn has built the work. The arguments are
// captured by value because they are gone by the time it is called.
template <class T>
Make Semitones(BYTE type, int up, int down)
{
    return [=](LibWork& w, const CQuarnWrkEvntList& l) { w.Add<T>(l, type, Sc(up), Sc(down)); };
}

// upShift and downShift are semitones added after the scale step is found: for E in C major,
// shifts of 1 and -1 turn 65 and 62 into 66 and 61.
template <class T>
Make Diatonic(BYTE type, int temp, int upShift, int downShift)
{
    return [=](LibWork& w, const CQuarnWrkEvntList& l) { w.Add<T>(l, type, Sc(temp), Sc(upShift), Sc(downShift)); };
}

} // namespace

TEST(ExpArrayTurn, FiguresCutTheNoteIntoEqualPartsAndFillItExactly)
{
    // The part length is the gate divided by the number of parts, rounded down, and the last note
    // takes the remainder: 482 / 5 = 96, leaving 482 - 4 * 96 = 98. Class 2, type 1 counts nine
    // parts of 53, so its first note lasts 3 * 53 = 159 and its last 480 - 6 * 53 = 162. For a
    // gate of 3, 3 / 5 = 0: the first four notes have no length and are left out, and the last
    // fills all 3.
    struct Case {
        const char* name;
        BYTE key;
        LONGLONG gate;
        Make make;
        const char* want;
    };
    // C for the distances; E (in C major) for the scale steps.
    const Case cases[] = {
        {"class 1, type 0: the last note takes the rest", 60, 482, Semitones<CQuarnExpArrayTurn1>(0, 2, -1),
         "480 90 60 100 g96; 576 90 62 100 g96; 672 90 60 100 g96; 768 90 59 100 g96; 864 90 60 100 g98"},
        {"class 1, type 1", 60, 480, Semitones<CQuarnExpArrayTurn1>(1, 2, -1),
         "480 90 62 100 g120; 600 90 60 100 g120; 720 90 59 100 g120; 840 90 60 100 g120"},
        {"class 1, type 2", 60, 480, Semitones<CQuarnExpArrayTurn1>(2, 2, -1),
         "480 90 60 100 g60; 540 90 62 100 g60; 600 90 60 100 g60; 660 90 59 100 g60; 720 90 60 100 g240"},
        {"class 1, type 4", 60, 480, Semitones<CQuarnExpArrayTurn1>(4, 2, -1),
         "480 90 62 100 g40; 520 90 60 100 g40; 560 90 59 100 g40; 600 90 60 100 g360"},
        {"class 2, type 1", 60, 480, Semitones<CQuarnExpArrayTurn2>(1, 2, -1),
         "480 90 60 100 g159; 639 90 62 100 g53; 692 90 60 100 g53; 745 90 59 100 g53; 798 90 60 100 g162"},
        {"class 3, type 0", 60, 480, Semitones<CQuarnExpArrayTurn3>(0, 2, -1),
         "480 90 60 100 g240; 720 90 59 100 g60; 780 90 60 100 g60; 840 90 62 100 g60; 900 90 60 100 g60"},
        {"a positive lower distance lies above", 60, 480, Semitones<CQuarnExpArrayTurn1>(1, 2, 1),
         "480 90 62 100 g120; 600 90 60 100 g120; 720 90 61 100 g120; 840 90 60 100 g120"},
        {"shorter than the parts: the last note alone", 60, 3, Semitones<CQuarnExpArrayTurn1>(0, 2, -1),
         "480 90 60 100 g3"},
        {"class 4, diatonic", 64, 480, Diatonic<CQuarnExpArrayTurn4>(1, 0, 0, 0),
         "480 90 65 100 g120; 600 90 64 100 g120; 720 90 62 100 g120; 840 90 64 100 g120"},
        {"class 6, shifted neighbours", 64, 480, Diatonic<CQuarnExpArrayTurn6>(1, 0, 1, -1),
         "480 90 64 100 g240; 720 90 66 100 g60; 780 90 64 100 g60; 840 90 61 100 g60; 900 90 64 100 g60"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(RunTurn(c.key, c.gate, c.make), c.want);
    }
}

TEST(ExpArrayTurn, NeighboursAreHeldInRangeAndOutOfKeyNotesRepeat)
{
    EXPECT_EQ(RunTurn(127, 480, Semitones<CQuarnExpArrayTurn1>(1, 2, -1)),
              "480 90 127 100 g120; 600 90 127 100 g120; 720 90 126 100 g120; 840 90 127 100 g120");
    // The lower neighbour, 0 - 1, is held at 0, so the third note repeats the main key instead of
    // wrapping round.
    EXPECT_EQ(RunTurn(0, 480, Semitones<CQuarnExpArrayTurn1>(1, 2, -1)),
              "480 90 2 100 g120; 600 90 0 100 g120; 720 90 0 100 g120; 840 90 0 100 g120");
    // With no key signature in the master, steps follow C major, where 66 does not occur. Both
    // neighbours then equal the note, but the figure is still cut: four parts of 480 / 6 = 80 and
    // a last note of 160.
    EXPECT_EQ(RunTurn(66, 480, Diatonic<CQuarnExpArrayTurn5>(0, 0, 0, 0)),
              "480 90 66 100 g80; 560 90 66 100 g80; 640 90 66 100 g80; 720 90 66 100 g80; 800 90 66 100 g160");
}

TEST(ExpArrayTurn, ATypeTheClassDoesNotOfferMakesNothingAndKeepsTheNote)
{
    struct Case {
        const char* name;
        Make make;
        int result;
    };
    const Case cases[] = {
        {"type 3", Semitones<CQuarnExpArrayTurn1>(3, 2, -1), 1},
        {"type 4 of class 2", Semitones<CQuarnExpArrayTurn2>(4, 2, -1), 1},
        {"type 2 of class 3", Semitones<CQuarnExpArrayTurn3>(2, 2, -1), 1},
        {"type 4 of class 5", Diatonic<CQuarnExpArrayTurn5>(4, 0, 0, 0), 1},
        {"type 2 of class 6", Diatonic<CQuarnExpArrayTurn6>(2, 0, 0, 0), 1},
        {"the base converts nothing",
         [](LibWork& w, const CQuarnWrkEvntList& l) {
             // The base class leaves the note alone too, but reports 0, since having no figure of
             // its own is not an error as an unknown type is.
             w.Add<CQuarnExpArrayTurn>(l, BYTE{0}, Sc(2), Sc(-1), Sc(0), Sc(0), Sc(0));
         },
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // -1 is neither of the expected results, so a value that was not written back would show.
        int result = -1;
        EXPECT_EQ(RunTurn(60, 480, c.make, &result), "480 90 60 100 g480");
        EXPECT_EQ(result, c.result);
    }
}
