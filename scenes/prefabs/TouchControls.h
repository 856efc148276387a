#pragma once
// The on-screen controls of a playable scene: the camera touch area, the floating joystick and the jump
// button, driving the player's brain.

#include "engine/math/Math.h"

class GameObject;
class PlayerKuboBrain;
class TarvoJoystick;

struct TouchControlsSettings {
    // In the 720 x 1280 reference canvas from the bottom-left corner.
    Vector2 joystickRestPosition{180.0f, 260.0f};
    Vector2 jumpButtonPosition{590.0f, 220.0f};
    // The minigames turn their camera through the game's own touch controller, the character demos through the
    // package's.
    bool gameCameraTouch = false;
};

// What Build made.
struct TouchControls {
    static TouchControls Build(PlayerKuboBrain& brain, const TouchControlsSettings& settings = {});

    GameObject* canvas = nullptr;
    GameObject* touchArea = nullptr;
    TarvoJoystick* joystick = nullptr;
    GameObject* jumpButton = nullptr;
};
