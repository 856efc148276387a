/*
 * Builds a soft disc as a plain triangle list, appended to a buffer that several discs can share.
 * Each segment gives three triangles: one in the dark core and two in the ring that fades to
 * clear. With 20 segments of 9 vertices and 9 floats each, a disc adds 1620 floats.
 */
#include "engine/window/BlobShadowDisc.h"

#include <cmath>
#include <numbers>

namespace {
void Vertex(std::vector<float>& out, const Vector3& p, float alpha) {
    out.insert(out.end(), {p.x, p.y, p.z, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, alpha});
}
}  // namespace

void BlobShadowDisc::Append(const BlobShadow::Spot& spot, std::vector<float>& out) {
    if (spot.opacity <= 0.0f || spot.radius <= 0.0f) {
        return;
    }
    // Two axes across the surface the disc lies on.
    const Vector3 normal = glm::length(spot.normal) > 1e-6f ? glm::normalize(spot.normal) : Vector3(0, 1, 0);
    // The helper must not run along the normal, or the cross product would vanish: a normal of (1,
    // 0, 0) takes the z axis.
    const Vector3 helper = std::fabs(normal.x) < 0.9f ? Vector3(1, 0, 0) : Vector3(0, 0, 1);
    const Vector3 u = glm::normalize(glm::cross(normal, helper));
    const Vector3 v = glm::cross(normal, u);
    // An inner ring keeps the core dark, so the soft edge is only the outer part.
    const float inner = 0.55f;
    const auto at = [&](int i, float scale) {
        const float angle = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / kSegments;
        return spot.point + (u * std::cos(angle) + v * std::sin(angle)) * spot.radius * scale;
    };
    for (int i = 0; i < kSegments; ++i) {
        const Vector3 a = at(i, inner);
        const Vector3 b = at(i + 1, inner);
        const Vector3 c = at(i, 1.0f);
        const Vector3 d = at(i + 1, 1.0f);
        Vertex(out, spot.point, spot.opacity);
        Vertex(out, a, spot.opacity);
        Vertex(out, b, spot.opacity);
        Vertex(out, a, spot.opacity);
        Vertex(out, c, 0.0f);
        Vertex(out, d, 0.0f);
        Vertex(out, a, spot.opacity);
        Vertex(out, d, 0.0f);
        Vertex(out, b, spot.opacity);
    }
}
