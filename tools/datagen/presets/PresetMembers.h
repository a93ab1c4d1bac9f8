#pragma once
// Declaring a parameter member that a family's recipe rows may set: one line
// in the family's table of members,
//
//     PRESET_MEMBER(Strings, m_bUpperKeyC6),
//     PRESET_ITEM_MEMBER(Tempo, Rit1, CRit1, m_dRit1Tempo),
//
// names the group (its accessor on the rule-parameter set), for an item
// its name and kind, and the member;
// the row name ("Strings.m_bUpperKeyC6", "Tempo.Rit1.m_dRit1Tempo") is made
// from the same words, so it cannot drift from the member it reaches. The
// member's type gives the range a row is checked against: its integral range
// (a BOOL "m_b" member 0 to 1), any finite number for a double. An array
// member takes a value per element, or one element by "name[i]".

#include "rulegen/groups/RuleSmithGroups.h"
#include "rulegen/groups/RuleSmithParamSet.h"
#include "tools/datagen/Presets.h"

#include <cmath>
#include <cstddef>
#include <functional>
#include <limits>
#include <string_view>
#include <type_traits>
#include <utility>

namespace PresetMembers {

using Set = CRuleSmithParamSet;

// The group a parameter-set accessor answers.
template <auto Group>
using GroupType = std::remove_reference_t<std::invoke_result_t<decltype(Group), Set&>>;

template <auto Group>
GroupType<Group>* GroupOf(Set& set)
{
    return &std::invoke(Group, set);
}

// An item name as a template argument.
template <size_t N>
struct ItemName {
    constexpr ItemName(const char (&text)[N])
    {
        for (size_t i = 0; i < N; ++i)
            chars[i] = text[i];
    }
    constexpr std::string_view View() const { return {chars, N - 1}; }
    char chars[N] = {};
};

// The group's rule item of that name and kind; null when it holds none.
template <auto Group, class Item, ItemName Name>
Item* ItemOf(Set& set)
{
    for (const auto& item : std::invoke(Group, set).Items())
        if (item && item->m_strName == Name.View())
            if (auto* found = dynamic_cast<Item*>(item.get()))
                return found;
    return nullptr;
}

template <auto Owner, auto Member>
using FieldType = std::remove_reference_t<decltype(Owner(std::declval<Set&>())->*Member)>;

template <auto Owner, auto Member>
using ElementType = std::remove_extent_t<FieldType<Owner, Member>>;

template <auto Owner, auto Member>
ElementType<Owner, Member>* ElementOf(Set& set, int index)
{
    auto* owner = Owner(set);
    if (!owner)
        return nullptr;
    auto& field = owner->*Member;
    if constexpr (std::is_array_v<FieldType<Owner, Member>>)
        return &field[index];
    else
        return &field;
}

// Only a whole, in-range value reaches an integral member: the recipe check
// refuses the rest first.
template <auto Owner, auto Member>
bool Assign(Set& set, int index, double value)
{
    auto* element = ElementOf<Owner, Member>(set, index);
    if (!element)
        return false;
    *element = static_cast<ElementType<Owner, Member>>(value);
    return true;
}

template <auto Owner, auto Member>
double Read(Set& set, int index)
{
    const auto* element = ElementOf<Owner, Member>(set, index);
    return element ? static_cast<double>(*element) : std::numeric_limits<double>::quiet_NaN();
}

// A BOOL is an int to the compiler; the house prefix "m_b" and a capital
// say that the member is a switch.
constexpr bool IsSwitchName(std::string_view name)
{
    const size_t member = name.rfind('.');
    const std::string_view m = name.substr(member == std::string_view::npos ? 0 : member + 1);
    return m.size() > 3 && m.substr(0, 3) == "m_b" && m[3] >= 'A' && m[3] <= 'Z';
}

template <auto Owner, auto Member>
PresetMember Declare(const char* name)
{
    using Field = FieldType<Owner, Member>;
    using T = ElementType<Owner, Member>;
    static_assert(std::rank_v<Field> <= 1, "a recipe row sets a member or the elements of one row of it");
    static_assert(std::is_arithmetic_v<T> && !std::is_same_v<T, bool>, "a recipe row sets numbers");
    const int count = std::is_array_v<Field> ? int(std::extent_v<Field>) : 1;
    if constexpr (std::is_floating_point_v<T>) {
        return {name, false, -std::numeric_limits<T>::max(), std::numeric_limits<T>::max(), count, Assign<Owner, Member>,
                Read<Owner, Member>};
    } else {
        const bool isSwitch = std::is_same_v<T, BOOL> && IsSwitchName(name);
        return {name,
                true,
                isSwitch ? 0.0 : double(std::numeric_limits<T>::min()),
                isSwitch ? 1.0 : double(std::numeric_limits<T>::max()),
                count,
                Assign<Owner, Member>,
                Read<Owner, Member>};
    }
}

} // namespace PresetMembers

// A member of a group: PRESET_MEMBER(Brass, m_cLumoBrass) is the row name
// "Brass.m_cLumoBrass".
#define PRESET_MEMBER(group, member)                                                                   \
    PresetMembers::Declare<&PresetMembers::GroupOf<&CRuleSmithParamSet::group>,                        \
                           &PresetMembers::GroupType<&CRuleSmithParamSet::group>::member>(#group "." #member)

// A member of one of a group's rule items, found by the item's name and
// kind: PRESET_ITEM_MEMBER(Tempo, Rit1, CRit1, m_dRit1Time) is the row name
// "Tempo.Rit1.m_dRit1Time".
#define PRESET_ITEM_MEMBER(group, item, kind, member)                                                  \
    PresetMembers::Declare<&PresetMembers::ItemOf<&CRuleSmithParamSet::group, kind, #item>, &kind::member>( \
        #group "." #item "." #member)
