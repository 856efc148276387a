#include "platform/common/ScriptedCallbacks.h"

#include "platform/common/MainThreadTimers.h"

ScriptedCallbacks::ScriptedCallbacks(std::string threadName)
    : m_thread(std::make_unique<CallbackThread>(std::move(threadName))) {}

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
    case CallbackThreadKind::Caller:
        work();
        return;
    case CallbackThreadKind::SdkThread:
        m_thread->Post(std::move(work), chosen.delaySeconds);
        return;
    case CallbackThreadKind::MainThread:
        MainThreadTimers::After(chosen.delaySeconds, std::move(work));
        return;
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
    m_thread->WaitIdle();
}

bool ScriptedCallbacks::IsSdkThread() const {
    return m_thread->IsCurrentThread();
}
