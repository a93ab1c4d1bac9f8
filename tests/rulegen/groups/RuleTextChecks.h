#pragma once
// Checks on generated rule text shared by the group tests: whether the
// statements of a text hold wanted lines in order, and which statement
// labels a set repeats (the engine refuses such a set).

#include "rulegen/groups/analysis/AnalysisFixture.h"

#include <regex>
#include <set>
#include <string>
#include <vector>

namespace ruletext_test {

// The first wanted line that the lines do not hold after the one before it;
// empty when they hold them all in this order, others between.
inline std::string FirstMissing(const std::vector<std::string>& lines, const std::vector<std::string>& wanted)
{
    size_t at = 0;
    for (const std::string& w : wanted) {
        while (at < lines.size() && lines[at] != w)
            ++at;
        if (at == lines.size())
            return w;
        ++at;
    }
    return "";
}

// The labels ("#func3:", "#val7:", ...) that stand twice within one set or
// subroutine of the text.
inline std::set<std::string> RepeatedLabels(const std::string& text)
{
    std::set<std::string> seen, repeated;
    static const std::regex label("^#(func|exp|val|evnt|str)[0-9]+:");
    for (const std::string& line : analysis_test::Statements(text)) {
        if (line.rfind("#set:", 0) == 0 || line.rfind("#sub:", 0) == 0)
            seen.clear();
        std::smatch m;
        if (std::regex_search(line, m, label) && !seen.insert(m.str()).second)
            repeated.insert(m.str());
    }
    return repeated;
}

} // namespace ruletext_test
