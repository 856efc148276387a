#include "scenes/prefabs/models/AvatarModel.h"

#include "engine/core/GameObject.h"
#include "engine/render/MeshKit.h"
#include "scenes/prefabs/models/ModelObject.h"
#include "utilities/Look/Look.h"

#include <memory>

namespace AvatarModel {
namespace {
constexpr const char* kMaterial = "character";

// The meshes are the same for every avatar; built once per run.
struct Meshes {
    std::shared_ptr<const Mesh> body;
    std::shared_ptr<const Mesh> head;
    std::shared_ptr<const Mesh> arm;
    std::shared_ptr<const Mesh> leg;
};

std::shared_ptr<const Mesh> Body() {
    const Color shirt = Look::ColorOf("avatar.body");
    // A rounded barrel from the hips to the neck.
    MeshKit kit;
    kit.Lathe(
        {{0.0f, 0.52f}, {0.34f, 0.56f}, {0.46f, 0.78f}, {0.48f, 1.1f}, {0.42f, 1.42f}, {0.26f, 1.58f}, {0.0f, 1.62f}},
        16, shirt);
    // A belt and a pale chest badge break the block of colour.
    kit.Lathe({{0.47f, 0.74f}, {0.49f, 0.8f}, {0.49f, 0.86f}, {0.47f, 0.9f}}, 16, Look::ColorOf("avatar.limb"));
    kit.Sphere({0.0f, 1.18f, 0.43f}, 0.11f, Look::ColorOf("avatar.shoe"), 10);
    return kit.Build();
}

std::shared_ptr<const Mesh> Head() {
    const Color skin = Look::ColorOf("avatar.skin");
    const Color eye = Look::ColorOf("avatar.eye");
    const Color cheek = Look::ColorOf("avatar.cheek");
    // Centred 0.4 above the neck pivot; the face looks along +Z.
    MeshKit kit;
    kit.Sphere({0.0f, 0.4f, 0.0f}, 0.42f, skin, 18);
    for (const float side : {-1.0f, 1.0f}) {
        kit.Sphere({0.15f * side, 0.47f, 0.37f}, 0.07f, eye, 10);
        kit.Sphere({0.13f * side, 0.5f, 0.42f}, 0.022f, Look::ColorOf("white"), 6);
        kit.Sphere({0.25f * side, 0.33f, 0.32f}, 0.06f, cheek, 8);
    }
    // A flattened smile under the eyes.
    kit.At(Vector3(0.0f, 0.29f, 0.39f), Quaternion(1, 0, 0, 0), Vector3(1.6f, 0.5f, 0.6f))
        .Sphere(Vector3(0.0f), 0.06f, eye, 8)
        .At(glm::mat4(1.0f));
    // A cap in the shirt colour with a peak over the face.
    kit.Lathe({{0.0f, 0.93f}, {0.22f, 0.9f}, {0.38f, 0.78f}, {0.44f, 0.6f}, {0.0f, 0.6f}}, 16,
              Look::ColorOf("avatar.body"));
    kit.Box({0.0f, 0.64f, 0.44f}, {0.5f, 0.05f, 0.26f}, Look::ColorOf("avatar.limb"));
    return kit.Build();
}

// Hangs down from the pivot: sleeve then a round hand.
std::shared_ptr<const Mesh> Arm() {
    MeshKit kit;
    kit.Lathe({{0.0f, -0.5f}, {0.13f, -0.46f}, {0.15f, -0.2f}, {0.15f, -0.02f}, {0.12f, 0.07f}, {0.0f, 0.12f}}, 10,
              Look::ColorOf("avatar.body"));
    kit.Sphere({0.0f, -kArmLength + 0.08f, 0.0f}, 0.15f, Look::ColorOf("avatar.skin"), 10);
    return kit.Build();
}

// Hangs down from the hip: trouser leg then a shoe pointing forward.
std::shared_ptr<const Mesh> Leg() {
    MeshKit kit;
    kit.Lathe({{0.0f, -0.5f}, {0.15f, -0.48f}, {0.17f, -0.2f}, {0.17f, 0.02f}, {0.0f, 0.08f}}, 10,
              Look::ColorOf("avatar.limb"));
    kit.Box({0.0f, -0.55f, 0.06f}, {0.28f, 0.14f, 0.42f}, Look::ColorOf("avatar.shoe"));
    return kit.Build();
}

const Meshes& Shared() {
    static const Meshes meshes{Body(), Head(), Arm(), Leg()};
    return meshes;
}

Transform* Pivot(const char* name, Transform& parent, const Vector3& at, std::shared_ptr<const Mesh> mesh) {
    return &ModelObject::Create(name, std::move(mesh), kMaterial, &parent, at)->transform();
}
}  // namespace

AvatarParts Build(Transform& parent, const char* name) {
    const Meshes& meshes = Shared();
    AvatarParts parts;
    parts.root = GameObject::Create(name, &parent);
    Transform& root = parts.root->transform();
    parts.body = Pivot("Body", root, Vector3(0.0f), meshes.body);
    Transform& body = *parts.body;
    parts.head = Pivot("Head", body, {0.0f, 1.58f, 0.0f}, meshes.head);
    parts.armLeft = Pivot("Arm L", body, {-0.55f, kShoulderHeight, 0.0f}, meshes.arm);
    parts.armRight = Pivot("Arm R", body, {0.55f, kShoulderHeight, 0.0f}, meshes.arm);
    parts.legLeft = Pivot("Leg L", root, {-0.2f, kHipHeight, 0.0f}, meshes.leg);
    parts.legRight = Pivot("Leg R", root, {0.2f, kHipHeight, 0.0f}, meshes.leg);
    parts.handLeft = &GameObject::Create("Hand L", parts.armLeft)->transform();
    parts.handLeft->SetLocalPosition({0.0f, -kArmLength, 0.0f});
    parts.handRight = &GameObject::Create("Hand R", parts.armRight)->transform();
    parts.handRight->SetLocalPosition({0.0f, -kArmLength, 0.0f});
    return parts;
}
}  // namespace AvatarModel
