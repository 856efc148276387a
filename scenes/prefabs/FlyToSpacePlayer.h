#pragma once
// The fly-to-space player: the player rig with the booster run, the launch, the fast fall, the stand and their
// state graph, and a rocket pack on the rig's avatar.

#include "scenes/prefabs/PlayerRig.h"

class ClimbFall;
class FlyToSpaceStateMachineInitializer;
class SpaceJump;
class SpaceRun;
class SpaceStand;
class Transform;

struct FlyToSpacePlayerSettings {
    // Drive, name, start and camera reference; its default states are replaced by this mode's.
    PlayerRigSettings rig;
    // Upward speed of the launch.
    float jumpUpSpeed = 80.0f;
    // Seconds the avatar stands after landing before it is put back.
    float respawnTime = 2.0f;
    // Where the avatar is put back (scene).
    Transform* respawnPoint = nullptr;
};

// What Build made; the pointers are the object's components.
struct FlyToSpacePlayer {
    static FlyToSpacePlayer Build(const FlyToSpacePlayerSettings& settings = {});

    PlayerRig rig;
    SpaceRun* run = nullptr;
    SpaceJump* launch = nullptr;
    ClimbFall* fall = nullptr;
    SpaceStand* stand = nullptr;
    FlyToSpaceStateMachineInitializer* graph = nullptr;
};
