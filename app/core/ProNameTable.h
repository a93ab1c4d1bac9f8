#pragma once
// One program's display name in an instrument model, keyed by the bank
// select MSB and LSB and the program number it is selected with.

#include "platform/WinTypes.h"

#include <string>

class Archive;

class CProNameTable {
public:
    CProNameTable() = default;
    CProNameTable(BYTE msb, BYTE lsb, BYTE program, std::string name);

    // Clears the key; the name stays.
    void Init();
    // Three key bytes, then the name.
    void Serialize(Archive& ar);
    void Store(Archive& ar) const;

    // Keys compare as 8-bit values, as a program change sends them.
    bool HasKey(int msb, int lsb, int program) const;
    // The name when the key matches, else "".
    std::string GetName(int msb, int lsb, int program) const;

    BYTE m_byMsb = 0;
    BYTE m_byLsb = 0;
    BYTE m_byPro = 0;
    std::string m_strName;
};
