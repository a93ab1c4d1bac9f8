#pragma once
// A channel table as the separation step reads it: entries of an origin
// channel value (port x 256 + channel) with the program and bank of the
// voice found there. The engine's control layer fills the real table and
// hands it over through this interface.

#include "platform/WinTypes.h"

class IQuarnSepChTable {
public:
    virtual ~IQuarnSepChTable() = default;
    virtual int GetOrigiChNum() const = 0;
    // The origin channel value of an entry, -1 when there is none.
    virtual LONG GetOrigiCh(int index) const = 0;
    // The index of the first entry with that value, -1 when none.
    virtual int SearchOrigiCh(DWORD value) const = 0;
    // Program, bank MSB and bank LSB of an entry; 1 when there is none.
    virtual int GetVoice(int index, BYTE* program, BYTE* bankMsb, BYTE* bankLsb) const = 0;
};
