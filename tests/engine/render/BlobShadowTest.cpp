/*
 * Checks where a blob shadow lands, how it weakens with height and when it is listed for drawing,
 * plus the sky gradient in RenderSettings. The fixture builds a floor, a trigger volume and a
 * caster; At() moves the caster, runs one step and hands back the spot the component then reports.
 * The sky test needs no scene and stands outside the fixture.
 */
#include "engine/render/BlobShadow.h"

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/RenderRegistry.h"
#include "engine/render/RenderSettings.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

class BlobShadowTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // A floor whose top is at y = 1.
        GameObject* floor = GameObject::Create("Floor");
        floor->transform().SetPosition({0.0f, 0.5f, 0.0f});
        floor->AddComponent<BoxCollider>()->SetSize({20.0f, 1.0f, 20.0f});
        // A trigger above it must not catch the shadow.
        GameObject* zone = GameObject::Create("Zone");
        // Spans y = 2.5 to 3.5, so looking down from y = 6 or 12 the trigger comes before the
        // floor.
        zone->transform().SetPosition({0.0f, 3.0f, 0.0f});
        auto* trigger = zone->AddComponent<BoxCollider>();
        trigger->SetSize({20.0f, 1.0f, 20.0f});
        trigger->SetIsTrigger(true);
        caster = GameObject::Create("Caster")->AddComponent<BlobShadow>();
        // With the floor's top at 1, a caster at y = 6 is 5 up, halfway through the fade, and one
        // at y = 12 is 11 up, past it.
        caster->fadeHeight = 10.0f;
    }
    // Hands out a reference, so a test that compares two heights stores each spot as a copy.
    const BlobShadow::Spot& At(const Vector3& position) {
        caster->transform().SetPosition(position);
        Step();
        return caster->spot();
    }
    BlobShadow* caster = nullptr;
};

TEST_F(BlobShadowTest, LiesOnTheSurfaceBelowAndFadesAndShrinksWithHeight) {
    const BlobShadow::Spot standing = At({2.0f, 1.0f, -3.0f});
    EXPECT_NEAR(standing.point.x, 2.0f, 1e-4f);
    EXPECT_NEAR(standing.point.z, -3.0f, 1e-4f);
    // The spot floats just above the floor's top at y = 1, by less than 0.1.
    EXPECT_GT(standing.point.y, 1.0f);
    EXPECT_LT(standing.point.y, 1.1f);
    EXPECT_NEAR(standing.normal.y, 1.0f, 1e-4f);
    EXPECT_NEAR(standing.opacity, caster->opacity, 1e-4f);
    EXPECT_NEAR(standing.radius, caster->radius, 1e-4f);

    const BlobShadow::Spot jumping = At({2.0f, 6.0f, -3.0f});
    // Same floor, same point: had the trigger caught the shadow, y would be near 3.5.
    EXPECT_NEAR(jumping.point.y, standing.point.y, 1e-4f);
    EXPECT_LT(jumping.opacity, standing.opacity);
    EXPECT_GT(jumping.opacity, 0.0f);
    EXPECT_LT(jumping.radius, standing.radius);

    EXPECT_EQ(At({2.0f, 12.0f, -3.0f}).opacity, 0.0f);  // past the fade height
    EXPECT_EQ(At({50.0f, 1.0f, 0.0f}).opacity, 0.0f);   // off the edge, nothing below
}

TEST_F(BlobShadowTest, IsListedForDrawingOnlyWhileEnabled) {
    // The list is fetched once, so the second count passes only if this reference follows the
    // registry.
    const auto& listed = RenderRegistry::Get().blobShadows();
    EXPECT_EQ(std::count(listed.begin(), listed.end(), caster), 1);
    caster->SetEnabled(false);
    EXPECT_EQ(std::count(listed.begin(), listed.end(), caster), 0);
}

TEST(RenderSettingsSky, FadesFromTheHorizonUpToTheZenith) {
    RenderSettings sky;
    // Red falls from 1 at the horizon to 0 at the zenith, so it measures the blend. An even blend
    // would still have 0.75 at a height of 0.25, above the 0.55 allowed below.
    sky.skyHorizonColor = Color(1, 1, 1, 1);
    sky.skyColor = Color(0, 0, 1, 1);
    EXPECT_EQ(sky.SkyAt(-0.5f), sky.skyHorizonColor);
    EXPECT_EQ(sky.SkyAt(0.0f), sky.skyHorizonColor);
    EXPECT_EQ(sky.SkyAt(1.0f), sky.skyColor);
    // Most of the change is low in the sky.
    EXPECT_LT(sky.SkyAt(0.25f).r, 0.55f);
    EXPECT_GT(sky.SkyAt(0.25f).r, sky.SkyAt(0.5f).r);
}
