/*
 * Builds the parts of a zone's display: the base pad, the tier ring round it and the two items
 * shown above. The number passed in picks a colour, and is clamped or wrapped first so that the
 * paint name stays within a fixed range; for the ring it also decides the shape.
 */
#include "scenes/prefabs/models/ZoneModels.h"

#include "engine/render/MeshKit.h"
#include "utilities/Look/Look.h"

#include <algorithm>
#include <string>

namespace ZoneModels {
namespace {
constexpr int kSkinColours = 5;
constexpr int kIdsPerTier = 15;

void Face(MeshKit& kit, float headY, float front) {
    const Color eye = Look::ColorOf("avatar.eye");
    for (const float side : {-1.0f, 1.0f}) {
        kit.Sphere({0.1f * side, headY + 0.03f, front}, 0.05f, eye, 8);
        kit.Sphere({0.09f * side, headY + 0.05f, front + 0.04f}, 0.016f, Look::ColorOf("white"), 6);
        kit.Sphere({0.18f * side, headY - 0.06f, front - 0.03f}, 0.04f, Look::ColorOf("avatar.cheek"), 6);
    }
}
}  // namespace

std::shared_ptr<const Mesh> Pad() {
    MeshKit kit;
    kit.Lathe({{0.0f, 0.0f}, {kPadRadius, 0.0f}, {kPadRadius, 0.08f}, {kPadRadius - 0.1f, 0.12f}, {0.0f, 0.12f}}, 18,
              Look::ColorOf("zone.pad"));
    kit.Torus(kPadRadius, 0.06f, Look::ColorOf("zone.padEdge"), 18, 6);
    return kit.Build();
}

std::shared_ptr<const Mesh> Ring(int tier) {
    // A tier outside 0 to 2 takes the nearest one's paint, so 5 is painted as 2.
    const Color colour = Look::ColorOf("zone.ring." + std::to_string(std::clamp(tier, 0, 2)));
    MeshKit kit;
    // The top tiers wear a second, higher ring.
    kit.At(Vector3(0.0f, 0.2f, 0.0f)).Torus(kPadRadius + 0.2f, 0.07f, colour, 20, 6);
    if (tier > 0) {
        kit.At(Vector3(0.0f, 0.55f, 0.0f)).Torus(kPadRadius + 0.05f, 0.05f, colour, 20, 6);
    }
    return kit.Build();
}

std::shared_ptr<const Mesh> SkinFigure(int id) {
    // Negative ids count as 0 and the five colours repeat: id 7 wears skin.2.
    const Color body = Look::ColorOf("skin." + std::to_string(std::max(id, 0) % kSkinColours));
    const Color skin = Look::ColorOf("avatar.skin");
    MeshKit kit;
    kit.Lathe({{0.0f, 0.35f}, {0.28f, 0.38f}, {0.32f, 0.6f}, {0.28f, 0.9f}, {0.0f, 0.95f}}, 14, body);
    for (const float side : {-1.0f, 1.0f}) {
        kit.Beam({0.13f * side, 0.4f, 0.0f}, {0.15f * side, 0.0f, 0.0f}, 0.14f, body);
        kit.Sphere({0.15f * side, 0.04f, 0.05f}, 0.09f, Look::ColorOf("avatar.shoe"), 8);
        // Arms up, as if reaching for the next bar.
        kit.Beam({0.3f * side, 0.85f, 0.0f}, {0.42f * side, 1.3f, 0.0f}, 0.12f, body);
        kit.Sphere({0.43f * side, 1.34f, 0.0f}, 0.08f, skin, 8);
    }
    kit.Sphere({0.0f, 1.22f, 0.0f}, 0.3f, skin, 14);
    Face(kit, 1.22f, 0.27f);
    return kit.Build();
}

std::shared_ptr<const Mesh> Wings(int id) {
    const Color feather = Look::ColorOf("wing.feather");
    // Integer division makes a tier of fifteen ids: 0 to 14 use tip 0, and 15 and above stay at
    // tip 1.
    const Color tip = Look::ColorOf("wing.tip." + std::to_string(std::clamp(id / kIdsPerTier, 0, 1)));
    MeshKit kit;
    for (const float side : {-1.0f, 1.0f}) {
        const Quaternion turn = Quat::Euler(0.0f, side * 20.0f, 0.0f);
        const Vector3 scale(side, 1.0f, 1.0f);
        kit.At(Vector3(0.08f * side, 0.5f, 0.0f), turn, scale)
            .Extrude({{0.0f, 0.0f}, {0.9f, 0.35f}, {1.0f, 0.75f}, {0.55f, 0.6f}, {0.1f, 0.35f}}, 0.08f, feather);
        // Starts 0.01 behind the feather and is 0.02 thicker, so it stands out on both faces and
        // the two never share a plane. Its outer corners are the feather's own.
        kit.At(Vector3(0.08f * side, 0.5f, -0.01f), turn, scale)
            .Extrude({{0.6f, 0.3f}, {0.9f, 0.35f}, {1.0f, 0.75f}, {0.7f, 0.62f}}, 0.1f, tip);
    }
    // The reset drops the last wing's offset, turn and mirroring, so the centre block sits square
    // between the roots.
    kit.At(Vector3(0.0f)).Box({0.0f, 0.6f, 0.0f}, {0.16f, 0.3f, 0.12f}, tip);
    return kit.Build();
}
}  // namespace ZoneModels
