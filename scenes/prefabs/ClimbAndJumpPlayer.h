#pragma once
// The climb-and-jump player: the player rig with the truss climb, the jump-off, the fast fall and their state
// graph, the rig's avatar with body trails and the lightning trails of the climb speed.

#include "scenes/prefabs/PlayerRig.h"

#include <vector>

class BodyTrailAddon;
class ClimbFall;
class ClimbJump;
class GameObject;
class SimpleTrussClimb;
class TrailRenderer;
class VezezIvuDidoStateMachineInitializer;

struct ClimbAndJumpPlayerSettings {
    // Drive, name, start, truss layer and camera reference; its default states are replaced by this mode's.
    PlayerRigSettings rig;
    float baseClimbSpeed = 10.0f;
    float climbSpeed = 10.0f;
    // Seconds of full-stick climbing before the player must rest.
    float maxStamina = 20.0f;
    // Lightning trails, one per speed decade from 10 up.
    int lightningTrails = 3;
};

// What Build made; the pointers are the object's components and children.
struct ClimbAndJumpPlayer {
    static ClimbAndJumpPlayer Build(const ClimbAndJumpPlayerSettings& settings = {});

    PlayerRig rig;
    SimpleTrussClimb* climb = nullptr;
    ClimbFall* fall = nullptr;
    ClimbJump* jump = nullptr;
    VezezIvuDidoStateMachineInitializer* graph = nullptr;
    GameObject* lightningParent = nullptr;
    std::vector<GameObject*> lightningTrails;
    // The fall's trails on the body; they draw only during a fall.
    BodyTrailAddon* bodyTrails = nullptr;
};
