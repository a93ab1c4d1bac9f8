// The dead note after a single note (set 227) and the index finger's strum
// noise (set 209): their statements and their runs on small parts.

#include "TimbreFixture.h"

#include <gtest/gtest.h>

using namespace timbre_test;
using stroke_test::ConversionText;

namespace {

// Checks the rule text only; the next test runs it. The two members get values that can be found
// again in the lines.
TEST(RuleSmithDataTimbreNoteSets, TheDeadNoteSetWritesItsMembersIntoItsLines)
{
    LumoGuitar g;
    g.Timbre().m_ulSingleDeadDur = 55;
    g.Timbre().m_cSingleDeadVelo = -3;
    const Written w = Generate(g.Timbre(), 227);
    EXPECT_EQ(w.result, 0);
    EXPECT_EQ(w.no, 227);
    EXPECT_EQ(w.name, "SingleDead");
    ASSERT_GE(w.lines.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(w.lines.begin(), w.lines.begin() + 3),
              (std::vector<std::string>{"#set:227", "#name:SingleDead", "#dir:0"}));
    EXPECT_TRUE(Has(w, "#val6:55"));
    EXPECT_TRUE(Has(w, "#val8:-3"));
    // The arguments after the note are the start offset, the length, the key and the velocity, as
    // the run below shows with 160, 40, 60 and 61. The length is therefore the _val6 that
    // m_ulSingleDeadDur fills.
    EXPECT_TRUE(Has(w, "#exp1:CQuarnExpCreNote( 1{_thisEvnt}, 0, _val9, _val6, _val10, _val8)"));
    // A search from the end limited to position 0 is a test for the beginning of the text: the set
    // must open with two line breaks.
    EXPECT_EQ(w.text.rfind("\n\n#set:227\n", 0), 0u);
}

TEST(RuleSmithDataTimbreNoteSets, ASingleNoteBeforeARestEndsInADeadNoteOfItsKey)
{
    LumoGuitar g;
    // A 200-tick note, a rest, a chord of two, a rest, a 100-tick note.
    const std::string notes = "w1:1/1/0, Note, 60, 200\n"
                              "w2:2/1/0, Note, 62, 400\n"
                              "w3:2/1/0, Note, 66, 400\n"
                              "w4:3/1/0, Note, 64, 100\n";
    analysis_test::SongRun run;
    ASSERT_EQ(run.Go(notes, ConversionText(g.set, {114, 22, 127, 19, 36, 227})), 0);
    // Register 1 holds the length. The 200-tick note gives up its last 40 ticks and the dead note
    // starts at 160 for 40, so the two together still end at 200.
    EXPECT_EQ(run.eng.Reg(1, 1), 160);
    // The two notes of the chord are followed by a rest as well, but they are not single, so
    // nothing is cut.
    EXPECT_EQ(run.eng.Reg(2, 1), 400);
    EXPECT_EQ(run.eng.Reg(4, 1), 100);
    EXPECT_EQ(Created(run.eng, "CQuarnExpCreNote"),
              (std::vector<std::string>{"CQuarnExpCreNote(1{:w1},0,160,40,60,61)"}));
}

TEST(RuleSmithDataTimbreNoteSets, TheIndexFingerNoiseFollowsTheNotesLengthAndVelocity)
{
    struct Case {
        const char* name;
        int duration;
        int velocity;
        int layer;
        std::vector<std::string> created;
    };
    // The noise lasts as long as the note but at most 40 ticks: 20 stays 20, 300 becomes 40. The
    // velocities fit a factor of 0.6, with 100 giving 60 and 127 giving 76, and velocity 1 still
    // gives 1 and not 0.
    const Case cases[] = {
        {"a short note", 20, 100, 0, {"CQuarnExpCreNote(1{:w1},0,0,20,106,60)"}},
        {"a long note", 300, 100, 0, {"CQuarnExpCreNote(1{:w1},0,0,40,106,60)"}},
        {"a loud note", 300, 127, 0, {"CQuarnExpCreNote(1{:w1},0,0,40,106,76)"}},
        {"a soft note", 300, 1, 0, {"CQuarnExpCreNote(1{:w1},0,0,40,106,1)"}},
        {"a note on the mute layer", 300, 100, 2, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LumoGuitar g;
        // Registers 3 and 6 carry the velocity and the layer. Set 220 is replaced by one that
        // marks every note, so only the rules of set 209 decide the result.
        const std::string registers =
            analysis_test::SetRegisters("Key", {{60, 3, c.velocity}, {60, 6, c.layer}}) + "#prob:1\n";
        analysis_test::SongRun run;
        ASSERT_EQ(run.Go("w1:1/1/0, Note, 60, " + std::to_string(c.duration) + "\n",
                         ConversionText(g.set, {114, 0, 209}, registers + ProbSet(220, "1"))),
                  0);
        EXPECT_EQ(Created(run.eng, "CQuarnExpCreNote"), c.created);
    }
    // A factor that lifts the velocity past 127 is held there.
    LumoGuitar g;
    // 100 times 2.0 would be 200.
    g.Timbre().m_dIndexFingerStrumVeloMul = 2.0;
    analysis_test::SongRun run;
    ASSERT_EQ(run.Go("w1:1/1/0, Note, 60, 300\n",
                     ConversionText(g.set, {114, 0, 209},
                                    analysis_test::SetRegisters("Key", {{60, 3, 100}}) + ProbSet(220, "1"))),
              0);
    EXPECT_EQ(Created(run.eng, "CQuarnExpCreNote"), (std::vector<std::string>{"CQuarnExpCreNote(1{:w1},0,0,40,106,127)"}));
}

// Sets 277 and 278 as the arpeggio sets leave them: every note inside the
// arpeggio, and its first note at the part's start.
std::string OneArpeggio()
{
    // Only a note at tick 0 counts as the arpeggio's first, so the parts that use this must start
    // there with a single note.
    return ProbSet(277, "1") +
           "\n#set:278\n#name:first\n#dir:0\n#func1:CQuarnSrchValCmp( _thisEvnt.Time, 0, 0, &_val1)\n"
           "#prob:_val1\n";
}

TEST(RuleSmithDataTimbreNoteSets, TheIndexFingerPlaysTheThirdKeyOfTheArpeggioOrTheSecondWithNothingBelow)
{
    struct Case {
        const char* name;
        std::vector<int> keys;
        std::vector<int> marked;
    };
    // Keys are counted from the top. With 67, 64, 60 and 55 the third is 60, which has a key below
    // it, so notes 2 and 6 are marked. With 67, 64 and 60 nothing lies below the third, so it is
    // the second, 64. In the last case notes 2, 3 and 5 are 64, but 3 directly follows a marked
    // note and is left out.
    const Case cases[] = {
        {"three keys", {60, 64, 67, 64, 60, 64, 67, 64}, {2, 4, 6, 8}},
        {"four keys", {55, 60, 64, 67, 64, 60, 64, 67}, {2, 6}},
        {"never twice in a row", {67, 64, 64, 60, 64}, {2, 5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string notes;
        // Four notes a beat, 120 ticks apart: index 5 becomes position 1/2/120. At 100 ticks each,
        // no note overlaps the next.
        for (size_t i = 0; i < c.keys.size(); ++i)
            notes += "w" + std::to_string(i + 1) + ":1/" + std::to_string(1 + i / 4) + "/" +
                     std::to_string(i % 4 * 120) + ", Note, " + std::to_string(c.keys[i]) + ", 100\n";
        LumoGuitar g;
        analysis_test::SongRun run;
        ASSERT_EQ(run.Go(notes, ConversionText(g.set, {114, 22, 127, 0, 220}, OneArpeggio())), 0);
        std::vector<int> marked;
        for (size_t i = 0; i < c.keys.size(); ++i)
            if (run.eng.Prob(DWORD(i + 1), 220) > 0)
                marked.push_back(int(i + 1));
        EXPECT_EQ(marked, c.marked);
    }
}

TEST(RuleSmithDataTimbreNoteSets, AChordWhoseNotesAreAllTiedGetsNoStrum)
{
    const std::string chord = "w1:1/1/0, Note, 52, 480\nw2:1/1/0, Note, 55, 480\nw3:1/1/0, Note, 59, 480\n";
    for (const bool tied : {false, true}) {
        SCOPED_TRACE(tied ? "tied" : "played");
        LumoGuitar g;
        // The extra set is there in both runs and only the value of the tie bit, bit 23 of
        // register 9, changes. The played run shows that the chord gets a strum at all; without it
        // an empty result would prove nothing.
        const std::string ties = "\n#set:900\n#name:ties\n#dir:0\n#func1:CQuarnSrchPutNoteInfoBitType( " +
                                 std::string(tied ? "1" : "0") + ", _thisEvnt, 9, 23, 1)\n#prob:1\n";
        analysis_test::SongRun run;
        ASSERT_EQ(run.Go(chord, ConversionText(g.set, {114, 22, 127, 0, 230}, ties)), 0);
        const std::vector<std::string> created = Created(run.eng, "CQuarnExpCreNote");
        // Has to stop the test on a wrong count, as the first entry is read below.
        ASSERT_EQ(created.size(), tied ? 0u : 1u);
        if (!tied)
            EXPECT_EQ(created[0].rfind("CQuarnExpCreNote(1{:w1},0,0,", 0), 0u) << created[0];
    }
}

TEST(RuleSmithDataTimbreNoteSets, NoNoiseWhereSet220DidNotMarkTheNote)
{
    LumoGuitar g;
    analysis_test::SongRun run;
    // The long note of the earlier test, which gets its noise when set 220 marks it; here that set
    // gives 0.
    ASSERT_EQ(run.Go("w1:1/1/0, Note, 60, 300\n", ConversionText(g.set, {114, 0, 209}, ProbSet(220, "0"))), 0);
    EXPECT_TRUE(Created(run.eng, "CQuarnExpCreNote").empty());
}

} // namespace
