/*
 * Checks the expressions that change a song's speed: percentages, absolute tempos, fermatas,
 * breaths and curves. A tempo is held in microseconds per quarter note, so 500000 means 120
 * quarters a minute and a larger number is slower. A percentage therefore divides: 50 percent of
 * the speed is 500000 / 0.5 = 1000000. The tests compare the tempo events of the master block,
 * while the notes that fermatas and breaths refer to stand in the part.
 */
#include "engine/expressions/ExpTempo.h"
#include "support/ExpEventKit.h"
#include "support/ExpTestKit.h"

#include <gtest/gtest.h>

#include <functional>

using namespace exp_test;

namespace {

// In a MIDI file, status 0xFF with meta type 0x51 is the set-tempo event.
bool IsTempo(const CQuarnWrkEvnt* e) { return e->GetStatus() == 0xFF && e->GetMetaType() == 0x51; }

// A part with 4/4 and 500000 at 0 in the master block; the expressions
// go into the master part's expression block.
struct TempoWork : ExpWork {
    explicit TempoWork(const std::string& notes = "") : ExpWork(notes)
    {
        AddTempo(Master(), 0, 500000);
        // This has to come after the base class has built the song and before a test adds an
        // expression, as the ones added later go where blk points.
        blk = exp.Get(0)->Get(0);
    }
    CQuarnWrkBlk* Master() { return eng.wrk.Get(0)->Get(0); }
    Strs Tempos() { return Evnts(Master(), IsTempo); }
};

} // namespace

// The position 3/2/240 is tick 4560; type 1 moves it back to the measure head at 3840 and type 2
// to the beat head at 4320. The length of a beat counts: 90 beats of 720 ticks are 135 quarters a
// minute, 60000000 / 135 = 444444, and 60 beats of 240 ticks are 30 quarters, which gives 2000000.
// The percentages alter the event at 0 in place, so it has no star.
TEST(ExpTempo, FixedPercentagesAndAbsoluteTempos)
{
    const CQuarnMeas at(3, 2, 240);
    struct Case {
        const char* name;
        std::function<CQuarnExpEvnt*(TempoWork&)> add;
        int code;
        Strs tempos;
    };
    const Case cases[] = {
        {"80 percent", [](TempoWork& w) { return w.AddNoList<CQuarnExpTempoRelFix>(BYTE{0}, LONGLONG{0}, WORD{80}); },
         0, {"0:T625000"}},
        {"125 percent", [](TempoWork& w) { return w.AddNoList<CQuarnExpTempoRelFix>(BYTE{0}, LONGLONG{0}, WORD{125}); },
         0, {"0:T400000"}},
        {"100 percent", [](TempoWork& w) { return w.AddNoList<CQuarnExpTempoRelFix>(BYTE{0}, LONGLONG{0}, WORD{100}); },
         0, {"0:T500000"}},
        {"90 beats of 720 at a measure head",
         [&](TempoWork& w) { return w.AddNoList<CQuarnExpTempoAbs>(BYTE{1}, &at, WORD{720}, WORD{90}); }, 0,
         {"0:T500000", "3840:T444444*"}},
        {"60 beats of 240 at a beat head",
         [&](TempoWork& w) { return w.AddNoList<CQuarnExpTempoAbs>(BYTE{2}, &at, WORD{240}, WORD{60}); }, 0,
         {"0:T500000", "4320:T2000000*"}},
        {"type 3", [&](TempoWork& w) { return w.AddNoList<CQuarnExpTempoAbs>(BYTE{3}, &at, WORD{480}, WORD{90}); }, 1,
         {"0:T500000"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempoWork w;
        const CQuarnExpEvnt* e = c.add(w);
        EXPECT_EQ(w.Run(), c.code);
        EXPECT_EQ(e->GetError(), c.code);
        EXPECT_EQ(w.Tempos(), c.tempos);
    }
}

// The tempo that returns at 960 is the song's own 500000, not the 1000000 that the first
// expression has put in force by then.
TEST(ExpTempo, TheSongsTempoReturnsAfterAChange)
{
    TempoWork w;
    w.AddNoList<CQuarnExpTempoRelFix>(BYTE{0}, LONGLONG{0}, WORD{50});
    w.AddNoList<CQuarnExpTempoAbsRel>(BYTE{0}, LONGLONG{960});
    EXPECT_EQ(w.Run(), 0);
    EXPECT_EQ(w.Tempos(), (Strs{"0:T1000000", "960:T500000*"}));
}

// Type 1 holds the fermata for the length of its note, 1920 to 2160. The second note ends at 3360
// + 480 = 3840, and its breath of type 1 lasts until the next measure head at 5760. An end that
// falls on a measure head thus gives a whole measure, not an empty stretch. After both the 500000
// is written again.
TEST(ExpTempo, AFermataAndABreathSlowTheirStretchesOnly)
{
    // A note of 240 at 1920 and one ending on the measure head at 3840.
    TempoWork w("w1:2/1/0, Note, 60, 240\nw2:2/4/0, Note, 62, 480\n");
    const CQuarnWrkEvntList first = w.List({1}), second = w.List({2});
    w.AddNoList<CQuarnExpTempoFermata>(BYTE{1}, &first, WORD{50}, DWORD{0});
    w.AddNoList<CQuarnExpTempoBreath>(BYTE{1}, &second, WORD{80}, DWORD{0});
    EXPECT_EQ(w.Run(), 0);
    EXPECT_EQ(w.Tempos(), (Strs{"0:T500000", "1920:T1000000*", "2160:T500000*", "3840:T625000*", "5760:T500000*"}));
}

// Fermatas of type 0 take the given 30 ticks from each note's start, 0 to 30 and 960 to 990. The
// breath begins where the second note ends, 960 + 100 = 1060, and with type 2 lasts until the beat
// at 1440. Its 200 percent is taken from the song's tempo and gives 250000.
TEST(ExpTempo, StretchesOfTheirOwnLengthOrToTheNextBeat)
{
    TempoWork w("w1:1/1/0, Note, 60, 100\nw2:1/3/0, Note, 62, 100\n");
    const CQuarnWrkEvntList both = w.List({1, 2}), second = w.List({2});
    w.AddNoList<CQuarnExpTempoFermata>(BYTE{0}, &both, WORD{50}, DWORD{30});
    w.AddNoList<CQuarnExpTempoBreath>(BYTE{2}, &second, WORD{200}, DWORD{0});
    EXPECT_EQ(w.Run(), 0);
    EXPECT_EQ(w.Tempos(), (Strs{"0:T1000000", "30:T500000*", "960:T1000000*", "990:T500000*", "1060:T250000*",
                                "1440:T500000*"}));
}

// Each case must end in error with the tempo at 0 as the sole event. A zero percentage or tempo
// would be a divisor of 0. Type 2 is refused for a fermata, although a breath accepts it.
TEST(ExpTempo, WhatCannotGiveATempoFailsAndChangesNothing)
{
    const CQuarnMeas from(2, 1, 0), to(2, 1, 0), later(3, 1, 0);
    CQuarnWrkEvntList note, none;
    struct Case {
        const char* name;
        std::function<void(TempoWork&)> add;
    };
    const Case cases[] = {
        {"tick per beat 0", [](TempoWork& w) { w.AddNoList<CQuarnExpTempoAbs>(BYTE{0}, LONGLONG{0}, WORD{0}, WORD{90}); }},
        {"tempo 0", [](TempoWork& w) { w.AddNoList<CQuarnExpTempoAbs>(BYTE{0}, LONGLONG{0}, WORD{480}, WORD{0}); }},
        {"mag 0", [](TempoWork& w) { w.AddNoList<CQuarnExpTempoRelFix>(BYTE{0}, LONGLONG{0}, WORD{0}); }},
        {"fermata mag 0", [&](TempoWork& w) { w.AddNoList<CQuarnExpTempoFermata>(BYTE{0}, &note, WORD{0}, DWORD{30}); }},
        {"breath mag 0", [&](TempoWork& w) { w.AddNoList<CQuarnExpTempoBreath>(BYTE{0}, &note, WORD{0}, DWORD{30}); }},
        {"empty fermata", [&](TempoWork& w) { w.AddNoList<CQuarnExpTempoFermata>(BYTE{0}, &none, WORD{50}, DWORD{30}); }},
        {"fermata of type 2",
         [&](TempoWork& w) { w.AddNoList<CQuarnExpTempoFermata>(BYTE{2}, &note, WORD{50}, DWORD{30}); }},
        {"curve without a range",
         [&](TempoWork& w) {
             w.AddNoList<CQuarnExpTempoRelCrv>(BYTE{0}, &from, &to, WORD{100}, WORD{50}, (signed char)0, WORD{10});
         }},
        {"curve of step 0",
         [&](TempoWork& w) {
             w.AddNoList<CQuarnExpTempoRelCrv>(BYTE{0}, &from, &later, WORD{100}, WORD{50}, (signed char)0, WORD{0});
         }},
        {"curve from 0 percent",
         [&](TempoWork& w) {
             w.AddNoList<CQuarnExpTempoRelCrv>(BYTE{0}, &from, &later, WORD{0}, WORD{50}, (signed char)0, WORD{10});
         }},
        {"curve to 0 percent",
         [&](TempoWork& w) {
             w.AddNoList<CQuarnExpTempoRelCrv>(BYTE{0}, &from, &later, WORD{100}, WORD{0}, (signed char)0, WORD{10});
         }},
        {"curve of type 3",
         [&](TempoWork& w) {
             w.AddNoList<CQuarnExpTempoRelCrv>(BYTE{3}, &from, &later, WORD{100}, WORD{50}, (signed char)0, WORD{10});
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempoWork w("w1:1/1/0, Note, 60, 100\n");
        // The lambdas hold note by reference, so it has to be filled from this case's own work
        // before c.add runs.
        note = w.List({1});
        c.add(w);
        EXPECT_EQ(w.Run(), 1);
        EXPECT_EQ(w.Tempos(), (Strs{"0:T500000"}));
    }
}

// The three cases name the same range, 1920 to 3840, in different ways. In the last one tick 2000
// moves back to its measure head at 1920, and the width of 1920 is counted from there.
TEST(ExpTempo, ACurveOfPercentagesOverARange)
{
    const CQuarnMeas from(2, 1, 0), to(3, 1, 0);
    struct Case {
        const char* name;
        std::function<void(TempoWork&)> add;
    };
    const Case cases[] = {
        {"measure to measure",
         [&](TempoWork& w) {
             w.AddNoList<CQuarnExpTempoRelCrv>(BYTE{0}, &from, &to, WORD{100}, WORD{50}, (signed char)0, WORD{480});
         }},
        {"measure and width",
         [&](TempoWork& w) {
             w.AddNoList<CQuarnExpTempoRelCrv>(BYTE{1}, &from, LONGLONG{1920}, WORD{100}, WORD{50}, (signed char)0,
                                               WORD{480});
         }},
        {"time and width moved to its measure head",
         [&](TempoWork& w) {
             w.AddNoList<CQuarnExpTempoRelCrv>(BYTE{1}, LONGLONG{2000}, LONGLONG{1920}, WORD{100}, WORD{50},
                                               (signed char)0, WORD{480});
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempoWork w;
        c.add(w);
        EXPECT_EQ(w.Run(), 0);
        const Strs tempos = w.Tempos();
        // Stops the test here when the list is too short, since the next check reads the second
        // entry. Three is the least: the tempo at 0 and the two ends of the curve.
        ASSERT_GE(tempos.size(), 3u);
        // The toolbox's anchors at the range ends carry no creation mark.
        EXPECT_EQ(tempos[1], "1920:T500000") << "the curve starts at the speed in force";
        EXPECT_EQ(tempos.back(), "3840:T1000000") << "and ends at half speed";
    }
}

// The deleted note costs the expression its success but not its work. The breath of note 2 is
// still laid, from 960 + 100 = 1060 for 20 ticks, and nothing is written at 100, where note 1
// would have ended. A caller can't take error 1 to mean that nothing changed.
TEST(ExpTempo, ABreathOverADeletedNoteStillBreathesAfterTheOthers)
{
    TempoWork w("w1:1/1/0, Note, 60, 100\nw2:1/3/0, Note, 62, 100\n");
    const CQuarnWrkEvntList both = w.List({1, 2});
    const auto* breath = w.AddNoList<CQuarnExpTempoBreath>(BYTE{0}, &both, WORD{50}, DWORD{20});
    // The note is deleted after the breath has been given the list, so the expression meets the
    // gap only when Run converts it.
    CQuarnWrkUtil::DelEvnt(w.Evnt(1));
    EXPECT_EQ(w.Run(), 1);
    EXPECT_EQ(breath->GetError(), 1);
    EXPECT_EQ(w.Tempos(), (Strs{"0:T500000", "1060:T1000000*", "1080:T500000*"}));
}
