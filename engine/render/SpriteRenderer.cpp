/*
 * Sizes a sprite in world units from its pixels, then carries its four corners through the
 * object's transform, so the world box follows rotation and scale.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/core/Transform.h"
#include "engine/render/RenderRegistry.h"

#include <algorithm>

Bounds SpriteRenderer::localBounds() const {
    // With 200 pixels at 100 per unit the side is 2 units; a negative pixel size counts as 0.
    const Vector3 size(static_cast<float>(std::max(0, m_sprite.width)) / m_pixelsPerUnit,
                       static_cast<float>(std::max(0, m_sprite.height)) / m_pixelsPerUnit, 0.0f);
    return Bounds(Vector3(0.0f), size);
}

Bounds SpriteRenderer::bounds() const {
    const std::array<Vector3, 4> corners = worldCorners();
    // Starts at a real corner, since a box begun at the origin would stretch to include it.
    Bounds world(corners[0], Vector3(0.0f));
    for (const Vector3& corner : corners) {
        world.Encapsulate(corner);
    }
    return world;
}

std::array<Vector3, 4> SpriteRenderer::worldCorners() const {
    const Vector3 half = localBounds().extents();
    const Transform& placed = transform();
    return {placed.TransformPoint(Vector3(-half.x, -half.y, 0.0f)),
            placed.TransformPoint(Vector3(half.x, -half.y, 0.0f)), placed.TransformPoint(Vector3(half.x, half.y, 0.0f)),
            placed.TransformPoint(Vector3(-half.x, half.y, 0.0f))};
}

void SpriteRenderer::OnEnable() { RegisterDrawable(this, true); }
void SpriteRenderer::OnDisable() { RegisterDrawable(this, false); }
