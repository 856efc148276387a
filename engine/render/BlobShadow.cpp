#include "engine/render/BlobShadow.h"

#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/RenderRegistry.h"

#include <algorithm>

namespace {
// Cast from a little above the feet, so a foot sunk into the ground still finds it.
constexpr float kLift = 0.25f;
// Keeps the disc off the surface it lies on, against depth fighting.
constexpr float kSurfaceGap = 0.03f;
}  // namespace

void BlobShadow::LateUpdate() {
    const Vector3 origin = transform().position() + Vector3(0.0f, kLift, 0.0f);
    RaycastHit hit;
    m_spot = Spot{};
    if (fadeHeight <= 0.0f || !Physics::Raycast(origin, Vector3(0.0f, -1.0f, 0.0f), hit, fadeHeight + kLift, surfaces,
                                                QueryTriggerInteraction::Ignore)) {
        return;
    }
    const float height = std::max(hit.distance - kLift, 0.0f);
    const float closeness = 1.0f - std::clamp(height / fadeHeight, 0.0f, 1.0f);
    m_spot.normal = hit.normal;
    m_spot.point = hit.point + hit.normal * kSurfaceGap;
    m_spot.radius = radius * (0.6f + 0.4f * closeness);
    m_spot.opacity = std::clamp(opacity, 0.0f, 1.0f) * closeness;
}

void BlobShadow::OnEnable() { RegisterDrawable(this, true); }
void BlobShadow::OnDisable() { RegisterDrawable(this, false); }
