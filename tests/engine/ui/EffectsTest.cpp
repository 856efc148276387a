/*
 * Covers formatted label text, the text animator, the particle burst and camera textures shown in
 * the UI. Text tests write through a label or animator and read back the raw text, the plain text
 * or the parsed spans. Particle tests start a burst with Play, advance it in steps of 0.1 s and
 * compare single particles with values worked out by hand. Particles live in a list that the
 * effect updates in place, so an earlier state has to be copied before stepping.
 */
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAnimator.h"
#include "engine/ui/UIParticleEffect.h"
#include "tests/engine/ui/UiFixture.h"

using EffectsTest = UiFixture;

TEST_F(EffectsTest, ALabelFormatsANumberIntoItsText) {
    Text* label = UI::CreateObject("Height", &canvas->transform())->AddComponent<Text>();
    struct Case {
        const char* format;
        double value;
        const char* expected;
    };
    // The cases cover a plain integer, rounding to one decimal (2.26 becomes 2.3), a whole double
    // shown without decimals, and tags left alone around the number.
    const Case cases[] = {
        {"{0}m", 350, "350m"},
        {"x{0:.1f}", 2.26, "x2.3"},
        {"{0}%", 99.0, "99%"},
        {"<color=red>{}</color>", 7, "<color=red>7</color>"},
    };
    for (const Case& c : cases) {
        label->SetText(c.format, c.value);
        EXPECT_EQ(label->text(), c.expected) << c.format;
    }
    label->SetText("{0}m", 6000);
    EXPECT_EQ(label->text(), "6000m");
    label->SetText("{0}", -3L);
    EXPECT_EQ(label->text(), "-3");
    // This is above the largest signed 32-bit value, 2147483647, so narrowing it to int on the way
    // would print a wrong number.
    label->SetText("{0}", 4000000000u);
    EXPECT_EQ(label->text(), "4000000000");
    // Tags in a formatted text are understood like any other.
    label->SetText("<color=red>{0}</color> left", 5);
    EXPECT_EQ(label->plainText(), "5 left");
}

TEST_F(EffectsTest, AFormatThatDoesNotFitShowsAsWrittenWithOneError) {
    Text* label = UI::CreateObject("Label", &canvas->transform())->AddComponent<Text>();
    label->SetText("{0:F1}", 1.5f);
    EXPECT_EQ(label->text(), "{0:F1}");
    // The same bad format with another value must not log again, or a label updated in each frame
    // would flood the log.
    label->SetText("{0:F1}", 2.5f);
    // Index 1 asks for a second argument while one is passed.
    label->SetText("{1}", 3);
    EXPECT_EQ(label->text(), "{1}");
    EXPECT_EQ(Debug::Count("{0:F1}"), 1);
    EXPECT_TRUE(Logged("\"{1}\""));
}

TEST_F(EffectsTest, TheTextAnimatorWritesEffectTextIntoItsLabel) {
    GameObject* name = UI::CreateObject("Name", &canvas->transform());
    Text* label = name->AddComponent<Text>();
    // Turned off first to show that the animator switches it on again; without it the tags would
    // appear as letters.
    label->SetRichText(false);
    TextAnimator* animator = name->AddComponent<TextAnimator>();
    ASSERT_EQ(name->GetComponent<TextAnimator>(), animator);

    animator->SetText("<rainb>Golden Dragon</rainb>");
    EXPECT_EQ(label->text(), "<rainb>Golden Dragon</rainb>");
    EXPECT_EQ(animator->text(), label->text());
    ASSERT_TRUE(label->richText());
    // The size is asserted before the first span is read, as indexing an empty vector is
    // undefined.
    ASSERT_EQ(label->spans().size(), 1u);
    EXPECT_EQ(label->spans()[0].text, "Golden Dragon");
    EXPECT_EQ(label->spans()[0].effects, (std::vector<std::string>{"rainb"}));

    // A plain name written to the label afterwards replaces the rainbow.
    label->SetText("Cat");
    EXPECT_TRUE(label->spans()[0].effects.empty());
}

TEST_F(EffectsTest, ATextAnimatorWithoutALabelReportsItAndDoesNothing) {
    GameObject* object = UI::CreateObject("Lonely", &canvas->transform());
    TextAnimator* animator = object->AddComponent<TextAnimator>();
    // The missing label is reported when the component is added, before any text is set.
    EXPECT_TRUE(Logged("\"Lonely\" has no label"));
    animator->SetText("<rainb>x</rainb>");
    EXPECT_EQ(animator->text(), "");
    EXPECT_EQ(animator->label(), nullptr);
}

class ParticleEffectTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        // A fixed seed makes the random directions and speeds the same in each run.
        Random::InitState(7);
        GameObject* object = UI::CreateObject("Confetti", &canvas->transform());
        Rect(object).Place(Vector2(0.0f), Vector2(360.0f, 640.0f), Vector2(100.0f));
        effect = object->AddComponent<UIParticleEffect>();
    }
    UIParticleEffect* effect = nullptr;
};

TEST_F(ParticleEffectTest, PlayBurstsFromThePivotAndTheParticlesFlyFallAndFade) {
    EXPECT_FALSE(effect->isPlaying());  // nothing until played
    effect->settings().spread = 30.0f;
    effect->Play();
    ASSERT_EQ(effect->particles().size(), 40u);
    for (const UIParticleEffect::Particle& p : effect->particles()) {
        EXPECT_EQ(p.position, Vector2(0.0f));
        EXPECT_GT(p.velocity.y, 0.0f);  // within 30 degrees of up
        // The tangent of 30 degrees is about 0.577, so sideways speed may be at most that share of
        // the upward speed. The bound is rounded up to 0.58.
        EXPECT_LE(std::abs(p.velocity.x), p.velocity.y * 0.58f);
        const float speed = glm::length(p.velocity);
        // The 0.1 of slack on both limits absorbs float rounding in the vector's length.
        EXPECT_GE(speed, 399.9f);
        EXPECT_LE(speed, 900.1f);
    }
    // A copy, because the coming step changes the particles in the list.
    const UIParticleEffect::Particle first = effect->particles()[0];
    EXPECT_EQ(effect->WorldPosition(first), Vector3(360.0f, 640.0f, 0.0f));
    EXPECT_EQ(effect->ParticleColor(first).a, 1.0f);

    Step(0.1);
    const UIParticleEffect::Particle moved = effect->particles()[0];
    // Gravity of 1200 changes the velocity before the position moves, so the first step loses 1200
    // * 0.1 * 0.1 = 12 units. The exact parabola would lose 6.
    EXPECT_NEAR(moved.position.y, first.velocity.y * 0.1f - 1200.0f * 0.01f, 0.01f);
    EXPECT_LT(moved.velocity.y, first.velocity.y);

    // Faded out over the last 30% of the 1.5 s life, then gone.
    Frames(12, 0.1);  // 1.3 s old
    ASSERT_TRUE(effect->isPlaying());
    // At 1.3 s of 1.5 s about 0.133 of the life is left, and dividing by the 0.3 fade share gives
    // an alpha of about 0.444.
    EXPECT_NEAR(effect->ParticleColor(effect->particles()[0]).a, (1.0f - 1.3f / 1.5f) / 0.3f, 1e-3f);
    // Three more steps bring the age to 1.6 s, beyond the life of 1.5 s.
    Frames(3, 0.1);
    EXPECT_FALSE(effect->isPlaying());
}

TEST_F(ParticleEffectTest, PlayingAgainRestartsTheBurstAndStopOrHidingClearsIt) {
    effect->Play();
    Frames(5, 0.1);
    effect->Play();
    // Still 40 and not 80: the running burst is replaced, not added to.
    ASSERT_EQ(effect->particles().size(), 40u);
    EXPECT_EQ(effect->particles()[0].age, 0.0f);
    effect->Stop();
    EXPECT_FALSE(effect->isPlaying());

    effect->Play();
    effect->gameObject().SetActive(false);
    EXPECT_FALSE(effect->isPlaying());
    // Set while the object is inactive, so the next activation is what starts the burst.
    effect->settings().playOnEnable = true;
    effect->gameObject().SetActive(true);
    EXPECT_EQ(effect->particles().size(), 40u);
}

TEST_F(ParticleEffectTest, ItFollowsGameTimeUnlessSetToRealTime) {
    effect->Play();
    Time::SetTimeScale(0.0f);
    Step(0.1);
    EXPECT_EQ(effect->particles()[0].age, 0.0f);
    // Switched in the middle of a burst, and it applies to particles already in flight from the
    // next step on.
    effect->settings().unscaledTime = true;
    Step(0.1);
    EXPECT_NEAR(effect->particles()[0].age, 0.1f, 1e-5f);
    Time::SetTimeScale(1.0f);
}

TEST_F(ParticleEffectTest, ColoursComeFromThePaletteTimesTheGroupAlphaAndPointersPassThrough) {
    effect->settings().palette = {Color(0.0f, 1.0f, 0.0f, 1.0f)};
    effect->SetColor(Color(1.0f, 1.0f, 1.0f, 0.5f));
    canvas->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    effect->Play();
    // The palette's green is multiplied by the effect's white, and alpha becomes 1 * 0.5 * 0.5 =
    // 0.25.
    EXPECT_EQ(effect->ParticleColor(effect->particles()[0]), Color(0.0f, 1.0f, 0.0f, 0.25f));

    Image* button = Box("Button", Vector2(360.0f, 640.0f), Vector2(200.0f))->GetComponent<Image>();
    // As last sibling the effect is drawn over the button, so it would be hit first if it accepted
    // pointers.
    effect->transform().SetAsLastSibling();
    EXPECT_EQ(EventSystem::Get().RaycastTopmost(Vector2(360.0f, 640.0f)), &button->gameObject());
}

TEST_F(EffectsTest, ARawImageShowsACameraTextureInTheDrawList) {
    GameObject* object = UI::CreateObject("Shot", &canvas->transform());
    RawImage* image = object->AddComponent<RawImage>();
    auto texture = std::make_shared<RenderTexture>(256, 256);
    image->SetTexture(texture);
    EXPECT_EQ(image->texture(), texture);
    // The default rectangle runs from 0 to 1 on both axes and so shows the whole texture.
    EXPECT_EQ(image->uvRect(), (UIRect{Vector2(0.0f), Vector2(1.0f)}));
    const std::vector<UI::DrawItem> items = UI::CollectDrawList();
    ASSERT_EQ(items.size(), 1u);
    // The draw item points at the component itself, through which the texture can be reached.
    EXPECT_EQ(items[0].graphic, image);
}
