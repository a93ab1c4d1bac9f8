// The Lumo cut-mute, thinning, let-ring, chord-thinning and bass-line sets
// in a guitar channel's whole rule text: the switches bring them in, the
// index lists them in output order, and the engine's loader takes every set
// the index lists.

#include "engine/registry/QuarnExpUtil.h"
#include "engine/rules/QuarnLoadMgr.h"
#include "engine/rules/QuarnRul.h"
#include "engine/search/SrchRegistry.h"
#include "engine/work/QuarnWrk.h"
#include "rulegen/framework/RuleTextLines.h"
#include "rulegen/groups/RuleSmithGroups.h"
#include "rulegen/groups/RuleSmithParamSet.h"
#include "rulegen/groups/SetMarks.h"
#include "rulegen/groups/analysis/AnalysisFixture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <vector>

namespace {

// Whole rule texts are built from a parameter set with only a few switches on, then checked twice:
// the index must list the expected sets in output order, and the engine's loader must know each of
// them afterwards. This family is the filter for the first check; sets outside it may appear in
// the index unnoticed, so a new set of the family has to be added here.
const std::set<int> kPhraseFamily = {233, 234, 235, 236, 262, 261, 281, 173, 174, 265, 155, 280, 267, 266};

// The set numbers of the index lines that are of the family, in order.
std::vector<int> ListedPhraseSets(const std::string& text)
{
    std::vector<int> out;
    for (const std::string& line : SplitRuleTextLines(text))
        if (line.rfind("; set:", 0) == 0) {
            // The prefix is six characters long, so the number starts at offset 6; "; set:281"
            // gives 281. Text that is no number gives 0, which is not in the family.
            const int no = std::atoi(line.c_str() + 6);
            if (kPhraseFamily.count(no))
                out.push_back(no);
        }
    return out;
}

TEST(RuleSmithDataStrokePhraseAssembly, TheSwitchesBringTheirSetsInOutputOrderAndTheyLoad)
{
    // Both registrations come before the first load, as the rule object is handed the expression
    // registry below.
    RegisterAllSearchFunctions();
    CQuarnExpUtil::Register();
    struct Case {
        const char* name;
        std::vector<int> on;
        int voiceKind;
        std::initializer_list<analysis_test::Slot> layers;
        std::vector<int> listed;
    };
    // A switch can bring companions: 281 also lists 262 and 261 before it and 266 after it. The
    // layer sets need a slot too; with slot 7 alone, only 234 of the three remains.
    const Case cases[] = {
        {"phrase thinning", {281}, 0, {}, {262, 261, 281, 266}},
        {"let-ring stretch", {265}, 0, {}, {262, 261, 265}},
        {"chord thinning", {280}, 0, {}, {155, 280}},
        {"bass line", {173}, 1, {}, {173, 174}},
        {"body taps", {236}, 2, {}, {236, 266}},
        {"dead, mute and harmonics layers", {233, 234, 235}, 2, {{6, 1, 40}, {7, 1, 40}, {10, 1, 40}}, {233, 234, 235}},
        {"a mute layer only", {233, 234, 235}, 2, {{7, 1, 40}}, {234}},
        {"layers on a voice that is not Lumo", {233, 234, 235, 236}, 0, {{6, 1, 40}, {7, 1, 40}}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CRuleSmithParamSet set;
        set.m_iCategory = 0;
        set.m_iVoiceKind = c.voiceKind;
        analysis_test::UseSlots(set.Lumo(), c.layers);
        // Must precede the loop, or it would clear the case's own switches again.
        SetMarks::SwitchAllOff(set);
        for (int no : c.on)
            set.SetSetOn(no, 1);
        std::string text;
        set.BuildRuleText(text);
        EXPECT_EQ(ListedPhraseSets(text), c.listed);

        const std::vector<std::string> lines = SplitRuleTextLines(text);
        CQuarnWrk wrk;
        CQuarnRul rul(&wrk, nullptr);
        rul.SetExpRegistry(&CQuarnExpUtil::Registry());
        CQuarnLoadMgr loader(&wrk, &rul);
        // Stops here on a failed load, since the lookups below would then say nothing about single
        // sets.
        ASSERT_EQ(loader.LoadRul(CExStringList(lines.begin(), lines.end())), 0);
        for (int no : c.listed)
            EXPECT_NE(rul.GetBySetNo(no), nullptr) << "set " << no << " was not loaded";
    }
}

} // namespace
