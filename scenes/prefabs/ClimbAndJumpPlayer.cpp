#include "scenes/prefabs/ClimbAndJumpPlayer.h"

#include "character/StateMachine/KuboStateController.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Primitives.h"
#include "engine/render/TrailRenderer.h"
#include "game/Addons/BodyTrailAddon.h"
#include "game/Initializer/VezezIvuDidoStateMachineInitializer.h"
#include "game/States/ClimbFall.h"
#include "game/States/ClimbJump.h"
#include "game/States/SimpleTrussClimb.h"

#include <algorithm>
#include <iterator>
#include <string>

namespace {
constexpr Color kSkinColor{1.0f, 0.80f, 0.62f, 1.0f};
constexpr Color kLimbColor{0.14f, 0.28f, 0.70f, 1.0f};
constexpr Color kEyeColor{0.08f, 0.08f, 0.10f, 1.0f};
constexpr Color kBodyTrailColor{1.0f, 1.0f, 1.0f, 0.85f};
// Blue, violet, then gold for the higher decades.
constexpr Color kLightningColors[] = {
    {0.35f, 0.80f, 1.0f, 1.0f}, {0.75f, 0.40f, 1.0f, 1.0f}, {1.0f, 0.82f, 0.20f, 1.0f}};

GameObject* Part(PrimitiveType type, const char* name, const Color& color, Transform& parent, const Vector3& at,
                 const Vector3& scale) {
    GameObject* part = CreatePrimitive(type, name, color, &parent);
    part->transform().SetLocalPosition(at);
    part->transform().SetLocalScale(scale);
    return part;
}

TrailRenderer* AddTrail(GameObject& holder, const Color& color, float width, float seconds) {
    auto* trail = holder.AddComponent<TrailRenderer>();
    trail->time = seconds;
    trail->startWidth = width;
    trail->startColor = color;
    trail->endColor = color.WithAlpha(0.0f);
    return trail;
}

// The rig's capsule is the torso; a head, eyes, arms and legs make it read as a little climber.
void DressAvatar(Transform& root) {
    Part(PrimitiveType::Sphere, "Head", kSkinColor, root, {0.0f, 2.25f, 0.0f}, Vector3(0.8f));
    Part(PrimitiveType::Sphere, "Eye L", kEyeColor, root, {-0.15f, 2.35f, 0.35f}, Vector3(0.12f));
    Part(PrimitiveType::Sphere, "Eye R", kEyeColor, root, {0.15f, 2.35f, 0.35f}, Vector3(0.12f));
    for (const float side : {-1.0f, 1.0f}) {
        const bool left = side < 0.0f;
        Part(PrimitiveType::Capsule, left ? "Arm L" : "Arm R", kLimbColor, root, {0.62f * side, 1.25f, 0.0f},
             {0.25f, 0.45f, 0.25f});
        GameObject* hand = Part(PrimitiveType::Sphere, left ? "Hand L" : "Hand R", kSkinColor, root,
                                {0.62f * side, 0.75f, 0.0f}, Vector3(0.25f));
        AddTrail(*hand, kBodyTrailColor, 0.18f, 0.6f)->SetEmitting(false);
        Part(PrimitiveType::Capsule, left ? "Leg L" : "Leg R", kLimbColor, root, {0.22f * side, 0.25f, 0.0f},
             {0.28f, 0.3f, 0.28f});
    }
}

void AddLightning(ClimbAndJumpPlayer& player, const ClimbAndJumpPlayerSettings& settings, Transform& root) {
    player.lightningParent = GameObject::Create("Lightning", &root);
    player.lightningParent->transform().SetLocalPosition({0.0f, 1.0f, 0.0f});
    const int colours = static_cast<int>(std::size(kLightningColors));
    for (int decade = 0; decade < settings.lightningTrails; ++decade) {
        GameObject* bolt =
            GameObject::Create("Lightning " + std::to_string(decade + 1), &player.lightningParent->transform());
        AddTrail(*bolt, kLightningColors[std::min(decade, colours - 1)], 0.35f + 0.15f * decade, 0.4f);
        bolt->SetActive(false);
        player.lightningTrails.push_back(bolt);
        player.climb->m_lightningTrails.emplace_back(bolt);
    }
    player.lightningParent->SetActive(false);
    player.climb->m_lightningParent = player.lightningParent;
}
}  // namespace

ClimbAndJumpPlayer ClimbAndJumpPlayer::Build(const ClimbAndJumpPlayerSettings& settings) {
    const World::BuildScope scope;
    PlayerRigSettings rigSettings = settings.rig;
    rigSettings.withDefaultStates = false;
    ClimbAndJumpPlayer player;
    player.rig = PlayerRig::Build(rigSettings);
    GameObject& object = *player.rig.object;

    player.climb = object.AddComponent<SimpleTrussClimb>();
    player.climb->m_baseClimbSpeed = settings.baseClimbSpeed;
    player.climb->m_climbSpeed = settings.climbSpeed;
    player.climb->m_maxStamina = settings.maxStamina;
    player.fall = object.AddComponent<ClimbFall>();
    player.jump = object.AddComponent<ClimbJump>();
    if (settings.rig.withStateGraph) {
        player.graph = object.AddComponent<VezezIvuDidoStateMachineInitializer>();
        player.graph->Configure(player.rig.controller, player.rig.normal, player.climb, player.fall, player.jump);
    }

    // The body trails sit apart from the lightning, so the fall's trail switch never touches the climb's.
    GameObject* avatar = GameObject::Create("Avatar", &object.transform());
    if (settings.rig.drive == PlayerRigDrive::Player) {
        DressAvatar(avatar->transform());
        AddLightning(player, settings, object.transform());
    }
    player.bodyTrails = avatar->AddComponent<BodyTrailAddon>();
    player.bodyTrails->Setup();
    player.bodyTrails->m_climbFallScript = player.fall;
    return player;
}
