/*
 * Builds a pet's mesh out of a few painted solids. ForName turns a record's mesh name into a
 * number, and Build splits that number into a body shape and a body colour, then hands a fresh kit
 * to the chosen shape. Each shape adds its face through a shared helper, placed by the head height
 * and radius it passes.
 */
#include "scenes/prefabs/models/PetModels.h"

#include "engine/render/MeshKit.h"
#include "utilities/Look/Look.h"

#include <charconv>
#include <string_view>

namespace {

constexpr std::string_view kMeshPrefix = "pet_mesh_";
constexpr int kBodyColours = 5;
constexpr int kShapes = 3;

void Face(MeshKit& kit, float headY, float headRadius) {
    const Color eye = Look::ColorOf("avatar.eye");
    // Slightly less than the radius, so the eyes sit partly sunk in the head instead of floating
    // off it: a radius of 0.28 puts their centres at about 0.24.
    const float front = headRadius * 0.86f;
    for (const float side : {-1.0f, 1.0f}) {
        kit.Sphere({0.09f * side, headY + 0.04f, front}, 0.045f, eye, 8);
        kit.Sphere({0.08f * side, headY + 0.06f, front + 0.035f}, 0.014f, Look::ColorOf("white"), 6);
        kit.Sphere({0.15f * side, headY - 0.03f, front - 0.04f}, 0.035f, Look::ColorOf("avatar.cheek"), 6);
    }
}

// A round blob with little round ears.
void Blob(MeshKit& kit, const Color& body) {
    kit.Sphere({0.0f, 0.28f, 0.0f}, 0.28f, body, 14);
    kit.Sphere({0.0f, 0.22f, 0.12f}, 0.17f, Look::ColorOf("pet.belly"), 10);
    for (const float side : {-1.0f, 1.0f}) {
        kit.Sphere({0.17f * side, 0.52f, 0.0f}, 0.08f, body, 8);
    }
    Face(kit, 0.32f, 0.28f);
}

// A cat: a lathed body and pointed ears.
void Cat(MeshKit& kit, const Color& body) {
    kit.Lathe({{0.0f, 0.0f}, {0.2f, 0.02f}, {0.26f, 0.18f}, {0.22f, 0.4f}, {0.12f, 0.54f}, {0.0f, 0.58f}}, 12, body);
    for (const float side : {-1.0f, 1.0f}) {
        kit.At(Vector3(0.13f * side, 0.5f, 0.0f));
        kit.Extrude({{-0.06f, 0.0f}, {0.06f, 0.0f}, {0.0f, 0.14f}}, 0.05f, body);
        // Clears the ear's offset, or the tail and the face would be moved with it.
        kit.At(Vector3(0.0f));
    }
    kit.Beam({0.0f, 0.1f, -0.2f}, {0.0f, 0.35f, -0.36f}, 0.05f, body);
    Face(kit, 0.32f, 0.25f);
}

// A round bird with a beak and stubby wings.
void Bird(MeshKit& kit, const Color& body) {
    kit.At(Vector3(0.0f, -0.04f, 0.0f));  // the body's foot on the ground
    kit.Sphere({0.0f, 0.3f, 0.0f}, 0.26f, body, 14);
    kit.Sphere({0.0f, 0.24f, 0.1f}, 0.16f, Look::ColorOf("pet.belly"), 10);
    kit.Box({0.0f, 0.3f, 0.3f}, {0.08f, 0.06f, 0.1f}, Look::ColorOf("pet.beak"));
    for (const float side : {-1.0f, 1.0f}) {
        kit.Sphere({0.25f * side, 0.28f, -0.02f}, 0.09f, body, 8);
    }
    Face(kit, 0.36f, 0.26f);
    kit.At(Vector3(0.0f));
}

}  // namespace

std::shared_ptr<const Mesh> PetModels::ForName(const std::string& meshName) {
    int index = 0;
    if (std::string_view(meshName).starts_with(kMeshPrefix)) {
        const char* first = meshName.data() + kMeshPrefix.size();
        const char* last = meshName.data() + meshName.size();
        const auto [end, error] = std::from_chars(first, last, index);
        // No digits, a number too big for int, trailing text as in pet_mesh_7a, or a negative
        // number all fall back to pet 0.
        if (error != std::errc() || end != last || index < 0) {
            index = 0;
        }
    }
    return Build(index);
}

std::shared_ptr<const Mesh> PetModels::Build(int index) {
    // The colour changes once per run of three shapes: 7 gives 7 / 3 = 2, so pet.2, and 7 % 3 = 1,
    // a cat. From 15 on the fifteen pairs repeat.
    const Color body = Look::ColorOf("pet." + std::to_string((index / kShapes) % kBodyColours));
    MeshKit kit;
    switch (index % kShapes) {
    case 0: Blob(kit, body); break;
    case 1: Cat(kit, body); break;
    default: Bird(kit, body); break;
    }
    return kit.Build();
}
