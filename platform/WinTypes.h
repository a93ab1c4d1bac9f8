#pragma once
// Fixed-width names for the integer kinds of the original 32-bit platform.
// A LONG is 32 bits everywhere, as the stored files and the arithmetic expect.

#include <cstdint>

using BOOL = int32_t;
using BYTE = uint8_t;
using WORD = uint16_t;
using DWORD = uint32_t;
using LONG = int32_t;
using ULONG = uint32_t;
using UINT = uint32_t;
using LONGLONG = int64_t;
using ULONGLONG = uint64_t;
// An unsigned integer as wide as a pointer: holds a position handle as a number.
using ULONG_PTR = uintptr_t;
using HRESULT = int32_t;
using WCHAR = char16_t;

#ifndef TRUE
#define TRUE 1
#endif
#ifndef FALSE
#define FALSE 0
#endif

// An opaque handle to an element of a position list. Every list hands out
// the same handle type so that positions can cross interfaces as one word.
struct PositionTag;
using POSITION = PositionTag*;
