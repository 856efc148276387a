#include "scenes/prefabs/FlyToSpacePlayer.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Primitives.h"
#include "engine/render/TrailRenderer.h"
#include "game/Initializer/FlyToSpaceStateMachineInitializer.h"
#include "game/States/ClimbFall.h"
#include "game/States/SpaceJump.h"
#include "game/States/SpaceRun.h"
#include "game/States/SpaceStand.h"

namespace {
constexpr Color kSkinColor{1.0f, 0.80f, 0.62f, 1.0f};
constexpr Color kEyeColor{0.08f, 0.08f, 0.10f, 1.0f};
constexpr Color kJetpackColor{0.85f, 0.85f, 0.90f, 1.0f};
constexpr Color kFlameColor{1.0f, 0.55f, 0.15f, 1.0f};

GameObject* Part(PrimitiveType type, const char* name, const Color& color, Transform& parent, const Vector3& at,
                 const Vector3& scale) {
    GameObject* part = CreatePrimitive(type, name, color, &parent);
    part->transform().SetLocalPosition(at);
    part->transform().SetLocalScale(scale);
    return part;
}

// The rig's capsule is the body; a head, eyes and a little jetpack with a flame trail make it a space flyer.
void DressAvatar(Transform& root) {
    Part(PrimitiveType::Sphere, "Head", kSkinColor, root, {0.0f, 2.25f, 0.0f}, Vector3(0.8f));
    Part(PrimitiveType::Sphere, "Eye L", kEyeColor, root, {-0.15f, 2.35f, 0.35f}, Vector3(0.12f));
    Part(PrimitiveType::Sphere, "Eye R", kEyeColor, root, {0.15f, 2.35f, 0.35f}, Vector3(0.12f));
    GameObject* pack =
        Part(PrimitiveType::Box, "Jetpack", kJetpackColor, root, {0.0f, 1.3f, -0.6f}, {0.6f, 0.8f, 0.3f});
    auto* flame = pack->AddComponent<TrailRenderer>();
    flame->time = 0.5f;
    flame->startWidth = 0.4f;
    flame->startColor = kFlameColor;
    flame->endColor = kFlameColor.WithAlpha(0.0f);
}
}  // namespace

FlyToSpacePlayer FlyToSpacePlayer::Build(const FlyToSpacePlayerSettings& settings) {
    const World::BuildScope scope;
    PlayerRigSettings rigSettings = settings.rig;
    rigSettings.withDefaultStates = false;
    FlyToSpacePlayer player;
    player.rig = PlayerRig::Build(rigSettings);
    GameObject& object = *player.rig.object;

    player.run = object.AddComponent<SpaceRun>();
    player.launch = object.AddComponent<SpaceJump>();
    player.launch->m_jumpUpSpeed = settings.jumpUpSpeed;
    player.fall = object.AddComponent<ClimbFall>();
    player.stand = object.AddComponent<SpaceStand>();
    player.stand->m_respawnTime = settings.respawnTime;
    player.stand->m_respawnPoint = settings.respawnPoint;
    if (settings.rig.withStateGraph) {
        player.graph = object.AddComponent<FlyToSpaceStateMachineInitializer>();
        player.graph->Configure(player.rig.controller, player.rig.normal, player.fall, player.launch, player.run,
                                player.stand);
    }
    if (settings.rig.drive == PlayerRigDrive::Player) {
        GameObject* avatar = GameObject::Create("Avatar", &object.transform());
        DressAvatar(avatar->transform());
    }
    return player;
}
