#pragma once
// Shared fixtures of the Stroke generator tests: what the group wrote for one
// set, and the rule text of a conversion made of the init section, the
// chord subroutines and chosen sets, each written by the group that owns it
// (set 127 the group's own, not the analysis tests' stand-in).

#include "rulegen/groups/analysis/AnalysisFixture.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <sstream>
#include <string>
#include <vector>

namespace stroke_test {

using analysis_test::Statements;
using analysis_test::Written;

// A group linked to a Common group of its own, as the set links it.
struct Linked {
    CRuleSmithDataCommon common;
    CRuleSmithDataStroke group;
    Linked() { group.SetCommon(&common); }
};

// The lines of a golden text, one statement a line.
inline std::vector<std::string> LinesOf(const char* text)
{
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        out.push_back(line);
    return out;
}

inline Written Generate(CRuleSmithDataStroke& group, int setNo) { return analysis_test::WrittenBy(group, setNo); }

// Writes set setNo through the group that owns it; the test fails when the
// group writes nothing.
inline std::string SetText(CRuleSmithParamSet& set, int setNo)
{
    CRuleSmithData* group = set.SetGroup(setNo);
    if (!group || group->GenerateSet(setNo) != 0) {
        ADD_FAILURE() << "set " << setNo << " was not written";
        return std::string();
    }
    return *group->GetRuleText();
}

// The init section, subroutines 19 and 20, then the sets in the order given;
// extra text (hand-written sets) goes where a 0 stands in the list.
inline std::string ConversionText(CRuleSmithParamSet& set, std::initializer_list<int> sets,
                                  const std::string& extra = std::string())
{
    set.InitGroup().Generate();
    std::string text = *set.InitGroup().GetRuleText();
    for (int sub : {19, 20}) {
        EXPECT_EQ(set.Stroke().GenerateSub(sub), 0);
        text += *set.Stroke().GetRuleText();
    }
    for (int no : sets)
        text += no == 0 ? extra : SetText(set, no);
    return text;
}

// The event numbers of a list of work events, in list order.
inline std::vector<DWORD> Numbers(const CQuarnWrkEvntList* list)
{
    std::vector<DWORD> out;
    if (list)
        for (const CQuarnWrkEvnt* e : *list)
            out.push_back(e->GetEvntNo());
    return out;
}

} // namespace stroke_test
