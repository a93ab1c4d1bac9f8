#pragma once
// Where the separation step learns the port address of an output port (the
// address an XG multi-part message carries). The host side implements it
// from the song's port identifiers and the separation preferences.

#include "platform/WinTypes.h"

class IQuarnSepPortMap {
public:
    virtual ~IQuarnSepPortMap() = default;
    // 0 with the address; 1 without writing when the port has none.
    virtual int GetPortAdrsFromPortNo(DWORD port, DWORD* address) const = 0;
};
