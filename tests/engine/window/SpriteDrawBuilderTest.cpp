/*
 * Checks how sprite renderers become batches of world-space quads. Sprites are created as
 * components, looked up again through the render registry and passed to the builder with a viewing
 * position. The results are read back from the packed vertex floats. Visibility is decided in two
 * places: the registry leaves out disabled and inactive sprites, while the builder drops those
 * with nothing to show.
 */
#include "engine/window/SpriteDrawBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderRegistry.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

namespace {

class SpriteDrawBuilderTest : public EngineFixture {
protected:
    SpriteRenderer* MakeSprite(const std::string& name, const Sprite& sprite, const Vector3& position) {
        GameObject* object = GameObject::Create(name);
        object->transform().SetPosition(position);
        auto* renderer = object->AddComponent<SpriteRenderer>();
        renderer->SetSprite(sprite);
        return renderer;
    }
    // Returns a copy of the registry's list as it is at the moment of the call, so it has to be
    // called again after a change.
    static std::vector<SpriteRenderer*> Registered() { return RenderRegistry::Get().spriteRenderers(); }
    // A vertex starts with its position; the texture coordinates follow at floats 3 and 4 and the
    // colour at 5 to 8.
    static Vector3 Position(const UiBatch& batch, size_t vertex) {
        const float* v = &batch.vertices[vertex * UiBatch::kStride];
        return {v[0], v[1], v[2]};
    }
    static Vector2 Uv(const UiBatch& batch, size_t vertex) {
        const float* v = &batch.vertices[vertex * UiBatch::kStride];
        return {v[3], v[4]};
    }
};

// Compares by distance, since a rotation by 90 degrees leaves small rounding errors.
void ExpectNear(const Vector3& actual, const Vector3& expected) {
    EXPECT_NEAR(glm::length(actual - expected), 0.0f, 1e-5f) << actual.x << ", " << actual.y << ", " << actual.z;
}

TEST_F(SpriteDrawBuilderTest, AQuadOfTheSpritesSizeInUnitsPlacedByItsTransform) {
    // 200 x 100 is 2 x 1 units, so the x scale of 2 makes it 4 x 1. Half of that on each side of
    // the position gives z = 5 + 2 and 5 - 2, and y = 1 - 0.5 and 1 + 0.5.
    SpriteRenderer* renderer = MakeSprite("Coin", Sprite{"coin", 200, 100}, Vector3(3.0f, 1.0f, 5.0f));
    renderer->SetColor(Color(1.0f, 0.5f, 0.25f, 0.75f));
    renderer->transform().SetLocalScale(Vector3(2.0f, 1.0f, 1.0f));
    renderer->transform().SetEulerAngles(Vector3(0.0f, 90.0f, 0.0f));  // now faces along -X

    const std::vector<UiBatch> batches = SpriteDrawBuilder::Build(Registered(), Vector3(0.0f));
    ASSERT_EQ(batches.size(), 1u);
    const UiBatch& quad = batches[0];
    EXPECT_EQ(quad.source, UiBatch::Source::Sprite);
    EXPECT_EQ(quad.sprite, "coin");
    // Two triangles of three vertices; the four corners are found at 0, 1, 2 and 5.
    ASSERT_EQ(quad.vertexCount(), 6u);
    // 2 x 1 units scaled to 4 x 1, turned about Y: its width runs along world Z.
    ExpectNear(Position(quad, 0), Vector3(3.0f, 0.5f, 7.0f));  // lower-left
    ExpectNear(Position(quad, 1), Vector3(3.0f, 0.5f, 3.0f));  // lower-right
    ExpectNear(Position(quad, 2), Vector3(3.0f, 1.5f, 3.0f));  // upper-right
    ExpectNear(Position(quad, 5), Vector3(3.0f, 1.5f, 7.0f));  // upper-left
    // The image's first row is its top.
    EXPECT_EQ(Uv(quad, 0), Vector2(0.0f, 1.0f));
    EXPECT_EQ(Uv(quad, 2), Vector2(1.0f, 0.0f));
    const float* colour = &quad.vertices[5];
    EXPECT_EQ(Color(colour[0], colour[1], colour[2], colour[3]), renderer->color());
}

TEST_F(SpriteDrawBuilderTest, OnlyEnabledSpritesOnActiveObjectsAreRegistered) {
    SpriteRenderer* renderer = MakeSprite("Coin", Sprite{"coin", 100, 100}, Vector3(0.0f));
    EXPECT_EQ(Registered(), std::vector<SpriteRenderer*>{renderer});
    renderer->SetEnabled(false);
    EXPECT_TRUE(Registered().empty());
    renderer->SetEnabled(true);
    renderer->gameObject().SetActive(false);
    EXPECT_TRUE(Registered().empty());
    renderer->gameObject().SetActive(true);
    EXPECT_EQ(Registered().size(), 1u);
    // The registry is checked after a Step, which gives the destruction a frame to be carried out.
    Destroy(&renderer->gameObject());
    Step();
    EXPECT_TRUE(Registered().empty());
}

TEST_F(SpriteDrawBuilderTest, FarthestFirstWithNeighboursOfOnePictureInOneBatch) {
    MakeSprite("Near", Sprite{"gem", 100, 100}, Vector3(0.0f, 0.0f, 2.0f));
    MakeSprite("Far", Sprite{"gem", 100, 100}, Vector3(0.0f, 0.0f, 9.0f));
    MakeSprite("Middle", Sprite{"", 100, 100}, Vector3(0.0f, 0.0f, 5.0f));
    // Order goes by distance from the viewing position, not by signed depth: at 12 units this one
    // comes before the sprite at 9.
    MakeSprite("Behind", Sprite{"gem", 100, 100}, Vector3(0.0f, 0.0f, -12.0f));

    const std::vector<UiBatch> batches = SpriteDrawBuilder::Build(Registered(), Vector3(0.0f));
    // The distances run 12, 9, 5, 2. The first two gems are neighbours and merge into 12 vertices.
    // The third shares their picture but must stay apart, or it would be drawn before the plain
    // quad at 5 that lies behind it.
    ASSERT_EQ(batches.size(), 3u);
    EXPECT_EQ(batches[0].sprite, "gem");
    ASSERT_EQ(batches[0].vertexCount(), 12u);
    EXPECT_NEAR(Position(batches[0], 0).z, -12.0f, 1e-5f);
    EXPECT_NEAR(Position(batches[0], 6).z, 9.0f, 1e-5f);
    EXPECT_EQ(batches[1].source, UiBatch::Source::Plain) << "no picture name: a plain quad in its colour";
    EXPECT_NEAR(Position(batches[1], 0).z, 5.0f, 1e-5f);
    EXPECT_EQ(batches[2].vertexCount(), 6u);
    EXPECT_NEAR(Position(batches[2], 0).z, 2.0f, 1e-5f);
}

TEST_F(SpriteDrawBuilderTest, NothingToDrawForAnEmptyOrInvisibleSprite) {
    MakeSprite("Empty", Sprite{}, Vector3(0.0f));
    MakeSprite("Flat", Sprite{"line", 100, 0}, Vector3(0.0f));
    MakeSprite("Clear", Sprite{"coin", 100, 100}, Vector3(0.0f))->SetColor(Color(1.0f, 1.0f, 1.0f, 0.0f));
    // All three are registered, so it is the builder that leaves them out: one has no content, one
    // has no height and one has zero alpha.
    EXPECT_EQ(Registered().size(), 3u);
    EXPECT_TRUE(SpriteDrawBuilder::Build(Registered(), Vector3(0.0f)).empty());
}

}  // namespace
