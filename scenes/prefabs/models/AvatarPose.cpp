/*
 * Animates the avatar in code from the parameters the movement states write to the Animator. Each
 * LateUpdate picks a pose from those parameters, advances a looping phase at that pose's rate,
 * works out target angles, eases the current angles towards them and writes the result to the
 * limbs. Setup must supply the parts and the animator first; without an animator nothing moves.
 * The pose is stored before the rate and the targets are computed, because both read it.
 */
#include "scenes/prefabs/models/AvatarPose.h"

#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {
// Parameter names as the movement states write them.
constexpr const char* kSliding = "IsSliding";
constexpr const char* kSpaceRunning = "SpaceRunning";
constexpr const char* kClimbing = "IsClimbing";
constexpr const char* kFallingFast = "IsFallingFast";
constexpr const char* kGrounded = "Grounded";
constexpr const char* kPlanarSpeed = "PlanarSpeed";
constexpr const char* kVerticalSpeed = "VerticalSpeed";
constexpr float kWalkSpeed = 0.3f;
// How quickly limbs reach a new pose (per second); high enough to read as a snap, low enough not to pop.
constexpr float kBlendRate = 12.0f;
}  // namespace

// Skips the write when the part already holds these angles. The rotation is read back after
// writing and compared as well, so if something else turns the part in between, the pose is
// applied again.
void AvatarPose::Apply(Transform* part, const Vector3& angles, Applied& applied) {
    if (!part || (applied.valid && angles == applied.angles && part->localRotation() == applied.rotation)) {
        return;
    }
    part->SetLocalEulerAngles(angles);
    applied = {true, angles, part->localRotation()};
}

AvatarPose::Pose AvatarPose::PoseFor(const Animator& animator) {
    // The order is the priority, and the first flag set wins: a character that is both sliding and
    // not grounded is shown sliding. The grounded check comes late because the special movements
    // above it may also be off the ground.
    if (animator.GetBool(kSliding)) {
        return Pose::Slide;
    }
    if (animator.GetBool(kSpaceRunning)) {
        return Pose::SpaceRun;
    }
    if (animator.GetBool(kClimbing)) {
        return Pose::Climb;
    }
    if (animator.GetBool(kFallingFast)) {
        return Pose::Fall;
    }
    // Before any state spoke the character stands.
    if (animator.HasParameter(kGrounded) && !animator.GetBool(kGrounded)) {
        return Pose::Airborne;
    }
    return animator.GetFloat(kPlanarSpeed) > kWalkSpeed ? Pose::Walk : Pose::Idle;
}

void AvatarPose::Setup(const AvatarParts& parts, Animator* animator) {
    m_body = parts.body;
    m_head = parts.head;
    m_armLeft = parts.armLeft;
    m_armRight = parts.armRight;
    m_legLeft = parts.legLeft;
    m_legRight = parts.legRight;
    m_animator = animator;
}

float AvatarPose::CycleRate(const Animator& animator) const {
    // Rates are in cycles per second. Walking at speed 5 gives 5 x 0.22 = 1.1; the clamp keeps
    // slow steps at 0.8 and fast ones at 2.6. Climbing uses the size of the vertical speed, so
    // going down animates too, and its lower limit of 0 freezes the limbs when the climber stops.
    switch (m_pose) {
    case Pose::Walk: return std::clamp(animator.GetFloat(kPlanarSpeed) * 0.22f, 0.8f, 2.6f);
    case Pose::SpaceRun: return 2.8f;
    case Pose::Climb: return std::clamp(std::fabs(animator.GetFloat(kVerticalSpeed)) * 0.12f, 0.0f, 2.5f);
    case Pose::Fall: return 3.0f;
    default: return 0.4f;
    }
}

// Euler degrees per part; X below 0 swings a limb forward and up (a hanging arm at -180 points at the sky).
AvatarPose::Angles AvatarPose::Target(float phase) const {
    // Runs from -1 to 1 over a phase of 0 to 1, reaching 1 at a phase of 0.25. Poses that don't
    // use it are still.
    const float swing = std::sin(phase * 2.0f * std::numbers::pi_v<float>);
    Angles a;
    switch (m_pose) {
    case Pose::Idle:
        a.armLeft = {0.0f, 0.0f, -6.0f - 3.0f * swing};
        a.armRight = {0.0f, 0.0f, 6.0f + 3.0f * swing};
        a.head = {2.0f * swing, 0.0f, 0.0f};
        break;
    case Pose::Walk:
        // Each arm swings against the leg on its own side: at swing 1 the left arm is at 35 (back)
        // while the left leg is at -30 (forward).
        a.armLeft = {35.0f * swing, 0.0f, -6.0f};
        a.armRight = {-35.0f * swing, 0.0f, 6.0f};
        a.legLeft = {-30.0f * swing, 0.0f, 0.0f};
        a.legRight = {30.0f * swing, 0.0f, 0.0f};
        a.body = {4.0f, 0.0f, 0.0f};
        break;
    case Pose::SpaceRun:
        a.armLeft = {60.0f * swing, 0.0f, -8.0f};
        a.armRight = {-60.0f * swing, 0.0f, 8.0f};
        a.legLeft = {-50.0f * swing, 0.0f, 0.0f};
        a.legRight = {50.0f * swing, 0.0f, 0.0f};
        a.body = {12.0f, 0.0f, 0.0f};
        break;
    case Pose::Climb:
        // Hand over hand, knees pushing in turn.
        a.armLeft = {-160.0f + 22.0f * swing, 0.0f, -10.0f};
        a.armRight = {-160.0f - 22.0f * swing, 0.0f, 10.0f};
        a.legLeft = {-25.0f - 20.0f * swing, 0.0f, 0.0f};
        a.legRight = {-25.0f + 20.0f * swing, 0.0f, 0.0f};
        a.head = {-15.0f, 0.0f, 0.0f};
        break;
    case Pose::Airborne:
        a.armLeft = {-120.0f, 0.0f, -25.0f};
        a.armRight = {-120.0f, 0.0f, 25.0f};
        a.legLeft = {-30.0f, 0.0f, 0.0f};
        a.legRight = {10.0f, 0.0f, 0.0f};
        break;
    case Pose::Fall:
        // Arms flung up and flapping, legs apart.
        a.armLeft = {-150.0f, 0.0f, -45.0f - 15.0f * swing};
        a.armRight = {-150.0f, 0.0f, 45.0f + 15.0f * swing};
        a.legLeft = {10.0f, 0.0f, -20.0f};
        a.legRight = {10.0f, 0.0f, 20.0f};
        a.head = {-20.0f, 0.0f, 0.0f};
        break;
    case Pose::Slide:
        // Sitting, leaning back, arms up for the thrill.
        a.body = {-25.0f, 0.0f, 0.0f};
        a.legLeft = {-80.0f, 0.0f, -5.0f};
        a.legRight = {-80.0f, 0.0f, 5.0f};
        a.armLeft = {-150.0f, 0.0f, -30.0f};
        a.armRight = {-150.0f, 0.0f, 30.0f};
        break;
    }
    return a;
}

void AvatarPose::LateUpdate() {
    if (!m_animator) {
        return;
    }
    const float dt = Time::deltaTime();
    m_pose = PoseFor(*m_animator);
    // Wrapping at 1 is seamless because the sine has completed a full turn there. Adding to the
    // stored phase means a change of speed alters the pace without a jump in the stride.
    m_phase = std::fmod(m_phase + CycleRate(*m_animator) * dt, 1.0f);
    const Angles target = Target(m_phase);
    // The exponential makes the easing independent of the frame rate: at 60 frames per second k is
    // 1 - exp(-0.2), about 0.18 of the remaining way, and with no time passed it is 0.
    const float k = 1.0f - std::exp(-kBlendRate * dt);
    const auto blend = [k](Vector3& current, const Vector3& to) { current += (to - current) * k; };
    blend(m_current.body, target.body);
    blend(m_current.head, target.head);
    blend(m_current.armLeft, target.armLeft);
    blend(m_current.armRight, target.armRight);
    blend(m_current.legLeft, target.legLeft);
    blend(m_current.legRight, target.legRight);
    // Each part keeps its own slot in m_applied, so the indices must stay unique.
    Apply(m_body.get(), m_current.body, m_applied[0]);
    Apply(m_head.get(), m_current.head, m_applied[1]);
    Apply(m_armLeft.get(), m_current.armLeft, m_applied[2]);
    Apply(m_armRight.get(), m_current.armRight, m_applied[3]);
    Apply(m_legLeft.get(), m_current.legLeft, m_applied[4]);
    Apply(m_legRight.get(), m_current.legRight, m_applied[5]);
    // A slight bob while standing, so an idle avatar still looks alive.
    if (Transform* body = m_body.get()) {
        const float bob = m_pose == Pose::Idle ? 0.015f * std::sin(m_phase * 2.0f * std::numbers::pi_v<float>) : 0.0f;
        // Writes only on a change. The position is set outright, so the body's rest position has
        // to be its parent's origin, and leaving Idle drops the bob at once.
        if (body->localPosition() != Vector3(0.0f, bob, 0.0f)) {
            body->SetLocalPosition({0.0f, bob, 0.0f});
        }
    }
}
