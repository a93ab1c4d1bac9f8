#pragma once
// What a marking of needed sets gives, written as number ranges ("1-3 7")
// so that a difference reads at a glance, and the switch settings the
// marking tests start from.

#include "rulegen/framework/RuleSmithDataLumo.h"
#include "rulegen/groups/RuleSmithParamSet.h"

#include <array>
#include <initializer_list>
#include <string>
#include <vector>

namespace SetMarks {

// Ascending numbers as "a-b c": runs of three or more joined.
inline std::string Ranges(const std::vector<int>& numbers)
{
    std::string out;
    for (size_t i = 0; i < numbers.size();) {
        size_t j = i;
        while (j + 1 < numbers.size() && numbers[j + 1] == numbers[j] + 1)
            ++j;
        if (!out.empty())
            out += ' ';
        out += std::to_string(numbers[i]);
        if (j >= i + 2) {
            out += '-' + std::to_string(numbers[j]);
        } else if (j == i + 1) {
            out += ' ' + std::to_string(numbers[j]);
        }
        i = j + 1;
    }
    return out;
}

template <size_t N> std::string Marked(const std::array<BYTE, N>& flags)
{
    std::vector<int> numbers;
    for (size_t n = 0; n < N; ++n)
        if (flags[n])
            numbers.push_back(static_cast<int>(n));
    return Ranges(numbers);
}

struct Marks {
    std::string sets;
    std::string subs;
};

inline Marks Mark(CRuleSmithParamSet& set)
{
    CRuleSmithParamSet::SetFlags sets{};
    CRuleSmithParamSet::SubFlags subs{};
    set.MarkNeededSets(sets, subs);
    return {Marked(sets), Marked(subs)};
}

// The sets whose switch answers on.
inline std::string SwitchedOn(CRuleSmithParamSet& set)
{
    std::vector<int> on;
    for (int n = 1; n < CRuleSmithParamSet::kSetCount; ++n)
        if (set.IsSetOn(n))
            on.push_back(n);
    return Ranges(on);
}

inline void SwitchAllOff(CRuleSmithParamSet& set)
{
    for (int n = 1; n < CRuleSmithParamSet::kSetCount; ++n)
        set.SetSetOn(n, 0);
}

// Slot i in use with the i-th kind; the other slots unused.
inline void UseLayers(CRuleSmithDataLumo& lumo, std::initializer_list<int> kinds)
{
    int slot = 0;
    for (int kind : kinds) {
        lumo.SetChkLumo(slot, 1);
        lumo.SetCmbLumo(slot++, kind);
    }
    for (; slot < CRuleSmithDataLumo::kSlots; ++slot) {
        lumo.SetChkLumo(slot, 0);
        lumo.SetCmbLumo(slot, 0);
    }
}

} // namespace SetMarks
