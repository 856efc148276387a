/*
 * Assembles the minigame in one pass and wires its parts together by pointers. The tower, the
 * interface and the camera are made before the player, who needs the tower's collider and the
 * camera's transform; the payout and the cup then need both player and interface. The player's
 * climb and fall states are the main shared links: the camera, payout, cup, egg stands and stamina
 * popups are each handed one of them. Options vary this same scene, with a start partway up,
 * sample pets or a popup already open.
 */
#include "scenes/ClimbAndJump/ClimbAndJump.h"

#include "character/StateMachine/KuboStateController.h"
#include "character/StateMachine/States/NormalMovement.h"
#include "engine/camera/Camera.h"
#include "engine/camera/FollowCamera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/ICharacterMotor.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshKit.h"
#include "game/Addons/CAJ_FallSoundAddon.h"
#include "game/Addons/CAJ_HeightMoneyClimbAddon.h"
#include "game/Addons/ClimbFallReceiveAddon.h"
#include "game/Camera/CamFOVSwapper.h"
#include "game/Initializer/VezezIvuDidoStateMachineInitializer.h"
#include "game/Injectors/CAJ_WingsInjection.h"
#include "game/Injectors/CupInjector.h"
#include "game/MoneyCalculation/CupScript.h"
#include "game/MoneyCalculation/MoneyReceiveAnimator.h"
#include "game/MoneyCalculation/ReceiveMoneyScript.h"
#include "game/States/ClimbFall.h"
#include "game/States/SimpleTrussClimb.h"
#include "scenes/prefabs/AvatarEffects.h"
#include "scenes/prefabs/Bots.h"
#include "scenes/prefabs/ClimbAndJumpPlayer.h"
#include "scenes/prefabs/EggStands.h"
#include "scenes/prefabs/LookPreview.h"
#include "scenes/prefabs/Maps.h"
#include "scenes/prefabs/MinigameHud.h"
#include "scenes/prefabs/MinigameStage.h"
#include "scenes/prefabs/PetBagPopup.h"
#include "scenes/prefabs/PlayerLook.h"
#include "scenes/prefabs/RewardPopups.h"
#include "scenes/prefabs/SettingsPopup.h"
#include "scenes/prefabs/ShopPopups.h"
#include "scenes/prefabs/StaminaPopups.h"
#include "scenes/prefabs/TouchControls.h"
#include "scenes/prefabs/WorldZones.h"
#include "scenes/prefabs/models/ModelObject.h"
#include "scenes/prefabs/models/PropModels.h"
#include "scenes/prefabs/models/SceneLook.h"
#include "utilities/Look/Look.h"

#include <cmath>
#include <string>

namespace ClimbAndJump {
namespace {

// Wide enough that its far edge is lost in the fog.
constexpr float kGroundSide = 4000.0f;
// Near enough that the tower's upper half melts into the sky.
constexpr float kFogStart = 30.0f;
constexpr float kFogEnd = 900.0f;
constexpr float kCupHeightAboveRoof = 0.5f;

// Returns the one tall collider rather than the tower object, because the player's climb and the
// bots are both given it.
BoxCollider* BuildTower() {
    LayerMask::SetLayerName(kTrussLayer, kTrussLayerName);
    GameObject* tower = GameObject::Create("Tower");
    tower->transform().SetPosition(kTowerBase);
    // The storeys alternate between two paints; each paint is one mesh shared by its storeys.
    const std::shared_ptr<const Mesh> storeys[] = {
        PropModels::TrussStorey(kTowerWidth, kSegmentSpacing, "truss.red"),
        PropModels::TrussStorey(kTowerWidth, kSegmentSpacing, "truss.white"),
    };
    // The last storey may stand past the top; the collider, which the climb reads, ends exactly there.
    const int segments = static_cast<int>(std::ceil(kTowerTop / kSegmentSpacing));
    // 2170 / 14.654 is about 148.08, so 149 storeys are built, and the last is placed at about
    // 2168.8, just under the top.
    for (int i = 0; i < segments; ++i) {
        ModelObject::Create("Truss Segment " + std::to_string(i), storeys[i % 2], "scenery", &tower->transform(),
                            {0.0f, static_cast<float>(i) * kSegmentSpacing, 0.0f});
    }
    const auto roof =
        MeshKit().Box(Vector3(0.0f), {kTowerWidth, 0.5f, kTowerWidth}, Look::ColorOf("truss.white")).Build();
    // Taking off half the slab's thickness puts its centre at 2169.75, which leaves its upper face
    // level with the collider's top at 2170.
    ModelObject::Create("Tower Roof", roof, "scenery", &tower->transform(), {0.0f, kTowerTop - 0.25f, 0.0f});

    GameObject* truss = GameObject::Create(kTowerColliderName, &tower->transform());
    truss->SetLayer(kTrussLayer);
    // The box is centred on its object, so raising that by half the height, to 1085, makes the
    // collider span 0 to 2170.
    truss->transform().SetLocalPosition({0.0f, kTowerTop * 0.5f, 0.0f});
    auto* collider = truss->AddComponent<BoxCollider>();
    collider->SetSize({kTowerWidth, kTowerTop, kTowerWidth});
    return collider;
}

void BuildCup(const ClimbAndJumpPlayer& player, const MinigameHud& hud) {
    // Stands at (0, 2170.5, 6), over the middle of the roof and half a unit above it.
    GameObject* cup =
        MinigameStage::BuildCup(kCupName, kTowerBase + Vector3(0.0f, kTowerTop + kCupHeightAboveRoof, 0.0f), 0.8f, hud);
    cup->AddComponent<CupInjector>()->m_fallState = player.fall;
}

ClimbAndJumpPlayer BuildPlayer(Transform& camera, BoxCollider& truss, const Options& options) {
    ClimbAndJumpPlayerSettings settings;
    // Must be the layer that BuildTower puts the collider on; both take it from the same constant.
    settings.rig.trussLayer = kTrussLayer;
    settings.rig.rotationReference = &camera;
    settings.baseClimbSpeed = kBaseClimbSpeed;
    settings.climbSpeed = kBaseClimbSpeed;
    settings.maxStamina = kMaxStamina;
    settings.rig.position = kPlayerStart;
    // The tower's near face is at z = 6 - 2 = 4, and a further 0.55 keeps the player in front of
    // it. A start at height 60 therefore gives (0, 60, 3.45).
    if (options.startHeight > 0.0f) {
        // Hanging on the near face of the tower, climbing on its own.
        settings.rig.position = kTowerBase + Vector3(0.0f, options.startHeight, -kTowerWidth * 0.5f - 0.55f);
    }
    ClimbAndJumpPlayer player = ClimbAndJumpPlayer::Build(settings);
    player.rig.object->SetTag(CupScript::kPlayerTag);
    // Position alone does not start a climb: the state also needs its truss and has to be the
    // controller's first state. At height 0 this is skipped and the initial state from the prefab
    // stands.
    if (options.startHeight > 0.0f) {
        player.climb->SetCurrentTruss(&truss);
        player.climb->SetAuto(true);
        player.rig.controller->SetInitialState(player.climb);
    }
    player.rig.object->AddComponent<CAJ_FallSoundAddon>()->m_fallState = player.fall;
    player.rig.object->AddComponent<CAJ_WingsInjection>()->m_climb = player.climb;
    PlayerLook::Build(player.rig, PlayerWingSlot::Back);
    // One index is enough to create the preview; the other is then passed on as -1, which keeps
    // the saved look. With both at -1 there is no preview object.
    if (options.previewWing >= 0 || options.previewSkin >= 0) {
        auto* preview = GameObject::Create("Look Preview")->AddComponent<LookPreview>();
        preview->m_wing = options.previewWing;
        preview->m_skin = options.previewSkin;
    }
    MinigameStage::AddFootsteps(player.rig);
    return player;
}

void BuildPayout(const ClimbAndJumpPlayer& player, const MinigameHud& hud) {
    hud.coins->gameObject().AddComponent<CAJ_HeightMoneyClimbAddon>()->m_climbState = player.climb;
    GameObject* payout = GameObject::Create("Landing Payout");
    auto* receive = payout->AddComponent<ReceiveMoneyScript>();
    receive->m_animator = hud.coinAnimator;
    // The script has to exist by now, because the crack effect is attached through its
    // m_crackSetter.
    AvatarEffects::AddGroundCrack(*player.rig.object, receive->m_crackSetter);
    payout->AddComponent<ClimbFallReceiveAddon>()->m_stateIniter = player.graph;
}

}  // namespace

// A start height above 0 acts in three places that have to agree: the player hangs on the tower,
// the bots receive the same height, and the maps get no player, so their reset to kPlayerStart
// cannot pull the climber down.
void Build(const Options& options) {
    SceneLook::BuildSky(kFogStart, kFogEnd);
    MinigameStage::BuildGround(kGroundSide, {300.0f, 300.0f});
    BoxCollider* truss = BuildTower();
    MinigameHudSettings hudSettings;
    hudSettings.heightPerCoin = kHeightPerCoin;
    const MinigameHud hud = MinigameHud::Build(hudSettings);
    ShopPopups::Build({.openSkinShop = options.openSkinShop});
    // Camera and player refer to each other, so the work is split: the camera is built first to
    // give the player its rotation reference, and following is set up once there is a player to
    // follow.
    GameObject* camera = MinigameStage::BuildCamera(kPlayerStart + Vector3(0.0f, 4.0f, -10.0f), 5000.0f);
    const ClimbAndJumpPlayer player = BuildPlayer(camera->transform(), *truss, options);
    MinigameFraming framing;
    framing.distance = kCameraDistance;
    framing.aimHeight = 4.0f;
    // A little from below, so the tower rises into the sky behind the player.
    framing.pitch = -15.0f;
    MinigameStage::Follow(*camera, player.rig.object->transform(), framing);
    // Only the climbing distance, 22, is passed here; the 14 used on the ground comes from the
    // framing above.
    camera->AddComponent<CamFOVSwapper>()->Configure(player.climb, camera->GetComponent<FollowCamera>(),
                                                     kClimbCameraDistance);
    BuildPayout(player, hud);
    BuildCup(player, hud);
    const PetBagPopup bag = PetBagPopup::Build(*player.rig.object, player.rig.motor, hud.coins);
    // petBagOpen is read only inside this branch, so it has no effect unless samplePets is set
    // too.
    if (options.samplePets) {
        bag.FillWithSamplePets(options.petBagOpen);
    }
    // The two stands mirror each other, 3.2 to either side of the start and 2 behind it, away from
    // the tower.
    const EggStands eggs = EggStands::Build({.spots = {{-3.2f, 0.0f, -2.0f}, {3.2f, 0.0f, -2.0f}},
                                             .coins = hud.coins,
                                             .player = &player.rig.object->transform(),
                                             .fall = player.fall,
                                             .eggsAtStart = false});
    if (options.hatchReveal) {
        EggStands::PreviewReveal(eggs, 4);
    }
    MinigameStage::BuildControls(player.rig);
    RewardPopups::Build(hud);
    SettingsPopup::Build();
    StaminaPopups::BuildClimbAndJump(*player.climb);
    Bots::BuildClimbAndJump(*truss, Bots::kClimbBots, options.startHeight);
    // The bar takes the constant that also sizes the collider, so a change to the tower's height
    // reaches both.
    Bots::BuildProgressBar(*hud.canvas, kTowerTop);
    WorldZones::Build({.coins = hud.coins, .gems = hud.gems});
    // The maps put the player back at the start facing the tower, as the scene opens.
    Maps::Build({.player = options.startHeight > 0.0f ? nullptr : player.rig.motor,
                 .camera = camera->GetComponent<FollowCamera>(),
                 .playerReset = kPlayerStart,
                 .resetYaw = 0.0f,
                 .cups = hud.cups,
                 .towerBase = kTowerBase,
                 .towerWidth = kTowerWidth,
                 .zoneAt = kPlayerStart + Vector3(7.0f, 0.0f, -1.0f),
                 .openPopup = options.openMaps});
}

}  // namespace ClimbAndJump
