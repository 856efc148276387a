/*
 * Deliver runs a callback at once, posts it to a thread made on first need, hands it to the
 * main-thread timers or holds it for ReleaseHeld, as the route says. One mutex guards the route,
 * the held queue and the thread pointer. It is not recursive, so it is released before a callback
 * runs here, since that callback may call back in.
 */
#include "platform/common/ScriptedCallbacks.h"

#include "platform/common/MainThreadTimers.h"

ScriptedCallbacks::ScriptedCallbacks(std::string threadName) : m_threadName(std::move(threadName)) {}

CallbackThread& ScriptedCallbacks::Thread() {
    const std::lock_guard lock{m_mutex};
    if (!m_thread) {
        m_thread = std::make_unique<CallbackThread>(m_threadName);
    }
    return *m_thread;
}

void ScriptedCallbacks::SetRoute(CallbackRoute route) {
    const std::lock_guard lock{m_mutex};
    m_route = route;
}

CallbackRoute ScriptedCallbacks::route() const {
    const std::lock_guard lock{m_mutex};
    return m_route;
}

void ScriptedCallbacks::Deliver(std::function<void()> work) {
    const CallbackRoute chosen = route();
    switch (chosen.thread) {
    case CallbackThreadKind::Caller: work(); return;
    case CallbackThreadKind::SdkThread: Thread().Post(std::move(work), chosen.delaySeconds); return;
    case CallbackThreadKind::MainThread: MainThreadTimers::After(chosen.delaySeconds, std::move(work)); return;
    case CallbackThreadKind::Held: {
        const std::lock_guard lock{m_mutex};
        m_held.push_back(std::move(work));
        return;
    }
    }
}

size_t ScriptedCallbacks::ReleaseHeld() {
    std::deque<std::function<void()>> batch;
    {
        const std::lock_guard lock{m_mutex};
        batch.swap(m_held);
    }
    // Work that a running callback delivers as Held lands in the emptied queue: with two held and
    // one of them adding a third, this returns 2 and leaves one.
    for (auto& work : batch) {
        work();
    }
    return batch.size();
}

size_t ScriptedCallbacks::heldCount() const {
    const std::lock_guard lock{m_mutex};
    return m_held.size();
}

void ScriptedCallbacks::WaitIdle() {
    CallbackThread* thread = nullptr;
    {
        const std::lock_guard lock{m_mutex};
        thread = m_thread.get();
    }
    if (thread) {
        // The wait happens outside the lock because a callback on that thread may need the mutex
        // to finish.
        thread->WaitIdle();
    }
}
