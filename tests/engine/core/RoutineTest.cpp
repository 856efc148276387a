/*
 * Covers coroutines started on a component: when a body runs, what each kind of wait does, and
 * what stops it. StartCoroutine runs the body up to its first wait, and later frames resume it
 * once that wait is over. The routines report through references to the tests' locals, which have
 * to outlive every frame that may resume them. Deactivating or destroying the object ends its
 * routines, while disabling the component leaves them running.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "tests/support/EngineFixture.h"

#include <stdexcept>
#include <vector>

namespace {
class Host : public Component {};

// Never ends by itself. It counts once at the start and once per frame, so after n frames the
// counter stands at n + 1.
Routine Count(int& counter) {
    for (;;) {
        ++counter;
        co_await NextFrame;
    }
}

Routine WaitThenSet(float seconds, bool& done) {
    co_await WaitForSeconds(seconds);
    done = true;
}

Routine WaitRealThenSet(float seconds, bool& done) {
    co_await WaitForSecondsRealtime(seconds);
    done = true;
}

Routine Steps(std::vector<int>& log) {
    log.push_back(1);
    co_await NextFrame;
    log.push_back(2);
    // The log holds only 1 and 2 here, so the routine stays put until the test itself appends a
    // third entry.
    co_await WaitUntil([&] { return log.size() >= 3; });
    log.push_back(4);
}

Routine Inner(std::vector<int>& log) {
    log.push_back(10);
    co_await NextFrame;
    log.push_back(11);
}

Routine Outer(std::vector<int>& log) {
    log.push_back(1);
    co_await Inner(log);
    log.push_back(2);
}

class RoutineTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        object = GameObject::Create("host");
        host = object->AddComponent<Host>();
    }
    GameObject* object = nullptr;
    Host* host = nullptr;
};
}  // namespace

TEST_F(RoutineTest, BodyRunsAtOnceUpToTheFirstWait) {
    std::vector<int> log;
    host->StartCoroutine(Steps(log));
    EXPECT_EQ(log, std::vector<int>{1});
    Step();
    EXPECT_EQ(log, (std::vector<int>{1, 2}));
    log.push_back(3);
    Step();
    EXPECT_EQ(log, (std::vector<int>{1, 2, 3, 4}));
}

TEST_F(RoutineTest, ScaledWaitStandsStillAtTimeScaleZeroButRealtimeWaitDoesNot) {
    bool scaledDone = false;
    bool realDone = false;
    host->StartCoroutine(WaitThenSet(1.0f, scaledDone));
    host->StartCoroutine(WaitRealThenSet(1.0f, realDone));
    Time::SetTimeScale(0.0f);
    Frames(120);
    EXPECT_FALSE(scaledDone);
    EXPECT_TRUE(realDone);
    Time::SetTimeScale(1.0f);
    // 59 frames stay just short of one second of game time and two more pass it, so the 120 frames
    // with time stopped counted for nothing.
    Frames(59);
    EXPECT_FALSE(scaledDone);
    Frames(2);
    EXPECT_TRUE(scaledDone);
}

TEST_F(RoutineTest, TimerEndsOnTheFrameItsTimeIsReached) {
    bool done = false;
    host->StartCoroutine(WaitThenSet(0.3f, done));
    Frames(2, 0.1);
    EXPECT_FALSE(done);
    Step(0.1);
    EXPECT_TRUE(done);
}

TEST_F(RoutineTest, DeactivationStopsRoutinesButDisablingTheComponentDoesNot) {
    int counter = 0;
    host->StartCoroutine(Count(counter));
    host->SetEnabled(false);
    Frames(3);
    EXPECT_EQ(counter, 4);
    object->SetActive(false);
    Frames(3);
    object->SetActive(true);
    Frames(3);
    // Still 4: activating the object again doesn't bring back routines that its deactivation
    // ended.
    EXPECT_EQ(counter, 4);
    EXPECT_EQ(engine().world().scheduler().RunningRoutineCount(), 0u);
}

TEST_F(RoutineTest, StopCoroutineAndStopAll) {
    int a = 0;
    int b = 0;
    Coroutine first = host->StartCoroutine(Count(a));
    host->StartCoroutine(Count(b));
    Step();
    host->StopCoroutine(first);
    EXPECT_FALSE(first.IsRunning());
    Step();
    // The first routine ran at its start and in one frame; the second also ran in the frame after
    // the stop.
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, 3);
    host->StopAllCoroutines();
    Step();
    EXPECT_EQ(b, 3);
}

TEST_F(RoutineTest, AwaitingARoutineRunsItToTheEndFirst) {
    std::vector<int> log;
    host->StartCoroutine(Outer(log));
    EXPECT_EQ(log, (std::vector<int>{1, 10}));
    Step();
    EXPECT_EQ(log, (std::vector<int>{1, 10, 11}));
    // The frame in which Inner ends doesn't resume Outer yet; that takes one more.
    Step();
    EXPECT_EQ(log, (std::vector<int>{1, 10, 11, 2}));
}

TEST_F(RoutineTest, DestroyStopsRoutinesAndStartingOnAnInactiveObjectIsRefused) {
    int counter = 0;
    host->StartCoroutine(Count(counter));
    Destroy(object);
    Frames(2);
    EXPECT_EQ(counter, 1);

    GameObject* sleeping = GameObject::Create("sleeping");
    Host* other = sleeping->AddComponent<Host>();
    sleeping->SetActive(false);
    EXPECT_FALSE(other->StartCoroutine(Count(counter)).IsRunning());
    EXPECT_TRUE(Logged("inactive", LogLevel::Warning));
}

TEST_F(RoutineTest, RoutineThatDeactivatesItsOwnObjectEndsCleanly) {
    int after = 0;
    // Takes its state as parameters and captures nothing, because a coroutine keeps its parameters
    // in its frame but not the captures of the lambda.
    auto body = [](GameObject* self, int& afterCount) -> Routine {
        co_await NextFrame;
        self->SetActive(false);
        ++afterCount;  // runs: the stop takes effect at the next wait
        co_await NextFrame;
        ++afterCount;
    };
    host->StartCoroutine(body(object, after));
    Frames(3);
    EXPECT_EQ(after, 1);
}

namespace {
Routine ThrowsAfterAFrame() {
    co_await NextFrame;
    throw std::runtime_error("routine broke");
}

Routine WaitsOnAThrowingCondition(bool& resumed) {
    // The return type has to be spelled out, as a body that only throws would be deduced as void.
    co_await WaitUntil([]() -> bool { throw std::runtime_error("wait broke"); });
    resumed = true;
}
}  // namespace

TEST_F(RoutineTest, AFailingRoutineOrWaitIsLoggedAgainstItsObjectAndTheOthersRunOn) {
    // These locals hide the fixture's members of the same names, so the log names Runner and not
    // host.
    GameObject* object = GameObject::Create("Runner");
    Host* host = object->AddComponent<Host>();
    int counter = 0;
    bool resumed = false;
    host->StartCoroutine(ThrowsAfterAFrame());
    host->StartCoroutine(WaitsOnAThrowingCondition(resumed));
    host->StartCoroutine(Count(counter));
    Frames(3);
    EXPECT_TRUE(Logged("Exception in Runner.routine ("));
    EXPECT_TRUE(Logged("routine broke"));
    EXPECT_TRUE(Logged("Exception in Runner.routine wait ("));
    EXPECT_FALSE(resumed);
    // One run at the start plus three frames: the routine started after the two failing ones
    // missed nothing.
    EXPECT_EQ(counter, 4);
    EXPECT_EQ(engine().world().scheduler().RunningRoutineCount(), 1u);
}
