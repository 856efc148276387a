/*
 * Tests the feedback of buttons and sliders to pointer events: scaling, sound, label, colour and
 * the click callbacks. Most tests call the pointer handlers directly and then run frames of 0.01 s
 * to sample the tween at known times. The later tests go through the real input path instead,
 * where a pointer position or an injected press has to travel through a frame before a button or
 * collider reacts. The audio manager built in SetUp is reached by the buttons without being passed
 * to them.
 */
#include "utilities/UI/ButtonEffectLogic.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UI.h"
#include "tests/utilities/UtilitiesFixture.h"
#include "utilities/Manager/AudioManager.h"
#include "utilities/UI/SliderEffectLogic.h"

#include <gtest/gtest.h>

namespace {

class ButtonEffectsTest : public UtilitiesFixture {
protected:
    void SetUp() override {
        UtilitiesFixture::SetUp();
        GameObject* audioObject = GameObject::Create("Audio");
        // Kept inactive until the source and clip are assigned, so the manager wakes up complete.
        audioObject->SetActive(false);
        auto* audio = audioObject->AddComponent<AudioManager>();
        audio->soundSources.emplace_back(audioObject->AddComponent<AudioSource>());
        audio->buttonSound = AudioClip::Create("button", 0.1f);
        audioObject->SetActive(true);
    }
    ButtonEffectLogic& BuildButton() {
        GameObject* object = UI::CreateObject("Button");
        // A start scale other than 1 shows that the press effect is relative to the button's own
        // size: 2.0 grows to 2.2, not to 1.1.
        object->transform().SetLocalScale(Vector3(2.0f));
        return *object->AddComponent<ButtonEffectLogic>();
    }
    float scale(const Component& c) const { return c.transform().localScale().x; }
    int clicks() { return AudioSystem::Get().recording()->CountOf("button"); }
    void Run(double seconds) { engine().RunFor(seconds, 0.01); }

    PointerEventData pointer;
};

TEST_F(ButtonEffectsTest, APressGrowsTheButtonAndPlaysTheSound) {
    ButtonEffectLogic& button = BuildButton();
    int downs = 0;
    button.onDown.AddListener([&] { ++downs; });
    button.OnPointerDown(pointer);
    EXPECT_EQ(clicks(), 1);
    EXPECT_EQ(downs, 1);
    Run(0.1);
    // Halfway through the 0.2 s growth from 2.0 to 2.2. The tolerance leaves room for where a
    // frame falls.
    EXPECT_NEAR(scale(button), 2.1f, 0.02f);
    // 0.1 + 0.11 = 0.21 s, one frame beyond the end of the growth, so the final value can be
    // checked tightly.
    Run(0.11);
    EXPECT_NEAR(scale(button), 2.2f, 1e-4f);
    button.OnPointerUp(pointer);
    Run(0.21);
    EXPECT_NEAR(scale(button), 2.0f, 1e-4f);
}

TEST_F(ButtonEffectsTest, AQuickReleaseShrinksFromTheFullPressedSize) {
    ButtonEffectLogic& button = BuildButton();
    button.OnPointerDown(pointer);
    Run(0.05);
    button.OnPointerUp(pointer);
    // A frame of zero length applies the start value of the shrink without moving it on. After
    // 0.05 s the button had grown only part of the way, so 2.2 here shows that the shrink starts
    // from the full pressed size.
    Step(0.0);
    EXPECT_NEAR(scale(button), 2.2f, 1e-4f);
    Run(0.21);
    EXPECT_NEAR(scale(button), 2.0f, 1e-4f);
}

TEST_F(ButtonEffectsTest, SwitchesForSoundAndEffect) {
    ButtonEffectLogic& button = BuildButton();
    button.hasSound = false;
    button.hasEffect = false;
    int presses = 0;
    button.onClick.AddListener([&] { ++presses; });
    button.OnPointerDown(pointer);
    Run(0.3);
    button.OnPointerUp(pointer);
    // The down and up events do not raise onClick on their own, so the single press counted below
    // comes from this call.
    button.Press();
    EXPECT_EQ(clicks(), 0);
    EXPECT_FLOAT_EQ(scale(button), 2.0f);
    EXPECT_EQ(presses, 1);
}

TEST_F(ButtonEffectsTest, ClickedFollowsThePointer) {
    ButtonEffectLogic& button = BuildButton();
    button.OnPointerEnter(pointer);
    EXPECT_TRUE(button.IsClick());
    // Releasing clears the state just as leaving does, even though the pointer is still over the
    // button.
    button.OnPointerUp(pointer);
    EXPECT_FALSE(button.IsClick());
    button.OnPointerEnter(pointer);
    button.OnPointerExit(pointer);
    EXPECT_FALSE(button.IsClick());
}

TEST_F(ButtonEffectsTest, DestroyingAPressedButtonStopsItsTween) {
    ButtonEffectLogic& button = BuildButton();
    button.OnPointerDown(pointer);
    Destroy(&button.gameObject());
    // Runs past the 0.2 s the growth would take, so a tween left alive would write to the
    // destroyed transform during these frames.
    Run(0.3);
    SUCCEED();
}

class SliderEffectsTest : public ButtonEffectsTest {
protected:
    SliderEffectLogic& BuildSlider(float value, bool hasEffect) {
        GameObject* root = UI::CreateObject("Slider");
        // The effect needs its slider, images and label when it wakes, so the root is switched on
        // only after they are assigned.
        root->SetActive(false);
        auto* effect = root->AddComponent<SliderEffectLogic>();
        effect->slider = root->AddComponent<Slider>();
        effect->slider->SetValue(value);
        effect->fillImageSlider = UI::CreateObject("Fill", &root->transform())->AddComponent<Image>();
        effect->icon = UI::CreateObject("Icon", &root->transform())->AddComponent<Image>();
        effect->sliderText = UI::CreateObject("Label", &root->transform())->AddComponent<Text>();
        // The label starts invisible, which makes the fade-in on press measurable from 0.
        effect->sliderText->SetAlpha(0.0f);
        effect->hasEffect = hasEffect;
        root->SetActive(true);
        // The first frame writes the label and the colour for the start value, so callers can
        // check them right away.
        Step();
        return *effect;
    }
};

TEST_F(SliderEffectsTest, ColourAndPercentFollowTheValue) {
    SliderEffectLogic& effect = BuildSlider(0.0f, true);
    EXPECT_EQ(effect.fillImageSlider->color(), Color(1, 0, 0, 1));
    EXPECT_EQ(effect.sliderText->text(), "0%");
    // Red is 1 minus the value and green is the value. The percentage is cut off, not rounded:
    // 0.999 gives 99%, and only a full slider reads 100%.
    const std::vector<std::tuple<float, std::string, Color>> cases{
        {0.5f, "50%", Color(0.5f, 0.5f, 0, 1)},
        {0.999f, "99%", Color(1.0f - 0.999f, 0.999f, 0, 1)},
        {1.0f, "100%", Color(0, 1, 0, 1)},
    };
    for (const auto& [value, label, colour] : cases) {
        effect.slider->SetValue(value);
        EXPECT_EQ(effect.sliderText->text(), label);
        EXPECT_EQ(effect.fillImageSlider->color(), colour);
    }
}

TEST_F(SliderEffectsTest, WithoutEffectOnlyTheFirstFrameSetsTheLabel) {
    SliderEffectLogic& effect = BuildSlider(0.25f, false);
    EXPECT_EQ(effect.sliderText->text(), "25%");
    // With the effect off, later value changes no longer reach the label, so it keeps the 25% of
    // the first frame.
    effect.slider->SetValue(0.75f);
    EXPECT_EQ(effect.sliderText->text(), "25%");
    effect.OnPointerDown(pointer);
    EXPECT_FLOAT_EQ(effect.icon->transform().localScale().x, 1.0f);
}

TEST_F(SliderEffectsTest, PressingTiltsTheIconAndFadesTheLabelInRealTime) {
    SliderEffectLogic& effect = BuildSlider(0.5f, true);
    // Game time stands still from here on, so a label that still fades proves that its tween runs
    // on real time.
    Time::SetTimeScale(0.0f);
    effect.OnPointerDown(pointer);
    EXPECT_NEAR(effect.icon->transform().localScale().x, 0.9f, 1e-5f);
    EXPECT_NEAR(effect.icon->transform().localEulerAngles().z, 20.0f, 1e-3f);
    // Half of the 0.5 s fade-in, hence an alpha near 0.5.
    Run(0.25);
    const float halfway = effect.sliderText->alpha();
    EXPECT_NEAR(halfway, 0.5f, 0.05f);
    effect.OnPointerUp(pointer);  // fades out from where the fade-in got to
    EXPECT_NEAR(effect.icon->transform().localScale().x, 1.0f, 1e-5f);
    // Longer than a full fade, so the label is back at 0 even though it began from about half.
    Run(0.6);
    EXPECT_NEAR(effect.sliderText->alpha(), 0.0f, 1e-4f);
    // The time scale is global, so it is put back.
    Time::SetTimeScale(1.0f);
}

}  // namespace

#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "utilities/Utils.h"

namespace {

TEST_F(ButtonEffectsTest, AnInjectedTapSoundsScalesAndClicks) {
    GameObject* canvas = UI::CreateCanvas("Canvas");
    GameObject* object = UI::CreateObject("Button", &canvas->transform());
    object->SetLayer(Utils::UILayer());
    auto& rect = static_cast<RectTransform&>(object->transform());
    rect.SetSizeDelta(Vector2(200.0f, 100.0f));
    object->AddComponent<Image>();
    auto* button = object->AddComponent<ButtonEffectLogic>();
    int clicksSeen = 0;
    button->onClick.AddListener([&] { ++clicksSeen; });
    Step();
    // A point on the button; (5, 5) further down lies off it.
    const Vector2 centre(360.0f, 640.0f);
    Input::SetMousePosition(centre);
    Step();  // input feeds apply in the next frame
    EXPECT_TRUE(Utils::IsPointerOverUIElement());
    EventSystem::InjectPointerDown(0, centre);
    // The press is injected, not called on the button, so a sound and a scale of 1.1 show that it
    // found its way there. 0.25 s covers the 0.2 s growth.
    Run(0.25);
    EXPECT_EQ(clicks(), 1);
    EXPECT_NEAR(scale(*button), 1.1f, 1e-4f);
    EventSystem::InjectPointerUp(0, centre);
    Run(0.25);
    // The click arrives with the release, and just once for the whole tap.
    EXPECT_EQ(clicksSeen, 1);
    EXPECT_NEAR(scale(*button), 1.0f, 1e-4f);
    Input::SetMousePosition(Vector2(5.0f, 5.0f));
    Step();
    EXPECT_FALSE(Utils::IsPointerOverUIElement());
}

TEST_F(ButtonEffectsTest, NativeImageFitsItsParentKeepingTheAspect) {
    auto* image = UI::CreateObject("Image")->AddComponent<Image>();
    image->SetSprite(Sprite{"wide", 200, 100});
    // The smaller ratio decides: 100/200 = 0.5 against 100/100 = 1, so 200 x 100 becomes 100 x 50.
    Utils::SetNativeImage(*image, Vector2(100.0f, 100.0f), 1.0f);
    EXPECT_EQ(image->rectTransform().sizeDelta(), Vector2(100.0f, 50.0f));
    image->SetSprite(Sprite{"tall", 100, 400});
    // 100/400 = 0.25 gives 25 x 100, and the factor 2 then doubles it to 50 x 200. The factor is
    // applied after the fit, so the result may be larger than the parent.
    Utils::SetNativeImage(*image, Vector2(100.0f, 100.0f), 2.0f);
    EXPECT_EQ(image->rectTransform().sizeDelta(), Vector2(50.0f, 200.0f));
}

}  // namespace

#include "engine/camera/Camera.h"
#include "engine/physics/BoxCollider.h"
#include "utilities/UI/ButtonCollider.h"

namespace {

TEST_F(ButtonEffectsTest, APressOnAColliderRaisesItsClick) {
    GameObject* cameraObject = GameObject::Create("Camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->AddComponent<Camera>();
    GameObject* box = GameObject::Create("Box");
    // Placed straight ahead of the camera at the origin, so a press in the middle of the screen
    // hits it and one in the corner does not.
    box->transform().SetPosition(Vector3(0.0f, 0.0f, 10.0f));
    box->AddComponent<BoxCollider>();
    int clicked = 0;
    box->AddComponent<ButtonCollider>()->onClick.AddListener([&] { ++clicked; });
    Step();

    Input::SetPointer(Input::kMousePointerId, Vector2(5.0f, 5.0f), true);  // a corner: misses
    Step();
    // The pointer is released in between so that the next press counts as a new one.
    Input::SetPointer(Input::kMousePointerId, Vector2(5.0f, 5.0f), false);
    Step();
    EXPECT_EQ(clicked, 0);
    Input::SetPointer(Input::kMousePointerId, Vector2(360.0f, 640.0f), true);
    // Two frames give the press time to pass from the input feed to the collider.
    Step();
    Step();
    EXPECT_EQ(clicked, 1);
}

}  // namespace
