// The Lumo strum noises on small parts: the rest strum after a chord (set
// 231), the strum before a chord after a rest (set 232) and the body strum
// on an accented chord (set 223).

#include "TimbreFixture.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

using namespace timbre_test;
using stroke_test::ConversionText;

namespace {

struct Note {
    int tick;
    int key;
    int length;
};

// The note lines of a part, numbered from 1.
std::string StrumNotes(std::initializer_list<Note> notes)
{
    std::string out;
    int no = 1;
    for (const Note& n : notes)
        out += NoteLine(no++, n.tick, n.key, n.length);
    return out;
}

TEST(RuleSmithDataTimbreStrum, AChordBeforeARestOrAtThePartsEndEndsWithARestStrum)
{
    const std::string notes = StrumNotes({
        // Straight into the next chord: no rest strum.
        {0, 52, 480}, {0, 56, 300}, {0, 59, 200},
        // A rest of two group times follows: a strum where the longest note
        // ends, 40 ticks long, 5 below that note's velocity, on key 103.
        {480, 52, 400}, {480, 56, 480}, {480, 59, 300},
        // The part's last chord: the strum no longer than its longest note.
        {1920, 52, 30}, {1920, 56, 20}, {1920, 59, 10},
    });
    LumoGuitar g;
    analysis_test::SongRun run;
    const std::string velocities = analysis_test::SetRegisters("Time", {{480, 3, 100}, {1920, 3, 90}});
    ASSERT_EQ(run.Go(notes, ConversionText(g.set, {114, 22, 127, 19, 0, 231}, velocities)), 0);
    EXPECT_EQ(Created(run.eng, "CQuarnExpCreNote"),
              (std::vector<std::string>{"CQuarnExpCreNote(1{:w5},0,480,40,103,95)",
                                        "CQuarnExpCreNote(1{:w7},0,30,30,103,85)"}));
}

// Sets 299 (below C6) and 55 (on a group-time point) as they would say for
// every note, and the part's mean velocity as set 108 leaves it on the
// part's first note.
std::string PreRestNeeds(const char* partMean)
{
    return ProbSet(299, "1") + ProbSet(55, "1") + ProbSet(108, partMean);
}

// The strum takes the notes' own velocities (64 in a work): 0.46 of the
// loudest plus 0.25 of the softest for a chord, 0.46 for a single note.
TEST(RuleSmithDataTimbreStrum, AChordLouderThanThePartAfterARestGetsAStrumHalfAGroupTimeBefore)
{
    const std::string notes = StrumNotes({
        {1920, 52, 480}, {1920, 56, 480}, {1920, 59, 480}, // the part's first chord
        {2400, 52, 480}, {2400, 56, 480},                  // no rest before it
        {3840, 60, 240},                                   // single notes after rests
        {5760, 60, 240},
    });
    struct Case {
        const char* name;
        const char* partMean;
        std::vector<std::string> created;
    };
    const Case cases[] = {
        {"louder than the part",
         "50",
         {"CQuarnExpCreNote(1{:w1},0,-240,40,110,45)", "CQuarnExpCreNote(1{:w6},0,-240,40,110,29)",
          "CQuarnExpCreNote(1{:w7},0,-240,40,110,29)"}},
        {"as loud as the part", "64", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LumoGuitar g;
        analysis_test::SongRun run;
        ASSERT_EQ(run.Go(notes, ConversionText(g.set, {114, 22, 127, 0, 232}, PreRestNeeds(c.partMean))), 0);
        // An up stroke takes the up key.
        EXPECT_EQ(Created(run.eng, "CQuarnExpCreNote"), c.created);
    }

    // A down stroke takes the down key.
    LumoGuitar down;
    analysis_test::SongRun run;
    ASSERT_EQ(run.Go(StrumNotes({{1920, 60, 240}}),
                          ConversionText(down.set, {114, 22, 127, 0, 232},
                                         PreRestNeeds("50") + analysis_test::SetRegisters("Key", {{60, 4, 2}}))),
              0);
    EXPECT_EQ(Created(run.eng, "CQuarnExpCreNote"),
              (std::vector<std::string>{"CQuarnExpCreNote(1{:w1},0,-240,40,104,29)"}));
}

TEST(RuleSmithDataTimbreStrum, AnEvenChordClearlyLouderThanThePartGetsABodyStrum)
{
    struct Case {
        const char* name;
        std::vector<int> velocities;
        const char* partMean;
        bool strum;
    };
    const Case cases[] = {
        {"louder than the part", {100, 100, 100}, "60", true},
        {"not 15 above the part", {100, 100, 100}, "85", false},
        {"one note stands out", {127, 60, 60}, "20", false},
        {"two notes only", {100, 100}, "20", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string notes;
        for (size_t i = 0; i < c.velocities.size(); ++i)
            notes += "w" + std::to_string(i + 1) + ":2/1/0, Note, " + std::to_string(52 + 4 * int(i)) + ", 480\n";
        std::string velocities = "\n#set:900\n#name:registers\n#dir:0\n";
        for (size_t i = 0; i < c.velocities.size(); ++i)
            velocities += "#func" + std::to_string(2 * i + 1) + ":CQuarnSrchValCmp( _thisEvnt.Key, " +
                          std::to_string(52 + 4 * int(i)) + ", 0, &_val" + std::to_string(i + 1) + ")\n#func" +
                          std::to_string(2 * i + 2) + ":CQuarnSrchPutNoteInfoType( _val" + std::to_string(i + 1) +
                          ", _thisEvnt, 3, " + std::to_string(c.velocities[i]) + ")\n";
        // A straight velocity curve: the strum is 0.9 of the three loudest
        // notes' mean, 80 ticks on key 111.
        LumoGuitar g;
        g.set.Lumo().m_bVeloCrvLinear = 1;
        const std::string sub24 = analysis_test::Generate(g.set, 24, true).text;
        analysis_test::SongRun run;
        ASSERT_EQ(run.Go(notes, ConversionText(g.set, {114, 22, 127, 0, 223},
                                               sub24 + velocities + ProbSet(108, c.partMean))),
                  0);
        const std::vector<std::string> created = Created(run.eng, "CQuarnExpCreNote");
        ASSERT_EQ(created.size(), c.strum ? 1u : 0u);
        if (c.strum)
            EXPECT_EQ(created[0], "CQuarnExpCreNote(1{:w1},0,0,80,111,90)");
    }
}

} // namespace
