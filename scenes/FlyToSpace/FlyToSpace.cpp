#include "scenes/FlyToSpace/FlyToSpace.h"

#include "character/StateMachine/States/NormalMovement.h"
#include "engine/camera/Camera.h"
#include "engine/camera/FollowCamera.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Text.h"
#include "game/Addons/SpaceLandingReceiveAddon.h"
#include "game/FlyToSpace/SpaceBoosterSetter.h"
#include "game/Initializer/FlyToSpaceStateMachineInitializer.h"
#include "game/MoneyCalculation/HeightMoneyController.h"
#include "game/MoneyCalculation/MoneyReceiveAnimator.h"
#include "game/MoneyCalculation/MoneyUIView.h"
#include "game/MoneyCalculation/SpaceMoneyController.h"
#include "game/States/SpaceJump.h"
#include "scenes/prefabs/AvatarEffects.h"
#include "scenes/prefabs/EggStands.h"
#include "scenes/prefabs/FlyToSpacePlayer.h"
#include "scenes/prefabs/Maps.h"
#include "scenes/prefabs/MinigameHud.h"
#include "scenes/prefabs/MinigameStage.h"
#include "scenes/prefabs/PetBagPopup.h"
#include "scenes/prefabs/PlayerLook.h"
#include "scenes/prefabs/RewardPopups.h"
#include "scenes/prefabs/SettingsPopup.h"
#include "scenes/prefabs/ShopPopups.h"
#include "scenes/prefabs/TouchControls.h"
#include "scenes/prefabs/WorldZones.h"
#include "scenes/prefabs/models/ModelObject.h"
#include "scenes/prefabs/models/PropModels.h"
#include "scenes/prefabs/models/SceneLook.h"

#include <string>

namespace FlyToSpace {
namespace {

// Shared by the deck, the booster volumes, their pads and the rocket posts, so changing it moves
// them all together.
constexpr float kRunwayWidth = 6.0f;
// The runway's deck starts a little behind the start, so the player stands on it.
constexpr float kRunwayBehindStart = 5.0f;
// Wide enough that its far edge is lost in the fog.
constexpr float kGroundSide = 4000.0f;
// The highest cloud, at 400, lies between the two fog distances, so clouds fade with distance
// instead of ending at a hard edge.
constexpr float kFogStart = 60.0f;
constexpr float kFogEnd = 900.0f;
// A hair above the ground, so the two never fight for depth.
constexpr float kRunwayLift = 0.02f;

GameObject* Slab(const std::string& name, PrimitiveType shape, const char* paint, Transform* parent, const Vector3& at,
                 const Vector3& size) {
    // The paint is a colour name from the look table, not a colour value, and the size is built
    // into the mesh rather than set as a scale.
    return ModelObject::Create(name, PropModels::Painted(shape, size, paint), "scenery", parent, at);
}

// Clouds up the flight's column show how high the avatar is; they share one mesh.
void BuildClouds() {
    GameObject* clouds = GameObject::Create("Clouds");
    const auto puff = PropModels::Cloud("sky.cloud");
    int index = 0;
    // Ten clouds, at heights 40 to 400. Even ones go left and nearer, odd ones right and farther:
    // the first is at x -14, z 20 + 15 - 6 = 29, the second at x 14, z 41. That leaves the middle
    // of the column, where the avatar rises, open.
    for (float y = 40.0f; y <= kSkyHeight; y += 40.0f) {
        const float side = (index % 2 == 0) ? -1.0f : 1.0f;
        GameObject* cloud =
            ModelObject::Create("Cloud " + std::to_string(index++), puff, "scenery", &clouds->transform(),
                                {14.0f * side, y, kSecondBooster.z + 15.0f + 6.0f * side});
        cloud->transform().SetLocalScale({7.0f, 4.5f, 5.0f});
    }
}

void BuildRunway() {
    // The model is placed by its near end: 80 units of deck from z -5 reach z 75, well past the
    // second booster at z 20.
    ModelObject::Create("Runway", PropModels::Runway(kRunwayLength, kRunwayWidth), "scenery", nullptr,
                        {0.0f, kRunwayLift, -kRunwayBehindStart});
}

// A booster pad: a trigger volume facing +Z, the run's heading, with a bright strip across the runway and a
// rocket standing at each end of it.
void BuildBooster(const char* name, const Vector3& at) {
    GameObject* booster = GameObject::Create(name);
    booster->transform().SetPosition(at);
    auto* volume = booster->AddComponent<BoxCollider>();
    // As wide as the runway, so a runner who stays on the deck can't pass beside it. As a trigger
    // it reports the touch without stopping the runner.
    volume->SetSize({kRunwayWidth, 2.0f, 1.5f});
    volume->SetIsTrigger(true);
    booster->AddComponent<SpaceBoosterSetter>();
    // The children are placed relative to the booster, whose origin is 1 unit up. The deck is
    // therefore at 0.02 - 1 = -0.98 here, and the pad, 0.06 thick and centred 0.03 higher, rests
    // on it.
    const float floor = kRunwayLift - at.y;
    Slab(std::string(name) + " Pad", PrimitiveType::Box, "booster.pad", &booster->transform(),
         {0.0f, floor + 0.03f, 0.0f}, {kRunwayWidth, 0.06f, 1.5f});
    const auto rocket = PropModels::Booster();
    // The posts stand at x -3.6 and 3.6, which is 0.6 outside the deck's edges, clear of the
    // runner's path.
    for (const float side : {-1.0f, 1.0f}) {
        GameObject* post =
            ModelObject::Create(std::string(name) + (side < 0.0f ? " Rocket L" : " Rocket R"), rocket, "prop",
                                &booster->transform(), {side * (kRunwayWidth * 0.5f + 0.6f), floor + 0.55f, 0.0f});
        post->transform().SetLocalScale(Vector3(1.2f));
    }
}

// Must run before BuildPlayer, which keeps a pointer to the returned transform as the place to
// come back to.
Transform& BuildRespawnPoint() {
    GameObject* point = GameObject::Create(kRespawnPointName);
    point->transform().SetPosition(kRespawnPoint);
    Slab("Respawn Pad", PrimitiveType::Cylinder, "space.respawn", &point->transform(),
         {0.0f, kRunwayLift + 0.03f, 0.0f}, {2.0f, 0.02f, 2.0f});
    return point->transform();
}

FlyToSpacePlayer BuildPlayer(Transform& camera, Transform& respawn) {
    FlyToSpacePlayerSettings settings;
    // Movement input is read relative to the camera, so the camera object has to exist before the
    // player and live as long as it does.
    settings.rig.rotationReference = &camera;
    settings.rig.position = kPlayerStart;
    settings.jumpUpSpeed = kJumpUpSpeed;
    settings.respawnTime = kRespawnTime;
    settings.respawnPoint = &respawn;
    FlyToSpacePlayer player = FlyToSpacePlayer::Build(settings);
    player.rig.object->SetTag("Player");
    PlayerLook::Build(player.rig, PlayerWingSlot::None);
    MinigameStage::AddFootsteps(player.rig);
    return player;
}

// The flight's wallet measures the launch, shows what it would pay in the potential label, and is paid into the
// coin total on landing, with the ground crack at the player's feet.
void BuildPayout(const FlyToSpacePlayer& player, const MinigameHud& hud) {
    GameObject* holder = GameObject::Create(kSpaceWalletName);
    auto* view = holder->AddComponent<MoneyUIView>();
    view->m_jumpCoinTxt = hud.potentialLabel;
    view->m_jumpCoinObject = hud.potentialPanel;
    auto* flight = holder->AddComponent<SpaceMoneyController>();
    flight->m_view = view;
    flight->m_moneyMultiplier = 1;
    flight->m_heightPerMoney = kHeightPerCoin;
    flight->m_spaceJumpObject = player.rig.object;
    player.launch->OnStateChanged.AddListener(*flight, [flight](bool flying) { flight->OnLaunchStateChanged(flying); });

    auto* payout = holder->AddComponent<SpaceLandingReceiveAddon>();
    payout->m_stateIniter = player.graph;
    payout->m_spaceMoney = flight;
    payout->m_coinAnimator = hud.coinAnimator;
    AvatarEffects::AddGroundCrack(*player.rig.object, payout->m_crackSetter);
}

}  // namespace

void Build() {
    SceneLook::BuildSky(kFogStart, kFogEnd);
    BuildClouds();
    MinigameStage::BuildGround(kGroundSide, {300.0f, 300.0f});
    BuildRunway();
    BuildBooster(kFirstBoosterName, kFirstBooster);
    BuildBooster(kSecondBoosterName, kSecondBooster);
    Transform& respawn = BuildRespawnPoint();
    MinigameHudSettings hudSettings;
    hudSettings.heightPerCoin = kHeightPerCoin;
    const MinigameHud hud = MinigameHud::Build(hudSettings);
    // No climb here for wings to speed up: the shop sells skins only.
    ShopPopups::Build({.wingShop = false});
    GameObject* camera = MinigameStage::BuildCamera(kPlayerStart + Vector3(0.0f, 4.0f, -10.0f), 3000.0f);
    const FlyToSpacePlayer player = BuildPlayer(camera->transform(), respawn);
    MinigameFraming framing;
    framing.distance = 16.0f;
    // A little from above, so the runway and its boosters lie ahead.
    framing.pitch = 15.0f;
    MinigameStage::Follow(*camera, player.rig.object->transform(), framing);
    BuildPayout(player, hud);
    PetBagPopup::Build(*player.rig.object, player.rig.motor, hud.coins);
    EggStands::Build({.spots = {{-4.4f, 0.0f, -2.0f}, {4.4f, 0.0f, -2.0f}},
                      .coins = hud.coins,
                      .player = &player.rig.object->transform(),
                      .fall = player.fall});
    MinigameStage::BuildControls(player.rig);
    RewardPopups::Build(hud);
    SettingsPopup::Build();
    WorldZones::Build({.coins = hud.coins, .gems = hud.gems});
    // The map set-up puts the player back at the start facing up the runway, as the scene opens.
    Maps::Build({.table = "data/MapData_FlyToSpace.json",
                 .player = player.rig.motor,
                 .camera = camera->GetComponent<FollowCamera>(),
                 .playerReset = kPlayerStart,
                 .resetYaw = 0.0f,
                 .cups = hud.cups,
                 .groundSide = 0.0f,
                 .zoneAt = kPlayerStart + Vector3(-6.0f, 0.0f, 12.0f)});
}

}  // namespace FlyToSpace
