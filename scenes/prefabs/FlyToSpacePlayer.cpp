/*
 * Extends a player rig, built without its default states, into the fly-to-space avatar. Build adds
 * four state components to the rig's own object and, if the rig settings ask for a state graph,
 * hands them to it along with the rig's controller and normal state. The states have to exist
 * before the graph is configured with their pointers.
 */
#include "scenes/prefabs/FlyToSpacePlayer.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/Initializer/FlyToSpaceStateMachineInitializer.h"
#include "game/States/ClimbFall.h"
#include "game/States/SpaceJump.h"
#include "game/States/SpaceRun.h"
#include "game/States/SpaceStand.h"
#include "scenes/prefabs/AvatarEffects.h"
#include "scenes/prefabs/models/ModelObject.h"
#include "scenes/prefabs/models/PropModels.h"
#include "utilities/Look/Look.h"

namespace {
// The rocket pack on the avatar's back, its flame trailing below it; it leans with the body.
void AddRocketPack(const AvatarParts& avatar) {
    GameObject* pack =
        ModelObject::Create("Rocket Pack", PropModels::Booster(), "prop", avatar.body, {0.0f, 0.35f, -0.72f});
    AvatarEffects::AddTrail(*pack, Look::ColorOf("booster.flame"), 0.4f, 0.5f);
}
}  // namespace

FlyToSpacePlayer FlyToSpacePlayer::Build(const FlyToSpacePlayerSettings& settings) {
    const World::BuildScope scope;
    // Works on a copy because the caller's settings are const, and the default states go off
    // whatever the caller chose.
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
    // Without the graph the states are still added, and player.graph stays null.
    if (settings.rig.withStateGraph) {
        player.graph = object.AddComponent<FlyToSpaceStateMachineInitializer>();
        player.graph->Configure(player.rig.controller, player.rig.normal, player.fall, player.launch, player.run,
                                player.stand);
    }
    // A rig without an avatar has no body to carry the pack, so it is skipped.
    if (player.rig.avatar.root) {
        AddRocketPack(player.rig.avatar);
    }
    return player;
}
