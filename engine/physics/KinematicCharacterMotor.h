#pragma once
// The character's capsule motor: swept through the collision world with Bullet's convex casts.
//
// A step resolves small overlaps, probes for ground (and snaps to stable ground within
// MaxGroundSnapDistance), asks the controller for rotation and velocity, then moves by
// velocity * deltaTime in up to MaxMovementIterations sweeps, sliding along what it hits.
// The capsule keeps ContactOffset away from surfaces. The sweep covers the whole path, so
// fast falls do not pass through thin floors.

#include "engine/core/Layers.h"
#include "engine/physics/ICharacterMotor.h"

#include <memory>

class btCollisionObject;
class btConvexShape;
struct SweepHit;

class KinematicCharacterMotor : public ICharacterMotor {
public:
    KinematicCharacterMotor();
    ~KinematicCharacterMotor() override;

    // Settings.
    // Steepest ground (degrees from the character's up) that counts as stable.
    float MaxStableSlopeAngle = 60.0f;
    // How far below the capsule stable ground is searched for and snapped to while grounded.
    float MaxGroundSnapDistance = 0.3f;
    // Gap kept between the capsule and every surface.
    float ContactOffset = 0.01f;
    int MaxMovementIterations = 6;
    // Layers the capsule collides with.
    LayerMask CollidableLayers = LayerMask::Everything();

    // Sets the capsule's radius, height (end to end) and the height of its centre above the position.
    void SetCapsuleDimensions(float radius, float height, float yOffset);

    void Simulate(float deltaTime) override;

private:
    void ResolveOverlaps();
    void ProbeGround(float deltaTime);
    void MoveCharacter();
    // Takes one obstruction of the move; answers the normal to slide along.
    Vector3 ReportMovementHit(const SweepHit& hit, bool& grounded);
    void ReportDiscreteCollisions();
    bool Sweep(const Vector3& from, const Vector3& delta, SweepHit& hit);
    bool IsStableNormal(const Vector3& normal) const;
    bool IsValid(Collider& collider);
    Vector3 CapsuleOffset();
    void RefreshShape();
    // The motor's own collision object, placed at the transient pose, for overlap tests.
    btCollisionObject& PlaceBody(float inflate = 0.0f);

    std::unique_ptr<btConvexShape> m_shape;
    std::unique_ptr<btConvexShape> m_inflatedShape;
    std::unique_ptr<btCollisionObject> m_body;
    float m_shapeRadius = -1.0f;
    float m_shapeHeight = -1.0f;
    float m_deltaTime = 0.0f;
};
