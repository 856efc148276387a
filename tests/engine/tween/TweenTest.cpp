/*
 * Checks the timing, value and lifetime rules of tweens by running the engine in 0.05 s frames and
 * looking at what the setters wrote. Most tests build a linear 0 to 1 tween whose setter and
 * completion callback write into the fixture, so elapsed time converts directly into an expected
 * value. Run lengths usually stop just before or just after a boundary, which keeps float rounding
 * in the summed frames from deciding the result. Handles are kept where a test must control a
 * tween or ask about it after its end.
 */
#include "engine/tween/Tween.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tween/TweenRunner.h"
#include "tests/support/EngineFixture.h"

#include <functional>
#include <stdexcept>
#include <utility>

namespace {
constexpr double kFrame = 0.05;

class TweenTest : public EngineFixture {
protected:
    // A linear 0 -> 1 tween of `value` over `duration`.
    Tween Linear(float duration) {
        return Tween::FromTo(0.0f, 1.0f, Tween::Setter<float>([this](float v) { value = v; }), duration)
            .SetEase(Ease::Linear)
            .OnComplete([this] { ++completions; });
    }
    void Run(double seconds) { engine().RunFor(seconds, kFrame); }

    // Starts outside the 0 to 1 range, so a test can tell "never written" from "start value
    // applied".
    float value = -1.0f;
    int completions = 0;
};

// Runs a piece of work in its first Update.
class OnceInUpdate : public Component {
public:
    void Update() override {
        if (work) {
            // The exchange empties the member before the call, so the work cannot run again in a
            // later Update, and the callable itself stays alive until the call returns.
            std::exchange(work, nullptr)();
        }
    }
    std::function<void()> work;
};
}  // namespace

TEST_F(TweenTest, ReachesTheEndValueWithEveryEase) {
    for (const Ease ease : Easing::kAll) {
        SCOPED_TRACE(std::string(Easing::Name(ease)));
        float x = 3.0f;
        Tween tween = Tween::To<float>([&] { return x; }, [&](float v) { x = v; }, 7.0f, 0.5f).SetEase(ease);
        Run(0.6);
        // Curves that overshoot or swing must still land on the end value, here 7 from a start of
        // 3.
        EXPECT_FLOAT_EQ(x, 7.0f);
        EXPECT_FALSE(tween.IsActive());
    }
}

TEST_F(TweenTest, DefaultEaseIsOutQuad) {
    Tween tween = Tween::FromTo(0.0f, 1.0f, Tween::Setter<float>([this](float v) { value = v; }), 1.0f);
    Run(0.5);
    // Halfway through, OutQuad gives 1 - (1 - 0.5)^2 = 0.75, while a linear ease would give 0.5.
    EXPECT_NEAR(value, 0.75f, 1e-4f);
}

TEST_F(TweenTest, RunsFromTheValueReadWhenItStarts) {
    float x = 0.0f;
    Tween::To<float>([&] { return x; }, [&](float v) { x = v; }, 10.0f, 1.0f).SetEase(Ease::Linear).SetDelay(0.5f);
    x = 4.0f;  // changed before the delay ends: the tween starts from here
    Run(1.0);
    // The delay takes 0.5 s, and the other 0.5 s covers half the way from 4 to 10, which is 7. Had
    // the start been read at creation, the result would be 5.
    EXPECT_NEAR(x, 7.0f, 1e-4f);
}

TEST_F(TweenTest, NothingIsAppliedDuringTheDelay) {
    int starts = 0;
    Linear(1.0f).SetDelay(0.5f).OnStart([&] { ++starts; });
    Run(0.45);
    EXPECT_EQ(value, -1.0f);
    EXPECT_EQ(starts, 0);
    // This brings the total to 1.0 s: 0.5 s of delay and half of the one-second tween.
    Run(0.55);
    EXPECT_EQ(starts, 1);
    EXPECT_NEAR(value, 0.5f, 1e-4f);
    Run(0.55);
    EXPECT_EQ(value, 1.0f);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, RestartLoopsJumpBackAndCountEachLoop) {
    Tween tween = Linear(1.0f).SetLoops(3);
    // One loop is done and the second is halfway, so the value has jumped back from 1 to 0 and
    // climbed to 0.5.
    Run(1.5);
    EXPECT_NEAR(value, 0.5f, 1e-4f);
    EXPECT_EQ(tween.CompletedLoops(), 1);
    // Now at 2.95 s, just short of the third loop's end. The completion belongs to the whole
    // tween, so the two finished loops have not fired it.
    Run(1.45);
    EXPECT_TRUE(tween.IsActive());
    EXPECT_EQ(completions, 0);
    Run(0.1);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(value, 1.0f);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, YoyoLoopsGoThereAndBack) {
    Tween tween = Linear(1.0f).SetLoops(2, LoopType::Yoyo);
    // The backward loop is a quarter done at 1.25 s, so the value is 1 - 0.25 = 0.75.
    Run(1.25);
    EXPECT_NEAR(value, 0.75f, 1e-4f);
    Run(0.8);
    EXPECT_EQ(value, 0.0f);
    EXPECT_EQ(completions, 1);
    // The loop count can still be read from the handle after the tween has ended.
    EXPECT_EQ(tween.CompletedLoops(), 2);
}

TEST_F(TweenTest, YoyoBackwardsMirrorsTheEase) {
    // The later SetEase replaces the linear ease that the helper has set.
    Linear(1.0f).SetEase(Ease::InQuad).SetLoops(2, LoopType::Yoyo);
    Run(1.25);
    // Back at three quarters of the way: the forward curve at 0.75.
    EXPECT_NEAR(value, 0.5625f, 1e-4f);
}

TEST_F(TweenTest, IncrementalLoopsCarryOn) {
    Linear(1.0f).SetLoops(3, LoopType::Incremental);
    // Two finished loops contribute 1 each and the half-done third adds 0.5. The final value is
    // therefore 3, not the tween's own end value of 1.
    Run(2.5);
    EXPECT_NEAR(value, 2.5f, 1e-4f);
    Run(0.6);
    EXPECT_NEAR(value, 3.0f, 1e-4f);
}

TEST_F(TweenTest, EndlessLoopsRunOn) {
    Tween tween = Linear(0.5f).SetLoops(-1);
    Run(30.0);
    EXPECT_TRUE(tween.IsActive());
    // 30 s holds 60 loops of 0.5 s. Asking for 59 leaves room for rounding at the last boundary.
    EXPECT_GE(tween.CompletedLoops(), 59);
    EXPECT_EQ(completions, 0);
}

TEST_F(TweenTest, EndlessLoopsOfNoLengthDoNotHang) {
    Tween tween = Linear(0.0f).SetLoops(-1);
    // A loop of no length uses up no time, so a step that went on looping until its time was spent
    // would never return. The count shows one loop for each frame instead.
    Frames(3);
    EXPECT_TRUE(tween.IsActive());
    EXPECT_EQ(tween.CompletedLoops(), 3);
}

TEST_F(TweenTest, DelayBeforeEveryLoopAppliesNothing) {
    int writes = 0;
    // The second argument of SetDelay repeats the delay before each loop, making one cycle 0.5 s
    // of waiting and 0.5 s of writing.
    Tween tween = Tween::FromTo(0.0f, 1.0f, Tween::Setter<float>([&](float) { ++writes; }), 0.5f)
                      .SetDelay(0.5f, true)
                      .SetLoops(-1);
    Run(0.45);
    EXPECT_EQ(writes, 0);
    Run(0.6);  // first loop done at 1.0 s, second delay until 1.5 s
    const int afterFirstLoop = writes;
    EXPECT_GT(afterFirstLoop, 0);
    EXPECT_EQ(tween.CompletedLoops(), 1);
    // At 1.45 s the second delay is still running, so the number of writes must not have grown.
    Run(0.4);
    EXPECT_EQ(writes, afterFirstLoop);
    // At 2.1 s the second loop has ended and the third delay has begun.
    Run(0.65);
    EXPECT_GT(writes, afterFirstLoop);
    EXPECT_EQ(tween.CompletedLoops(), 2);
}

TEST_F(TweenTest, PunchSwingsAndReturnsToTheStart) {
    Vector3 v(1.0f, 2.0f, 3.0f);
    float furthest = 0.0f;
    Tween tween =
        Tween::Punch<Vector3>([&] { return v; }, [&](Vector3 x) { v = x; }, Vector3(2.0f, 0.0f, 0.0f), 1.0f, 4, 0.5f)
            .OnUpdate([&] { furthest = std::max(furthest, std::abs(v.x - 1.0f)); });
    Run(1.1);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_GT(furthest, 0.5f);
    EXPECT_LE(furthest, 2.0f);
    // Exact equality matters here: a leftover offset would add up over repeated punches.
    EXPECT_EQ(v, Vector3(1.0f, 2.0f, 3.0f));
}

TEST_F(TweenTest, PunchWithoutElasticityNeverSwingsBack) {
    float x = 0.0f;
    float lowest = 0.0f;
    // With an elasticity of 0 the swings stay on the side of the punch, so x may return to 0 but
    // not pass below it.
    Tween::Punch<float>([&] { return x; }, [&](float v) { x = v; }, 1.0f, 1.0f, 5, 0.0f)
        .SetEase(Ease::Linear)
        .OnUpdate([&] { lowest = std::min(lowest, x); });
    Run(1.1);
    EXPECT_GE(lowest, 0.0f);
    EXPECT_EQ(x, 0.0f);
}

TEST_F(TweenTest, UnscaledTimeRunsWhileTheGameIsFrozen) {
    float scaledValue = 0.0f;
    Tween scaled = Tween::FromTo(0.0f, 1.0f, Tween::Setter<float>([&](float v) { scaledValue = v; }), 0.5f);
    Tween unscaled = Linear(0.5f).SetUpdate(true);
    // The scale is changed after both tweens exist, so it has to act on tweens that are already
    // running.
    Time::SetTimeScale(0.0f);
    Run(1.0);
    EXPECT_EQ(scaledValue, 0.0f);
    EXPECT_TRUE(scaled.IsActive());
    EXPECT_EQ(value, 1.0f);
    EXPECT_EQ(completions, 1);
    Time::SetTimeScale(1.0f);
    // The frozen tween made no progress during the pause and needs its full 0.5 s now.
    Run(0.6);
    EXPECT_FALSE(scaled.IsActive());
}

TEST_F(TweenTest, HalfTimeScaleRunsScaledTweensAtHalfSpeed) {
    Linear(1.0f);
    Time::SetTimeScale(0.5f);
    Run(1.0);
    EXPECT_NEAR(value, 0.5f, 1e-3f);
    Time::SetTimeScale(1.0f);
}

TEST_F(TweenTest, KillStopsWithoutCompletion) {
    Tween tween = Linear(1.0f);
    Run(0.5);
    tween.Kill();
    // Read after the kill, so the comparison covers the frames that follow it.
    const float stoppedAt = value;
    Run(1.0);
    EXPECT_EQ(value, stoppedAt);
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_FALSE(tween.IsPlaying());
}

TEST_F(TweenTest, KillWithCompletionJumpsToTheEnd) {
    Tween tween = Linear(1.0f);
    Run(0.5);
    tween.Kill(true);
    EXPECT_EQ(value, 1.0f);
    EXPECT_EQ(completions, 1);
    // The tween has already ended, so a second kill with completion must not fire the callback
    // again.
    tween.Kill(true);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, CompleteRunsTheCompletionOnce) {
    Tween tween = Linear(1.0f).SetLoops(2, LoopType::Yoyo);
    tween.Complete();
    EXPECT_EQ(value, 0.0f);  // the end of the last (backward) loop
    EXPECT_EQ(completions, 1);
    tween.Complete();
    Run(2.0);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, CompleteBeforeTheDelayEndsStillReadsTheStart) {
    float x = 2.0f;
    Tween tween = Tween::To<float>([&] { return x; }, [&](float v) { x = v; }, 5.0f, 1.0f).SetDelay(3.0f);
    // No step has run and the 3 s delay is untouched, so Complete has to start the tween itself
    // before jumping to the end.
    tween.Complete();
    EXPECT_EQ(x, 5.0f);
}

TEST_F(TweenTest, DurationZeroCompletesOnItsFirstStep) {
    Tween tween = Linear(0.0f);
    EXPECT_EQ(completions, 0);
    // Even a step of zero seconds finishes the tween, because no time is needed to reach a
    // duration of 0. Creating it alone fires nothing.
    Step(0.0);
    EXPECT_EQ(value, 1.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, MadeDuringAFrameStartsCountingNextFrame) {
    Tween tween;
    auto* host = GameObject::Create("host")->AddComponent<OnceInUpdate>();
    // The tween is made inside Update, in the middle of the frame that the next Step runs.
    host->work = [&] { tween = Linear(0.2f); };
    EXPECT_EQ(value, -1.0f);
    Step(kFrame);
    EXPECT_EQ(value, 0.0f);  // the start applied, no time taken yet
    // Three frames count 0.15 s of the 0.2 s. The fourth, below, completes it, which shows that
    // the creating frame was not counted.
    Run(0.15);
    EXPECT_EQ(completions, 0);
    Step(kFrame);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, ChainingFromTheCompletion) {
    float second = 0.0f;
    Linear(0.2f).OnComplete([&] {
        Tween::FromTo(1.0f, 0.0f, Tween::Setter<float>([&](float v) { second = v; }), 0.2f).SetEase(Ease::Linear);
    });
    // The first tween ends at 0.2 s, leaving the second partway from 1 to 0. A value above 0
    // proves that it started, since the variable begins at 0.
    Run(0.3);
    EXPECT_EQ(value, 1.0f);
    EXPECT_GT(second, 0.0f);
    EXPECT_LT(second, 1.0f);
    Run(0.2);
    EXPECT_EQ(second, 0.0f);
}

TEST_F(TweenTest, PausePlayAndRestart) {
    Tween tween = Linear(1.0f);
    Run(0.5);
    tween.Pause();
    EXPECT_TRUE(tween.IsActive());
    EXPECT_FALSE(tween.IsPlaying());
    // The pause lasts longer than the time the tween had left, so a clock that kept running would
    // have finished it.
    Run(1.0);
    EXPECT_NEAR(value, 0.5f, 1e-4f);
    tween.Play();
    Run(0.25);
    EXPECT_NEAR(value, 0.75f, 1e-4f);
    tween.Restart();
    // Restart writes the start value at once, without waiting for the next frame.
    EXPECT_EQ(value, 0.0f);
    Run(0.5);
    EXPECT_NEAR(value, 0.5f, 1e-4f);
}

TEST_F(TweenTest, IntegerTweensStepThroughWholeValues) {
    std::vector<int> seen;
    Tween::FromTo(0, 1, Tween::Setter<int>([&](int v) { seen.push_back(v); }), 1.0f).SetEase(Ease::Linear);
    Run(1.1);
    ASSERT_FALSE(seen.empty());
    for (const int v : seen) {
        // Interpolated values must arrive as whole numbers, so a 0 to 1 tween acts as a switch
        // between two states.
        EXPECT_TRUE(v == 0 || v == 1);
    }
    EXPECT_EQ(seen.front(), 0);
    EXPECT_EQ(seen.back(), 1);
}

TEST_F(TweenTest, ColourAndVectorTweens) {
    Color c = Color::black;
    Vector2 p(0.0f);
    Tween::To<Color>([&] { return c; }, [&](Color v) { c = v; }, Color::white.WithAlpha(0.0f), 0.5f);
    Tween::To<Vector2>([&] { return p; }, [&](Vector2 v) { p = v; }, Vector2(4.0f, -2.0f), 0.5f);
    Run(0.6);
    EXPECT_EQ(c, Color(1.0f, 1.0f, 1.0f, 0.0f));
    EXPECT_EQ(p, Vector2(4.0f, -2.0f));
}

TEST_F(TweenTest, DelayedCallRunsOnceAfterItsTime) {
    int calls = 0;
    Tween::DelayedCall(1.5f, [&] { ++calls; });
    Run(1.45);
    EXPECT_EQ(calls, 0);
    Run(0.1);
    EXPECT_EQ(calls, 1);
    Run(2.0);
    EXPECT_EQ(calls, 1);
}

TEST_F(TweenTest, LinkedTweenEndsWhenItsObjectIsDestroyed) {
    GameObject* owner = GameObject::Create("owner");
    Tween tween = Linear(1.0f).SetLink(*owner);
    Run(0.5);
    Destroy(owner);
    // Destroy comes before this read, and the next step must end the tween without one more write.
    const float stoppedAt = value;
    Step(kFrame);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(value, stoppedAt);
    Run(1.0);
    EXPECT_EQ(completions, 0);
}

TEST_F(TweenTest, LinkedTweenKeepsRunningWhileItsObjectIsInactive) {
    GameObject* owner = GameObject::Create("owner");
    Tween tween = Linear(1.0f).SetLink(*owner);
    // Deactivation is not destruction: the link ends a tween just when the object itself goes
    // away.
    owner->SetActive(false);
    Run(1.1);
    EXPECT_EQ(value, 1.0f);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, LinkedTweenEndsWithADestroyedParent) {
    GameObject* parent = GameObject::Create("parent");
    GameObject* child = GameObject::Create("child", &parent->transform());
    Tween tween = Linear(1.0f).SetLink(*child);
    // The tween is linked to the child alone, so it ends through the child being destroyed along
    // with its parent.
    Destroy(parent);
    Run(1.1);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(completions, 0);
}

TEST_F(TweenTest, UnlinkedTweenOutlivesEveryObject) {
    Tween tween = Linear(1.0f);
    Destroy(GameObject::Create("other"));
    Run(1.1);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, AThrowingSetterEndsItsTweenWithAnError) {
    Tween tween =
        Tween::FromTo(0.0f, 1.0f, Tween::Setter<float>([](float) { throw std::runtime_error("boom"); }), 1.0f);
    // Runs beside the throwing tween to show that one failure does not stop the others in the same
    // frames.
    Tween other = Linear(0.5f);
    Run(0.6);
    EXPECT_FALSE(tween.IsActive());
    // The exception does not leave the frame loop; its message ends up in the log.
    EXPECT_TRUE(Logged("boom"));
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, AnEmptyHandleIsSafe) {
    Tween empty;
    // A default-made handle refers to no tween, so each chained setter must do nothing and still
    // return a handle for the next call.
    empty.SetEase(Ease::InQuad).SetLoops(3).OnComplete([] {});
    empty.Kill(true);
    empty.Complete();
    EXPECT_FALSE(empty.IsActive());
    EXPECT_FALSE(empty.valid());
}

TEST_F(TweenTest, RunnerForgetsFinishedTweens) {
    Linear(0.2f);
    Linear(5.0f);
    EXPECT_EQ(TweenRunner::Get().activeCount(), 2);
    // The 0.2 s tween is finished and must be dropped, while the 5 s one stays counted.
    Run(0.3);
    EXPECT_EQ(TweenRunner::Get().activeCount(), 1);
}

namespace {
class Waiter : public Component {
public:
    // The handle is taken by value, so the coroutine keeps its own copy while suspended. The time
    // is stored when the wait ends, and a negative doneAt means it has not ended yet.
    Routine WaitFor(Tween tween) {
        co_await tween;
        doneAt = Time::time();
    }
    Routine WaitWithHelper(Tween tween) {
        co_await tween.WaitForCompletion();
        doneAt = Time::time();
    }
    float doneAt = -1.0f;
};
}  // namespace

TEST_F(TweenTest, ARoutineWaitsForATween) {
    auto* waiter = GameObject::Create("waiter")->AddComponent<Waiter>();
    auto* helperWaiter = GameObject::Create("waiter2")->AddComponent<Waiter>();
    Tween tween = Linear(0.5f);
    waiter->StartCoroutine(waiter->WaitFor(tween));
    helperWaiter->StartCoroutine(helperWaiter->WaitWithHelper(tween));
    // Just before the end at 0.5 s both routines must still be waiting, whichever way they await
    // the tween.
    Run(0.45);
    EXPECT_LT(waiter->doneAt, 0.0f);
    Run(0.2);
    EXPECT_EQ(completions, 1);
    EXPECT_GT(waiter->doneAt, 0.45f);
    EXPECT_GT(helperWaiter->doneAt, 0.45f);
}

TEST_F(TweenTest, AKilledTweenReleasesItsWaiters) {
    auto* waiter = GameObject::Create("waiter")->AddComponent<Waiter>();
    Tween tween = Linear(10.0f);
    waiter->StartCoroutine(waiter->WaitFor(tween));
    Run(0.2);
    // The tween had 9.8 s left and will now never complete, so the kill itself must wake the
    // routine or it would wait forever.
    tween.Kill();
    Run(0.2);
    EXPECT_GT(waiter->doneAt, 0.0f);
}
