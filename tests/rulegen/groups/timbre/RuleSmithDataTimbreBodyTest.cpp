// The body taps, backing harmonics and mutes after short notes on small
// parts: the tap on a group-time beat (set 224), the tap before an off-beat
// chord (set 225), the harmonics of an up-stroke backing chord (set 226),
// the ghost picks before a chord (set 228) and the mute after a short note
// of a chord (set 206).

#include "TimbreFixture.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

using namespace timbre_test;
using stroke_test::ConversionText;

namespace {

struct Chord {
    int tick;
    std::vector<int> keys;
    int length;
};

// The chords' notes, numbered from 1 in the order given.
std::string ChordNotes(std::initializer_list<Chord> chords)
{
    std::string out;
    int no = 1;
    for (const Chord& c : chords)
        for (int key : c.keys)
            out += NoteLine(no++, c.tick, key, c.length);
    return out;
}

TEST(RuleSmithDataTimbreBody, AChordOfThreeOrMoreOnABeatGetsATapAsLoudAsItsMeanForSixStrings)
{
    const std::string notes = ChordNotes({
        {0, {40, 45, 50, 55, 59, 64}, 480}, // six strings on the beat: 0.7 of their mean
        {1920, {52, 56, 59}, 480},          // three: half of that share
        {2400, {52, 56, 59}, 480},          // off the beat
        {3840, {52, 56}, 480},              // two notes
    });
    // Mean velocities 66.7 and 69.3.
    const std::string velocities = analysis_test::SetRegisters(
        "Key", {{40, 3, 40}, {45, 3, 50}, {50, 3, 60}, {55, 3, 70}, {59, 3, 80}, {64, 3, 100}});
    LumoGuitar g;
    analysis_test::SongRun run;
    ASSERT_EQ(run.Go(notes,
                     ConversionText(g.set, {114, 22, 127, 0, 224}, velocities + ProbOnsets(68, {0, 1920, 3840}))),
              0);
    EXPECT_EQ(Created(run.eng, "CQuarnExpCreNote"),
              (std::vector<std::string>{"CQuarnExpCreNote(1{:w1},0,0,120,117,46)",
                                        "CQuarnExpCreNote(1{:w7},0,0,120,117,24)"}));
}

// A hand-written set whose Prob is the value on the notes starting at the
// tick, 0 elsewhere.
std::string ProbAt(int setNo, int tick, const std::string& value)
{
    return "\n#set:" + std::to_string(setNo) + "\n#name:given\n#dir:0\n#func1:CQuarnSrchValCmp( _thisEvnt.Time, " +
           std::to_string(tick) + ", 0, &_val1)\n#val2:_val1 * " + value + "\n#prob:_val2\n";
}

TEST(RuleSmithDataTimbreBody, AnOffBeatChordGetsATapOnTheBeatBeforeItKeyedByWhetherThePreviousChordHasEnded)
{
    // A chord in the second half of the second unit of bar 2 (set 71 gives
    // the unit, set 72 the time in the bar); the previous chord lies in
    // bar 1. The tap goes back to the unit's beat, 80 ticks long: on key
    // 115 at the chord's mean velocity (64) when the previous chord ended
    // more than half a unit less the chord tolerance before, else on key
    // 116 at the share of six strings the chord plays.
    struct Case {
        const char* name;
        int previousLength;
        const char* unit;
        std::vector<std::string> created;
    };
    const Case cases[] = {
        {"the previous chord has ended", 480, "2", {"CQuarnExpCreNote(1{:w4},0,-240,80,115,64)"}},
        {"the previous chord still sounds", 2600, "2", {"CQuarnExpCreNote(1{:w4},0,-240,80,116,32)"}},
        {"in the bar's first unit", 480, "1", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string notes;
        for (int i = 0; i < 3; ++i)
            notes += NoteLine(1 + i, 0, 48 + 4 * i, c.previousLength);
        for (int i = 0; i < 3; ++i)
            notes += NoteLine(4 + i, 2640, 48 + 4 * i, 240);
        LumoGuitar g;
        g.set.Common().m_dCommonDivChord = 0.17;
        g.set.Common().m_dCommonDivBeat = 0;
        analysis_test::SongRun run;
        ASSERT_EQ(run.Go(notes, ConversionText(g.set, {114, 22, 127, 0, 225},
                                               ProbAt(71, 2640, c.unit) + ProbAt(72, 2640, "720"))),
                  0);
        EXPECT_EQ(Created(run.eng, "CQuarnExpCreNote"), c.created);
    }
}

TEST(RuleSmithDataTimbreBody, AnUpStrokeBackingChordAfterARestSoundsItsTopThreeAsHarmonicsAndDropsTheRest)
{
    const std::string notes = ChordNotes({
        {0, {48, 52, 55}, 120},           // a short chord, then a rest
        {240, {43, 48, 52, 55, 60}, 240}, // on the second half of the unit
        {480, {48, 52, 55}, 480},         // the next chord, on the beat
    });
    struct Case {
        const char* name;
        int stroke; // register 4
        bool changed;
    };
    for (const Case& c : {Case{"up stroke", 0, true}, Case{"down stroke", 2, false}}) {
        SCOPED_TRACE(c.name);
        LumoGuitar g;
        const std::string extra = analysis_test::Generate(g.set, 10, true).text + ProbOnsets(69, {240}) +
                                  analysis_test::SetRegisters("Time", {{240, 4, c.stroke}});
        analysis_test::SongRun run;
        ASSERT_EQ(run.Go(notes, ConversionText(g.set, {114, 22, 127, 19, 36, 0, 226}, extra)), 0);
        // ChordNotes 4 to 8 are the chord, lowest first.
        for (DWORD no : {6u, 7u, 8u}) {
            EXPECT_EQ(run.eng.Reg(no, 6), c.changed ? 5 : 0) << no;
            EXPECT_EQ(run.eng.Reg(no, 9) >> 26 & 1, 0) << no;
        }
        for (DWORD no : {4u, 5u}) {
            EXPECT_EQ(run.eng.Reg(no, 6), 0) << no;
            EXPECT_EQ(run.eng.Reg(no, 9) >> 26 & 1, c.changed ? 1 : 0) << no;
        }
        // The chords around it stay as they are.
        for (DWORD no : {1u, 9u})
            EXPECT_EQ(run.eng.Reg(no, 6), 0) << no;
    }
}

// Two notes half a unit apart, a rest, a chord on a quarter note two and a
// half units after the second, then two notes half a unit apart: the rest
// is filled with ghost picks as long as the first two lie apart, down (105)
// and up (106) in turn, at shares of 0.9 of the chord's velocity (64).
// Sets 19, 35 and 72 are given: a rest after every note, none before the
// next chord, every note on a quarter note.
TEST(RuleSmithDataTimbreBody, TheRestBeforeAChordIsFilledWithGhostPicksInTheRhythmAroundIt)
{
    struct Case {
        const char* name;
        int next; // ticks from the chord to the next note
        std::vector<std::string> created;
    };
    const Case cases[] = {
        {"a unit to the next note",
         480,
         {"CQuarnExpCreNote(1{:w3},0,-480,240,105,46)", "CQuarnExpCreNote(1{:w3},0,-240,240,106,34)"}},
        {"half a unit to the next note",
         240,
         {"CQuarnExpCreNote(1{:w3},0,-960,240,105,57)", "CQuarnExpCreNote(1{:w3},0,-720,240,106,40)",
          "CQuarnExpCreNote(1{:w3},0,-480,240,105,46)", "CQuarnExpCreNote(1{:w3},0,-240,240,106,34)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string notes = NoteLine(1, 0, 60, 200) + NoteLine(2, 240, 62, 200) + NoteLine(3, 1440, 52, c.next) +
                                  NoteLine(4, 1440, 56, c.next) + NoteLine(5, 1440, 59, c.next) +
                                  NoteLine(6, 1440 + c.next, 60, 200) + NoteLine(7, 1440 + c.next + 240, 62, 200);
        LumoGuitar g;
        analysis_test::SongRun run;
        ASSERT_EQ(run.Go(notes, ConversionText(g.set, {114, 22, 127, 0, 228},
                                               ProbSet(19, "2") + ProbSet(35, "1") + ProbSet(72, "0"))),
                  0);
        EXPECT_EQ(Created(run.eng, "CQuarnExpCreNote"), c.created);
    }
}

TEST(RuleSmithDataTimbreBody, AShortNoteOfAChordWithAGapAfterItEndsInAMuteNote)
{
    // The first chord's middle note is shorter than 0.8 of its longest and
    // leaves a gap of more than 0.45 group times before the next chord,
    // whose notes are all of one length.
    const std::string notes = "w1:1/1/0, Note, 52, 480, 100\n"
                              "w2:1/1/0, Note, 56, 200, 100\n"
                              "w3:1/1/0, Note, 59, 480, 100\n"
                              "w4:1/3/0, Note, 52, 480, 100\n"
                              "w5:1/3/0, Note, 56, 480, 100\n"
                              "w6:1/3/0, Note, 59, 480, 100\n";
    LumoGuitar g;
    // The mute layer plays 76 to 90: 0.8 of the note's velocity (64) in
    // 15 steps of 127, from 76.
    analysis_test::UseSlots(g.set.Lumo(), {{7, 76, 90}});
    analysis_test::SongRun run;
    ASSERT_EQ(run.Go(notes, ConversionText(g.set, {114, 22, 127, 19, 36, 206})), 0);
    EXPECT_EQ(Created(run.eng, "CQuarnExpCreNote"),
              (std::vector<std::string>{"CQuarnExpCreNote(1{:w2},0,200,60,56,82)"}));
    EXPECT_GT(run.eng.Prob(1, 206), 0);
    EXPECT_EQ(run.eng.Prob(4, 206), 0);
}

} // namespace
