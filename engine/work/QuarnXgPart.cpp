/*
 * Tests the length first, then the fixed header bytes, and writes the fields out only when both
 * hold. IsParam parses into a local message, so a refused one leaves the caller's out unchanged.
 */
#include "engine/work/QuarnXgPart.h"

bool CQuarnXgPart::Parse(const BYTE* data, DWORD len, Device device, Length length, QuarnXgPart* out)
{
    if (!data)
        return false;
    // Every case must ensure at least 6 bytes, since bytes 0 to 5 are read below without another
    // check.
    switch (length) {
    case kAtLeast6:
        if (len < 6)
            return false;
        break;
    case kLongerThan6:
        if (len <= 6)
            return false;
        break;
    case kExactly8WithF7:
        if (len != 8 || data[7] != 0xF7)
            return false;
        break;
    }
    // A second byte of 0x13 passes for kAnyDevice but not for kDevice10.
    const bool deviceOk = device == kDevice10 ? data[1] == 0x10 : (data[1] & 0xF0) == 0x10;
    if (data[0] != 0x43 || !deviceOk || data[2] != 0x4C)
        return false;
    if (out) {
        out->address = data[3];
        out->part = data[4];
        out->param = data[5];
        out->value = len > 6 ? data[6] : 0;
    }
    return true;
}

bool CQuarnXgPart::IsParam(const BYTE* data, DWORD len, Device device, Length length, BYTE param, QuarnXgPart* out)
{
    QuarnXgPart msg;
    if (!Parse(data, len, device, length, &msg) || msg.address != 0x08 || msg.param != param)
        return false;
    if (out)
        *out = msg;
    return true;
}
