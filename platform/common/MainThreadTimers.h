#pragma once
// Main-thread callbacks after a delay of unscaled engine time: how the stand-ins that answer on
// the main thread (remote configuration, review, dependency check) add their latency.

#include "engine/core/EngineService.h"
#include "engine/core/Event.h"

#include <functional>
#include <vector>

class MainThreadTimers : public EngineService {
public:
    MainThreadTimers();
    ~MainThreadTimers() override;

    // Runs work on the main thread once delaySeconds of unscaled time have passed, at the earliest
    // in the next frame. Without a running engine the work goes through the dispatcher instead.
    static void After(double delaySeconds, std::function<void()> work);

    size_t pendingCount() const { return m_pending.size(); }

private:
    struct Pending {
        double due;
        int addedInFrame;
        uint64_t order;
        std::function<void()> work;
    };

    void Add(double delaySeconds, std::function<void()> work);
    void RunDue();

    std::vector<Pending> m_pending;
    uint64_t m_nextOrder = 0;
    ListenerToken m_hook = 0;
};
