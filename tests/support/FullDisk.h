#pragma once
// While it lives, no file of this process may grow: writes fail (EFBIG) as they fail on a full disk,
// whoever runs the test. Root ignores permissions, and a really full file system needs a mount.

#include <csignal>
#include <sys/resource.h>

class FullDisk {
public:
    FullDisk() {
        ::getrlimit(RLIMIT_FSIZE, &m_limit);
        // The write fails instead of the process being stopped.
        m_signal = std::signal(SIGXFSZ, SIG_IGN);
        const rlimit full{0, m_limit.rlim_max};
        ::setrlimit(RLIMIT_FSIZE, &full);
    }
    ~FullDisk() {
        ::setrlimit(RLIMIT_FSIZE, &m_limit);
        std::signal(SIGXFSZ, m_signal);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    rlimit m_limit{};
    void (*m_signal)(int) = SIG_DFL;
};
