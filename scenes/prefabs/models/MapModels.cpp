/*
 * Builds the ground, the tower's trim and the surrounding props of a map, painted from the look
 * table under the map's look name. Scenery asks PropSpots for positions and adds one prop at each
 * to a single mesh, the look deciding which kind.
 */
#include "scenes/prefabs/models/MapModels.h"

#include "engine/render/MeshKit.h"
#include "utilities/Look/Look.h"

#include <cmath>
#include <vector>

namespace MapModels {
namespace {

Color Paint(const std::string& look, const char* part) { return Look::ColorOf("map." + look + "." + part); }

// Where the props stand: rings round the course, leaving the camera's side (negative Z) open near the player.
std::vector<Vector3> PropSpots(const Vector3& centre) {
    std::vector<Vector3> spots;
    constexpr int kRings = 3;
    constexpr int kPerRing = 14;
    for (int ring = 0; ring < kRings; ++ring) {
        // The rings have radii of 22, 38 and 54.
        const float radius = 22.0f + 16.0f * static_cast<float>(ring);
        for (int i = 0; i < kPerRing; ++i) {
            // Each ring is turned half a step, about 13 degrees, from the one inside it, so
            // neighbouring rings fill each other's gaps.
            const float angle = (static_cast<float>(i) + 0.5f * static_cast<float>(ring)) * 6.2831853f / kPerRing;
            const Vector3 at = centre + Vector3(std::sin(angle) * radius, 0.0f, std::cos(angle) * radius);
            // Drops spots more than 12 behind the centre and less than 14 to either side. On the
            // first ring this removes three of 14, among them the one straight behind at z -22.
            if (at.z < centre.z - 12.0f && std::abs(at.x - centre.x) < 14.0f) {
                continue;
            }
            spots.push_back(at);
        }
    }
    return spots;
}

// Props are modelled with their foot at y = 0, so Scenery can scale them without lifting them off
// the ground.
void Tree(MeshKit& kit, const std::string& look) {
    kit.Box({0.0f, 1.0f, 0.0f}, {0.5f, 2.0f, 0.5f}, Paint(look, "trunk"));
    kit.Sphere({0.0f, 2.8f, 0.0f}, 1.5f, Paint(look, "leaf"), 8);
    kit.Sphere({0.6f, 0.25f, 0.8f}, 0.25f, Paint(look, "flower"), 6);
}

void Cactus(MeshKit& kit, const std::string& look) {
    const Color green = Paint(look, "cactus");
    kit.Box({0.0f, 1.6f, 0.0f}, {0.6f, 3.2f, 0.6f}, green);
    kit.Box({0.6f, 1.6f, 0.0f}, {0.9f, 0.4f, 0.4f}, green);
    kit.Box({0.95f, 2.2f, 0.0f}, {0.4f, 1.0f, 0.4f}, green);
    kit.Sphere({1.5f, 0.3f, 1.0f}, 0.7f, Paint(look, "rock"), 6);
}

void Pine(MeshKit& kit, const std::string& look) {
    const Color pine = Paint(look, "pine");
    kit.Lathe({{0.0f, 0.0f}, {1.6f, 0.8f}, {0.0f, 3.2f}}, 8, pine);
    kit.Lathe({{0.0f, 2.0f}, {1.1f, 2.4f}, {0.0f, 4.6f}}, 8, pine);
    kit.Box({1.6f, 0.6f, 0.9f}, {0.5f, 1.2f, 0.5f}, Paint(look, "ice"));
    kit.Box({-1.3f, 0.4f, 1.2f}, {0.4f, 0.8f, 0.4f}, Paint(look, "ice"));
}

}  // namespace

std::shared_ptr<const Mesh> Ground(const std::string& look, float side) {
    return MeshKit().Box({0.0f, 0.0f, 0.0f}, {side, 0.05f, side}, Paint(look, "ground")).Build();
}

std::shared_ptr<const Mesh> TowerTrim(const std::string& look, float width) {
    const Color paint = Paint(look, "tower");
    // Posts stand 0.6 outside the tower's wall: a width of 8 gives 4.6, and a base 9.8 across that
    // reaches 0.6 beyond the post centres.
    const float half = width * 0.5f + 0.6f;
    MeshKit kit;
    kit.Box({0.0f, 0.2f, 0.0f}, {2.0f * half + 0.6f, 0.4f, 2.0f * half + 0.6f}, paint);
    // Low enough that the posts stay under the view the camera has past the player.
    for (const float x : {-half, half}) {
        for (const float z : {-half, half}) {
            kit.Beam({x, 0.4f, z}, {x, 1.1f, z}, 0.4f, paint);
            kit.Sphere({x, 1.3f, z}, 0.3f, paint, 8);
        }
    }
    return kit.Build();
}

// The centre is baked into the vertices, so the mesh must be placed in the same frame the centre
// was given in.
std::shared_ptr<const Mesh> Scenery(const std::string& look, const Vector3& centre) {
    MeshKit kit;
    int n = 0;
    for (const Vector3& at : PropSpots(centre)) {
        // Each prop a little turned and sized of its own, so the rings do not read as rows.
        const float scale = 0.8f + 0.1f * static_cast<float>(n % 5);
        // Sizes run from 0.8 to 1.2 and repeat every five props; the turn grows by 37 degrees each
        // time.
        kit.At(at, Quat::Euler(0.0f, 37.0f * static_cast<float>(n), 0.0f), Vector3(scale));
        if (look == "desert") {
            Cactus(kit, look);
        } else if (look == "snow") {
            // A look other than desert or snow gets trees, and so needs trunk, leaf and flower
            // colours in the table.
            Pine(kit, look);
        } else {
            Tree(kit, look);
        }
        // Counts only the spots that were kept, so changing the gap also changes the turn and size
        // of later props.
        ++n;
    }
    return kit.Build();
}

}  // namespace MapModels
