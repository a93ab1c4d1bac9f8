// What every chord and strum set of the Stroke group shares: the head of
// its text, what a generation leaves in the group, and labels the engine
// takes.

#include "engine/registry/QuarnExpUtil.h"
#include "engine/rules/QuarnLoadMgr.h"
#include "engine/rules/QuarnRul.h"
#include "engine/search/SrchRegistry.h"
#include "engine/work/QuarnWrk.h"
#include "rulegen/framework/RuleTextLines.h"
#include "rulegen/groups/stroke/StrokeFixture.h"

#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <set>

using namespace stroke_test;

namespace {

// Ties a set number, as handed to GenerateSet, to the name that both GetSetName and the #name line
// must give for it.
struct FrameSet {
    int no;
    const char* name;
};
const FrameSet kFrameSets[] = {{127, "cntChordNum"}, {162, "SearchHarmo"}, {164, "qtzCutAlt"},  {148, "evaCutAltRnd"},
                               {145, "evaCutAlt1"},  {147, "evaCutAlt2"},  {149, "setAllDownStrk"}, {146, "execCutAlt"}};

TEST(RuleSmithDataStrokeStrumFrame, EveryTextStartsWithItsSetNameAndDirection)
{
    Linked l;
    for (const FrameSet& s : kFrameSets) {
        SCOPED_TRACE(s.name);
        const Written w = Generate(l.group, s.no);
        EXPECT_EQ(w.result, 0);
        EXPECT_EQ(w.no, s.no);
        EXPECT_EQ(w.name, s.name);
        // The two line breaks belong to the text, yet w.lines[0] below is already the #set line,
        // so blank lines must not count among w.lines.
        EXPECT_EQ(w.text.substr(0, 3), "\n\n#");
        // Stops the whole test, not just this set, because the three lines below index w.lines
        // without a further check.
        ASSERT_GE(w.lines.size(), 3u);
        EXPECT_EQ(w.lines[0], "#set:" + std::to_string(s.no));
        EXPECT_EQ(w.lines[1], std::string("#name:") + s.name);
        EXPECT_EQ(w.lines[2], "#dir:0");
        EXPECT_EQ(w.text.back(), '\n');
    }
}

TEST(RuleSmithDataStrokeStrumFrame, AGenerationLeavesOnlyItsOwnSet)
{
    Linked l;
    // Runs every ordered pair, 8 x 8 = 64 including a set after itself, on one shared group, so
    // that leftovers of one generation can show up in the next.
    for (const FrameSet& first : kFrameSets)
        for (const FrameSet& second : kFrameSets) {
            SCOPED_TRACE(testing::Message() << first.no << " then " << second.no);
            // The reference text comes from the same group just before first is generated; if
            // first changed state that second reads, the later text would differ from it.
            const std::string alone = Generate(l.group, second.no).text;
            Generate(l.group, first.no);
            const Written w = Generate(l.group, second.no);
            EXPECT_EQ(w.no, second.no);
            EXPECT_EQ(w.name, second.name);
            EXPECT_EQ(w.text, alone);
        }

    // A number the group does not own leaves number, name and text.
    const Written before = Generate(l.group, 127);
    // 126 and 163 border on the owned numbers 127, 162 and 164, so a check by range instead of by
    // exact number would be caught here.
    for (int other : {0, 126, 163, 282}) {
        SCOPED_TRACE(other);
        EXPECT_EQ(l.group.GenerateSet(other), 1);
        EXPECT_EQ(l.group.GetSetNo(), 127);
        EXPECT_EQ(*l.group.GetSetName(), before.name);
        EXPECT_EQ(*l.group.GetRuleText(), before.text);
    }
}

TEST(RuleSmithDataStrokeStrumFrame, NoSetRepeatsAStatementLabel)
{
    // The engine refuses a set that declares a value or event twice or
    // repeats a function or expression number.
    const std::regex label("^#(val|evnt|func|exp)([0-9]+):");
    Linked l;
    for (const FrameSet& s : kFrameSets) {
        SCOPED_TRACE(s.name);
        // Numbers are kept per keyword: #val1 and #func1 may stand together, while a second #val1
        // makes insert return false and fails with the offending line.
        std::map<std::string, std::set<int>> seen;
        for (const std::string& line : Generate(l.group, s.no).lines) {
            std::smatch m;
            if (!std::regex_search(line, m, label))
                continue;
            EXPECT_TRUE(seen[m[1]].insert(std::stoi(m[2])).second) << line;
        }
    }
}

TEST(RuleSmithDataStrokeStrumFrame, TheAssemblyTakesTheStrumFamilyInOrderAndTheEngineLoadsIt)
{
    RegisterAllSearchFunctions();
    CQuarnExpUtil::Register();
    struct Case {
        signed char mode;
        std::vector<int> strum;
    };
    // Each mode opens with 127 and 164 and closes with 146; only the judgement sets between them
    // vary: 149 for mode 0, none for mode 1, and 148, 145, 147 for mode 2.
    const Case cases[] = {
        {0, {127, 164, 149, 146}},
        {1, {127, 164, 146}},
        {2, {127, 164, 148, 145, 147, 146}},
    };
    // The union of the three lists above, so a set belonging to another mode is collected too and
    // breaks the comparison, while sets outside the family are ignored.
    const std::set<int> family = {127, 145, 146, 147, 148, 149, 164};
    for (int voiceKind = 0; voiceKind <= 2; ++voiceKind)
        for (const Case& c : cases) {
            // The cast matters because a signed char would be streamed as a character, not as a
            // number.
            SCOPED_TRACE(testing::Message() << "voice kind " << voiceKind << ", mode " << int(c.mode));
            CRuleSmithParamSet set;
            set.m_iCategory = 0;
            set.m_iVoiceKind = voiceKind;
            set.Stroke().m_cCut1Mode = c.mode;
            std::string text;
            set.BuildRuleText(text);

            std::vector<int> listed;
            // Matches the assembled text's index lines: "; set:164(" yields 164, and the matches
            // keep the order of the text.
            const std::regex index("^; set:([0-9]+)\\(");
            for (const std::string& line : SplitRuleTextLines(text)) {
                std::smatch m;
                if (std::regex_search(line, m, index) && family.count(std::stoi(m[1])))
                    listed.push_back(std::stoi(m[1]));
            }
            // Comparing vectors checks order and repeats as well as membership.
            EXPECT_EQ(listed, c.strum);

            const std::vector<std::string> lines = SplitRuleTextLines(text);
            CExStringList list(lines.begin(), lines.end());
            // The rule object and the loader take pointers to the objects declared before them, so
            // this order also makes them go away first.
            CQuarnWrk wrk;
            CQuarnRul rul(&wrk, nullptr);
            rul.SetExpRegistry(&CQuarnExpUtil::Registry());
            CQuarnLoadMgr loader(&wrk, &rul);
            EXPECT_EQ(loader.LoadRul(list), 0);
            for (int no : c.strum)
                EXPECT_NE(rul.GetBySetNo(no), nullptr) << no;
        }
}

} // namespace
