/*
 * Checks how an Animator plays the clips of its controller and hands their timed events to a
 * receiver on the same object. The fixture builds an object with an animator, a recording receiver
 * and two states, a looping Idle and a one-second Egg; the tests then start a state, advance the
 * clock in chosen steps and compare the recorded event names. Handlers that replay or destroy from
 * inside an event are covered, as are a stopped clock and a replaced controller. The last test
 * looks at clips and controllers without an animator.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/IAnimationEventReceiver.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
// Records the names of the events it accepts. Returning false for "Unknown" lets a test play the
// case of an event nobody handles while a receiver is present.
class EventLog : public Component, public IAnimationEventReceiver {
public:
    bool OnAnimationEvent(const AnimationEvent& event) override {
        if (event.functionName == "Unknown") {
            return false;
        }
        // The name is recorded before the handler runs, because a handler may start another state
        // or destroy the object this component belongs to.
        calls.push_back(event.functionName);
        if (onEvent) {
            onEvent(event);
        }
        return true;
    }
    std::vector<std::string> calls;
    std::function<void(const AnimationEvent&)> onEvent;
};

std::shared_ptr<AnimationClip> EggClip() {
    auto clip = std::make_shared<AnimationClip>("EggBreak", 1.0f);
    // The events are added out of time order, so the tests that expect them at 0.0, 0.5 and 0.8
    // also show that the order of adding doesn't matter.
    clip->AddEvent(0.8f, "SendFinishSignal");
    clip->AddEvent(0.0f, "PlayEffect");
    clip->AddEvent(0.5f, "PlayEggCrackEffect");
    return clip;
}

class AnimatorTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        GameObject* object = GameObject::Create("Egg");
        animator = object->AddComponent<Animator>();
        log = object->AddComponent<EventLog>();
        const auto idle = std::make_shared<AnimationClip>("Idle", 2.0f, true);
        auto controller = std::make_shared<RuntimeAnimatorController>(
            "EggController", std::vector<RuntimeAnimatorController::State>{{"Idle", idle}, {"Egg", EggClip()}});
        animator->SetRuntimeAnimatorController(controller);
    }
    Animator* animator = nullptr;
    EventLog* log = nullptr;
};

TEST_F(AnimatorTest, PlayedStateRaisesItsClipEventsInTimeOrderAndEnds) {
    animator->Play("Egg");
    EXPECT_EQ(animator->currentStateName(), "Egg");
    EXPECT_TRUE(log->calls.empty()) << "events wait for the clip to run";
    // The step covers 0.0 to 0.1 and must include its start, or the event at exactly 0.0 would be
    // lost.
    Step(0.1);
    EXPECT_EQ(log->calls, std::vector<std::string>{"PlayEffect"});
    Frames(5, 0.1);
    EXPECT_EQ(log->calls, (std::vector<std::string>{"PlayEffect", "PlayEggCrackEffect"}));
    // The clock has now run for 1.6 s, past the end of the one-second clip. A clip that doesn't
    // loop stops there, with its normalized time held at 1 and not at 1.6.
    Frames(10, 0.1);
    EXPECT_EQ(log->calls, (std::vector<std::string>{"PlayEffect", "PlayEggCrackEffect", "SendFinishSignal"}));
    EXPECT_FALSE(animator->IsPlaying());
    EXPECT_FLOAT_EQ(animator->normalizedTime(), 1.0f);
}

TEST_F(AnimatorTest, PlayAgainRestartsTheStateAndItsEvents) {
    animator->Play("Egg");
    // Twelve steps make 1.2 s, enough for one full pass with three events; two passes give the six
    // expected below.
    Frames(12, 0.1);
    animator->Play("Egg");
    Frames(12, 0.1);
    EXPECT_EQ(log->calls.size(), 6u);
}

TEST_F(AnimatorTest, ClipStandsStillWhileTimeIsStopped) {
    animator->Play("Egg", 0.4f);
    Time::SetTimeScale(0.0f);
    Frames(10, 0.1);
    EXPECT_TRUE(log->calls.empty());
    Time::SetTimeScale(1.0f);
    // From 0.4 two steps reach 0.6, which passes the event at 0.5 but not the one at 0.8.
    Frames(2, 0.1);
    EXPECT_EQ(log->calls, std::vector<std::string>{"PlayEggCrackEffect"}) << "events before the start time are skipped";
}

TEST_F(AnimatorTest, HandlerThatReplaysStopsTheOldPass) {
    log->onEvent = [&](const AnimationEvent& event) {
        if (event.functionName == "PlayEggCrackEffect") {
            animator->Play("Idle");
        }
    };
    animator->Play("Egg", 0.4f);
    // This single step spans the events at 0.5 and 0.8. The handler switches to Idle at the first,
    // so the second, which belongs to the pass just ended, must not follow.
    Step(1.0);
    EXPECT_EQ(log->calls, std::vector<std::string>{"PlayEggCrackEffect"});
    EXPECT_EQ(animator->currentStateName(), "Idle");
    EXPECT_TRUE(animator->IsPlaying()) << "a looping clip keeps playing";
}

TEST_F(AnimatorTest, HandlerMayDestroyTheObject) {
    int events = 0;
    log->onEvent = [&](const AnimationEvent&) {
        ++events;
        Destroy(&animator->gameObject());
    };
    animator->Play("Egg");
    // Two seconds would cover all three events. The count of one shows that nothing more is raised
    // once the first handler has destroyed the object.
    Frames(20, 0.1);
    EXPECT_EQ(events, 1);
}

TEST_F(AnimatorTest, NewControllerStopsThePlayingStateAndKeepsParameters) {
    animator->SetBool("Grounded", true);
    animator->Play("Egg", 0.4f);
    animator->SetRuntimeAnimatorController(std::make_shared<RuntimeAnimatorController>("Empty"));
    // One second from 0.4 would have passed two events of the old clip, so the empty log proves
    // that the old state was dropped and not just renamed.
    Frames(10, 0.1);
    EXPECT_TRUE(log->calls.empty());
    EXPECT_FALSE(animator->IsPlaying());
    EXPECT_EQ(animator->currentStateName(), "");
    EXPECT_TRUE(animator->GetBool("Grounded"));
}

TEST_F(AnimatorTest, UnknownStateOrMissingReceiverIsLogged) {
    animator->Play("Hatch");
    EXPECT_TRUE(Logged("state 'Hatch' could not be found", LogLevel::Warning));
    EXPECT_EQ(animator->currentStateName(), "");

    auto clip = std::make_shared<AnimationClip>("Odd", 0.5f);
    clip->AddEvent(0.1f, "Unknown");
    animator->SetRuntimeAnimatorController(std::make_shared<RuntimeAnimatorController>(
        "Other", std::vector<RuntimeAnimatorController::State>{{"Odd", clip}}));
    animator->Play("Odd");
    Step(0.5);
    // The receiver was there but returned false, and that is logged the same way as having none.
    EXPECT_TRUE(Logged("AnimationEvent 'Unknown' on clip 'Odd' of Egg has no receiver"));
}

TEST(AnimationClipTest, ControllerListsEachClipOnceInStateOrderAndSamplesClamp) {
    auto walk = std::make_shared<AnimationClip>("Walk", 1.0f);
    // The start value of -1 can't come from a clamped sample, so the final check also proves that
    // the sampler was called.
    float sampled = -1.0f;
    walk->SetSampler([&](GameObject&, float time) { sampled = time; });
    // Two of the three states share the Walk clip, so the list has two entries, placed where each
    // clip first appears.
    const RuntimeAnimatorController controller(
        "Kubo", {{"Walk", walk}, {"Run", std::make_shared<AnimationClip>("Run", 1.0f)}, {"WalkAgain", walk}});
    const auto clips = controller.animationClips();
    ASSERT_EQ(clips.size(), 2u);
    EXPECT_EQ(clips[0]->name(), "Walk");
    EXPECT_EQ(clips[1]->name(), "Run");

    Engine engine;
    GameObject* object = GameObject::Create("Pose");
    // Time 3.0 lies beyond the one-second clip, so the sampler is given 1.0.
    walk->SampleAnimation(*object, 3.0f);
    EXPECT_FLOAT_EQ(sampled, 1.0f);
}
}  // namespace
