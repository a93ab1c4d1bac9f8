/*
 * Runs trill expressions over short notes and compares the whole resulting block as text. A trill
 * replaces its note with an optional front figure, a run of alternating notes one step long, and
 * an optional back figure, and together they fill the original gate exactly. The first class takes
 * its neighbours as semitone distances, the second finds them from the key signature. Result codes
 * are checked as well, because a refused figure and a note that is too short end differently.
 */
#include "engine/expressions/ExpArrayTrill.h"

#include "ExpLibFixture.h"

using namespace lib_test;

namespace {

// Cases fill this by position, so the field order matters. {100, 2, -1, 2, 80, 4, 100} means steps
// of 100, a neighbour 2 above and one 1 below, front pattern 2 over 80 and back pattern 4 over
// 100. A negative trillNote keeps the distance but starts the trill on the upper note.
struct Trill {
    DWORD trillTime;
    int trillNote, downNote;
    BYTE front;
    DWORD frontTime;
    BYTE back;
    DWORD backTime;
};

// One Trill1 on a note of the key and gate at 480; the block afterwards.
std::string Run1(BYTE key, LONGLONG gate, const Trill& t, int* pResult = nullptr)
{
    LibWork w({N(480, key, 100, gate)});
    w.Add<CQuarnExpArrayTrill1>(w.Notes({0}), t.trillTime, Sc(t.trillNote), Sc(t.downNote), t.front, t.frontTime,
                                t.back, t.backTime);
    const int r = w.Run();
    if (pResult)
        *pResult = r;
    return w.Dump();
}

} // namespace

TEST(ExpArrayTrill1, TheTrillAlternatesEveryStepAndFillsTheNote)
{
    // The number of notes is the gate divided by the step, rounded down: 500 / 60 gives 8, the
    // last starts at 480 + 7 * 60 = 900 and lasts 500 - 420 = 80. A gate of 50 gives 0 notes, yet
    // the source note is still removed. Key 126 + 2 would be 128, so it is held at 127.
    struct Case {
        const char* name;
        BYTE key;
        LONGLONG gate;
        int trillNote;
        const char* want;
    };
    const Case cases[] = {
        {"from the main note", 60, 480, 2,
         "480 90 60 100 g60; 540 90 62 100 g60; 600 90 60 100 g60; 660 90 62 100 g60; "
         "720 90 60 100 g60; 780 90 62 100 g60; 840 90 60 100 g60; 900 90 62 100 g60"},
        {"from the upper note", 60, 480, -2,
         "480 90 62 100 g60; 540 90 60 100 g60; 600 90 62 100 g60; 660 90 60 100 g60; "
         "720 90 62 100 g60; 780 90 60 100 g60; 840 90 62 100 g60; 900 90 60 100 g60"},
        {"the last note takes the rest", 60, 500, 2,
         "480 90 60 100 g60; 540 90 62 100 g60; 600 90 60 100 g60; 660 90 62 100 g60; "
         "720 90 60 100 g60; 780 90 62 100 g60; 840 90 60 100 g60; 900 90 62 100 g80"},
        {"upper notes held at 127", 126, 240, 2,
         "480 90 126 100 g60; 540 90 127 100 g60; 600 90 126 100 g60; 660 90 127 100 g60"},
        {"shorter than a step: nothing, the note still goes", 60, 50, 2, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Run1(c.key, c.gate, {60, c.trillNote, 1, 0, 0, 0, 0}), c.want);
    }
}

TEST(ExpArrayTrill1, FrontAndBackOrnamentsShareTheNote)
{
    // Ornament times come off the gate first and the trill divides what is left. With a back of
    // 101 the trill has 480 - 101 = 379, and a step of 379 makes it a single note, so the back
    // figure stands out. Pattern 14 then cuts 101 into five: 101 / 5 = 20, and the last note gets
    // 101 - 80 = 21. Pattern 5 is uneven: 50, 25, then 26.
    struct Case {
        const char* name;
        Trill trill;
        const char* want;
    };
    const Case cases[] = {
        // Span 380 after a back of 100: front 480-560, trill 560-860, back 860-960.
        {"front 2, back 4", {100, 2, -1, 2, 80, 4, 100},
         "480 90 62 100 g20; 500 90 60 100 g20; 520 90 59 100 g20; 540 90 60 100 g20; "
         "560 90 60 100 g100; 660 90 62 100 g100; 760 90 60 100 g100; "
         "860 90 60 100 g50; 910 90 62 100 g25; 935 90 60 100 g25"},
        {"front 3", {100, 2, -1, 3, 80, 0, 0},
         "480 90 59 100 g20; 500 90 60 100 g20; 520 90 62 100 g20; 540 90 60 100 g20; "
         "560 90 60 100 g100; 660 90 62 100 g100; 760 90 60 100 g100; 860 90 62 100 g100"},
        // Front 1 is the note the trill does not start on.
        {"front 1 before a trill from the main note", {200, 2, 1, 1, 80, 0, 0},
         "480 90 62 100 g80; 560 90 60 100 g200; 760 90 62 100 g200"},
        {"front 1 before a trill from the upper note", {200, -2, 1, 1, 80, 0, 0},
         "480 90 60 100 g80; 560 90 62 100 g200; 760 90 60 100 g200"},
        // Each back figure's last note takes the remainder.
        {"back 14", {379, 2, -1, 0, 0, 14, 101},
         "480 90 60 100 g379; 859 90 60 100 g20; 879 90 62 100 g20; 899 90 60 100 g20; 919 90 59 100 g20; "
         "939 90 60 100 g21"},
        {"back 7", {379, 2, -1, 0, 0, 7, 101},
         "480 90 60 100 g379; 859 90 62 100 g33; 892 90 60 100 g33; 925 90 62 100 g35"},
        {"back 10", {379, 2, -1, 0, 0, 10, 101},
         "480 90 60 100 g379; 859 90 62 100 g25; 884 90 60 100 g25; 909 90 59 100 g25; 934 90 60 100 g26"},
        {"back 5", {379, 2, -1, 0, 0, 5, 101},
         "480 90 60 100 g379; 859 90 62 100 g50; 909 90 60 100 g25; 934 90 62 100 g26"},
        // An ornament without time counts as none.
        {"front 2 without time", {240, 2, -1, 2, 0, 0, 0}, "480 90 60 100 g240; 720 90 62 100 g240"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Run1(60, 480, c.trill), c.want);
    }
}

TEST(ExpArrayTrill1, AFigureThatCannotBeFinishedMakesNothingAndKeepsTheNote)
{
    struct Case {
        const char* name;
        Trill trill;
    };
    const Case cases[] = {
        {"front pattern 4", {60, 2, 1, 4, 80, 0, 0}},
        {"back pattern 15 after a good front", {60, 2, 1, 2, 80, 15, 100}},
        {"no step", {0, 2, 1, 0, 0, 0, 0}},
        {"a front that leaves no room for the trill", {60, 2, 1, 2, 480, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts at the value that is not expected, so the check proves that the run reported 1.
        // The unchanged dump also shows that a bad back pattern leaves no notes of the good front
        // behind.
        int result = 0;
        EXPECT_EQ(Run1(60, 480, c.trill, &result), "480 90 60 100 g480");
        EXPECT_EQ(result, 1);
    }
    // Too short for its back ornament: nothing made, yet the note goes.
    int result = 1;
    // The back takes 100 of 100 and leaves nothing for the trill. Unlike a front that uses up the
    // note, which returns 1 and keeps it, this counts as success.
    EXPECT_EQ(Run1(60, 100, {60, 2, 1, 0, 0, 4, 100}, &result), "");
    EXPECT_EQ(result, 0);
}

TEST(ExpArrayTrill1, OnlyTheFirstMatchedNoteIsTrilled)
{
    LibWork w({N(480, 60, 100, 120), N(960, 64, 100, 120)});
    w.Add<CQuarnExpArrayTrill1>(w.Notes({0, 1}), DWORD{60}, Sc(2), Sc(1), BYTE{0}, DWORD{0}, BYTE{0}, DWORD{0});
    ASSERT_EQ(w.Run(), 0);
    EXPECT_EQ(w.Dump(), "480 90 60 100 g60; 540 90 62 100 g60; 960 90 64 100 g120");
}

TEST(ExpArrayTrill2, NeighboursAreScaleStepsOfTheKeyInEffect)
{
    // temp is taken off the key before the scale is consulted: 66 - 1 = 65 is F, whose next step
    // in C major is G, 67. With temp 0, 66 is not in the scale, so the neighbour equals the note
    // and the steps repeat 66.
    struct Case {
        const char* name;
        BYTE key;
        int keySig;
        int temp;
        const char* want;
    };
    const Case cases[] = {
        {"E in C major: F", 64, 0, 0, "480 90 64 100 g60; 540 90 65 100 g60; 600 90 64 100 g60; 660 90 65 100 g60"},
        {"E in G major: F sharp", 64, 1, 0,
         "480 90 64 100 g60; 540 90 66 100 g60; 600 90 64 100 g60; 660 90 66 100 g60"},
        {"F sharp in C major read as F", 66, 0, 1,
         "480 90 66 100 g60; 540 90 67 100 g60; 600 90 66 100 g60; 660 90 67 100 g60"},
        {"not in the key: the note alone", 66, 0, 0,
         "480 90 66 100 g60; 540 90 66 100 g60; 600 90 66 100 g60; 660 90 66 100 g60"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LibWork w({N(480, c.key, 100, 240)}, {vxtest::KeySig(0, c.keySig, 0)});
        w.Add<CQuarnExpArrayTrill2>(w.Notes({0}), DWORD{60}, Sc(c.temp), Sc(0), Sc(0), BYTE{0}, DWORD{0}, BYTE{0},
                                    DWORD{0});
        ASSERT_EQ(w.Run(), 0);
        EXPECT_EQ(w.Dump(), c.want);
    }
    // Front 1 plays the upper neighbour before the trill.
    LibWork w({N(480, 64, 100, 240)});
    // The gate of 240 splits into 80 for the front, one trill note of 80 and 80 for the back. The
    // lower neighbour of E is D, 62, and its shift of -1 makes it 61. Back 11 plays four notes of
    // 80 / 4 = 20, starting from that lower one.
    w.Add<CQuarnExpArrayTrill2>(w.Notes({0}), DWORD{80}, Sc(0), Sc(0), Sc(-1), BYTE{1}, DWORD{80}, BYTE{11},
                                DWORD{80});
    ASSERT_EQ(w.Run(), 0);
    EXPECT_EQ(w.Dump(), "480 90 65 100 g80; 560 90 64 100 g80; 640 90 61 100 g20; 660 90 64 100 g20; "
                        "680 90 65 100 g20; 700 90 64 100 g20");
}
