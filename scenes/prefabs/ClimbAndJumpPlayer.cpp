#include "scenes/prefabs/ClimbAndJumpPlayer.h"

#include "character/StateMachine/KuboStateController.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/TrailRenderer.h"
#include "game/Addons/BodyTrailAddon.h"
#include "game/Initializer/VezezIvuDidoStateMachineInitializer.h"
#include "game/States/ClimbFall.h"
#include "game/States/ClimbJump.h"
#include "game/States/SimpleTrussClimb.h"
#include "utilities/Look/Look.h"

#include <algorithm>
#include <iterator>
#include <string>

namespace {
// Blue, violet, then gold for the higher decades.
constexpr const char* kLightningColors[] = {"effect.lightning.1", "effect.lightning.2", "effect.lightning.3"};

TrailRenderer* AddTrail(GameObject& holder, const Color& color, float width, float seconds) {
    auto* trail = holder.AddComponent<TrailRenderer>();
    trail->time = seconds;
    trail->startWidth = width;
    trail->startColor = color;
    trail->endColor = color.WithAlpha(0.0f);
    return trail;
}

// The fall draws white streaks from both hands.
void AddHandTrails(const AvatarParts& avatar) {
    for (Transform* hand : {avatar.handLeft, avatar.handRight}) {
        AddTrail(hand->gameObject(), Look::ColorOf("effect.fallTrail"), 0.18f, 0.6f)->SetEmitting(false);
    }
}

void AddLightning(ClimbAndJumpPlayer& player, const ClimbAndJumpPlayerSettings& settings, Transform& root) {
    player.lightningParent = GameObject::Create("Lightning", &root);
    player.lightningParent->transform().SetLocalPosition({0.0f, 1.0f, 0.0f});
    const int colours = static_cast<int>(std::size(kLightningColors));
    for (int decade = 0; decade < settings.lightningTrails; ++decade) {
        GameObject* bolt =
            GameObject::Create("Lightning " + std::to_string(decade + 1), &player.lightningParent->transform());
        AddTrail(*bolt, Look::ColorOf(kLightningColors[std::min(decade, colours - 1)]), 0.35f + 0.15f * decade, 0.4f);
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
    GameObject* avatar = player.rig.avatar.root;
    if (avatar) {
        AddHandTrails(player.rig.avatar);
        AddLightning(player, settings, object.transform());
    } else {
        avatar = GameObject::Create("Avatar", &object.transform());
    }
    player.bodyTrails = avatar->AddComponent<BodyTrailAddon>();
    player.bodyTrails->Setup();
    player.bodyTrails->m_climbFallScript = player.fall;
    return player;
}
