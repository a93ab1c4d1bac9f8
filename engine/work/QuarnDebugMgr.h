#pragma once
// A timing trace for engine development: one open text file (CR LF line
// ends) and lines giving the seconds since a stored start tick or the
// seconds gathered in one of ten totals. The file and times live in the
// current engine context (CQuarnContext); nothing in the program calls it.

#include "platform/WinTypes.h"

#include <filesystem>

class CQuarnDebugMgr {
public:
    static constexpr int kTotals = 10;

    CQuarnDebugMgr() = delete;

    // Creates (truncates) the file unless one is open; clears the totals.
    // Nonzero when opened.
    static int Open(const char* fileName);
    static int Close();
    static int WriteString(const char* text);

    // Milliseconds of a steady counter that wraps at 32 bits.
    static DWORD GetTickCount();
    static void SetCurrentTime();
    static void SetTime(DWORD ticks);
    static DWORD GetTime();

    // Indexes outside 0..9 are ignored (0 when read).
    static void SetTotalTime(int index, DWORD ms);
    static DWORD GetTotalTime(int index);
    static void ClearTotalTime(int index);
    static void AddTotalTime(int index, DWORD ms);
    static void ClearTotalTimeAll();

    // "text : 1.500 seconds\n" for the time from start to end.
    static void TraceTime(const char* text, DWORD endTick);
    static void TraceTime(const char* text, DWORD startTick, DWORD endTick);
    static void TraceTime(const char* text);
    static void TraceTotalTime(const char* text, int index);
};
