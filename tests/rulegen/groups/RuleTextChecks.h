#pragma once
// Checks on generated rule text shared by the group tests: whether the
// statements of a text hold wanted lines in order, which statement labels a
// set repeats (the engine refuses such a set), which classes a text names
// that the engine does not know, which subroutines it calls without holding
// them, and what the rule loader makes of a text.

#include "engine/rules/QuarnLoadMgr.h"
#include "engine/rules/QuarnRul.h"
#include "engine/rules/QuarnSrchUtil.h"
#include "engine/search/SrchRegistry.h"
#include "engine/work/QuarnWrk.h"
#include "rulegen/framework/RuleTextLines.h"
#include "rulegen/groups/analysis/AnalysisFixture.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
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

// The statement label a line starts with ("#func3:", "#val7:", ...), or
// empty. A plain scan: these checks run over every preset's whole text, and
// a regular expression there cost the sanitizer build minutes.
inline std::string LeadingLabel(const std::string& line)
{
    static const char* const kinds[] = {"func", "exp", "val", "evnt", "str"};
    if (line.empty() || line[0] != '#')
        return "";
    for (const char* kind : kinds) {
        const size_t len = std::char_traits<char>::length(kind);
        if (line.compare(1, len, kind) != 0)
            continue;
        size_t at = 1 + len;
        const size_t digits = at;
        while (at < line.size() && std::isdigit(static_cast<unsigned char>(line[at])))
            ++at;
        if (at > digits && at < line.size() && line[at] == ':')
            return line.substr(0, at + 1);
    }
    return "";
}

// The labels ("#func3:", "#val7:", ...) that stand twice within one set or
// subroutine of the text.
inline std::set<std::string> RepeatedLabels(const std::string& text)
{
    std::set<std::string> seen, repeated;
    for (const std::string& line : analysis_test::Statements(text)) {
        if (line.rfind("#set:", 0) == 0 || line.rfind("#sub:", 0) == 0)
            seen.clear();
        const std::string label = LeadingLabel(line);
        if (!label.empty() && !seen.insert(label).second)
            repeated.insert(label);
    }
    return repeated;
}

// The subroutines a text calls ("#sub19( ...)") that it does not hold.
inline std::set<int> MissingSubroutines(const std::string& text)
{
    std::set<int> called, held;
    for (const std::string& line : analysis_test::Statements(text)) {
        if (line.rfind("#sub:", 0) == 0)
            held.insert(std::atoi(line.c_str() + 5));
        for (size_t at = line.find("#sub"); at != std::string::npos; at = line.find("#sub", at + 4)) {
            size_t end = at + 4;
            while (end < line.size() && std::isdigit(static_cast<unsigned char>(line[end])))
                ++end;
            if (end > at + 4 && end < line.size() && line[end] == '(')
                called.insert(std::atoi(line.c_str() + at + 4));
        }
    }
    std::set<int> missing;
    for (int no : called)
        if (!held.count(no))
            missing.insert(no);
    return missing;
}

// Every "CQuarnSrch..." or "CQuarnExp..." name in a text, in order, each
// with the whole run of name characters that follows.
inline std::vector<std::string> ClassNames(const std::string& text)
{
    const auto nameChar = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; };
    std::vector<std::string> names;
    size_t at = 0;
    while ((at = text.find("CQuarn", at)) != std::string::npos) {
        size_t end = at + 6;
        if (text.compare(end, 4, "Srch") == 0)
            end += 4;
        else if (text.compare(end, 3, "Exp") == 0)
            end += 3;
        else {
            at += 1;
            continue;
        }
        const size_t stem = end;
        while (end < text.size() && nameChar(text[end]))
            ++end;
        if (end == stem) {
            at += 1;
            continue;
        }
        names.push_back(text.substr(at, end - at));
        at = end;
    }
    return names;
}

// Every search or expression class a text names that neither the factory
// nor the expression registry knows.
inline std::set<std::string> UnknownClasses(const std::string& text)
{
    RegisterAllSearchFunctions();
    std::set<std::string> unknown;
    for (const std::string& name : ClassNames(text)) {
        bool known = false;
        if (name.rfind("CQuarnExp", 0) == 0) {
            known = analysis_test::AnalysisExpRegistry::Knows(name);
        } else {
            int inNum = 0, outNum = 0;
            int in[CQuarnSrchUtil::kMaskSlots] = {}, out[CQuarnSrchUtil::kMaskSlots] = {};
            known = CQuarnSrchUtil::GetArgmentInfo(CExString(name), &inNum, in, &outNum, out) == 0;
        }
        if (!known)
            unknown.insert(name);
    }
    return unknown;
}

// A text through the rule loader: its answer, the sets and subroutines it
// compiled, and the "#set:" and "#sub:" lines the text holds. A text loads
// whole when the answer is 0 and each line gave one compiled set.
struct Loaded {
    int code = -1;
    long sets = 0, subs = 0;
    long setLines = 0, subLines = 0;
};

inline Loaded LoadRuleText(const std::string& text)
{
    RegisterAllSearchFunctions();
    const std::vector<std::string> lines = SplitRuleTextLines(text);
    const auto count = [&](const char* head) {
        return long(std::count_if(lines.begin(), lines.end(),
                                  [head](const std::string& line) { return line.rfind(head, 0) == 0; }));
    };
    CQuarnWrk wrk;
    CQuarnRul rul(&wrk, nullptr);
    rul.SetExpRegistry(&analysis_test::AnalysisExpRegistry::Get());
    CQuarnLoadMgr loader(&wrk, &rul);
    Loaded l;
    l.code = loader.LoadRul(CExStringList(lines.begin(), lines.end()));
    l.sets = long(rul.GetCount());
    l.subs = long(rul.GetSubCount());
    l.setLines = count("#set:");
    l.subLines = count("#sub:");
    return l;
}

inline void ExpectLoadsWhole(const std::string& text)
{
    EXPECT_EQ(UnknownClasses(text), std::set<std::string>{});
    const Loaded l = LoadRuleText(text);
    EXPECT_EQ(l.code, 0);
    EXPECT_EQ(l.sets, l.setLines) << "sets discarded";
    EXPECT_EQ(l.subs, l.subLines) << "subroutines discarded";
}

} // namespace ruletext_test
