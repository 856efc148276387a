#pragma once
// Starts programs with posix_spawnp and reaps them, so no zombie is left behind.

#include "platform/device/IProcessLauncher.h"

#include <sys/types.h>

class PosixProcessLauncher : public IProcessLauncher {
public:
    ~PosixProcessLauncher() override;
    bool Launch(const std::vector<std::string>& argv) override;

private:
    void ReapFinished();

    std::vector<pid_t> m_children;
};
