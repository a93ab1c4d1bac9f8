#pragma once
// Shared fixtures of the Timbre set tests: a guitar set on a Lumo voice, the
// statements a set wrote, and a conversion's rule text with the sets each
// written by the group that owns it, run on a small part.

#include "../stroke/StrokeFixture.h"
#include "rulegen/groups/timbre/RuleSmithDataTimbre.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

namespace timbre_test {

using G = CRuleSmithDataTimbre;
using analysis_test::Statements;
using analysis_test::Written;

// A set for a Lumo guitar voice.
struct LumoGuitar {
    CRuleSmithParamSet set;
    LumoGuitar()
    {
        set.m_iCategory = 0;
        set.m_iVoiceKind = 2;
    }
    CRuleSmithDataTimbre& Timbre() { return set.Timbre(); }
};

inline Written Generate(CRuleSmithDataTimbre& group, int setNo) { return analysis_test::WrittenBy(group, setNo); }

inline bool Has(const Written& w, const std::string& line)
{
    return std::find(w.lines.begin(), w.lines.end(), line) != w.lines.end();
}

// A hand-written set: the given Prob on every note.
inline std::string ProbSet(int setNo, const std::string& prob)
{
    return "\n#set:" + std::to_string(setNo) + "\n#name:given\n#dir:0\n#prob:" + prob + "\n";
}

// A note line at a tick from the song's start (4/4). The work gives every
// note velocity 64, also in register 3, which tests change through
// registers.
inline std::string NoteLine(int no, int tick, int key, int length)
{
    return "w" + std::to_string(no) + ":" + std::to_string(tick / 1920 + 1) + "/" + std::to_string(tick % 1920 / 480 + 1) +
           "/" + std::to_string(tick % 480) + ", Note, " + std::to_string(key) + ", " + std::to_string(length) + "\n";
}

// A hand-written set whose Prob is 1 on the notes that start at one of the
// ticks, 0 elsewhere.
inline std::string ProbOnsets(int setNo, std::initializer_list<int> ticks)
{
    std::string text = "\n#set:" + std::to_string(setNo) + "\n#name:given\n#dir:0\n";
    std::string sum = "0";
    int i = 1;
    for (int tick : ticks) {
        text += "#func" + std::to_string(i) + ":CQuarnSrchValCmp( _thisEvnt.Time, " + std::to_string(tick) +
                ", 0, &_val" + std::to_string(i) + ")\n";
        sum += " + _val" + std::to_string(i);
        ++i;
    }
    return text + "#val99:" + sum + "\n#prob:_val99\n";
}

// The expressions of one class the run created, in order.
inline std::vector<std::string> Created(analysis_test::AnalysisEngine& eng, const std::string& cls)
{
    std::vector<std::string> out;
    for (const std::string& e : eng.Expressions())
        if (e.find(cls + "(") != std::string::npos)
            out.push_back(e);
    return out;
}

} // namespace timbre_test
