#pragma once
// A small test scene for the desktop window: a ground, a few boxes, a capsule that walks with WASD and
// turns with mouse or touch drags, and a button whose label counts clicks.

#include "engine/math/Math.h"

#include <string>

namespace Sandbox {
inline constexpr const char* kSceneName = "Sandbox";

// Where the pieces stand, for tests that look at them.
inline constexpr Color kGroundColor{0.33f, 0.62f, 0.30f, 1.0f};
inline constexpr Color kBoxColor{0.85f, 0.18f, 0.15f, 1.0f};
inline constexpr Color kCapsuleColor{0.20f, 0.40f, 0.90f, 1.0f};
inline constexpr Color kLabelColor{1.0f, 0.92f, 0.10f, 1.0f};
inline constexpr Color kButtonColor{0.10f, 0.16f, 0.40f, 1.0f};
// The button, in the 720 x 1280 reference canvas from the top-left.
inline constexpr Vector2 kButtonPosition{160.0f, 1040.0f};
inline constexpr Vector2 kButtonSize{400.0f, 130.0f};
inline constexpr Vector3 kPlayerStart{-2.0f, 0.0f, -3.0f};
// Walking speed (units per second) and turning (degrees per unit of "Mouse X").
inline constexpr float kWalkSpeed = 4.0f;
inline constexpr float kTurnRate = 3.0f;

// The label text for a number of clicks.
std::string ClickLabel(int clicks);

void Build();
}  // namespace Sandbox
