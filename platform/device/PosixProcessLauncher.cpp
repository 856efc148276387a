/*
 * Children are remembered by process id and reaped without blocking, at each later Launch and at
 * destruction.
 */
#include "platform/device/PosixProcessLauncher.h"

#include "platform/common/PlatformLog.h"

#include <algorithm>
#include <cstring>
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

PosixProcessLauncher::~PosixProcessLauncher() { ReapFinished(); }

bool PosixProcessLauncher::Launch(const std::vector<std::string>& argv) {
    ReapFinished();
    if (argv.empty()) {
        return false;
    }
    std::vector<char*> arguments;
    for (const std::string& argument : argv) {
        arguments.push_back(const_cast<char*>(argument.c_str()));
    }
    // The array needs a null pointer as its end mark; the other pointers borrow from argv, which
    // outlives the call.
    arguments.push_back(nullptr);
    pid_t child = 0;
    const int error = posix_spawnp(&child, arguments[0], nullptr, nullptr, arguments.data(), environ);
    if (error != 0) {
        PlatformLog::Error("Cannot start " + argv[0] + ": " + std::strerror(error));
        return false;
    }
    m_children.push_back(child);
    return true;
}

void PosixProcessLauncher::ReapFinished() {
    std::erase_if(m_children, [](pid_t child) {
        int status = 0;
        // 0 means still running, so the id stays; an ended child or an error removes it.
        return waitpid(child, &status, WNOHANG) != 0;
    });
}
