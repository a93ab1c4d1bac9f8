#pragma once
// Shared fixtures of the fingering-group tests: the statements of a set as
// the group writes it, and rule texts for runs through the engine made of
// the init section, the subroutines and the chosen sets of any group, with
// stand-ins for the chord and harmony lists that the Stroke group registers.

#include "rulegen/groups/RuleTextChecks.h"
#include "rulegen/groups/analysis/AnalysisFixture.h"
#include "rulegen/groups/fingering/RuleSmithDataFingering.h"

#include <initializer_list>
#include <ostream>
#include <string>
#include <vector>

namespace fingering_test {

using analysis_test::Statements;
using ruletext_test::FirstMissing;
using ruletext_test::RepeatedLabels;

using Text = analysis_test::Written;

// What a group wrote for one set or subroutine: its answer, number, name
// and statements.
inline Text Of(CRuleSmithData& group, int no, bool sub = false) { return analysis_test::WrittenBy(group, no, sub); }

// The ten parameters in the order of the stored section.
inline std::vector<int> Members(const CRuleSmithDataFingering& g)
{
    return {g.m_bFngrMono1,       g.m_bFngrChord1,      g.m_bFngrMergGen0,    g.m_cFngrOpenGenKey1,
            g.m_cFngrOpenGenKey2, g.m_cFngrOpenGenKey3, g.m_cFngrOpenGenKey4, g.m_cFngrOpenGenKey5,
            g.m_cFngrOpenGenKey6, g.m_cFngrGenNum};
}

// Set 162 as the Stroke group leaves it for the sets that read it: every
// note gets as its harmony list the notes sounding within its span shortened
// by 10 ticks at both ends, itself included.
inline std::string HarmonySet()
{
    return "\n#set:162\n#name:SearchHarmo\n#dir:0\n"
           "#func1:CQuarnSrchClrAllArrayEvnt()\n"
           "#func2:CQuarnSrchPutArrayEvntHarmo( _thisEvnt, 10, &_val1)\n"
           "#func3:CQuarnSrchGetArrayEvntAry( &_ary1, &_val2)\n"
           "#func4:CQuarnSrchPutHarmo( _thisEvnt, _ary1)\n"
           "#prob:1\n";
}

// A set of the given number that runs the given lines on every note; its
// Prob is 1. For putting strings and frets where a test wants them.
inline std::string EveryNote(int setNo, const std::string& lines)
{
    return "\n#set:" + std::to_string(setNo) + "\n#name:given\n#dir:0\n" + lines + "#prob:1\n";
}

// The head of a run's rule text: the init section, the chord-size
// subroutine, the analysis group's note-time subroutines and every
// fingering subroutine (8 first, which the others call).
inline std::string RuleHead(CRuleSmithParamSet& set)
{
    set.InitGroup().Generate();
    std::string text = *set.InitGroup().GetRuleText() + analysis_test::ChordSizeSub(set);
    for (int sub : {10, 11})
        text += analysis_test::Generate(set, sub, true).text;
    for (int sub : {8, 1, 2, 3, 4, 5, 6, 7, 18})
        text += Of(set.Fingering(), sub, true).text;
    return text;
}

// The sets in the given order, each from the group the set routes it to;
// 127 and 162 are the stand-ins above.
inline std::string SetsText(CRuleSmithParamSet& set, std::initializer_list<int> sets)
{
    std::string text;
    for (int no : sets) {
        if (no == 127) {
            text += analysis_test::ChordFirstSet();
        } else if (no == 162) {
            text += HarmonySet();
        } else {
            CRuleSmithData* group = nullptr;
            EXPECT_EQ(set.GenerateSet(no, &group), 0) << "set " << no;
            if (group)
                text += *group->GetRuleText();
        }
    }
    return text;
}

// The string and fret of a note after a run.
struct Fingered {
    int gen;
    int pos;
    bool operator==(const Fingered&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const Fingered& f)
    {
        return out << "string " << f.gen << " fret " << f.pos;
    }
};
inline Fingered FingeringOf(analysis_test::AnalysisEngine& eng, DWORD no)
{
    const CQuarnFngrInfo* f = eng.Evnt(no)->GetFngrInfo();
    return f ? Fingered{int(f->GetGen()), int(f->GetPos())} : Fingered{-1, -1};
}

} // namespace fingering_test
