#pragma once
// Test fixture: a fresh engine on a stepped clock, with the log captured instead of printed.

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

// Steps the engine by frames of dt until condition holds (true) or seconds of game time have passed (false).
bool StepUntil(Engine& engine, const std::function<bool()>& condition, double seconds, double dt = 1.0 / 60.0);

class EngineFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    Engine& engine() { return *m_engine; }
    // One frame of the given length (default 1/60 s).
    void Step(double seconds = 1.0 / 60.0) { m_engine->Step(seconds); }
    void Frames(int count, double secondsPerFrame = 1.0 / 60.0) { m_engine->RunFrames(count, secondsPerFrame); }
    bool RunUntil(const std::function<bool()>& condition, double seconds, double dt = 1.0 / 60.0) {
        return StepUntil(*m_engine, condition, seconds, dt);
    }
    // How often a clip has played so far on the recording sound backend (0 without one).
    static int Played(const char* clip);
    bool Logged(std::string_view fragment, LogLevel level = LogLevel::Error) const {
        return Debug::Contains(fragment, level);
    }

    std::unique_ptr<Engine> m_engine;
};
