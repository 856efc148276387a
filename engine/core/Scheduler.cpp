/*
 * Runs routines and delayed calls for components. StartRoutine takes over the coroutine frame and
 * resumes it at once up to its first suspension; after that, Run fires due invokes and then
 * resumes the routines whose wait is ready. Stopping or ending goes through Finish, which destroys
 * the coroutine frame unless the routine is executing, in which case Resume does so once control
 * returns. Run sweeps out finished states at its end.
 */
#include "engine/core/Scheduler.h"

#include "engine/core/Component.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/GuardedCall.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <utility>

Scheduler::~Scheduler() { Clear(); }

void Scheduler::Clear() {
    for (const auto& state : m_routines) {
        // Finish empties the handle when it destroys a coroutine frame, so this check prevents a
        // second destroy.
        if (state->handle) {
            state->handle.destroy();
            state->handle = {};
        }
    }
    m_routines.clear();
    m_invokes.clear();
}

Coroutine Scheduler::StartRoutine(Component& owner, Routine routine) {
    if (!routine.valid()) {
        return {};
    }
    if (owner.IsDestroyRequested() || !owner.gameObject().activeInHierarchy()) {
        Debug::LogWarning(fmt::format("Routine could not be started because the object '{}' is inactive.",
                                      owner.gameObject().name()));
        return {};
    }
    auto state = std::make_shared<RoutineState>();
    state->handle = routine.Release();
    state->owner = &owner;
    // Needed before Resume: if the first step awaits a nested Routine, the promise finds the owner
    // through this link.
    state->handle.promise().state = state;
    m_routines.push_back(state);
    Resume(state);
    return Coroutine(state);
}

void Scheduler::Resume(const std::shared_ptr<RoutineState>& state) {
    state->running = true;
    // The old wait is dropped first, because the body stores a new one in the promise when it
    // suspends again.
    state->handle.promise().wait.reset();
    state->handle.resume();
    // Cleared before Finish, which leaves the coroutine frame alone while running is set.
    state->running = false;
    // The routine may have been stopped from within its own body; its destruction was put off
    // until here.
    if (state->stopped || state->handle.done()) {
        Finish(*state);
    }
}

void Scheduler::Finish(RoutineState& state) {
    state.finished = true;
    if (state.handle && !state.running) {
        // The handle is emptied before destroy, so a destructor of a routine local that calls back
        // into Finish finds nothing left to destroy.
        auto handle = std::exchange(state.handle, {});
        handle.destroy();
    }
}

void Scheduler::StopRoutine(const Coroutine& routine) {
    if (auto state = routine.state().lock()) {
        state->stopped = true;
        Finish(*state);
    }
}

void Scheduler::StopRoutinesOf(const Component& owner) {
    for (const auto& state : m_routines) {
        if (!state->finished && state->owner.get() == &owner) {
            state->stopped = true;
            Finish(*state);
        }
    }
}

size_t Scheduler::RunningRoutineCount() const {
    return static_cast<size_t>(
        std::count_if(m_routines.begin(), m_routines.end(), [](const auto& state) { return !state->finished; }));
}

void Scheduler::ScheduleInvoke(Component& owner, std::function<void()> method, float seconds) {
    if (owner.IsDestroyRequested() || !method) {
        return;
    }
    m_invokes.push_back(PendingInvoke{&owner, std::move(method), Time::timeAsDouble() + seconds, Time::frameCount()});
}

void Scheduler::CancelInvokesOf(const Component& owner) {
    std::erase_if(m_invokes, [&](const PendingInvoke& call) { return call.owner.get() == &owner; });
}

bool Scheduler::HasInvokes(const Component& owner) const {
    return std::any_of(m_invokes.begin(), m_invokes.end(), [&](const PendingInvoke& call) {
        return call.owner.get() == &owner && !owner.IsDestroyRequested();
    });
}

void Scheduler::RunDueInvokes() {
    const double now = Time::timeAsDouble();
    const int frame = Time::frameCount();
    std::vector<PendingInvoke> due;
    // Due calls are moved out before any runs, so a method may schedule or cancel invokes without
    // disturbing this walk.
    std::erase_if(m_invokes, [&](PendingInvoke& call) {
        Component* owner = call.owner.get();
        if (!owner || owner->IsDestroyRequested()) {
            return true;
        }
        // The frame check keeps a call out of the frame it was asked in: zero seconds requested in
        // frame 5 runs in frame 6 at the earliest.
        if (call.frame >= frame || call.dueTime > now + Time::kDueTolerance) {
            return false;
        }
        due.push_back(std::move(call));
        return true;
    });
    // Earliest first; calls due at the same time keep the order they were asked in.
    std::stable_sort(due.begin(), due.end(),
                     [](const PendingInvoke& a, const PendingInvoke& b) { return a.dueTime < b.dueTime; });
    for (PendingInvoke& call : due) {
        Component* owner = call.owner.get();
        // Checked again because an earlier call in this batch may have destroyed the owner.
        if (owner && !owner->IsDestroyRequested()) {
            GuardedCall({"Invoke", owner}, call.method);
        }
    }
}

void Scheduler::Run() {
    RunDueInvokes();
    // Resuming can start routines and grow m_routines, which would invalidate its iterators. The
    // copy also keeps the states alive during the pass.
    const std::vector<std::shared_ptr<RoutineState>> snapshot = m_routines;
    const int frame = Time::frameCount();
    for (const auto& state : snapshot) {
        // A routine earlier in this pass may have stopped this one since the copy was made.
        if (state->finished || state->running || !state->handle) {
            continue;
        }
        auto& promise = state->handle.promise();
        // Suspended in frame 7, a routine is first polled in frame 8, even if its wait is ready
        // sooner.
        if (promise.waitFrame >= frame) {
            continue;
        }
        bool ready = true;
        if (promise.wait) {
            // A wait whose poll fails ends its routine, so it is not polled again in later frames.
            if (!GuardedCall({"routine wait", state->owner.get()}, [&] { ready = promise.wait->Ready(); })) {
                state->stopped = true;
                Finish(*state);
                continue;
            }
        }
        if (ready) {
            Resume(state);
        }
    }
    m_routines.erase(std::remove_if(m_routines.begin(), m_routines.end(),
                                    [](const auto& state) { return state->finished && !state->running; }),
                     m_routines.end());
}
