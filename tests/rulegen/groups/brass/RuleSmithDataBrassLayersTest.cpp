// The Brass sets that work on the layers other sets chose: their text, and
// runs through the engine on small works.

#include "BrassFixture.h"
#include "GoldenBrassText.h"

#include "rulegen/groups/strings/StringsFixture.h"

#include <gtest/gtest.h>

using brass_test::WriteBrass;
using strings_test::StringsRun;
using strings_test::Write;
using strings_test::Written;
using analysis_test::RuleText;
using analysis_test::Work;

namespace {

// Compares the text of two sets with its golden sections, then runs sets 221 and 459 through the
// engine behind the rule texts they are given to work on. The runs read the outcome back from a
// note's registers or from the expressions the engine collected. Each case builds its own
// parameter set and engine run, so nothing carries over from one case to the next.
TEST(RuleSmithDataBrassLayers, TheGrowlAndFilterSetsWriteTheirStatementsInEveryCategory)
{
    const auto golden = analysis_test::ReadGoldenSections(brass_test::GoldenBrassText());
    // An empty golden text would leave the inner loop nothing to compare, and the test would pass
    // without checking anything.
    ASSERT_EQ(golden.size(), 2u);
    for (int category : {0, 2, 3, 4, 5}) {
        for (const auto& [key, lines] : golden) {
            SCOPED_TRACE(testing::Message() << key << " category " << category);
            CRuleSmithParamSet set;
            set.m_iCategory = category;
            // The voice mode changes along with the category, and the same golden lines must still
            // come out.
            set.Brass().m_cLumoBrass = static_cast<signed char>(category);
            const Written w = WriteBrass(set.Brass(), std::stoi(key));
            EXPECT_EQ(w.result, 0);
            EXPECT_EQ(w.lines, lines);
            EXPECT_EQ(w.text.substr(0, 2), "\n\n");
            EXPECT_EQ(w.no, std::stoi(key));
            // Skips the six characters of "#name:" on the section's second line.
            EXPECT_EQ(w.name, lines[1].substr(6));
        }
    }
}

// A sax part on the growl set: what set 199 and the falls sets would leave
// is absent, so only length, spacing and harmony decide.
TEST(RuleSmithDataBrassLayers, ALongSaxNoteGrowls)
{
    struct Case {
        const char* what;
        double tempo;
        std::string notes;
        bool growl;
    };
    // The lower limit follows time rather than ticks: at 480 ticks a beat, 191 ticks at tempo 120
    // and 96 at tempo 60 both last about 200 ms.
    const Case cases[] = {
        {"190 ticks at tempo 120", 120, "w1:1/1/0, Note, 60, 190\n", false},
        {"191 ticks at tempo 120", 120, "w1:1/1/0, Note, 60, 191\n", true},
        {"95 ticks at tempo 60", 60, "w1:1/1/0, Note, 60, 95\n", false},
        {"96 ticks at tempo 60", 60, "w1:1/1/0, Note, 60, 96\n", true},
        {"916 ticks in 4/4", 120, "w1:1/1/0, Note, 60, 916\n", true},
        {"917 ticks in 4/4", 120, "w1:1/1/0, Note, 60, 917\n", false},
        {"the next chord too close", 120, "w1:1/1/0, Note, 60, 300\nw2:1/1/300, Note, 62, 300\n", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CRuleSmithParamSet set;
        set.m_iCategory = 4;
        StringsRun r(c.tempo);
        const std::string rule = RuleText(set, {114, 127, 22}) + WriteBrass(set.Brass(), 221).text;
        ASSERT_EQ(r.eng.Load(Work(c.notes), rule), 0);
        ASSERT_EQ(r.eng.RunAll(), 0);
        // Register 6 is the note's layer, 4 being the growl.
        EXPECT_EQ(r.eng.Reg(1, 6), c.growl ? 4 : 0);
    }
}

TEST(RuleSmithDataBrassLayers, ALongSoftNoteIntoALoudOneDipsTheFilter)
{
    struct Case {
        const char* what;
        int pLength;
        int fLength;
        const char* dip;  // empty: none
    };
    // The dip ends after 240 ticks or with the f note if that is shorter: 300 ticks give 240, 150
    // give 150.
    const Case cases[] = {
        {"p note of 120 ticks", 120, 300, "CQuarnExpStresContCcNoteCrv(1{:w2},15,74,0,240,-25,0,3,10)"},
        {"p note of 119 ticks", 119, 300, ""},
        {"f note of 150 ticks", 200, 150, "CQuarnExpStresContCcNoteCrv(1{:w2},15,74,0,150,-25,0,3,10)"},
        {"f note of 120 ticks", 200, 120, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CRuleSmithParamSet set;
        set.m_iCategory = 3;
        // The p note plays layer 1, the f note layer 3, one right after the other.
        const std::string layers = analysis_test::SetRegisters("Key", {{60, 6, 1}, {62, 6, 3}});
        // The layers are matched by key because the second onset moves with pLength. They stand
        // ahead of set 459, which reads them.
        const std::string rule = RuleText(set, {114, 127, 22, 35}) + Write(set.Strings(), 296).text +
                                 Write(set.Strings(), 299).text + layers + WriteBrass(set.Brass(), 459).text;
        StringsRun r;
        const std::string notes = "w1:1/1/0, Note, 60, " + std::to_string(c.pLength) + "\nw2:1/1/" +
                                  std::to_string(c.pLength) + ", Note, 62, " + std::to_string(c.fLength) + "\n";
        ASSERT_EQ(r.Go(notes, rule), 0);
        std::vector<std::string> dips;
        // Other expressions are ignored, but a second dip would still fail the comparison.
        for (const std::string& e : r.eng.Expressions())
            if (e.find("CcNoteCrv") != std::string::npos)
                dips.push_back(e);
        EXPECT_EQ(dips, c.dip[0] ? std::vector<std::string>{c.dip} : std::vector<std::string>{});
    }
}

} // namespace
