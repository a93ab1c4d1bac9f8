#pragma once
// The packed parameter block of one rule set as a list of a group's members,
// each in its own width (RuleSmithPrmBlock): what the editing path's block
// put, get and size operations of a group walk. A BOOL and an int are the
// same C++ type, so each field says which it is: a BOOL is read back from
// the first of its four bytes.

#include "rulegen/framework/RuleSmithPrmBlock.h"

#include <cstdint>
#include <span>

template <class G>
struct CRuleSmithBlockField {
    enum Kind : BYTE { kBool, kInt, kULong, kShort, kWord, kChar, kDouble };
    Kind kind;
    int32_t G::*i32 = nullptr;
    ULONG G::*u32 = nullptr;
    short G::*i16 = nullptr;
    WORD G::*u16 = nullptr;
    signed char G::*i8 = nullptr;
    double G::*f64 = nullptr;

    static constexpr CRuleSmithBlockField Bool(int32_t G::*m) { return {kBool, m}; }
    static constexpr CRuleSmithBlockField Int(int32_t G::*m) { return {kInt, m}; }
    static constexpr CRuleSmithBlockField ULong(ULONG G::*m) { return {kULong, nullptr, m}; }
    static constexpr CRuleSmithBlockField Short(short G::*m) { return {kShort, nullptr, nullptr, m}; }
    static constexpr CRuleSmithBlockField Word(WORD G::*m) { return {kWord, nullptr, nullptr, nullptr, m}; }
    static constexpr CRuleSmithBlockField Char(signed char G::*m)
    {
        return {kChar, nullptr, nullptr, nullptr, nullptr, m};
    }
    static constexpr CRuleSmithBlockField Double(double G::*m)
    {
        return {kDouble, nullptr, nullptr, nullptr, nullptr, nullptr, m};
    }

    int Width() const
    {
        switch (kind) {
        case kShort:
        case kWord: return 2;
        case kChar: return 1;
        case kDouble: return 8;
        default: return 4;
        }
    }
};

namespace RuleSmithBlockFields {

template <class G>
int Size(std::span<const CRuleSmithBlockField<G>> fields)
{
    int size = 0;
    for (const auto& f : fields)
        size += f.Width();
    return size;
}

// 1 when the block is missing or too short for every field; the fields that
// fitted are written.
template <class G>
int Put(const G& group, std::span<const CRuleSmithBlockField<G>> fields, int len, BYTE** block)
{
    namespace B = RuleSmithPrmBlock;
    int pos = 0;
    for (const auto& f : fields) {
        int r = 1;
        switch (f.kind) {
        case CRuleSmithBlockField<G>::kBool: r = B::PutBool(&pos, len, block, group.*f.i32); break;
        case CRuleSmithBlockField<G>::kInt: r = B::PutInt(&pos, len, block, group.*f.i32); break;
        case CRuleSmithBlockField<G>::kULong: r = B::PutULong(&pos, len, block, group.*f.u32); break;
        case CRuleSmithBlockField<G>::kShort: r = B::PutShort(&pos, len, block, group.*f.i16); break;
        case CRuleSmithBlockField<G>::kWord: r = B::PutWord(&pos, len, block, group.*f.u16); break;
        case CRuleSmithBlockField<G>::kChar: r = B::PutChar(&pos, len, block, group.*f.i8); break;
        case CRuleSmithBlockField<G>::kDouble: r = B::PutDouble(&pos, len, block, group.*f.f64); break;
        }
        if (r)
            return 1;
    }
    return 0;
}

// 1 when the block is missing or too short; the fields before the first
// that did not fit are read.
template <class G>
int Get(G& group, std::span<const CRuleSmithBlockField<G>> fields, int len, const BYTE* block)
{
    namespace B = RuleSmithPrmBlock;
    int pos = 0;
    for (const auto& f : fields) {
        int r = 1;
        switch (f.kind) {
        case CRuleSmithBlockField<G>::kBool: r = B::GetBool(&pos, len, block, &(group.*f.i32)); break;
        case CRuleSmithBlockField<G>::kInt: r = B::GetInt(&pos, len, block, &(group.*f.i32)); break;
        case CRuleSmithBlockField<G>::kULong: r = B::GetULong(&pos, len, block, &(group.*f.u32)); break;
        case CRuleSmithBlockField<G>::kShort: r = B::GetShort(&pos, len, block, &(group.*f.i16)); break;
        case CRuleSmithBlockField<G>::kWord: r = B::GetWord(&pos, len, block, &(group.*f.u16)); break;
        case CRuleSmithBlockField<G>::kChar: r = B::GetChar(&pos, len, block, &(group.*f.i8)); break;
        case CRuleSmithBlockField<G>::kDouble: r = B::GetDouble(&pos, len, block, &(group.*f.f64)); break;
        }
        if (r)
            return 1;
    }
    return 0;
}

} // namespace RuleSmithBlockFields
