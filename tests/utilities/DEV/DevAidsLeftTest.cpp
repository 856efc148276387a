/*
 * Exercises the developer aids for animation, screenshots, sprites and particles by calling them
 * directly or by stepping a frame. The animation tests use clips whose samplers append name and
 * time to a shared list, so a locked pose can be read as data. Their order of OnValidate calls
 * matters: a call first locks with the clip chosen earlier and then chooses again from the
 * selected index. The other tests read component state or the captured log.
 */
#include "engine/animation/Animator.h"
#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/UI.h"
#include "tests/support/EngineFixture.h"
#include "utilities/DEV/DEV_COLLIDER_PROCESSING.h"
#include "utilities/DEV/DEV_LOCKED_ANIMATION.h"
#include "utilities/DEV/DEV_PARTICLE_PROCESSING.h"
#include "utilities/DEV/DEV_SCREENSHOT.h"
#include "utilities/DEV/DEV_SPRITE_PROCESSING.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using DevAidsLeftTest = EngineFixture;

// An object with an animator whose controller runs "Idle" (2 s) and "Run" (1 s); sampling a clip records it.
class LockedAnimationTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        object = GameObject::Create("Kubo");
        idle = MakeClip("Idle", 2.0f);
        run = MakeClip("Run", 1.0f);
        auto* animator = object->AddComponent<Animator>();
        // Two states share the idle clip, so the aid has a duplicate to fold: three states must
        // give two clip names.
        animator->SetRuntimeAnimatorController(std::make_shared<RuntimeAnimatorController>(
            "Kubo", std::vector<RuntimeAnimatorController::State>{{"Idle", idle}, {"Run", run}, {"Again", idle}}));
        aid = object->AddComponent<DEV_LOCKED_ANIMATION>();
        aid->animator = animator;
    }

    AnimationClipHandle MakeClip(std::string name, float length) {
        auto clip = std::make_shared<AnimationClip>(name, length);
        // The name is copied into the sampler because the clip outlives this call; the fixture is
        // captured by pointer and must outlive the sampling.
        clip->SetSampler([this, name](GameObject&, float time) { sampled.emplace_back(name, time); });
        return clip;
    }

    GameObject* object = nullptr;
    DEV_LOCKED_ANIMATION* aid = nullptr;
    AnimationClipHandle idle;
    AnimationClipHandle run;
    std::vector<std::pair<std::string, float>> sampled;
};

TEST_F(LockedAnimationTest, AnEditorChangeListsTheClipsAndPicksTheSelectedOne) {
    aid->selectedClipIndex = 1;
    // No clip is chosen yet, so this call warns and samples nothing, and only then picks index 1.
    aid->OnValidate();
    EXPECT_TRUE(Logged("No AnimationClip assigned!", LogLevel::Warning));
    EXPECT_TRUE(sampled.empty());
    EXPECT_EQ(aid->clipNames, (std::vector<std::string>{"Idle", "Run"}));
    EXPECT_EQ(aid->animationClip, run);
}

TEST_F(LockedAnimationTest, TheNextChangeLocksThePoseAtTheNormalizedTime) {
    aid->selectedClipIndex = 0;
    aid->OnValidate();
    aid->normalizedTime = 0.25f;
    // The idle clip chosen by the first call is now sampled at 0.25 of its 2 s, which is 0.5 s.
    aid->OnValidate();
    ASSERT_EQ(sampled.size(), 1u);
    EXPECT_EQ(sampled[0].first, "Idle");
    EXPECT_FLOAT_EQ(sampled[0].second, 0.5f);
    EXPECT_TRUE(Logged("Animation locked at time: 0.5s (normalized: 0.25)", LogLevel::Info));
}

TEST_F(LockedAnimationTest, AnIndexOutsideTheClipsSelectsNone) {
    // With two distinct clips the valid indices are 0 and 1, so 2 is the first one past the end.
    for (const int index : {-1, 2, 99}) {
        aid->selectedClipIndex = index;
        EXPECT_EQ(aid->GetSelectedClip(), nullptr) << index;
    }
    aid->selectedClipIndex = 0;
    aid->OnValidate();
    ASSERT_NE(aid->animationClip, nullptr);
    aid->selectedClipIndex = -1;
    aid->OnValidate();  // still locks with the clip set so far, then drops it
    EXPECT_EQ(aid->animationClip, nullptr);
    // The first OnValidate already logged this warning; clearing the history proves that the last
    // call logs it again.
    Debug::ClearHistory();
    aid->OnValidate();
    EXPECT_TRUE(Logged("No AnimationClip assigned!", LogLevel::Warning));
}

TEST_F(LockedAnimationTest, NoAnimatorOrNoControllerGivesNoClips) {
    aid->selectedClipIndex = 0;
    aid->OnValidate();
    object->GetComponent<Animator>()->SetRuntimeAnimatorController(nullptr);
    aid->OnValidate();
    EXPECT_TRUE(aid->clipNames.empty());
    EXPECT_EQ(aid->animationClip, nullptr);

    aid->animator = nullptr;
    // A leftover name shows that the list is emptied when the animator is missing, not merely left
    // as it was.
    aid->clipNames = {"stale"};
    aid->OnValidate();
    EXPECT_TRUE(aid->clipNames.empty());
    EXPECT_EQ(aid->GetSelectedClip(), nullptr);
}

TEST_F(DevAidsLeftTest, TheScreenshotAidRendersItsCameraOnceIntoTheImageBeforeItsFirstFrame) {
    auto* camera = GameObject::Create("ShotCamera")->AddComponent<Camera>();
    GameObject* canvas = UI::CreateCanvas("Canvas");
    auto* image = UI::CreateObject("Shot", &canvas->transform())->AddComponent<RawImage>();
    auto texture = std::make_shared<RenderTexture>(256, 256, "Shot");
    auto* aid = GameObject::Create("Screenshot")->AddComponent<DEV_SCREENSHOT>();
    // The fields are filled after the component is added, so the aid has to read them on its first
    // frame and not on creation.
    aid->renderCamera = camera;
    aid->rawImage = image;
    aid->renderTexture = texture;
    EXPECT_EQ(camera->pendingRenderRequests(), 0);

    Step();
    EXPECT_EQ(image->texture(), texture);
    EXPECT_EQ(camera->targetTexture(), texture);
    EXPECT_EQ(camera->pendingRenderRequests(), 1);
    // The request is still pending after these frames, so a repeated request would show in the
    // count.
    Frames(3);
    EXPECT_EQ(camera->pendingRenderRequests(), 1) << "it asks for one picture only";
}

TEST_F(DevAidsLeftTest, AScreenshotAidMissingItsCameraWarnsAndStillShowsTheTexture) {
    auto* image = UI::CreateObject("Shot", &UI::CreateCanvas("Canvas")->transform())->AddComponent<RawImage>();
    auto texture = std::make_shared<RenderTexture>(64, 64);
    auto* aid = GameObject::Create("Screenshot")->AddComponent<DEV_SCREENSHOT>();
    aid->rawImage = image;
    aid->renderTexture = texture;
    // A missing camera is no reason to stop: the image still gets its texture, and the log tells
    // what is absent.
    Step();
    EXPECT_EQ(image->texture(), texture);
    EXPECT_TRUE(Logged("no render camera", LogLevel::Warning));
}

TEST_F(DevAidsLeftTest, ResizingFitsTheLargerHalfExtentToPointSeven) {
    struct Case {
        int width, height;
        Vector3 scale;
        float factor;
    };
    // 200 x 100 px at 100 px per unit is 2 x 1: half-extents 1 and 0.5, so the scale goes by 0.7.
    for (const Case& c : {Case{200, 100, Vector3(1.0f), 0.7f}, Case{100, 400, Vector3(1.0f), 0.35f},
                          Case{200, 100, Vector3(2.0f, 1.0f, 1.0f), 0.35f}}) {
        GameObject* object = GameObject::Create("Sprite");
        object->transform().SetLocalScale(c.scale);
        object->AddComponent<SpriteRenderer>()->SetSprite(Sprite{"s", c.width, c.height});
        auto* aid = object->AddComponent<DEV_SPRITE_PROCESSING>();
        aid->DEV_RESIZE_SPRITE_BOUND();
        // The factor is 0.7 over the larger half-extent, applied to the existing scale. 100 x 400
        // px has half-extents 0.5 and 2, giving 0.35. 200 x 100 px at scale (2, 1, 1) is 4 x 1
        // units, so again 0.35, and the scale becomes (0.7, 0.35, 0.35).
        const Vector3 expected = c.scale * c.factor;
        EXPECT_NEAR(glm::length(object->transform().localScale() - expected), 0.0f, 1e-5f)
            << c.width << "x" << c.height;
        // Bounds are read again after the resize and include the object's scale, so this checks
        // the visible result independently of the factor.
        const Vector3 extents = object->GetComponent<SpriteRenderer>()->bounds().extents();
        EXPECT_NEAR(std::max(extents.x, extents.y), 0.7f, 1e-5f);
    }
}

TEST_F(DevAidsLeftTest, TheSpriteAidReportsBoundsAndLeavesAnEmptySpriteAlone) {
    GameObject* object = GameObject::Create("Sprite");
    auto* renderer = object->AddComponent<SpriteRenderer>();
    renderer->SetSprite(Sprite{"s", 200, 100});
    auto* aid = object->AddComponent<DEV_SPRITE_PROCESSING>();
    aid->DEV_DEBUG_SIZE_BOUND_SPRITE_RENDERER();
    EXPECT_TRUE(Logged("Center: (0.00, 0.00, 0.00), Extents: (1.00, 0.50, 0.00)", LogLevel::Info));

    // With a zero extent there is no factor that could reach 0.7, so the aid must warn and keep
    // the scale at 1.
    renderer->SetSprite(Sprite{});
    aid->DEV_RESIZE_SPRITE_BOUND();
    EXPECT_EQ(object->transform().localScale(), Vector3(1.0f));
    EXPECT_TRUE(Logged("no extent", LogLevel::Warning));
}

TEST_F(DevAidsLeftTest, TheSpriteAidWithoutARendererOnlyWarns) {
    auto* aid = GameObject::Create("Plain")->AddComponent<DEV_SPRITE_PROCESSING>();
    aid->DEV_RESIZE_SPRITE_BOUND();
    aid->DEV_DEBUG_SIZE_BOUND_SPRITE_RENDERER();
    // Each of the two calls has to warn once and return without touching a renderer.
    EXPECT_EQ(Debug::Count("no SpriteRenderer"), 2);
}

TEST_F(DevAidsLeftTest, ParticleEventsAreLogged) {
    GameObject* target = GameObject::Create("Target");
    auto* collider = target->AddComponent<DEV_COLLIDER_PROCESSING>();
    collider->logCollisionEnter = false;  // particle contacts are logged regardless
    auto* particles = target->AddComponent<DEV_PARTICLE_PROCESSING>();
    collider->OnParticleCollision(GameObject::Create("Sparks"));
    EXPECT_TRUE(Logged("Sparks", LogLevel::Info));
    collider->OnParticleTrigger();
    particles->OnParticleTrigger();
    // One entry comes from each component, so both handlers must log for the count to reach two.
    EXPECT_EQ(Debug::Count("Trigger"), 2);
}

}  // namespace
