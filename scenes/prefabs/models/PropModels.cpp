/*
 * Builds the props from lathed profiles, beams, boxes, spheres and rings, in colours from the look
 * table or the caller. The functions share no state and return a finished mesh. A kit's placement
 * stays in force until the next At, which is why builders go back to the identity before adding
 * parts given in the prop's own space.
 */
#include "scenes/prefabs/models/PropModels.h"

#include "engine/render/MeshKit.h"
#include "utilities/Look/Look.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

namespace PropModels {

std::shared_ptr<const Mesh> TrussStorey(float width, float height, std::string_view paint) {
    LatticeSpec spec;
    spec.width = width;
    spec.storeyHeight = height;
    spec.paints = {Look::ColorOf(paint)};
    return MeshKit().Lattice(spec).Build();
}

std::shared_ptr<const Mesh> Cup() {
    const Color gold = Look::ColorOf("gold");
    const Color dark = Look::ColorOf("gold.dark");
    MeshKit kit;
    kit.Lathe({{0.0f, 0.0f}, {0.34f, 0.0f}, {0.34f, 0.1f}, {0.22f, 0.16f}, {0.0f, 0.16f}}, 20, dark);
    kit.Lathe({{0.07f, 0.16f}, {0.08f, 0.42f}, {0.16f, 0.5f}}, 14, gold);
    // The profile climbs the outside to the rim at 1.18, then comes back down the inside to 0.92
    // on the axis, which leaves a hollow bowl with a thick floor.
    kit.Lathe({{0.0f, 0.48f},
               {0.2f, 0.5f},
               {0.38f, 0.66f},
               {0.46f, 0.95f},
               {0.48f, 1.18f},
               {0.42f, 1.18f},
               {0.38f, 0.98f},
               {0.0f, 0.92f}},
              22, gold);
    // The handles are rings stood on their side at either flank.
    for (const float side : {-1.0f, 1.0f}) {
        kit.At(Vector3(0.46f * side, 0.86f, 0.0f), Quat::Euler(90.0f, 0.0f, 0.0f), Vector3(1.0f))
            .Torus(0.17f, 0.04f, dark, 14, 6);
    }
    return kit.At(glm::mat4(1.0f)).Build();
}

std::shared_ptr<const Mesh> Floatie() {
    return Floatie(Look::ColorOf("floatie.pink"), Look::ColorOf("floatie.stripe"));
}

std::shared_ptr<const Mesh> Floatie(const Color& pink, const Color& stripe) {
    MeshKit kit;
    kit.At(Vector3(0.0f, 0.22f, 0.0f)).Torus(0.58f, 0.22f, pink, 28, 12);
    // Four white bands round the tube.
    for (int i = 0; i < 4; ++i) {
        // Bands at 45, 135, 225 and 315 degrees.
        const float angle = std::numbers::pi_v<float> * (0.5f * static_cast<float>(i) + 0.25f);
        // The ring's direction at that angle. Turning the lathe's upright axis onto it lets the
        // sleeve wrap the tube, and the sleeve's radius of 0.225 to 0.235 keeps it just outside
        // the tube's 0.22.
        const Vector3 tangent(-std::sin(angle), 0.0f, std::cos(angle));
        // A short sleeve round the tube: its axis follows the ring there.
        kit.At(Vector3(std::cos(angle) * 0.58f, 0.22f, std::sin(angle) * 0.58f),
               Quat::FromToRotation(Vector3(0.0f, 1.0f, 0.0f), tangent))
            .Lathe({{0.225f, -0.09f}, {0.235f, -0.06f}, {0.235f, 0.06f}, {0.225f, 0.09f}}, 14, stripe);
    }
    return kit.At(glm::mat4(1.0f)).Build();
}

std::shared_ptr<const Mesh> Booster() {
    const Color body = Look::ColorOf("booster.body");
    const Color fin = Look::ColorOf("booster.fin");
    MeshKit kit;
    kit.Lathe({{0.0f, 0.0f}, {0.2f, 0.02f}, {0.26f, 0.2f}, {0.27f, 0.9f}, {0.2f, 1.2f}, {0.0f, 1.42f}}, 16, body);
    kit.Lathe({{0.27f, 0.7f}, {0.28f, 0.74f}, {0.28f, 0.86f}, {0.27f, 0.9f}}, 16, fin);
    // Three fins round the tail, each a flat outline stood on edge.
    for (int i = 0; i < 3; ++i) {
        const glm::mat4 turn = glm::mat4_cast(Quat::Euler(0.0f, 120.0f * static_cast<float>(i), 0.0f));
        // The shift of half the 0.06 thickness comes before the turn, so it acts in the fin's own
        // frame and each fin is centred on its own radial plane.
        kit.At(glm::translate(turn, Vector3(0.0f, 0.0f, -0.03f)))
            .Extrude({{0.22f, 0.0f}, {0.5f, -0.05f}, {0.5f, 0.12f}, {0.24f, 0.45f}}, 0.06f, fin);
    }
    kit.At(glm::mat4(1.0f));
    kit.Lathe({{0.0f, -0.45f}, {0.12f, -0.2f}, {0.17f, 0.0f}, {0.0f, 0.0f}}, 12, Look::ColorOf("booster.flame"));
    return kit.Build();
}

// length and drop must not both be zero, since the slope's direction is normalised.
std::shared_ptr<const Mesh> SlideSlope(float length, float width, float drop) {
    const Color deck = Look::ColorOf("slide.slope");
    const Color rail = Look::ColorOf("slide.rail");
    MeshKit kit;
    const Vector3 start(0.0f, 0.0f, 0.0f);
    const Vector3 end(0.0f, -drop, length);
    // The deck is a wide beam seen from above: its side runs across the slope.
    const Vector3 along = glm::normalize(end - start);
    const Quaternion tilt = Quat::FromToRotation(Vector3(0, 0, 1), along);
    const float run = glm::length(end - start);
    kit.At((start + end) * 0.5f, tilt).Box(Vector3(0.0f), {width, 0.2f, run}, deck);
    kit.At(glm::mat4(1.0f));
    const float postHeight = 0.7f;
    const float half = width * 0.5f;
    for (const float side : {-half, half}) {
        const Vector3 offset(side, postHeight, 0.0f);
        kit.Beam(start + offset, end + offset, 0.14f, rail);
        // About one post every 3 units, with a post at both ends: a run of 13 gives 4 + 1 = 5
        // posts, 3.25 apart. The minimum of 2 also keeps posts - 1 from being zero on a run under
        // 3.
        const int posts = std::max(2, static_cast<int>(run / 3.0f) + 1);
        for (int i = 0; i < posts; ++i) {
            const Vector3 foot =
                glm::mix(start, end, static_cast<float>(i) / static_cast<float>(posts - 1)) + Vector3(side, 0.0f, 0.0f);
            kit.Beam(foot, foot + Vector3(0.0f, postHeight, 0.0f), 0.1f, rail);
        }
    }
    return kit.Build();
}

// size multiplies the primitive's own extents and is baked into the vertices, so a plane that is
// 10 units wide becomes 20 with a size of 2.
std::shared_ptr<const Mesh> Painted(PrimitiveType shape, const Vector3& size, std::string_view paint) {
    return MeshKit()
        .At(Vector3(0.0f), Quaternion(1, 0, 0, 0), size)
        .Merge(*Mesh::Primitive(shape), Look::ColorOf(paint))
        .Build();
}

std::shared_ptr<const Mesh> Cloud(std::string_view paint) {
    const Color white = Look::ColorOf(paint);
    MeshKit kit;
    kit.Sphere({-0.55f, -0.1f, 0.0f}, 0.45f, white, 10);
    kit.Sphere({0.05f, 0.1f, 0.05f}, 0.6f, white, 10);
    kit.Sphere({0.6f, -0.12f, -0.05f}, 0.4f, white, 10);
    return kit.Build();
}

std::shared_ptr<const Mesh> Runway(float length, float width) {
    const Color deck = Look::ColorOf("space.runway");
    const Color paint = Look::ColorOf("white");
    constexpr float kThickness = 0.3f;
    constexpr float kLine = 0.2f;
    constexpr float kDash = 3.0f;
    MeshKit kit;
    kit.Box({0.0f, -kThickness * 0.5f, length * 0.5f}, {width, kThickness, length}, deck);
    // The lines stand a hair proud of the deck, so they never fight it for depth.
    for (const float side : {-1.0f, 1.0f}) {
        kit.Box({side * (width * 0.5f - kLine), 0.01f, length * 0.5f}, {kLine, 0.02f, length}, paint);
    }
    // Dashes and gaps are both 3 long, and only whole dashes are laid: a length of 20 gets them
    // from 1.5, 7.5 and 13.5, as the next would end at 22.5. A runway under 4.5 gets none.
    for (float z = kDash * 0.5f; z + kDash <= length; z += 2.0f * kDash) {
        kit.Box({0.0f, 0.01f, z + kDash * 0.5f}, {kLine, 0.02f, kDash}, paint);
    }
    return kit.Build();
}

}  // namespace PropModels
