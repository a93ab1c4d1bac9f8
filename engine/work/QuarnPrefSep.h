#pragma once
// The separation part of the engine preferences: how many parts the
// converted channel is separated into and the port and channel of each.

#include "platform/WinTypes.h"

#include <array>

class CQuarnPrefSep {
public:
    BYTE GetGen() const { return m_byGen; }
    void SetGen(BYTE gen) { m_byGen = gen; }
    DWORD GetPort(BYTE part) const { return m_parts[part].port; }
    DWORD GetCh(BYTE part) const { return m_parts[part].ch; }
    void SetPort(BYTE part, DWORD port) { m_parts[part].port = port; }
    void SetCh(BYTE part, DWORD ch) { m_parts[part].ch = ch; }

private:
    struct Part {
        DWORD port = 0;
        DWORD ch = 0;
    };
    BYTE m_byGen = 0;
    std::array<Part, 256> m_parts{}; // every 8-bit part index is valid
};
