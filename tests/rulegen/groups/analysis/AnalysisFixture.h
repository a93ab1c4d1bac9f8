#pragma once
// Shared fixtures of the analysis-group tests: a rule-parameter set whose
// analysis group writes the sets, the statements of a generated text without
// its comments, and an engine that runs work text plus generated rule text
// through the real loader, search functions and driver, with a song master
// track (meter and tempo) behind the master-track queries and an expression
// registry that knows the expression classes the generated texts name.

#include "engine/registry/QuarnExpUtil.h"
#include "engine/search/QuarnSrchHost.h"
#include "engine/work/QuarnWrkEvnt.h"
#include "rulegen/framework/RuleSmithDataCommon.h"
#include "rulegen/framework/RuleSmithDataInit.h"
#include "rulegen/framework/RuleSmithDataLumo.h"
#include "rulegen/groups/RuleSmithGroups.h"
#include "rulegen/groups/RuleSmithParamSet.h"
#include "rulegen/groups/analysis/RuleSmithDataAnalysis.h"
#include "rulegen/groups/stroke/RuleSmithDataStroke.h"
#include "engine/search/SearchFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

namespace analysis_test {

// The statements of a generated text: every line but empty ones and
// comment lines, each without a trailing "  ; ..." comment.
inline std::vector<std::string> Statements(const std::string& text)
{
    std::vector<std::string> out;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == ';')
            continue;
        const size_t comment = line.find("  ;");
        if (comment != std::string::npos)
            line.erase(comment);
        out.push_back(line);
    }
    return out;
}

// The sections of a golden text: a line "@<key>" starts one, the lines after
// it are its statements; empty lines are left out.
using GoldenSections = std::vector<std::pair<std::string, std::vector<std::string>>>;
inline GoldenSections ReadGoldenSections(const char* text)
{
    GoldenSections out;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty())
            continue;
        if (line[0] == '@')
            out.push_back({line.substr(1), {}});
        else
            out.back().second.push_back(line);
    }
    return out;
}

// A fresh set for every instrument category, both voice kinds, both brass
// modes and both values of the pop-vocal switch, handed to check.
inline void ForEachCombination(const std::function<void(CRuleSmithParamSet&)>& check)
{
    for (int category : {0, 2, 3, 4, 5})
        for (int voiceKind : {1, 2})
            for (signed char brass : {1, 0})
                for (BOOL popVocal : {0, 1}) {
                    SCOPED_TRACE(testing::Message() << "category " << category << ", voice kind " << voiceKind
                                                    << ", brass " << int(brass) << ", pop vocal " << popVocal);
                    CRuleSmithParamSet set;
                    set.m_iCategory = category;
                    set.m_iVoiceKind = voiceKind;
                    set.Brass().m_cLumoBrass = brass;
                    set.Strings().m_bChange_p_f_PopVocal = popVocal;
                    check(set);
                }
}

// What a group wrote for one set or subroutine: its answer, number,
// reported name, text and statements.
struct Written {
    int result = -1;
    int no = 0;
    std::string name;
    std::string text;
    std::vector<std::string> lines;
};

// The group's text as it stands after it answered result.
inline Written WrittenAs(CRuleSmithData& group, int result)
{
    Written w;
    w.result = result;
    w.no = group.GetSetNo();
    w.name = *group.GetSetName();
    w.text = *group.GetRuleText();
    w.lines = Statements(w.text);
    return w;
}

// The group writes set (or subroutine) no.
inline Written WrittenBy(CRuleSmithData& group, int no, bool sub = false)
{
    const int result = sub ? group.GenerateSub(no) : group.GenerateSet(no);
    return WrittenAs(group, result);
}

inline Written Generate(CRuleSmithParamSet& set, int setNo, bool sub = false)
{
    return WrittenBy(set.Analysis(), setNo, sub);
}

// A layer table with exactly the given slots in use: {kind, min, max}, the
// same window in all four variants unless a test changes them.
struct Slot {
    int kind;
    int min;
    int max;
};
inline void UseSlots(CRuleSmithDataLumo& lumo, std::initializer_list<Slot> slots)
{
    for (int s = 0; s < CRuleSmithDataLumo::kSlots; ++s)
        lumo.SetChkLumo(s, 0);
    int s = 0;
    for (const Slot& slot : slots) {
        lumo.SetChkLumo(s, 1);
        lumo.SetCmbLumo(s, slot.kind);
        for (int v = 0; v < CRuleSmithDataLumo::kVariants; ++v) {
            lumo.SetVeloMin(s, v, static_cast<signed char>(slot.min));
            lumo.SetVeloMax(s, v, static_cast<signed char>(slot.max));
        }
        ++s;
    }
}

// The real registry of expression classes, which the generated texts name.
struct AnalysisExpRegistry {
    static const IQuarnExpRegistry& Get()
    {
        CQuarnExpUtil::Register();
        return CQuarnExpUtil::Registry();
    }
    static bool Knows(const std::string& name)
    {
        int count = 0, masks[IQuarnExpRegistry::kMaskSlots] = {};
        return Get().GetArgmentInfo(CExString(name), &count, masks) == 0;
    }
};

// The master track of a song: meters, tempos and key signatures at their times.
class MasterSong : public IQuarnSrchHost {
public:
    MasterSong() { SetCurrent(this); }
    ~MasterSong() override { SetCurrent(nullptr); }
    MasterSong(const MasterSong&) = delete;
    MasterSong& operator=(const MasterSong&) = delete;

    // num/den (den a power of two).
    void Meter(LONGLONG time, int num, int den)
    {
        BYTE exp = 0;
        while ((1 << exp) < den)
            ++exp;
        m_events.push_back({time, 0x58, {BYTE(num), exp, 24, 8}});
    }
    void Tempo(LONGLONG time, double bpm)
    {
        const DWORD us = static_cast<DWORD>(60000000.0 / bpm + 0.5);
        m_events.push_back({time, 0x51, {BYTE(us >> 16), BYTE(us >> 8), BYTE(us)}});
    }
    // sf sharps (negative: flats), mi 0 major or 1 minor.
    void Key(LONGLONG time, int sf, int mi) { m_events.push_back({time, 0x59, {BYTE(sf), BYTE(mi)}}); }

    bool HasHost() const override { return true; }
    int WalkMaster(LONGLONG upto, const std::function<void(const QuarnMstrEvnt&)>& visit) const override
    {
        for (const Event& e : m_events)
            if (e.time <= upto)
                visit(QuarnMstrEvnt{e.time, e.time, e.type, e.data.data(), static_cast<DWORD>(e.data.size())});
        return 0;
    }
    int GetOrigiCh(DWORD, BYTE*, BYTE*, BYTE*) const override { return 1; }
    int GetLumoVoice(BYTE*, BYTE*, BYTE*) const override { return 1; }

private:
    struct Event {
        LONGLONG time;
        BYTE type;
        std::vector<BYTE> data;
    };
    std::vector<Event> m_events;
};

// Work text with a master track in num/den and one part track of the given
// note lines ("w1:1/1/0, Note, 60, 240").
inline std::string Work(const std::string& notes, int num = 4, int den = 4)
{
    return "TRK:0\nBLK:0\nw0:1/1/0, Beat, " + std::to_string(1920 / den) + ", " + std::to_string(num) +
           "\nTRK:1, ch1, port0\nBLK:0, Normal\n" + notes;
}

// Set 127 as the Stroke group leaves it for the sets that read it: a note
// is the first of its chord (1) when no note of a lower event number starts
// up to width ticks before it, else 0; every note gets the notes starting
// from its onset up to width ticks later as its chord list and their number
// in register 8 (so with width 0 a simultaneous chord).
inline std::string ChordFirstSet(int width = 0)
{
    const std::string w = std::to_string(width);
    return "\n#set:127\n#name:cntChordNum\n#dir:0\n"
           "#func1:CQuarnSrchClrAllArrayEvnt()\n"
           "#func2:CQuarnSrchPutArrayEvntChord( _thisEvnt, -" +
           w +
           ", &_val1)\n"
           "#func3:CQuarnSrchSortArrayEvntType( 4, &_val3)\n"
           "#func4:CQuarnSrchGetArrayEvnt( 0, &_evnt1)\n"
           "#func5:CQuarnSrchIsSameEvnt( _thisEvnt, _evnt1, &_val4)\n"
           "#func6:CQuarnSrchClrAllArrayEvnt()\n"
           "#func7:CQuarnSrchPutArrayEvntChord( _thisEvnt, " +
           w +
           ", &_val5)\n"
           "#func8:CQuarnSrchGetArrayEvntAry( &_ary1, &_val2)\n"
           "#func9:CQuarnSrchPutChord( _thisEvnt, _ary1)\n"
           "#func10:CQuarnSrchPutNoteInfo( _thisEvnt, 8, _val2)\n"
           "#prob:_val4\n";
}
// The Stroke group's subroutine 19, the number of notes of a note's chord,
// which the voice sets call.
inline std::string ChordSizeSub(CRuleSmithParamSet& set)
{
    set.Stroke().MakeGetChordNum();
    return *set.Stroke().GetRuleText();
}

// A set 900 that writes registers of chosen notes: for each change
// {match, register, value} the notes whose member ("Key" or "Time") equals
// match get the value in that register.
inline std::string SetRegisters(const char* member, std::initializer_list<std::tuple<int, int, int>> changes)
{
    std::string text = "\n#set:900\n#name:registers\n#dir:0\n";
    int f = 1;
    for (const auto& [match, reg, value] : changes) {
        text += "#func" + std::to_string(f) + ":CQuarnSrchValCmp( _thisEvnt." + member + ", " + std::to_string(match) +
                ", 0, &_val" + std::to_string(f) + ")\n";
        text += "#func" + std::to_string(f + 1) + ":CQuarnSrchPutNoteInfoType( _val" + std::to_string(f) +
                ", _thisEvnt, " + std::to_string(reg) + ", " + std::to_string(value) + ")\n";
        f += 2;
    }
    return text;
}

// The texts of the given sets, in the given order; 127 stands for the set
// above.
inline std::string SetsText(CRuleSmithParamSet& set, std::initializer_list<int> sets, int chordWidth = 0)
{
    std::string text;
    for (int no : sets) {
        if (no == 127) {
            text += ChordFirstSet(chordWidth);
            continue;
        }
        const Written w = Generate(set, no);
        EXPECT_EQ(w.result, 0) << "set " << no;
        text += w.text;
    }
    return text;
}

// The rule text of a conversion made of the init section, subroutine 19,
// the group's subroutines 10 and 11 and the given sets.
inline std::string RuleText(CRuleSmithParamSet& set, std::initializer_list<int> sets, int chordWidth = 0)
{
    set.InitGroup().Generate();
    std::string text = *set.InitGroup().GetRuleText() + ChordSizeSub(set);
    for (int sub : {10, 11})
        text += Generate(set, sub, true).text;
    return text + SetsText(set, sets, chordWidth);
}

// An engine with the real search functions, the expression registry above
// and the driver.
class AnalysisEngine : public search_test::SearchEngine {
public:
    AnalysisEngine() { rul.SetExpRegistry(&AnalysisExpRegistry::Get()); }

    // Loads work and rule text; 0 when both loaded.
    int Load(const std::string& work, const std::string& rule) { return SearchEngine::Load(work, rule); }
    // Runs every set over the work as a conversion does (probabilities,
    // registers, kept expressions); 0 when the sets ran. A rule without any
    // expression statement is no failure here.
    int RunAll()
    {
        CQuarnUtil::SeedRand(1);
        if (driver.Clear() || driver.CalcProb())
            return 1;
        driver.CreExpByProb();
        return 0;
    }
    double Prob(DWORD no, int setNo) { return Evnt(no)->GetProb(static_cast<UINT>(setNo)); }
    int Reg(DWORD no, int reg) { return Evnt(no)->GetNoteInfo(reg); }
    // The expression texts the driver created, in order; with a text, those
    // that do not hold it.
    std::vector<std::string> Expressions(const std::string& without = "") const
    {
        std::vector<std::string> out;
        for (const auto& c : exp.created)
            if (without.empty() || c.text.find(without) == std::string::npos)
                out.push_back(c.text);
        return out;
    }

};

// A song in 4/4 at tempo 100 and an engine: loads the notes and the rule
// text and runs it.
struct SongRun {
    MasterSong song;
    AnalysisEngine eng;

    SongRun()
    {
        song.Meter(0, 4, 4);
        song.Tempo(0, 100);
    }
    // 0 when both loaded and the sets ran.
    int Go(const std::string& notes, const std::string& rule)
    {
        if (eng.Load(Work(notes), rule))
            return 1;
        return eng.RunAll();
    }
};

} // namespace analysis_test
