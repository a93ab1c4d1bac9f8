#pragma once
// One of a work event's sparse result arrays, indexed by rule-set number (or
// by exv number), as the event hands it out for reading: an empty slot reads
// as nothing, the array grows in whole steps of five slots, and a slot once
// filled stays filled. The values themselves stay in the event's result
// store (CQuarnWrkEvntRes): this is a window onto one kind of them, valid as
// long as the event lives, and always showing the event's current values.

#include "platform/WinTypes.h"

class CQuarnWrkEvnt;

template <class T>
class CQuarnSlotArray {
public:
    // Highest slot count an array may reach; growing beyond counts as no memory.
    static constexpr UINT kMaxSlots = 1u << 20;

    CQuarnSlotArray(const CQuarnWrkEvnt* pOwner, BYTE kind) : m_pOwner(pOwner), m_byKind(kind) {}

    int GetSize() const;
    // The value of slot n, null when the slot is empty or not addressable.
    T* GetAt(UINT n) const;
    bool IsFilled(UINT n) const { return GetAt(n) != nullptr; }
    // Number of filled slots.
    int GetExist() const;

    const CQuarnWrkEvnt* GetOwner() const { return m_pOwner; }
    BYTE GetKind() const { return m_byKind; }

private:
    const CQuarnWrkEvnt* m_pOwner;
    BYTE m_byKind;
};
