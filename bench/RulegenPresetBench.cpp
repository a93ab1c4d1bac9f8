// Loading a current preset into the rule-parameter set, as the conversion
// does for every channel.

#include "rulegen/framework/RuleSmithDataCommon.h"
#include "rulegen/framework/RuleSmithDataFreeSet.h"
#include "rulegen/framework/RuleSmithDataLumo.h"
#include "rulegen/groups/RuleSmithParamSet.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

namespace {

std::vector<uint8_t> StringsPreset()
{
    CRuleSmithParamSet set;
    set.m_iCategory = 2;
    set.m_iVoiceKind = 2;
    set.Lumo().SetProName("Strings");
    set.Lumo().SetProNum(48);
    const int kinds[8] = {16, 13, 14, 15, 17, 18, 19, 20};
    for (int s = 0; s < CRuleSmithDataLumo::kSlots; ++s) {
        set.Lumo().SetChkLumo(s, s < 8);
        set.Lumo().SetCmbLumo(s, s < 8 ? kinds[s] : 0);
        set.Lumo().SetVeloMin(s, 0, static_cast<signed char>(s < 8 ? 1 + 16 * s : 1));
        set.Lumo().SetVeloMax(s, 0, static_cast<signed char>(s < 8 ? (s == 7 ? 127 : 16 * (s + 1)) : 127));
    }
    return set.Store();
}

void BM_LoadCurrentPreset(benchmark::State& state)
{
    const std::vector<uint8_t> bytes = StringsPreset();
    CRuleSmithParamSet set;
    for (auto _ : state) {
        const RuleSmithLoadResult result = set.Load(bytes, "49_1.pr5");
        if (!result.ok) {
            state.SkipWithError(result.error.c_str());
            break;
        }
        benchmark::DoNotOptimize(set.m_iCategory);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_LoadCurrentPreset)->Unit(benchmark::kMicrosecond);

} // namespace
