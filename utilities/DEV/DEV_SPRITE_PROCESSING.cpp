/*
 * Reports the sprite's local bounds, or rescales the object until the larger of its x and y
 * half-extents reaches the target. Both actions get the renderer through one lookup that keeps
 * what it finds, and both stop after a warning when there is none.
 */
#include "utilities/DEV/DEV_SPRITE_PROCESSING.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"

#include <fmt/format.h>

#include <algorithm>

namespace {
constexpr float kTargetHalfExtent = 0.7f;

std::string Describe(const Vector3& v) { return fmt::format("({:.2f}, {:.2f}, {:.2f})", v.x, v.y, v.z); }
}  // namespace

SpriteRenderer* DEV_SPRITE_PROCESSING::Renderer() {
    // An empty reference is looked up again on each call, so a renderer added after a failed
    // attempt is still found.
    if (!_spriteRenderer) {
        _spriteRenderer = GetComponent<SpriteRenderer>();
    }
    if (!_spriteRenderer) {
        Debug::LogWarning("DEV_SPRITE_PROCESSING: no SpriteRenderer on this object", gameObject());
    }
    return _spriteRenderer.get();
}

void DEV_SPRITE_PROCESSING::DEV_DEBUG_SIZE_BOUND_SPRITE_RENDERER() {
    if (const SpriteRenderer* renderer = Renderer()) {
        const Bounds bounds = renderer->localBounds();
        Debug::Log("Center: " + Describe(bounds.center()) + ", Extents: " + Describe(bounds.extents()));
    }
}

void DEV_SPRITE_PROCESSING::DEV_RESIZE_SPRITE_BOUND() {
    SpriteRenderer* renderer = Renderer();
    if (renderer == nullptr) {
        return;
    }
    const Vector3 extents = renderer->bounds().extents();
    const float larger = std::max(extents.x, extents.y);
    // A sprite with no extent cannot be fitted: dividing by it would blow the scale up to infinity.
    if (!(larger > 0.0f)) {
        // A NaN extent also ends here, because the negated comparison is true for it.
        Debug::LogWarning("DEV_SPRITE_PROCESSING: the sprite has no extent to resize", gameObject());
        return;
    }
    Transform& placed = renderer->transform();
    // One factor for all axes keeps the proportions: a larger half-extent of 1.4 gives 0.7 / 1.4 =
    // 0.5, halving the scale.
    placed.SetLocalScale(placed.localScale() * (kTargetHalfExtent / larger));
}
