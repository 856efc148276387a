/*
 * Drives a TweenAnimation component through the engine's simulated frames and checks the x
 * position it writes and how often its completion callback fires. Make hands the component a
 * function that builds the tween for the object it is given, and Run then advances time in 0.05 s
 * frames. The fixture's object pointer and completion counter are shared by the tween's callbacks
 * and the assertions.
 */
#include "engine/tween/TweenAnimation.h"
#include "engine/core/GameObject.h"
#include "tests/support/EngineFixture.h"

namespace {
constexpr double kFrame = 0.05;

class TweenAnimationTest : public EngineFixture {
protected:
    // A one-second linear move of x from 0 to 10, as a scene author would prepare it.
    TweenAnimation& Make(bool autoPlay) {
        object = GameObject::Create("animated");
        auto motion = [this](GameObject& go) {
            // The setter holds a Ref and tests it before each write, so a tween that outlives the
            // transform writes nothing.
            Ref<Transform> target(&go.transform());
            auto setX = [target](float v) {
                if (target) {
                    target->SetLocalPosition(Vector3(v, 0.0f, 0.0f));
                }
            };
            return Tween::FromTo(0.0f, 10.0f, Tween::Setter<float>(setX), 1.0f)
                .SetEase(Ease::Linear)
                .OnComplete([this] { ++completions; });
        };
        return *object->AddComponent<TweenAnimation>(motion, autoPlay);
    }
    float x() const { return object->transform().localPosition().x; }
    void Run(double seconds) { engine().RunFor(seconds, kFrame); }

    GameObject* object = nullptr;
    int completions = 0;
};
}  // namespace

TEST_F(TweenAnimationTest, AutoPlayStartsWithTheObject) {
    TweenAnimation& animation = Make(true);
    Run(0.5);
    EXPECT_TRUE(animation.IsPlaying());
    EXPECT_GT(x(), 3.0f);
    Run(0.7);
    // After 1.2 s the one-second move is over, so x must be exactly the end value.
    EXPECT_EQ(x(), 10.0f);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenAnimationTest, WaitsForPlayWithoutAutoPlay) {
    TweenAnimation& animation = Make(false);
    Run(0.5);
    EXPECT_FALSE(animation.IsPlaying());
    EXPECT_EQ(x(), 0.0f);
    animation.Play();
    Run(1.1);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenAnimationTest, RestartBeginsAgainAndStopEndsWithoutCompletion) {
    TweenAnimation& animation = Make(true);
    Run(0.5);
    animation.Restart();
    Run(0.25);
    // At 10 units per second, 0.25 s gives 2.5. One 0.05 s frame is worth 0.5, so the tolerance of
    // 0.6 accepts a restart that counts one frame more or less.
    EXPECT_NEAR(x(), 2.5f, 0.6f);
    animation.Stop();
    const float stoppedAt = x();
    Run(1.0);
    EXPECT_EQ(x(), stoppedAt);
    EXPECT_EQ(completions, 0);
    animation.Restart();
    Run(1.1);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenAnimationTest, PauseHoldsAndPlayResumes) {
    TweenAnimation& animation = Make(true);
    Run(0.3);
    animation.Pause();
    const float heldAt = x();
    Run(1.0);
    EXPECT_EQ(x(), heldAt);
    animation.Play();
    Run(0.8);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenAnimationTest, EndsWithItsObjectButNotWithDeactivation) {
    TweenAnimation& animation = Make(true);
    Run(0.2);
    object->SetActive(false);
    Run(0.2);
    EXPECT_TRUE(animation.tween().IsActive());
    // The handle is copied out first because the component goes away with its object.
    const Tween running = animation.tween();
    Destroy(object);
    Run(1.0);
    EXPECT_FALSE(running.IsActive());
    EXPECT_EQ(completions, 0);
}
