#pragma once
// The slide minigame: a long slope to climb toward -X with a stamina bar, and a giant slide beside it back down
// toward +X. The height climbed is paid out in coins when the slide ends; the cup waits at the top.

#include "engine/math/Math.h"

namespace Slide {
// As the minigame registry names the scene: skytruss --scene Slide.
inline constexpr const char* kSceneName = "Slide";

// The ground is the plane at height 0. The slope rises at 30 degrees from its foot at the origin toward -X.
inline constexpr float kTopHeight = 60.0f;
inline constexpr Vector3 kClimbStart{0.0f, 0.0f, 0.0f};
inline constexpr Vector3 kClimbEnd{-103.92305f, kTopHeight, 0.0f};
// Where a walk into the climb volume puts the climber.
inline constexpr Vector3 kStartClimbPoint{0.0f, 0.05f, 0.0f};
// The slide runs beside the slope, from the top platform down toward +X, at the same angle.
inline constexpr Vector3 kSlideStart{-110.0f, kTopHeight, 5.0f};
inline constexpr Vector3 kSlideEnd{-6.07695f, 0.0f, 5.0f};
// The slider comes to rest at this height, the ground, as soon as it reaches it: at the slide's foot, where the
// landing pad lies.
inline constexpr Vector3 kLandPoint{-4.5f, 0.0f, 5.0f};
inline constexpr Vector3 kPlayerStart{8.0f, 0.0f, 0.0f};

inline constexpr float kBaseClimbSpeed = 10.0f;
// Seconds of climbing: at the base speed a fresh climb tires two thirds of the way up, so reaching the top takes
// faster floaties, the stamina ad or a long crawl.
inline constexpr float kMaxStamina = 8.0f;
// Height that earns one coin at map multiplier 1.
inline constexpr float kHeightPerCoin = 10.0f;

// The scene's objects, by name, for tests.
inline constexpr const char* kSlideDataName = "Slide Data";
inline constexpr const char* kClimbVolumeName = "Start Climb Volume";
inline constexpr const char* kSlideVolumeName = "Start Slide Volume";
inline constexpr const char* kSlideButtonName = "Slide Button";
inline constexpr const char* kStaminaBarName = "Stamina Bar";
inline constexpr const char* kCupName = "Cup";

void Build();
}  // namespace Slide
