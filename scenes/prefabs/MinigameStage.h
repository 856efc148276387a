#pragma once
// The set-up every minigame scene shares around its own course: the ground that shows and the one that
// collides, the main camera, the camera following the player, its footsteps and controls, and the cup.

#include "engine/math/Math.h"

#include <optional>

class GameObject;
class Transform;
struct MinigameHud;
struct PlayerRig;
struct TouchControls;

struct MinigameFraming {
    float distance = 14.0f;
    // How far above the player's feet the camera aims.
    float aimHeight = 3.0f;
    // Degrees the camera looks down (negative: up from below).
    float pitch = 0.0f;
    // The heading the camera starts at; none keeps the follow camera's own.
    std::optional<float> yaw;
    // The player's saved camera sensitivity applies.
    bool playerSensitivity = true;
};

struct MinigameStage {
    // The tiled ground `side` units square at height 0, over a thick box whose top at 0 carries the collision
    // `colliderSize` wide (x) and deep (z).
    static void BuildGround(float side, const Vector2& colliderSize);
    // The main camera at `position`, seeing out to `farClip`.
    static GameObject* BuildCamera(const Vector3& position, float farClip);
    // Makes `camera` follow `target` framed as asked.
    static void Follow(GameObject& camera, Transform& target, const MinigameFraming& framing);
    // The player's footsteps while it walks, and the on-screen controls steering it (a rig of the player drive).
    static void AddFootsteps(const PlayerRig& rig);
    static TouchControls BuildControls(const PlayerRig& rig);
    // The cup standing at `at` with its glow (its first child), paid into the HUD's cups when the player touches
    // it within `reach` of its middle; the scene adds the injector that arms it.
    static GameObject* BuildCup(const char* name, const Vector3& at, float reach, const MinigameHud& hud);
};
