/*
 * Ties a component to a Bullet collision object. Enabling it syncs pose and shape, joins the
 * physics world and starts watching the transform; Unregister undoes this on disable or
 * destruction. A pose change just flags the collider and notifies the world, leaving SyncPose to
 * copy the pose and rebuild the shape when its settings or scale have changed.
 */
#include "engine/physics/Collider.h"

#include "engine/core/Engine.h"
#include "engine/physics/PhysicsConvert.h"
#include "engine/physics/PhysicsWorld.h"

#include <btBulletCollisionCommon.h>

Collider::Collider() : m_body(std::make_unique<btCollisionObject>()) {
    m_body->setUserPointer(this);
    m_body->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
}

// Unregister clears the pointers it uses, so running it again after OnDisable has no further
// effect on the world.
Collider::~Collider() { Unregister(); }

void Collider::SetIsTrigger(bool isTrigger) {
    if (isTrigger == m_isTrigger) {
        return;
    }
    m_isTrigger = isTrigger;
    if (m_world) {
        m_world->TriggerChanged(*this);
    }
}

// A fallback that measures against the bounding box; the box and capsule colliders override it
// with their real surface.
Vector3 Collider::ClosestPoint(const Vector3& point) const { return bounds().ClosestPoint(point); }

bool Collider::participates() const {
    return registered() && !IsDestroyRequested() && !gameObject().IsDestroyRequested();
}

btCollisionObject& Collider::body() const { return *m_body; }

void Collider::OnEnable() {
    // Comes before joining the world, so the body already has a shape and pose. The constructor
    // could not do this, as CreateShape is virtual.
    SyncPose();
    PhysicsWorld::Get().AddCollider(*this);
    m_world = &PhysicsWorld::Get();
    m_watched = &transform();
    m_watched->AddPoseWatcher(*this);
}

void Collider::OnDisable() { Unregister(); }

void Collider::Unregister() {
    if (Transform* watched = m_watched.get()) {
        watched->RemovePoseWatcher(*this);
    }
    m_watched = nullptr;
    if (m_world) {
        PhysicsWorld* world = m_world;
        // Cleared before the removal, so a pose or shape change during it no longer reaches the
        // world.
        m_world = nullptr;
        world->RemoveCollider(*this);
    }
    m_poseDirty = false;
}

void Collider::OnPoseChanged() {
    // The flag limits notices to one until SyncPose clears it, however often the transform moves.
    if (m_world && !m_poseDirty) {
        m_poseDirty = true;
        m_world->PoseChanged(*this);
    }
}

Vector3 Collider::WorldCenter(const Vector3& localCenter) const { return transform().TransformPoint(localCenter); }

bool Collider::SyncPoseIfMoved() {
    if (!m_shapeDirty && m_shape && !transform().ChangedSince(m_syncedStamp)) {
        return false;
    }
    return SyncPose();
}

bool Collider::SyncPose() {
    // Taken before the pose is read, so this stamp does not claim to cover a later change.
    m_syncedStamp = Transform::LatestChangeStamp();
    m_poseDirty = false;
    ++m_poseReads;
    const Vector3 scale = transform().lossyScale();
    bool changed = false;
    // Scale is built into the shape and forces a rebuild; position and rotation go into the body's
    // transform.
    if (m_shapeDirty || !m_shape || scale != m_builtScale) {
        RebuildShape(scale);
        changed = true;
    }
    // Shapes are built around their own origin, so the local centre is added here.
    const btTransform pose(ToBullet(transform().rotation()), ToBullet(WorldCenter(shapeCenter())));
    const btTransform& current = m_body->getWorldTransform();
    if (changed || !(current.getOrigin() == pose.getOrigin()) || !(current.getBasis() == pose.getBasis())) {
        m_body->setWorldTransform(pose);
        changed = true;
    }
    return changed;
}

// Outside a world the flag alone is enough: the next SyncPose rebuilds the shape.
void Collider::MarkShapeDirty() {
    m_shapeDirty = true;
    // A live collision object must never point at a stale shape between two steps.
    if (m_world) {
        m_world->UpdateCollider(*this);
    }
}

void Collider::RebuildShape(const Vector3& lossyScale) {
    auto shape = CreateShape(lossyScale);
    // The body gets the new shape before the assignment below frees the old one; the reverse order
    // would leave it pointing at freed memory for a moment.
    m_body->setCollisionShape(shape.get());
    m_shape = std::move(shape);
    m_builtScale = lossyScale;
    m_shapeDirty = false;
}

bool Collider::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const {
    if (!isActiveAndEnabled() || IsDestroyRequested() || maxDistance <= 0.0f ||
        Vec3::SqrMagnitude(ray.direction) == 0.0f) {
        return false;
    }
    // Through the world when registered, so the broadphase bounds move with the pose.
    Collider& self = const_cast<Collider&>(*this);
    if (m_world) {
        m_world->UpdateCollider(self);
    } else {
        // An unregistered collider gets no pose notices, so it is synced on the spot.
        self.SyncPose();
    }
    // The ray test needs an end point, so the length is capped even when maxDistance is infinite.
    const Vector3 to = ray.origin + ray.direction * std::min(maxDistance, kMaxRayLength);
    btCollisionWorld::ClosestRayResultCallback result(ToBullet(ray.origin), ToBullet(to));
    btTransform from;
    from.setIdentity();
    from.setOrigin(ToBullet(ray.origin));
    btTransform target;
    target.setIdentity();
    target.setOrigin(ToBullet(to));
    // Tests this body alone, so other colliders in front of it do not block the ray.
    btCollisionWorld::rayTestSingle(from, target, m_body.get(), m_shape.get(), m_body->getWorldTransform(), result);
    if (!result.hasHit()) {
        return false;
    }
    // hit is written only on success; a miss leaves the caller's value untouched.
    hit.collider = const_cast<Collider*>(this);
    hit.point = FromBullet(result.m_hitPointWorld);
    hit.normal = Vec3::Normalize(FromBullet(result.m_hitNormalWorld));
    hit.distance = Vec3::Distance(ray.origin, hit.point);
    return true;
}
