#pragma once
// The character package's own playground: ground, trusses, a kill zone and the on-screen controls.

#include "engine/math/Math.h"

namespace Playground {
// Lower case, as typed on the command line: skytruss --scene playground.
inline constexpr const char* kSceneName = "playground";
inline constexpr int kTrussLayer = 9;
inline constexpr const char* kTrussLayerName = "Truss";
inline constexpr float kRespawnTime = 2.0f;

// Where the pieces stand, for tests that walk the character through them.
inline constexpr Vector3 kPlayerStart{0.0f, 0.0f, 0.0f};
// A single truss straight ahead of the start, 4 units high.
inline constexpr Vector3 kTrussCenter{0.0f, 2.0f, 3.0f};
inline constexpr Vector3 kTrussSize{1.0f, 4.0f, 1.0f};
// A low wall to the left of the start and the first truss that kills on touch.
inline constexpr Vector3 kKillZoneCenter{-6.0f, 0.75f, 2.0f};
inline constexpr Vector3 kKillZoneSize{1.0f, 1.5f, 8.0f};

// Controls, in the 720 x 1280 reference canvas from the bottom-left corner.
inline constexpr Vector2 kJoystickRestPosition{180.0f, 260.0f};
inline constexpr Vector2 kJumpButtonPosition{590.0f, 220.0f};

void Build();
}  // namespace Playground
