#pragma once
// Typed fields of a packed parameter block: each field follows the one
// before it without a gap, least significant byte first, at a running byte
// position the caller owns. A BOOL takes 4 bytes, a char or byte 1, a short
// or word 2, an int or unsigned long 4, a double 8, a string its bytes and
// one zero byte. Every operation answers 0 when the field fitted and 1 when
// it did not; a field that does not fit is neither written nor read, and the
// position stays where it was.

#include "platform/WinTypes.h"

#include <string>

namespace RuleSmithPrmBlock {

int PutBool(int* pos, int len, BYTE** block, BOOL value);
int PutChar(int* pos, int len, BYTE** block, signed char value);
int PutByte(int* pos, int len, BYTE** block, BYTE value);
int PutShort(int* pos, int len, BYTE** block, short value);
int PutWord(int* pos, int len, BYTE** block, WORD value);
int PutInt(int* pos, int len, BYTE** block, int value);
int PutULong(int* pos, int len, BYTE** block, ULONG value);
int PutDouble(int* pos, int len, BYTE** block, double value);
int PutString(int* pos, int len, BYTE** block, const std::string& value);

// A BOOL is read from the first of its four bytes.
int GetBool(int* pos, int len, const BYTE* block, BOOL* out);
int GetChar(int* pos, int len, const BYTE* block, signed char* out);
int GetByte(int* pos, int len, const BYTE* block, BYTE* out);
int GetShort(int* pos, int len, const BYTE* block, short* out);
int GetWord(int* pos, int len, const BYTE* block, WORD* out);
int GetInt(int* pos, int len, const BYTE* block, int* out);
int GetULong(int* pos, int len, const BYTE* block, ULONG* out);
int GetDouble(int* pos, int len, const BYTE* block, double* out);
// The bytes up to the first zero byte; a string whose zero byte lies outside
// the block is refused.
int GetString(int* pos, int len, const BYTE* block, std::string* out);

} // namespace RuleSmithPrmBlock

// The same operations under the names the groups and rule items use; both
// base classes take them from here.
struct CRuleSmithPrmOps {
    static int PutPrmBool(int* pos, int len, BYTE** b, BOOL v) { return RuleSmithPrmBlock::PutBool(pos, len, b, v); }
    static int PutPrmChar(int* pos, int len, BYTE** b, signed char v)
    {
        return RuleSmithPrmBlock::PutChar(pos, len, b, v);
    }
    static int PutPrmByte(int* pos, int len, BYTE** b, BYTE v) { return RuleSmithPrmBlock::PutByte(pos, len, b, v); }
    static int PutPrmShort(int* pos, int len, BYTE** b, short v) { return RuleSmithPrmBlock::PutShort(pos, len, b, v); }
    static int PutPrmWord(int* pos, int len, BYTE** b, WORD v) { return RuleSmithPrmBlock::PutWord(pos, len, b, v); }
    static int PutPrmInt(int* pos, int len, BYTE** b, int v) { return RuleSmithPrmBlock::PutInt(pos, len, b, v); }
    static int PutPrmULong(int* pos, int len, BYTE** b, ULONG v) { return RuleSmithPrmBlock::PutULong(pos, len, b, v); }
    static int PutPrmDouble(int* pos, int len, BYTE** b, double v)
    {
        return RuleSmithPrmBlock::PutDouble(pos, len, b, v);
    }
    static int PutPrmString(int* pos, int len, BYTE** b, const std::string& v)
    {
        return RuleSmithPrmBlock::PutString(pos, len, b, v);
    }
    static int GetPrmBool(int* pos, int len, const BYTE* b, BOOL* v)
    {
        return RuleSmithPrmBlock::GetBool(pos, len, b, v);
    }
    static int GetPrmChar(int* pos, int len, const BYTE* b, signed char* v)
    {
        return RuleSmithPrmBlock::GetChar(pos, len, b, v);
    }
    static int GetPrmByte(int* pos, int len, const BYTE* b, BYTE* v)
    {
        return RuleSmithPrmBlock::GetByte(pos, len, b, v);
    }
    static int GetPrmShort(int* pos, int len, const BYTE* b, short* v)
    {
        return RuleSmithPrmBlock::GetShort(pos, len, b, v);
    }
    static int GetPrmWord(int* pos, int len, const BYTE* b, WORD* v)
    {
        return RuleSmithPrmBlock::GetWord(pos, len, b, v);
    }
    static int GetPrmInt(int* pos, int len, const BYTE* b, int* v) { return RuleSmithPrmBlock::GetInt(pos, len, b, v); }
    static int GetPrmULong(int* pos, int len, const BYTE* b, ULONG* v)
    {
        return RuleSmithPrmBlock::GetULong(pos, len, b, v);
    }
    static int GetPrmDouble(int* pos, int len, const BYTE* b, double* v)
    {
        return RuleSmithPrmBlock::GetDouble(pos, len, b, v);
    }
    static int GetPrmString(int* pos, int len, const BYTE* b, std::string* v)
    {
        return RuleSmithPrmBlock::GetString(pos, len, b, v);
    }
};
