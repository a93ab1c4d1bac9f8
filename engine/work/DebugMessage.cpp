#include "engine/work/DebugMessage.h"

#include "platform/CRuntime.h"
#include "platform/FileAccess.h"

#include <ctime>
#include <fstream>
#include <sys/resource.h>
#include <unistd.h>

namespace {

// The asctime form without its line feed, always in English and with a
// two-digit day: "Wed Jan 02 02:03:55 1980".
std::string LocalTimeText()
{
    static const char* const kDays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static const char* const kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                          "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const std::time_t now = std::time(nullptr);
    std::tm tm{};
    localtime_r(&now, &tm);
    return FormatC("%s %s %02d %02d:%02d:%02d %d", kDays[tm.tm_wday], kMonths[tm.tm_mon], tm.tm_mday, tm.tm_hour,
                   tm.tm_min, tm.tm_sec, tm.tm_year + 1900);
}

unsigned long long AvailablePhysical()
{
    const long pages = sysconf(_SC_AVPHYS_PAGES);
    const long size = sysconf(_SC_PAGESIZE);
    return pages > 0 && size > 0 ? static_cast<unsigned long long>(pages) * static_cast<unsigned long long>(size) : 0;
}

// The address space the process may still take: its limit (or the usual
// user-space size) less what it has mapped.
unsigned long long AvailableAddressSpace()
{
    unsigned long long limit = 1ULL << 47;
    rlimit rl{};
    if (getrlimit(RLIMIT_AS, &rl) == 0 && rl.rlim_cur != RLIM_INFINITY)
        limit = rl.rlim_cur;
    unsigned long long pages = 0;
    std::ifstream statm("/proc/self/statm");
    statm >> pages;
    const long size = sysconf(_SC_PAGESIZE);
    const unsigned long long used = pages * static_cast<unsigned long long>(size > 0 ? size : 4096);
    return used < limit ? limit - used : 0;
}

} // namespace

void CDebugMessage::AddMsg(const CExString& line)
{
    if (!m_pList)
        m_pList = std::make_unique<CExStringList>();
    m_pList->push_back(line);
}

void CDebugMessage::AddMemMsg(const CExString& text)
{
    // Amounts are unsigned: a signed 32-bit print showed large memory as negative.
    AddMsg(CExString(FormatC("%s : %s : %llu : %llu\n", text.c_str(), LocalTimeText().c_str(), AvailablePhysical(),
                             AvailableAddressSpace())));
}

void CDebugMessage::ClearMsg()
{
    if (m_pList)
        m_pList->clear();
}

void CDebugMessage::WriteMsg(const std::filesystem::path& path) const
{
    if (!m_pList || m_pList->empty())
        return;
    std::string text;
    for (const CExString& line : *m_pList)
        text += line;
    WriteTextFileCrLf(path, text);
}
