#pragma once
// Starts a program from an argument vector, never through a shell.

#include <string>
#include <vector>

class IProcessLauncher {
public:
    virtual ~IProcessLauncher() = default;
    // argv[0] is looked up on PATH; false when the program could not be started.
    virtual bool Launch(const std::vector<std::string>& argv) = 0;
};
