#pragma once
// Delivers the callbacks of a scripted stand-in along the route the test chose. The SDK thread
// starts with the first callback routed to it, so stand-ins whose tests never ask for it have none.

#include "platform/common/CallbackRoute.h"
#include "platform/common/CallbackThread.h"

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

private:
    CallbackThread& Thread();

    const std::string m_threadName;
    mutable std::mutex m_mutex;
    CallbackRoute m_route;
    std::deque<std::function<void()>> m_held;
    // Last member: joined first, before what its running callback may read goes away.
    std::unique_ptr<CallbackThread> m_thread;
};
