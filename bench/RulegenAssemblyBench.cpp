// Assembling the rule text of one channel, as the conversion does before
// the engine loads it: the pitch-bend switches, then the whole text, from a
// guitar, a strings and a vocal preset.

#include "rulegen/framework/RuleSmithDataLumo.h"
#include "rulegen/groups/RuleSmithGroups.h"
#include "rulegen/groups/RuleSmithParamSet.h"

#include <benchmark/benchmark.h>

#include <initializer_list>
#include <string>
#include <vector>

namespace {

std::vector<uint8_t> Preset(int category, std::initializer_list<int> kinds)
{
    CRuleSmithParamSet set;
    set.m_iCategory = category;
    set.m_iVoiceKind = 2;
    CRuleSmithDataLumo& l = set.Lumo();
    int slot = 0;
    for (int kind : kinds) {
        l.SetChkLumo(slot, 1);
        l.SetCmbLumo(slot, kind);
        l.SetVeloMin(slot, 0, static_cast<signed char>(1 + 10 * slot));
        l.SetVeloMax(slot, 0, static_cast<signed char>(10 + 10 * slot));
        ++slot;
    }
    for (; slot < CRuleSmithDataLumo::kSlots; ++slot)
        l.SetChkLumo(slot, 0);
    set.SetSetOn(445, 1);
    set.SetSetOn(451, 1);
    set.FreeSet().SetOn(1);
    set.FreeSet().SetPosition(20);
    set.FreeSet().SetText("#set:47\n#name:free\n#prob:1\n");
    return set.Store();
}

void Assemble(benchmark::State& state, const std::vector<uint8_t>& bytes, const char* name)
{
    CRuleSmithParamSet set;
    const RuleSmithLoadResult loaded = set.Load(bytes, name);
    if (!loaded.ok) {
        state.SkipWithError(loaded.error.c_str());
        return;
    }
    std::string text;
    for (auto _ : state) {
        set.SetPbFlags(1);
        set.BuildRuleText(text);
        benchmark::DoNotOptimize(text.data());
    }
    state.counters["text_bytes"] = static_cast<double>(text.size());
}

void BM_AssembleGuitar(benchmark::State& state)
{
    static const std::vector<uint8_t> bytes = Preset(0, {1, 2, 3, 6, 7, 8, 9, 10, 11});
    Assemble(state, bytes, "01.pr5");
}
BENCHMARK(BM_AssembleGuitar)->Unit(benchmark::kMicrosecond);

void BM_AssembleStrings(benchmark::State& state)
{
    static const std::vector<uint8_t> bytes = Preset(2, {16, 13, 14, 15, 17, 18, 19, 20});
    Assemble(state, bytes, "49_1.pr5");
}
BENCHMARK(BM_AssembleStrings)->Unit(benchmark::kMicrosecond);

void BM_AssembleVocal(benchmark::State& state)
{
    static const std::vector<uint8_t> bytes = Preset(5, {43, 44, 45, 46, 47, 48, 49, 50, 51, 52, 53, 16});
    Assemble(state, bytes, "L96_12.pr5");
}
BENCHMARK(BM_AssembleVocal)->Unit(benchmark::kMicrosecond);

} // namespace
