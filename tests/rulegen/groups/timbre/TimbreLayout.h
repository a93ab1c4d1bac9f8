#pragma once
// Timbre sections written by the test field by field: a layout is a list of
// member names, each written in the member's width with a value no default
// and no upgrade step gives, so a load can be checked member by member.

#include "platform/Archive.h"
#include "rulegen/groups/timbre/RuleSmithDataTimbre.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace timbre_test {

using G = CRuleSmithDataTimbre;
using Names = std::vector<std::string>;

inline const G::Field& FieldOf(const std::string& name)
{
    for (const G::Field& f : G::FileFields())
        if (name == f.name)
            return f;
    ADD_FAILURE() << "no member " << name;
    return G::FileFields()[0];
}

// The value a member holds, widened.
inline double Value(const CRuleSmithTimbrePrm& p, const std::string& name)
{
    const G::Field& f = FieldOf(name);
    switch (f.kind) {
    case RuleSmithFieldKind::Bool:
    case RuleSmithFieldKind::Int: return p.*f.i32;
    case RuleSmithFieldKind::Char: return p.*f.c;
    case RuleSmithFieldKind::Short: return p.*f.s;
    case RuleSmithFieldKind::ULong: return p.*f.ul;
    case RuleSmithFieldKind::Double: return p.*f.d;
    default: break;
    }
    ADD_FAILURE() << "unexpected kind of " << name;
    return 0;
}

inline void SetValue(CRuleSmithTimbrePrm& p, const std::string& name, double v)
{
    const G::Field& f = FieldOf(name);
    switch (f.kind) {
    case RuleSmithFieldKind::Bool:
    case RuleSmithFieldKind::Int: p.*f.i32 = static_cast<int32_t>(v); break;
    case RuleSmithFieldKind::Char: p.*f.c = static_cast<signed char>(v); break;
    case RuleSmithFieldKind::Short: p.*f.s = static_cast<short>(v); break;
    case RuleSmithFieldKind::ULong: p.*f.ul = static_cast<ULONG>(v); break;
    case RuleSmithFieldKind::Double: p.*f.d = v; break;
    default: ADD_FAILURE() << "unexpected kind of " << name;
    }
}

// The test's value for the member at place i of a layout.
inline double Pattern(const std::string& name, size_t i)
{
    switch (FieldOf(name).kind) {
    case RuleSmithFieldKind::Char: return 100.0 - double(i);
    case RuleSmithFieldKind::Short: return 2000.0 + double(i);
    case RuleSmithFieldKind::Double: return 0.375 + double(i);
    default: return 5000.0 + double(i);
    }
}

inline void WriteValue(Archive& out, const std::string& name, double v)
{
    switch (FieldOf(name).kind) {
    case RuleSmithFieldKind::Char: out << static_cast<int8_t>(v); break;
    case RuleSmithFieldKind::Short: out << static_cast<int16_t>(v); break;
    case RuleSmithFieldKind::ULong: out << static_cast<uint32_t>(v); break;
    case RuleSmithFieldKind::Double: out << v; break;
    default: out << static_cast<int32_t>(v); break;
    }
}

// The section of a layout with the pattern values, then one sentinel byte.
constexpr uint8_t kSentinel = 0xA5;
inline std::vector<uint8_t> Section(const Names& layout)
{
    Archive out;
    for (size_t i = 0; i < layout.size(); ++i)
        WriteValue(out, layout[i], Pattern(layout[i], i));
    out << kSentinel;
    return out.takeBytes();
}

inline void ExpectPattern(const CRuleSmithTimbrePrm& p, const Names& layout)
{
    for (size_t i = 0; i < layout.size(); ++i)
        EXPECT_EQ(Value(p, layout[i]), Pattern(layout[i], i)) << layout[i];
}

inline Names CurrentNames()
{
    Names names;
    for (const G::Field& f : G::FileFields())
        names.emplace_back(f.name);
    return names;
}

inline Names Without(Names layout, const Names& gone)
{
    for (const std::string& name : gone) {
        const auto at = std::find(layout.begin(), layout.end(), name);
        EXPECT_NE(at, layout.end()) << name;
        if (at != layout.end())
            layout.erase(at);
    }
    return layout;
}

} // namespace timbre_test
