#include "scenes/FlyToSpace/FlyToSpace.h"

#include "character/Inputs/PlayerKuboBrain.h"
#include "character/StateMachine/States/NormalMovement.h"
#include "engine/camera/Camera.h"
#include "engine/camera/FollowCamera.h"
#include "engine/camera/FramingBody.h"
#include "engine/camera/LookAim.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Light.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/Text.h"
#include "game/Addons/FootstepSoundsAddon.h"
#include "game/Addons/SpaceLandingReceiveAddon.h"
#include "game/Camera/CameraSensSetter.h"
#include "game/FlyToSpace/SpaceBoosterSetter.h"
#include "game/Initializer/FlyToSpaceStateMachineInitializer.h"
#include "game/MoneyCalculation/MoneyReceiveAnimator.h"
#include "game/MoneyCalculation/MoneyUIView.h"
#include "game/MoneyCalculation/SpaceMoneyController.h"
#include "game/States/SpaceJump.h"
#include "scenes/prefabs/FlyToSpacePlayer.h"
#include "scenes/prefabs/MinigameHud.h"
#include "scenes/prefabs/TouchControls.h"

#include <string>

namespace FlyToSpace {
namespace {

constexpr Color kGroundColor{0.40f, 0.66f, 0.34f, 1.0f};
constexpr Color kRunwayColor{0.30f, 0.30f, 0.34f, 1.0f};
constexpr Color kStripeColor{0.96f, 0.94f, 0.90f, 1.0f};
constexpr Color kBoosterColor{1.0f, 0.45f, 0.12f, 1.0f};
constexpr Color kRespawnColor{0.35f, 0.80f, 1.0f, 1.0f};
constexpr Color kCloudColor{1.0f, 1.0f, 1.0f, 0.85f};
constexpr float kRunwayWidth = 6.0f;

GameObject* Prop(PrimitiveType type, const std::string& name, const Color& color, Transform* parent, const Vector3& at,
                 const Vector3& scale) {
    GameObject* prop = CreatePrimitive(type, name, color, parent);
    prop->transform().SetLocalPosition(at);
    prop->transform().SetLocalScale(scale);
    return prop;
}

void BuildSky() {
    RenderSettings& look = RenderSettings::Get();
    look.skyColor = Color{0.42f, 0.66f, 0.96f, 1.0f};
    look.fogColor = Color{0.62f, 0.78f, 0.97f, 1.0f};
    look.fog = true;
    look.fogStartDistance = 60.0f;
    look.fogEndDistance = 900.0f;
    GameObject* sun = GameObject::Create("Sun");
    sun->transform().SetEulerAngles({50.0f, -30.0f, 0.0f});
    sun->AddComponent<Light>();
    // Clouds up the flight's column show how high the avatar is.
    GameObject* clouds = GameObject::Create("Clouds");
    int index = 0;
    for (float y = 40.0f; y <= kSkyHeight; y += 40.0f) {
        const float side = (index % 2 == 0) ? -1.0f : 1.0f;
        Prop(PrimitiveType::Sphere, "Cloud " + std::to_string(index++), kCloudColor, &clouds->transform(),
             {14.0f * side, y, kSecondBooster.z + 15.0f + 6.0f * side}, {12.0f, 4.0f, 8.0f});
    }
}

void BuildGround() {
    Prop(PrimitiveType::Plane, "Ground", kGroundColor, nullptr, {0.0f, 0.0f, kRunwayLength * 0.5f},
         {20.0f, 1.0f, 20.0f});
    GameObject* floor = GameObject::Create("Ground Collider");
    floor->transform().SetPosition({0.0f, -1.0f, 0.0f});
    floor->AddComponent<BoxCollider>()->SetSize({300.0f, 2.0f, 300.0f});
    Prop(PrimitiveType::Box, "Runway", kRunwayColor, nullptr, {0.0f, 0.01f, kRunwayLength * 0.5f - 5.0f},
         {kRunwayWidth, 0.02f, kRunwayLength});
    for (float z = 0.0f; z < kRunwayLength - 10.0f; z += 6.0f) {
        Prop(PrimitiveType::Box, "Runway Stripe", kStripeColor, nullptr, {0.0f, 0.03f, z}, {0.3f, 0.02f, 2.5f});
    }
}

// A booster pad: a trigger volume facing +Z, the run's heading, with a flat arrow on the runway.
void BuildBooster(const char* name, const Vector3& at) {
    GameObject* booster = GameObject::Create(name);
    booster->transform().SetPosition(at);
    auto* volume = booster->AddComponent<BoxCollider>();
    volume->SetSize({kRunwayWidth, 2.0f, 1.5f});
    volume->SetIsTrigger(true);
    booster->AddComponent<SpaceBoosterSetter>();
    Prop(PrimitiveType::Box, std::string(name) + " Pad", kBoosterColor, &booster->transform(), {0.0f, -0.95f, 0.0f},
         {kRunwayWidth, 0.1f, 1.5f});
}

Transform& BuildRespawnPoint() {
    GameObject* point = GameObject::Create(kRespawnPointName);
    point->transform().SetPosition(kRespawnPoint);
    Prop(PrimitiveType::Cylinder, "Respawn Pad", kRespawnColor, &point->transform(), {0.0f, 0.03f, 0.0f},
         {2.0f, 0.02f, 2.0f});
    return point->transform();
}

GameObject* BuildCamera() {
    GameObject* camera = GameObject::Create("Main Camera");
    camera->SetTag("MainCamera");
    camera->AddComponent<Camera>()->SetFarClipPlane(3000.0f);
    camera->transform().SetPosition(kPlayerStart + Vector3(0.0f, 4.0f, -10.0f));
    return camera;
}

void FollowPlayer(GameObject& camera, const FlyToSpacePlayer& player) {
    auto* follow = camera.AddComponent<FollowCamera>();
    follow->SetFollow(&player.rig.object->transform());
    FramingBody& body = follow->GetFramingBody();
    body.CameraDistance = 16.0f;
    body.TargetOffset = Vector3(0.0f, 3.0f, 0.0f);
    // A little from above, so the runway and its boosters lie ahead.
    follow->GetLookAim().VerticalAxis.Value = 15.0f;
    camera.AddComponent<CameraSensSetter>();
}

FlyToSpacePlayer BuildPlayer(Transform& camera, Transform& respawn) {
    FlyToSpacePlayerSettings settings;
    settings.rig.rotationReference = &camera;
    settings.rig.position = kPlayerStart;
    settings.jumpUpSpeed = kJumpUpSpeed;
    settings.respawnTime = kRespawnTime;
    settings.respawnPoint = &respawn;
    FlyToSpacePlayer player = FlyToSpacePlayer::Build(settings);
    player.rig.object->SetTag("Player");
    auto* footsteps = player.rig.object->AddComponent<FootstepSoundsAddon>();
    footsteps->m_motor = player.rig.motor;
    footsteps->m_movement = player.rig.normal;
    return player;
}

// The flight's wallet measures the launch, shows what it would pay in the potential label, and is paid into the
// coin total on landing.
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
}

}  // namespace

void Build() {
    BuildSky();
    BuildGround();
    BuildBooster(kFirstBoosterName, kFirstBooster);
    BuildBooster(kSecondBoosterName, kSecondBooster);
    Transform& respawn = BuildRespawnPoint();
    MinigameHudSettings hudSettings;
    hudSettings.heightPerCoin = kHeightPerCoin;
    const MinigameHud hud = MinigameHud::Build(hudSettings);
    GameObject* camera = BuildCamera();
    const FlyToSpacePlayer player = BuildPlayer(camera->transform(), respawn);
    FollowPlayer(*camera, player);
    BuildPayout(player, hud);
    // The player drive always carries the player's brain.
    TouchControls::Build(static_cast<PlayerKuboBrain&>(*player.rig.brain));
}

}  // namespace FlyToSpace
