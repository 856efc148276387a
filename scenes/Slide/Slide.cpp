/*
 * Assembles the slide scene: the climbing slope, the slide, the trigger volumes, the player, the
 * HUD and the systems around them. Slide.h holds most of the course's geometry, and the looks,
 * markers and volumes here are derived from it, so that they stay aligned when a point moves. The
 * player's climb and slide states are the hub: the stamina bar, the payout, the cup and the slide
 * button are wired to one or both. Build therefore runs in dependency order, with markers, HUD and
 * camera before the player, and whatever needs the player's states after it.
 */
#include "scenes/Slide/Slide.h"

#include "character/StateMachine/States/NormalMovement.h"
#include "engine/camera/Camera.h"
#include "engine/camera/FollowCamera.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UI.h"
#include "game/Addons/S_HeightMoneyClimbAddon.h"
#include "game/Addons/SlideReceiveAddon.h"
#include "game/Addons/Slide_FallSoundAddon.h"
#include "game/Data/SO_WingShopData.h"
#include "game/Data/VezezIvuDido_DataController.h"
#include "game/Initializer/SlideStateMachineInitializer.h"
#include "game/Injectors/S_WingsInjection.h"
#include "game/Injectors/SlideCupInjector.h"
#include "game/MoneyCalculation/CupScript.h"
#include "game/MoneyCalculation/HeightMoneyController.h"
#include "game/MoneyCalculation/MoneyReceiveAnimator.h"
#include "game/MoneyCalculation/ReceiveMoneyScript.h"
#include "game/Slide/FloatieSwapper.h"
#include "game/Slide/SlideButton.h"
#include "game/Slide/SlideData.h"
#include "game/Slide/StartClimbTrigger.h"
#include "game/Slide/StartSlideTrigger.h"
#include "game/States/SlideClimb.h"
#include "game/States/SlideDown.h"
#include "scenes/prefabs/AvatarEffects.h"
#include "scenes/prefabs/Bots.h"
#include "scenes/prefabs/EggStands.h"
#include "scenes/prefabs/Maps.h"
#include "scenes/prefabs/MinigameHud.h"
#include "scenes/prefabs/MinigameStage.h"
#include "scenes/prefabs/PetBagPopup.h"
#include "scenes/prefabs/PlayerLook.h"
#include "scenes/prefabs/RewardPopups.h"
#include "scenes/prefabs/SceneGameState.h"
#include "scenes/prefabs/SettingsPopup.h"
#include "scenes/prefabs/ShopPopups.h"
#include "scenes/prefabs/SlidePlayer.h"
#include "scenes/prefabs/StaminaPopups.h"
#include "scenes/prefabs/TouchControls.h"
#include "scenes/prefabs/WorldZones.h"
#include "scenes/prefabs/models/ModelObject.h"
#include "scenes/prefabs/models/PropModels.h"
#include "scenes/prefabs/models/SceneLook.h"
#include "utilities/Look/Look.h"
#include "utilities/UI/ButtonEffectLogic.h"

#include <cmath>
#include <string>

namespace Slide {
namespace {

// Wide enough that its far edge is lost in the fog.
constexpr float kGroundSide = 4000.0f;
constexpr float kFogStart = 40.0f;
constexpr float kFogEnd = 700.0f;
constexpr float kSlideWidth = 3.4f;
// The top platform, around the climb's end and the slide's start.
constexpr Vector3 kPlatformCentre{-114.0f, kTopHeight - 1.0f, 3.0f};
// The centre is 1 below the top height and the slab 2 thick, so its upper face lies exactly at 60.
// It spans x from -125 to -103 and z from -5 to 11, which takes in both the climb's end (-103.9, z
// 0) and the slide's start (-110, z 5).
constexpr Vector3 kPlatformSize{22.0f, 2.0f, 16.0f};
// The climb's top exit puts the climber 2 toward -X and 0.5 above the top: the slide volume waits there.
constexpr Vector3 kTopExit{kClimbEnd.x - 2.0f, kTopHeight + 0.5f, 0.0f};
// Yaw 0 looks along +Z, so -90 looks along -X, toward the slope. The player's first heading, the
// camera and the map reset share this value; change it in one place or they disagree.
constexpr float kWalkYaw = -90.0f;

// Gives a painted shape with no collider of its own; a caller that wants something to stand on
// adds one, as the top platform does.
GameObject* Slab(const char* name, PrimitiveType shape, const char* paint, const Vector3& at, const Vector3& size) {
    return ModelObject::Create(name, PropModels::Painted(shape, size, paint), "scenery", nullptr, at);
}

Transform* Marker(const char* name, Transform& parent, const Vector3& at) {
    GameObject* marker = GameObject::Create(name, &parent);
    marker->transform().SetPosition(at);
    return &marker->transform();
}

// The box is centred on the object, so centre and size are the volume's real extent. As a trigger
// it reports contact without blocking; the caller adds the component that reacts.
GameObject* Volume(const char* name, const Vector3& centre, const Vector3& size) {
    GameObject* volume = GameObject::Create(name);
    volume->transform().SetPosition(centre);
    auto* box = volume->AddComponent<BoxCollider>();
    box->SetSize(size);
    box->SetIsTrigger(true);
    return volume;
}

// The slope climbed up: a straight ramp between two points, a slab laid along the line with its top face on it.
void BuildClimbRamp() {
    const Vector3 along = kClimbEnd - kClimbStart;
    // The absolute run keeps the angle between -90 and 90 whichever way the slope faces: atan2(60,
    // 103.92) gives 30, where the signed run of -103.92 would give 150. The slab is as long as the
    // line itself, 120, and is lowered by half its thickness so that its upper face, not its
    // middle, follows the climb.
    const float pitch = std::atan2(along.y, std::abs(along.x)) * Mathf::Rad2Deg;
    GameObject* ramp =
        Slab("Slope", PrimitiveType::Box, "slide.climb", (kClimbStart + kClimbEnd) * 0.5f + Vector3(0.0f, -0.25f, 0.0f),
             {Vec3::Magnitude(along), 0.5f, 4.0f});
    // The slab's long side is X. A positive turn about Z raises its +X end, so a slope that rises
    // toward -X takes the negative angle, here -30.
    ramp->transform().SetEulerAngles({0.0f, 0.0f, along.x < 0.0f ? -pitch : pitch});
}

// The slope, the slide with its rails, the top platform and the landing pad. The slopes are looks only: the
// climb and the slide move along their lines with ground solving off, and only the ground and the platform
// carry collision.
void BuildTrack() {
    BuildClimbRamp();
    // The slide model runs down along +Z; turned a quarter right it runs along +X, from the top to the ground.
    GameObject* slide = ModelObject::Create(
        "Slide", PropModels::SlideSlope(kSlideEnd.x - kSlideStart.x, kSlideWidth, kSlideStart.y - kSlideEnd.y), "prop",
        nullptr, kSlideStart);
    slide->transform().SetEulerAngles({0.0f, 90.0f, 0.0f});
    // The collider repeats the slab's size because the drawn shape brings none. Without it the
    // climber would have nothing to stand on at the top.
    Slab("Top Platform", PrimitiveType::Box, "slide.platform", kPlatformCentre, kPlatformSize)
        ->AddComponent<BoxCollider>()
        ->SetSize(kPlatformSize);
    // Lifted by 0.02 so that the pad does not share a plane with the ground, where the two
    // surfaces would flicker through each other.
    Slab("Landing Pad", PrimitiveType::Cylinder, "gold", kLandPoint + Vector3(0.0f, 0.02f, 0.0f), {6.0f, 0.02f, 6.0f});
}

// Turns the course's points into scene objects under one holder, where SlideData keeps them for
// the player and the bots. The climb's entry point is not part of SlideData, so it comes back
// through the reference.
SlideData* BuildMarkers(Transform*& startClimb) {
    GameObject* holder = GameObject::Create(kSlideDataName);
    Transform& root = holder->transform();
    auto* data = holder->AddComponent<SlideData>();
    data->m_slideStart = Marker("Slide Start", root, kSlideStart);
    data->m_slideEnd = Marker("Slide End", root, kSlideEnd);
    data->m_climbStart = Marker("Climb Start", root, kClimbStart);
    data->m_climbEnd = Marker("Climb End", root, kClimbEnd);
    data->m_slideLandPoint = Marker("Slide Land Point", root, kLandPoint);
    int index = 0;
    for (const Vector3& at : {Vector3(12.0f, 0.0f, -8.0f), Vector3(22.0f, 0.0f, 8.0f), Vector3(30.0f, 0.0f, -3.0f),
                              Vector3(16.0f, 0.0f, 14.0f)}) {
        // The names run from Waypoint 0 to Waypoint 3. The temporary string lasts until the whole
        // statement ends, so its pointer is good throughout the Marker call.
        data->m_waypoints.emplace_back(Marker(("Waypoint " + std::to_string(index++)).c_str(), root, at));
    }
    startClimb = Marker("Start Climb Point", root, kStartClimbPoint);
    return data;
}

void BuildVolumes() {
    // Covers x 0 to 3, y 0 to 2 and z -2 to 2: the strip in front of the slope's foot, as wide as
    // the ramp. A player walking from the start at x = 8 toward -X enters it after 5 units.
    Volume(kClimbVolumeName, {1.5f, 1.0f, 0.0f}, {3.0f, 2.0f, 4.0f})->AddComponent<StartClimbTrigger>();
    // Covers x from about -109.4 to -104.4 and y from 60 to 62. The top exit, at about (-105.9,
    // 60.5, 0), lies inside, while the climb's end at -103.9 lies just outside, so it is stepping
    // off that brings the climber in.
    Volume(kSlideVolumeName, kTopExit + Vector3(-1.0f, 0.5f, 0.0f), {5.0f, 2.0f, 5.0f})
        ->AddComponent<StartSlideTrigger>();
}

struct StaminaBar {
    GameObject* parent = nullptr;
    Image* fill = nullptr;
};

// Returns both parts because the climb state takes both: the fill for the amount left and the
// parent to show or hide the whole bar. It starts hidden. Neither image takes raycasts, so touches
// on the bar reach what lies behind it.
StaminaBar BuildStaminaBar(Transform& canvas) {
    StaminaBar bar;
    bar.parent = UI::CreateObject("Stamina", &canvas);
    dynamic_cast<RectTransform&>(bar.parent->transform()).Place({0.5f, 0.5f}, {0.0f, 180.0f}, {360.0f, 36.0f});
    auto* back = bar.parent->AddComponent<Image>();
    back->SetColor(Look::ColorOf("ui.panel"));
    back->SetRounded(true);
    back->SetRaycastTarget(false);
    GameObject* fill = UI::CreateObject(kStaminaBarName, &bar.parent->transform());
    dynamic_cast<RectTransform&>(fill->transform()).Stretch();
    bar.fill = fill->AddComponent<Image>();
    bar.fill->SetColor(Look::ColorOf("ui.accent"));
    bar.fill->SetType(ImageType::Filled);
    bar.fill->SetFillMethod(FillMethod::Horizontal);
    bar.fill->SetRaycastTarget(false);
    bar.parent->SetActive(false);
    return bar;
}

// The holder carries SlideButton, which gets the climb state and the state graph; the visible face
// and its press effect are a child. The label takes no raycasts, so a touch on the word still
// lands on the face.
void BuildSlideButton(const SlidePlayer& player, const TouchControls& controls) {
    GameObject* holder = UI::CreateObject(kSlideButtonName, &controls.canvas->transform());
    dynamic_cast<RectTransform&>(holder->transform()).Place({0.0f, 0.0f}, {590.0f, 440.0f}, {200.0f, 120.0f});
    GameObject* face = UI::CreateObject("Slide Button Face", &holder->transform());
    dynamic_cast<RectTransform&>(face->transform()).Stretch();
    auto* faceImage = face->AddComponent<Image>();
    faceImage->SetColor(Look::ColorOf("ui.accent"));
    faceImage->SetRounded(true);
    face->AddComponent<ButtonEffectLogic>();
    GameObject* label = UI::CreateObject("Slide Button Label", &face->transform());
    dynamic_cast<RectTransform&>(label->transform()).Stretch();
    auto* text = label->AddComponent<Text>();
    text->SetText("SLIDE");
    text->SetFontSize(44.0f);
    text->SetColor(Look::ColorOf("ui.text"));
    text->SetShadow(Look::ColorOf("ui.textShadow"));
    text->SetRaycastTarget(false);
    holder->AddComponent<SlideButton>()->Configure(player.climb, player.graph);
}

SlidePlayer BuildPlayer(Transform& camera, Transform& startClimb, SlideData& data) {
    SlidePlayerSettings settings;
    settings.rig.rotationReference = &camera;
    settings.rig.position = kPlayerStart;
    // Both speeds start equal. Eight seconds of stamina at 10 units per second cover 80 of the
    // slope's 120 units, a height of 40 out of 60.
    settings.baseClimbSpeed = kBaseClimbSpeed;
    settings.climbSpeed = kBaseClimbSpeed;
    settings.maxStamina = kMaxStamina;
    settings.startClimb = &startClimb;
    settings.slideData = &data;
    SlidePlayer player = SlidePlayer::Build(settings);
    player.rig.object->SetTag(CupScript::kPlayerTag);
    player.rig.object->transform().SetEulerAngles({0.0f, kWalkYaw, 0.0f});
    // The add-ons are given the state objects of this very player, so they must be attached after
    // SlidePlayer::Build has made them.
    player.rig.object->AddComponent<Slide_FallSoundAddon>()->m_fallState = player.slide;
    player.rig.object->AddComponent<S_WingsInjection>()->m_climb = player.climb;
    PlayerLook::Build(player.rig, PlayerWingSlot::Floatie, &player.floatie->m_floatie->gameObject());
    MinigameStage::AddFootsteps(player.rig);
    return player;
}

void BuildPayout(const SlidePlayer& player, const MinigameHud& hud) {
    // The payout is split over two states: this add-on, on the coin counter's object, follows the
    // climb, while the one on the payout object follows the slide and sits beside the receiver.
    // The receiver needs its coin animator and crack setter from here.
    hud.coins->gameObject().AddComponent<S_HeightMoneyClimbAddon>()->m_climbState = player.climb;
    GameObject* payout = GameObject::Create("Slide Payout");
    auto* receive = payout->AddComponent<ReceiveMoneyScript>();
    receive->m_animator = hud.coinAnimator;
    AvatarEffects::AddGroundCrack(*player.rig.object, receive->m_crackSetter);
    payout->AddComponent<SlideReceiveAddon>()->m_slideState = player.slide;
}

void BuildCup(const SlidePlayer& player, const MinigameHud& hud) {
    // On the platform where the climb steps off; the trigger is wide enough to take the climber wherever along
    // the top edge that is.
    GameObject* cup = MinigameStage::BuildCup(kCupName, {kTopExit.x, kTopHeight, kTopExit.z}, 2.5f, hud);
    cup->AddComponent<SlideCupInjector>()->m_slideState = player.slide;
}

}  // namespace

void Build() {
    SceneLook::BuildSky(kFogStart, kFogEnd);
    MinigameStage::BuildGround(kGroundSide, {400.0f, 300.0f});
    BuildTrack();
    // Null until BuildMarkers fills it, and dereferenced for the player below, so the markers must
    // come first.
    Transform* startClimb = nullptr;
    SlideData* data = BuildMarkers(startClimb);
    BuildVolumes();
    SceneGameState::Get();
    MinigameHudSettings hudSettings;
    hudSettings.heightPerCoin = kHeightPerCoin;
    const MinigameHud hud = MinigameHud::Build(hudSettings);
    ShopPopups::Build();
    const StaminaBar stamina = BuildStaminaBar(*hud.canvas);
    // Starts 10 behind the player on the +X side and 4 up, at (18, 4, 0), so the view already
    // faces the slope. It exists before the player because the rig takes it as rotation reference;
    // following is set up afterwards, once there is a player to follow.
    GameObject* camera = MinigameStage::BuildCamera(kPlayerStart + Vector3(10.0f, 4.0f, 0.0f), 3000.0f);
    const SlidePlayer player = BuildPlayer(camera->transform(), *startClimb, *data);
    // The bar belongs to the HUD canvas and the climb state to the player, so they can be joined
    // only when both exist.
    player.climb->m_staminaImage = stamina.fill;
    player.climb->m_staminaParent = stamina.parent;
    MinigameFraming framing;
    // Looking toward -X, up the slope.
    framing.yaw = kWalkYaw;
    framing.pitch = 10.0f;
    MinigameStage::Follow(*camera, player.rig.object->transform(), framing);
    BuildPayout(player, hud);
    BuildCup(player, hud);
    PetBagPopup::Build(*player.rig.object, player.rig.motor, hud.coins);
    EggStands::Build({.spots = {{9.0f, 0.0f, 3.4f}, {3.0f, 0.0f, 10.0f}},
                      .coins = hud.coins,
                      .player = &player.rig.object->transform(),
                      .slide = player.slide,
                      .eggsAtStart = false});
    const TouchControls controls = MinigameStage::BuildControls(player.rig);
    RewardPopups::Build(hud);
    // Needs the canvas of the touch controls, so it comes after them.
    BuildSlideButton(player, controls);
    SettingsPopup::Build();
    StaminaPopups::BuildSlide(*player.climb);
    Bots::BuildSlide(*data);
    Bots::BuildProgressBar(*hud.canvas, kTopHeight);
    WorldZones::Build({.coins = hud.coins, .gems = hud.gems});
    // The reset point and yaw repeat the player's first position and heading, so a reset ends
    // where the scene began. The zone lands at (-14, 0, -7), beside the ramp, which takes up z -2
    // to 2. The follow camera is looked up here, so it must be on the camera object by now.
    Maps::Build({.table = "data/MapData_Slide.json",
                 .player = player.rig.motor,
                 .camera = camera->GetComponent<FollowCamera>(),
                 .playerReset = kPlayerStart,
                 .resetYaw = kWalkYaw,
                 .cups = hud.cups,
                 .groundSide = 0.0f,
                 .zoneAt = kPlayerStart + Vector3(-22.0f, 0.0f, -7.0f)});
}

}  // namespace Slide
