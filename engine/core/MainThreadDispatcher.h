#pragma once
// Carries work posted from other threads (SDK callbacks) to the main thread's next frame.

#include <cstddef>
#include <functional>

class MainThreadDispatcher {
public:
    using Work = std::function<void()>;

    // Any thread. Empty work is ignored.
    static void Post(Work work);
    // Main thread, once per frame: runs, in order, everything posted before the call began;
    // work posted meanwhile (also by the work itself) waits for the next drain.
    // Returns how many items ran. If one throws, the ones behind it stay queued for the next
    // drain and the exception reaches the caller.
    static size_t Drain();
    static size_t PendingCount();
    // Drops everything pending without running it.
    static void Clear();
};
