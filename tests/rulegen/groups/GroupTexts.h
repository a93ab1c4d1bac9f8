#pragma once
// What a rule group wrote for one set, and golden statement tables keyed by
// set number, for the tests of the groups that write their own sets.

#include "rulegen/groups/analysis/AnalysisFixture.h"

#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <span>
#include <sstream>
#include <string>
#include <vector>

namespace group_test {

using analysis_test::Statements;
using analysis_test::Written;

// The group's answer to a set number with the number, name and statements
// it left.
inline Written WriteSet(CRuleSmithData& group, int setNo)
{
    Written w;
    w.result = group.GenerateSet(setNo);
    w.no = group.GetSetNo();
    w.name = *group.GetSetName();
    w.text = *group.GetRuleText();
    w.lines = Statements(w.text);
    return w;
}

// "@<set>" lines, each followed by the statements of that set.
inline std::map<int, std::vector<std::string>> ReadGolden(const char* text)
{
    std::map<int, std::vector<std::string>> out;
    std::istringstream in(text);
    std::string line;
    int current = 0;
    while (std::getline(in, line)) {
        if (line.empty())
            continue;
        if (line[0] == '@')
            current = std::stoi(line.substr(1));
        else
            out[current].push_back(line);
    }
    return out;
}

// The first statement that starts with prefix, or "" without one.
inline std::string LineStarting(const std::vector<std::string>& lines, const std::string& prefix)
{
    for (const std::string& line : lines)
        if (line.rfind(prefix, 0) == 0)
            return line;
    return "";
}

// Which group of a set a test looks at.
using GroupOf = std::function<CRuleSmithData&(CRuleSmithParamSet&)>;

// Every set of a golden table written by a fresh set's group: answered 0,
// under its number, starting with two empty lines, statement for statement.
inline void ExpectGolden(const char* golden, const GroupOf& group, size_t sets)
{
    const auto table = ReadGolden(golden);
    EXPECT_EQ(table.size(), sets);
    for (const auto& [no, lines] : table) {
        SCOPED_TRACE(no);
        CRuleSmithParamSet set;
        const Written w = WriteSet(group(set), no);
        EXPECT_EQ(w.result, 0);
        EXPECT_EQ(w.no, no);
        EXPECT_EQ(w.text.rfind("\n\n#set:", 0), 0u);
        EXPECT_EQ(w.lines, lines);
    }
}

// One member value and the line of a set that shows it.
struct LineCase {
    const char* name;
    int setNo;
    std::function<void(CRuleSmithParamSet&)> change;
    const char* prefix;
    const char* line;
};

inline void ExpectLines(const GroupOf& group, std::span<const LineCase> cases)
{
    for (const LineCase& c : cases) {
        SCOPED_TRACE(c.name);
        CRuleSmithParamSet set;
        c.change(set);
        const Written w = WriteSet(group(set), c.setNo);
        ASSERT_EQ(w.result, 0);
        EXPECT_EQ(LineStarting(w.lines, c.prefix), c.line);
    }
}

} // namespace group_test
