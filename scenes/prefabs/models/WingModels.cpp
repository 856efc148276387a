#include "scenes/prefabs/models/WingModels.h"

#include "engine/render/MeshKit.h"
#include "scenes/prefabs/models/PropModels.h"
#include "utilities/Look/Look.h"

#include <algorithm>
#include <array>
#include <vector>

namespace WingModels {
namespace {
constexpr const char* kMaterial = "character";
// The outlines are a unit wing; worn, each spreads this far.
constexpr float kSpan = 1.4f;

// One wing's outline from its root at the origin out along +X; star-shaped round the root.
using Outline = std::vector<Vector2>;
const std::array<Outline, 4>& Outlines() {
    static const std::array<Outline, 4> outlines{{
        // Feathered: a broad top edge and scalloped feather tips below.
        {{0.0f, 0.0f},
         {0.2f, -0.22f},
         {0.42f, -0.3f},
         {0.58f, -0.2f},
         {0.72f, -0.02f},
         {0.86f, 0.18f},
         {0.98f, 0.42f},
         {1.0f, 0.6f},
         {0.62f, 0.56f},
         {0.2f, 0.28f}},
        // Bat: three points along the bottom, a hook at the top.
        {{0.0f, 0.0f},
         {0.24f, -0.2f},
         {0.38f, 0.04f},
         {0.6f, -0.12f},
         {0.68f, 0.2f},
         {0.86f, 0.18f},
         {1.02f, 0.62f},
         {0.52f, 0.5f},
         {0.2f, 0.3f}},
        // Butterfly: a large top lobe and a smaller bottom one.
        {{0.0f, 0.0f},
         {0.12f, -0.2f},
         {0.32f, -0.46f},
         {0.56f, -0.5f},
         {0.7f, -0.24f},
         {0.62f, 0.02f},
         {0.84f, 0.14f},
         {0.94f, 0.46f},
         {0.72f, 0.7f},
         {0.36f, 0.56f}},
        // Fairy: long and slender, swept up.
        {{0.0f, 0.0f},
         {0.22f, -0.16f},
         {0.52f, -0.42f},
         {0.66f, -0.34f},
         {0.56f, 0.06f},
         {0.84f, 0.62f},
         {0.98f, 0.9f},
         {0.82f, 0.92f},
         {0.3f, 0.42f}},
    }};
    return outlines;
}

// Mirrored for the left wing, in the order that keeps the outline counter-clockwise.
Outline Mirrored(const Outline& outline) {
    Outline mirrored;
    mirrored.push_back({-outline.front().x, outline.front().y});
    for (auto point = outline.rbegin(); point != outline.rend() - 1; ++point) {
        mirrored.push_back({-point->x, point->y});
    }
    return mirrored;
}

std::string Paint(int model, const char* part) { return "wing." + std::to_string(model) + part; }

SO_WingsData Data(std::shared_ptr<const Mesh> mesh) {
    SO_WingsData data;
    data.m_mesh = std::move(mesh);
    data.m_materials.push_back(Look::MaterialOf(kMaterial));
    return data;
}

std::string Name(int model) { return "wings_model_" + std::to_string(model); }
}  // namespace

std::shared_ptr<const Mesh> Wings(int model) {
    const Outline& outline = Outlines()[static_cast<size_t>(model) % Outlines().size()];
    const Color face = Look::ColorOf(Paint(model, ""));
    const Color edge = Look::ColorOf(Paint(model, ".edge"));
    MeshKit kit;
    for (const float side : {-1.0f, 1.0f}) {
        const Outline wing = side > 0.0f ? outline : Mirrored(outline);
        // Swept back from the spine; an inner panel in the edge paint stands a little proud of the face on both
        // sides, so the two never share a plane.
        const Quaternion sweep = Quat::Euler(0.0f, 28.0f * side, 0.0f);
        kit.At(Vector3(0.1f * side, 0.0f, 0.0f), sweep, Vector3(kSpan))
            .Extrude(wing, 0.04f, face)
            .At(Vector3(0.1f * side, 0.0f, -0.02f), sweep, Vector3(kSpan * 0.62f))
            .Extrude(wing, 0.13f, edge);
    }
    kit.At(glm::mat4(1.0f)).Sphere(Vector3(0.0f), 0.14f, edge, 10);
    return kit.Build();
}

std::unordered_map<std::string, SO_WingsData> BackWings() {
    std::unordered_map<std::string, SO_WingsData> models;
    for (int model = 0; model < kModels; ++model) {
        models.emplace(Name(model), Data(Wings(model)));
    }
    return models;
}

std::unordered_map<std::string, SO_WingsData> Floaties() {
    std::unordered_map<std::string, SO_WingsData> models;
    for (int model = 0; model < kModels; ++model) {
        models.emplace(Name(model), Data(PropModels::Floatie(Look::ColorOf(Paint(model, "")),
                                                             Look::ColorOf(Paint(model, ".edge")))));
    }
    return models;
}
}  // namespace WingModels
