#pragma once
// A stand-in SDK's own thread: runs posted callbacks in due order, joined when it is destroyed.

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class CallbackThread {
public:
    using Work = std::function<void()>;

    explicit CallbackThread(std::string name);
    ~CallbackThread();
    CallbackThread(const CallbackThread&) = delete;
    CallbackThread& operator=(const CallbackThread&) = delete;

    // Any thread: runs work on this thread after delaySeconds of real time (ties keep posting order).
    void Post(Work work, double delaySeconds = 0.0);
    // Blocks until nothing is queued or running (tests). Must not be called from this thread.
    void WaitIdle();
    // Drops what is still queued, lets the running callback finish and joins. Idempotent.
    void Stop();

    bool IsCurrentThread() const { return std::this_thread::get_id() == m_thread.get_id(); }
    const std::string& name() const { return m_name; }

private:
    struct Item {
        std::chrono::steady_clock::time_point due;
        uint64_t order;
        Work work;
    };

    void Run();
    size_t NextDueIndex() const;

    std::string m_name;
    std::string m_callbackLabel;  // names the thread in the line a failing callback logs
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_idle;
    std::vector<Item> m_items;
    uint64_t m_nextOrder = 0;
    bool m_running = false;
    bool m_stopping = false;
    std::thread m_thread;
};
