/*
 * Checks where a BlobShadow puts its spot and how strong it is while its caster and the colliders
 * below it change. The fixture builds a floor, a trigger above it and a caster; a test moves
 * something, runs a Step and reads the caster's spot. An opacity of zero stands for no shadow.
 * Expected heights are the top of a collider plus a lift of 0.03. The last test is independent of
 * this world and checks the sky gradient of RenderSettings.
 */
#include "engine/render/BlobShadow.h"

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/RenderRegistry.h"
#include "engine/render/RenderSettings.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

class BlobShadowTest : public EngineFixture {
protected:
    void SetUp() override {
        // The base set-up runs first, before any object is created.
        EngineFixture::SetUp();
        // A floor whose top is at y = 1.
        GameObject* floor = GameObject::Create("Floor");
        floor->transform().SetPosition({0.0f, 0.5f, 0.0f});
        floor->AddComponent<BoxCollider>()->SetSize({20.0f, 1.0f, 20.0f});
        // A trigger above it must not catch the shadow.
        GameObject* zone = GameObject::Create("Zone");
        zone->transform().SetPosition({0.0f, 3.0f, 0.0f});
        auto* trigger = zone->AddComponent<BoxCollider>();
        // The trigger fills y 2.5 to 3.5, which is between the floor and a caster at y = 6, so a
        // shadow that counted triggers would lie on it.
        trigger->SetSize({20.0f, 1.0f, 20.0f});
        trigger->SetIsTrigger(true);
        caster = GameObject::Create("Caster")->AddComponent<BlobShadow>();
        caster->fadeHeight = 10.0f;
    }
    // Moves the caster, runs one step and returns a reference to its current spot. The next step
    // can change what it refers to, so a test that compares two places copies the result.
    const BlobShadow::Spot& At(const Vector3& position) {
        caster->transform().SetPosition(position);
        Step();
        return caster->spot();
    }
    BlobShadow* caster = nullptr;
};

TEST_F(BlobShadowTest, LiesOnTheSurfaceBelowAndFadesAndShrinksWithHeight) {
    // The caster stands exactly on the floor, at height 0, so opacity and radius have their full
    // values.
    const BlobShadow::Spot standing = At({2.0f, 1.0f, -3.0f});
    EXPECT_NEAR(standing.point.x, 2.0f, 1e-4f);
    EXPECT_NEAR(standing.point.z, -3.0f, 1e-4f);
    EXPECT_GT(standing.point.y, 1.0f);
    EXPECT_LT(standing.point.y, 1.1f);
    EXPECT_NEAR(standing.normal.y, 1.0f, 1e-4f);
    EXPECT_NEAR(standing.opacity, caster->opacity, 1e-4f);
    EXPECT_NEAR(standing.radius, caster->radius, 1e-4f);

    // Height 5 is half of the fade height 10: the spot stays on the floor but is weaker and
    // smaller.
    const BlobShadow::Spot jumping = At({2.0f, 6.0f, -3.0f});
    EXPECT_NEAR(jumping.point.y, standing.point.y, 1e-4f);
    EXPECT_LT(jumping.opacity, standing.opacity);
    EXPECT_GT(jumping.opacity, 0.0f);
    EXPECT_LT(jumping.radius, standing.radius);

    // 12 is 11 above the floor and so beyond the fade height of 10. In the next line x = 50 is far
    // outside the floor, which ends at x = 10.
    EXPECT_EQ(At({2.0f, 12.0f, -3.0f}).opacity, 0.0f);  // past the fade height
    EXPECT_EQ(At({50.0f, 1.0f, 0.0f}).opacity, 0.0f);   // off the edge, nothing below
}

TEST_F(BlobShadowTest, AStillCasterFollowsEveryChangeOfTheWorldBelowIt) {
    // A plank with its top at y = 3, held by a parent, under a caster that keeps still.
    GameObject* holder = GameObject::Create("Holder");
    GameObject* plank = GameObject::Create("Plank", &holder->transform());
    plank->transform().SetPosition({0.0f, 2.5f, 0.0f});
    auto* box = plank->AddComponent<BoxCollider>();
    box->SetSize({2.0f, 1.0f, 2.0f});
    // Every layer except 5 is accepted, so that moving the plank to layer 5 later takes it out of
    // the caster's sight.
    caster->surfaces = LayerMask(~LayerMask::FromLayer(5).value);
    const float onPlank = At({0.0f, 4.0f, 0.0f}).point.y;
    // The tops of plank and floor are at 3 and 1, and the lift is the same on both, so the spots
    // differ by exactly 2.
    const float onFloor = onPlank - 2.0f;
    ASSERT_NEAR(onPlank, 3.03f, 1e-3f);

    struct Case {
        const char* what;
        std::function<void()> change;
        float expected;
    };
    // The cases run in order and each starts from the state the previous one left. After the
    // parent has moved down by 1, the plank's centre is at 1.5; growing to a height of 3 puts its
    // top at 1.5 + 1.5 = 3 again, hence onPlank.
    const std::vector<Case> cases = {
        {"moves away",
         [&] {
             plank->transform().SetPosition({5.0f, 2.5f, 0.0f});
         },
         onFloor},
        {"comes back",
         [&] {
             plank->transform().SetPosition({0.0f, 2.5f, 0.0f});
         },
         onPlank},
        {"its parent moves",
         [&] {
             holder->transform().SetPosition({0.0f, -1.0f, 0.0f});
         },
         onPlank - 1.0f},
        {"grows",
         [&] {
             box->SetSize({2.0f, 3.0f, 2.0f});
         },
         onPlank},
        {"moves its centre aside",
         [&] {
             box->SetCenter({3.0f, 0.0f, 0.0f});
         },
         onFloor},
        {"moves it back",
         [&] {
             box->SetCenter({0.0f, 0.0f, 0.0f});
         },
         onPlank},
        {"becomes a trigger", [&] { box->SetIsTrigger(true); }, onFloor},
        {"turns solid", [&] { box->SetIsTrigger(false); }, onPlank},
        {"leaves the surfaces' layers", [&] { plank->SetLayer(5); }, onFloor},
        {"comes back to them", [&] { plank->SetLayer(0); }, onPlank},
        {"is disabled", [&] { box->SetEnabled(false); }, onFloor},
        {"is enabled", [&] { box->SetEnabled(true); }, onPlank},
        {"is deactivated", [&] { plank->SetActive(false); }, onFloor},
        {"is activated", [&] { plank->SetActive(true); }, onPlank},
        {"is destroyed", [&] { Destroy(plank); }, onFloor},
        {"a new one comes",
         [&] {
             GameObject* step = GameObject::Create("Step");
             step->transform().SetPosition({0.0f, 1.25f, 0.0f});
             step->AddComponent<BoxCollider>()->SetSize({1.0f, 0.5f, 1.0f});
         },
         onFloor + 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.change();
        // The caster has not moved, so this single step must notice the change below it by itself.
        Step();
        EXPECT_NEAR(caster->spot().point.y, c.expected, 1e-3f);
        EXPECT_GT(caster->spot().opacity, 0.0f);
        Step();  // and it stays
        EXPECT_NEAR(caster->spot().point.y, c.expected, 1e-3f);
    }
    // So do the caster's own settings.
    caster->surfaces = LayerMask(0);
    Step();
    EXPECT_EQ(caster->spot().opacity, 0.0f);
    caster->surfaces = LayerMask::Everything();
    // The nearest top is now the step's at 1.5, which is 2.5 below the caster at 4 and out of
    // reach for a fade height of 1.
    caster->fadeHeight = 1.0f;
    Step();
    EXPECT_EQ(caster->spot().opacity, 0.0f);
    caster->fadeHeight = 10.0f;
    caster->radius = 2.0f;
    Step();
    EXPECT_GT(caster->spot().radius, 1.0f);
}

TEST_F(BlobShadowTest, AnObjectDriftingHighAboveTheFloorMeetsWhatComesUnderIt) {
    // Out of reach of the floor, drifting up and sideways a little every frame.
    Vector3 at(0.0f, 20.0f, 0.0f);
    const auto drift = [&] {
        // The movement per frame is small on purpose for the checks: a result kept from the frame
        // before would still look plausible, yet must not hide a new collider.
        at += Vector3(0.01f, 0.05f, -0.01f);
        return At(at);
    };
    for (int frame = 0; frame < 5; ++frame) {
        ASSERT_EQ(drift().opacity, 0.0f);
    }
    // Something lands beside the path, then one comes under it, then one moves under it from afar.
    GameObject* beside = GameObject::Create("Beside");
    // The box begins 0.5 to the side of the path. Its top at 15.5 is within the fade height, so
    // only the sideways distance keeps it from being hit.
    beside->transform().SetPosition({at.x + 1.0f, 15.0f, at.z});
    beside->AddComponent<BoxCollider>()->SetSize({1.0f, 1.0f, 1.0f});
    EXPECT_EQ(drift().opacity, 0.0f);
    GameObject* under = GameObject::Create("Under");
    under->transform().SetPosition({at.x, 15.0f, at.z});
    under->AddComponent<BoxCollider>()->SetSize({1.0f, 1.0f, 1.0f});
    EXPECT_NEAR(drift().point.y, 15.53f, 1e-3f);
    Destroy(under);
    EXPECT_EQ(drift().opacity, 0.0f);
    EXPECT_EQ(drift().opacity, 0.0f);
    // An existing collider is moved under the path here, instead of a new one being created; its
    // top is 16 + 0.5, and the lift makes it 16.53.
    beside->transform().SetPosition({at.x, 16.0f, at.z});
    EXPECT_NEAR(drift().point.y, 16.53f, 1e-3f);
    beside->SetLayer(3);
    caster->surfaces = LayerMask(~LayerMask::FromLayer(3).value);
    EXPECT_EQ(drift().opacity, 0.0f);
    // A thin post just beside the path, standing still, is met as the path drifts over it.
    GameObject* post = GameObject::Create("Post");
    // The post's near edges are 0.15 away in x and z. At 0.01 per frame the path reaches them
    // after about 15 frames, well within the 30 allowed, and is then about 8.8 above the top at
    // 12.5, still inside the fade height.
    post->transform().SetPosition({at.x + 0.2f, 12.0f, at.z - 0.2f});
    post->AddComponent<BoxCollider>()->SetSize({0.1f, 1.0f, 0.1f});
    bool met = false;
    for (int frame = 0; frame < 30 && !met; ++frame) {
        met = drift().opacity > 0.0f;
    }
    EXPECT_TRUE(met);
    EXPECT_NEAR(caster->spot().point.y, 12.53f, 1e-3f);
    // Leaving the clear air for a place within reach of the floor finds the floor.
    EXPECT_EQ(At({-5.0f, 30.0f, -5.0f}).opacity, 0.0f);
    EXPECT_EQ(At({-5.0f, 30.1f, -5.0f}).opacity, 0.0f);
    // One jump brings the caster from 29.1 to 5 above the floor, and the first step there must
    // already find it.
    EXPECT_NEAR(At({-5.0f, 6.0f, -5.0f}).point.y, 1.03f, 1e-3f);
}

TEST_F(BlobShadowTest, IsListedForDrawingOnlyWhileEnabled) {
    // The list is held by reference, so it shows the change made by SetEnabled at once; no Step is
    // run in between.
    const auto& listed = RenderRegistry::Get().blobShadows();
    EXPECT_EQ(std::count(listed.begin(), listed.end(), caster), 1);
    caster->SetEnabled(false);
    EXPECT_EQ(std::count(listed.begin(), listed.end(), caster), 0);
}

TEST(RenderSettingsSky, FadesFromTheHorizonUpToTheZenith) {
    RenderSettings sky;
    sky.skyHorizonColor = Color(1, 1, 1, 1);
    sky.skyColor = Color(0, 0, 1, 1);
    // A direction below the horizon gets the plain horizon colour; the gradient starts at 0 and
    // ends at 1.
    EXPECT_EQ(sky.SkyAt(-0.5f), sky.skyHorizonColor);
    EXPECT_EQ(sky.SkyAt(0.0f), sky.skyHorizonColor);
    EXPECT_EQ(sky.SkyAt(1.0f), sky.skyColor);
    // Most of the change is low in the sky.
    EXPECT_LT(sky.SkyAt(0.25f).r, 0.55f);
    EXPECT_GT(sky.SkyAt(0.25f).r, sky.SkyAt(0.5f).r);
}
