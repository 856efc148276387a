#pragma once
// Base of every shape that takes part in ray casts, character sweeps and trigger events.
//
// A collider follows its object's world transform: at each physics step and before each query the
// physics world brings it to the pose of its transform, so moving an object by writing its
// transform (or a parent's) is enough. A registered collider watches its transform, so the world
// visits only the colliders whose transform chain changed since they last read it.
// It counts while its object is active and it is enabled. The object's layer selects it in
// layer masks; its tag is the object's tag.

#include "engine/core/Component.h"
#include "engine/math/Bounds.h"
#include "engine/math/Math.h"
#include "engine/math/Ray.h"
#include "engine/physics/RaycastHit.h"

#include <cstdint>
#include <memory>

class btCollisionObject;
class btCollisionShape;
class PhysicsWorld;

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

class Collider : public Component, private Transform::PoseWatcher {
public:
    Collider();
    ~Collider() override;

    // A trigger reports overlaps (OnTriggerEnter/Exit) and never blocks a character.
    bool isTrigger() const { return m_isTrigger; }
    void SetIsTrigger(bool isTrigger);

    // The world-space box that encloses the collider at its object's current pose.
    virtual Bounds bounds() const = 0;
    // The point of the collider nearest to point; point itself when inside.
    virtual Vector3 ClosestPoint(const Vector3& point) const;
    // Casts against this collider alone (a trigger too); false when it is disabled or inactive.
    bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const;

    void OnEnable() override;
    void OnDisable() override;

    // Physics world bookkeeping.
    btCollisionObject& body() const;
    // Brings the collision object to the transform's pose (and rebuilds the shape after a change).
    // Answers whether anything moved.
    bool SyncPose();
    // SyncPose, unless neither the shape nor the transform chain changed since the last one.
    bool SyncPoseIfMoved();
    // How many times the collider has read its transform (SyncPose calls).
    uint64_t poseReads() const { return m_poseReads; }
    bool registered() const { return m_world != nullptr; }
    // True while the collider takes part in queries and events this step.
    bool participates() const;
    // Set when the transform chain changed since the pose was last read (SyncPose clears it).
    bool poseDirty() const { return m_poseDirty; }

protected:
    // The shape in the object's space, scale applied; the offset of its centre comes from shapeCenter().
    virtual std::unique_ptr<btCollisionShape> CreateShape(const Vector3& lossyScale) const = 0;
    virtual Vector3 shapeCenter() const { return Vector3{0.0f}; }
    // Called by the setters of the concrete colliders.
    void MarkShapeDirty();
    // The collider's centre in world space.
    Vector3 WorldCenter(const Vector3& localCenter) const;

private:
    void RebuildShape(const Vector3& lossyScale);
    void OnPoseChanged() override;
    void Unregister();

    std::unique_ptr<btCollisionShape> m_shape;
    std::unique_ptr<btCollisionObject> m_body;
    PhysicsWorld* m_world = nullptr;  // the engine's service; outlives every object
    Ref<Transform> m_watched;         // the transform told about while registered
    Vector3 m_builtScale{0.0f};
    uint64_t m_syncedStamp = 0;  // the latest transform stamp when the pose was last read
    uint64_t m_poseReads = 0;
    bool m_isTrigger = false;
    bool m_shapeDirty = true;
    bool m_poseDirty = false;
};
