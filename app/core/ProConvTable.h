#pragma once
// One entry of an instrument model's program-conversion table: the voice
// family (a feature index) that a source program belongs to.

#include "platform/WinTypes.h"

class Archive;

class CProConvTable {
public:
    // The feature index that names no family.
    static constexpr LONG NoFeature = 34;

    CProConvTable() = default;
    CProConvTable(BYTE msb, BYTE lsb, BYTE program, LONG feature)
        : m_byMsb(msb), m_byLsb(lsb), m_byPro(program), m_nFeature(feature)
    {
    }

    // Three key bytes, then the feature index as a 32-bit integer.
    void Serialize(Archive& ar);
    void Store(Archive& ar) const;

    // Keys compare as 8-bit values, as a program change sends them.
    bool HasKey(int msb, int lsb, int program) const
    {
        return m_byMsb == BYTE(msb) && m_byLsb == BYTE(lsb) && m_byPro == BYTE(program);
    }

    BYTE m_byMsb = 0;
    BYTE m_byLsb = 0;
    BYTE m_byPro = 0;
    LONG m_nFeature = NoFeature;
};
