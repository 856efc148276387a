#pragma once
// A fresh engine for stand-ins that answer on their own threads or after real latency: frames
// are stepped, with real time passing too, until a condition holds.

#include "tests/support/EngineFixture.h"

#include <chrono>
#include <functional>
#include <thread>

class RealTimeFixture : public EngineFixture {
protected:
    // False when the condition still fails after 5 s of real time.
    bool StepUntil(const std::function<bool()>& condition) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!condition()) {
            if (std::chrono::steady_clock::now() > deadline) {
                return false;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            Step(0.05);
        }
        return true;
    }
};
