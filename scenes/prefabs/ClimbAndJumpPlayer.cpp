/*
 * Builds the climbing player on top of the common rig. Build makes the rig without its default
 * states, adds the climb, fall and jump, links them with a state graph if the settings ask for
 * one, and then adds the trails. That order matters, because the graph and the trails are handed
 * states made before them.
 */
#include "scenes/prefabs/ClimbAndJumpPlayer.h"

#include "character/StateMachine/KuboStateController.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "game/Addons/BodyTrailAddon.h"
#include "game/Initializer/VezezIvuDidoStateMachineInitializer.h"
#include "game/States/ClimbFall.h"
#include "game/States/ClimbJump.h"
#include "game/States/SimpleTrussClimb.h"
#include "scenes/prefabs/AvatarEffects.h"

ClimbAndJumpPlayer ClimbAndJumpPlayer::Build(const ClimbAndJumpPlayerSettings& settings) {
    const World::BuildScope scope;
    PlayerRigSettings rigSettings = settings.rig;
    // Changed on a copy, as the caller's settings are const.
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
    // Without the graph the three states are still added, and player.graph stays null.
    if (settings.rig.withStateGraph) {
        player.graph = object.AddComponent<VezezIvuDidoStateMachineInitializer>();
        player.graph->Configure(player.rig.controller, player.rig.normal, player.climb, player.fall, player.jump);
    }

    const AvatarEffects::Climber climber = AvatarEffects::DressClimber(
        player.rig, settings.lightningTrails, player.climb->m_lightningParent, player.climb->m_lightningTrails);
    player.lightningParent = climber.lightning.parent;
    player.lightningTrails = climber.lightning.bolts;
    // Set even for a rig without an avatar, so the body trails have an object to go on.
    GameObject* avatar = climber.avatar;
    player.bodyTrails = avatar->AddComponent<BodyTrailAddon>();
    player.bodyTrails->Setup();
    player.bodyTrails->m_climbFallScript = player.fall;
    return player;
}
