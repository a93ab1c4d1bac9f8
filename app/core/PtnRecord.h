#pragma once
// One named pattern of the pattern table: a name, twelve values and two
// bytes.

#include "platform/WinTypes.h"

#include <array>
#include <string>

class Archive;

class CPtnRecord {
public:
    static constexpr int ValueCount = 12;
    // Name length byte, twelve 32-bit values and the two bytes: the least a
    // stored record takes.
    static constexpr size_t MinStoredSize = 1 + ValueCount * 4 + 2;

    // The name as an archived string, the values, then the two bytes.
    void Serialize(Archive& ar);
    void Store(Archive& ar) const;

    // 0 for an index outside 0-11.
    LONG GetValue(int index) const;
    // Ignores an index outside 0-11.
    void SetValue(LONG value, int index);

    std::string m_strName;
    std::array<LONG, ValueCount> m_values{};
    BYTE m_byA = 0;
    BYTE m_byB = 0;
};
