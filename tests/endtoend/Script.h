#pragma once
// A play script that runs one frame at a time: a coroutine that suspends with `co_await OneFrame()` and resumes
// at the next Resume(). A script can run another to its end with `co_await Other(...)`; the inner one then takes
// the frames until it ends.

#include <coroutine>
#include <exception>
#include <utility>

class Script {
public:
    struct promise_type {
        std::coroutine_handle<promise_type> child;  // the script this one awaits, owned by its awaiting expression

        Script get_return_object() { return Script{std::coroutine_handle<promise_type>::from_promise(*this)}; }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };

    Script() = default;
    Script(Script&& other) noexcept : m_handle(std::exchange(other.m_handle, {})) {}
    Script& operator=(Script&& other) noexcept {
        if (this != &other) {
            Destroy();
            m_handle = std::exchange(other.m_handle, {});
        }
        return *this;
    }
    Script(const Script&) = delete;
    Script& operator=(const Script&) = delete;
    ~Script() { Destroy(); }

    // Runs the script (or the innermost script it awaits) up to its next frame; false once it has ended.
    bool Resume() { return m_handle && Resume(m_handle); }
    bool done() const { return !m_handle || m_handle.done(); }

    // Awaiting a script starts it at once; the awaiting one goes on after it has ended.
    bool await_ready() const noexcept { return !m_handle || m_handle.done(); }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> parent) noexcept {
        parent.promise().child = m_handle;
        return m_handle;
    }
    void await_resume() const noexcept {}

private:
    explicit Script(std::coroutine_handle<promise_type> handle) : m_handle(handle) {}

    static bool Resume(std::coroutine_handle<promise_type> handle) {
        if (handle.done()) {
            return false;
        }
        auto& child = handle.promise().child;
        if (child) {
            if (Resume(child)) {
                return true;
            }
            child = {};
        }
        handle.resume();
        return !handle.done();
    }

    void Destroy() {
        if (m_handle) {
            m_handle.destroy();
            m_handle = {};
        }
    }

    std::coroutine_handle<promise_type> m_handle;
};

// Suspends the running script until the next frame.
inline std::suspend_always OneFrame() { return {}; }
