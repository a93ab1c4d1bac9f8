// Loading a current preset into the rule-parameter set, as the conversion
// does for every channel, for a preset of each kind: every kind stores every
// group's section, the guitar and vocal ones the fullest layer tables.

#include "BenchPresets.h"

#include "rulegen/groups/RuleSmithParamSet.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

void BM_LoadCurrentPreset(benchmark::State& state, const std::vector<uint8_t>& (*preset)(), const char* name)
{
    const std::vector<uint8_t>& bytes = preset();
    CRuleSmithParamSet set;
    for (auto _ : state) {
        const RuleSmithLoadResult result = set.Load(bytes, name);
        if (!result.ok) {
            state.SkipWithError(result.error.c_str());
            break;
        }
        benchmark::DoNotOptimize(set.m_iCategory);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK_CAPTURE(BM_LoadCurrentPreset, guitar, BenchPresets::Guitar, "01.pr5")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_LoadCurrentPreset, strings, BenchPresets::Strings, "49_1.pr5")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_LoadCurrentPreset, vocal, BenchPresets::Vocal, "L96_12.pr5")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_LoadCurrentPreset, bass, BenchPresets::Bass, "18.pr5")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_LoadCurrentPreset, brass_section, BenchPresets::BrassSection, "57.pr5")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_LoadCurrentPreset, sax, BenchPresets::Sax, "83_2.pr5")->Unit(benchmark::kMicrosecond);

} // namespace
