/*
 * Checks the box a sprite renderer reports, both in its own space and in the world. Local size is
 * the sprite's pixels divided by the pixels per unit, and the world box encloses that rectangle
 * after the transform's scale, rotation and position. Changes to the sprite, scale or transform
 * must show up in the next read, without running a frame.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

namespace {

using SpriteRendererTest = EngineFixture;

void ExpectNear(const Vector3& actual, const Vector3& expected) {
    EXPECT_NEAR(glm::length(actual - expected), 0.0f, 1e-5f) << actual.x << ", " << actual.y << ", " << actual.z;
}

TEST_F(SpriteRendererTest, BoundsFollowPixelsPerUnitAndTheTransform) {
    GameObject* object = GameObject::Create("Sprite");
    auto* renderer = object->AddComponent<SpriteRenderer>();
    // 200 by 100 pixels at the default 100 pixels per unit make 2 by 1 units.
    renderer->SetSprite(Sprite{"coin", 200, 100});
    ExpectNear(renderer->localBounds().size(), Vector3(2.0f, 1.0f, 0.0f));

    object->transform().SetPosition(Vector3(3.0f, 1.0f, 0.0f));
    object->transform().SetLocalScale(Vector3(2.0f, 3.0f, 1.0f));
    ExpectNear(renderer->bounds().center(), Vector3(3.0f, 1.0f, 0.0f));
    // Extents are half sizes: 2 * 2 / 2 = 2 and 1 * 3 / 2 = 1.5.
    ExpectNear(renderer->bounds().extents(), Vector3(2.0f, 1.5f, 0.0f));

    // Half the pixels per unit doubles the size, so the extents double too.
    renderer->SetPixelsPerUnit(50.0f);
    ExpectNear(renderer->bounds().extents(), Vector3(4.0f, 3.0f, 0.0f));
}

TEST_F(SpriteRendererTest, ARotatedSpriteGetsTheBoxAroundItsCorners) {
    GameObject* object = GameObject::Create("Sprite");
    auto* renderer = object->AddComponent<SpriteRenderer>();
    renderer->SetSprite(Sprite{"bar", 200, 100});
    // A quarter turn swaps the sides: 2 by 1 becomes 1 by 2, with extents 0.5 and 1.
    object->transform().SetEulerAngles(Vector3(0.0f, 0.0f, 90.0f));
    ExpectNear(renderer->bounds().extents(), Vector3(0.5f, 1.0f, 0.0f));
}

TEST_F(SpriteRendererTest, NoSpriteAndBadPixelsPerUnitStayFinite) {
    auto* renderer = GameObject::Create("Sprite")->AddComponent<SpriteRenderer>();
    ExpectNear(renderer->bounds().size(), Vector3(0.0f));
    // Zero would end up as a divisor, so the value has to read 100 afterwards.
    renderer->SetPixelsPerUnit(0.0f);
    EXPECT_EQ(renderer->pixelsPerUnit(), 100.0f);
    // A negative width counts as 0, while the valid height still gives 100 / 100 = 1.
    renderer->SetSprite(Sprite{"odd", -5, 100});
    ExpectNear(renderer->localBounds().size(), Vector3(0.0f, 1.0f, 0.0f));
}

}  // namespace
