/*
 * Drops the sprites that would not show, sorts the rest from far to near and writes each as two
 * triangles. A sprite joins the batch before it when both use the same picture, and otherwise
 * opens a new one. The batches must be drawn in the order returned, since that order carries the
 * depth sorting.
 */
#include "engine/window/SpriteDrawBuilder.h"

#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"

#include <algorithm>
#include <array>

namespace {
bool Visible(const SpriteRenderer& renderer) {
    const Vector3 size = renderer.localBounds().size();
    return renderer.isActiveAndEnabled() && size.x > 0.0f && size.y > 0.0f && renderer.color().a > 0.0f;
}
}  // namespace

std::vector<UiBatch> SpriteDrawBuilder::Build(const std::vector<SpriteRenderer*>& renderers,
                                              const Vector3& cameraPosition) {
    std::vector<std::pair<float, const SpriteRenderer*>> order;
    for (const SpriteRenderer* renderer : renderers) {
        if (Visible(*renderer)) {
            order.emplace_back(glm::distance(renderer->transform().position(), cameraPosition), renderer);
        }
    }
    // See-through pictures blend over what lies behind them, so the farthest go first.
    std::stable_sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<UiBatch> batches;
    for (const auto& [distance, renderer] : order) {
        const std::string& name = renderer->sprite().name;
        // Only the last batch is compared: pictures A, B, A from far to near give three batches,
        // because joining both As would draw one of them out of depth order.
        if (batches.empty() || batches.back().sprite != name) {
            UiBatch batch;
            batch.source = name.empty() ? UiBatch::Source::Plain : UiBatch::Source::Sprite;
            batch.sprite = name;
            batches.push_back(std::move(batch));
        }
        AppendQuad(*renderer, batches.back().vertices);
    }
    return batches;
}

void SpriteDrawBuilder::AppendQuad(const SpriteRenderer& renderer, std::vector<float>& out) {
    const std::array<Vector3, 4> corners = renderer.worldCorners();
    const std::array<Vector2, 4> uvs{Vector2(0, 1), Vector2(1, 1), Vector2(1, 0), Vector2(0, 0)};
    const Color c = renderer.color();
    // Corners 0, 1, 2 and 0, 2, 3 share a diagonal; at nine floats a vertex, a sprite adds 54.
    for (const size_t i : {0u, 1u, 2u, 0u, 2u, 3u}) {
        const Vector3& p = corners[i];
        out.insert(out.end(), {p.x, p.y, p.z, uvs[i].x, uvs[i].y, c.r, c.g, c.b, c.a});
    }
}
