#pragma once
// The fly-to-space minigame: a runway with two boosters. The first starts a run, the second launches the avatar
// toward the sky; the height reached is paid out in coins when it lands, and it walks again from the start.

#include "engine/math/Math.h"

namespace FlyToSpace {
// As the minigame registry names the scene: skytruss --scene FlyToSpace.
inline constexpr const char* kSceneName = "FlyToSpace";

// The ground is the plane at height 0; the runway runs along +Z from the start.
inline constexpr Vector3 kPlayerStart{0.0f, 0.0f, 0.0f};
inline constexpr Vector3 kRespawnPoint{0.0f, 0.0f, -2.0f};
inline constexpr Vector3 kFirstBooster{0.0f, 1.0f, 6.0f};
inline constexpr Vector3 kSecondBooster{0.0f, 1.0f, 20.0f};
inline constexpr float kRunwayLength = 80.0f;

// Upward launch speed: the flight tops out near 80 x 80 / 20 = 320 units up.
inline constexpr float kJumpUpSpeed = 80.0f;
inline constexpr float kRespawnTime = 2.0f;
// Height that earns one coin.
inline constexpr float kHeightPerCoin = 10.0f;
// The sky keeps its clouds up to here, above the highest flight.
inline constexpr float kSkyHeight = 400.0f;

// The scene's objects, by name, for tests.
inline constexpr const char* kFirstBoosterName = "Booster 1";
inline constexpr const char* kSecondBoosterName = "Booster 2";
inline constexpr const char* kRespawnPointName = "Respawn Point";
inline constexpr const char* kSpaceWalletName = "Space Wallet";

void Build();
}  // namespace FlyToSpace
