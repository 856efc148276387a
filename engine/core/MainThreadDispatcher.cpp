/*
 * Holds a mutex-guarded, process-wide queue of callables that Post fills and Drain runs. Drain
 * swaps the whole queue into a local batch, so the lock is held for the swap and not while work
 * runs. If an item throws, Requeue puts the unrun rest back.
 */
#include "engine/core/MainThreadDispatcher.h"

#include <deque>
#include <iterator>
#include <mutex>
#include <utility>

namespace {

struct Queue {
    std::mutex mutex;
    std::deque<MainThreadDispatcher::Work> items;
};

Queue& Pending() {
    static Queue queue;
    return queue;
}

void Requeue(std::deque<MainThreadDispatcher::Work> rest) {
    Queue& queue = Pending();
    const std::lock_guard lock{queue.mutex};
    // Inserting at the front keeps age order: with A, B, C in the batch, if A posts D and B
    // throws, the queue becomes C, D.
    queue.items.insert(queue.items.begin(), std::make_move_iterator(rest.begin()), std::make_move_iterator(rest.end()));
}

}  // namespace

void MainThreadDispatcher::Post(Work work) {
    if (!work) {
        return;
    }
    Queue& queue = Pending();
    const std::lock_guard lock{queue.mutex};
    queue.items.push_back(std::move(work));
}

size_t MainThreadDispatcher::Drain() {
    std::deque<Work> batch;
    {
        Queue& queue = Pending();
        const std::lock_guard lock{queue.mutex};
        batch.swap(queue.items);
    }
    // Runs outside the lock so work may post again without deadlocking.
    size_t ran = 0;
    try {
        while (!batch.empty()) {
            const Work work = std::move(batch.front());
            // Removed before it runs, so an item that throws is not requeued and run again.
            batch.pop_front();
            ++ran;
            work();
        }
    } catch (...) {
        // A throwing item must not lose the ones behind it: they go back to the front, in order.
        Requeue(std::move(batch));
        throw;
    }
    return ran;
}

size_t MainThreadDispatcher::PendingCount() {
    Queue& queue = Pending();
    const std::lock_guard lock{queue.mutex};
    return queue.items.size();
}

void MainThreadDispatcher::Clear() {
    Queue& queue = Pending();
    const std::lock_guard lock{queue.mutex};
    queue.items.clear();
}
