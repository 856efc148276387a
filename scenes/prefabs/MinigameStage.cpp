/*
 * Puts together the parts a minigame scene places around its own course, one static call per part,
 * with no state kept between calls. The order comes from the arguments: Follow needs the camera
 * from BuildCamera, AddFootsteps and BuildControls need a finished player rig, and BuildCup reads
 * the HUD, so the HUD is built before it. BuildCup is the largest: it joins a model, a trigger, a
 * pulsing glow and a script given the HUD's cup animator.
 */
#include "scenes/prefabs/MinigameStage.h"

#include "character/Inputs/PlayerKuboBrain.h"
#include "character/StateMachine/States/NormalMovement.h"
#include "engine/camera/Camera.h"
#include "engine/camera/FollowCamera.h"
#include "engine/camera/FramingBody.h"
#include "engine/camera/LookAim.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/ICharacterMotor.h"
#include "engine/physics/SphereCollider.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenAnimation.h"
#include "game/Addons/FootstepSoundsAddon.h"
#include "game/Camera/CameraSensSetter.h"
#include "game/Effects/TweenAnimationController.h"
#include "game/MoneyCalculation/CupScript.h"
#include "game/MoneyCalculation/MoneyReceiveAnimator.h"
#include "scenes/prefabs/MinigameHud.h"
#include "scenes/prefabs/PlayerRig.h"
#include "scenes/prefabs/TouchControls.h"
#include "scenes/prefabs/models/ModelObject.h"
#include "scenes/prefabs/models/PropModels.h"
#include "scenes/prefabs/models/SceneLook.h"

namespace {
constexpr float kFloorThickness = 2.0f;
// The cup model's middle, where its glow and its trigger sit.
constexpr Vector3 kCupMiddle{0.0f, 0.6f, 0.0f};
// Local scale of the glow at rest. With kGlowBreath it swells from 2.4 to 2.76 and back, each way
// taking kGlowBreathSeconds, so a full breath lasts 1.8 seconds.
constexpr float kGlowSize = 2.4f;
constexpr float kGlowBreath = 1.15f;
constexpr float kGlowBreathSeconds = 0.9f;
}  // namespace

void MinigameStage::BuildGround(float side, const Vector2& colliderSize) {
    SceneLook::BuildGround(side);
    GameObject* floor = GameObject::Create("Ground Collider");
    // The box is centred on its object, so lowering it by half its thickness makes it span -2 to
    // 0, with its top level with the visible ground.
    floor->transform().SetPosition({0.0f, -kFloorThickness * 0.5f, 0.0f});
    floor->AddComponent<BoxCollider>()->SetSize({colliderSize.x, kFloorThickness, colliderSize.y});
}

GameObject* MinigameStage::BuildCamera(const Vector3& position, float farClip) {
    GameObject* camera = GameObject::Create("Main Camera");
    camera->SetTag("MainCamera");
    camera->AddComponent<Camera>()->SetFarClipPlane(farClip);
    camera->transform().SetPosition(position);
    return camera;
}

void MinigameStage::Follow(GameObject& camera, Transform& target, const MinigameFraming& framing) {
    auto* follow = camera.AddComponent<FollowCamera>();
    follow->SetFollow(&target);
    FramingBody& body = follow->GetFramingBody();
    body.CameraDistance = framing.distance;
    body.TargetOffset = Vector3(0.0f, framing.aimHeight, 0.0f);
    // The yaw is written only when the scene gave one, while the pitch below is written in every
    // case, its default of 0 included.
    if (framing.yaw) {
        follow->GetLookAim().HorizontalAxis.Value = *framing.yaw;
    }
    follow->GetLookAim().VerticalAxis.Value = framing.pitch;
    if (framing.playerSensitivity) {
        camera.AddComponent<CameraSensSetter>();
    }
}

void MinigameStage::AddFootsteps(const PlayerRig& rig) {
    auto* footsteps = rig.object->AddComponent<FootstepSoundsAddon>();
    footsteps->m_motor = rig.motor;
    footsteps->m_movement = rig.normal;
}

TouchControls MinigameStage::BuildControls(const PlayerRig& rig) {
    // The player drive always carries the player's brain.
    return TouchControls::Build(static_cast<PlayerKuboBrain&>(*rig.brain), {.gameCameraTouch = true});
}

GameObject* MinigameStage::BuildCup(const char* name, const Vector3& at, float reach, const MinigameHud& hud) {
    GameObject* cup = ModelObject::Create(name, PropModels::Cup(), "cup", nullptr, at);
    auto* trigger = cup->AddComponent<SphereCollider>();
    trigger->SetIsTrigger(true);
    // Both the trigger's centre and the glow's position are local to the cup, so they stay
    // together wherever `at` puts it.
    trigger->SetCenter(kCupMiddle);
    trigger->SetRadius(reach);
    // The first child is the cup's glow; it hides with the cup.
    GameObject* glow =
        ModelObject::Create("Cup Glow", Mesh::Primitive(PrimitiveType::Sphere), "glow", &cup->transform(), kCupMiddle);
    glow->transform().SetLocalScale(Vector3(kGlowSize));
    // The glow breathes while it shows, and starts over each time the cup comes back.
    auto* breath = glow->AddComponent<TweenAnimation>(
        [](GameObject& object) {
            // The tween goes on stepping after this function has returned, so it holds a handle it
            // can test at each step; a raw pointer would dangle once the glow is destroyed.
            const Ref<Transform> place(&object.transform());
            return Tween::FromTo<float>(
                       kGlowSize, kGlowSize * kGlowBreath,
                       [place](float size) {
                           if (place) {
                               place->SetLocalScale(Vector3(size));
                           }
                       },
                       kGlowBreathSeconds)
                .SetEase(Ease::InOutQuad)
                .SetLoops(-1, LoopType::Yoyo);
        },
        false);
    glow->AddComponent<TweenAnimationController>()->m_anim = breath;
    cup->AddComponent<CupScript>()->m_cupAnimator = hud.cupAnimator;
    return cup;
}
