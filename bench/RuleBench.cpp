// The rule language at work: a rule text of 50 sets (formulas, relations,
// calculation functions, a subroutine call, probabilities with exv numbers
// and expression calls) run over a part of many note-ons. Reported per
// executed statement: every search-list entry of a set, every entry the
// subroutine runs for it, and the probability formula.

#include "engine/rules/QuarnExpRegistry.h"
#include "platform/CRuntime.h"

#include "RuleBenchKit.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

class BenchRegistry : public IQuarnExpRegistry {
public:
    int GetArgmentInfo(const CExString& name, int* count, int* masks) const override
    {
        if (name != "CQuarnExpVal")
            return 1;
        *count = 1;
        masks[0] = 4117;
        return 0;
    }
};

CExStringList WorkText(int notes)
{
    CExStringList lines = {"TRK:0", "BLK:0", "w0:1/1/0, Beat, 480, 4", "TRK:1, ch1, port0", "BLK:0, Normal"};
    for (int k = 0; k < notes; ++k) {
        const int meas = k / 8 + 1, beat = (k % 8) / 2 + 1, tick = (k % 2) * 240;
        lines.emplace_back(FormatC("w%d:%d/%d/%d, Note, %d, 200", k + 1, meas, beat, tick, 48 + (k * 7) % 36));
    }
    return lines;
}

CExStringList RuleText()
{
    CExStringList lines = {"#init:", "#procNest:1", "#sub:1", "#in1:_val1", "#in2:_evnt1",
                           "#val2:_val1+_evnt1.Key", "#func1:CQuarnSrchValMore(_val2,100,&_val3)", "#out1:_val3"};
    for (int i = 1; i <= 50; ++i) {
        const std::string n = std::to_string(i);
        for (const std::string& line : std::vector<std::string>
             {"#set:" + n, "#evnt1:_thisEvnt.WrkPre", "#evnt2:_thisEvnt.Pre", "#val1:_thisEvnt.Key-_evnt1.Key",
              "#val2:(_thisEvnt.Velo*2+_evnt2.Dur)/3", "#func1:CQuarnSrchValCmp(_val1,0,12,&_val3)",
              "#func2:CQuarnSrchLim(_val2,0,127,&_val4)", "#func3:CQuarnSrchGetBit(_thisEvnt.Key," +
              std::to_string(i % 7) + ",&_val5)", "#sub1(_val4,_thisEvnt,&_val6)",
              "#func4:CQuarnSrchSelSw(_val5,_val3,_val6,&_val7)", "#func5:CQuarnSrchPutGlobal(" + n + ",_val7)",
              "#prob:exv" + std::to_string(100 + i) + ":_val3*_val5*0.5", "#exp1:nSrch:_val5:CQuarnExpVal(_val4)"})
            lines.emplace_back(line);
    }
    return lines;
}

void BM_RuleRun(benchmark::State& state)
{
    const int notes = static_cast<int>(state.range(0));
    BenchRegistry reg;
    RunRuleOverWork(state, WorkText(notes), RuleText(), notes, reg);
}

} // namespace

BENCHMARK(BM_RuleRun)->Arg(10000)->Arg(20000)->Unit(benchmark::kMillisecond);
