#pragma once
// The player character, built in one place for every scene and test: motor, animator, brain, the
// three movement states, the state controller and the default state graph (or only the walking state, for
// modes that add their own).

#include "engine/math/Math.h"
#include "scenes/prefabs/models/AvatarModel.h"

class Animator;
class DeathState;
class GameObject;
class ICharacterMotor;
class KuboBrain;
class KuboStateController;
class NormalMovement;
class StateMachineInitializer;
class Transform;
class TrussClimbing;

enum class PlayerRigDrive {
    // A kinematic capsule with the avatar (posed by its animator) and a blob shadow, steered by the on-screen controls
    // and the keyboard;
    // a "Kill" touch ends it.
    Player,
    // The scripted test motor and a bare brain whose input the caller writes.
    Scripted,
};

struct PlayerRigSettings {
    static constexpr int kDefaultTrussLayer = 9;

    PlayerRigDrive drive = PlayerRigDrive::Player;
    const char* name = "Player";
    Vector3 position{0.0f};
    int trussLayer = kDefaultTrussLayer;
    float climbSpeed = 4.0f;
    float climbAcceleration = 20.0f;
    float respawnTime = 2.0f;
    // Off for tests that wire the transitions themselves.
    bool withStateGraph = true;
    // Off for modes that bring their own climb and graph: the rig then has only the walking state.
    bool withDefaultStates = true;
    // The brain moves relative to where this faces (the camera); null: the world axes.
    Transform* rotationReference = nullptr;
};

// What Build made. The pointers are the object's components: they live as long as the object does.
struct PlayerRig {
    static PlayerRig Build(const PlayerRigSettings& settings = {});

    GameObject* object = nullptr;
    ICharacterMotor* motor = nullptr;
    Animator* animator = nullptr;
    KuboBrain* brain = nullptr;
    NormalMovement* normal = nullptr;
    TrussClimbing* climbing = nullptr;  // null without the default states
    DeathState* death = nullptr;        // null without the default states
    KuboStateController* controller = nullptr;
    StateMachineInitializer* graph = nullptr;  // null without the state graph or the default states
    AvatarParts avatar;                        // empty for the scripted drive
};
