#pragma once
// Routines: C++20 coroutines that run on a component and wait across frames.

#include <coroutine>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

class Component;
class AsyncOperation;
class Coroutine;
struct RoutineState;

// Something a suspended routine waits on; polled once per frame after Update.
class RoutineWait {
public:
    virtual ~RoutineWait() = default;
    virtual bool Ready() = 0;
};

// Wait for the next frame.
struct NextFrameT {};
inline constexpr NextFrameT NextFrame{};

// Wait seconds of scaled game time (stands still while the time scale is 0).
struct WaitForSeconds {
    explicit WaitForSeconds(float seconds) : seconds(seconds) {}
    float seconds;
};

// Wait seconds of real time, whatever the time scale.
struct WaitForSecondsRealtime {
    explicit WaitForSecondsRealtime(float seconds) : seconds(seconds) {}
    float seconds;
};

struct WaitUntil {
    explicit WaitUntil(std::function<bool()> condition) : condition(std::move(condition)) {}
    std::function<bool()> condition;
};

struct WaitWhile {
    explicit WaitWhile(std::function<bool()> condition) : condition(std::move(condition)) {}
    std::function<bool()> condition;
};

// The coroutine type: a function returning Routine is a routine body.
class Routine {
public:
    struct promise_type {
        std::unique_ptr<RoutineWait> wait;
        int waitFrame = 0;
        std::weak_ptr<RoutineState> state;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        struct Awaiter {
            promise_type& promise;
            std::unique_ptr<RoutineWait> wait;
            bool await_ready() const noexcept { return false; }
            void await_suspend(std::coroutine_handle<>) noexcept;
            void await_resume() const noexcept {}
        };

        Awaiter await_transform(NextFrameT);
        Awaiter await_transform(const WaitForSeconds& wait);
        Awaiter await_transform(const WaitForSecondsRealtime& wait);
        Awaiter await_transform(WaitUntil wait);
        Awaiter await_transform(WaitWhile wait);
        Awaiter await_transform(const std::shared_ptr<AsyncOperation>& operation);
        Awaiter await_transform(const Coroutine& other);
        // Starts the nested routine on the same component and waits for it to end.
        Awaiter await_transform(Routine nested);
        Awaiter await_transform(std::unique_ptr<RoutineWait> wait);
        // Anything else that offers MakeRoutineWait(x) (found by argument-dependent lookup).
        template <typename T>
        auto await_transform(T&& awaitable)
            -> decltype(MakeRoutineWait(std::forward<T>(awaitable)), Awaiter{*this, nullptr}) {
            return Awaiter{*this, MakeRoutineWait(std::forward<T>(awaitable))};
        }
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : m_handle(std::exchange(other.m_handle, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    bool valid() const { return static_cast<bool>(m_handle); }
    std::coroutine_handle<promise_type> Release() { return std::exchange(m_handle, {}); }

private:
    explicit Routine(std::coroutine_handle<promise_type> handle) : m_handle(handle) {}
    std::coroutine_handle<promise_type> m_handle;
};

// Handle of a started routine; empty once it has ended or been stopped.
class Coroutine {
public:
    Coroutine() = default;
    explicit Coroutine(std::weak_ptr<RoutineState> state) : m_state(std::move(state)) {}
    bool IsRunning() const;
    explicit operator bool() const { return IsRunning(); }
    const std::weak_ptr<RoutineState>& state() const { return m_state; }

private:
    std::weak_ptr<RoutineState> m_state;
};
