#pragma once
// One parameter member of a group as its preset section, its packed
// parameter blocks and its dump see it: the member's name, the kind it is
// stored as, and where it lives in the group. A group lists its members
// once, in the order of its current preset section; its store, its loaders
// of older layouts, its blocks and its dump walk slices of that list, so a
// member's width and position are written down in one place.
//
// Every value keeps the member's own width: BOOL, int and unsigned long 4
// bytes, short 2, char and BYTE 1, double 8, a nine-char array 9 bytes, element 0
// first. Nothing is range-checked: a stored switch of 5 stays 5.

#include "platform/Archive.h"
#include "platform/CRuntime.h"
#include "rulegen/framework/RuleSmithData.h"

#include <cstdint>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

enum class RuleSmithFieldKind : uint8_t { Bool, Char, Byte, Int, ULong, Double, Chars9, Short };

template <class G>
struct CRuleSmithField {
    const char* name;
    RuleSmithFieldKind kind;
    // The one pointer of the kind; Bool and Int share the 32-bit one.
    int32_t G::*i32 = nullptr;
    signed char G::*c = nullptr;
    BYTE G::*by = nullptr;
    ULONG G::*ul = nullptr;
    double G::*d = nullptr;
    signed char (G::*c9)[9] = nullptr;
    short G::*s = nullptr;

    // Bytes in a preset section and in a parameter block.
    constexpr int Bytes() const
    {
        switch (kind) {
        case RuleSmithFieldKind::Char:
        case RuleSmithFieldKind::Byte: return 1;
        case RuleSmithFieldKind::Double: return 8;
        case RuleSmithFieldKind::Chars9: return 9;
        case RuleSmithFieldKind::Short: return 2;
        default: return 4;
        }
    }
};

// The field of a member, by the member's type; a BOOL is an int32_t and is
// named apart.
template <class G>
constexpr CRuleSmithField<G> RuleSmithBoolField(const char* name, int32_t G::*m)
{
    CRuleSmithField<G> f{name, RuleSmithFieldKind::Bool};
    f.i32 = m;
    return f;
}
template <class G>
constexpr CRuleSmithField<G> RuleSmithFieldOf(const char* name, int32_t G::*m)
{
    CRuleSmithField<G> f{name, RuleSmithFieldKind::Int};
    f.i32 = m;
    return f;
}
template <class G>
constexpr CRuleSmithField<G> RuleSmithFieldOf(const char* name, signed char G::*m)
{
    CRuleSmithField<G> f{name, RuleSmithFieldKind::Char};
    f.c = m;
    return f;
}
template <class G>
constexpr CRuleSmithField<G> RuleSmithFieldOf(const char* name, BYTE G::*m)
{
    CRuleSmithField<G> f{name, RuleSmithFieldKind::Byte};
    f.by = m;
    return f;
}
template <class G>
constexpr CRuleSmithField<G> RuleSmithFieldOf(const char* name, ULONG G::*m)
{
    CRuleSmithField<G> f{name, RuleSmithFieldKind::ULong};
    f.ul = m;
    return f;
}
template <class G>
constexpr CRuleSmithField<G> RuleSmithFieldOf(const char* name, double G::*m)
{
    CRuleSmithField<G> f{name, RuleSmithFieldKind::Double};
    f.d = m;
    return f;
}
template <class G>
constexpr CRuleSmithField<G> RuleSmithFieldOf(const char* name, short G::*m)
{
    CRuleSmithField<G> f{name, RuleSmithFieldKind::Short};
    f.s = m;
    return f;
}
template <class G>
constexpr CRuleSmithField<G> RuleSmithFieldOf(const char* name, signed char (G::*m)[9])
{
    CRuleSmithField<G> f{name, RuleSmithFieldKind::Chars9};
    f.c9 = m;
    return f;
}

// The switch of a rule set: the member that holds it.
template <class G>
struct CRuleSmithSwitch {
    int setNo;
    int32_t G::*member;
};

// The parameter block of a rule set: slices of the group's list of members,
// in block order.
template <class G>
struct CRuleSmithBlock {
    int setNo;
    std::vector<std::span<const CRuleSmithField<G>>> rows;
};

namespace RuleSmithFields {

// The switch of a set in a table; null for a set without one.
template <class G>
int32_t* SwitchOf(G& g, std::span<const CRuleSmithSwitch<G>> table, int setNo)
{
    for (const auto& s : table)
        if (s.setNo == setNo)
            return &(g.*s.member);
    return nullptr;
}

template <class G>
const CRuleSmithBlock<G>* BlockOf(std::span<const CRuleSmithBlock<G>> blocks, int setNo)
{
    for (const auto& b : blocks)
        if (b.setNo == setNo)
            return &b;
    return nullptr;
}

// Rows first to last of a list numbered from 1, as a layout table names them.
template <class G, size_t N>
constexpr std::span<const CRuleSmithField<G>> Rows(const CRuleSmithField<G> (&list)[N], size_t first, size_t last)
{
    return std::span<const CRuleSmithField<G>>(list).subspan(first - 1, last - first + 1);
}

template <class G>
int Bytes(std::span<const CRuleSmithField<G>> fields)
{
    int n = 0;
    for (const auto& f : fields)
        n += f.Bytes();
    return n;
}

template <class G>
void Store(Archive& ar, const G& g, std::span<const CRuleSmithField<G>> fields)
{
    for (const auto& f : fields) {
        switch (f.kind) {
        case RuleSmithFieldKind::Bool:
        case RuleSmithFieldKind::Int: ar << g.*f.i32; break;
        case RuleSmithFieldKind::Char: ar << g.*f.c; break;
        case RuleSmithFieldKind::Byte: ar << g.*f.by; break;
        case RuleSmithFieldKind::ULong: ar << g.*f.ul; break;
        case RuleSmithFieldKind::Double: ar << g.*f.d; break;
        case RuleSmithFieldKind::Short: ar << g.*f.s; break;
        case RuleSmithFieldKind::Chars9:
            for (signed char v : g.*f.c9)
                ar << v;
            break;
        }
    }
}

// Reads the fields in order; a section that ends early throws ArchiveError
// from the field that does not fit, after the fields before it were read.
template <class G>
void Load(Archive& ar, G& g, std::span<const CRuleSmithField<G>> fields)
{
    for (const auto& f : fields) {
        switch (f.kind) {
        case RuleSmithFieldKind::Bool:
        case RuleSmithFieldKind::Int: ar >> g.*f.i32; break;
        case RuleSmithFieldKind::Char: ar >> g.*f.c; break;
        case RuleSmithFieldKind::Byte: ar >> g.*f.by; break;
        case RuleSmithFieldKind::ULong: ar >> g.*f.ul; break;
        case RuleSmithFieldKind::Double: ar >> g.*f.d; break;
        case RuleSmithFieldKind::Short: ar >> g.*f.s; break;
        case RuleSmithFieldKind::Chars9:
            for (signed char& v : g.*f.c9)
                ar >> v;
            break;
        }
    }
}

// A parameter block: each field through the writer of its kind at one
// running position; 1 at the first field that does not fit (the fields
// before it stay written), 0 when all fitted.
template <class G>
int Put(int* pos, int len, BYTE** block, const G& g, std::span<const CRuleSmithField<G>> fields)
{
    using Ops = CRuleSmithPrmOps;
    for (const auto& f : fields) {
        int failed = 0;
        switch (f.kind) {
        case RuleSmithFieldKind::Bool: failed = Ops::PutPrmBool(pos, len, block, g.*f.i32); break;
        case RuleSmithFieldKind::Int: failed = Ops::PutPrmInt(pos, len, block, g.*f.i32); break;
        case RuleSmithFieldKind::Char: failed = Ops::PutPrmChar(pos, len, block, g.*f.c); break;
        case RuleSmithFieldKind::Byte: failed = Ops::PutPrmByte(pos, len, block, g.*f.by); break;
        case RuleSmithFieldKind::ULong: failed = Ops::PutPrmULong(pos, len, block, g.*f.ul); break;
        case RuleSmithFieldKind::Double: failed = Ops::PutPrmDouble(pos, len, block, g.*f.d); break;
        case RuleSmithFieldKind::Short: failed = Ops::PutPrmShort(pos, len, block, g.*f.s); break;
        case RuleSmithFieldKind::Chars9:
            for (signed char v : g.*f.c9)
                if ((failed = Ops::PutPrmChar(pos, len, block, v)) != 0)
                    break;
            break;
        }
        if (failed)
            return 1;
    }
    return 0;
}

template <class G>
int Get(int* pos, int len, const BYTE* block, G& g, std::span<const CRuleSmithField<G>> fields)
{
    using Ops = CRuleSmithPrmOps;
    for (const auto& f : fields) {
        int failed = 0;
        switch (f.kind) {
        case RuleSmithFieldKind::Bool: failed = Ops::GetPrmBool(pos, len, block, &(g.*f.i32)); break;
        case RuleSmithFieldKind::Int: failed = Ops::GetPrmInt(pos, len, block, &(g.*f.i32)); break;
        case RuleSmithFieldKind::Char: failed = Ops::GetPrmChar(pos, len, block, &(g.*f.c)); break;
        case RuleSmithFieldKind::Byte: failed = Ops::GetPrmByte(pos, len, block, &(g.*f.by)); break;
        case RuleSmithFieldKind::ULong: failed = Ops::GetPrmULong(pos, len, block, &(g.*f.ul)); break;
        case RuleSmithFieldKind::Double: failed = Ops::GetPrmDouble(pos, len, block, &(g.*f.d)); break;
        case RuleSmithFieldKind::Short: failed = Ops::GetPrmShort(pos, len, block, &(g.*f.s)); break;
        case RuleSmithFieldKind::Chars9:
            for (signed char& v : g.*f.c9)
                if ((failed = Ops::GetPrmChar(pos, len, block, &v)) != 0)
                    break;
            break;
        }
        if (failed)
            return 1;
    }
    return 0;
}

// A set's block: 1 for a set without one or at the first member that does
// not fit (the members before it stay written or read), 0 when all fitted.
template <class G>
int PutBlock(const CRuleSmithBlock<G>* b, int len, BYTE** block, const G& g)
{
    if (!b)
        return 1;
    int pos = 0;
    for (const auto& rows : b->rows)
        if (Put(&pos, len, block, g, rows))
            return 1;
    return 0;
}

template <class G>
int GetBlock(const CRuleSmithBlock<G>* b, int len, const BYTE* block, G& g)
{
    if (!b)
        return 1;
    int pos = 0;
    for (const auto& rows : b->rows)
        if (Get(&pos, len, block, g, rows))
            return 1;
    return 0;
}

// The size of a set's block: 0 and the size, or 1 and 0 without a block.
template <class G>
int BlockSize(const CRuleSmithBlock<G>* b, int* size)
{
    if (!size)
        return 1;
    *size = 0;
    if (!b)
        return 1;
    for (const auto& rows : b->rows)
        *size += Bytes(rows);
    return 0;
}

// One dump line per value, marked where it differs from the twin's; an
// array has a line per element ("m_cX[0]" ...). Integers print signed.
template <class G>
void Dump(std::string& out, const char* label, const G& g, const G& twin, const CRuleSmithField<G>& f)
{
    switch (f.kind) {
    case RuleSmithFieldKind::Bool:
    case RuleSmithFieldKind::Int: CRuleSmithData::DumpInt(out, label, f.name, g.*f.i32, twin.*f.i32); break;
    case RuleSmithFieldKind::Char: CRuleSmithData::DumpInt(out, label, f.name, g.*f.c, twin.*f.c); break;
    case RuleSmithFieldKind::Byte: CRuleSmithData::DumpInt(out, label, f.name, g.*f.by, twin.*f.by); break;
    case RuleSmithFieldKind::ULong:
        CRuleSmithData::DumpInt(out, label, f.name, static_cast<LONG>(g.*f.ul), static_cast<LONG>(twin.*f.ul));
        break;
    case RuleSmithFieldKind::Double: CRuleSmithData::DumpDouble(out, label, f.name, g.*f.d, twin.*f.d); break;
    case RuleSmithFieldKind::Short: CRuleSmithData::DumpInt(out, label, f.name, g.*f.s, twin.*f.s); break;
    case RuleSmithFieldKind::Chars9:
        for (int i = 0; i < 9; ++i) {
            const std::string element = std::string(f.name) + "[" + std::to_string(i) + "]";
            CRuleSmithData::DumpInt(out, label, element.c_str(), (g.*f.c9)[i], (twin.*f.c9)[i]);
        }
        break;
    }
}

// A page value into an integer member: cut toward zero (not-a-number gives
// 0, values past the int range saturate), then narrowed to the member's
// width, so a char or BYTE member keeps the low 8 bits.
template <class T>
T PageInt(double value)
{
    return static_cast<T>(SaturateToInt32(value));
}

// A page value into a member of any kind, of the group or of a class made
// from it: a double takes the value as it is, a whole-number member as
// PageInt cuts it. No page shows a text member.
template <class G>
void FromPage(std::type_identity_t<G>& g, const CRuleSmithField<G>& f, double value)
{
    switch (f.kind) {
    case RuleSmithFieldKind::Bool:
    case RuleSmithFieldKind::Int: g.*f.i32 = PageInt<int32_t>(value); break;
    case RuleSmithFieldKind::Char: g.*f.c = PageInt<signed char>(value); break;
    case RuleSmithFieldKind::Byte: g.*f.by = PageInt<BYTE>(value); break;
    case RuleSmithFieldKind::ULong: g.*f.ul = PageInt<ULONG>(value); break;
    case RuleSmithFieldKind::Double: g.*f.d = value; break;
    case RuleSmithFieldKind::Short: g.*f.s = PageInt<short>(value); break;
    case RuleSmithFieldKind::Chars9: break;
    }
}

} // namespace RuleSmithFields
