#pragma once
// The instructions a stretch of a benchmark retires, counted by the
// processor where the system lets a program count them (perf_event_open):
// on a machine shared with others the time varies from run to run, the
// count hardly. Where nothing can be counted (a virtual machine without the
// counter, a system that forbids it) the count is absent, not 0.

#include <linux/perf_event.h>
#include <sys/ioctl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <optional>

class BenchInstructions {
public:
    // Counts this process, and with children also the processes it starts
    // from now on, in user mode.
    explicit BenchInstructions(bool children = false)
    {
        perf_event_attr attr;
        std::memset(&attr, 0, sizeof attr);
        attr.size = sizeof attr;
        attr.type = PERF_TYPE_HARDWARE;
        attr.config = PERF_COUNT_HW_INSTRUCTIONS;
        attr.disabled = 1;
        attr.exclude_kernel = 1;
        attr.exclude_hv = 1;
        attr.inherit = children ? 1 : 0;
        m_fd = static_cast<int>(::syscall(SYS_perf_event_open, &attr, 0, -1, -1, 0));
    }
    ~BenchInstructions()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    BenchInstructions(const BenchInstructions&) = delete;
    BenchInstructions& operator=(const BenchInstructions&) = delete;

    bool Counts() const { return m_fd >= 0; }
    void Start() const
    {
        if (m_fd >= 0) {
            ::ioctl(m_fd, PERF_EVENT_IOC_RESET, 0);
            ::ioctl(m_fd, PERF_EVENT_IOC_ENABLE, 0);
        }
    }
    // The instructions since Start, none where nothing counts.
    std::optional<uint64_t> Stop() const
    {
        if (m_fd < 0)
            return std::nullopt;
        ::ioctl(m_fd, PERF_EVENT_IOC_DISABLE, 0);
        uint64_t count = 0;
        if (::read(m_fd, &count, sizeof count) != static_cast<ssize_t>(sizeof count))
            return std::nullopt;
        return count;
    }

private:
    int m_fd = -1;
};
