/*
 * Packs and unpacks fields at a caller's running position. The fixed-size fields mostly go through
 * Put and Get, which check with Fits before they touch the block and move the position after the
 * copy. Fields carry no type or name, so a reader must ask for them in the order and with the
 * widths in which they were written.
 */
#include "rulegen/framework/RuleSmithPrmBlock.h"

#include <cstdint>
#include <cstring>

namespace RuleSmithPrmBlock {
namespace {

// The field fits when it starts inside the block and ends at or before its
// end; computed wide so that no position or length can wrap.
bool Fits(const int* pos, int len, int64_t width)
{
    // With len 10, a 4-byte field fits at position 6, ending at 10, but not at 7. The null test
    // stands first because the others read *pos.
    return pos && *pos >= 0 && len >= 0 && int64_t(*pos) + width <= int64_t(len);
}

template <class T>
int Put(int* pos, int len, BYTE** block, T value)
{
    if (!block || !*block || !Fits(pos, len, sizeof(T)))
        return 1;
    // A byte copy works at any position, while a typed store would need an aligned address; the
    // bytes keep the machine's own order.
    std::memcpy(*block + *pos, &value, sizeof(T));
    *pos += static_cast<int>(sizeof(T));
    return 0;
}

template <class T>
int Get(int* pos, int len, const BYTE* block, T* out)
{
    if (!block || !out || !Fits(pos, len, sizeof(T)))
        return 1;
    std::memcpy(out, block + *pos, sizeof(T));
    *pos += static_cast<int>(sizeof(T));
    return 0;
}

} // namespace

int PutBool(int* pos, int len, BYTE** block, BOOL value) { return Put<int32_t>(pos, len, block, value); }
int PutChar(int* pos, int len, BYTE** block, signed char value) { return Put(pos, len, block, value); }
int PutByte(int* pos, int len, BYTE** block, BYTE value) { return Put(pos, len, block, value); }
int PutShort(int* pos, int len, BYTE** block, short value) { return Put(pos, len, block, value); }
int PutWord(int* pos, int len, BYTE** block, WORD value) { return Put(pos, len, block, value); }
int PutInt(int* pos, int len, BYTE** block, int value) { return Put<int32_t>(pos, len, block, value); }
int PutULong(int* pos, int len, BYTE** block, ULONG value) { return Put(pos, len, block, value); }
int PutDouble(int* pos, int len, BYTE** block, double value) { return Put(pos, len, block, value); }

int PutString(int* pos, int len, BYTE** block, const std::string& value)
{
    // The zero byte counts, so "abc" takes 4 bytes and an empty string 1. A zero byte inside the
    // value would end the string early in GetString.
    const int64_t width = int64_t(value.size()) + 1;
    if (!block || !*block || !Fits(pos, len, width))
        return 1;
    std::memcpy(*block + *pos, value.c_str(), static_cast<size_t>(width));
    *pos += static_cast<int>(width);
    return 0;
}

int GetBool(int* pos, int len, const BYTE* block, BOOL* out)
{
    // The width stays 4 although one byte is used, so the next field is found where PutBool left
    // off.
    if (!block || !out || !Fits(pos, len, 4))
        return 1;
    *out = block[*pos];
    *pos += 4;
    return 0;
}

int GetChar(int* pos, int len, const BYTE* block, signed char* out) { return Get(pos, len, block, out); }
int GetByte(int* pos, int len, const BYTE* block, BYTE* out) { return Get(pos, len, block, out); }
int GetShort(int* pos, int len, const BYTE* block, short* out) { return Get(pos, len, block, out); }
int GetWord(int* pos, int len, const BYTE* block, WORD* out) { return Get(pos, len, block, out); }
int GetInt(int* pos, int len, const BYTE* block, int* out) { return Get<int32_t>(pos, len, block, out); }
int GetULong(int* pos, int len, const BYTE* block, ULONG* out) { return Get(pos, len, block, out); }
int GetDouble(int* pos, int len, const BYTE* block, double* out) { return Get(pos, len, block, out); }

int GetString(int* pos, int len, const BYTE* block, std::string* out)
{
    // Asking for one byte makes len - *pos at least 1, so the search below has a positive length.
    if (!block || !out || !Fits(pos, len, 1))
        return 1;
    const void* zero = std::memchr(block + *pos, 0, static_cast<size_t>(len - *pos));
    if (!zero)
        return 1;
    // With "abc" at position 5, n is 3 and the position moves to 9, past the zero byte.
    const int n = static_cast<int>(static_cast<const BYTE*>(zero) - (block + *pos));
    out->assign(reinterpret_cast<const char*>(block + *pos), static_cast<size_t>(n));
    *pos += n + 1;
    return 0;
}

} // namespace RuleSmithPrmBlock
