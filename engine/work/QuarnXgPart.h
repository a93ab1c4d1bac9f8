#pragma once
// Reads an XG Multi Part parameter message: system-exclusive data (without
// the 0xF0 byte) 0x43, device 0x1n, model 0x4C, address, part byte (16 x
// port address + channel), parameter, value. Each caller states what it
// accepts, since the steps of the host bridge differ: device 0x10 only or
// any 0x1n, and at least 6 bytes, more than 6, or exactly 8 ending with 0xF7.

#include "platform/WinTypes.h"

struct QuarnXgPart {
    BYTE address = 0;   // 0x08 multi part, 0x0A its second block
    BYTE part = 0;      // 16 x port address + channel
    BYTE param = 0;
    BYTE value = 0;     // 0 when the message has no value byte
};

class CQuarnXgPart {
public:
    enum Device { kDevice10, kAnyDevice };
    enum Length { kAtLeast6, kLongerThan6, kExactly8WithF7 };

    CQuarnXgPart() = delete;

    // True when the bytes are such a message; out gets its fields.
    static bool Parse(const BYTE* data, DWORD len, Device device, Length length, QuarnXgPart* out = nullptr);
    // The same, also asking for the multi-part address 0x08 and one parameter.
    static bool IsParam(const BYTE* data, DWORD len, Device device, Length length, BYTE param,
                        QuarnXgPart* out = nullptr);
};
