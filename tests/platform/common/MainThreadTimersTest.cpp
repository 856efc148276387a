#include "platform/common/MainThreadTimers.h"
#include "engine/core/MainThreadDispatcher.h"
#include "engine/core/Time.h"
#include "tests/support/EngineFixture.h"

namespace {

class MainThreadTimersTest : public EngineFixture {};

// The dispatcher drains before the timers' hook, so work it runs must not fire a timer it adds
// in that same frame: an answer on the main thread always comes at the earliest in the next frame.
TEST_F(MainThreadTimersTest, AZeroDelayAddedBeforeTheHookInTheSameFrameWaitsForTheNextFrame) {
    int ranInFrame = -1;
    int addedInFrame = -1;
    MainThreadDispatcher::Post([&] {
        addedInFrame = Time::frameCount();
        MainThreadTimers::After(0.0, [&] { ranInFrame = Time::frameCount(); });
    });
    Step();
    ASSERT_NE(addedInFrame, -1);
    EXPECT_EQ(ranInFrame, -1);
    Step();
    EXPECT_EQ(ranInFrame, addedInFrame + 1);
}

TEST_F(MainThreadTimersTest, DelaysCountUnscaledTime) {
    Time::SetTimeScale(0.0f);
    bool ran = false;
    MainThreadTimers::After(0.5, [&] { ran = true; });
    Step(0.3);
    EXPECT_FALSE(ran);
    Step(0.3);
    EXPECT_TRUE(ran);
}

}  // namespace
