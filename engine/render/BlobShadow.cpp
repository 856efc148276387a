#include "engine/render/BlobShadow.h"

#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/RenderRegistry.h"

#include <algorithm>

namespace {
// Cast from a little above the feet, so a foot sunk into the ground still finds it.
constexpr float kLift = 0.25f;
// Keeps the disc off the surface it lies on, against depth fighting.
constexpr float kSurfaceGap = 0.03f;
// How far a box found clear of surfaces reaches past the ray: sideways, and up and down. A climbing or
// bobbing object stays in it for many frames; a larger one meets the tower it climbs.
constexpr float kClearSideways = 0.25f;
constexpr float kClearAlong = 2.0f;
// An object next to a surface (a pet by the tower) stays next to it for a while: it looks again after this
// many rays.
constexpr int kClearRetry = 8;

bool Inside(const Vector3& min, const Vector3& max, const Vector3& outerMin, const Vector3& outerMax) {
    return glm::all(glm::lessThanEqual(outerMin, min)) && glm::all(glm::lessThanEqual(max, outerMax));
}
}  // namespace

void BlobShadow::LateUpdate() {
    const Vector3 origin = transform().position() + Vector3(0.0f, kLift, 0.0f);
    m_spot = Spot{};
    if (fadeHeight <= 0.0f) {
        m_cast.valid = false;
        return;
    }
    if (!FindSurface(origin, fadeHeight + kLift)) {
        return;
    }
    const float height = std::max(m_cast.distance - kLift, 0.0f);
    const float closeness = 1.0f - std::clamp(height / fadeHeight, 0.0f, 1.0f);
    m_spot.normal = m_cast.normal;
    m_spot.point = m_cast.point + m_cast.normal * kSurfaceGap;
    m_spot.radius = radius * (0.6f + 0.4f * closeness);
    m_spot.opacity = std::clamp(opacity, 0.0f, 1.0f) * closeness;
}

bool BlobShadow::FindSurface(const Vector3& origin, float reach) {
    PhysicsWorld& world = PhysicsWorld::Get();
    const Vector3 rayMin(origin.x, origin.y - reach, origin.z);
    // The surface found last is still the first one below while the ray is the same, the surface is still
    // there (its object not on its way out) and nothing came, went or moved across the ray's path.
    if (m_cast.valid && origin == m_cast.origin && reach == m_cast.reach && surfaces == m_cast.surfaces &&
        (!m_cast.found || (m_cast.collider && m_cast.collider->participates())) &&
        !world.ChangedWithin(m_cast.worldChange, rayMin, origin)) {
        m_cast.worldChange = world.LatestChange();
        return m_cast.found;
    }
    RaycastHit hit;
    if (m_clear.valid && surfaces == m_clear.surfaces && Inside(rayMin, origin, m_clear.min, m_clear.max) &&
        !world.ChangedWithin(m_clear.worldChange, m_clear.min, m_clear.max)) {
        m_clear.worldChange = world.LatestChange();
        m_cast.found = false;
    } else {
        m_cast.found =
            Physics::Raycast(origin, Vector3(0.0f, -1.0f, 0.0f), hit, reach, surfaces, QueryTriggerInteraction::Ignore);
        m_clear.valid = false;
        if (!m_cast.found && --m_clear.retryIn <= 0) {
            const Vector3 margin(kClearSideways, kClearAlong, kClearSideways);
            m_clear.min = rayMin - margin;
            m_clear.max = origin + margin;
            m_clear.surfaces = surfaces;
            m_clear.valid = !world.AnyBoundsTouch(m_clear.min, m_clear.max, surfaces, false);
            m_clear.worldChange = world.LatestChange();
            m_clear.retryIn = m_clear.valid ? 0 : kClearRetry;
        }
    }
    m_cast.valid = true;
    m_cast.origin = origin;
    m_cast.reach = reach;
    m_cast.surfaces = surfaces;
    m_cast.worldChange = world.LatestChange();
    m_cast.distance = hit.distance;
    m_cast.point = hit.point;
    m_cast.normal = hit.normal;
    m_cast.collider = m_cast.found ? hit.collider : nullptr;
    return m_cast.found;
}

void BlobShadow::OnEnable() { RegisterDrawable(this, true); }
void BlobShadow::OnDisable() { RegisterDrawable(this, false); }
