#include "engine/render/SpriteRenderer.h"

#include "engine/core/Transform.h"

#include <algorithm>

Bounds SpriteRenderer::localBounds() const {
    const Vector3 size(static_cast<float>(std::max(0, m_sprite.width)) / m_pixelsPerUnit,
                       static_cast<float>(std::max(0, m_sprite.height)) / m_pixelsPerUnit, 0.0f);
    return Bounds(Vector3(0.0f), size);
}

Bounds SpriteRenderer::bounds() const {
    const Bounds local = localBounds();
    const Vector3 half = local.extents();
    const Transform& placed = transform();
    Bounds world(placed.TransformPoint(Vector3(-half.x, -half.y, 0.0f)), Vector3(0.0f));
    for (const Vector3 corner : {Vector3(half.x, -half.y, 0.0f), Vector3(-half.x, half.y, 0.0f),
                                 Vector3(half.x, half.y, 0.0f)}) {
        world.Encapsulate(placed.TransformPoint(corner));
    }
    return world;
}
