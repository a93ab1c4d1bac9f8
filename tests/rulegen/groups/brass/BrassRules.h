#pragma once
// The rule text the Brass engine runs start from, and what a run made for a
// note.

#include "BrassFixture.h"

#include <string>
#include <vector>

namespace brass_test {

// The analysis sets, the upper-key range of the Strings group, the extra
// text and the Brass sets in the given order.
inline std::string Rules(CRuleSmithParamSet& set, const std::string& extra, std::initializer_list<int> brass)
{
    std::string text = analysis_test::RuleText(set, {114, 127, 22, 19, 24}) +
                       strings_test::Write(set.Strings(), 296).text + strings_test::Write(set.Strings(), 299).text +
                       extra;
    for (int no : brass) {
        const Written w = WriteBrass(set.Brass(), no);
        EXPECT_EQ(w.result, 0) << no;
        text += w.text;
    }
    return text;
}

// The expressions made for one note, without debug records.
inline std::vector<std::string> MadeFor(const strings_test::StringsRun& r, int note)
{
    std::vector<std::string> out;
    const std::string tag = "{:w" + std::to_string(note) + "}";
    for (const std::string& e : r.eng.Expressions("Debug"))
        if (e.find(tag) != std::string::npos)
            out.push_back(e);
    return out;
}

} // namespace brass_test
