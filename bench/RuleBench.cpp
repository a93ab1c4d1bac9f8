// The rule language at work: a rule text of 50 sets (formulas, relations,
// calculation functions, a subroutine call, probabilities with exv numbers
// and expression calls) run over a part of many note-ons. Reported per
// executed statement: every search-list entry of a set, every entry the
// subroutine runs for it, and the probability formula. Loading is measured
// on a million rule lines cut into many small or a few large sets, and on a
// long chain of nested include files. Two runs show the cost of single
// statements: a Break on a probability stored on the note, and a
// comparison of a formula of three terms.

#include "engine/rules/QuarnExpRegistry.h"
#include "platform/CRuntime.h"

#include "RuleBenchKit.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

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

// The rule text text() made run over a part of range(0) note-ons.
void BM_Run(benchmark::State& state, CExStringList (*text)())
{
    const int notes = static_cast<int>(state.range(0));
    BenchRegistry reg;
    RunRuleOverWork(state, WorkText(notes), text(), notes, reg);
}

// Fifty sets that each stop at once on a probability the first set left on
// the note: a Break on a stored result, as half the set runs of a converted
// part open. The first set stores none (its probability is 0), so every
// Break reads 0.
CExStringList BreakOnStoredResultText()
{
    CExStringList lines = {"#init:", "#procNest:1", "#set:1", "#prob:0"};
    for (int i = 2; i <= 51; ++i)
        for (const std::string& line : std::vector<std::string>{
                 "#set:" + std::to_string(i), "#val1:_thisEvnt.Prob1", "#func1:CQuarnSrchBreak(_val1)", "#prob:1"})
            lines.emplace_back(line);
    return lines;
}

// Fifty sets that each compare a formula of three terms read from the note,
// worked out afresh for every note.
CExStringList ThreeTermFormulaText()
{
    CExStringList lines = {"#init:", "#procNest:1"};
    for (int i = 1; i <= 50; ++i)
        for (const std::string& line : std::vector<std::string>{
                 "#set:" + std::to_string(i), "#val1:_thisEvnt.Key*2+_thisEvnt.Velo",
                 "#func1:CQuarnSrchValMore(_val1," + std::to_string(180 + i) + ",&_val2)", "#prob:_val2"})
            lines.emplace_back(line);
    return lines;
}

// sets groups of `lines` lines each: a "#set:" line and formulas.
CExStringList ManySets(int sets, int lines)
{
    CExStringList text;
    text.reserve(static_cast<size_t>(sets) * static_cast<size_t>(lines));
    for (int s = 1; s <= sets; ++s) {
        text.emplace_back(FormatC("#set:%d", s));
        for (int v = 1; v < lines; ++v)
            text.emplace_back(FormatC("#val%d:_thisEvnt.Key*%d+1", v, v));
    }
    return text;
}

void BM_RuleLoad(benchmark::State& state)
{
    const int sets = static_cast<int>(state.range(0)), lines = static_cast<int>(state.range(1));
    const CExStringList text = ManySets(sets, lines);
    CQuarnWrk wrk;
    BenchRegistry reg;
    CQuarnRul rul(&wrk, nullptr);
    rul.SetExpRegistry(&reg);
    CQuarnLoadMgr loader(&wrk, &rul);
    // One load before timing, as for the runs: a load timed once would count
    // the first touch of each page its rule objects take, which the load
    // that runs first in the process pays alone.
    loader.LoadRul(text);
    for (auto _ : state)
        if (loader.LoadRul(text) != 0 || rul.GetCount() != sets) {
            state.SkipWithError("rule text did not load");
            break;
        }
    state.counters["lines"] = static_cast<double>(text.size());
}

// A library folder of `depth` files, each including the next; the last one
// holds a rule set.
class IncludeChain {
public:
    explicit IncludeChain(int depth)
        : m_dir(std::filesystem::temp_directory_path() / ("vx_rule_bench_" + std::to_string(::getpid())))
    {
        std::filesystem::create_directories(m_dir);
        for (int i = 0; i < depth; ++i) {
            std::ofstream out(m_dir / ("inc" + std::to_string(i) + ".rul"));
            if (i + 1 < depth)
                out << "; level " << i << "\n#include:inc" << i + 1 << ".rul\n";
            else
                out << "#set:1\n#prob:1\n";
        }
        CQuarnUtil::SetLibPath(CExString(m_dir.string()));
    }
    ~IncludeChain()
    {
        CQuarnUtil::SetLibPath(CExString());
        std::error_code ec;
        std::filesystem::remove_all(m_dir, ec);
    }

private:
    std::filesystem::path m_dir;
};

void BM_RuleLoadNestedIncludes(benchmark::State& state)
{
    const IncludeChain chain(static_cast<int>(state.range(0)));
    const CExStringList text = {"#include:inc0.rul"};
    CQuarnWrk wrk;
    CQuarnRul rul(&wrk, nullptr);
    CQuarnLoadMgr loader(&wrk, &rul);
    for (auto _ : state)
        if (loader.LoadRul(text) != 0 || rul.GetCount() != 1) {
            state.SkipWithError("include chain did not load");
            break;
        }
}

} // namespace

BENCHMARK_CAPTURE(BM_Run, RuleRun, RuleText)->Arg(5000)->Arg(10000)->Arg(20000)->Arg(40000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Run, BreakOnStoredResult, BreakOnStoredResultText)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Run, ThreeTermFormula, ThreeTermFormulaText)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RuleLoad)->Args({50000, 20})->Args({1000, 1000})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RuleLoadNestedIncludes)->Arg(10000)->Unit(benchmark::kMillisecond);
