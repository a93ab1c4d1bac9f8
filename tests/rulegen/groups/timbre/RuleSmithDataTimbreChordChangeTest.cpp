// The chord-change test of set 207 on small parts.

#include "TimbreFixture.h"

#include <gtest/gtest.h>

using namespace timbre_test;
using stroke_test::ConversionText;

namespace {

// Chords of 480 ticks, one a measure, from the given keys.
std::string Chords(std::initializer_list<std::initializer_list<int>> chords)
{
    std::string notes;
    int no = 1;
    int measure = 1;
    for (const auto& keys : chords) {
        for (int key : keys)
            notes += "w" + std::to_string(no++) + ":" + std::to_string(measure) + "/1/0, Note, " + std::to_string(key) +
                     ", 480\n";
        ++measure;
    }
    return notes;
}

TEST(RuleSmithDataTimbreChordChange, AChordChangesWhenAtMostOneOfItsTopPitchClassesSoundedBefore)
{
    LumoGuitar g;
    analysis_test::SongRun run;
    const std::string notes = Chords({
        {48, 60, 64, 67}, // C with a low C among its six longest
        {72, 76, 79},     // the same three pitch classes an octave up
        {62, 65, 69},     // none shared
        {62, 66, 71},     // one shared
        {62, 66, 71},     // repeated
        {62, 66, 69},     // two shared
        {50, 74},         // two notes only
    });
    ASSERT_EQ(run.Go(notes, ConversionText(g.set, {114, 22, 127, 207})), 0);
    struct Case {
        const char* name;
        DWORD head;
        double prob;
    };
    const Case cases[] = {
        {"the first chord", 1, 0},  {"moved by an octave", 5, 0}, {"nothing shared", 8, 1},
        {"one shared", 11, 1},      {"repeated", 14, 0},          {"two shared", 17, 0},
        {"a chord of two", 20, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(run.eng.Prob(c.head, 207), c.prob) << c.name;
    // Only chord heads.
    EXPECT_EQ(run.eng.Prob(9, 207), 0);
}

// The fourth to sixth strings' fret noise: three six-note chords a beat
// apart, the second changing the given number of its lowest notes.
TEST(RuleSmithDataTimbreChordChange, MoreChangedLowStringsSoundSofterNoises)
{
    struct Case {
        int changed;
        const char* velocity;
        std::vector<int> keys;
    };
    const Case cases[] = {
        {1, "90)", {122}},
        {2, "72)", {122, 121}},
        {3, "54)", {122, 121, 120}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.changed);
        std::vector<int> second = {64, 59, 55, 50, 45, 40};
        for (int i = 0; i < c.changed; ++i)
            second[size_t(3 + i)] += 2;
        std::string notes;
        int no = 1;
        int beat = 1;
        for (const std::vector<int>& chord : {std::vector<int>{64, 59, 55, 50, 45, 40}, second,
                                              std::vector<int>{64, 59, 55, 50, 45, 40}}) {
            for (int key : chord)
                notes += "w" + std::to_string(no++) + ":1/" + std::to_string(beat) + "/0, Note, " +
                         std::to_string(key) + ", 480\n";
            ++beat;
        }
        LumoGuitar g;
        ASSERT_EQ(g.set.Fingering().GenerateSub(8), 0);
        std::string extra = *g.set.Fingering().GetRuleText() + analysis_test::Generate(g.set, 10, true).text;
        // The song's loudest velocity, as set 132 leaves it.
        extra += "\n#set:901\n#name:loudest\n#dir:0\n#func1:CQuarnSrchPutGlobal( 4, 127)\n#prob:1\n";
        analysis_test::SongRun run;
        ASSERT_EQ(run.Go(notes, ConversionText(g.set, {0, 114, 22, 127, 19, 35, 205}, extra)), 0);
        const std::vector<std::string> created = Created(run.eng, "CQuarnExpCreNote");
        ASSERT_EQ(created.size(), c.keys.size());
        for (size_t i = 0; i < created.size(); ++i) {
            EXPECT_NE(created[i].find("1{:w7}"), std::string::npos) << created[i];
            EXPECT_NE(created[i].find("," + std::to_string(c.keys[i]) + "," + c.velocity), std::string::npos)
                << created[i];
        }
    }
}

} // namespace

namespace {

// At a chord change less than a bar after the previous chord, that chord's
// notes whose keys do not come back give up their last 40 ticks (for the
// noise in the cut); a key that comes back keeps its length.
TEST(RuleSmithDataTimbreChordChange, TheNotesOfThePreviousChordThatDoNotRecurAreCut)
{
    struct Case {
        const char* name;
        std::vector<int> next;
        std::vector<int> lengths; // of the first chord afterwards
        double prob;
    };
    const Case cases[] = {
        {"every key changes", {53, 57, 60}, {1260, 1260, 1260}, 3},
        {"the low key recurs", {52, 57, 60}, {1300, 1260, 1260}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string notes = "w1:1/1/0, Note, 52, 1300, 100\nw2:1/1/0, Note, 56, 1300, 100\n"
                            "w3:1/1/0, Note, 59, 1300, 100\n";
        for (size_t i = 0; i < c.next.size(); ++i)
            notes += "w" + std::to_string(4 + i) + ":1/4/0, Note, " + std::to_string(c.next[i]) + ", 480, 100\n";
        LumoGuitar g;
        // Set 207 sees a change at the second chord, set 35 no gap before it.
        const std::string extra = analysis_test::Generate(g.set, 10, true).text +
                                  "\n#set:207\n#name:given\n#dir:0\n"
                                  "#func1:CQuarnSrchValCmp( _thisEvnt.Time, 1440, 0, &_val1)\n#prob:_val1\n" +
                                  ProbSet(35, "1");
        analysis_test::SongRun run;
        ASSERT_EQ(run.Go(notes, ConversionText(g.set, {114, 22, 127, 0, 208}, extra)), 0);
        for (DWORD no = 1; no <= 3; ++no)
            EXPECT_EQ(run.eng.Reg(no, 1), c.lengths[no - 1]) << no;
        EXPECT_EQ(run.eng.Prob(4, 208), c.prob);
    }
}

} // namespace
