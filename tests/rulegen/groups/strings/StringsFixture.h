#pragma once
// What the Strings group writes for one set or subroutine, and an engine
// run of its sets on a small work (the analysis tests' fixture), with a
// host that knows the track's programme and the Lumo voice.

#include "rulegen/groups/analysis/AnalysisFixture.h"
#include "rulegen/groups/brass/RuleSmithDataBrass.h"
#include "rulegen/groups/strings/RuleSmithDataStrings.h"

namespace strings_test {

using analysis_test::Statements;
using analysis_test::Written;

inline Written Write(CRuleSmithDataStrings& g, int no, bool sub = false) { return analysis_test::WrittenBy(g, no, sub); }

// The statements of a set written for the given category.
inline std::vector<std::string> Lines(int category, int no, bool sub = false)
{
    CRuleSmithParamSet set;
    set.m_iCategory = category;
    return Write(set.Strings(), no, sub).lines;
}

// The first statement that starts with the prefix; empty without one.
inline std::string LineOf(const std::vector<std::string>& lines, const std::string& prefix)
{
    for (const std::string& l : lines)
        if (l.rfind(prefix, 0) == 0)
            return l;
    return {};
}

// A song at tempo 120 in 4/4 whose part plays a programme and bank, and
// whose Lumo voice is another.
class ProgramSong : public analysis_test::MasterSong {
public:
    explicit ProgramSong(double tempo = 120)
    {
        Meter(0, 4, 4);
        Tempo(0, tempo);
    }
    int GetOrigiCh(DWORD, BYTE* pro, BYTE* msb, BYTE* lsb) const override
    {
        *pro = m_pro;
        *msb = m_msb;
        *lsb = m_lsb;
        return 0;
    }
    int GetLumoVoice(BYTE* pro, BYTE* msb, BYTE* lsb) const override
    {
        *pro = 48;
        *msb = 8;
        *lsb = 0;
        return 0;
    }
    BYTE m_pro = 48, m_msb = 0, m_lsb = 0;
};

// An engine over a song of the given tempo: loads notes and rule text,
// sets velocities and runs the sets.
struct StringsRun {
    explicit StringsRun(double tempo = 120) : song(tempo) {}

    ProgramSong song;
    analysis_test::AnalysisEngine eng;

    int Go(const std::string& notes, const std::string& rule, std::initializer_list<int> velocities = {})
    {
        if (eng.Load(analysis_test::Work(notes), rule))
            return 1;
        DWORD n = 1;
        for (int v : velocities)
            eng.Evnt(n++)->SetPost2(static_cast<BYTE>(v));
        return eng.RunAll();
    }
    std::vector<std::string> Programs() const
    {
        std::vector<std::string> out;
        for (const std::string& e : eng.Expressions())
            if (e.find("InitPro3") != std::string::npos)
                out.push_back(e);
        return out;
    }
};

} // namespace strings_test
