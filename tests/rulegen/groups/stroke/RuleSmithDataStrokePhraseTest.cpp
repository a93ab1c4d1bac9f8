// The phrase thinning (set 281) and the let-ring stretch (set 265): their
// statements and the lines their members reach, and what they do to a
// backing part when the engine runs them.

#include "rulegen/groups/stroke/GoldenPhraseMabikiText.h"
#include "rulegen/groups/stroke/StrokeFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>

using namespace stroke_test;

namespace {

// The statement lines that differ from those with the initial parameters,
// keyed by their number counted from 1.
std::map<size_t, std::string> ChangedLines(int setNo, const std::function<void(Linked&)>& change)
{
    Linked before;
    const Written plain = Generate(before.group, setNo);
    Linked l;
    change(l);
    const Written w = Generate(l.group, setNo);
    std::map<size_t, std::string> out;
    for (size_t i = 0; i < std::max(plain.lines.size(), w.lines.size()); ++i) {
        const std::string a = i < plain.lines.size() ? plain.lines[i] : "";
        const std::string b = i < w.lines.size() ? w.lines[i] : "";
        if (a != b)
            out[i + 1] = b;
    }
    return out;
}

TEST(RuleSmithDataStrokePhraseText, ThinningStatementsWithTheInitialParameters)
{
    Linked l;
    const Written w = Generate(l.group, 281);
    EXPECT_EQ(w.result, 0);
    EXPECT_EQ(w.no, 281);
    EXPECT_EQ(w.name, "PhraseMabiki");
    EXPECT_EQ(w.text.substr(0, 2), "\n\n");
    EXPECT_EQ(w.lines, LinesOf(kPhraseMabiki));
}

TEST(RuleSmithDataStrokePhraseText, EachThinningMemberReachesItsLine)
{
    // String 1's pattern values are lines 141 to 164, string 6's 261 to 284.
    std::map<size_t, std::string> allStruck, noneStruck, sixthAll;
    const int string1Vals[] = {106, 107, 108, 109, 110, 111, 112, 113, 114, 115, 116, 117,
                               118, 119, 120, 121, 426, 427, 428, 429, 430, 431, 432, 433};
    // The initial string 1 word 0xFCEF00: bits 8 to 11, 13 to 15 and 18 to 23.
    const ULONG initial = 0xFCEF00;
    for (int j = 0; j < 24; ++j) {
        const std::string val = "#val" + std::to_string(string1Vals[j]);
        if (initial >> j & 1)
            noneStruck[141 + j] = val + ":1";
        else
            allStruck[141 + j] = val + ":0";
    }
    // String 6's initial word 0xFFFE00 thins positions 0 to 8.
    const int string6Vals[] = {122, 123, 124, 125, 126, 127, 128, 129, 132};
    for (int j = 0; j < 9; ++j)
        sixthAll[261 + j] = "#val" + std::to_string(string6Vals[j]) + ":0";
    struct Case {
        const char* name;
        std::function<void(Linked&)> change;
        std::map<size_t, std::string> lines;
    };
    const Case cases[] = {
        {"mute switch", [](Linked& l) { l.group.m_bPhraseMabikiDelNoteSw = 0; }, {{4, "#val200:0"}}},
        {"lowest-string switch", [](Linked& l) { l.group.m_bPhraseMabikiLowstSw = 0; }, {{5, "#val206:0"}}},
        {"last-chord switch", [](Linked& l) { l.group.m_bPhraseMabikiLastChordSw = 1; }, {{6, "#val197:1"}}},
        {"a quarter unit", [](Linked& l) { l.group.m_dPhraseMabikiDiv = 0.25; }, {{7, "#val10:120"}}},
        {"a unit below one tick", [](Linked& l) { l.group.m_dPhraseMabikiDiv = 0; }, {{7, "#val10:0"}}},
        {"the group time", [](Linked& l) { l.common.m_ulCommonGrpTime = 240; }, {{7, "#val10:240"}}},
        {"tolerance", [](Linked& l) { l.common.m_dCommonDivBeat = 0.05; }, {{8, "#val150:_val10* 0.05"}}},
        {"a start stored as 255", [](Linked& l) { l.group.m_cPhraseMabikiStart = static_cast<signed char>(255); },
         {{139, "#val130:-1"}}},
        {"end", [](Linked& l) { l.group.m_cPhraseMabikiEnd = 15; }, {{140, "#val131:15"}}},
        {"string 1 struck everywhere", [](Linked& l) { l.group.m_ulPhraseMabikiRythmGen1 = 0xFFFFFF; }, allStruck},
        {"string 1 struck nowhere", [](Linked& l) { l.group.m_ulPhraseMabikiRythmGen1 = 0; }, noneStruck},
        {"bits above 23 are not read", [](Linked& l) { l.group.m_ulPhraseMabikiRythmGen1 = 0xFF000000 | initial; },
         {}},
        {"string 6 struck everywhere", [](Linked& l) { l.group.m_ulPhraseMabikiRythmGen6 = 0xFFFFFF; }, sixthAll},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ChangedLines(281, c.change), c.lines);
    }
}

TEST(RuleSmithDataStrokePhraseText, StretchStatementsAndTheLinesTheirMembersReach)
{
    Linked l;
    const Written w = Generate(l.group, 265);
    EXPECT_EQ(w.result, 0);
    EXPECT_EQ(w.name, "PhraseStretchGen");
    ASSERT_EQ(w.lines.size(), 86u);
    EXPECT_EQ(std::vector<std::string>(w.lines.begin(), w.lines.begin() + 8),
              (std::vector<std::string>{"#set:265", "#name:PhraseStretchGen", "#dir:0", "#val22:0", "#val69:4",
                                        "#val1:1920", "#func54:CQuarnSrchMstrTempo( _thisEvnt.Time, &_val71)",
                                        "#val4:_val69*(_val71/125)"}));
    EXPECT_EQ(w.lines[48], "#val49:(_val42*_val36)+(val43*_val37)+(val44*_val38)+(_val45*_val39)+(_val46*_val40)+"
                           "(val47*_val41)");
    EXPECT_EQ(w.lines[70], "#val27:(_val49*(_val16*_val28))+(1-_val49)*(1-_val30)");
    EXPECT_EQ(w.lines[85], "#func6:CQuarnSrchPutNoteInfo( _thisEvnt, 1, _val11)");

    struct Case {
        const char* name;
        std::function<void(Linked&)> change;
        std::map<size_t, std::string> lines;
    };
    const Case cases[] = {
        {"lowest string stretched", [](Linked& l) { l.group.m_cPhraseStretchGenHiGen = -3; }, {{4, "#val22:-3"}}},
        {"a gap of 4.9 ms is written as 4", [](Linked& l) { l.common.m_dCommonCnstGap = 4.9; }, {}},
        {"a gap of 12.5 ms", [](Linked& l) { l.common.m_dCommonCnstGap = 12.5; }, {{5, "#val69:12"}}},
        {"maximum length", [](Linked& l) { l.group.m_ulPhraseStretchGenMaxDur = 960; }, {{6, "#val1:960"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ChangedLines(265, c.change), c.lines);
    }
}

TEST(RuleSmithDataStrokePhraseText, WithoutACommonGroupNeitherIsWritten)
{
    for (int no : {281, 265}) {
        SCOPED_TRACE(no);
        G group;
        ASSERT_EQ(group.GenerateSet(266), 0);
        const std::string text = *group.GetRuleText();
        EXPECT_EQ(group.GenerateSet(no), 1);
        EXPECT_EQ(group.GetSetNo(), 266);
        EXPECT_EQ(*group.GetSetName(), "EraseNote");
        EXPECT_EQ(*group.GetRuleText(), text);
    }
}

// --- Runs -------------------------------------------------------------------

// Two chords of three notes, a quarter apart; chord 1 on the fifth to the
// third string, chord 2 on the third to the first. The thinning unit is a
// sixteenth (position 4 for chord 2), every string struck everywhere unless
// a case clears bit 4 of its pattern.
struct Thinning {
    StrokeRun r;
    G& g = r.set.Stroke();

    Thinning()
    {
        g.m_dPhraseMabikiDiv = 0.25;
        g.m_cPhraseMabikiStart = 0;
        g.m_cPhraseMabikiEnd = 23;
        g.m_bPhraseMabikiLastChordSw = 1;
        for (signed char s = 0; s < 6; ++s)
            g.SetPhraseMabikiRythmGen(s, 0xFFFFFF);
    }
    void Thin(signed char string) { g.SetPhraseMabikiRythmGen(string, 0xFFFFFF & ~(1u << 4)); }
    int Go(int chord2Low, const std::string& stops = std::string())
    {
        int next = 1;
        std::string notes = ChordAt(next, 0, {60, 64, 67}, 400);
        notes += ChordAt(next, 480, {chord2Low, 71, 76}, 400);
        const std::string strings =
            Frets({{60, 4, 0}, {64, 3, 0}, {67, 2, 0}, {69, 2, 0}, {71, 1, 0}, {76, 0, 0}});
        return r.Go(notes, {0, 281, 267}, strings + stops);
    }
    std::vector<int> Marks(int mask)
    {
        std::vector<int> out;
        for (DWORD no = 4; no <= 6; ++no)
            out.push_back(r.Reg(no, 9) & mask);
        return out;
    }
};

TEST(RuleSmithDataStrokePhraseRun, AThinnedStringIsTiedToTheSameKeyOrErased)
{
    struct Case {
        const char* name;
        int chord2Low;
        BOOL erase;
        std::vector<int> tied;
        std::vector<int> erased;
        std::vector<std::string> ties;
        double counted;
    };
    const Case cases[] = {
        {"the same key before it: tied", 67, 1, {kBit23, 0, 0}, {0, 0, 0},
         {"CQuarnExpArrayTie(2{:w3,:w4},1)"}, 1},
        {"another key: erased", 69, 1, {0, 0, 0}, {kBit26, 0, 0}, {}, 1},
        {"another key, mute switch off: struck", 69, 0, {0, 0, 0}, {0, 0, 0}, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Thinning t;
        t.g.m_bPhraseMabikiDelNoteSw = c.erase;
        t.Thin(2);
        ASSERT_EQ(t.Go(c.chord2Low), 0);
        EXPECT_EQ(t.Marks(kBit23), c.tied);
        EXPECT_EQ(t.Marks(kBit26), c.erased);
        EXPECT_EQ(t.r.Expressions("ArrayTie"), c.ties);
        EXPECT_EQ(t.r.Prob(4, 281), 1);
        EXPECT_EQ(t.r.Prob(1, 281), 0) << "chord 1 has no second-string note";
        EXPECT_EQ(t.r.Prob(4, 267), c.counted);
    }
}

// Set 261 as a stop point of the given probability on every chord head.
std::string StopPoints(int probability)
{
    return "\n#set:261\n#name:stops\n#dir:0\n#val1:_thisEvnt.Prob127\n#func1:CQuarnSrchBreak( _val1)\n#prob:" +
           std::to_string(probability) + "\n";
}

TEST(RuleSmithDataStrokePhraseRun, AtAStopPointNothingIsTied)
{
    struct Case {
        const char* name;
        int probability;
        int marks;
    };
    // Probability 2 (a cut mute and a chord change on one head) makes the
    // thinnable value -1: no tie, yet bit 23 is set, and the note is erased.
    const Case cases[] = {{"one reason", 1, kBit26}, {"both reasons", 2, kBit23 | kBit26}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Thinning t;
        t.Thin(2);
        ASSERT_EQ(t.Go(67, StopPoints(c.probability)), 0);
        EXPECT_EQ(t.Marks(kBit23 | kBit26), (std::vector<int>{c.marks, 0, 0}));
        EXPECT_EQ(t.r.Expressions("ArrayTie"), std::vector<std::string>{});
    }
}

TEST(RuleSmithDataStrokePhraseRun, AChordThatWouldLoseEveryNoteKeepsOne)
{
    struct Case {
        const char* name;
        std::initializer_list<signed char> thinned;
        std::vector<int> erased;
    };
    const Case cases[] = {
        // String 4 is missing: the third string is spared.
        {"strings 1 to 3 thinned", {0, 1, 2}, {0, kBit26, kBit26}},
        // Every pattern thins the position: the whole chord goes.
        {"every string thinned", {0, 1, 2, 3, 4, 5}, {kBit26, kBit26, kBit26}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Thinning t;
        for (signed char s : c.thinned)
            t.Thin(s);
        ASSERT_EQ(t.Go(69), 0);
        EXPECT_EQ(t.Marks(kBit26), c.erased);
        EXPECT_EQ(t.Marks(kBit23), std::vector<int>(3, 0));
    }
}

TEST(RuleSmithDataStrokePhraseRun, ALetRingStretchReachesTheNextNoteOnTheString)
{
    // A note on the sixth string at 0, 100 long, and the next one on that
    // string at next; a note on another string sounds in between, so no
    // rest follows the first. No gap.
    const std::string sixth = "\n#set:428\n#name:sixth\n#dir:0\n"
                              "#func1:CQuarnSrchValCmp( _thisEvnt.Key, 40, 0, &_val1)\n"
                              "#func2:CQuarnSrchBreak( _val1)\n#prob:1\n";
    struct Case {
        const char* name;
        int next;
        int length;
    };
    const Case cases[] = {
        {"to the next note", 500, 500},
        {"a stretch of 20 ticks is not worth it", 120, 100},
        {"a stretch of 31 ticks is", 131, 131},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StrokeRun r;
        r.set.Common().m_dCommonCnstGap = 0;
        int next = 1;
        std::string notes = ChordAt(next, 0, {40}, 100);
        notes += ChordAt(next, 50, {60}, 500);
        notes += ChordAt(next, c.next, {40}, 100);
        ASSERT_EQ(r.Go(notes, {0, 265}, sixth), 0);
        EXPECT_EQ(r.Reg(1, 1), c.length);
        EXPECT_EQ(r.Prob(1, 265), c.length != 100 ? 1 : 0);
    }
}

} // namespace
