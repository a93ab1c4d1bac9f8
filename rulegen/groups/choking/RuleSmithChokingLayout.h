#pragma once
// The stored layouts of the Choking section: each an ordered list of fields,
// a field naming the member it fills by its place in CRuleSmithChokingPrm
// and its width on file, or a field that is read and dropped. The older
// layouts are the newer ones with fields taken out, put in or moved, as the
// preset writers changed them.

#include "rulegen/groups/choking/RuleSmithChokingPrm.h"

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <type_traits>
#include <vector>

class Archive;

struct RuleSmithChokingField {
    enum Kind : uint8_t { kInt32, kUInt32, kInt16, kInt8, kDouble, kUnused4 };

    // The member's byte place in CRuleSmithChokingPrm; for an unused field
    // a tag that tells the unused fields of one layout apart.
    uint16_t place = 0;
    Kind kind = kInt32;

    size_t Width() const;
    bool operator==(const RuleSmithChokingField&) const = default;

    template <class T>
    static constexpr Kind KindOf()
    {
        if constexpr (std::is_same_v<T, double>)
            return kDouble;
        else if constexpr (std::is_same_v<T, short>)
            return kInt16;
        else if constexpr (std::is_same_v<T, signed char>)
            return kInt8;
        else if constexpr (std::is_same_v<T, ULONG>)
            return kUInt32;
        else
            return kInt32;
    }
};

#define CHOKING_FIELD(member)                                                                                       \
    RuleSmithChokingField                                                                                           \
    {                                                                                                               \
        static_cast<uint16_t>(offsetof(CRuleSmithChokingPrm, member)),                                              \
            RuleSmithChokingField::KindOf<decltype(CRuleSmithChokingPrm::member)>()                                 \
    }

using RuleSmithChokingLayout = std::vector<RuleSmithChokingField>;

namespace RuleSmithChokingLayouts {

// The main section by the oldest file version of each layout, and the slide
// part of files before 2.022.
const RuleSmithChokingLayout& Main3017();
const RuleSmithChokingLayout& Main304();
const RuleSmithChokingLayout& Main302();
const RuleSmithChokingLayout& Main2046();
const RuleSmithChokingLayout& Main2032();
const RuleSmithChokingLayout& Main2030();
const RuleSmithChokingLayout& Main2022();
const RuleSmithChokingLayout& Main2020();
const RuleSmithChokingLayout& Main2009();
const RuleSmithChokingLayout& Main1349();
const RuleSmithChokingLayout& Main1348();
const RuleSmithChokingLayout& Main1346();
const RuleSmithChokingLayout& Main1341();
const RuleSmithChokingLayout& Main1329();
const RuleSmithChokingLayout& Main1320();
const RuleSmithChokingLayout& Main1284();
const RuleSmithChokingLayout& Main1283();
const RuleSmithChokingLayout& Main1266();
const RuleSmithChokingLayout& Main1237();
const RuleSmithChokingLayout& Main1212();
const RuleSmithChokingLayout& Main1207();
const RuleSmithChokingLayout& Main1200();
const RuleSmithChokingLayout& Main1102();
const RuleSmithChokingLayout& Main1100();
const RuleSmithChokingLayout& Slide2020();
const RuleSmithChokingLayout& Slide1350();
const RuleSmithChokingLayout& Slide1320();
const RuleSmithChokingLayout& Slide1237();
const RuleSmithChokingLayout& Slide1236();
const RuleSmithChokingLayout& Slide1209();
const RuleSmithChokingLayout& Slide1200();
const RuleSmithChokingLayout& Slide1100();

// Reads the fields in order into p; a field past the end throws the
// archive's error where it starts, with the fields before it read.
void Read(Archive& ar, const RuleSmithChokingLayout& layout, CRuleSmithChokingPrm& p);
void Write(Archive& ar, const RuleSmithChokingLayout& layout, const CRuleSmithChokingPrm& p);

} // namespace RuleSmithChokingLayouts
