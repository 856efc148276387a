/*
 * Makes the avatar's meshes for a look, hangs them on a tree of pivots and swaps them when the
 * look changes. A look is a colour set plus a headgear shape; Shared turns the pair into four
 * meshes on first request and keeps them in a static map, so later avatars of that look reuse
 * them. Build makes the objects once in the default look, and Dress then changes only the meshes.
 * Build therefore has to come first, and transforms handed out by it stay good through later
 * changes of look.
 */
#include "scenes/prefabs/models/AvatarModel.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshKit.h"
#include "scenes/prefabs/models/ModelObject.h"
#include "utilities/Look/Look.h"

#include <cmath>
#include <map>
#include <memory>
#include <numbers>
#include <string>
#include <utility>

namespace AvatarModel {
namespace {
// Every part uses this one material; colours are painted into the meshes, so a new look needs no
// other material.
constexpr const char* kMaterial = "character";

// The meshes of one look, shared by every avatar wearing it; built once per run.
struct Meshes {
    std::shared_ptr<const Mesh> body;
    std::shared_ptr<const Mesh> head;
    // One arm and one leg mesh serve both sides, so their shapes must stay symmetrical across X.
    std::shared_ptr<const Mesh> arm;
    std::shared_ptr<const Mesh> leg;
};

// The colours of a look: the default avatar's, or a skin's colour set ("avatar.<set>.body" and so on).
struct Paints {
    Color body;
    Color limb;
    Color shoe;
    Color gear;
};

// An empty set reads the plain "avatar." entries and gives the headgear the body colour. A named
// set such as "red" reads "avatar.red.body", "avatar.red.limb" and so on, and needs its own gear
// entry.
Paints PaintsOf(const std::string& set) {
    if (set.empty()) {
        return {Look::ColorOf("avatar.body"), Look::ColorOf("avatar.limb"), Look::ColorOf("avatar.shoe"),
                Look::ColorOf("avatar.body")};
    }
    const std::string prefix = "avatar." + set + ".";
    return {Look::ColorOf(prefix + "body"), Look::ColorOf(prefix + "limb"), Look::ColorOf(prefix + "shoe"),
            Look::ColorOf(prefix + "gear")};
}

// A new kind needs a case in AddHeadgear and a name in HeadgearOf's table; without the name no
// style can reach it.
enum class Headgear { Cap, WideHat, Headband, Helmet, Mask, Dome, Antenna, Crown };

// The skin catalogue's shape names; the default avatar wears the cap.
Headgear HeadgearOf(const std::string& shape) {
    static const std::map<std::string, Headgear> shapes{
        {"skin_mesh_0", Headgear::Cap},     {"skin_mesh_1", Headgear::WideHat}, {"skin_mesh_2", Headgear::Headband},
        {"skin_mesh_3", Headgear::Helmet},  {"skin_mesh_4", Headgear::Mask},    {"skin_mesh_5", Headgear::Dome},
        {"skin_mesh_6", Headgear::Antenna}, {"skin_mesh_7", Headgear::Crown}};
    // An empty shape also misses the table, but quietly: it means the default avatar. Only a name
    // that is given and unknown logs an error, and both end up with the cap.
    const auto found = shapes.find(shape);
    if (found != shapes.end()) {
        return found->second;
    }
    if (!shape.empty()) {
        Debug::LogError("AvatarModel: no skin shape named \"" + shape + "\"; wearing the cap");
    }
    return Headgear::Cap;
}

// Profile points are radius and height, turned round the Y axis. The belt's rim at 0.49 stands
// just outside the barrel, about 0.46 there, so the two surfaces do not fight for the same pixels.
std::shared_ptr<const Mesh> Body(const Paints& paints) {
    // A rounded barrel from the hips to the neck.
    MeshKit kit;
    kit.Lathe(
        {{0.0f, 0.52f}, {0.34f, 0.56f}, {0.46f, 0.78f}, {0.48f, 1.1f}, {0.42f, 1.42f}, {0.26f, 1.58f}, {0.0f, 1.62f}},
        16, paints.body);
    // A belt and a pale chest badge break the block of colour.
    kit.Lathe({{0.47f, 0.74f}, {0.49f, 0.8f}, {0.49f, 0.86f}, {0.47f, 0.9f}}, 16, paints.limb);
    // The badge is centred near the barrel's surface, so about half of the ball is sunk in and the
    // rest reads as a button.
    kit.Sphere({0.0f, 1.18f, 0.43f}, 0.11f, paints.shoe, 10);
    return kit.Build();
}

// What the head wears, in the head's frame (the face looks along +Z, the crown is at 0.82).
void AddHeadgear(MeshKit& kit, Headgear gear, const Paints& paints) {
    switch (gear) {
    case Headgear::Cap:
        // The rim radius of 0.44 at height 0.6 clears the head, which is about 0.37 wide there, so
        // no skin pokes through.
        kit.Lathe({{0.0f, 0.93f}, {0.22f, 0.9f}, {0.38f, 0.78f}, {0.44f, 0.6f}, {0.0f, 0.6f}}, 16, paints.gear);
        kit.Box({0.0f, 0.64f, 0.44f}, {0.5f, 0.05f, 0.26f}, paints.limb);
        break;
    case Headgear::WideHat:
        kit.Lathe({{0.0f, 0.62f}, {0.7f, 0.62f}, {0.72f, 0.66f}, {0.3f, 0.7f}, {0.3f, 0.98f}, {0.0f, 1.0f}}, 16,
                  paints.gear);
        kit.Lathe({{0.31f, 0.7f}, {0.32f, 0.72f}, {0.32f, 0.78f}, {0.31f, 0.8f}}, 16, paints.limb);
        break;
    case Headgear::Headband:
        kit.Lathe({{0.4f, 0.62f}, {0.43f, 0.65f}, {0.43f, 0.73f}, {0.4f, 0.76f}}, 16, paints.gear);
        kit.Beam({0.0f, 0.68f, -0.42f}, {0.14f, 0.5f, -0.6f}, 0.06f, paints.gear);
        break;
    case Headgear::Helmet:
        kit.Lathe({{0.0f, 0.9f}, {0.28f, 0.86f}, {0.44f, 0.72f}, {0.47f, 0.56f}, {0.0f, 0.56f}}, 16, paints.gear);
        kit.Box({0.0f, 0.86f, 0.0f}, {0.08f, 0.08f, 0.7f}, paints.limb);
        break;
    case Headgear::Mask:
        kit.Lathe({{0.0f, 0.9f}, {0.26f, 0.86f}, {0.43f, 0.66f}, {0.44f, 0.58f}, {0.0f, 0.58f}}, 16, paints.body);
        // The band over the mouth ends at 0.4, just where the eyes begin (centre 0.47 less radius
        // 0.07), so it hides the smile and leaves the eyes free.
        kit.Lathe({{0.41f, 0.2f}, {0.44f, 0.24f}, {0.44f, 0.36f}, {0.41f, 0.4f}}, 16, paints.limb);
        kit.Beam({0.0f, 0.62f, -0.42f}, {-0.16f, 0.42f, -0.62f}, 0.07f, paints.gear);
        break;
    case Headgear::Dome:
        // A collar and a glass ring round the face, with a small aerial.
        kit.Lathe({{0.3f, -0.02f}, {0.46f, 0.02f}, {0.48f, 0.1f}, {0.3f, 0.12f}}, 16, paints.limb);
        // Turned 90 degrees about X so that the ring stands upright and frames the face instead of
        // lying flat like a halo.
        kit.At(Vector3(0.0f, 0.42f, 0.0f), Quat::Euler(90.0f, 0.0f, 0.0f)).Torus(0.47f, 0.05f, paints.gear, 18, 8);
        // At stays in force for later shapes; without this reset the aerial would be placed in the
        // ring's turned frame.
        kit.At(glm::mat4(1.0f));
        kit.Beam({0.25f, 0.7f, 0.0f}, {0.3f, 1.0f, 0.0f}, 0.03f, paints.limb);
        kit.Sphere({0.3f, 1.02f, 0.0f}, 0.05f, paints.gear, 8);
        break;
    case Headgear::Antenna:
        kit.Box({0.0f, 0.8f, 0.0f}, {0.5f, 0.12f, 0.5f}, paints.body);
        kit.Beam({0.0f, 0.86f, 0.0f}, {0.0f, 1.18f, 0.0f}, 0.04f, paints.limb);
        kit.Sphere({0.0f, 1.2f, 0.0f}, 0.07f, paints.gear, 8);
        for (const float side : {-1.0f, 1.0f}) {
            kit.Box({0.43f * side, 0.42f, 0.0f}, {0.1f, 0.18f, 0.18f}, paints.limb);
        }
        break;
    case Headgear::Crown:
        kit.Lathe({{0.3f, 0.72f}, {0.33f, 0.74f}, {0.33f, 0.86f}, {0.3f, 0.88f}}, 12, paints.gear);
        for (int i = 0; i < 5; ++i) {
            // Five points, 72 degrees apart, starting at the front. For i = 1 the foot is at about
            // (0.29, 0.86, 0.10), on the band's upper edge, and its ball sits 0.16 higher.
            const float angle = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / 5.0f;
            const Vector3 foot(std::sin(angle) * 0.31f, 0.86f, std::cos(angle) * 0.31f);
            kit.Beam(foot, foot + Vector3(0.0f, 0.14f, 0.0f), 0.07f, paints.gear);
            kit.Sphere(foot + Vector3(0.0f, 0.16f, 0.0f), 0.04f, paints.shoe, 6);
        }
        break;
    }
}

std::shared_ptr<const Mesh> Head(const Paints& paints, Headgear gear) {
    const Color skin = Look::ColorOf("avatar.skin");
    const Color eye = Look::ColorOf("avatar.eye");
    const Color cheek = Look::ColorOf("avatar.cheek");
    // Centred 0.4 above the neck pivot; the face looks along +Z.
    MeshKit kit;
    kit.Sphere({0.0f, 0.4f, 0.0f}, 0.42f, skin, 18);
    for (const float side : {-1.0f, 1.0f}) {
        kit.Sphere({0.15f * side, 0.47f, 0.37f}, 0.07f, eye, 10);
        // The glint is shifted inwards and up from the eye's centre and far enough forward to
        // break the eye's surface; further back it would vanish inside.
        kit.Sphere({0.13f * side, 0.5f, 0.42f}, 0.022f, Look::ColorOf("white"), 6);
        kit.Sphere({0.25f * side, 0.33f, 0.32f}, 0.06f, cheek, 8);
    }
    // A flattened smile under the eyes.
    kit.At(Vector3(0.0f, 0.29f, 0.39f), Quaternion(1, 0, 0, 0), Vector3(1.6f, 0.5f, 0.6f))
        .Sphere(Vector3(0.0f), 0.06f, eye, 8)
        .At(glm::mat4(1.0f));
    // Headgear is given in the head's frame, so the smile's stretched frame must have been reset
    // before this call.
    AddHeadgear(kit, gear, paints);
    return kit.Build();
}

// Hangs down from the pivot: sleeve then a round hand.
std::shared_ptr<const Mesh> Arm(const Paints& paints) {
    MeshKit kit;
    kit.Lathe({{0.0f, -0.5f}, {0.13f, -0.46f}, {0.15f, -0.2f}, {0.15f, -0.02f}, {0.12f, 0.07f}, {0.0f, 0.12f}}, 10,
              paints.body);
    // The hand's centre is at -0.6 and its radius 0.15, so it swallows the sleeve's end at -0.5
    // and also encloses the hand pivot at -0.68.
    kit.Sphere({0.0f, -kArmLength + 0.08f, 0.0f}, 0.15f, Look::ColorOf("avatar.skin"), 10);
    return kit.Build();
}

// Hangs down from the hip: trouser leg then a shoe pointing forward.
std::shared_ptr<const Mesh> Leg(const Paints& paints) {
    MeshKit kit;
    kit.Lathe({{0.0f, -0.5f}, {0.15f, -0.48f}, {0.17f, -0.2f}, {0.17f, 0.02f}, {0.0f, 0.08f}}, 10, paints.limb);
    // The sole is at -0.55 - 0.07 = -0.62, exactly kHipHeight below the pivot, which puts the feet
    // on the root's y = 0. Change the two together.
    kit.Box({0.0f, -0.55f, 0.06f}, {0.28f, 0.14f, 0.42f}, paints.shoe);
    return kit.Build();
}

// The returned reference stays valid as more looks are added, because a std::map does not move its
// entries. Colours and shape are both in the key, so two shapes in one colour set get separate
// entries.
const Meshes& Shared(const AvatarStyle& style) {
    static std::map<std::pair<std::string, std::string>, Meshes> looks;
    const auto key = std::make_pair(style.colours, style.shape);
    auto found = looks.find(key);
    if (found == looks.end()) {
        const Paints paints = PaintsOf(style.colours);
        // Meshes are built only on a miss. An unknown shape is stored under its own name too, so
        // its error is logged once per colour set and not at each change of look.
        found =
            looks.emplace(key, Meshes{Body(paints), Head(paints, HeadgearOf(style.shape)), Arm(paints), Leg(paints)})
                .first;
    }
    return found->second;
}

// A null part, or one without a mesh filter, is left as it is, so a partly filled AvatarParts can
// be dressed.
void SetMesh(Transform* part, std::shared_ptr<const Mesh> mesh) {
    if (MeshFilter* filter = part ? part->gameObject().GetComponent<MeshFilter>() : nullptr) {
        filter->SetMesh(std::move(mesh));
    }
}

// Each mesh has its joint at its own origin, so placing the object at the joint is enough for a
// rotation to swing the limb from there.
Transform* Pivot(const char* name, Transform& parent, const Vector3& at, std::shared_ptr<const Mesh> mesh) {
    return &ModelObject::Create(name, std::move(mesh), kMaterial, &parent, at)->transform();
}
}  // namespace

AvatarParts Build(Transform& parent, const char* name) {
    const Meshes& meshes = Shared(AvatarStyle{});
    AvatarParts parts;
    parts.root = GameObject::Create(name, &parent);
    Transform& root = parts.root->transform();
    parts.body = Pivot("Body", root, Vector3(0.0f), meshes.body);
    Transform& body = *parts.body;
    // The head and arms are children of the body and follow its lean and bob. The head's top lands
    // at 1.58 + 0.82 = 2.4.
    parts.head = Pivot("Head", body, {0.0f, 1.58f, 0.0f}, meshes.head);
    parts.armLeft = Pivot("Arm L", body, {-0.55f, kShoulderHeight, 0.0f}, meshes.arm);
    parts.armRight = Pivot("Arm R", body, {0.55f, kShoulderHeight, 0.0f}, meshes.arm);
    // Legs hang from the root and not the body, so leaning the body neither tilts them nor lifts
    // the feet.
    parts.legLeft = Pivot("Leg L", root, {-0.2f, kHipHeight, 0.0f}, meshes.leg);
    parts.legRight = Pivot("Leg R", root, {0.2f, kHipHeight, 0.0f}, meshes.leg);
    // The hands are bare transforms without a mesh; as children of the arms they follow each
    // swing, and Dress has nothing to change on them.
    parts.handLeft = &GameObject::Create("Hand L", parts.armLeft)->transform();
    parts.handLeft->SetLocalPosition({0.0f, -kArmLength, 0.0f});
    parts.handRight = &GameObject::Create("Hand R", parts.armRight)->transform();
    parts.handRight->SetLocalPosition({0.0f, -kArmLength, 0.0f});
    return parts;
}

void Dress(const AvatarParts& parts, const AvatarStyle& style) {
    const Meshes& meshes = Shared(style);
    SetMesh(parts.body, meshes.body);
    SetMesh(parts.head, meshes.head);
    SetMesh(parts.armLeft, meshes.arm);
    SetMesh(parts.armRight, meshes.arm);
    SetMesh(parts.legLeft, meshes.leg);
    SetMesh(parts.legRight, meshes.leg);
}
}  // namespace AvatarModel
