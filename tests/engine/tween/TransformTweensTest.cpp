/*
 * Runs tweens on a real transform and samples it at chosen times. A test starts a tween, lets
 * Run() advance the engine and compares the transform with a value worked out by hand. Linear
 * easing is set where an exact midway value is compared; elsewhere the run goes past the end,
 * where the curve no longer matters. The last tests cover targets that are destroyed or inactive.
 */
#include "engine/tween/TransformTweens.h"
#include "engine/core/GameObject.h"
#include "tests/support/EngineFixture.h"

#include <cmath>

namespace {
// Goes evenly into the sampled times, for example five frames for 0.25 s, so a sample is not a
// part of a frame off.
constexpr double kFrame = 0.05;

class TransformTweensTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        object = GameObject::Create("target");
    }
    Transform& target() { return object->transform(); }
    void Run(double seconds, double frame = kFrame) { engine().RunFor(seconds, frame); }

    GameObject* object = nullptr;
};

void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}
}  // namespace

TEST_F(TransformTweensTest, ScaleUniformAndPerAxis) {
    Tweens::Scale(target(), 2.0f, 0.5f);
    Run(0.6);
    ExpectNear(target().localScale(), Vector3(2.0f));
    // Starts from the 2 left by the first tween, so halfway the axes are (2 + 1) / 2 = 1.5, (2 +
    // 3) / 2 = 2.5 and (2 + 0.5) / 2 = 1.25.
    Tweens::Scale(target(), Vector3(1.0f, 3.0f, 0.5f), 0.5f).SetEase(Ease::Linear);
    Run(0.25);
    ExpectNear(target().localScale(), Vector3(1.5f, 2.5f, 1.25f));
}

TEST_F(TransformTweensTest, LocalAndWorldMoves) {
    GameObject* parent = GameObject::Create("parent");
    parent->transform().SetPosition(Vector3(10.0f, 0.0f, 0.0f));
    target().SetParent(&parent->transform(), false);
    // The parent sits at x = 10, so local (0, 2, 0) is (10, 2, 0) in the world.
    Tweens::LocalMove(target(), Vector3(0.0f, 2.0f, 0.0f), 0.5f);
    Run(0.6);
    ExpectNear(target().position(), Vector3(10.0f, 2.0f, 0.0f));
    // This goal is in world space: to reach x = 0 under a parent at 10, the local x must become
    // -10.
    Tweens::Move(target(), Vector3(0.0f, 0.0f, 5.0f), 0.5f);
    Run(0.6);
    ExpectNear(target().position(), Vector3(0.0f, 0.0f, 5.0f));
    ExpectNear(target().localPosition(), Vector3(-10.0f, 0.0f, 5.0f));
}

TEST_F(TransformTweensTest, EulerRotationMakesAFullTurn) {
    // The angles themselves are interpolated. As orientations 0 and 360 degrees are equal, so
    // blending those would not move at all. Each quarter second adds 90 degrees, turning forward
    // from +Z to +X.
    Tweens::LocalRotate(target(), Vector3(0.0f, 360.0f, 0.0f), 1.0f).SetEase(Ease::Linear);
    Run(0.25);
    ExpectNear(target().forward(), Vector3(1.0f, 0.0f, 0.0f));
    Run(0.25);
    // Halfway: facing backwards, which a shortest-path rotation from 0 to 360 never does.
    ExpectNear(target().forward(), Vector3(0.0f, 0.0f, -1.0f));
    Run(0.25);
    ExpectNear(target().forward(), Vector3(-1.0f, 0.0f, 0.0f));
    Run(0.3);
    ExpectNear(target().forward(), Vector3(0.0f, 0.0f, 1.0f));
}

TEST_F(TransformTweensTest, EulerRotationFromExplicitAngles) {
    // The start is passed in, so the target's own rotation plays no part. Halfway, X is 21.17 / 2
    // = 10.585 and Y is (180 + 360) / 2 = 270.
    Tweens::LocalRotate(target(), Vector3(21.17f, 180.0f, 0.0f), Vector3(0.0f, 360.0f, 0.0f), 0.2f)
        .SetEase(Ease::Linear);
    Run(0.1);
    // Compares a rotated axis, because a quaternion and its negation are the same rotation but
    // differ in every component.
    ExpectNear(target().localRotation() * Vector3(0, 0, 1), Quat::Euler(10.585f, 270.0f, 0.0f) * Vector3(0, 0, 1),
               1e-3f);
    Run(0.15);
    ExpectNear(target().forward(), Vector3(0.0f, 0.0f, 1.0f));
}

TEST_F(TransformTweensTest, PunchedRotationComesBackAndLoopsWithADelay) {
    // Starting away from zero tells a return to the start from a reset to no rotation.
    target().SetLocalEulerAngles(Vector3(0.0f, 30.0f, 0.0f));
    // The delay comes before every loop, so a cycle is 0.5 s of waiting and 0.5 s of punch. At
    // 1.05 s the second wait has begun and the target rests at its start; with a single delay it
    // would be in its second punch.
    Tween shake = Tweens::PunchLocalRotation(target(), Vector3(15.0f, 0.0f, 0.0f), 0.5f, 10)
                      .SetEase(Ease::Linear)
                      .SetDelay(0.5f, true)
                      .SetLoops(-1);
    float furthest = 0.0f;
    shake.OnUpdate([&] {
        // An angle a little below zero can read back near 360, so the shorter way round is taken:
        // 355 counts as 5.
        const float x = target().localEulerAngles().x;
        furthest = std::max(furthest, std::min(x, 360.0f - x));
    });
    // Frames short enough not to land on the oscillation's zeros.
    Run(1.05, 1.0 / 60.0);
    EXPECT_GT(furthest, 5.0f);
    ExpectNear(target().localRotation() * Vector3(0, 0, 1), Quat::Euler(0.0f, 30.0f, 0.0f) * Vector3(0, 0, 1));
    Run(5.0);
    EXPECT_TRUE(shake.IsActive());
    // 6.05 s have passed by now, about six cycles of one second; asking for five leaves a margin.
    EXPECT_GE(shake.CompletedLoops(), 5);
}

TEST_F(TransformTweensTest, PunchedScaleAndPositionReturnToTheStart) {
    target().SetLocalPosition(Vector3(1.0f, 1.0f, 1.0f));
    // Both punches run together on one target, each on its own property.
    Tweens::PunchScale(target(), Vector3(0.3f), 0.4f, 6, 0.5f);
    Tweens::PunchLocalPosition(target(), Vector3(0.0f, 1.0f, 0.0f), 0.4f);
    Run(0.05, 1.0 / 60.0);
    EXPECT_NE(target().localScale(), Vector3(1.0f));
    Run(0.4);
    ExpectNear(target().localScale(), Vector3(1.0f));
    ExpectNear(target().localPosition(), Vector3(1.0f, 1.0f, 1.0f));
}

TEST_F(TransformTweensTest, YoyoPulseEndsWhereItStarted) {
    // The first loop goes up to 1.2 in 0.1 s and the second comes back, so the sample at 0.1 s
    // catches the turning point.
    Tween pulse = Tweens::Scale(target(), 1.2f, 0.1f).SetLoops(2, LoopType::Yoyo);
    Run(0.1);
    ExpectNear(target().localScale(), Vector3(1.2f));
    Run(0.15);
    EXPECT_FALSE(pulse.IsActive());
    ExpectNear(target().localScale(), Vector3(1.0f));
}

TEST_F(TransformTweensTest, DestroyingTheTargetEndsItsTweenWithoutCompletion) {
    int completions = 0;
    Tween tween = Tweens::Scale(target(), 3.0f, 1.0f).OnComplete([&] { ++completions; });
    // Stops halfway, so the tween is still running when its target goes.
    Run(0.5);
    Destroy(object);
    // Carries on past the moment the tween would have finished, so a completion call would have
    // been counted.
    Run(1.0);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(completions, 0);
}

TEST_F(TransformTweensTest, AnInactiveTargetKeepsTweening) {
    // The tween must advance although its target's object is switched off.
    object->SetActive(false);
    Tween tween = Tweens::LocalMove(target(), Vector3(0.0f, 0.0f, 4.0f), 0.5f);
    Run(0.6);
    EXPECT_FALSE(tween.IsActive());
    ExpectNear(target().localPosition(), Vector3(0.0f, 0.0f, 4.0f));
}
