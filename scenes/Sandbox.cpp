/*
 * Lays out a small scene of primitives, with a camera, a light, a ground plane, three boxes and a
 * capsule, and an overlay label drawn on a button-coloured background. World and label share
 * nothing, so either can be built first.
 */
#include "scenes/Sandbox.h"

#include "engine/core/GameObject.h"
#include "engine/render/Light.h"
#include "engine/render/OverlayText.h"
#include "engine/render/Primitives.h"

namespace Sandbox {
namespace {
void BuildWorld() {
    GameObject* camera = GameObject::Create("Main Camera");
    camera->transform().SetPosition({0.0f, 5.0f, -11.0f});
    camera->transform().SetEulerAngles({20.0f, 0.0f, 0.0f});

    GameObject* sun = GameObject::Create("Sun");
    sun->transform().SetEulerAngles({50.0f, -30.0f, 0.0f});
    sun->AddComponent<Light>();

    GameObject* ground = CreatePrimitive(PrimitiveType::Plane, "Ground", kGroundColor);
    // A plane is 10 x 10 units at scale 1, so this makes the ground 40 x 40.
    ground->transform().SetLocalScale({4.0f, 1.0f, 4.0f});

    const Vector3 boxes[] = {{0.0f, 0.75f, 0.0f}, {3.0f, 0.5f, 2.0f}, {-3.5f, 0.5f, 3.0f}};
    for (const Vector3& position : boxes) {
        GameObject* box = CreatePrimitive(PrimitiveType::Box, "Box", kBoxColor);
        box->transform().SetPosition(position);
        // Each box is a cube twice as high as its centre, so it rests on the ground: a centre at
        // 0.75 gives a side of 1.5.
        box->transform().SetLocalScale(Vector3(position.y * 2.0f));
        box->transform().SetEulerAngles({0.0f, 30.0f, 0.0f});
    }

    GameObject* player = CreatePrimitive(PrimitiveType::Capsule, "Player", kCapsuleColor);
    player->transform().SetPosition({-2.0f, 1.0f, -2.0f});
}

void BuildButton() {
    auto* label = GameObject::Create("Click Counter")->AddComponent<OverlayText>();
    label->text = "Clicks: 0";
    label->color = kLabelColor;
    label->fontSize = 56.0f;
    label->position = kButtonPosition;
    label->background = kButtonColor;
    label->backgroundSize = kButtonSize;
}
}  // namespace

void Build() {
    BuildWorld();
    BuildButton();
}
}  // namespace Sandbox
