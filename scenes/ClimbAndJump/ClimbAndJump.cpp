#include "scenes/ClimbAndJump/ClimbAndJump.h"

#include "character/Inputs/PlayerKuboBrain.h"
#include "character/StateMachine/KuboStateController.h"
#include "character/StateMachine/States/NormalMovement.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/camera/Camera.h"
#include "engine/camera/FollowCamera.h"
#include "engine/camera/FramingBody.h"
#include "engine/camera/LookAim.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/ICharacterMotor.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshKit.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UI.h"
#include "game/Addons/CAJ_FallSoundAddon.h"
#include "game/Addons/CAJ_HeightMoneyClimbAddon.h"
#include "game/Addons/ClimbFallReceiveAddon.h"
#include "game/Addons/FootstepSoundsAddon.h"
#include "game/Initializer/VezezIvuDidoStateMachineInitializer.h"
#include "game/Injectors/CupInjector.h"
#include "game/MoneyCalculation/CupController.h"
#include "game/MoneyCalculation/CupScript.h"
#include "game/MoneyCalculation/HeightMoneyController.h"
#include "game/MoneyCalculation/MoneyReceiveAnimator.h"
#include "game/MoneyCalculation/MoneySaveControl.h"
#include "game/MoneyCalculation/MoneyUIView.h"
#include "game/MoneyCalculation/ReceiveMoneyScript.h"
#include "game/States/ClimbFall.h"
#include "game/States/SimpleTrussClimb.h"
#include "scenes/prefabs/ClimbAndJumpPlayer.h"
#include "scenes/prefabs/TouchControls.h"
#include "scenes/prefabs/models/ModelObject.h"
#include "scenes/prefabs/models/PropModels.h"
#include "scenes/prefabs/models/SceneLook.h"
#include "utilities/Look/Look.h"
#include "utilities/Manager/AudioManager.h"
#include "utilities/UI/UINotify.h"

#include <cmath>
#include <string>

namespace ClimbAndJump {
namespace {

constexpr int kEffectSources = 6;
constexpr int kLoopSources = 3;
constexpr int kNoticeSlots = 3;
constexpr int kFlyingCoins = 8;
// Wide enough that its far edge is lost in the fog.
constexpr float kGroundSide = 4000.0f;
// Near enough that the tower's upper half melts into the sky.
constexpr float kFogStart = 30.0f;
constexpr float kFogEnd = 900.0f;
constexpr float kCupHeightAboveRoof = 0.5f;

void BuildGround() {
    SceneLook::BuildGround(kGroundSide);
    // A thick box below the plane carries the collision, its top at 0.
    GameObject* floor = GameObject::Create("Ground Collider");
    floor->transform().SetPosition({0.0f, -1.0f, 0.0f});
    floor->AddComponent<BoxCollider>()->SetSize({300.0f, 2.0f, 300.0f});
}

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
    for (int i = 0; i < segments; ++i) {
        ModelObject::Create("Truss Segment " + std::to_string(i), storeys[i % 2], "scenery", &tower->transform(),
                            {0.0f, static_cast<float>(i) * kSegmentSpacing, 0.0f});
    }
    const auto roof =
        MeshKit().Box(Vector3(0.0f), {kTowerWidth, 0.5f, kTowerWidth}, Look::ColorOf("truss.white")).Build();
    ModelObject::Create("Tower Roof", roof, "scenery", &tower->transform(), {0.0f, kTowerTop - 0.25f, 0.0f});

    GameObject* truss = GameObject::Create(kTowerColliderName, &tower->transform());
    truss->SetLayer(kTrussLayer);
    truss->transform().SetLocalPosition({0.0f, kTowerTop * 0.5f, 0.0f});
    auto* collider = truss->AddComponent<BoxCollider>();
    collider->SetSize({kTowerWidth, kTowerTop, kTowerWidth});
    return collider;
}

AudioManager* BuildAudio() {
    GameObject* holder = GameObject::Create("Audio Manager");
    auto* audio = holder->AddComponent<AudioManager>();
    audio->musicSource = holder->AddComponent<AudioSource>();
    for (int i = 0; i < kEffectSources; ++i) {
        audio->soundSources.emplace_back(holder->AddComponent<AudioSource>());
    }
    for (int i = 0; i < kLoopSources; ++i) {
        audio->loopSources.emplace_back(holder->AddComponent<AudioSource>());
    }
    audio->buttonSound = AudioClip::Load("button");
    audio->m_footStepSound = AudioClip::Load("footsteps");
    audio->m_windSound = AudioClip::Load("wind");
    audio->m_fallImpactSound = AudioClip::Load("fall_impact");
    audio->m_coinCollectSound = AudioClip::Load("coin_collect");
    audio->m_jumpSound = AudioClip::Load("jump");
    audio->m_congrats = AudioClip::Load("congrats");
    audio->m_notify = AudioClip::Load("notify");
    audio->SetMusic(AudioClip::Load("minigame_music"));
    return audio;
}

Text* Label(const char* name, Transform& parent, const Vector2& anchor, const Vector2& at, const Vector2& size,
            float fontSize, const Color& color) {
    GameObject* object = UI::CreateObject(name, &parent);
    dynamic_cast<RectTransform&>(object->transform()).Place(anchor, at, size);
    auto* text = object->AddComponent<Text>();
    text->SetFontSize(fontSize);
    text->SetColor(color);
    text->SetRaycastTarget(false);
    return text;
}

// A counter in the top bar: a dark rounded pill, the currency's icon and the total with a shadow.
Text* Counter(const char* name, Transform& parent, float x, const char* icon, Transform** iconOut) {
    GameObject* pill = UI::CreateObject(std::string(name) + " Panel", &parent);
    dynamic_cast<RectTransform&>(pill->transform()).Place({0.0f, 1.0f}, {x, -70.0f}, {210.0f, 76.0f});
    auto* background = pill->AddComponent<Image>();
    background->SetColor(Look::ColorOf("ui.panel"));
    background->SetRounded(true);
    background->SetRaycastTarget(false);
    GameObject* iconObject = UI::CreateObject(std::string(name) + " Icon", &pill->transform());
    dynamic_cast<RectTransform&>(iconObject->transform()).Place({0.0f, 0.5f}, {40.0f, 0.0f}, {60.0f, 60.0f});
    auto* iconImage = iconObject->AddComponent<Image>();
    iconImage->SetSprite(Sprite{icon, 128, 128});
    iconImage->SetRaycastTarget(false);
    if (iconOut) {
        *iconOut = &iconObject->transform();
    }
    Text* total =
        Label(name, pill->transform(), {0.5f, 0.5f}, {28.0f, 0.0f}, {140.0f, 70.0f}, 40.0f, Look::ColorOf("ui.text"));
    total->SetShadow(Look::ColorOf("ui.textShadow"));
    return total;
}

struct Wallets {
    HeightMoneyController* coins = nullptr;
    MoneyReceiveAnimator* coinAnimator = nullptr;
    MoneyReceiveAnimator* cupAnimator = nullptr;
};

MoneyUIView* View(GameObject& holder, Text* total) {
    auto* view = holder.AddComponent<MoneyUIView>();
    view->m_totalCoinTxt = total;
    return view;
}

MoneyReceiveAnimator* Animator(const char* name, MoneyController* wallet, Transform* target, Transform& canvas,
                               const char* icon) {
    GameObject* flying = UI::CreateObject(std::string(name) + " Flying", &canvas);
    auto* animator = GameObject::Create(name)->AddComponent<MoneyReceiveAnimator>();
    animator->m_controller = wallet;
    animator->m_moneyTarget = target;
    for (int i = 0; i < kFlyingCoins; ++i) {
        GameObject* coin = UI::CreateObject("Coin " + std::to_string(i), &flying->transform());
        dynamic_cast<RectTransform&>(coin->transform()).Place({0.5f, 0.5f}, {0.0f, 0.0f}, {44.0f, 44.0f});
        coin->AddComponent<Image>()->SetSprite(Sprite{icon, 128, 128});
        coin->SetActive(false);
        animator->m_moneyGraphics.emplace_back(&coin->transform());
    }
    return animator;
}

Wallets BuildWallets() {
    GameObject* canvas = UI::CreateCanvas("Money Canvas");
    Transform& root = canvas->transform();
    Transform* coinIcon = nullptr;
    Transform* gemIcon = nullptr;
    Transform* cupIcon = nullptr;
    Text* coinTotal = Counter(kCoinCounterName, root, 125.0f, "coin", &coinIcon);
    Text* gemTotal = Counter(kGemCounterName, root, 360.0f, "gem", &gemIcon);
    Text* cupTotal = Counter(kCupCounterName, root, 595.0f, "cup", &cupIcon);

    // The coins the current height would pay, shown above the player while there are any.
    GameObject* jumpHolder = UI::CreateObject("Jump Coins Panel", &root);
    dynamic_cast<RectTransform&>(jumpHolder->transform()).Place({0.5f, 0.5f}, {0.0f, 260.0f}, {320.0f, 90.0f});
    Text* jumpCoins = Label(kJumpCoinsName, jumpHolder->transform(), {0.5f, 0.5f}, {0.0f, 0.0f}, {320.0f, 90.0f}, 64.0f,
                            Look::ColorOf("gold"));
    jumpCoins->SetShadow(Look::ColorOf("ui.textShadow"), {3.0f, -4.0f});
    Text* multiplier = Label("Coin Multiplier", root, {0.0f, 1.0f}, {125.0f, -130.0f}, {210.0f, 40.0f}, 28.0f,
                             Look::ColorOf("ui.text"));
    multiplier->SetShadow(Look::ColorOf("ui.textShadow"));

    Wallets wallets;
    GameObject* coinObject = GameObject::Create("Coin Wallet");
    MoneyUIView* coinView = View(*coinObject, coinTotal);
    coinView->m_jumpCoinTxt = jumpCoins;
    coinView->m_multiplierTxt = multiplier;
    coinView->m_jumpCoinObject = jumpHolder;
    wallets.coins = coinObject->AddComponent<HeightMoneyController>();
    wallets.coins->m_view = coinView;
    wallets.coins->m_moneyMultiplier = 1;
    wallets.coins->m_heightPerMoney = kHeightPerCoin;

    GameObject* gemObject = GameObject::Create("Gem Wallet");
    auto* gems = gemObject->AddComponent<MoneyController>();
    gems->m_view = View(*gemObject, gemTotal);
    GameObject* cupObject = GameObject::Create("Cup Wallet");
    auto* cups = cupObject->AddComponent<CupController>();
    cups->m_view = View(*cupObject, cupTotal);
    cups->m_moneyMultiplier = 1;

    wallets.coinAnimator = Animator("Coin Animator", wallets.coins, coinIcon, root, "coin");
    wallets.cupAnimator = Animator("Cup Animator", cups, cupIcon, root, "cup");
    (void)gemIcon;

    auto* saver = GameObject::Create("Money Saver")->AddComponent<MoneySaveControl>();
    saver->m_coinMoney = wallets.coins;
    saver->m_gemMoney = gems;
    saver->m_cupMoney = cups;
    return wallets;
}

void BuildNotices() {
    GameObject* canvas = UI::CreateCanvas("Notice Canvas");
    GameObject* root = UI::CreateObject("Notices", &canvas->transform());
    dynamic_cast<RectTransform&>(root->transform()).Stretch();
    auto* notify = root->AddComponent<UINotify>();
    for (int i = 0; i < kNoticeSlots; ++i) {
        Text* slot =
            Label(("Notice " + std::to_string(i)).c_str(), root->transform(), {0.5f, 0.5f},
                  {0.0f, 120.0f - 70.0f * static_cast<float>(i)}, {680.0f, 64.0f}, 40.0f, Look::ColorOf("ui.text"));
        slot->SetShadow(Look::ColorOf("ui.textShadow"));
        slot->gameObject().SetActive(false);
        notify->txtNotifies.emplace_back(slot);
        notify->notifies.emplace_back(&slot->gameObject());
    }
}

void BuildCup(const ClimbAndJumpPlayer& player, const Wallets& wallets) {
    GameObject* cup = ModelObject::Create(kCupName, PropModels::Cup(), "cup", nullptr,
                                          kTowerBase + Vector3(0.0f, kTowerTop + kCupHeightAboveRoof, 0.0f));
    auto* trigger = cup->AddComponent<SphereCollider>();
    trigger->SetIsTrigger(true);
    trigger->SetCenter({0.0f, 0.6f, 0.0f});
    trigger->SetRadius(0.8f);
    // The first child is the cup's glow; it hides with the cup.
    GameObject* glow = ModelObject::Create("Cup Glow", Mesh::Primitive(PrimitiveType::Sphere), "glow",
                                           &cup->transform(), {0.0f, 0.6f, 0.0f});
    glow->transform().SetLocalScale(Vector3(2.4f));
    auto* script = cup->AddComponent<CupScript>();
    script->m_cupAnimator = wallets.cupAnimator;
    cup->AddComponent<CupInjector>()->m_fallState = player.fall;
}

ClimbAndJumpPlayer BuildPlayer(Transform& camera, BoxCollider& truss, const Options& options) {
    ClimbAndJumpPlayerSettings settings;
    settings.rig.trussLayer = kTrussLayer;
    settings.rig.rotationReference = &camera;
    settings.baseClimbSpeed = kBaseClimbSpeed;
    settings.climbSpeed = kBaseClimbSpeed;
    settings.maxStamina = kMaxStamina;
    settings.rig.position = kPlayerStart;
    if (options.startHeight > 0.0f) {
        // Hanging on the near face of the tower, climbing on its own.
        settings.rig.position = kTowerBase + Vector3(0.0f, options.startHeight, -kTowerWidth * 0.5f - 0.55f);
    }
    ClimbAndJumpPlayer player = ClimbAndJumpPlayer::Build(settings);
    player.rig.object->SetTag(CupScript::kPlayerTag);
    if (options.startHeight > 0.0f) {
        player.climb->SetCurrentTruss(&truss);
        player.climb->SetAuto(true);
        player.rig.controller->SetInitialState(player.climb);
    }
    player.rig.object->AddComponent<CAJ_FallSoundAddon>()->m_fallState = player.fall;
    auto* footsteps = player.rig.object->AddComponent<FootstepSoundsAddon>();
    footsteps->m_motor = player.rig.motor;
    footsteps->m_movement = player.rig.normal;
    return player;
}

void BuildPayout(const ClimbAndJumpPlayer& player, const Wallets& wallets) {
    wallets.coins->gameObject().AddComponent<CAJ_HeightMoneyClimbAddon>()->m_climbState = player.climb;
    GameObject* payout = GameObject::Create("Landing Payout");
    payout->AddComponent<ReceiveMoneyScript>()->m_animator = wallets.coinAnimator;
    payout->AddComponent<ClimbFallReceiveAddon>()->m_stateIniter = player.graph;
}

GameObject* BuildCamera() {
    GameObject* camera = GameObject::Create("Main Camera");
    camera->SetTag("MainCamera");
    auto* lens = camera->AddComponent<Camera>();
    lens->SetFarClipPlane(5000.0f);
    camera->transform().SetPosition(kPlayerStart + Vector3(0.0f, 4.0f, -10.0f));
    return camera;
}

void FollowPlayer(GameObject& camera, const ClimbAndJumpPlayer& player) {
    auto* follow = camera.AddComponent<FollowCamera>();
    follow->SetFollow(&player.rig.object->transform());
    FramingBody& body = follow->GetFramingBody();
    body.CameraDistance = 14.0f;
    body.TargetOffset = Vector3(0.0f, 4.0f, 0.0f);
    // A little from below, so the tower rises into the sky behind the player.
    follow->GetLookAim().VerticalAxis.Value = -15.0f;
}

}  // namespace

void Build(const Options& options) {
    SceneLook::BuildSky(kFogStart, kFogEnd);
    BuildGround();
    BoxCollider* truss = BuildTower();
    BuildAudio();
    BuildNotices();
    const Wallets wallets = BuildWallets();
    GameObject* camera = BuildCamera();
    const ClimbAndJumpPlayer player = BuildPlayer(camera->transform(), *truss, options);
    FollowPlayer(*camera, player);
    BuildPayout(player, wallets);
    BuildCup(player, wallets);
    // The player drive always carries the player's brain.
    TouchControls::Build(static_cast<PlayerKuboBrain&>(*player.rig.brain));
}

}  // namespace ClimbAndJump
