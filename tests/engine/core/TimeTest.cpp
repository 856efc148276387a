/*
 * Checks how the real seconds passed to Step become game time, and how many fixed steps follow
 * from it. Scale, clamp and pause act on game time, while unscaled time keeps every real second.
 */
#include "engine/core/Time.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "tests/support/EngineFixture.h"

namespace {
class StepCounter : public Component {
public:
    void FixedUpdate() override {
        ++steps;
        // During a fixed step deltaTime reads the fixed interval, not the length of the frame.
        lastFixedDelta = Time::deltaTime();
    }
    int steps = 0;
    float lastFixedDelta = 0.0f;
};
using TimeTest = EngineFixture;
}  // namespace

TEST_F(TimeTest, ScaledAndUnscaledTime) {
    Time::SetTimeScale(0.5f);
    Step(0.1);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.05f);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 0.1f);
    EXPECT_EQ(Time::frameCount(), 1);
    Step(2.0);  // a stall is clamped for game time
    // At scale 0.5 the result is the full maximum, not half of it, so the clamp comes after the
    // scaling.
    EXPECT_FLOAT_EQ(Time::deltaTime(), Time::kMaximumDeltaTime);
    // Unclamped and unscaled: 0.1 + 2.0.
    EXPECT_NEAR(Time::unscaledTime(), 2.1f, 1e-5f);
}

TEST_F(TimeTest, PhysicsStepsFollowScaledTimeAndStopAtScaleZero) {
    StepCounter* counter = GameObject::Create("c")->AddComponent<StepCounter>();
    Frames(50, 0.02);
    EXPECT_EQ(counter->steps, 50);
    EXPECT_FLOAT_EQ(counter->lastFixedDelta, 0.02f);
    Step(0.1);
    // 0.1 s holds five steps of 0.02 s, so 50 becomes 55.
    EXPECT_EQ(counter->steps, 55);
    Time::SetTimeScale(0.0f);
    Frames(10, 0.1);
    EXPECT_EQ(counter->steps, 55);
    Frames(3, 0.005);
    EXPECT_EQ(counter->steps, 55);
}

TEST_F(TimeTest, GameTimeStandsStillWhileTheAppIsPaused) {
    StepCounter* counter = GameObject::Create("c")->AddComponent<StepCounter>();
    Step(0.1);
    const float before = Time::time();
    const int steps = counter->steps;
    Application::RaisePause(true);
    Frames(10, 0.1);
    EXPECT_FLOAT_EQ(Time::time(), before);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.0f);
    EXPECT_EQ(counter->steps, steps);
    // 0.1 s before the pause and ten frames of 0.1 s during it.
    EXPECT_NEAR(Time::unscaledTime(), 1.1f, 1e-5f) << "real time still passes";
    Application::RaisePause(false);
    Step(0.1);
    // The second spent paused is not made up afterwards; game time goes on from where it stood.
    EXPECT_NEAR(Time::time(), before + 0.1f, 1e-5f);
}
