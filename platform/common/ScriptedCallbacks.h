#pragma once
// Delivers the callbacks of a scripted stand-in along the route the test chose.

#include "platform/common/CallbackRoute.h"
#include "platform/common/CallbackThread.h"

#include <atomic>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>

class ScriptedCallbacks {
public:
    explicit ScriptedCallbacks(std::string threadName);

    void SetRoute(CallbackRoute route);
    CallbackRoute route() const;

    // Any thread.
    void Deliver(std::function<void()> work);
    // Runs the held callbacks, in order, on the calling thread; returns how many ran.
    size_t ReleaseHeld();
    size_t heldCount() const;
    // Waits until the SDK thread has run everything posted so far.
    void WaitIdle();
    bool IsSdkThread() const;

private:
    mutable std::mutex m_mutex;
    CallbackRoute m_route;
    std::deque<std::function<void()>> m_held;
    std::unique_ptr<CallbackThread> m_thread;
};
