#pragma once
// The climb-and-jump minigame: a tower of trusses from the ground to the sky. Climb it, jump off, and the
// height climbed is paid out in coins on landing; the cup waits at the top.

#include "engine/math/Math.h"

namespace ClimbAndJump {
// As the minigame registry names the scene: skytruss --scene ClimbAndJump.
inline constexpr const char* kSceneName = "ClimbAndJump";
// The same scene with the player already halfway up the tower, for pictures of the climb.
inline constexpr const char* kMidClimbSceneName = "ClimbAndJumpMidClimb";
inline constexpr float kMidClimbHeight = 60.0f;
// The same scene with the pet bag open on a few pets, for pictures of the bag.
inline constexpr const char* kPetBagSceneName = "ClimbAndJumpPetBag";
// The same scene with three pets equipped, following the player.
inline constexpr const char* kPetsSceneName = "ClimbAndJumpPets";
// Mid climb again, in a skin and a wing from the shops, for pictures of the player's look.
inline constexpr const char* kWingsSceneName = "ClimbAndJumpWings";
// The same scene with the skin shop open, for pictures of the shop.
inline constexpr const char* kSkinShopSceneName = "ClimbAndJumpSkinShop";
inline constexpr const char* kMapsSceneName = "ClimbAndJumpMaps";

inline constexpr int kTrussLayer = 9;
inline constexpr const char* kTrussLayerName = "Truss";

// The ground is the plane at height 0; the tower stands ahead of the start and tops out at 2170.
inline constexpr float kTowerTop = 2170.0f;
inline constexpr float kSegmentSpacing = 14.654f;
inline constexpr float kTowerWidth = 4.0f;
inline constexpr Vector3 kTowerBase{0.0f, 0.0f, 6.0f};
inline constexpr Vector3 kPlayerStart{0.0f, 0.0f, 0.0f};

inline constexpr float kBaseClimbSpeed = 10.0f;
inline constexpr float kMaxStamina = 20.0f;
// Height that earns one coin at map multiplier 1.
inline constexpr float kHeightPerCoin = 10.0f;
// How far the camera stands from the player on the ground, and pulled back while the player climbs the tower.
inline constexpr float kCameraDistance = 14.0f;
inline constexpr float kClimbCameraDistance = 22.0f;

// The scene's objects, by name, for tests.
inline constexpr const char* kTowerColliderName = "Truss Collider";
inline constexpr const char* kCupName = "Cup";
inline constexpr const char* kCoinCounterName = "Coin Counter";
inline constexpr const char* kGemCounterName = "Gem Counter";
inline constexpr const char* kCupCounterName = "Cup Counter";
inline constexpr const char* kJumpCoinsName = "Jump Coins";

struct Options {
    // The player's start height: 0 stands at the foot; above it the player hangs on the tower's face.
    float startHeight = 0.0f;
    bool samplePets = false;
    bool petBagOpen = false;
    // Opens the first egg stand on a pet's reveal.
    bool hatchReveal = false;
    // Worn for a picture whatever the save holds (catalogue indices; -1: the saved ones).
    int previewWing = -1;
    int previewSkin = -1;
    bool openSkinShop = false;
    // The map list is up at the start.
    bool openMaps = false;
};

void Build(const Options& options);
inline void Build() { Build(Options{}); }
inline void BuildMidClimb() { Build(Options{kMidClimbHeight}); }
inline void BuildPets() { Build(Options{.samplePets = true}); }
inline void BuildPetBag() { Build(Options{.samplePets = true, .petBagOpen = true}); }
inline constexpr const char* kHatchSceneName = "ClimbAndJumpHatch";
inline void BuildHatch() { Build(Options{.hatchReveal = true}); }
inline void BuildWings() { Build(Options{.startHeight = kMidClimbHeight, .previewWing = 9, .previewSkin = 3}); }
inline void BuildSkinShop() { Build(Options{.openSkinShop = true}); }
inline void BuildMaps() { Build(Options{.openMaps = true}); }
}  // namespace ClimbAndJump
