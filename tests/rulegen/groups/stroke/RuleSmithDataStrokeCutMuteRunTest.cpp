// The arpeggio and cutting-mute sets run through the engine on small works:
// which notes a figure takes and how they ring and sound, how chords are
// counted in the measure, which chords each mute judgement marks and what
// the execution does to a marked note.

#include "rulegen/groups/stroke/StrokeFixture.h"

#include <gtest/gtest.h>

#include <functional>

using namespace stroke_test;

namespace {

using MuteRun = StrokeRun;

// Single notes "w<n>:<at>, Note, <key>, <length>" numbered from first, each
// at velocity 64.
std::string Notes(int first, std::initializer_list<std::pair<const char*, int>> notes, int length)
{
    std::string out;
    for (const auto& [at, key] : notes)
        out += "w" + std::to_string(first++) + ":" + at + ", Note, " + std::to_string(key) + ", " +
               std::to_string(length) + "\n";
    return out;
}

// C-E-G twice in eighth notes.
std::string ThreeNoteFigure(int length)
{
    return Notes(1, {{"1/1/0", 60}, {"1/1/240", 64}, {"1/2/0", 67}, {"1/2/240", 60}, {"1/3/0", 64}, {"1/3/240", 67}},
                 length);
}

// A chord of three notes at a tick from the song's start, numbered on from
// first.
std::string MuteChord(int& first, int tick, int length = 100, std::initializer_list<int> keys = {60, 64, 67})
{
    return ChordAt(first, tick, keys, length);
}

TEST(RuleSmithDataStrokeCutMuteRun, AThreeNoteFigurePlayedTwiceRingsOnWithItsAccents)
{
    // Each note 200 ticks long. The gap
    // at tempo 100 is 4 x 100/125 = 3.2 ticks.
    const std::string notes = ThreeNoteFigure(200);
    MuteRun r;
    ASSERT_EQ(r.Go(notes, {125}), 0);
    // One pass on the first note takes both periods.
    EXPECT_EQ(r.Prob(1, 125), 1);
    for (DWORD no = 2; no <= 6; ++no)
        EXPECT_EQ(r.Prob(no, 125), 0) << "w" << no;
    const int velocities[] = {96, 56, 60, 96, 56, 60};
    // Period 1 rings up to the same key of period 2 less the gap; period 2,
    // with nothing after it, to the latest end of its notes.
    const int lengths[] = {716, 716, 716, 680, 440, 200};
    for (DWORD no = 1; no <= 6; ++no) {
        SCOPED_TRACE(testing::Message() << "w" << no);
        const int first = no == 1 || no == 4;
        EXPECT_EQ(r.Reg(no, 9), kBit3 | kBit7 | (first ? kBit10 : 0));
        EXPECT_EQ(r.Reg(no, 3), velocities[no - 1]);
        EXPECT_EQ(r.Reg(no, 1), lengths[no - 1]);
    }
}

TEST(RuleSmithDataStrokeCutMuteRun, FiguresThatAreNotThreeNotePeriodsAreLeft)
{
    struct Case {
        const char* name;
        std::string notes;
        std::string extra;
    };
    const Case cases[] = {
        {"two keys alternating",
         Notes(1, {{"1/1/0", 60}, {"1/1/240", 64}, {"1/2/0", 60}, {"1/2/240", 64}, {"1/3/0", 60}, {"1/3/240", 64}},
               200)},
        {"the second period slower than the tolerance",
         Notes(1, {{"1/1/0", 60}, {"1/1/240", 64}, {"1/2/0", 67}, {"1/2/240", 60}, {"1/3/60", 64}, {"1/3/300", 67}},
               200)},
        {"five notes",
         Notes(1, {{"1/1/0", 60}, {"1/1/240", 64}, {"1/2/0", 67}, {"1/2/240", 60}, {"1/3/0", 64}}, 200)},
        {"notes too short", ThreeNoteFigure(140)},
        // Bit 3 of register 9 on the C notes: another figure took them.
        {"taken by another figure",
         ThreeNoteFigure(200), analysis_test::SetRegisters("Key", {{60, 9, kBit3}})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MuteRun r;
        ASSERT_EQ(r.Go(c.notes, {0, 125}, c.extra), 0);
        for (DWORD no = 1; no <= 5; ++no) {
            EXPECT_EQ(r.Prob(no, 125), 0) << "w" << no;
            EXPECT_EQ(r.Reg(no, 9) & (kBit7 | kBit10), 0) << "w" << no;
        }
    }
}

TEST(RuleSmithDataStrokeCutMuteRun, AFourNoteFigureIsTakenBeforeTheThreeNoteSetSeesIt)
{
    // C-E-G-C' twice in eighth notes.
    const std::string notes = Notes(1,
                                    {{"1/1/0", 60},
                                     {"1/1/240", 64},
                                     {"1/2/0", 67},
                                     {"1/2/240", 72},
                                     {"1/3/0", 60},
                                     {"1/3/240", 64},
                                     {"1/4/0", 67},
                                     {"1/4/240", 72}},
                                    200);
    MuteRun r;
    ASSERT_EQ(r.Go(notes, {153, 125}), 0);
    EXPECT_EQ(r.Prob(1, 153), 1);
    const int velocities[] = {96, 56, 62, 60, 96, 56, 62, 60};
    for (DWORD no = 1; no <= 8; ++no) {
        SCOPED_TRACE(testing::Message() << "w" << no);
        const int first = no == 1 || no == 5;
        EXPECT_EQ(r.Reg(no, 9), kBit3 | kBit7 | (first ? kBit10 : 0));
        EXPECT_EQ(r.Reg(no, 3), velocities[no - 1]);
        EXPECT_EQ(r.Prob(no, 125), 0);
    }
    // Period 1 rings to its counterparts, less the gap.
    EXPECT_EQ(r.Reg(1, 1), 956);
    EXPECT_EQ(r.Reg(4, 1), 956);
}

TEST(RuleSmithDataStrokeCutMuteRun, ChordsAreNumberedInTheirMeasureWhateverTheirSize)
{
    int next = 1;
    std::string notes = MuteChord(next, 0, 100, {60});
    notes += MuteChord(next, 480, 100, {60, 64, 67});
    notes += MuteChord(next, 960, 100, {60, 64});
    notes += MuteChord(next, 1920, 100, {60, 64, 67});
    notes += MuteChord(next, 2400, 100, {55});
    MuteRun r;
    ASSERT_EQ(r.Go(notes, {135}), 0);
    const double expected[] = {1, 2, 0, 0, 3, 0, 1, 0, 0, 2};
    for (DWORD no = 1; no <= 10; ++no)
        EXPECT_EQ(r.Prob(no, 135), expected[no - 1]) << "w" << no;
}

// Bit 10 of register 4 on each note of the chords whose heads are given.
std::vector<int> MarkedNotes(MuteRun& r, int notes)
{
    std::vector<int> out;
    for (DWORD no = 1; no <= static_cast<DWORD>(notes); ++no)
        out.push_back(r.Reg(no, 4) & kBit10 ? 1 : 0);
    return out;
}

// Which of a row of three-note chords carry bit 10 on all their notes (1),
// on none (0), or on some (-1).
std::vector<int> MarkedChords(MuteRun& r, int chords)
{
    std::vector<int> out;
    const std::vector<int> notes = MarkedNotes(r, 3 * chords);
    for (int c = 0; c < chords; ++c) {
        const int sum = notes[3 * c] + notes[3 * c + 1] + notes[3 * c + 2];
        out.push_back(sum == 3 ? 1 : sum == 0 ? 0 : -1);
    }
    return out;
}

TEST(RuleSmithDataStrokeCutMuteRun, TheStrumPairDecidesWhichChordIsMuted)
{
    struct Case {
        const char* name;
        signed char mode;
        int bitsA;
        int bitsB;
        std::vector<int> muted;
    };
    const Case cases[] = {
        {"up: the back of a pair", 0, 0, 1, {0, 1}},
        {"up: the back of a random pair", 0, 0, 1 | 16, {0, 0}},
        {"up: the back of a pair struck down", 0, 0, 1 | 2, {0, 0}},
        {"down: before the back of a pair", 1, 2, 1, {1, 0}},
        {"down: before the back of a random pair", 1, 2, 1 | 16, {0, 0}},
        {"down: the last chord has no next one", 1, 0, 2, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int next = 1;
        std::string notes = MuteChord(next, 480);
        notes += MuteChord(next, 960);
        MuteRun r;
        r.set.Stroke().m_cCutMuteMode = c.mode;
        const std::string bits = analysis_test::SetRegisters("Time", {{480, 4, c.bitsA}, {960, 4, c.bitsB}});
        ASSERT_EQ(r.Go(notes, {0, 133}, bits), 0);
        EXPECT_EQ(MarkedChords(r, 2), c.muted);
    }

    // A chord of two notes is never muted.
    int next = 1;
    std::string notes = MuteChord(next, 480, 100, {60, 64});
    MuteRun r;
    ASSERT_EQ(r.Go(notes, {0, 133}, analysis_test::SetRegisters("Time", {{480, 4, 1}})), 0);
    EXPECT_EQ(MarkedNotes(r, 2), (std::vector<int>{0, 0}));
}

TEST(RuleSmithDataStrokeCutMuteRun, ChordsOnChosenPlacesOfTheCountAreMuted)
{
    struct Case {
        const char* name;
        signed char base;
        std::vector<signed char> places;
        std::vector<int> muted;
    };
    const Case cases[] = {
        {"base 4, places 2 and 4", 4, {2, 4, 0, 0}, {0, 1, 0, 1, 0, 1}},
        {"base 2, place 1", 2, {1, 0, 0, 0}, {1, 0, 1, 0, 1, 0}},
        {"a place above the base", 3, {4, 4, 4, 4}, {0, 0, 0, 0, 0, 0}},
        {"base 3, place 3 twice", 3, {3, 0, 3, 0}, {0, 0, 1, 0, 0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Six chords in eighth notes in one measure.
        int next = 1;
        std::string notes;
        for (int i = 0; i < 6; ++i)
            notes += MuteChord(next, 240 * i);
        MuteRun r;
        CRuleSmithDataStroke& g = r.set.Stroke();
        g.m_cCutMute2ModBase = c.base;
        g.m_cCutMute2Mod0 = c.places[0];
        g.m_cCutMute2Mod1 = c.places[1];
        g.m_cCutMute2Mod2 = c.places[2];
        g.m_cCutMute2Mod3 = c.places[3];
        ASSERT_EQ(r.Go(notes, {135, 136}), 0);
        EXPECT_EQ(MarkedChords(r, 6), c.muted);
    }

    // A chord with one note longer than the limit stays.
    int next = 1;
    std::string notes = MuteChord(next, 0);
    notes += MuteChord(next, 240, 100, {60, 64});
    notes += "w6:1/1/240, Note, 67, 301\n";
    MuteRun r;
    r.set.Stroke().m_cCutMute2Mod0 = 2;
    ASSERT_EQ(r.Go(notes, {135, 136}), 0);
    EXPECT_EQ(MarkedNotes(r, 6), (std::vector<int>{0, 0, 0, 0, 0, 0}));
}

// Sixteen three-note chords a measure, on every sixteenth note.
std::string Sixteenths(int measures)
{
    int next = 1;
    std::string notes;
    for (int i = 0; i < 16 * measures; ++i)
        notes += MuteChord(next, 120 * i);
    return notes;
}

TEST(RuleSmithDataStrokeCutMuteRun, ATemplateMutesItsStepsInEveryMeasure)
{
    MuteRun r;
    r.set.Stroke().m_cCutMute4Tbl = 3;
    ASSERT_EQ(r.Go(Sixteenths(2), {144}), 0);
    // Template 3: steps 5, 7, 8, 13, 15 and 16.
    const std::vector<int> bar = {0, 0, 0, 0, 1, 0, 1, 1, 0, 0, 0, 0, 1, 0, 1, 1};
    std::vector<int> both = bar;
    both.insert(both.end(), bar.begin(), bar.end());
    EXPECT_EQ(MarkedChords(r, 32), both);
}

TEST(RuleSmithDataStrokeCutMuteRun, ARandomTemplateHoldsForAWholeMeasure)
{
    const std::vector<std::vector<int>> simple = {
        {0, 0, 1, 1, 0, 0, 1, 1, 0, 1, 1, 0, 0, 0, 1, 1}, // 1
        {1, 1, 0, 0, 1, 1, 0, 0, 1, 1, 0, 1, 1, 1, 0, 0}, // 2
        {0, 0, 0, 0, 1, 0, 1, 1, 0, 0, 0, 0, 1, 0, 1, 1}, // 3
        {1, 1, 0, 1, 0, 0, 1, 1, 1, 1, 0, 1, 0, 0, 1, 1}, // 4, only exceptionally
    };
    MuteRun r;
    r.set.Stroke().m_cCutMute4Tbl = 0;
    ASSERT_EQ(r.Go(Sixteenths(4), {144}), 0);
    const std::vector<int> all = MarkedChords(r, 64);
    for (int m = 0; m < 4; ++m) {
        SCOPED_TRACE(testing::Message() << "measure " << m + 1);
        const std::vector<int> bar(all.begin() + 16 * m, all.begin() + 16 * (m + 1));
        EXPECT_NE(std::find(simple.begin(), simple.end(), bar), simple.end());
    }
}

TEST(RuleSmithDataStrokeCutMuteRun, APatternMutesItsStepsFoldedIntoItsRange)
{
    // Steps from 0 in sixteenths: the pattern mutes steps 2 and 5, the range
    // repeats steps 4 to 7. The tolerance is 9.6 ticks.
    struct Case {
        const char* name;
        int tick;
        bool muted;
    };
    const Case cases[] = {
        {"step 2 before the range", 240, true},  {"step 3", 360, false},
        {"step 5", 600, true},                   {"step 9 folds onto step 5", 1080, true},
        {"step 10 folds onto step 6", 1200, false}, {"9 ticks before step 5", 591, true},
        {"10 ticks before step 5", 590, false},  {"9 ticks after step 5", 609, true},
        {"step 5 of the second measure", 1920 + 600, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int next = 1;
        MuteRun r;
        CRuleSmithDataStroke& g = r.set.Stroke();
        g.SetCutMute3Rthm(2, 1);
        g.SetCutMute3Rthm(5, 1);
        g.m_cCutMute3Start = 4;
        g.m_cCutMute3End = 7;
        ASSERT_EQ(r.Go(MuteChord(next, c.tick), {138}), 0);
        EXPECT_EQ(MarkedChords(r, 1), std::vector<int>{c.muted ? 1 : 0});
    }
}

TEST(RuleSmithDataStrokeCutMuteRun, ThePatternLeavesLongChordsShortChordsAndForbiddenShapes)
{
    struct Case {
        const char* name;
        std::function<void(CRuleSmithDataStroke&)> change;
        int length;
        std::string extra;
        int muted;
    };
    // The unit is 120 ticks: a note above 150 is long, a mean below 30 short.
    const Case cases[] = {
        {"as drawn", [](CRuleSmithDataStroke&) {}, 100, "", 1},
        {"a long note", [](CRuleSmithDataStroke&) {}, 151, "", 0},
        {"just not long", [](CRuleSmithDataStroke&) {}, 150, "", 1},
        {"short notes", [](CRuleSmithDataStroke&) {}, 29, "", 0},
        {"an up stroke with the down switch", [](CRuleSmithDataStroke& g) { g.m_cCutMute3Mode = 1; }, 100, "", 0},
        {"an up stroke with the up switch", [](CRuleSmithDataStroke& g) { g.m_cCutMute3Mode = 0; }, 100, "", 1},
        {"every verdict flipped", [](CRuleSmithDataStroke& g) { g.m_dQedStrokeMuteRnd = 101; }, 100, "", 0},
        // Set 143's mark, written by hand.
        {"a forbidden shape", [](CRuleSmithDataStroke&) {}, 100,
         "\n#set:143\n#name:marks\n#dir:0\n#val1:_thisEvnt.Prob127\n#func1:CQuarnSrchBreak( _val1)\n#prob:1\n", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int next = 1;
        MuteRun r;
        CRuleSmithDataStroke& g = r.set.Stroke();
        g.SetCutMute3Rthm(4, 1);
        c.change(g);
        ASSERT_EQ(r.Go(MuteChord(next, 480, c.length), {0, 138}, c.extra), 0);
        EXPECT_EQ(MarkedChords(r, 1), std::vector<int>{c.muted});
    }
}

TEST(RuleSmithDataStrokeCutMuteRun, ALongChordBetweenShortOnesForbidsTheMute)
{
    // Three chords: the middle one at a group start (set 55), the others'
    // lengths deciding whether it counts as a long chord before a short one.
    struct Case {
        const char* name;
        int middle;
        int after;
        double forbidden;
    };
    const Case cases[] = {
        {"long before short", 240, 120, 1},
        {"long before exactly 180", 240, 180, 0},
        {"not long enough", 220, 120, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int next = 1;
        std::string notes = MuteChord(next, 0, 100);
        notes += MuteChord(next, 480, c.middle);
        notes += MuteChord(next, 960, c.after);
        MuteRun r;
        ASSERT_EQ(r.Go(notes, {67, 55, 143}), 0);
        EXPECT_EQ(r.Prob(4, 143), c.forbidden);
    }
}

TEST(RuleSmithDataStrokeCutMuteRun, AMarkedNoteIsCutShortWithItsControllers)
{
    // A marked single note, and a plain one after it; set 900 marks it.
    const std::string notes = "w1:1/1/0, Note, 60, 400\nw2:1/2/0, Note, 64, 400\n";
    const std::string mark = analysis_test::SetRegisters("Key", {{60, 4, kBit10}});
    struct Case {
        int voiceKind;
        size_t expressions;
    };
    // Brightness three times, resonance twice and the release; a Lumo voice
    // only gets the length.
    const Case cases[] = {{0, 6}, {1, 6}, {2, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "voice kind " << c.voiceKind);
        MuteRun r;
        r.set.m_iVoiceKind = c.voiceKind;
        ASSERT_EQ(r.Go(notes, {0, 134}, mark), 0);
        // At tempo 100 the muted length is 3 + 24 ticks.
        EXPECT_EQ(r.Reg(1, 1), 27);
        EXPECT_EQ(r.Reg(2, 1), 400);
        EXPECT_EQ(r.Prob(1, 134), 1);
        EXPECT_EQ(r.Prob(2, 134), 0);
        EXPECT_EQ(r.run.eng.Expressions("Debug").size(), c.expressions);
    }
}

} // namespace
