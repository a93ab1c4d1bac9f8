#pragma once
// What a group's table of stored members does with one member, named by its
// pointer: move it through an archive (written when storing, read when
// loading), copy it from another group of the same class, and print its
// dump line against the default group's value.

#include "platform/Archive.h"
#include "rulegen/framework/RuleSmithData.h"

#include <string>
#include <type_traits>

namespace RuleSmithMemberOps {

template <auto Member, class G>
void Move(G& group, Archive& ar)
{
    if (ar.IsStoring())
        ar << (group.*Member);
    else
        ar >> (group.*Member);
}

template <auto Member, class G>
void Copy(G& to, const G& from)
{
    to.*Member = from.*Member;
}

// Doubles print as doubles; every other member as a 32-bit signed number.
template <auto Member, class G>
void Dump(std::string& out, const char* section, const char* name, const G& group, const G& def)
{
    using T = std::remove_cvref_t<decltype(group.*Member)>;
    if constexpr (std::is_floating_point_v<T>)
        CRuleSmithData::DumpDouble(out, section, name, group.*Member, def.*Member);
    else
        CRuleSmithData::DumpInt(out, section, name, static_cast<LONG>(group.*Member), static_cast<LONG>(def.*Member));
}

} // namespace RuleSmithMemberOps
