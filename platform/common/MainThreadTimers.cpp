/*
 * Keeps delayed work in a list that an Input-phase engine hook checks. After passes work to the
 * running service, Add stamps it with due time, frame and order, and RunDue takes out what is due,
 * sorts it and calls it. The list has no lock, so Add and RunDue must stay on the same thread.
 */
#include "platform/common/MainThreadTimers.h"

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GuardedCall.h"
#include "engine/core/MainThreadDispatcher.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <exception>
#include <string>

MainThreadTimers::MainThreadTimers() {
    m_hook = Engine::Get().AddHook(EnginePhase::Input, [this] { RunDue(); });
}

MainThreadTimers::~MainThreadTimers() {
    // The engine may already be gone here, so the hook is removed only if Find returns one.
    if (Engine* engine = Engine::Find()) {
        engine->RemoveHook(m_hook);
    }
}

void MainThreadTimers::After(double delaySeconds, std::function<void()> work) {
    if (!work) {
        return;
    }
    if (MainThreadTimers* timers = Engine::ServiceIfRunning<MainThreadTimers>()) {
        timers->Add(delaySeconds, std::move(work));
    } else {
        // The delay is not applied on this path.
        MainThreadDispatcher::Post(std::move(work));
    }
}

void MainThreadTimers::Add(double delaySeconds, std::function<void()> work) {
    const double due = Time::unscaledTimeAsDouble() + std::max(0.0, delaySeconds);
    m_pending.push_back(Pending{due, Time::frameCount(), m_nextOrder++, std::move(work)});
}

void MainThreadTimers::RunDue() {
    const double now = Time::unscaledTimeAsDouble();
    // Due items leave m_pending before the first call, since a callback may use After and grow
    // that vector.
    std::vector<Pending> due;
    for (auto it = m_pending.begin(); it != m_pending.end();) {
        // Work added earlier in this frame (the dispatcher drains before this hook) waits a frame.
        if (it->due <= now && it->addedInFrame != Time::frameCount()) {
            due.push_back(std::move(*it));
            it = m_pending.erase(it);
        } else {
            ++it;
        }
    }
    // Work due at 1.2 and 1.5, both found at 1.6, runs in that order even if 1.5 was added first.
    std::sort(due.begin(), due.end(),
              [](const Pending& a, const Pending& b) { return a.due != b.due ? a.due < b.due : a.order < b.order; });
    for (Pending& item : due) {
        GuardedCall({"a platform timer"}, item.work);
    }
}
