/*
 * Runs the ready-made UI tweens against real components and reads the results back from those
 * components. SetUp builds one panel carrying an image and a canvas group, with a text label as
 * its child, and the tests animate these in 0.05 s frames. No explicit link is set in any test,
 * yet the tweens must end when the element they animate is destroyed.
 */
#include "engine/tween/UITweens.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/support/EngineFixture.h"

namespace {
constexpr double kFrame = 0.05;

class UITweensTest : public EngineFixture {
protected:
    void SetUp() override {
        // The base fixture is set up before the objects are created.
        EngineFixture::SetUp();
        panel = GameObject::CreateWith<RectTransform>("panel");
        rect = dynamic_cast<RectTransform*>(&panel->transform());
        image = panel->AddComponent<Image>();
        group = panel->AddComponent<CanvasGroup>();
        // The label hangs under the panel, so destroying the panel takes it away too.
        label = GameObject::CreateWith<RectTransform>("label", rect)->AddComponent<Text>();
    }
    void Run(double seconds) { engine().RunFor(seconds, kFrame); }

    GameObject* panel = nullptr;
    RectTransform* rect = nullptr;
    Image* image = nullptr;
    CanvasGroup* group = nullptr;
    Text* label = nullptr;
};
}  // namespace

TEST_F(UITweensTest, FadesOfGroupsImagesAndLabels) {
    group->SetAlpha(0.0f);
    Tweens::Fade(*group, 1.0f, 0.3f);
    Tweens::Fade(*image, 0.25f, 0.3f);
    Tweens::Fade(*label, 0.0f, 0.3f);
    Run(0.35);
    EXPECT_EQ(group->alpha(), 1.0f);
    EXPECT_EQ(image->alpha(), 0.25f);
    EXPECT_EQ(label->alpha(), 0.0f);
    EXPECT_EQ(image->color().r, 1.0f);  // only the alpha moved
}

TEST_F(UITweensTest, ColourAndFillAmount) {
    image->SetFillAmount(0.0f);
    Tweens::FillAmount(*image, 0.9f, 0.5f).SetEase(Ease::Linear);
    Tweens::ColorTo(*image, Color::red, 0.5f);
    // Half of 0.5 s brings the linear fill to half of 0.9, which is 0.45.
    Run(0.25);
    EXPECT_NEAR(image->fillAmount(), 0.45f, 1e-4f);
    Run(0.3);
    EXPECT_NEAR(image->fillAmount(), 0.9f, 1e-6f);
    EXPECT_EQ(image->color(), Color::red);
}

TEST_F(UITweensTest, FillFromTheCurrentValueAfterACancel) {
    image->SetFillAmount(0.0f);
    Tween bar = Tweens::FillAmount(*image, 0.9f, 9.0f).SetEase(Ease::Linear);
    // A third of the 9 s passes, so the fill stands at 0.3 when the tween is killed.
    Run(3.0);
    bar.Kill();
    bar = Tweens::FillAmount(*image, 1.0f, 2.0f).SetEase(Ease::Linear);
    Run(1.0);
    // The new tween starts from 0.3, not 0, and halfway to 1.0 that is 0.3 + 0.35 = 0.65.
    EXPECT_NEAR(image->fillAmount(), 0.65f, 1e-3f);
    Run(1.05);
    EXPECT_EQ(image->fillAmount(), 1.0f);
}

TEST_F(UITweensTest, AnchoredPositions) {
    rect->SetAnchoredPosition({5.0f, 0.0f});
    Tween up = Tweens::AnchorPosY(*rect, 50.0f, 0.2f);
    Run(0.25);
    // A tween of one axis must keep the other coordinate, so x is still 5 here and y is still 50
    // after the next one.
    EXPECT_EQ(rect->anchoredPosition(), Vector2(5.0f, 50.0f));
    Tweens::AnchorPosX(*rect, -5.0f, 0.2f);
    Run(0.25);
    EXPECT_EQ(rect->anchoredPosition(), Vector2(-5.0f, 50.0f));
    Tweens::AnchorPos(*rect, Vector2(0.0f, -852.0f), 0.2f);
    Run(0.25);
    EXPECT_EQ(rect->anchoredPosition(), Vector2(0.0f, -852.0f));
}

TEST_F(UITweensTest, LabelFadeOnUnscaledTimeWhileFrozen) {
    Time::SetTimeScale(0.0f);
    Tween fade = Tweens::Fade(*label, 0.0f, 0.5f).SetUpdate(true);
    Run(0.55);
    EXPECT_FALSE(fade.IsActive());
    EXPECT_EQ(label->alpha(), 0.0f);
    Time::SetTimeScale(1.0f);
}

TEST_F(UITweensTest, IntegerStepsFeedingAnAlpha) {
    group->SetAlpha(0.0f);
    std::vector<float> seen;
    Tween::FromTo(0, 1, Tween::Setter<int>([&](int v) {
                      group->SetAlpha(static_cast<float>(v));
                      seen.push_back(group->alpha());
                  }),
                  0.5f)
        .SetEase(Ease::Linear);
    Run(0.55);
    // No in-between alpha may show up, since the integer tween passes on just 0 and 1.
    for (const float alpha : seen) {
        EXPECT_TRUE(alpha == 0.0f || alpha == 1.0f);
    }
    EXPECT_EQ(group->alpha(), 1.0f);
}

TEST_F(UITweensTest, DestroyingTheElementEndsItsTweens) {
    int completions = 0;
    Tween fill = Tweens::FillAmount(*image, 0.0f, 1.0f).OnComplete([&] { ++completions; });
    Tween fade = Tweens::Fade(*label, 0.0f, 1.0f).OnComplete([&] { ++completions; });
    Run(0.2);
    // The image sits on the panel and the label on its child, so one call covers both direct and
    // inherited destruction.
    Destroy(panel);
    Run(1.0);
    EXPECT_FALSE(fill.IsActive());
    EXPECT_FALSE(fade.IsActive());
    EXPECT_EQ(completions, 0);
}
