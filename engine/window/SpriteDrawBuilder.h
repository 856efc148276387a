#pragma once
// Turns the enabled sprite renderers into world-space triangle batches, far to near, without GL.

#include "engine/window/UiDrawBuilder.h"

#include <vector>

class SpriteRenderer;

class SpriteDrawBuilder {
public:
    // Batches in the UiBatch vertex layout, in world units: Source::Sprite naming the picture, or Plain for
    // a renderer with no sprite name. Neighbours with the same picture share a batch.
    static std::vector<UiBatch> Build(const std::vector<SpriteRenderer*>& renderers, const Vector3& cameraPosition);
    // Two triangles over the renderer's corners in its colour; v runs down, as images are stored.
    static void AppendQuad(const SpriteRenderer& renderer, std::vector<float>& out);
};
