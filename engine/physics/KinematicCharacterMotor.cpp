/*
 * Runs one step of a capsule character: it pushes the capsule out of overlaps, finds the ground,
 * lets the controller choose rotation and velocity, then sweeps along that velocity and slides off
 * what it meets. The stages share TransientPosition and pass results on through GroundingStatus
 * and BaseVelocity, so their order matters: the move starts from the grounding just found and
 * leaves a clipped velocity for the next probe. Queries use the motor's own Bullet shapes, sized
 * from the capsule component.
 */
#include "engine/physics/KinematicCharacterMotor.h"

#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsConvert.h"
#include "engine/physics/PhysicsWorld.h"

#include <btBulletCollisionCommon.h>

namespace {
constexpr float kMinMove = 1e-5f;
constexpr int kOverlapRounds = 4;
// Moving away from the ground faster than this (units per second) leaves it instead of snapping back.
constexpr float kLeavingSpeed = 1e-3f;
}  // namespace

KinematicCharacterMotor::KinematicCharacterMotor() : m_body(std::make_unique<btCollisionObject>()) {}
KinematicCharacterMotor::~KinematicCharacterMotor() = default;

void KinematicCharacterMotor::SetCapsuleDimensions(float radius, float height, float yOffset) {
    CapsuleCollider& capsule = Capsule();
    capsule.SetRadius(radius);
    capsule.SetHeight(height);
    capsule.SetCenter(Vector3(0.0f, yOffset, 0.0f));
}

void KinematicCharacterMotor::Simulate(float deltaTime) {
    m_deltaTime = deltaTime;
    AdoptExternalMoves();
    RefreshShape();
    ICharacterController* controller = CharacterController();
    if (controller) {
        controller->BeforeCharacterUpdate(deltaTime);
    }
    ResolveOverlaps();
    ProbeGround(deltaTime);
    // The controller may have been replaced by a callback; the rest of the step goes to the current one.
    if ((controller = CharacterController())) {
        UpdateFromController(*controller, deltaTime);
    }
    MoveCharacter();
    if (discreteCollisionEvents()) {
        ReportDiscreteCollisions();
    }
    if ((controller = CharacterController())) {
        controller->AfterCharacterUpdate(deltaTime);
    }
    WritePose();
    // The collider reads its pose from the transform, so this has to follow WritePose.
    PhysicsWorld::Get().UpdateCollider(Capsule());
}

void KinematicCharacterMotor::RefreshShape() {
    const CapsuleCollider& capsule = Capsule();
    const float radius = std::max(capsule.radius(), 0.001f);
    // Bullet takes the length between the cap centres, which must not go negative: radius 0.5 with
    // height 2 gives 1, and with height 0.6 gives 0, a sphere.
    const float height = std::max(capsule.height(), 2.0f * radius);
    if (radius == m_shapeRadius && height == m_shapeHeight) {
        return;
    }
    m_shapeRadius = radius;
    m_shapeHeight = height;
    m_shape = std::make_unique<btCapsuleShape>(radius, height - 2.0f * radius);
    // Discrete contacts count within twice the contact offset of the surface.
    m_inflatedShape = std::make_unique<btCapsuleShape>(radius + 2.0f * ContactOffset, height - 2.0f * radius);
}

Vector3 KinematicCharacterMotor::CapsuleOffset() { return m_transientRotation * Capsule().center(); }

btCollisionObject& KinematicCharacterMotor::PlaceBody(float inflate) {
    // A positive inflate just selects the prebuilt larger shape. The one body is reused, so a
    // returned reference shows the latest placement.
    m_body->setCollisionShape(inflate > 0.0f ? m_inflatedShape.get() : m_shape.get());
    m_body->setWorldTransform(
        btTransform(ToBullet(m_transientRotation), ToBullet(TransientPosition + CapsuleOffset())));
    return *m_body;
}

bool KinematicCharacterMotor::IsValid(Collider& collider) {
    if (&collider == &Capsule()) {
        return false;
    }
    ICharacterController* controller = CharacterController();
    return !controller || controller->IsColliderValidForCollisions(&collider);
}

bool KinematicCharacterMotor::IsStableNormal(const Vector3& normal) const {
    return Vec3::Angle(CharacterUp(), normal) <= MaxStableSlopeAngle;
}

bool KinematicCharacterMotor::Sweep(const Vector3& from, const Vector3& delta, SweepHit& hit) {
    const Vector3 start = from + CapsuleOffset();
    return PhysicsWorld::Get().SweepConvex(
        *m_shape, start, start + delta, m_transientRotation, CollidableLayers, &Capsule().body(),
        [this](Collider& c) { return IsValid(c); }, hit);
}

void KinematicCharacterMotor::ResolveOverlaps() {
    PhysicsWorld& world = PhysicsWorld::Get();
    // One push can press the capsule into something else, so contacts are queried afresh each
    // round. At the default offset a depth of 0.05 moves it 0.06.
    for (int round = 0; round < kOverlapRounds; ++round) {
        const std::vector<OverlapContact> contacts =
            world.Penetrations(PlaceBody(), CollidableLayers, [this](Collider& c) { return IsValid(c); });
        if (contacts.empty()) {
            return;
        }
        // The deepest first; the others are looked at again in the next round.
        const auto deepest =
            std::max_element(contacts.begin(), contacts.end(),
                             [](const OverlapContact& a, const OverlapContact& b) { return a.depth < b.depth; });
        TransientPosition += deepest->normal * (deepest->depth + ContactOffset);
    }
}

void KinematicCharacterMotor::ProbeGround(float deltaTime) {
    const GroundingReport previous = GroundingStatus;
    // Called before the early return so that the countdown runs even with ground solving off.
    const bool ungrounded = ConsumeUngroundTime(deltaTime);
    const Vector3 up = CharacterUp();
    GroundingStatus = GroundingReport{};
    GroundingStatus.GroundNormal = up;
    if (!groundSolving() || ungrounded) {
        return;
    }
    // Far enough to find a slope of 80 degrees that the capsule rests against.
    const float contactReach = ContactOffset * 6.0f;
    // Measured against the previous normal, as GroundingStatus was just reset. A jump thus gives
    // up the long snap reach.
    const bool leaving = glm::dot(BaseVelocity, previous.GroundNormal) > kLeavingSpeed;
    // With the defaults this is 0.3 after a stable step that is not leaving, and 0.06 otherwise.
    // On an 80 degree slope a gap of 0.01 measures 0.01 / cos 80 = 0.058 along the up axis, just
    // inside the short reach.
    const float reach =
        (previous.IsStableOnGround && !leaving) ? std::max(MaxGroundSnapDistance, contactReach) : contactReach;
    SweepHit hit;
    if (!Sweep(TransientPosition, -up * reach, hit)) {
        return;
    }
    HitStabilityReport report{.IsStable = IsStableNormal(hit.normal)};
    GroundingStatus.FoundAnyGround = true;
    GroundingStatus.IsStableOnGround = report.IsStable;
    GroundingStatus.GroundNormal = hit.normal;
    GroundingStatus.GroundPoint = hit.point;
    GroundingStatus.GroundCollider = hit.collider;
    if (report.IsStable) {
        // With flat ground 0.2 below, this goes 0.2 down and 0.01 back up, leaving the contact
        // gap. Ground that is too steep is reported but does not move the capsule.
        TransientPosition += -up * hit.distance + hit.normal * ContactOffset;
    }
    PhysicsWorld::Get().ReportContact(Capsule(), *hit.collider, hit.point, hit.normal);
    if (ICharacterController* controller = CharacterController()) {
        // GroundingStatus is already filled, so changes made to the report here do not alter the
        // grounding.
        controller->OnGroundHit(hit.collider, hit.normal, hit.point, report);
    }
}

Vector3 KinematicCharacterMotor::ReportMovementHit(const SweepHit& hit, bool& grounded) {
    HitStabilityReport report{.IsStable = IsStableNormal(hit.normal)};
    PhysicsWorld::Get().ReportContact(Capsule(), *hit.collider, hit.point, hit.normal);
    if (ICharacterController* controller = CharacterController()) {
        controller->ProcessHitStabilityReport(hit.collider, hit.normal, hit.point, TransientPosition,
                                              m_transientRotation, report);
        controller->OnMovementHit(hit.collider, hit.normal, hit.point, report);
    }
    // Read after ProcessHitStabilityReport, so the controller has the last word. Once grounded is
    // set, later steep hits of the same move count as walls.
    if (report.IsStable) {
        grounded = true;
        return hit.normal;
    }
    if (grounded) {
        // Walking into something too steep to stand on: it blocks like a wall and never lifts.
        const Vector3 flat = Vec3::Normalize(Vec3::ProjectOnPlane(hit.normal, CharacterUp()));
        // A normal of (0, 0.34, -0.94) becomes (0, 0, -1). A level ceiling has no sideways part,
        // so its own normal is used.
        if (flat != Vec3::zero) {
            return flat;
        }
    }
    return hit.normal;
}

void KinematicCharacterMotor::MoveCharacter() {
    // Clipped on a copy and stored at the end, so a BaseVelocity written by a hit callback is
    // overwritten.
    Vector3 velocity = BaseVelocity;
    Vector3 remaining = velocity * m_deltaTime;
    bool grounded = GroundingStatus.IsStableOnGround;
    std::vector<Vector3> planes;
    for (int iteration = 0; iteration < MaxMovementIterations; ++iteration) {
        if (Vec3::Magnitude(remaining) < kMinMove) {
            break;
        }
        SweepHit hit;
        if (!Sweep(TransientPosition, remaining, hit)) {
            TransientPosition += remaining;
            remaining = Vec3::zero;
            break;
        }
        const Vector3 direction = Vec3::Normalize(remaining);
        TransientPosition += direction * hit.distance + hit.normal * ContactOffset;
        remaining -= direction * hit.distance;
        const Vector3 normal = ReportMovementHit(hit, grounded);
        // The min removes only motion into the surface: (1, -1, 0) against normal (0, 1, 0)
        // becomes (1, 0, 0), while motion away is kept. Velocity gets the same cut so that the
        // next step does not start by pushing in again.
        remaining -= normal * std::min(0.0f, glm::dot(remaining, normal));
        velocity -= normal * std::min(0.0f, glm::dot(velocity, normal));
        // Sliding off the new surface may lead back into an earlier one. With wall normals (1, 0,
        // 0) and (-0.6, 0, 0.8), a remainder of (-0.96, -1, -0.72) heads into the first; their
        // crease is vertical, so only (0, -1, 0) is kept. Parallel normals give no crease and stop
        // the move.
        for (const Vector3& plane : planes) {
            if (glm::dot(remaining, plane) >= -kMinMove) {
                continue;
            }
            // Caught between two surfaces: go along their crease, or stop in a corner.
            const Vector3 crease = Vec3::Normalize(glm::cross(plane, normal));
            remaining = crease * glm::dot(remaining, crease);
            velocity = crease * glm::dot(velocity, crease);
            break;
        }
        planes.push_back(normal);
    }
    BaseVelocity = velocity;
}

void KinematicCharacterMotor::ReportDiscreteCollisions() {
    ICharacterController* controller = CharacterController();
    if (!controller) {
        return;
    }
    // The wider shape reaches 0.02 at the default offset, so a wall at the resting gap of 0.01
    // still counts as touched.
    const std::vector<Collider*> touching = PhysicsWorld::Get().Touching(PlaceBody(ContactOffset), CollidableLayers,
                                                                         [this](Collider& c) { return IsValid(c); });
    for (Collider* collider : touching) {
        controller->OnDiscreteCollisionDetected(collider);
    }
}
