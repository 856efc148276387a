/*
 * Checks buttons and sliders both through injected pointer input and through direct calls. Input
 * travels from the event system to the control, which updates its state and then calls its
 * listeners; the tests record those calls in vectors and compare their order and values. Injected
 * pointer events are followed by a step, as that is when they are handled, whereas Press and
 * SetValue act at once.
 */
#include "engine/ui/Button.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Slider.h"
#include "tests/engine/ui/UiFixture.h"

#include <string>
#include <vector>

using ControlsTest = UiFixture;

namespace {
// A button that adds its own steps around the base's pointer handling, as game buttons do.
class LoggingButton : public Button {
public:
    // Handler names in the order they arrived, each added before the base class reacts.
    std::vector<std::string> log;
    void OnPointerDown(PointerEventData& e) override {
        log.push_back("down");
        Button::OnPointerDown(e);
    }
    void OnPointerUp(PointerEventData& e) override {
        log.push_back("up");
        Button::OnPointerUp(e);
    }
    void OnPointerEnter(PointerEventData& e) override {
        log.push_back("enter");
        Button::OnPointerEnter(e);
    }
    void OnPointerExit(PointerEventData& e) override {
        log.push_back("exit");
        Button::OnPointerExit(e);
    }
};
}  // namespace

TEST_F(ControlsTest, ClickListenersRunInOrderAndRemoveAllKeepsTheAuthoredOnes) {
    GameObject* object = Box("Play", Vector2(360, 640), Vector2(200, 100));
    auto* button = object->AddComponent<LoggingButton>();
    std::vector<std::string> calls;
    button->onClick.AddListener([&] { calls.push_back("code 1"); });
    button->onClick.AddPersistentListener([&] { calls.push_back("scene"); });
    // The token is the means of removing this one listener later, since lambdas cannot be
    // compared.
    const ListenerToken second = button->onClick.AddListener([&] { calls.push_back("code 2"); });
    button->onClick.AddListener([&] { calls.push_back("code 3"); });
    button->onClick.RemoveListener(second);

    Tap(0, Vector2(360, 640));
    // The persistent listener runs first although it was added second. The others keep their
    // order, with the removed one missing.
    EXPECT_EQ(calls, (std::vector<std::string>{"scene", "code 1", "code 3"}));
    // The pointer has to enter before it can press, and lifting the finger also ends the hover.
    EXPECT_EQ(button->log, (std::vector<std::string>{"enter", "down", "up", "exit"}));

    calls.clear();
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener([&] { calls.push_back("new"); });
    Tap(0, Vector2(360, 640));
    EXPECT_EQ(calls, (std::vector<std::string>{"scene", "new"}));

    calls.clear();
    button->SetInteractable(false);
    Tap(0, Vector2(360, 640));
    // Both ways in are tried: a disabled button must ignore a direct Press as well as a tap.
    button->Press();
    EXPECT_TRUE(calls.empty());
}

TEST_F(ControlsTest, AListenerAddedDuringAClickRunsFromTheNextClick) {
    Button* button = Box("B", Vector2(360, 640), Vector2(200, 100))->AddComponent<Button>();
    int later = 0;
    // The list grows while it is being called. Running the new listener at once would make the
    // first count 1, and each press adds another that waits for the next one.
    button->onClick.AddListener([&] { button->onClick.AddListener([&] { ++later; }); });
    button->Press();
    EXPECT_EQ(later, 0);
    button->Press();
    EXPECT_EQ(later, 1);
}

TEST_F(ControlsTest, SliderCallsListenersOnlyForChangesMadeAfterTheyWereAdded) {
    Slider* slider = Box("Volume", Vector2(360, 640), Vector2(400, 40))->AddComponent<Slider>();
    slider->SetValue(0.7f);
    std::vector<float> seen;
    slider->onValueChanged.AddListener([&](float v) { seen.push_back(v); });
    // Adding a listener does not report the 0.7 that was set earlier.
    EXPECT_TRUE(seen.empty());

    slider->SetValue(0.7f);  // unchanged: no call
    slider->SetValueWithoutNotify(0.2f);
    slider->SetValue(1.5f);           // clamped to 1
    slider->SetValue(std::nanf(""));  // not a number: the minimum
    // Two entries from four calls: the repeated value and the silent write are missing, and the
    // clamped 1 and the minimum 0 each count as a change.
    EXPECT_EQ(seen, (std::vector<float>{1.0f, 0.0f}));
    EXPECT_FLOAT_EQ(slider->value(), 0.0f);

    slider->SetMaxValue(10.0f);
    slider->SetWholeNumbers(true);
    // 0.46 of the range 0 to 10 is 4.6, which rounds to 5, so the normalized value reads back as
    // 0.5.
    slider->SetNormalizedValue(0.46f);
    EXPECT_FLOAT_EQ(slider->value(), 5.0f);
    EXPECT_FLOAT_EQ(slider->normalizedValue(), 0.5f);
}

TEST_F(ControlsTest, DraggingAlongASliderSetsItsValueAndMovesTheFill) {
    GameObject* object = Box("Sens", Vector2(360, 640), Vector2(400, 40));
    auto* slider = object->AddComponent<Slider>();
    GameObject* area = UI::CreateObject("Fill Area", &object->transform());
    Rect(area).Stretch();
    GameObject* fill = UI::CreateObject("Fill", &area->transform());
    slider->SetFillRect(&Rect(fill));
    std::vector<float> seen;
    slider->onValueChanged.AddListener([&](float v) { seen.push_back(v); });

    // The slider is 400 wide around x = 360 and so begins at 160: (260 - 160) / 400 = 0.25.
    EventSystem::InjectPointerDown(0, Vector2(260, 640));  // a quarter along
    Step();
    EXPECT_FLOAT_EQ(slider->value(), 0.25f);
    EXPECT_FLOAT_EQ(Rect(fill).anchorMax().x, 0.25f);
    EventSystem::InjectPointerMove(0, Vector2(900, 650));  // past the end
    Step();
    EventSystem::InjectPointerUp(0, Vector2(900, 650));
    Step();
    // Lifting the finger at the same place changes nothing and so adds no third call.
    EXPECT_EQ(seen, (std::vector<float>{0.25f, 1.0f}));
}
