/*
 * Assembles a character on one GameObject: motor, animator, brain, movement states and the
 * controller that runs them. The drive setting picks the motor and brain, and only the player
 * drive adds an avatar and a shadow. Parts are created in the order in which later ones need them:
 * the states come before the controller that starts in one, and before the graph that links them.
 */
#include "scenes/prefabs/PlayerRig.h"

#include "character/DeathAndRespawn/DeathState.h"
#include "character/DeathAndRespawn/KuboDeathComponent.h"
#include "character/Inputs/KuboBrain.h"
#include "character/Inputs/PlayerKuboBrain.h"
#include "character/StateMachine/KuboStateController.h"
#include "character/StateMachine/StateMachineInitializer.h"
#include "character/StateMachine/States/NormalMovement.h"
#include "character/StateMachine/States/TrussClimbing.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/World.h"
#include "engine/physics/KinematicCharacterMotor.h"
#include "engine/physics/ScriptedCharacterMotor.h"
#include "engine/render/BlobShadow.h"
#include "scenes/prefabs/models/AvatarPose.h"

namespace {
ICharacterMotor* AddMotor(GameObject& player, PlayerRigDrive drive) {
    if (drive == PlayerRigDrive::Scripted) {
        return player.AddComponent<ScriptedCharacterMotor>();
    }
    auto* motor = player.AddComponent<KinematicCharacterMotor>();
    // Radius 0.5, height 2 and a centre 1 unit up: the centre is half the height, so the capsule's
    // bottom lies at the object's position. Changing the height means changing the centre too, or
    // the avatar's feet leave the ground.
    motor->SetCapsuleDimensions(0.5f, 2.0f, 1.0f);
    return motor;
}

KuboBrain* AddBrain(GameObject& player, PlayerRigDrive drive) {
    if (drive == PlayerRigDrive::Scripted) {
        return player.AddComponent<KuboBrain>();
    }
    return player.AddComponent<PlayerKuboBrain>();
}
}  // namespace

PlayerRig PlayerRig::Build(const PlayerRigSettings& settings) {
    // Every part is configured before any of them wakes, wherever the rig is built.
    const World::BuildScope scope;
    PlayerRig rig;
    rig.object = GameObject::Create(settings.name);
    rig.object->transform().SetPosition(settings.position);
    rig.motor = AddMotor(*rig.object, settings.drive);
    rig.animator = rig.object->AddComponent<Animator>();
    if (settings.drive == PlayerRigDrive::Player) {
        // The motor's position is the capsule's foot, where the avatar stands.
        rig.avatar = AvatarModel::Build(rig.object->transform());
        rig.avatar.root->AddComponent<AvatarPose>()->Setup(rig.avatar, rig.animator);
        rig.object->AddComponent<BlobShadow>();
    }
    rig.brain = AddBrain(*rig.object, settings.drive);
    rig.brain->SetExternalRotationReference(settings.rotationReference);

    rig.normal = rig.object->AddComponent<NormalMovement>();
    // Without the default states the rig has walking only; its climbing and death pointers are not
    // assigned, so callers have to check them.
    if (settings.withDefaultStates) {
        rig.climbing = rig.object->AddComponent<TrussClimbing>();
        rig.climbing->m_climbSpeed = settings.climbSpeed;
        rig.climbing->m_verticalAcceleration = settings.climbAcceleration;
        rig.death = rig.object->AddComponent<DeathState>();
        rig.death->m_respawnTime = settings.respawnTime;
    }

    rig.controller = rig.object->AddComponent<KuboStateController>();
    rig.controller->SetBrain(rig.brain);
    rig.controller->SetInitialState(rig.normal);
    // A reference, not a copy: what is set here is written into the controller's own blackboard.
    KuboStateBlackboard& board = rig.controller->blackboard();
    board.Motor = rig.motor;
    board.Animator = rig.animator;
    board.m_trussLayer = LayerMask::FromLayer(settings.trussLayer);

    // The graph links walking with climbing and death, so asking for it without the default states
    // adds nothing.
    if (settings.withStateGraph && settings.withDefaultStates) {
        rig.graph = rig.object->AddComponent<StateMachineInitializer>();
        rig.graph->Configure(rig.controller, rig.normal, rig.climbing, rig.death);
    }
    // Added only where a DeathState was made above, and only for the player drive; a scripted
    // character goes without it.
    if (settings.drive == PlayerRigDrive::Player && settings.withDefaultStates) {
        rig.object->AddComponent<KuboDeathComponent>();
    }
    return rig;
}
