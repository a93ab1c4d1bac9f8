#pragma once
// Shared fixtures of the Choking-group tests: what the group writes for one
// set, the golden statements of every set it writes, and the expected
// statements of a variant as edits of the golden ones.

#include "GoldenChokingText.h"
#include "rulegen/groups/analysis/AnalysisFixture.h"
#include "engine/registry/QuarnExpUtil.h"
#include "engine/rules/QuarnLoadMgr.h"
#include "engine/rules/QuarnRul.h"
#include "engine/work/QuarnWrk.h"
#include "rulegen/framework/RuleTextLines.h"
#include "platform/Archive.h"
#include "rulegen/groups/choking/RuleSmithDataChoking.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace choking_test {

using analysis_test::Statements;
using analysis_test::Written;

// The group under test.
using G = CRuleSmithDataChoking;

inline Written Generate(CRuleSmithDataChoking& group, int setNo) { return analysis_test::WrittenBy(group, setNo); }

// What the group writes into a preset.
inline std::vector<uint8_t> Stored(CRuleSmithDataChoking& group)
{
    Archive out;
    group.Serialize(out);
    return out.takeBytes();
}

// The golden statements by set number, as a fresh set (category 0, voice
// kind 0, its own layer table) has the group write them.
inline const std::map<int, std::vector<std::string>>& Golden()
{
    static const std::map<int, std::vector<std::string>> golden = [] {
        std::map<int, std::vector<std::string>> out;
        std::istringstream in(GoldenChokingText());
        std::string line;
        std::vector<std::string>* current = nullptr;
        while (std::getline(in, line)) {
            if (line.empty())
                continue;
            if (line[0] == '@')
                current = &out[std::stoi(line.substr(1))];
            else if (current)
                current->push_back(line);
        }
        return out;
    }();
    return golden;
}

inline std::vector<std::string> GoldenOf(int setNo)
{
    const auto it = Golden().find(setNo);
    EXPECT_NE(it, Golden().end()) << "no golden statements of set " << setNo;
    return it == Golden().end() ? std::vector<std::string>() : it->second;
}

// One change of a golden text: the line `from`, which must stand there
// exactly once, becomes the lines `to` (none: it goes).
struct Edit {
    std::string from;
    std::vector<std::string> to;
};

inline std::vector<std::string> Edited(std::vector<std::string> lines, const std::vector<Edit>& edits)
{
    for (const Edit& e : edits) {
        const auto first = std::find(lines.begin(), lines.end(), e.from);
        if (first == lines.end() || std::find(first + 1, lines.end(), e.from) != lines.end()) {
            ADD_FAILURE() << "the golden text does not hold exactly one line \"" << e.from << "\"";
            continue;
        }
        const auto at = lines.erase(first);
        lines.insert(at, e.to.begin(), e.to.end());
    }
    return lines;
}

// A change of the parameters and the lines it changes in one set.
struct Variant {
    const char* name;
    int setNo;
    std::function<void(CRuleSmithParamSet&)> prepare;
    std::vector<Edit> edits;
};

// A layer table with a slide layer (kind 9) or without one.
inline void LumoVoice(CRuleSmithParamSet& set, bool slideLayer)
{
    set.m_iVoiceKind = 2;
    if (slideLayer)
        analysis_test::UseSlots(set.Lumo(), {{1, 1, 40}, {9, 41, 80}});
    else
        analysis_test::UseSlots(set.Lumo(), {{1, 1, 40}, {8, 41, 80}});
}

// Recomputes the quick edit after a detailed time changed, as an edit of the
// set's parameters does.
inline void Recompute(CRuleSmithParamSet& set)
{
    set.Choking().CalcQedPrm();
    set.Choking().ResetQedPrm();
}

// The texts that hold a word.
inline std::vector<std::string> Containing(const std::vector<std::string>& texts, const std::string& part)
{
    std::vector<std::string> out;
    for (const std::string& t : texts)
        if (t.find(part) != std::string::npos)
            out.push_back(t);
    return out;
}

// Loads rule text through the engine's loader; the loader's answer, and
// every set that the text lists but the loader dropped.
struct LoadedRule {
    int result = -1;
    std::vector<int> dropped;
};
inline LoadedRule LoadRule(const std::string& text, const std::vector<int>& sets)
{
    const std::vector<std::string> lines = SplitRuleTextLines(text);
    CExStringList list(lines.begin(), lines.end());
    CQuarnWrk wrk;
    CQuarnRul rul(&wrk, nullptr);
    rul.SetExpRegistry(&CQuarnExpUtil::Registry());
    CQuarnLoadMgr loader(&wrk, &rul);
    LoadedRule out;
    out.result = loader.LoadRul(list);
    for (int no : sets)
        if (!rul.GetBySetNo(no))
            out.dropped.push_back(no);
    return out;
}

// The rule text of the sets a choking run needs with the Choking set given.
inline std::string ChokingRule(CRuleSmithParamSet& set, int choking)
{
    std::string text = analysis_test::RuleText(set, {22, 114, 127, 24, 34, 35, 36, 38});
    EXPECT_EQ(set.Choking().GenerateSet(choking), 0) << choking;
    return text + *set.Choking().GetRuleText();
}

} // namespace choking_test
