/*
 * Runs one worker loop over an unsorted list of timed work. Post adds an item and wakes the loop,
 * which picks the earliest one, waits for its time and calls it with the mutex released. Stop ends
 * the loop, and WaitIdle watches the list and the running flag; all of them share m_mutex.
 */
#include "platform/common/CallbackThread.h"

#include "engine/core/GuardedCall.h"
#include "platform/common/PlatformLog.h"

#include <exception>
#include <fmt/format.h>

// m_thread is declared last, so the mutex, the condition variables and the list exist before Run
// touches them.
CallbackThread::CallbackThread(std::string name)
    : m_name(std::move(name)), m_callbackLabel("[" + m_name + "] callback"), m_thread([this] { Run(); }) {}

CallbackThread::~CallbackThread() { Stop(); }

void CallbackThread::Post(Work work, double delaySeconds) {
    if (!work) {
        return;
    }
    // A negative or NaN delay fails the comparison and counts as 0.
    const auto delay = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
        std::chrono::duration<double>(delaySeconds > 0.0 ? delaySeconds : 0.0));
    {
        const std::lock_guard lock{m_mutex};
        if (m_stopping) {
            return;
        }
        m_items.push_back(Item{std::chrono::steady_clock::now() + delay, m_nextOrder++, std::move(work)});
    }
    m_wake.notify_all();
}

void CallbackThread::WaitIdle() {
    std::unique_lock lock{m_mutex};
    // An empty list is not enough, since Run takes an item off before calling it; m_running covers
    // that gap.
    m_idle.wait(lock, [this] { return m_stopping || (m_items.empty() && !m_running); });
}

void CallbackThread::Stop() {
    {
        const std::lock_guard lock{m_mutex};
        m_stopping = true;
        m_items.clear();
    }
    m_wake.notify_all();
    m_idle.notify_all();
    // A thread cannot join itself, so a Stop from inside a callback only sets the flag and leaves
    // the join to a later Stop on another thread.
    if (m_thread.joinable() && !IsCurrentThread()) {
        m_thread.join();
    }
}

size_t CallbackThread::NextDueIndex() const {
    size_t best = 0;
    for (size_t i = 1; i < m_items.size(); ++i) {
        const Item& a = m_items[i];
        const Item& b = m_items[best];
        if (a.due < b.due || (a.due == b.due && a.order < b.order)) {
            best = i;
        }
    }
    return best;
}

void CallbackThread::Run() {
    std::unique_lock lock{m_mutex};
    while (!m_stopping) {
        if (m_items.empty()) {
            m_idle.notify_all();
            m_wake.wait(lock, [this] { return m_stopping || !m_items.empty(); });
            continue;
        }
        const size_t next = NextDueIndex();
        // A copy: the wait reads the time again after waking, and a Post meanwhile may have moved the items.
        const std::chrono::steady_clock::time_point due = m_items[next].due;
        if (due > std::chrono::steady_clock::now()) {
            // A Post or Stop ends this wait early and the loop picks again: with A due in 5 s, a B
            // posted now for 1 s runs first.
            m_wake.wait_until(lock, due);
            continue;
        }
        Work work = std::move(m_items[next].work);
        m_items.erase(m_items.begin() + static_cast<std::ptrdiff_t>(next));
        m_running = true;
        lock.unlock();
        // A throwing SDK callback must not take the thread down; the log belongs to the main thread.
        GuardedCall({m_callbackLabel, nullptr, &PlatformLog::Error}, work);
        lock.lock();
        m_running = false;
    }
    m_idle.notify_all();
}
