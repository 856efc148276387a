/*
 * Covers delayed calls on a component: when they fall due, in what order, and what holds or
 * cancels them. The fixture puts one component on a fresh object; the tests schedule lambdas on it
 * and then advance frames of a chosen length. Delays count in scaled game time, so a time scale of
 * zero holds them back.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "tests/support/EngineFixture.h"

#include <string>
#include <vector>

namespace {
class Retrier : public Component {
public:
    std::vector<std::string> calls;
    void Note(std::string what) { calls.push_back(std::move(what)); }
};

class InvokeTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        object = GameObject::Create("ads");
        retrier = object->AddComponent<Retrier>();
    }
    GameObject* object = nullptr;
    Retrier* retrier = nullptr;
};

TEST_F(InvokeTest, RunsOnceAfterItsGameTimeInDueOrder) {
    retrier->Invoke([this] { retrier->Note("four"); }, 0.4f);
    retrier->Invoke([this] { retrier->Note("two"); }, 0.2f);
    EXPECT_TRUE(retrier->IsInvoking());
    Step(0.1);
    EXPECT_TRUE(retrier->calls.empty());
    Step(0.1);
    EXPECT_EQ(retrier->calls, std::vector<std::string>{"two"});
    Frames(10, 0.1);
    EXPECT_EQ(retrier->calls, (std::vector<std::string>{"two", "four"}));
    EXPECT_FALSE(retrier->IsInvoking());
}

TEST_F(InvokeTest, ZeroDelayWaitsForTheNextFrameAndStoppedTimeHoldsIt) {
    retrier->Invoke([this] { retrier->Note("now"); }, 0.0f);
    Time::SetTimeScale(0.0f);
    retrier->Invoke([this] { retrier->Note("later"); }, 1.0f);
    Frames(5, 0.5);
    // The zero delay is due even with time stopped, while the one-second call gets no nearer in 5
    // frames of 0.5 s.
    EXPECT_EQ(retrier->calls, std::vector<std::string>{"now"});
    Time::SetTimeScale(1.0f);
    // Four frames of 0.3 s make 1.2 s, past the delay of 1 s.
    Frames(4, 0.3);
    EXPECT_EQ(retrier->calls, (std::vector<std::string>{"now", "later"}));
}

TEST_F(InvokeTest, RunsWhileInactiveButNotAfterCancelOrDestroy) {
    retrier->Invoke([this] { retrier->Note("inactive"); }, 0.1f);
    object->SetActive(false);
    Frames(3, 0.1);
    EXPECT_EQ(retrier->calls, std::vector<std::string>{"inactive"});

    int ran = 0;
    retrier->Invoke([&] { ++ran; }, 0.1f);
    retrier->CancelInvoke();
    EXPECT_FALSE(retrier->IsInvoking());
    retrier->Invoke([&] { ++ran; }, 0.1f);
    // Destroying the object is enough to drop the pending call, without CancelInvoke.
    Destroy(object);
    Frames(3, 0.1);
    EXPECT_EQ(ran, 0);
}

TEST_F(InvokeTest, CallMayScheduleTheNextOne) {
    int attempts = 0;
    std::function<void()> retry = [&] {
        // Attempts 1 and 2 schedule another call and attempt 3 doesn't, so the remaining frames
        // add nothing.
        if (++attempts < 3) {
            retrier->Invoke(retry, 0.1f);
        }
    };
    retrier->Invoke(retry, 0.1f);
    Frames(10, 0.1);
    EXPECT_EQ(attempts, 3);
}
}  // namespace
