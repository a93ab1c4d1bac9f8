// The stop points of a let-ring stretch (sets 262, 261), the count and
// erasure of thinned notes (267, 266), the chord thinning of soft strums
// (155, 280) and the bass line (173, 174): their statements and the lines
// their members reach, and what they do when the engine runs them.

#include "rulegen/groups/stroke/GoldenStopAndThinText.h"
#include "rulegen/groups/stroke/StrokeFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>

using namespace stroke_test;

namespace {

// Checks rule sets of the stroke group in two ways. The first tests compare the generated
// statement text line by line with golden text and show which line a changed member reaches. The
// run tests feed small chord lists through StrokeRun and read back probabilities, registers and
// expressions per note. Case tables drive them, and each case builds its own group or run, so a
// changed member cannot leak into the next case. Where a set works from another set's result, as
// 280 does from 155 and 261 from 262, the list given to Go names the source first.
TEST(RuleSmithDataStrokeStopAndThinText, StatementsWithTheInitialParameters)
{
    struct Case {
        int no;
        const char* name;
        const char* golden;
    };
    const Case cases[] = {
        {262, "ChordChangeByForm", kChordChangeByForm}, {261, "StopStretchGen", kStopStretchGen},
        {267, "CheckPhraseMabiki", kCheckPhraseMabiki}, {266, "EraseNote", kEraseNote},
        {155, "checkVeloRngMean", kCheckVeloRngMean},   {280, "cutMabiki", kCutMabiki},
        {173, "evaBaseGen", kEvaBaseGen},               {174, "stretchBaseGen", kStretchBaseGen},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh group for each set keeps the text at the initial parameters, which is what the
        // golden texts assume.
        Linked l;
        const Written w = Generate(l.group, c.no);
        EXPECT_EQ(w.result, 0);
        EXPECT_EQ(w.no, c.no);
        EXPECT_EQ(w.name, c.name);
        // The leading pair of line breaks is checked on the raw text, apart from the line
        // comparison.
        EXPECT_EQ(w.text.substr(0, 2), "\n\n");
        EXPECT_EQ(w.lines, LinesOf(c.golden));
    }
}

// The statement lines that differ from those of the initial parameters,
// keyed by their number counted from 1.
std::map<size_t, std::string> ChangedBytes(const Written& plain, const Written& w)
{
    std::map<size_t, std::string> out;
    // Lines are compared by position up to the longer of the two texts, and a line missing on one
    // side counts as empty. A dropped last line therefore appears with an empty value, while one
    // inserted line makes the shifted lines after it appear as changed too.
    for (size_t i = 0; i < std::max(plain.lines.size(), w.lines.size()); ++i) {
        const std::string a = i < plain.lines.size() ? plain.lines[i] : "";
        const std::string b = i < w.lines.size() ? w.lines[i] : "";
        if (a != b)
            out[i + 1] = b;
    }
    return out;
}

// Generates the same set twice, once untouched and once with one member changed, and expects
// exactly the listed lines to differ. An empty map means that the change must not reach the text
// at all.
TEST(RuleSmithDataStrokeStopAndThinText, EachMemberReachesItsLine)
{
    struct Case {
        const char* name;
        int no;
        // Takes the whole Linked rather than the group, because some cases change the common group
        // that belongs to it.
        std::function<void(Linked&)> change;
        std::map<size_t, std::string> lines;
    };
    const Case cases[] = {
        {"string above which the bass line lies", 173, [](Linked& l) { l.group.m_cBaseLineGen = -1; },
         {{4, "#val13:-1"}}},
        {"constant gap, cut toward zero", 174, [](Linked& l) { l.common.m_dCommonCnstGap = 4.9; }, {}},
        {"a negative gap", 174, [](Linked& l) { l.common.m_dCommonCnstGap = -2.5; }, {{4, "#val4:-2"}}},
        {"phrase-break limit", 174, [](Linked& l) { l.group.m_dBaseLinePhs = 0.5; },
         {{5, "#val8:_thisEvnt.Prob22 *  0.50"}}},
        {"chord tolerance", 280, [](Linked& l) { l.common.m_dCommonDivChord = 0.123; }, {{9, "#val1:_val68 *  0.12"}}},
        {"onset-interval limit", 280, [](Linked& l) { l.group.m_dCutMabikiDur = 12.5; },
         {{15, "#val16:_val63 * 12.50"}}},
        {"velocity ratio", 280, [](Linked& l) { l.group.m_dCutMabikiRel = 0.5; }, {{16, "#val77: 0.50"}}},
        {"gap limit", 280, [](Linked& l) { l.group.m_dCutMabikiDur2 = 0.25; }, {{17, "#val86:_val63 *  0.25"}}},
        {"sensitivity raised by 0.2", 280, [](Linked& l) { l.group.m_dQedStrokThinOutSens += 0.2; },
         {{11, "#val27:(_val102 *  ( 1.30)) + _val69"},
          {12, "#val28:(_val102 *  ( 0.53)) + _val69"},
          {13, "#val33:(_val102 *  ( 0.20)) + _val69"},
          {14, "#val62:(_val102 *  ( 0.10)) + _val69"}}},
        {"depth doubled", 280, [](Linked& l) { l.group.m_dQedStrokThinOutDepth *= 2; },
         {{12, "#val28:(_val102 *  (-0.44)) + _val69"},
          {13, "#val33:(_val102 *  (-1.10)) + _val69"},
          {14, "#val62:(_val102 *  (-1.30)) + _val69"}}},
        {"a flat shape puts every level at the sensitivity", 280,
         [](Linked& l) { l.group.m_dCutMabikiVelo4 = l.group.m_dCutMabikiVelo1; },
         {{12, "#val28:(_val102 *  ( 1.10)) + _val69"},
          {13, "#val33:(_val102 *  ( 1.10)) + _val69"},
          {14, "#val62:(_val102 *  ( 1.10)) + _val69"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The reference text comes from the generator and not from the golden text, so a case here
        // depends only on the effect of its own member.
        Linked before;
        const Written plain = Generate(before.group, c.no);
        Linked l;
        c.change(l);
        EXPECT_EQ(ChangedBytes(plain, Generate(l.group, c.no)), c.lines);
    }
}

// Builds the expected text for two variants of set 280 from the text of the normal case, so that
// only the differences are spelled out.
TEST(RuleSmithDataStrokeStopAndThinText, ThinningBySortedStringsAndOnLumoVoices)
{
    Linked before;
    const Written plain = Generate(before.group, 280);
    const std::vector<std::string> keyOrder = LinesOf(kCutMabiki);

    // By string: the sort codes 10 and 11, no previous chord of its own, and
    // each place's predecessor the previous note on its string.
    Linked l;
    l.common.m_bCommonFngr = 1;
    const Written w = Generate(l.group, 280);
    std::vector<std::string> expected(keyOrder.begin(), keyOrder.begin() + 40);
    expected[23] = "#func4:CQuarnSrchSelSw(_val8, 10, 11, &_val13)";
    expected.insert(expected.end(), keyOrder.begin() + 50, keyOrder.begin() + 52);
    expected.push_back("#evnt16:_evnt6.Pre");
    // The remaining lines are copied as they are, except for three event lines, which take the
    // predecessor of a note instead of a note of the previous chord.
    for (size_t i = 53; i < keyOrder.size(); ++i) {
        const std::string& line = keyOrder[i];
        expected.push_back(line == "#evnt15:_evnt25"   ? "#evnt15:_evnt5.Pre"
                           : line == "#evnt14:_evnt24" ? "#evnt14:_evnt4.Pre"
                           : line == "#evnt13:_evnt23" ? "#evnt13:_evnt3.Pre"
                                                       : line);
    }
    // Pins the line that was replaced by position above. If the golden text gains or loses a line
    // before it, the test stops here instead of comparing against a wrongly assembled text.
    ASSERT_EQ(keyOrder[52], "#evnt16:_evnt26");
    EXPECT_EQ(w.lines, expected);

    // A Lumo voice: ties that take the earlier note's velocity.
    CRuleSmithParamSet set;
    set.m_iVoiceKind = 2;
    std::map<size_t, std::string> ties;
    // These are line numbers counted from 1, as ChangedBytes uses them for its keys, hence the no
    // - 1 in the lookup.
    for (size_t no = 143; no <= 146; ++no) {
        std::string line = plain.lines[no - 1];
        // The ending is asserted first because the next step overwrites the last three characters
        // without looking at them.
        ASSERT_EQ(line.substr(line.size() - 3), ",3)");
        ties[no] = line.replace(line.size() - 3, 3, ",1)");
    }
    // The set is generated from a full parameter set while plain came from a Linked, so the
    // comparison also shows that both start from the same parameters.
    EXPECT_EQ(ChangedBytes(plain, Generate(set.Stroke(), 280)), ties);
}

// A bare G has no common group. Sets 280 and 174 take the chord tolerance and the constant gap
// from it, so they must return 1, while the other sets work without it.
TEST(RuleSmithDataStrokeStopAndThinText, SetsThatReadTheCommonGroupNeedOne)
{
    for (int no : {280, 174}) {
        G group;
        // Generating a set that needs no common group first gives the group a known number, so the
        // check after the failed call can show that a refusal leaves the old number in place.
        ASSERT_EQ(group.GenerateSet(262), 0);
        EXPECT_EQ(group.GenerateSet(no), 1) << no;
        EXPECT_EQ(group.GetSetNo(), 262) << no;
    }
    for (int no : {262, 261, 267, 266, 155, 173}) {
        G group;
        EXPECT_EQ(group.GenerateSet(no), 0) << no;
        EXPECT_EQ(group.GetSetNo(), no);
    }
}

// --- Runs -------------------------------------------------------------------

std::string ThinChord(int& first, int tick, std::initializer_list<int> keys, int length = 200)
{
    // The counter is passed by reference so that notes are numbered on from chord to chord:
    // starting at 1, two three-note chords have their heads at notes 1 and 4.
    return ChordAt(first, tick, keys, length);
}

TEST(RuleSmithDataStrokeStopAndThinRun, AChordChangesWhenTheIndexFingerMovesMoreThanThreeFrets)
{
    struct Case {
        const char* name;
        // Lowest fret of the second chord. The other two frets are derived from it, so the shape
        // stays the same and only the hand moves.
        int secondLowest;
        double changed;
    };
    // The first chord uses frets 3, 5 and 5, so its lowest fret is 3. Moving to 7 is a distance of
    // 4 and counts as a change; moving to 6 or to 0 is a distance of 3 and does not.
    const Case cases[] = {{"frets 3 then 7", 7, 1}, {"frets 3 then 6", 6, 0}, {"frets 3 then 0", 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int next = 1;
        std::string notes = ThinChord(next, 0, {55, 59, 62});
        notes += ThinChord(next, 960, {57, 60, 64});
        StrokeRun r;
        // Each entry is key, string and fret. As frets are given by key, the two chords need
        // different keys to lie at different places on the neck.
        const std::string frets = Frets({{55, 5, 3},
                                         {59, 4, 5},
                                         {62, 3, 5},
                                         {57, 5, c.secondLowest + 2},
                                         {60, 4, c.secondLowest},
                                         {64, 3, c.secondLowest + 1}});
        ASSERT_EQ(r.Go(notes, {0, 262}, frets), 0);
        EXPECT_EQ(r.Prob(1, 262), 0) << "the first chord has none before it";
        EXPECT_EQ(r.Prob(4, 262), c.changed);
        EXPECT_EQ(r.Prob(5, 262), 0) << "not a chord head";
    }
}

// The third chord repeats the keys of the second and so gets the same frets. It is never a chord
// change itself, which shows that a stop does not carry on to the next head.
TEST(RuleSmithDataStrokeStopAndThinRun, AStretchStopsAtACutMuteAndAtAChordChange)
{
    int next = 1;
    std::string notes = ThinChord(next, 0, {55, 59, 62});
    notes += ThinChord(next, 960, {57, 60, 64});
    notes += ThinChord(next, 1920, {57, 60, 64});
    struct Case {
        const char* name;
        int secondFret;
        bool muted;
        std::vector<double> stops;
    };
    // At fret 3 the second chord lies where the first one does, and at fret 8 the lowest fret
    // moves by 5, which is over the limit. The result is a count of reasons and not a flag: a mute
    // and a chord change on the same head give 2.
    const Case cases[] = {
        {"nothing", 3, false, {0, 0, 0}},
        {"a chord change", 8, false, {0, 1, 0}},
        {"a cut mute", 3, true, {0, 1, 0}},
        {"both, on one head", 8, true, {0, 2, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StrokeRun r;
        std::string extra = Frets({{55, 5, 3}, {59, 4, 5}, {62, 3, 5}, {57, 5, c.secondFret},
                                   {60, 4, c.secondFret + 2}, {64, 3, c.secondFret + 2}});
        if (c.muted) {
            // Sets bit 10 of register 4 on the notes at tick 960, which is the whole second chord.
            std::string mute = analysis_test::SetRegisters("Time", {{960, 4, kBit10}});
            // The helper numbers its rule set 900, and it is renumbered here. If the helper ever
            // used another number, find would return npos and replace would throw instead of
            // leaving the text unchanged.
            extra += mute.replace(mute.find("#set:900"), 8, "#set:901");
        }
        ASSERT_EQ(r.Go(notes, {0, 262, 261}, extra), 0);
        EXPECT_EQ((std::vector<double>{r.Prob(1, 261), r.Prob(4, 261), r.Prob(7, 261)}), c.stops);
    }
}

TEST(RuleSmithDataStrokeStopAndThinRun, ThinnedAndErasedNotesAreCountedOnTheChordHead)
{
    struct Case {
        const char* name;
        std::initializer_list<std::tuple<int, int, int>> marks; // key, register, value
        double count;
    };
    // The count is of marks, not of notes: bit 23 for a tie and bit 26 for an erasure each add 1,
    // so one note carrying both gives 2. Bit 3 of the same register adds nothing. Key 55 is the
    // lowest of seven notes and thus the seventh from the top, so its mark is missed.
    const Case cases[] = {
        {"one tied, one erased", {{64, 9, kBit23}, {67, 9, kBit26}}, 2},
        {"nothing thinned", {{64, 9, 1 << 3}}, 0},
        {"one note with both marks", {{60, 9, kBit23 | kBit26}}, 2},
        // Only the six highest notes of a seven-note chord are looked at.
        {"the seventh note from the top", {{55, 9, kBit23}}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int next = 1;
        StrokeRun r;
        ASSERT_EQ(r.Go(ThinChord(next, 0, {55, 60, 64, 67, 72, 76, 79}), {0, 267},
                           analysis_test::SetRegisters("Key", c.marks)),
                  0);
        // The total stands on note 1, the chord head, even though the marks are on other notes;
        // note 2 must stay at 0.
        EXPECT_EQ(r.Prob(1, 267), c.count);
        EXPECT_EQ(r.Prob(2, 267), 0);
    }
}

TEST(RuleSmithDataStrokeStopAndThinRun, NotesMarkedToBeErasedAreDeletedChordHeadOrNot)
{
    int next = 1;
    StrokeRun r;
    // Key 64 carries the erase mark and key 67 only the tie mark. Just the first, note 2, may be
    // deleted, since a tied note must survive this set.
    ASSERT_EQ(r.Go(ThinChord(next, 0, {60, 64, 67}), {0, 266},
                       analysis_test::SetRegisters("Key", {{64, 9, kBit26}, {67, 9, kBit23}})),
              0);
    EXPECT_EQ(r.Expressions("Del"), (std::vector<std::string>{"CQuarnExpDel(1{:w2})"}));
    EXPECT_EQ(r.Prob(2, 266), 1);
    EXPECT_EQ(r.Prob(1, 266), 0);
}

// Set 146 as the strum leaves it: every chord head treated.
const std::string kStrummed =
    "\n#set:146\n#name:strummed\n#dir:0\n#val1:_thisEvnt.Prob127\n#func1:CQuarnSrchBreak( _val1)\n#prob:1\n";

// The mean of a chord is left on its head, and the highest and lowest mean of the run are reported
// as debug expressions. In the first case (30 + 60 + 90) / 3 = 60 serves as both. In the second,
// velocities are given by tick, so all notes of a chord share 30 or 90, and the range is reported
// on the last head.
TEST(RuleSmithDataStrokeStopAndThinRun, TheMeanVelocitiesOfStrummedChordsAndTheirRange)
{
    struct Case {
        const char* name;
        std::string notes;
        std::string velocities;
        std::vector<double> means; // on the chord heads
        std::vector<std::string> range;
    };
    // Each case is a note list of its own, so each needs its own counter starting at 1.
    int a = 1;
    const std::string one = ThinChord(a, 0, {60, 64, 67});
    int b = 1;
    std::string two = ThinChord(b, 0, {60, 64, 67});
    two += ThinChord(b, 960, {60, 64, 67});
    const Case cases[] = {
        {"one chord: both ends of the range are its mean", one,
         analysis_test::SetRegisters("Key", {{60, 3, 30}, {64, 3, 60}, {67, 3, 90}}),
         {60},
         {"CQuarnExpDebug_i2(1{:w1},\"MaxVeloMean\",60)", "CQuarnExpDebug_i2(1{:w1},\"MinVeloMean\",60)"}},
        {"two chords", two, analysis_test::SetRegisters("Time", {{0, 3, 30}, {960, 3, 90}}),
         {30, 90},
         {"CQuarnExpDebug_i2(1{:w4},\"MaxVeloMean\",90)", "CQuarnExpDebug_i2(1{:w4},\"MinVeloMean\",30)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StrokeRun r;
        ASSERT_EQ(r.Go(c.notes, {0, 155}, c.velocities + kStrummed), 0);
        std::vector<double> means;
        // With three notes to a chord, the head of chord no is note 3 * no - 2, that is 1 and 4.
        for (DWORD no = 1; no <= c.means.size(); ++no)
            means.push_back(r.Prob(3 * no - 2, 155));
        EXPECT_EQ(means, c.means);
        EXPECT_EQ(r.Expressions("VeloMean"), c.range);
    }
}

TEST(RuleSmithDataStrokeStopAndThinRun, ASoftChordTiesItsFirstPlaceToTheLouderChordBefore)
{
    // Two strummed chords a quarter apart, 400 ticks long: the highest note
    // (first place, by key) of the second is tied to the highest of the
    // first when the second is the softer. A three-note chord loses no more.
    struct Case {
        const char* name;
        int voiceKind;
        int first;
        int second;
        std::vector<std::string> ties;
        // Bits expected in register 9 of note 6, the highest note of the second chord; 0 when no
        // tie is made.
        int marks;
    };
    const Case cases[] = {
        {"softer", 0, 100, 50, {"CQuarnExpArrayTie(2{:w3,:w6},3)"}, kBit23 | (1 << 25)},
        {"softer, on a Lumo voice", 2, 100, 50, {"CQuarnExpArrayTie(2{:w3,:w6},1)"}, kBit23 | (1 << 25)},
        {"louder", 0, 50, 100, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StrokeRun r;
        // The voice kind is given before the run because it decides the last argument of the tie,
        // 3 normally and 1 for kind 2.
        r.set.m_iVoiceKind = c.voiceKind;
        int next = 1;
        std::string notes = ThinChord(next, 0, {60, 64, 67}, 400);
        notes += ThinChord(next, 480, {60, 64, 67}, 400);
        const std::string velocities = analysis_test::SetRegisters("Time", {{0, 3, c.first}, {480, 3, c.second}});
        ASSERT_EQ(r.Go(notes, {0, 155, 280}, velocities + kStrummed), 0);
        EXPECT_EQ(r.Expressions("ArrayTie"), c.ties);
        std::vector<int> marks;
        // Only the tie bit and bit 25 are kept, so other bits in the register do not disturb the
        // comparison.
        for (DWORD no = 1; no <= 6; ++no)
            marks.push_back(r.Reg(no, 9) & (kBit23 | 1 << 25));
        EXPECT_EQ(marks, (std::vector<int>{0, 0, 0, 0, 0, c.marks}));
        // The probability stands on the head of the softer chord, note 4, although the tie itself
        // joins notes 3 and 6.
        EXPECT_EQ(r.Prob(4, 280), c.marks ? 1 : 0);
    }
}

TEST(RuleSmithDataStrokeStopAndThinRun, ASoftChordTiesNothingToOrFromANoteMarkedToBeErased)
{
    // The pair of the case above, one of its two notes (key 67) marked to be
    // erased, as the phrase thinning that runs before marks it. A tie keeps
    // the later note: tied to an erased note it would sound on in its place,
    // and an erased later note would take the earlier chord's note with it.
    struct Case {
        const char* name;
        int erasedAt;
    };
    for (const Case c : {Case{"the earlier note", 0}, Case{"the later note", 480}}) {
        SCOPED_TRACE(c.name);
        StrokeRun r;
        int next = 1;
        std::string notes = ThinChord(next, 0, {60, 64, 67}, 400);
        notes += ThinChord(next, 480, {60, 64, 67}, 400);
        const std::string velocities = analysis_test::SetRegisters("Time", {{0, 3, 100}, {480, 3, 50}});
        // The mark must hit one note of one chord, so it needs key and tick together. Each
        // comparison gives 1 on an exact match, and their product is 1 only where both hold. The
        // number 901 keeps this set apart from the set 900 that SetRegisters writes.
        const std::string erased = "\n#set:901\n#name:erased\n#dir:0\n"
                                   "#func1:CQuarnSrchValCmp( _thisEvnt.Key, 67, 0, &_val1)\n"
                                   "#func2:CQuarnSrchValCmp( _thisEvnt.Time, " +
                                   std::to_string(c.erasedAt) +
                                   ", 0, &_val2)\n"
                                   "#val3:_val1 * _val2\n"
                                   "#func3:CQuarnSrchPutNoteInfoBitType( _val3, _thisEvnt, 9, 26, 1)\n";
        ASSERT_EQ(r.Go(notes, {0, 155, 280}, velocities + erased + kStrummed), 0);
        EXPECT_EQ(r.Expressions("ArrayTie"), std::vector<std::string>{});
        for (DWORD no = 1; no <= 6; ++no)
            EXPECT_EQ(r.Reg(no, 9) & (kBit23 | 1 << 25), 0) << no;
        // Key 67 is note 3 in the first chord and note 6 in the second.
        EXPECT_EQ(r.Reg(c.erasedAt ? 6 : 3, 9) & kBit26, kBit26) << "the mark itself stays";
        EXPECT_EQ(r.Prob(4, 280), 0);
    }
}

// Set 167 as the harmony analysis leaves it: the notes of keys 40 to 43 are
// bottom voices.
const std::string kBottomVoices = "\n#set:167\n#name:bottom\n#dir:0\n"
                                  "#func1:CQuarnSrchValCmp( _thisEvnt.Key, 41.5, 1.5, &_val1)\n"
                                  "#func2:CQuarnSrchBreak( _val1)\n#prob:1\n";

// The first note is stretched to the onset of the next minus the gap: 480 - 4 = 476. It is 100
// ticks long, so an onset at 1107 leaves 1007 ticks of silence and still gives 1103, while 1108
// leaves 1008 and the length stays 100. An onset at 4 leaves 4 - 4 = 0, so nothing is changed. The
// second note has no successor and keeps its length in every case.
TEST(RuleSmithDataStrokeStopAndThinRun, TheBassLineRingsUpToTheNextBassNote)
{
    struct Case {
        const char* name;
        int string;
        int secondAt;
        std::vector<int> lengths;
    };
    // The gap is 4 ticks; a silence of 1008 ticks or more breaks the phrase.
    const Case cases[] = {
        {"rings on", 3, 480, {476, 100}},
        {"string 2 is above the bass line", 2, 480, {100, 100}},
        {"a silence of 1007 ticks", 3, 1107, {1103, 100}},
        {"a phrase break of 1008 ticks", 3, 1108, {100, 100}},
        {"nothing left after the gap", 3, 4, {100, 100}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StrokeRun r;
        int next = 1;
        std::string notes = ThinChord(next, 0, {40}, 100);
        notes += ThinChord(next, c.secondAt, {43}, 100);
        // Both notes get the same string, so the string case takes the whole line out of the bass
        // range and not just one end of it.
        const std::string extra = Frets({{40, c.string, 0}, {43, c.string, 0}}) + kBottomVoices;
        ASSERT_EQ(r.Go(notes, {0, 173, 174}, extra), 0);
        EXPECT_EQ((std::vector<int>{r.run.eng.Reg(1, 1), r.run.eng.Reg(2, 1)}), c.lengths);
    }
}

} // namespace
