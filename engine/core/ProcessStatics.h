#pragma once
// Process-wide state kept outside any engine (preferences, platform services, query flags): each keeper
// registers how to put it back to its start, and the last engine to end resets all of it, so one run
// (one test) never leaks into the next.

#include <cstddef>

class ProcessStatics {
public:
    using Reset = void (*)();

    // Call from a namespace-scope initialiser next to the state: `const bool kReset = ProcessStatics::Register(&Fn);`
    static bool Register(Reset reset);
    // In the order registered. The engine calls it once its last instance is gone.
    static void ResetAll();
    static size_t RegisteredCount();
};
