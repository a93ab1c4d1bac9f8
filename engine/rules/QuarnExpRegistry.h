#pragma once
// What the rule language needs of the expression-function registry: the
// argument signature of an expression class named in an "#exp" line or an
// init script, and whether the class is a debug record. The registry
// implements it; the rule holds a pointer to it.

#include "engine/work/ExString.h"

#include <string_view>

class IQuarnExpRegistry {
public:
    // Room the callers' mask buffers have.
    static constexpr int kMaskSlots = 20;

    virtual ~IQuarnExpRegistry() = default;
    // 0 with the argument count and one kind mask per argument (at most
    // kMaskSlots) for a known class; non-zero for a name it does not hold.
    virtual int GetArgmentInfo(const CExString& name, int* count, int* masks) const = 0;
    // Whether the class is a debug record: one that changes nothing, and of
    // which a conversion's rule run makes none.
    virtual bool IsDebug(std::string_view /*name*/) const { return false; }
};
