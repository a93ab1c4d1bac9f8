// The Lumo cut-mute layer sets 233 to 236: their statements with the initial
// parameters and the line each formatted member reaches, and what they do to
// chords on the steps of their patterns when the engine runs them.

#include "rulegen/groups/stroke/GoldenLumoCutText.h"
#include "rulegen/groups/stroke/StrokeFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>

using namespace stroke_test;

namespace {

// The statements of set 233 with the given lines (counted from 1) replaced
// and lines appended after the last one kept.
std::vector<std::string> Like233(const std::map<size_t, std::string>& replaced, size_t keep = 153,
                                 const std::vector<std::string>& appended = {})
{
    // Works on a fresh copy of set 233's golden lines, so a changed golden text carries through to
    // the expected lines of sets 234 and 235 too, except where those replace a line.
    std::vector<std::string> lines = LinesOf(kCutMuteDead);
    // Keys are line numbers from 1 and are not checked: key 139 writes lines[138], while key 0 or
    // a key past the golden text would index outside the vector.
    for (const auto& [no, line] : replaced)
        lines[no - 1] = line;
    // Cutting comes after replacing, so a replacement numbered above keep is lost. Set 235 keeps
    // 150 lines and appends nine, which gives 159. A keep larger than the golden text would pad it
    // with empty lines.
    lines.resize(keep);
    lines.insert(lines.end(), appended.begin(), appended.end());
    return lines;
}

// Compares whole texts line by line, so a changed space or number format in one statement fails
// here. Sets 233 and 236 have golden texts of their own; 234 and 235 are written as differences
// from 233, which keeps visible what sets the three apart: the value put into register 6, the
// limits and the closing lines.
TEST(RuleSmithDataStrokeLumoCutText, StatementsWithTheInitialParameters)
{
    const std::string prWrite = "CQuarnSrchPutNoteInfoType(";
    struct Case {
        int no;
        const char* name;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {233, "CutMuteDead", LinesOf(kCutMuteDead)},
        {234, "CutMuteMute",
         Like233({{1, "#set:234"},
                  {2, "#name:CutMuteMute"},
                  {11, "#val96:1"},
                  {44, "#func29:CQuarnSrchSelSw( _val96, _val55, 1, &_val97)"},
                  {45, "#func30:CQuarnSrchBreak( _val97)"},
                  {139, "#val68:_val47*_val53*_val74*_val66*_val67*_val37*_val76"},
                  {140, "#val95:_val55*_val68"},
                  {145, "#func2:CQuarnSrchPutNoteInfoType(_val68, _evnt1, 6,  2)"},
                  {146, "#func7:CQuarnSrchPutNoteInfoType(_val95, _evnt2, 6,  2)"},
                  {147, "#func8:CQuarnSrchPutNoteInfoType( _val69, _evnt3, 6, 2)"},
                  {148, "#func9:CQuarnSrchPutNoteInfoType( _val70, _evnt4, 6, 2)"},
                  {149, "#func10:CQuarnSrchPutNoteInfoType( _val71, _evnt5, 6, 2)"},
                  {150, "#func11:CQuarnSrchPutNoteInfoType( _val83, _evnt6, 6, 2)"},
                  {151, "#func31:CQuarnSrchProbWrkPre2( 234, _thisEvnt, &_evnt7, &_val98)"},
                  {153, "#exp1:_val99:CQuarnExpDebug_i2( 1{_thisEvnt}, \"***upto CutMuteMute_***\", 234)"}})},
        {235, "CutMuteHarmo",
         Like233({{1, "#set:235"},
                  {2, "#name:CutMuteHarmo"},
                  {5, "#val78:240"},
                  {7, "#val30:_val78 * 4.000"},
                  {8, "#val61:_val78 * 0.050"},
                  {11, "#val133:1"},
                  {44, "#func70:CQuarnSrchSelSw( _val133, _val55, 1, &_val134)"},
                  {45, "#func71:CQuarnSrchBreak( _val134)"},
                  {139, "#val68:_val47*_val53*_val74*_val66*_val67*_val37*_val76"},
                  {140, "#val95:_val55*_val68"},
                  {145, "#func2:CQuarnSrchPutNoteInfoType(_val68, _evnt1, 6,  5)"},
                  {146, "#func7:CQuarnSrchPutNoteInfoType(_val95, _evnt2, 6,  5)"},
                  {147, "#func8:CQuarnSrchPutNoteInfoType( _val69, _evnt3, 6, 5)"},
                  {148, "#func9:CQuarnSrchPutNoteInfoType( _val70, _evnt4, 6, 5)"},
                  {149, "#func10:CQuarnSrchPutNoteInfoType( _val71, _evnt5, 6, 5)"},
                  {150, "#func11:CQuarnSrchPutNoteInfoType( _val83, _evnt6, 6, 5)"}},
                 150,
                 {"#func64:CQuarnSrchPutNoteInfoBitType(_val68, _evnt1, 4, 10, 1)",
                  "#func65:CQuarnSrchPutNoteInfoBitType(_val95, _evnt2, 4, 10, 1)",
                  "#func66:CQuarnSrchPutNoteInfoBitType( _val69, _evnt3, 4, 10, 1)",
                  "#func67:CQuarnSrchPutNoteInfoBitType( _val70, _evnt4, 4, 10, 1)",
                  "#func68:CQuarnSrchPutNoteInfoBitType( _val71, _evnt5, 4, 10, 1)",
                  "#func69:CQuarnSrchPutNoteInfoBitType( _val83, _evnt6, 4, 10, 1)",
                  "#func72:CQuarnSrchProbWrkPre2( 235, _thisEvnt, &_evnt7, &_val135)", "#val136:1 - _val135",
                  "#exp1:_val136:CQuarnExpDebug_i2( 1{_thisEvnt}, \"***upto CutMuteHarmo_***\", 235)"})},
        {236, "CutMuteTap", LinesOf(kCutMuteTap)},
    };
    // Set 234's limits differ from set 233's only in value.
    std::vector<std::string> mute = cases[1].lines;
    mute[6] = "#val30:_val78 * 16.000";
    mute[7] = "#val61:_val78 * 0.125";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new group for each set, so nothing generated for the set before can show up in this
        // one's text, number or name.
        Linked l;
        const Written w = Generate(l.group, c.no);
        EXPECT_EQ(w.result, 0);
        EXPECT_EQ(w.no, c.no);
        EXPECT_EQ(w.name, c.name);
        EXPECT_EQ(w.text.substr(0, 2), "\n\n");
        // Set 234 is compared with the copy that carries its own two limits; the lines stored in
        // the table for it still hold those of set 233.
        EXPECT_EQ(w.lines, c.no == 234 ? mute : c.lines);
        // The first and the last place of the label are the same only if it does not occur a
        // second time.
        EXPECT_EQ(w.text.find("***upto"), w.text.rfind("***upto")) << "one label";
    }
}

// Changes one member at a time and expects exactly one line to differ from the text with the
// initial parameters. This catches a member wired to the wrong line as well as one that leaks into
// a second line.
TEST(RuleSmithDataStrokeLumoCutText, EachMemberReachesItsLine)
{
    struct Case {
        const char* name;
        int no;
        std::function<void(Linked&)> change;
        size_t line; // counted from 1
        const char* expected;
    };
    const Case cases[] = {
        {"group time", 233, [](Linked& l) { l.group.m_dCutMuteDeadGrpTime = 119.6; }, 5, "#val78:120"},
        {"stroke switch", 233, [](Linked& l) { l.group.m_cCutMuteDeadMode = -1; }, 6, "#val89:-1"},
        {"long-note limit", 233, [](Linked& l) { l.group.m_dCutMuteDeadDiv1 = 2.5; }, 7, "#val30:_val78 * 2.500"},
        {"short-average limit", 233, [](Linked& l) { l.group.m_dCutMuteDeadDiv2 = 0.0626; }, 8,
         "#val61:_val78 * 0.063"},
        {"randomness", 233, [](Linked& l) { l.group.m_dQedStrokeMuteRnd = 12; }, 9, "#val45:100*(1 -  0.12)"},
        {"tolerance", 233, [](Linked& l) { l.common.m_dCommonDivBeat = 0.126; }, 10, "#val52:  0.13"},
        {"a start stored as 255", 233, [](Linked& l) { l.group.m_cCutMuteDeadStart = static_cast<signed char>(255); },
         12, "#val79:-1"},
        {"end", 233, [](Linked& l) { l.group.m_cCutMuteDeadEnd = 30; }, 13, "#val80:30"},
        {"step 1", 233, [](Linked& l) { l.group.m_cCutMuteDeadRthm1 = 1; }, 14, "#val1:1"},
        {"step 24", 233, [](Linked& l) { l.group.m_cCutMuteDeadRthm24 = 1; }, 37, "#val24:1"},
        {"sort by string", 233, [](Linked& l) { l.common.m_bCommonFngr = 1; }, 49,
         "#func45:CQuarnSrchSortArrayEvntType( 10, &_val56)"},
        {"mute set's group time", 234, [](Linked& l) { l.group.m_dCutMuteMuteGrpTime = 160; }, 5, "#val78:160"},
        {"mute set's step 13", 234, [](Linked& l) { l.group.m_cCutMuteMuteRthm13 = 1; }, 26, "#val13:1"},
        {"mute set's start", 234, [](Linked& l) { l.group.m_cCutMuteMuteStart = 0; }, 12, "#val79:0"},
        {"harmonics set's switch", 235, [](Linked& l) { l.group.m_cCutMuteHarmoMode = 0; }, 6, "#val89:0"},
        {"harmonics set's step 20", 235, [](Linked& l) { l.group.m_cCutMuteHarmoRthm20 = 1; }, 33, "#val20:1"},
        {"harmonics set's end", 235, [](Linked& l) { l.group.m_cCutMuteHarmoEnd = 15; }, 13, "#val80:15"},
        {"tap set's long-note limit", 236, [](Linked& l) { l.group.m_dCutMuteTapDiv1 = 3; }, 7,
         "#val30:_val78 * 3.000"},
        {"tap key on steps of 2", 236, [](Linked& l) { l.group.m_cCutMuteTapKey1 = 37; }, 12, "#val127:37"},
        {"tap key on other steps", 236, [](Linked& l) { l.group.m_cCutMuteTapKey2 = 39; }, 13, "#val128:39"},
        {"tap set's start", 236, [](Linked& l) { l.group.m_cCutMuteTapStart = 1; }, 15, "#val79:1"},
        {"tap set's end", 236, [](Linked& l) { l.group.m_cCutMuteTapEnd = 2; }, 16, "#val80:2"},
        {"tap set's step 1", 236, [](Linked& l) { l.group.m_cCutMuteTapRthm1 = 2; }, 17, "#val133:2"},
        {"tap set's step 24", 236, [](Linked& l) { l.group.m_cCutMuteTapRthm24 = 1; }, 40, "#val156:1"},
        {"tap set sorting by string", 236, [](Linked& l) { l.common.m_bCommonFngr = 1; }, 100,
         "#func45:CQuarnSrchSortArrayEvntType( 10, &_val56)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Linked before;
        // The unchanged text comes from a group of its own, so the change made below cannot reach
        // it.
        const Written plain = Generate(before.group, c.no);
        Linked l;
        c.change(l);
        const Written w = Generate(l.group, c.no);
        // Must stop the test on a mismatch, because the loop below indexes both vectors with the
        // same i.
        ASSERT_EQ(w.lines.size(), plain.lines.size());
        for (size_t i = 0; i < w.lines.size(); ++i)
            EXPECT_EQ(w.lines[i], i + 1 == c.line ? c.expected : plain.lines[i]) << "line " << i + 1;
    }
}

TEST(RuleSmithDataStrokeLumoCutText, TheQuickEditScalesTheTimeUnitUnlessItsBaseIsZero)
{
    Linked l;
    const double base = l.group.m_dQedStrokeMuteGrpTimeBase;
    ASSERT_NE(base, 0.0);
    l.group.m_dQedStrokeMuteGrpTime = base / 2;
    for (int no : {233, 234, 235, 236})
        EXPECT_EQ(Generate(l.group, no).lines[4], "#val78:120") << no;
    l.group.m_dQedStrokeMuteGrpTimeBase = 0.0;
    for (int no : {233, 234, 235, 236})
        EXPECT_EQ(Generate(l.group, no).lines[4], "#val78:240") << no;
}

TEST(RuleSmithDataStrokeLumoCutText, WithoutACommonGroupNothingIsWritten)
{
    // A bare group, not one made by Linked. Set 143 can be generated without the common group and
    // leaves a known number and name behind; the four refused calls must return 1 and leave both
    // untouched.
    G group;
    ASSERT_EQ(group.GenerateSet(143), 0);
    for (int no : {233, 234, 235, 236}) {
        SCOPED_TRACE(no);
        EXPECT_EQ(group.GenerateSet(no), 1);
        EXPECT_EQ(group.GetSetNo(), 143);
        EXPECT_EQ(*group.GetSetName(), "exvCutMute3");
    }
}

// --- Runs -------------------------------------------------------------------

// On a Lumo voice.
struct LumoCutRun : StrokeRun {
    // Done on construction, so a test only has to set the stroke members before it calls Go.
    LumoCutRun() { set.m_iVoiceKind = 2; }
};

// Moves first on by the number of keys, so several chords can be joined into one song with running
// note numbers. A caller that starts at 1 has first - 1 notes afterwards.
std::string CutChord(int& first, int tick, std::initializer_list<int> keys, int length = 100)
{
    return ChordAt(first, tick, keys, length);
}

// Reads one register of notes 1 to notes, in the order they were written. The default mask of -1
// keeps every bit; with a single-bit mask a set bit comes back as the mask's own value, not as 1,
// so expected values are written as kBit10 or kBit26.
std::vector<int> Registers(LumoCutRun& r, int notes, int reg, int mask = -1)
{
    std::vector<int> out;
    for (DWORD no = 1; no <= static_cast<DWORD>(notes); ++no)
        out.push_back(r.Reg(no, reg) & mask);
    return out;
}

TEST(RuleSmithDataStrokeLumoCutRun, ChordsOnAChosenStepArePlayedDead)
{
    // A sixteenth-note unit; tolerance 9.6 ticks, so the window is 19.2.
    // Only step 0 chosen; the range 3 to 7 repeats.
    struct Case {
        const char* name;
        int tick;
        std::function<void(G&)> change;
        // Does not own its numbers: they live as long as the table, so a Case must not be copied
        // out of it to be used later.
        std::initializer_list<int> keys;
        int length;
        std::vector<int> layer;
    };
    const auto none = [](G&) {};
    // With a unit of 120, tick 480 of a measure is step 4, and step n is switched by the member
    // numbered n + 1. Steps past 7 go back by fives: 8 becomes 3, and 16 becomes 6 after two
    // turns. The length limits are 8 * 120 = 960 and 120 / 4 = 30 ticks, so 960 passes while 961
    // and 29 fail. Randomness 101 makes the threshold 100 * (1 - 1.01) = -1. At most six notes of
    // a chord are written, hence the 0 for the lowest of seven.
    const Case cases[] = {
        {"5 ticks after the bar line", 1920 + 5, none, {60, 64, 67}, 100, {1, 1, 1}},
        {"12 ticks after the bar line", 1920 + 12, none, {60, 64, 67}, 100, {0, 0, 0}},
        {"a lone note", 1920, none, {60}, 100, {1}},
        {"seven notes: the lowest is left", 1920, none, {60, 62, 64, 67, 69, 71, 72}, 100, {0, 1, 1, 1, 1, 1, 1}},
        {"step 4 is not chosen", 1920 + 480, none, {60, 64, 67}, 100, {0, 0, 0}},
        {"step 8 folds onto step 3", 1920 + 960, [](G& g) { g.m_cCutMuteDeadRthm4 = 1; }, {64, 67}, 100, {1, 1}},
        // One step past the last of measure 1: step 16 folds onto step 6.
        {"3 ticks before a bar line", 1917, [](G& g) { g.m_cCutMuteDeadRthm7 = 1; }, {64, 67}, 100, {1, 1}},
        {"3 ticks before a bar line, step 0 only", 1917, none, {64, 67}, 100, {0, 0}},
        {"a note longer than eight units", 1920, none, {64, 67}, 961, {0, 0}},
        {"just eight units", 1920, none, {64, 67}, 960, {1, 1}},
        {"shorter than a quarter unit", 1920, none, {64, 67}, 29, {0, 0}},
        {"down strokes only, no strum set", 1920, [](G& g) { g.m_cCutMuteDeadMode = 1; }, {64, 67}, 100, {0, 0}},
        {"every verdict flipped", 1920, [](G& g) { g.m_dQedStrokeMuteRnd = 101; }, {64, 67}, 100, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LumoCutRun r;
        G& g = r.set.Stroke();
        g.m_dCutMuteDeadGrpTime = 120;
        g.m_cCutMuteDeadRthm1 = 1;
        // Applied after the common settings, so a case adds to them or overrides them.
        c.change(g);
        int next = 1;
        ASSERT_EQ(r.Go(CutChord(next, c.tick, c.keys, c.length), {233}), 0);
        EXPECT_EQ(Registers(r, next - 1, 6), c.layer);
    }
}

// Ticks 0 and 1920 are both step 0 of their measures and get the layer; tick 120 is step 1, which
// is not chosen. Two chords are taken, yet only one record appears, and it names note 1 of the
// first.
TEST(RuleSmithDataStrokeLumoCutRun, OnlyTheFirstChordTakenCarriesTheRecord)
{
    LumoCutRun r;
    G& g = r.set.Stroke();
    g.m_dCutMuteDeadGrpTime = 120;
    g.m_cCutMuteDeadRthm1 = 1;
    int next = 1;
    std::string notes = CutChord(next, 0, {64, 67});
    notes += CutChord(next, 120, {64, 67});
    notes += CutChord(next, 1920, {64, 67});
    ASSERT_EQ(r.Go(notes, {233}), 0);
    EXPECT_EQ(Registers(r, 6, 6), (std::vector<int>{1, 1, 0, 0, 1, 1}));
    const std::vector<std::string> records = r.Expressions("CutMuteDead");
    ASSERT_EQ(records.size(), 1u);
    EXPECT_NE(records[0].find("w1"), std::string::npos) << records[0];
}

TEST(RuleSmithDataStrokeLumoCutRun, TheMuteAndHarmonicsSetsWriteTheirLayers)
{
    struct Case {
        const char* name;
        std::initializer_list<int> sets;
        int layer;
        int bit10;
    };
    // Register 6 holds the layer, 2 for mute and 5 for harmonics; only the harmonics set also
    // raises bit 10 of register 4. In the last case both sets take the same chord, and the value
    // of the later one stays.
    const Case cases[] = {
        {"mute", {234}, 2, 0},
        {"harmonics, cut-muted", {235}, 5, kBit10},
        {"dead, then mute over it", {233, 234}, 2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LumoCutRun r;
        G& g = r.set.Stroke();
        // The unit is left at its initial value, which does not matter for the step: tick 0 is
        // step 0 with any unit. Steps of sets that a case does not run have no effect.
        g.m_cCutMuteDeadRthm1 = g.m_cCutMuteMuteRthm1 = g.m_cCutMuteHarmoRthm1 = 1;
        int next = 1;
        // Six keys, as many as the statements write to, so every note of the chord is expected to
        // change.
        ASSERT_EQ(r.Go(CutChord(next, 0, {60, 62, 64, 67, 69, 72}), c.sets), 0);
        EXPECT_EQ(Registers(r, 6, 6), std::vector<int>(6, c.layer));
        EXPECT_EQ(Registers(r, 6, 4, kBit10), std::vector<int>(6, c.bit10));
    }
}

// A step's value picks the action: 2 taps with key 113 and sets bit 26 of register 9 on the whole
// chord, other positive values tap with key 115 and leave the bit alone, and a negative value does
// nothing. Unlike sets 233 to 235, this set leaves register 6 at 0.
TEST(RuleSmithDataStrokeLumoCutRun, TapsOnTheChosenStepsSilenceTheChordOnStepsOfTwo)
{
    struct Case {
        const char* name;
        signed char step;
        const char* tap; // empty: none
        int bit26;
    };
    const Case cases[] = {
        {"value 1 taps", 1, "CQuarnExpCreNote(1{:w1},0,0,40,115,90)", 0},
        {"value 2 taps and silences", 2, "CQuarnExpCreNote(1{:w1},0,0,40,113,90)", kBit26},
        {"value 3 taps as 1", 3, "CQuarnExpCreNote(1{:w1},0,0,40,115,90)", 0},
        {"a negative value is not chosen", -1, "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LumoCutRun r;
        r.set.Stroke().m_cCutMuteTapRthm1 = c.step;
        int next = 1;
        // The highest note is first in order: its velocity is the tap's.
        const std::string velocities = analysis_test::SetRegisters("Key", {{67, 3, 90}, {64, 3, 40}});
        // Notes written lowest first, as a song lists a chord.
        ASSERT_EQ(r.Go(CutChord(next, 0, {60, 64, 67}), {0, 236}, velocities), 0);
        std::vector<std::string> taps;
        for (const std::string& e : r.run.eng.Expressions("Debug"))
            taps.push_back(e);
        // The whole list is compared, so a second tap for the same chord would fail too. An empty
        // tap text stands for an empty list, not for a list with one empty entry.
        EXPECT_EQ(taps, *c.tap ? std::vector<std::string>{c.tap} : std::vector<std::string>{});
        EXPECT_EQ(Registers(r, 3, 9, kBit26), std::vector<int>(3, c.bit26));
        EXPECT_EQ(Registers(r, 3, 6), std::vector<int>(3, 0)) << "no tune number";
    }

    // Set 266 erases the silenced chord, not the tap.
    LumoCutRun r;
    r.set.Stroke().m_cCutMuteTapRthm1 = 2;
    int next = 1;
    // Set 236 has to come before 266 in the list, since it is the one that marks the chord.
    // Exactly three deletions, one for each written note, show that the added tap is kept.
    ASSERT_EQ(r.Go(CutChord(next, 0, {60, 64, 67}), {236, 266}), 0);
    EXPECT_EQ(r.Expressions("Del"), (std::vector<std::string>{"CQuarnExpDel(1{:w1})", "CQuarnExpDel(1{:w2})",
                                                               "CQuarnExpDel(1{:w3})"}));
}

} // namespace
