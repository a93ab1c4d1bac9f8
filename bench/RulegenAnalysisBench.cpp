// The analysis group: writing every set and subroutine it has for the
// largest voice (a pop-vocal voice with all thirteen layers), and running
// its analysis sets over a part of many note-ons. The run is reported per
// executed statement: every search-list entry of a set, every entry a
// subroutine runs for it, and the probability.

#include "engine/rules/QuarnExpRegistry.h"
#include "engine/search/QuarnSrchHost.h"
#include "engine/search/SrchRegistry.h"
#include "platform/CRuntime.h"
#include "rulegen/framework/RuleSmithDataInit.h"
#include "rulegen/framework/RuleSmithDataLumo.h"
#include "rulegen/groups/RuleSmithParamSet.h"
#include "rulegen/groups/analysis/RuleSmithDataAnalysis.h"
#include "rulegen/groups/strings/RuleSmithDataStrings.h"

#include "RuleBenchKit.h"

#include <benchmark/benchmark.h>

#include <sstream>
#include <string>

namespace {

const int kAllSets[] = {19,  20,  21,  22,  23,  24,  26,  27,  28,  29,  30,  31,  32,  34,  35,  36,  38,
                        55,  56,  57,  58,  64,  65,  66,  67,  68,  69,  70,  71,  72,  73,  74,  75,  76,
                        77,  78,  79,  98,  113, 114, 119, 121, 126, 139, 166, 167, 168, 169, 170, 171, 175,
                        176, 201, 282, 283, 284, 285, 286, 287, 288, 289, 290, 291, 292, 293, 294, 307, 445, 451};
const int kAllSubs[] = {9, 10, 11, 24};

void PopVocalVoice(CRuleSmithParamSet& set)
{
    set.m_iCategory = 5;
    set.m_iVoiceKind = 2;
    set.Strings().m_bChange_p_f_PopVocal = 1;
    const int kinds[CRuleSmithDataLumo::kSlots] = {43, 44, 45, 48, 49, 39, 52, 46, 47, 51, 53, 16, 50};
    for (int s = 0; s < CRuleSmithDataLumo::kSlots; ++s) {
        set.Lumo().SetChkLumo(s, 1);
        set.Lumo().SetCmbLumo(s, kinds[s]);
        set.Lumo().SetVocalPG(s, static_cast<signed char>(s + 1));
    }
}

void BM_GenerateAnalysisGroup(benchmark::State& state)
{
    CRuleSmithParamSet set;
    PopVocalVoice(set);
    CRuleSmithDataAnalysis& group = set.Analysis();
    size_t bytes = 0;
    for (auto _ : state) {
        bytes = 0;
        for (int sub : kAllSubs) {
            group.GenerateSub(sub);
            bytes += group.GetRuleText()->size();
        }
        for (int no : kAllSets) {
            group.GenerateSet(no);
            bytes += group.GetRuleText()->size();
        }
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["text_bytes"] = static_cast<double>(bytes);
}

// 4/4 at tempo 120 for the master-track queries.
class Master : public IQuarnSrchHost {
public:
    Master() { SetCurrent(this); }
    ~Master() override { SetCurrent(nullptr); }
    bool HasHost() const override { return true; }
    int WalkMaster(LONGLONG upto, const std::function<void(const QuarnMstrEvnt&)>& visit) const override
    {
        static const BYTE meter[4] = {4, 2, 24, 8};
        static const BYTE tempo[3] = {0x07, 0xA1, 0x20};
        visit(QuarnMstrEvnt{0, 0, 0x58, meter, 4});
        visit(QuarnMstrEvnt{0, 0, 0x51, tempo, 3});
        return 0;
    }
    int GetOrigiCh(DWORD, BYTE*, BYTE*, BYTE*) const override { return 1; }
    int GetLumoVoice(BYTE*, BYTE*, BYTE*) const override { return 1; }
};

class BenchRegistry : public IQuarnExpRegistry {
public:
    int GetArgmentInfo(const CExString& name, int* count, int* masks) const override
    {
        if (name == "CQuarnExpDebug_i2") {
            *count = 3;
            masks[0] = 16384, masks[1] = 34, masks[2] = 4117;
        } else if (name == "CQuarnExpDurAbs" || name == "CQuarnExpKeySft" || name == "CQuarnExpStresVeloNoteAbs" ||
                   name == "CQuarnExpTimeSft") {
            *count = 2;
            masks[0] = 16384, masks[1] = 4117;
        } else {
            return 1;
        }
        return 0;
    }
};

// Two notes per beat; every ninth note starts with the one before it, a
// two-note chord.
CExStringList WorkText(int notes)
{
    CExStringList lines = {"TRK:0", "BLK:0", "w0:1/1/0, Beat, 480, 4", "TRK:1, ch1, port0", "BLK:0, Normal"};
    for (int k = 0; k < notes; ++k) {
        const int slot = k - k / 9;
        const int meas = slot / 8 + 1, beat = (slot % 8) / 2 + 1, tick = (slot % 2) * 240;
        lines.emplace_back(FormatC("w%d:%d/%d/%d, Note, %d, 200", k + 1, meas, beat, tick, 48 + (k * 7) % 36));
    }
    return lines;
}

// Set 127 of the Stroke group, which the analysis sets read: 1 on the first
// note of each simultaneous chord (here: a note that does not start with the
// note before it).
const char* const kChordFirst = "#set:127\n#name:cntChordNum\n#dir:0\n"
                                "#evnt1:_thisEvnt.WrkPre\n"
                                "#func1:CQuarnSrchOnTimeCmp( _evnt1, _thisEvnt.Time, 0, &_val1)\n"
                                "#prob:1 - _val1\n";

CExStringList RuleText()
{
    CRuleSmithParamSet set;
    set.InitGroup().Generate();
    std::string text = *set.InitGroup().GetRuleText();
    const int order[] = {113, 114, 22, 127, 72, 30, 31, 23, 26, 27, 21, 28, 29, 67, 64, 65, 66, 68,
                         69,  70,  71, 55,  56, 57, 58, 73, 77, 74, 75, 76, 78, 79, 139, 126};
    for (int no : order) {
        if (no == 127) {
            text += kChordFirst;
            continue;
        }
        set.Analysis().GenerateSet(no);
        text += *set.Analysis().GetRuleText();
    }
    CExStringList lines;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line))
        lines.emplace_back(line);
    return lines;
}

void BM_RunAnalysisSets(benchmark::State& state)
{
    RegisterAllSearchFunctions();
    const int notes = static_cast<int>(state.range(0));
    Master master;
    BenchRegistry reg;
    RunRuleOverWork(state, WorkText(notes), RuleText(), notes, reg);
}

} // namespace

BENCHMARK(BM_GenerateAnalysisGroup)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RunAnalysisSets)->Arg(10000)->Arg(20000)->Unit(benchmark::kMillisecond);
