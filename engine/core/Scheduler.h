#pragma once
// Runs the world's routines and delayed calls (Component::Invoke) once per frame, after Update.

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/RoutineState.h"

#include <functional>
#include <memory>
#include <vector>

class Component;

class Scheduler {
public:
    Scheduler() = default;
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // Routines.
    Coroutine StartRoutine(Component& owner, Routine routine);
    void StopRoutine(const Coroutine& routine);
    void StopRoutinesOf(const Component& owner);
    size_t RunningRoutineCount() const;

    // Delayed calls; Run makes the due ones before it resumes routines.
    void ScheduleInvoke(Component& owner, std::function<void()> method, float seconds);
    void CancelInvokesOf(const Component& owner);
    bool HasInvokes(const Component& owner) const;

    // The frame's pass: due delayed calls, then every routine whose wait is over.
    void Run();
    // Drops every routine without resuming it (the world is going).
    void Clear();

private:
    struct PendingInvoke {
        Ref<Component> owner;
        std::function<void()> method;
        double dueTime;
        int frame;  // the frame that asked
    };

    void RunDueInvokes();
    void Resume(const std::shared_ptr<RoutineState>& state);
    void Finish(RoutineState& state);

    std::vector<std::shared_ptr<RoutineState>> m_routines;
    std::vector<PendingInvoke> m_invokes;
};
