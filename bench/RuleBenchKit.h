#pragma once
// What the rule benchmarks share: an expression side that keeps nothing,
// the count of statements one note-on makes a loaded rule run, and the run
// itself, reported per executed statement (in time, and in instructions
// where the machine counts them).

#include "engine/rules/QuarnCreExpMgr.h"
#include "engine/rules/QuarnCreExpTarget.h"
#include "engine/rules/QuarnExpRegistry.h"
#include "engine/rules/QuarnLoadMgr.h"
#include "engine/rules/QuarnRul.h"
#include "engine/rules/QuarnRulSub.h"
#include "engine/rules/QuarnSrchSubRoutine.h"
#include "engine/work/QuarnUtil.h"
#include "engine/work/QuarnWrk.h"

#include "BenchClock.h"
#include "BenchInstructions.h"

#include <benchmark/benchmark.h>

#include <map>
#include <utility>

class NullTarget : public IQuarnCreExpTarget {
public:
    void Clear() override {}
    void ClearEvntStrList() override {}
    int AddInitText(UINT, UINT, const CExString&) override { return 0; }
    int MakeSkeleton(CQuarnWrkTrk*, CQuarnWrkBlk*, CQuarnWrkTrk*, CQuarnWrkBlk*) override { return 0; }
    int LoadExpEvnt(const CExString&, int, int, CQuarnPrmExp*) override { return 0; }
};

// Entries one note-on makes the sets run: their search lists, the
// subroutine's list for each call, and one probability each.
inline long StatementsPerNote(const CQuarnRul& rul)
{
    long n = 0;
    for (const auto& set : rul.GetRulSetList()) {
        n += 1;
        for (const CQuarnSrchEvnt* f : set->GetSrchEvntList()) {
            n += 1;
            if (const auto* call = dynamic_cast<const CQuarnSrchSubRoutine*>(f))
                if (const CQuarnRulSub* sub = rul.GetBySubNo(call->GetSubNo()))
                    n += static_cast<long>(sub->GetSrchEvntList().size());
        }
    }
    return n;
}

// Loads the work text of a part of notes note-ons and the rule text, and
// times the driver's whole run over it.
inline void RunRuleOverWork(benchmark::State& state, const CExStringList& work, const CExStringList& rule, int notes,
                            const IQuarnExpRegistry& reg)
{
    CQuarnWrk wrk;
    CQuarnRul rul(&wrk, nullptr);
    rul.SetExpRegistry(&reg);
    CQuarnLoadMgr loader(&wrk, &rul);
    if (loader.LoadWrk(work) != 0 || loader.LoadRul(rule) != 0) {
        state.SkipWithError("fixture did not load");
        return;
    }
    for (POSITION pos = wrk.GetHeadPos(); pos;)
        wrk.GetNext(pos)->SetSelTrk(1);
    NullTarget target;
    CQuarnCreExpMgr driver(&wrk, &target, &rul);
    // One run before timing: the run's pools keep what a run held, so every
    // later run, as every channel after the first in a conversion, starts on
    // memory already touched. Without it a size timed once would count the
    // first touch of each page, and sizes timed many times would not.
    // That run is reported on its own, the first of its size in the process
    // (the library calls a benchmark more than once): a conversion's first
    // channel runs so.
    CQuarnUtil::SeedRand(1);
    const double first = MillisecondsOf([&] { benchmark::DoNotOptimize(driver.Create()); });
    static std::map<std::pair<size_t, int>, double> firstRuns; // by rule lines and note-ons
    state.counters["first run ms"] = firstRuns.try_emplace({rule.size(), notes}, first).first->second;
    CQuarnUtil::SeedRand(1);
    const double statements = static_cast<double>(StatementsPerNote(rul)) * notes;
    const BenchInstructions counter;
    counter.Start();
    for (auto _ : state)
        benchmark::DoNotOptimize(driver.Create());
    if (const std::optional<uint64_t> count = counter.Stop())
        state.counters["instructions_per_statement"] =
            static_cast<double>(*count) / (statements * static_cast<double>(state.iterations()));
    state.counters["statements"] = statements;
    state.counters["time_per_statement"] =
        benchmark::Counter(statements, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
