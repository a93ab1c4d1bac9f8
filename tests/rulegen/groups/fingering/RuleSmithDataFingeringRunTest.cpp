// The Fingering sets run through the engine on small works: fingering
// sections, chord tests, strings and frets of single notes and chords, the
// string register before and after, the duration swaps, the choking figures
// and the strings after thinning.

#include "FingeringFixture.h"

#include <gtest/gtest.h>

using namespace fingering_test;
using analysis_test::SongRun;

namespace {

// The analysis the fingering sets read: note information, group time,
// chord and harmony lists, and the chord tests.
std::string Analysis(CRuleSmithParamSet& set) { return SetsText(set, {114, 22, 127, 162, 406, 409, 407, 403, 404}); }

// Notes one after the other, each a quarter note long, from beat 1.
std::string Melody(std::initializer_list<int> keys)
{
    std::string notes;
    int n = 0;
    for (int key : keys) {
        notes += "w" + std::to_string(n + 1) + ":" + std::to_string(n / 4 + 1) + "/" + std::to_string(n % 4 + 1) +
                 "/0, Note, " + std::to_string(key) + ", 480\n";
        ++n;
    }
    return notes;
}

TEST(RuleSmithDataFingeringRun, ASectionStartsAfterARestAtAWideRangeAtAChordAndAfterIt)
{
    struct Case {
        const char* name;
        std::string notes;
        std::vector<double> starts;
        std::vector<std::pair<int, int>> ranges;  // NoteInfo4/5 of each note
    };
    const Case cases[] = {
        {"a span of 29 stays one section", Melody({60, 41, 70, 65}), {1, 0, 0, 0}, {{41, 70}, {0, 0}, {0, 0}, {0, 0}}},
        // Read from the end, the note that widens the range to 30 starts a
        // section of the notes from there on.
        {"a span of 30 starts a second section", Melody({60, 40, 70, 65}), {1, 1, 0, 0},
         {{60, 60}, {40, 70}, {0, 0}, {0, 0}}},
        {"a rest of a quarter note", "w1:1/1/0, Note, 60, 480\nw2:1/2/0, Note, 62, 240\nw3:1/3/0, Note, 64, 480\n",
         {1, 0, 1}, {{60, 62}, {0, 0}, {64, 64}}},
        {"a rest shorter than a quarter of the group time",
         "w1:1/1/0, Note, 60, 480\nw2:1/2/0, Note, 62, 420\nw3:1/3/0, Note, 64, 480\n", {1, 0, 0},
         {{60, 64}, {0, 0}, {0, 0}}},
        {"one note", Melody({55}), {1}, {{55, 55}}},
        {"a chord, and a single note after it",
         "w1:1/1/0, Note, 60, 480\nw2:1/2/0, Note, 62, 480\nw3:1/2/0, Note, 65, 480\nw4:1/3/0, Note, 67, 480\n"
         "w5:1/4/0, Note, 69, 480\n",
         {1, 1, 0, 1, 0},
         {{60, 60}, {62, 65}, {0, 0}, {67, 69}, {0, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CRuleSmithParamSet set;
        SongRun r;
        ASSERT_EQ(r.Go(c.notes, RuleHead(set) + Analysis(set) + SetsText(set, {401})), 0);
        for (DWORD n = 1; n <= c.starts.size(); ++n) {
            EXPECT_EQ(r.eng.Prob(n, 401), c.starts[n - 1]) << "w" << n;
            EXPECT_EQ(r.eng.Reg(n, 4), c.ranges[n - 1].first) << "w" << n;
            EXPECT_EQ(r.eng.Reg(n, 5), c.ranges[n - 1].second) << "w" << n;
        }
    }
}

TEST(RuleSmithDataFingeringRun, ChordTestsTellStruckChordsFromNotesSoundingTogether)
{
    // A chord of three struck together, a single note, then a long note
    // that a later one sounds into.
    const std::string notes = "w1:1/1/0, Note, 64, 400\nw2:1/1/0, Note, 60, 400\nw3:1/1/0, Note, 67, 400\n"
                              "w4:1/2/0, Note, 62, 400\n"
                              "w5:1/3/0, Note, 57, 900\nw6:1/4/0, Note, 69, 400\n";
    CRuleSmithParamSet set;
    SongRun r;
    ASSERT_EQ(r.Go(notes, RuleHead(set) + Analysis(set)), 0);
    struct Expected {
        double first, later, any, together;
    };
    const Expected expected[] = {{1, 0, 1, 1}, {0, 1, 1, 1}, {0, 1, 1, 1}, {0, 0, 0, 0}, {0, 0, 1, 1}, {0, 0, 1, 1}};
    for (DWORD n = 1; n <= 6; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(r.eng.Prob(n, 403), expected[n - 1].first);
        EXPECT_EQ(r.eng.Prob(n, 407), expected[n - 1].later);
        EXPECT_EQ(r.eng.Prob(n, 404), expected[n - 1].any);
        EXPECT_EQ(r.eng.Prob(n, 409), expected[n - 1].together);
    }
    // The struck chord's lowest and highest key on its first note.
    EXPECT_EQ(r.eng.Reg(1, 4), 60);
    EXPECT_EQ(r.eng.Reg(1, 5), 67);
    EXPECT_EQ(r.eng.Reg(2, 4), 0);
    // Set 406: the next note sounds with this one beyond the chord tolerance.
    EXPECT_EQ(r.eng.Prob(5, 406), 1);
    EXPECT_EQ(r.eng.Prob(4, 406), 0);
}

TEST(RuleSmithDataFingeringRun, SingleNotesTakeOneHandPositionPerSection)
{
    struct Case {
        const char* name;
        std::initializer_list<int> keys;
        int count;
        std::vector<Fingered> fingered;
    };
    const Case cases[] = {
        {"keys 50 to 57", {50, 55, 57}, 6, {{3, 0}, {2, 0}, {2, 2}}},
        {"keys 40 to 47", {40, 47}, 6, {{5, 0}, {4, 2}}},
        {"keys 60 to 67, shifted four strings up", {60, 67}, 6, {{1, 1}, {0, 3}}},
        {"a four-string bass", {28, 35}, 4, {{3, 0}, {2, 2}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CRuleSmithParamSet set;
        if (c.count == 4) {
            CRuleSmithDataFingering& g = set.Fingering();
            g.m_cFngrGenNum = 4;
            g.m_cFngrOpenGenKey1 = 43;
            g.m_cFngrOpenGenKey2 = 38;
            g.m_cFngrOpenGenKey3 = 33;
            g.m_cFngrOpenGenKey4 = 28;
        }
        SongRun r;
        ASSERT_EQ(r.Go(Melody(c.keys), RuleHead(set) + Analysis(set) + SetsText(set, {414, 401, 402})), 0);
        for (DWORD n = 1; n <= c.fingered.size(); ++n) {
            EXPECT_EQ(FingeringOf(r.eng, n), c.fingered[n - 1]) << "w" << n;
            EXPECT_EQ(r.eng.Prob(n, 402), 1) << "w" << n;
        }
    }
}

// The chord sets in the order of the rule text, after the single notes.
std::string ChordRule(CRuleSmithParamSet& set, const std::string& beforeChords = "")
{
    return RuleHead(set) + Analysis(set) + SetsText(set, {414, 401, 402}) + beforeChords +
           SetsText(set, {412, 415, 416, 405});
}

TEST(RuleSmithDataFingeringRun, AChordIsLaidOntoFreeStringsFromItsTopNoteDown)
{
    // Three notes struck together and nothing after them: fingered once,
    // at the last of them.
    {
        CRuleSmithParamSet set;
        SongRun r;
        ASSERT_EQ(r.Go("w1:1/1/0, Note, 60, 480\nw2:1/1/0, Note, 64, 480\nw3:1/1/0, Note, 67, 480\n", ChordRule(set)),
                  0);
        EXPECT_EQ(FingeringOf(r.eng, 3), (Fingered{0, 3}));
        EXPECT_EQ(FingeringOf(r.eng, 2), (Fingered{1, 5}));
        EXPECT_EQ(FingeringOf(r.eng, 1), (Fingered{2, 5}));
        EXPECT_EQ(r.eng.Prob(3, 405), 1);
        EXPECT_EQ(r.eng.Prob(2, 405), 0);
        EXPECT_EQ(r.eng.Prob(1, 405), 0);
        EXPECT_EQ(r.eng.Prob(2, 402), 0) << "chord notes are left to the chord fingering";
    }
    // A note that already holds string 2 at fret 9 stays; the others are
    // laid around it from that hand position.
    {
        CRuleSmithParamSet set;
        SongRun r;
        const std::string fix = EveryNote(900, "#func1:CQuarnSrchValCmp( _thisEvnt.Key, 64, 0, &_val1)\n"
                                               "#func2:CQuarnSrchPutGenType( _val1, _thisEvnt, 2)\n"
                                               "#func3:CQuarnSrchPutPosType( _val1, _thisEvnt, 9)\n");
        ASSERT_EQ(r.Go("w1:1/1/0, Note, 60, 480\nw2:1/1/0, Note, 64, 480\nw3:1/1/0, Note, 67, 480\n",
                       ChordRule(set, fix)),
                  0);
        EXPECT_EQ(FingeringOf(r.eng, 3), (Fingered{1, 8}));
        EXPECT_EQ(FingeringOf(r.eng, 2), (Fingered{2, 9}));
        EXPECT_EQ(FingeringOf(r.eng, 1), (Fingered{3, 10}));
    }
    // Of a cluster of seven only the six highest are fingered.
    {
        CRuleSmithParamSet set;
        SongRun r;
        std::string notes;
        int n = 1;
        for (int key : {40, 45, 50, 55, 59, 64, 69})
            notes += "w" + std::to_string(n++) + ":1/1/0, Note, " + std::to_string(key) + ", 480\n";
        ASSERT_EQ(r.Go(notes, ChordRule(set)), 0);
        EXPECT_EQ(FingeringOf(r.eng, 1).gen, 40);
        for (DWORD k = 2; k <= 7; ++k)
            EXPECT_LT(FingeringOf(r.eng, k).gen, 6) << "w" << k;
    }
}

TEST(RuleSmithDataFingeringRun, TheStringRegisterIsClearedCheckedAndCountedOnTheInstrumentsStrings)
{
    struct Case {
        const char* name;
        int count;
        BOOL merge;
        std::vector<int> given;  // string values put on w1..w4 before the checks
        std::vector<int> after;
        double prob410;
    };
    const Case cases[] = {
        {"six strings", 6, 0, {40, 5, 1, 7}, {5, 5, 1, 5}, 0},
        {"four strings", 4, 0, {40, 5, 1, 3}, {3, 3, 0, 1}, 2},
        {"merged onto the first string", 6, 1, {40, 5, 1, 3}, {0, 0, 0, 0}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CRuleSmithParamSet set;
        set.Fingering().m_cFngrGenNum = static_cast<signed char>(c.count);
        std::string give = "#func1:CQuarnSrchGetNoteInfo( _thisEvnt, 2, &_val1)\n";
        const int keys[] = {60, 62, 64, 65};
        for (int i = 0; i < 4; ++i)
            give += "#func" + std::to_string(2 + 2 * i) + ":CQuarnSrchValCmp( _val1, " + std::to_string(keys[i]) +
                    ", 0, &_val" + std::to_string(2 + i) + ")\n#func" + std::to_string(3 + 2 * i) +
                    ":CQuarnSrchPutGenType( _val" + std::to_string(2 + i) + ", _thisEvnt, " +
                    std::to_string(c.given[size_t(i)]) + ")\n";
        std::string rule = RuleHead(set) + SetsText(set, {114, 414}) + EveryNote(900, give) + SetsText(set, {417, 410});
        if (c.merge)
            rule += SetsText(set, {411});
        SongRun r;
        ASSERT_EQ(r.Go(Melody({60, 62, 64, 65}), rule), 0);
        for (DWORD n = 1; n <= 4; ++n) {
            EXPECT_EQ(FingeringOf(r.eng, n).gen, c.after[n - 1]) << "w" << n;
            EXPECT_EQ(r.eng.Prob(n, 410), c.prob410) << "w" << n;
        }
        EXPECT_EQ(r.eng.Prob(1, 417), 1);
        EXPECT_EQ(r.eng.Prob(3, 417), 0);
    }
    // Every note starts without a string.
    CRuleSmithParamSet set;
    SongRun r;
    ASSERT_EQ(r.Go(Melody({60, 30}), RuleHead(set) + SetsText(set, {414})), 0);
    EXPECT_EQ(FingeringOf(r.eng, 1).gen, 40);
    EXPECT_EQ(FingeringOf(r.eng, 2).gen, 40);
}

TEST(RuleSmithDataFingeringRun, DurationSwapsExchangeTheLengthWithNoteInfoRegister1InPairs)
{
    // Register 1 of the second note holds a planned length of 120.
    const std::string plan = EveryNote(900, "#func1:CQuarnSrchValCmp( _thisEvnt.Key, 62, 0, &_val1)\n"
                                            "#func2:CQuarnSrchPutNoteInfoType( _val1, _thisEvnt, 1, 120)\n");
    struct Case {
        std::initializer_list<int> swaps;
        int duration;
        int reg1;
    };
    // 140 and 151 are the same set: both in a row swap twice.
    for (const Case& c : {Case{{140}, 120, 240}, Case{{140, 141}, 240, 120}, Case{{151}, 120, 240},
                          Case{{151, 152}, 240, 120}, Case{{140, 151}, 240, 120}}) {
        CRuleSmithParamSet set;
        SongRun r;
        ASSERT_EQ(r.Go("w1:1/1/0, Note, 60, 240\nw2:1/2/0, Note, 62, 240\n",
                       RuleHead(set) + SetsText(set, {114}) + plan + SetsText(set, c.swaps)),
                  0);
        EXPECT_EQ(r.eng.Evnt(2)->GetGateTime(), c.duration);
        EXPECT_EQ(r.eng.Reg(2, 1), c.reg1);
        EXPECT_EQ(r.eng.Evnt(1)->GetGateTime(), 240);
    }
}

// Strings and frets on every note: string value gen at fret pos, with the
// listed notes (by key) on other strings and frets.
std::string Strings(int gen, int pos, std::initializer_list<std::tuple<int, int, int>> others = {})
{
    std::string lines = "#func1:CQuarnSrchPutGen( _thisEvnt, " + std::to_string(gen) +
                        ")\n#func2:CQuarnSrchPutPos( _thisEvnt, " + std::to_string(pos) + ")\n";
    int f = 3;
    for (const auto& [key, g, p] : others) {
        const std::string cond = "_val" + std::to_string(f);
        lines += "#func" + std::to_string(f) + ":CQuarnSrchValCmp( _thisEvnt.Key, " + std::to_string(key) + ", 0, &" +
                 cond + ")\n";
        lines += "#func" + std::to_string(f + 1) + ":CQuarnSrchPutGenType( " + cond + ", _thisEvnt, " +
                 std::to_string(g) + ")\n";
        lines += "#func" + std::to_string(f + 2) + ":CQuarnSrchPutPosType( " + cond + ", _thisEvnt, " +
                 std::to_string(p) + ")\n";
        f += 3;
    }
    return EveryNote(900, lines);
}

TEST(RuleSmithDataFingeringRun, ChokingFiguresMoveOneNoteToTheNextLowerString)
{
    struct Case {
        const char* name;
        int setNo;
        std::string notes;
        std::string strings;
        std::vector<int> gens;
    };
    // Close together, and a note after them so that the last of them is
    // close to a next one.
    const std::string close = "w1:1/1/0, Note, %1, 240\nw2:1/1/240, Note, %2, 240\nw3:1/2/0, Note, %3, 240\n"
                              "w4:1/2/240, Note, 80, 240\n";
    auto figure = [&](int a, int b, int c) {
        std::string s = close;
        s.replace(s.find("%1"), 2, std::to_string(a));
        s.replace(s.find("%2"), 2, std::to_string(b));
        s.replace(s.find("%3"), 2, std::to_string(c));
        return s;
    };
    const Case cases[] = {
        {"a repeated note and one two above", 420, figure(60, 60, 62), Strings(1, 5), {2, 1, 1}},
        {"three above", 420, figure(60, 60, 63), Strings(1, 5), {1, 1, 1}},
        {"on the fourth string", 420, figure(60, 60, 62), Strings(3, 5), {3, 3, 3}},
        {"an open first note", 420, figure(60, 60, 62), Strings(1, 0), {1, 1, 1}},
        {"two below at the same fret on a lower string", 421, figure(62, 62, 60), Strings(1, 5, {{60, 2, 5}}),
         {1, 2, 2}},
        {"two below on the same string", 421, figure(62, 62, 60), Strings(1, 5), {1, 1, 1}},
        {"a lower note and a higher one repeated", 422, figure(55, 60, 60), Strings(4, 2), {4, 4, 5}},
        {"a higher note first", 422, figure(64, 60, 60), Strings(4, 2), {4, 4, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CRuleSmithParamSet set;
        SongRun r;
        const std::string rule =
            RuleHead(set) + SetsText(set, {114, 22, 127, 34, 35, 19}) + c.strings + SetsText(set, {c.setNo});
        ASSERT_EQ(r.Go(c.notes, rule), 0);
        for (DWORD n = 1; n <= 3; ++n)
            EXPECT_EQ(FingeringOf(r.eng, n).gen, c.gens[n - 1]) << "w" << n;
        // A moved note keeps its fret.
        if (c.setNo == 420 && c.gens[0] == 2)
            EXPECT_EQ(FingeringOf(r.eng, 1).pos, 5);
    }
}

TEST(RuleSmithDataFingeringRun, StringsAfterThinningCountOnlyTheNotesThinningKeeps)
{
    // w3 is on string value 2 and thinned out.
    const std::string thin = EveryNote(901, "#func1:CQuarnSrchValCmp( _thisEvnt.Key, 64, 0, &_val1)\n"
                                            "#func2:CQuarnSrchPutNoteInfoBitType( _val1, _thisEvnt, 9, 26, 1)\n");
    CRuleSmithParamSet set;
    SongRun r;
    const std::string rule = RuleHead(set) + SetsText(set, {114}) +
                             Strings(0, 0, {{62, 2, 3}, {64, 2, 5}, {65, 5, 0}}) + thin +
                             SetsText(set, {423, 424, 425, 426, 427, 428});
    ASSERT_EQ(r.Go(Melody({60, 62, 64, 65}), rule), 0);
    const std::vector<std::vector<double>> expected = {
        {1, 0, 0, 0, 0, 0}, {0, 0, 1, 0, 0, 0}, {0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 1}};
    for (DWORD n = 1; n <= 4; ++n)
        for (int k = 0; k < 6; ++k)
            EXPECT_EQ(r.eng.Prob(n, 423 + k), expected[n - 1][size_t(k)]) << "w" << n << " set " << 423 + k;
}

} // namespace
