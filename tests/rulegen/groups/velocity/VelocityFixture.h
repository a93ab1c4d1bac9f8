#pragma once
// Shared helpers of the Velocity group's tests: what the group wrote for one
// set (its answer, number, reported name and statements) and a rule text of
// analysis and velocity sets that runs on a small work through the engine
// of the analysis tests.

#include "rulegen/groups/analysis/AnalysisFixture.h"
#include "rulegen/groups/velocity/RuleSmithDataVelocity.h"

#include <string>
#include <vector>

namespace velocity_test {

using analysis_test::Statements;
using analysis_test::Written;

inline Written Generate(CRuleSmithParamSet& set, int setNo) { return analysis_test::WrittenBy(set.Velocity(), setNo); }

// One piece of a run's rule text: a set the rule-parameter set routes to
// its group (127 is the chord-first set of the analysis fixture), or rule
// text of the test's own.
struct Piece {
    Piece(int no) : no(no) {}
    Piece(std::string text) : text(std::move(text)) {}
    Piece(const char* text) : text(text) {}
    int no = 0;
    std::string text;
};

// The rule text of a run: the init section, the analysis subroutines, then
// the pieces in order; the engine runs the sets in the order of the text.
inline std::string RunText(CRuleSmithParamSet& set, std::initializer_list<Piece> pieces)
{
    set.InitGroup().Generate();
    std::string text = *set.InitGroup().GetRuleText() + analysis_test::ChordSizeSub(set);
    for (int sub : {10, 11})
        text += analysis_test::Generate(set, sub, true).text;
    for (const Piece& piece : pieces) {
        if (piece.no == 0) {
            text += piece.text;
        } else if (piece.no == 127) {
            text += analysis_test::ChordFirstSet();
        } else {
            CRuleSmithData* group = nullptr;
            EXPECT_EQ(set.GenerateSet(piece.no, &group), 0) << "set " << piece.no;
            if (group)
                text += *group->GetRuleText();
        }
    }
    return text;
}

} // namespace velocity_test
