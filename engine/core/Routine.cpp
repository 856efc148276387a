/*
 * Turns what a routine awaits into a RoutineWait that the scheduler can poll. An await_transform
 * overload picks the wait, the Awaiter carries it to the suspension point, and await_suspend parks
 * it in the promise with the current frame number. Routine owns the coroutine frame until Release
 * hands it over, while Coroutine watches the started routine through a weak pointer.
 */
#include "engine/core/Routine.h"

#include "engine/core/AsyncOperation.h"
#include "engine/core/Component.h"
#include "engine/core/Debug.h"
#include "engine/core/GuardedCall.h"
#include "engine/core/RoutineState.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

#include <exception>

namespace {
// Ready at the first poll; the delay to the next frame comes from waitFrame, which Scheduler::Run
// checks before polling.
class ReadyNow final : public RoutineWait {
public:
    bool Ready() override { return true; }
};

class ScaledTimer final : public RoutineWait {
public:
    // The end is fixed when the co_await is evaluated: 2 seconds awaited at scaled time 10 gives
    // an end of 12.
    explicit ScaledTimer(float seconds) : m_end(Time::timeAsDouble() + seconds) {}
    bool Ready() override { return Time::timeAsDouble() + Time::kDueTolerance >= m_end; }

private:
    double m_end;
};

class RealTimer final : public RoutineWait {
public:
    explicit RealTimer(float seconds) : m_end(Time::unscaledTimeAsDouble() + seconds) {}
    bool Ready() override { return Time::unscaledTimeAsDouble() + Time::kDueTolerance >= m_end; }

private:
    double m_end;
};

class Condition final : public RoutineWait {
public:
    Condition(std::function<bool()> condition, bool until) : m_condition(std::move(condition)), m_until(until) {}
    // An empty condition counts as ready, so it cannot hold the routine forever. With m_until true
    // this waits for the condition to become true, with false for it to become false.
    bool Ready() override { return !m_condition || m_condition() == m_until; }

private:
    std::function<bool()> m_condition;
    bool m_until;
};

// Shares the operation, so it lasts as long as a routine waits on it.
class OperationWait final : public RoutineWait {
public:
    explicit OperationWait(std::shared_ptr<AsyncOperation> operation) : m_operation(std::move(operation)) {}
    bool Ready() override { return !m_operation || m_operation->isDone(); }

private:
    std::shared_ptr<AsyncOperation> m_operation;
};

class OtherRoutine final : public RoutineWait {
public:
    explicit OtherRoutine(Coroutine other) : m_other(std::move(other)) {}
    bool Ready() override { return !m_other.IsRunning(); }

private:
    Coroutine m_other;
};
}  // namespace

// Rethrows inside GuardedCall so the failure is handled there with the owner as context. When this
// returns, the coroutine moves to its final suspend point, where done() is true and
// Scheduler::Resume finishes it.
void Routine::promise_type::unhandled_exception() {
    const std::shared_ptr<RoutineState> self = state.lock();
    const Component* owner = self ? self->owner.get() : nullptr;
    GuardedCall({"routine", owner}, [] { std::rethrow_exception(std::current_exception()); });
}

void Routine::promise_type::Awaiter::await_suspend(std::coroutine_handle<>) noexcept {
    promise.wait = std::move(wait);
    promise.waitFrame = Time::frameCount();
}

Routine::promise_type::Awaiter Routine::promise_type::await_transform(NextFrameT) {
    return Awaiter{*this, std::make_unique<ReadyNow>()};
}
Routine::promise_type::Awaiter Routine::promise_type::await_transform(const WaitForSeconds& wait) {
    return Awaiter{*this, std::make_unique<ScaledTimer>(wait.seconds)};
}
Routine::promise_type::Awaiter Routine::promise_type::await_transform(const WaitForSecondsRealtime& wait) {
    return Awaiter{*this, std::make_unique<RealTimer>(wait.seconds)};
}
Routine::promise_type::Awaiter Routine::promise_type::await_transform(WaitUntil wait) {
    return Awaiter{*this, std::make_unique<Condition>(std::move(wait.condition), true)};
}
Routine::promise_type::Awaiter Routine::promise_type::await_transform(WaitWhile wait) {
    return Awaiter{*this, std::make_unique<Condition>(std::move(wait.condition), false)};
}
Routine::promise_type::Awaiter
Routine::promise_type::await_transform(const std::shared_ptr<AsyncOperation>& operation) {
    return Awaiter{*this, std::make_unique<OperationWait>(operation)};
}
Routine::promise_type::Awaiter Routine::promise_type::await_transform(const Coroutine& other) {
    return Awaiter{*this, std::make_unique<OtherRoutine>(other)};
}
Routine::promise_type::Awaiter Routine::promise_type::await_transform(Routine nested) {
    // Stays empty when the state or its owner is gone. An empty handle is not running, so the
    // parent goes on at its next poll.
    Coroutine child;
    if (auto self = state.lock()) {
        if (Component* owner = self->owner.get()) {
            child = owner->StartCoroutine(std::move(nested));
        }
    }
    return Awaiter{*this, std::make_unique<OtherRoutine>(child)};
}
Routine::promise_type::Awaiter Routine::promise_type::await_transform(std::unique_ptr<RoutineWait> wait) {
    // A null wait acts like NextFrame.
    return Awaiter{*this, wait ? std::move(wait) : std::make_unique<ReadyNow>()};
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (m_handle) {
            m_handle.destroy();
        }
        m_handle = std::exchange(other.m_handle, {});
    }
    return *this;
}

Routine::~Routine() {
    if (m_handle) {
        m_handle.destroy();
    }
}

// The lock fails once the state has been released; finished covers the time between the routine's
// end and that release.
bool Coroutine::IsRunning() const {
    const auto state = m_state.lock();
    return state && !state->finished;
}
