/*
 * Presses and drags a thumb stick through the event system and checks the direction it reports and
 * where its handle goes. A touch is measured from the centre of the background and divided by the
 * background's radius, 100 px here, then shaped by length limit, dead zone, axis choice and
 * snapping. The helpers build the touch area, background and handle, and run one frame after each
 * press or release, so values can be read straight after them.
 */
#include "engine/ui/Joystick.h"
#include "engine/ui/PointerEventData.h"
#include "tests/engine/ui/UiFixture.h"

#include <cmath>

namespace {
// Floats to where the thumb lands, then drags from there.
class FloatingJoystick : public Joystick {
public:
    // The background must move first: OnDrag measures from its centre, so this first touch then
    // gives a zero direction. In the opposite order it would be measured from the old place.
    void OnPointerDown(PointerEventData& eventData) override {
        m_background->SetAnchoredPosition(ScreenPointToAnchoredPosition(eventData.position));
        Joystick::OnDrag(eventData);
    }
};
}  // namespace

class JoystickTest : public UiFixture {
protected:
    template <typename T = Joystick>
    T* MakeStick() {
        // A touch area on the lower-left quarter, a 200 px background at (200, 300), a 60 px handle.
        GameObject* area = Box("Stick Area", Vector2(180, 320), Vector2(360, 640));
        GameObject* background = Box("Background", Vector2(0, 0), Vector2(200, 200), &area->transform());
        // The touch area starts at the screen's lower-left corner, so with anchor zero this
        // position is also a screen position.
        Rect(background).Place(Vector2(0.0f), Vector2(200, 300), Vector2(200, 200));
        GameObject* handle = Box("Handle", Vector2(0, 0), Vector2(60, 60), &background->transform());
        T* stick = area->AddComponent<T>();
        stick->SetBackground(&Rect(background));
        stick->SetHandle(&Rect(handle));
        Step();
        return stick;
    }
    void Touch(const Vector2& at) {
        EventSystem::InjectPointerDown(0, at);
        Step();
    }
    void Release() {
        // The release point is far from the stick on purpose: letting go gives zero wherever the
        // pointer is.
        EventSystem::InjectPointerUp(0, Vector2(0, 0));
        Step();
    }
};

TEST_F(JoystickTest, ValuesFollowTheThumbWithinTheBackgroundRadius) {
    Joystick* stick = MakeStick();
    struct Case {
        Vector2 touch;
        float horizontal, vertical;
    };
    // Expected values are the offset from (200, 300) divided by 100. For (260, 380) that is (0.6,
    // 0.8), exactly length 1. For (300, 400) it is (1, 1), which is cut back to length 1 with its
    // direction kept.
    const Case cases[] = {
        {{250, 300}, 0.5f, 0.0f},
        {{200, 240}, 0.0f, -0.6f},
        {{260, 380}, 0.6f, 0.8f},
        {{340, 300}, 1.0f, 0.0f},  // beyond the rim: length 1
        {{300, 400}, 0.70710677f, 0.70710677f},
    };
    for (const Case& c : cases) {
        Touch(c.touch);
        EXPECT_NEAR(stick->Horizontal(), c.horizontal, 1e-5f) << c.touch.x << "," << c.touch.y;
        EXPECT_NEAR(stick->Vertical(), c.vertical, 1e-5f) << c.touch.x << "," << c.touch.y;
        Release();
        EXPECT_EQ(stick->Direction(), Vector2(0.0f));
    }
}

TEST_F(JoystickTest, DragsMoveTheHandleAndReleaseCentresItAtOnce) {
    Joystick* stick = MakeStick();
    // The range scales only how far the handle travels; the reported value stays at 0.8.
    stick->SetHandleRange(0.5f);
    Touch(Vector2(200, 300));
    EventSystem::InjectPointerMove(0, Vector2(200, 380));
    Step();
    EXPECT_NEAR(stick->Vertical(), 0.8f, 1e-5f);
    EXPECT_NEAR(stick->handle()->anchoredPosition().y, 40.0f, 1e-4f);  // 0.8 x 100 x 0.5
    EventSystem::InjectPointerUp(0, Vector2(200, 380));
    // Handled without a frame step, so the reset cannot depend on a later update.
    EventSystem::Process();
    EXPECT_EQ(stick->Direction(), Vector2(0.0f));
    EXPECT_EQ(stick->handle()->anchoredPosition(), Vector2(0.0f));
}

TEST_F(JoystickTest, DeadZoneAxisOptionsAndSnapping) {
    Joystick* stick = MakeStick();
    stick->SetDeadZone(0.2f);
    Touch(Vector2(215, 310));  // length 0.18
    EXPECT_EQ(stick->Direction(), Vector2(0.0f));
    Release();
    // Outside the dead zone the value is reported as it is, 0.25, and not stretched to start from
    // zero at the zone's edge.
    Touch(Vector2(225, 300));
    EXPECT_NEAR(stick->Horizontal(), 0.25f, 1e-5f);
    Release();

    stick->SetAxisOptions(AxisOptions::Horizontal);
    Touch(Vector2(210, 390));  // mostly up, but only the horizontal axis counts (0.1 < dead zone)
    EXPECT_EQ(stick->Direction(), Vector2(0.0f));
    Release();
    // The offset (0.6, 0.9) is longer than 1, yet horizontal stays 0.6. The unused axis is dropped
    // before the length is limited; the other order would give about 0.55.
    Touch(Vector2(260, 390));
    EXPECT_NEAR(stick->Horizontal(), 0.6f, 1e-5f);
    EXPECT_EQ(stick->Vertical(), 0.0f);
    Release();

    stick->SetAxisOptions(AxisOptions::Both);
    stick->SetSnapX(true);
    stick->SetSnapY(true);
    struct Case {
        Vector2 touch;
        float horizontal, vertical;
    };
    // Snapped axes are -1, 0 or 1, so they are compared exactly. The angle decides: (0.8, 0.1) is
    // about 7 degrees and loses its vertical part, while (-0.7, -0.6) keeps both. The dead zone of
    // 0.2 still applies.
    const Case cases[] = {
        {{260, 380}, 1.0f, 1.0f},  // 53 degrees: diagonal
        {{280, 310}, 1.0f, 0.0f},  // nearly flat
        {{190, 220}, 0.0f, -1.0f},
        {{130, 240}, -1.0f, -1.0f},
    };
    for (const Case& c : cases) {
        Touch(c.touch);
        EXPECT_EQ(stick->Horizontal(), c.horizontal) << c.touch.x << "," << c.touch.y;
        EXPECT_EQ(stick->Vertical(), c.vertical) << c.touch.x << "," << c.touch.y;
        Release();
    }
}

TEST_F(JoystickTest, ADerivedStickFloatsToTheTouchAndAnswersThatFirstTouch) {
    auto* stick = MakeStick<FloatingJoystick>();
    Touch(Vector2(100, 500));
    EXPECT_NEAR(stick->background()->anchoredPosition().x, 100.0f, 1e-4f);
    EXPECT_NEAR(stick->background()->anchoredPosition().y, 500.0f, 1e-4f);
    EXPECT_EQ(stick->Direction(), Vector2(0.0f));
    // 50 px right of the new centre gives 0.5. From the original centre at x = 200 it would have
    // pointed left.
    EventSystem::InjectPointerMove(0, Vector2(150, 500));
    Step();
    EXPECT_NEAR(stick->Horizontal(), 0.5f, 1e-5f);
    Release();
    // The background stays where it was last placed.
    EXPECT_NEAR(stick->background()->anchoredPosition().y, 500.0f, 1e-4f);
}
