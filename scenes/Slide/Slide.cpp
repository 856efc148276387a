#include "scenes/Slide/Slide.h"

#include "character/Inputs/PlayerKuboBrain.h"
#include "character/StateMachine/States/NormalMovement.h"
#include "engine/camera/Camera.h"
#include "engine/camera/FollowCamera.h"
#include "engine/camera/FramingBody.h"
#include "engine/camera/LookAim.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/data/DataAssetError.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Light.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UI.h"
#include "game/Addons/FootstepSoundsAddon.h"
#include "game/Addons/S_HeightMoneyClimbAddon.h"
#include "game/Addons/SlideReceiveAddon.h"
#include "game/Addons/Slide_FallSoundAddon.h"
#include "game/Camera/CameraSensSetter.h"
#include "game/Data/SO_WingShopData.h"
#include "game/Data/VezezIvuDido_DataController.h"
#include "game/Initializer/SlideStateMachineInitializer.h"
#include "game/Injectors/S_WingsInjection.h"
#include "game/Injectors/SlideCupInjector.h"
#include "game/MoneyCalculation/CupScript.h"
#include "game/MoneyCalculation/HeightMoneyController.h"
#include "game/MoneyCalculation/MoneyReceiveAnimator.h"
#include "game/MoneyCalculation/ReceiveMoneyScript.h"
#include "game/Slide/SlideButton.h"
#include "game/Slide/SlideData.h"
#include "game/Slide/StartClimbTrigger.h"
#include "game/Slide/StartSlideTrigger.h"
#include "game/States/SlideClimb.h"
#include "game/States/SlideDown.h"
#include "scenes/prefabs/MinigameHud.h"
#include "scenes/prefabs/SlidePlayer.h"
#include "scenes/prefabs/TouchControls.h"
#include "utilities/UI/ButtonEffectLogic.h"

#include <cmath>
#include <string>

namespace Slide {
namespace {

constexpr Color kGroundColor{0.40f, 0.66f, 0.34f, 1.0f};
constexpr Color kSlopeColor{0.62f, 0.50f, 0.38f, 1.0f};
constexpr Color kSlideColor{0.22f, 0.62f, 0.95f, 1.0f};
constexpr Color kRailColor{0.96f, 0.94f, 0.90f, 1.0f};
constexpr Color kPlatformColor{0.93f, 0.36f, 0.22f, 1.0f};
constexpr Color kLandingColor{1.0f, 0.90f, 0.30f, 1.0f};
constexpr Color kCupColor{1.0f, 0.80f, 0.15f, 1.0f};
constexpr Color kStaminaColor{0.35f, 0.95f, 0.45f, 1.0f};
constexpr Color kPanelColor{0.05f, 0.10f, 0.20f, 0.55f};
constexpr Color kButtonColor{0.22f, 0.62f, 0.95f, 0.9f};
// The top platform, around the climb's end and the slide's start.
constexpr Vector3 kPlatformCentre{-114.0f, kTopHeight - 1.0f, 3.0f};
constexpr Vector3 kPlatformSize{22.0f, 2.0f, 16.0f};
// The climb's top exit puts the climber 2 toward -X and 0.5 above the top: the slide volume waits there.
constexpr Vector3 kTopExit{kClimbEnd.x - 2.0f, kTopHeight + 0.5f, 0.0f};
constexpr float kWalkYaw = -90.0f;

GameObject* Prop(PrimitiveType type, const std::string& name, const Color& color, Transform* parent, const Vector3& at,
                 const Vector3& scale) {
    GameObject* prop = CreatePrimitive(type, name, color, parent);
    prop->transform().SetLocalPosition(at);
    prop->transform().SetLocalScale(scale);
    return prop;
}

Transform* Marker(const char* name, Transform& parent, const Vector3& at) {
    GameObject* marker = GameObject::Create(name, &parent);
    marker->transform().SetPosition(at);
    return &marker->transform();
}

GameObject* Volume(const char* name, const Vector3& centre, const Vector3& size) {
    GameObject* volume = GameObject::Create(name);
    volume->transform().SetPosition(centre);
    auto* box = volume->AddComponent<BoxCollider>();
    box->SetSize(size);
    box->SetIsTrigger(true);
    return volume;
}

void BuildSky() {
    RenderSettings& look = RenderSettings::Get();
    look.skyColor = Color{0.50f, 0.74f, 0.96f, 1.0f};
    look.fogColor = Color{0.66f, 0.82f, 0.97f, 1.0f};
    look.fog = true;
    look.fogStartDistance = 40.0f;
    look.fogEndDistance = 600.0f;
    GameObject* sun = GameObject::Create("Sun");
    sun->transform().SetEulerAngles({50.0f, -30.0f, 0.0f});
    sun->AddComponent<Light>();
}

void BuildGround() {
    Prop(PrimitiveType::Plane, "Ground", kGroundColor, nullptr, {-40.0f, 0.0f, 0.0f}, {30.0f, 1.0f, 20.0f});
    GameObject* floor = GameObject::Create("Ground Collider");
    floor->transform().SetPosition({0.0f, -1.0f, 0.0f});
    floor->AddComponent<BoxCollider>()->SetSize({400.0f, 2.0f, 300.0f});
}

// A straight ramp between two points, as a box laid along the line with its top face on it.
void Ramp(const char* name, const Color& color, const Vector3& from, const Vector3& to, float width) {
    const Vector3 along = to - from;
    const float length = Vec3::Magnitude(along);
    const float pitch = std::atan2(along.y, std::abs(along.x)) * Mathf::Rad2Deg;
    GameObject* ramp = Prop(PrimitiveType::Box, name, color, nullptr, (from + to) * 0.5f + Vector3(0.0f, -0.25f, 0.0f),
                            {length, 0.5f, width});
    ramp->transform().SetEulerAngles({0.0f, 0.0f, along.x < 0.0f ? -pitch : pitch});
}

// The slope, the slide with its rails, the top platform and the landing pad. The ramps are looks only: the
// climb and the slide move along their lines with ground solving off, and only the ground and the platform
// carry collision.
void BuildTrack() {
    Ramp("Slope", kSlopeColor, kClimbStart, kClimbEnd, 4.0f);
    Ramp("Slide", kSlideColor, kSlideStart, kSlideEnd, 3.0f);
    for (const float side : {-1.7f, 1.7f}) {
        Ramp("Slide Rail", kRailColor, kSlideStart + Vector3(0.0f, 0.6f, side), kSlideEnd + Vector3(0.0f, 0.6f, side),
             0.25f);
    }
    GameObject* platform =
        Prop(PrimitiveType::Box, "Top Platform", kPlatformColor, nullptr, kPlatformCentre, kPlatformSize);
    platform->AddComponent<BoxCollider>();
    Prop(PrimitiveType::Cylinder, "Landing Pad", kLandingColor, nullptr, kLandPoint + Vector3(0.0f, 0.02f, 0.0f),
         {6.0f, 0.02f, 6.0f});
}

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
        data->m_waypoints.emplace_back(Marker(("Waypoint " + std::to_string(index++)).c_str(), root, at));
    }
    startClimb = Marker("Start Climb Point", root, kStartClimbPoint);
    return data;
}

void BuildVolumes() {
    Volume(kClimbVolumeName, {1.5f, 1.0f, 0.0f}, {3.0f, 2.0f, 4.0f})->AddComponent<StartClimbTrigger>();
    Volume(kSlideVolumeName, kTopExit + Vector3(-1.0f, 0.5f, 0.0f), {5.0f, 2.0f, 5.0f})
        ->AddComponent<StartSlideTrigger>();
}

// The minigame's wing catalogue, which seats the floatie; a broken table leaves the floatie in its neutral pose.
void BuildGameState() {
    auto* state = GameObject::Create("Game State")->AddComponent<VezezIvuDido_DataController>();
    try {
        state->m_wingShopData = SO_WingShopData::LoadDefault();
    } catch (const DataAssetError& error) {
        Debug::LogError(error.what());
    }
}

struct StaminaBar {
    GameObject* parent = nullptr;
    Image* fill = nullptr;
};

StaminaBar BuildStaminaBar(Transform& canvas) {
    StaminaBar bar;
    bar.parent = UI::CreateObject("Stamina", &canvas);
    dynamic_cast<RectTransform&>(bar.parent->transform()).Place({0.5f, 0.5f}, {0.0f, 180.0f}, {360.0f, 36.0f});
    auto* back = bar.parent->AddComponent<Image>();
    back->SetColor(kPanelColor);
    back->SetRaycastTarget(false);
    GameObject* fill = UI::CreateObject(kStaminaBarName, &bar.parent->transform());
    dynamic_cast<RectTransform&>(fill->transform()).Stretch();
    bar.fill = fill->AddComponent<Image>();
    bar.fill->SetColor(kStaminaColor);
    bar.fill->SetType(ImageType::Filled);
    bar.fill->SetFillMethod(FillMethod::Horizontal);
    bar.fill->SetRaycastTarget(false);
    bar.parent->SetActive(false);
    return bar;
}

void BuildSlideButton(const SlidePlayer& player, const TouchControls& controls) {
    GameObject* holder = UI::CreateObject(kSlideButtonName, &controls.canvas->transform());
    dynamic_cast<RectTransform&>(holder->transform()).Place({0.0f, 0.0f}, {590.0f, 440.0f}, {200.0f, 120.0f});
    GameObject* face = UI::CreateObject("Slide Button Face", &holder->transform());
    dynamic_cast<RectTransform&>(face->transform()).Stretch();
    face->AddComponent<Image>()->SetColor(kButtonColor);
    face->AddComponent<ButtonEffectLogic>();
    GameObject* label = UI::CreateObject("Slide Button Label", &face->transform());
    dynamic_cast<RectTransform&>(label->transform()).Stretch();
    auto* text = label->AddComponent<Text>();
    text->SetText("SLIDE");
    text->SetFontSize(44.0f);
    text->SetColor(Color::white);
    text->SetRaycastTarget(false);
    holder->AddComponent<SlideButton>()->Configure(player.climb, player.graph);
}

GameObject* BuildCamera() {
    GameObject* camera = GameObject::Create("Main Camera");
    camera->SetTag("MainCamera");
    camera->AddComponent<Camera>()->SetFarClipPlane(3000.0f);
    camera->transform().SetPosition(kPlayerStart + Vector3(10.0f, 4.0f, 0.0f));
    return camera;
}

void FollowPlayer(GameObject& camera, const SlidePlayer& player) {
    auto* follow = camera.AddComponent<FollowCamera>();
    follow->SetFollow(&player.rig.object->transform());
    FramingBody& body = follow->GetFramingBody();
    body.CameraDistance = 14.0f;
    body.TargetOffset = Vector3(0.0f, 3.0f, 0.0f);
    // Looking toward -X, up the slope.
    follow->GetLookAim().HorizontalAxis.Value = kWalkYaw;
    follow->GetLookAim().VerticalAxis.Value = 10.0f;
    camera.AddComponent<CameraSensSetter>();
}

SlidePlayer BuildPlayer(Transform& camera, Transform& startClimb, SlideData& data) {
    SlidePlayerSettings settings;
    settings.rig.rotationReference = &camera;
    settings.rig.position = kPlayerStart;
    settings.baseClimbSpeed = kBaseClimbSpeed;
    settings.climbSpeed = kBaseClimbSpeed;
    settings.maxStamina = kMaxStamina;
    settings.startClimb = &startClimb;
    settings.slideData = &data;
    SlidePlayer player = SlidePlayer::Build(settings);
    player.rig.object->SetTag(CupScript::kPlayerTag);
    player.rig.object->transform().SetEulerAngles({0.0f, kWalkYaw, 0.0f});
    player.rig.object->AddComponent<Slide_FallSoundAddon>()->m_fallState = player.slide;
    player.rig.object->AddComponent<S_WingsInjection>()->m_climb = player.climb;
    auto* footsteps = player.rig.object->AddComponent<FootstepSoundsAddon>();
    footsteps->m_motor = player.rig.motor;
    footsteps->m_movement = player.rig.normal;
    return player;
}

void BuildPayout(const SlidePlayer& player, const MinigameHud& hud) {
    hud.coins->gameObject().AddComponent<S_HeightMoneyClimbAddon>()->m_climbState = player.climb;
    GameObject* payout = GameObject::Create("Slide Payout");
    payout->AddComponent<ReceiveMoneyScript>()->m_animator = hud.coinAnimator;
    payout->AddComponent<SlideReceiveAddon>()->m_slideState = player.slide;
}

void BuildCup(const SlidePlayer& player, const MinigameHud& hud) {
    GameObject* cup = Prop(PrimitiveType::Cylinder, kCupName, kCupColor, nullptr, kTopExit + Vector3(0.0f, 0.5f, 0.0f),
                           {0.8f, 0.6f, 0.8f});
    // Wide enough to take the climber wherever along the top edge the climb steps it off.
    auto* trigger = cup->AddComponent<SphereCollider>();
    trigger->SetRadius(2.5f);
    trigger->SetIsTrigger(true);
    // The first child is the cup's glow; it hides with the cup.
    Prop(PrimitiveType::Sphere, "Cup Glow", kCupColor.WithAlpha(0.35f), &cup->transform(), Vector3(0.0f),
         Vector3(2.0f));
    cup->AddComponent<CupScript>()->m_cupAnimator = hud.cupAnimator;
    cup->AddComponent<SlideCupInjector>()->m_slideState = player.slide;
}

}  // namespace

void Build() {
    BuildSky();
    BuildGround();
    BuildTrack();
    Transform* startClimb = nullptr;
    SlideData* data = BuildMarkers(startClimb);
    BuildVolumes();
    BuildGameState();
    MinigameHudSettings hudSettings;
    hudSettings.heightPerCoin = kHeightPerCoin;
    const MinigameHud hud = MinigameHud::Build(hudSettings);
    const StaminaBar stamina = BuildStaminaBar(*hud.canvas);
    GameObject* camera = BuildCamera();
    const SlidePlayer player = BuildPlayer(camera->transform(), *startClimb, *data);
    player.climb->m_staminaImage = stamina.fill;
    player.climb->m_staminaParent = stamina.parent;
    FollowPlayer(*camera, player);
    BuildPayout(player, hud);
    BuildCup(player, hud);
    // The player drive always carries the player's brain.
    const TouchControls controls = TouchControls::Build(static_cast<PlayerKuboBrain&>(*player.rig.brain));
    BuildSlideButton(player, controls);
}

}  // namespace Slide
