#pragma once
// Shared fixtures of the Stroke generator tests: what the group wrote for one
// set, and the rule text of a conversion made of the init section, the
// chord subroutines and chosen sets, each written by the group that owns it
// (set 127 the group's own, not the analysis tests' stand-in).

#include "rulegen/groups/analysis/AnalysisFixture.h"

#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <sstream>
#include <string>
#include <vector>

namespace stroke_test {

using analysis_test::Statements;
using analysis_test::Written;

// The group under test.
using G = CRuleSmithDataStroke;

// Single bits of the flag words the runs set.
inline constexpr int kBit3 = 1 << 3, kBit7 = 1 << 7, kBit10 = 1 << 10, kBit23 = 1 << 23, kBit26 = 1 << 26;

// The value of type T stored at the offset of a parameter block.
template <class T>
T ValueAt(const std::vector<BYTE>& block, size_t offset)
{
    T v{};
    std::memcpy(&v, block.data() + offset, sizeof v);
    return v;
}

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

// A song in 4/4 at tempo 100, group time 480 ticks: runs the init section,
// sets 114, 22 and 127, then the given sets (0: the extra text) over the
// notes.
struct StrokeRun {
    CRuleSmithParamSet set;
    analysis_test::SongRun run;

    int Go(const std::string& notes, std::initializer_list<int> sets, const std::string& extra = std::string())
    {
        std::string rule = ConversionText(set, {114, 22, 127});
        for (int no : sets)
            rule += no == 0 ? extra : SetText(set, no);
        return run.Go(notes, rule);
    }
    int Reg(DWORD no, int reg) { return run.eng.Reg(no, reg); }
    double Prob(DWORD no, int setNo) { return run.eng.Prob(no, setNo); }
    // The expressions created, those that hold the text.
    std::vector<std::string> Expressions(const std::string& holding)
    {
        std::vector<std::string> out;
        for (const std::string& e : run.eng.Expressions())
            if (e.find(holding) != std::string::npos)
                out.push_back(e);
        return out;
    }
};

// A chord of the given keys at a tick from the song's start, numbered on
// from first. A song lists a chord lowest note first; the sets take a
// chord's notes between its lowest and its highest in that order.
inline std::string ChordAt(int& first, int tick, std::initializer_list<int> keys, int length)
{
    const int measure = tick / 1920 + 1, beat = tick % 1920 / 480 + 1, rest = tick % 480;
    std::string out;
    for (int key : keys)
        out += "w" + std::to_string(first++) + ":" + std::to_string(measure) + "/" + std::to_string(beat) + "/" +
               std::to_string(rest) + ", Note, " + std::to_string(key) + ", " + std::to_string(length) + "\n";
    return out;
}

// A set 900 that puts a string and a fret on the notes of the given keys.
inline std::string Frets(std::initializer_list<std::tuple<int, int, int>> keyStringFret)
{
    std::string text = "\n#set:900\n#name:frets\n#dir:0\n";
    int f = 1;
    for (const auto& [key, gen, pos] : keyStringFret) {
        const std::string cond = "_val" + std::to_string(f);
        text += "#func" + std::to_string(f) + ":CQuarnSrchValCmp( _thisEvnt.Key, " + std::to_string(key) + ", 0, &" +
                cond + ")\n";
        text += "#func" + std::to_string(f + 1) + ":CQuarnSrchPutGenType( " + cond + ", _thisEvnt, " +
                std::to_string(gen) + ")\n";
        text += "#func" + std::to_string(f + 2) + ":CQuarnSrchPutPosType( " + cond + ", _thisEvnt, " +
                std::to_string(pos) + ")\n";
        f += 3;
    }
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
