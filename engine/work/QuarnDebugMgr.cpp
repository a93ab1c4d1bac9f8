/*
 * Writes a timing trace as text lines and gathers milliseconds in indexed totals. Open starts a
 * trace and zeroes the totals, and Close ends it; in between, the TraceTime and TraceTotalTime
 * calls turn tick differences or totals into seconds and pass them on to WriteString. The file,
 * the start tick and the totals sit in the current context, so the calls share them without an
 * object. With no file open the trace calls write nothing, while times can still be set and read.
 */
#include "engine/work/QuarnDebugMgr.h"

#include "engine/work/QuarnContext.h"
#include "platform/CRuntime.h"
#include "platform/FileAccess.h"

#include <array>
#include <chrono>
#include <cstdio>
#include <string>

namespace {

// Ties the context's array to the bound ValidIndex checks: with a shorter array, index 9 would
// pass the check and reach past its end.
static_assert(std::tuple_size_v<decltype(CQuarnContext::m_traceTotals)> == CQuarnDebugMgr::kTotals);

CQuarnContext& State() { return CQuarnContext::Current(); }

bool ValidIndex(int index) { return index >= 0 && index < CQuarnDebugMgr::kTotals; }

void WriteSeconds(const char* text, DWORD ms)
{
    CQuarnDebugMgr::WriteString(FormatC("%s : %.3f seconds\n", text, ms * 0.001).c_str());
}

} // namespace

int CQuarnDebugMgr::Open(const char* fileName)
{
    CQuarnContext& s = State();
    if (s.m_pTraceFile || !fileName)
        return 0;
    // Binary mode, because WriteString makes the CR LF pairs itself; a text mode that expands line
    // feeds would double the CR.
    s.m_pTraceFile = std::fopen(fileName, "wb");
    if (!s.m_pTraceFile)
        return 0;
    ClearTotalTimeAll();
    return 1;
}

int CQuarnDebugMgr::Close()
{
    CQuarnContext& s = State();
    if (!s.m_pTraceFile)
        return 0;
    std::fclose(s.m_pTraceFile);
    s.m_pTraceFile = nullptr;
    return 1;
}

int CQuarnDebugMgr::WriteString(const char* text)
{
    CQuarnContext& s = State();
    if (!s.m_pTraceFile)
        return 0;
    if (text) {
        // A text file: line feeds become CR LF as they are written.
        const std::string out = TextToCrLf(text);
        std::fwrite(out.data(), 1, out.size(), s.m_pTraceFile);
        std::fflush(s.m_pTraceFile);
    }
    return 1;
}

DWORD CQuarnDebugMgr::GetTickCount()
{
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now().time_since_epoch());
    return static_cast<DWORD>(ms.count());
}

void CQuarnDebugMgr::SetCurrentTime() { State().m_dwTraceStart = GetTickCount(); }
void CQuarnDebugMgr::SetTime(DWORD ticks) { State().m_dwTraceStart = ticks; }
DWORD CQuarnDebugMgr::GetTime() { return State().m_dwTraceStart; }

void CQuarnDebugMgr::SetTotalTime(int index, DWORD ms)
{
    if (ValidIndex(index))
        State().m_traceTotals[static_cast<size_t>(index)] = ms;
}

DWORD CQuarnDebugMgr::GetTotalTime(int index)
{
    return ValidIndex(index) ? State().m_traceTotals[static_cast<size_t>(index)] : 0;
}

void CQuarnDebugMgr::ClearTotalTime(int index) { SetTotalTime(index, 0); }

void CQuarnDebugMgr::AddTotalTime(int index, DWORD ms)
{
    if (ValidIndex(index))
        State().m_traceTotals[static_cast<size_t>(index)] += ms;
}

void CQuarnDebugMgr::ClearTotalTimeAll() { State().m_traceTotals.fill(0); }

void CQuarnDebugMgr::TraceTime(const char* text, DWORD endTick) { TraceTime(text, State().m_dwTraceStart, endTick); }

void CQuarnDebugMgr::TraceTime(const char* text, DWORD startTick, DWORD endTick)
{
    // A start of 0xFFFFFF00 and an end of 0x00000100 differ by 0x200, so 0.512 seconds is written.
    if (text)
        WriteSeconds(text, endTick - startTick); // wraps like the 32-bit counter
}

void CQuarnDebugMgr::TraceTime(const char* text) { TraceTime(text, GetTickCount()); }

void CQuarnDebugMgr::TraceTotalTime(const char* text, int index)
{
    if (text && ValidIndex(index))
        WriteSeconds(text, State().m_traceTotals[static_cast<size_t>(index)]);
}
