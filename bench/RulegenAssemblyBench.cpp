// Assembling the rule text of one channel, as the conversion does before
// the engine loads it: the pitch-bend switches, then the whole text, from a
// preset of each kind.

#include "BenchPresets.h"

#include "rulegen/groups/RuleSmithGroups.h"
#include "rulegen/groups/RuleSmithParamSet.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

// Loads the preset once, ahead of the loop, so the times cover only the switches and the text, not
// the parsing of the bytes.
void Assemble(benchmark::State& state, const std::vector<uint8_t>& bytes, const char* name)
{
    CRuleSmithParamSet set;
    const RuleSmithLoadResult loaded = set.Load(bytes, name);
    // A preset that fails to load ends the run here with the loader's own message, before any pass
    // is timed.
    if (!loaded.ok) {
        state.SkipWithError(loaded.error.c_str());
        return;
    }
    // One string serves every pass, so room it already holds can be used again.
    std::string text;
    for (auto _ : state) {
        set.SetPbFlags(1);
        set.BuildRuleText(text);
        benchmark::DoNotOptimize(text.data());
    }
    // Read after the loop: the size left by the last pass, not a sum over passes.
    state.counters["text_bytes"] = static_cast<double>(text.size());
}

// The preset bytes are fetched as an argument, before timing starts.
void BM_AssembleGuitar(benchmark::State& state) { Assemble(state, BenchPresets::Guitar(), "01.pr5"); }
BENCHMARK(BM_AssembleGuitar)->Unit(benchmark::kMicrosecond);

void BM_AssembleStrings(benchmark::State& state) { Assemble(state, BenchPresets::Strings(), "49_1.pr5"); }
BENCHMARK(BM_AssembleStrings)->Unit(benchmark::kMicrosecond);

void BM_AssembleVocal(benchmark::State& state) { Assemble(state, BenchPresets::Vocal(), "L96_12.pr5"); }
BENCHMARK(BM_AssembleVocal)->Unit(benchmark::kMicrosecond);

void BM_AssembleBass(benchmark::State& state) { Assemble(state, BenchPresets::Bass(), "18.pr5"); }
BENCHMARK(BM_AssembleBass)->Unit(benchmark::kMicrosecond);

void BM_AssembleBrassSection(benchmark::State& state) { Assemble(state, BenchPresets::BrassSection(), "57.pr5"); }
BENCHMARK(BM_AssembleBrassSection)->Unit(benchmark::kMicrosecond);

void BM_AssembleSax(benchmark::State& state) { Assemble(state, BenchPresets::Sax(), "83_2.pr5"); }
// The unit affects only the printed times; text_bytes stays a plain count.
BENCHMARK(BM_AssembleSax)->Unit(benchmark::kMicrosecond);

} // namespace
