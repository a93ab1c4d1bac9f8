#include "engine/work/QuarnDebugMgr.h"

#include "platform/CRuntime.h"
#include "platform/FileAccess.h"

#include <array>
#include <chrono>
#include <cstdio>
#include <string>

namespace {

struct TraceState {
    std::FILE* file = nullptr;
    DWORD start = 0;
    std::array<DWORD, CQuarnDebugMgr::kTotals> totals{};
};

TraceState& State()
{
    static TraceState state;
    return state;
}

bool ValidIndex(int index) { return index >= 0 && index < CQuarnDebugMgr::kTotals; }

void WriteSeconds(const char* text, DWORD ms)
{
    CQuarnDebugMgr::WriteString(FormatC("%s : %.3f seconds\n", text, ms * 0.001).c_str());
}

} // namespace

int CQuarnDebugMgr::Open(const char* fileName)
{
    TraceState& s = State();
    if (s.file || !fileName)
        return 0;
    s.file = std::fopen(fileName, "wb");
    if (!s.file)
        return 0;
    ClearTotalTimeAll();
    return 1;
}

int CQuarnDebugMgr::Close()
{
    TraceState& s = State();
    if (!s.file)
        return 0;
    std::fclose(s.file);
    s.file = nullptr;
    return 1;
}

int CQuarnDebugMgr::WriteString(const char* text)
{
    TraceState& s = State();
    if (!s.file)
        return 0;
    if (text) {
        // A text file: line feeds become CR LF as they are written.
        const std::string out = TextToCrLf(text);
        std::fwrite(out.data(), 1, out.size(), s.file);
        std::fflush(s.file);
    }
    return 1;
}

DWORD CQuarnDebugMgr::GetTickCount()
{
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now().time_since_epoch());
    return static_cast<DWORD>(ms.count());
}

void CQuarnDebugMgr::SetCurrentTime() { State().start = GetTickCount(); }
void CQuarnDebugMgr::SetTime(DWORD ticks) { State().start = ticks; }
DWORD CQuarnDebugMgr::GetTime() { return State().start; }

void CQuarnDebugMgr::SetTotalTime(int index, DWORD ms)
{
    if (ValidIndex(index))
        State().totals[static_cast<size_t>(index)] = ms;
}

DWORD CQuarnDebugMgr::GetTotalTime(int index)
{
    return ValidIndex(index) ? State().totals[static_cast<size_t>(index)] : 0;
}

void CQuarnDebugMgr::ClearTotalTime(int index) { SetTotalTime(index, 0); }

void CQuarnDebugMgr::AddTotalTime(int index, DWORD ms)
{
    if (ValidIndex(index))
        State().totals[static_cast<size_t>(index)] += ms;
}

void CQuarnDebugMgr::ClearTotalTimeAll() { State().totals.fill(0); }

void CQuarnDebugMgr::TraceTime(const char* text, DWORD endTick) { TraceTime(text, State().start, endTick); }

void CQuarnDebugMgr::TraceTime(const char* text, DWORD startTick, DWORD endTick)
{
    if (text)
        WriteSeconds(text, endTick - startTick); // wraps like the 32-bit counter
}

void CQuarnDebugMgr::TraceTime(const char* text) { TraceTime(text, GetTickCount()); }

void CQuarnDebugMgr::TraceTotalTime(const char* text, int index)
{
    if (text && ValidIndex(index))
        WriteSeconds(text, State().totals[static_cast<size_t>(index)]);
}
