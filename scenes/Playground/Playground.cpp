/*
 * Builds a small test ground for the character: a floor, climbable trusses, a deadly wall, a
 * player rig, a following camera and touch controls. BuildWorld stands alone; the camera comes
 * before the player, who steers relative to it, and is told to follow only once the player exists.
 */
#include "scenes/Playground/Playground.h"

#include "character/Inputs/PlayerKuboBrain.h"
#include "engine/camera/Camera.h"
#include "engine/camera/FollowCamera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Light.h"
#include "engine/render/Primitives.h"
#include "scenes/prefabs/PlayerRig.h"
#include "scenes/prefabs/TouchControls.h"

namespace Playground {
namespace {

constexpr Color kGroundColor{0.36f, 0.58f, 0.32f, 1.0f};
constexpr Color kTrussColor{0.80f, 0.62f, 0.20f, 1.0f};
constexpr Color kKillColor{0.85f, 0.12f, 0.12f, 1.0f};

// The mesh and the collider both get their size from the object's scale, so they match without
// setting a collider size.
GameObject* SolidBox(const char* name, const Vector3& center, const Vector3& size, const Color& color) {
    GameObject* box = CreatePrimitive(PrimitiveType::Box, name, color);
    box->transform().SetPosition(center);
    box->transform().SetLocalScale(size);
    box->AddComponent<BoxCollider>();
    return box;
}

void BuildWorld() {
    GameObject* sun = GameObject::Create("Sun");
    sun->transform().SetEulerAngles({50.0f, -30.0f, 0.0f});
    sun->AddComponent<Light>();

    // One unit thick and centred at -0.5, so its top is at height 0, where the player starts.
    SolidBox("Ground", {0.0f, -0.5f, 0.0f}, {40.0f, 1.0f, 40.0f}, kGroundColor);

    LayerMask::SetLayerName(kTrussLayer, kTrussLayerName);
    // One truss ahead of the start, a column of two to the right, one far to the left.
    const Vector3 trusses[][2] = {
        {kTrussCenter, kTrussSize},
        {{5.0f, 1.5f, 3.0f}, {1.0f, 3.0f, 1.0f}},
        {{5.0f, 4.5f, 3.0f}, {1.0f, 3.0f, 1.0f}},
        {{-9.0f, 3.0f, 10.0f}, {1.0f, 6.0f, 1.0f}},
    };
    // The two column pieces, each 3 high and centred at 1.5 and 4.5, meet at height 3 and form one
    // climb of 6 units.
    for (const auto& [center, size] : trusses) {
        SolidBox("Truss", center, size, kTrussColor)->SetLayer(kTrussLayer);
    }

    // A solid wall, not a trigger: the tag alone sets it apart from the other boxes.
    SolidBox("Kill Zone", kKillZoneCenter, kKillZoneSize, kKillColor)->SetTag("Kill");
}

PlayerKuboBrain& BuildPlayer(Transform& camera) {
    PlayerRigSettings settings;
    settings.position = kPlayerStart;
    // Must be the layer BuildWorld gives the trusses, or the rig would look for them on the wrong
    // one.
    settings.trussLayer = kTrussLayer;
    settings.respawnTime = kRespawnTime;
    settings.rotationReference = &camera;
    // The player drive always carries the player's brain.
    return static_cast<PlayerKuboBrain&>(*PlayerRig::Build(settings).brain);
}

GameObject* BuildCamera() {
    GameObject* camera = GameObject::Create("Main Camera");
    camera->transform().SetPosition({0.0f, 4.0f, -8.0f});
    camera->AddComponent<Camera>();
    return camera;
}

}  // namespace

void Build() {
    BuildWorld();
    GameObject* camera = BuildCamera();
    PlayerKuboBrain& brain = BuildPlayer(camera->transform());
    camera->AddComponent<FollowCamera>()->SetFollow(&brain.transform());
    TouchControlsSettings controls;
    controls.joystickRestPosition = kJoystickRestPosition;
    controls.jumpButtonPosition = kJumpButtonPosition;
    TouchControls::Build(brain, controls);
}

}  // namespace Playground
