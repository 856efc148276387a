/*
 * Drives the on-screen controls with injected pointer events and checks what reaches the input
 * holder and the camera axes. SetUp builds a canvas with a full-screen touch area for the camera
 * and a joystick zone in the lower-left quarter, then connects a player brain to the joystick.
 * Each pointer helper injects one event and steps one frame, so the controls have handled it when
 * a check follows. No state controller runs here, so tests call the brain's OnGetInput themselves.
 */
#include "character/Inputs/PlayerKuboBrain.h"
#include "character/UI/CameraTouchController.h"
#include "character/UI/TarvoJoystick.h"
#include "engine/camera/CameraInput.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UI.h"
#include "tests/support/EngineFixture.h"

#include <cmath>

namespace {

constexpr float kRadius = 128.0f;  // half the background's size

class ControlsTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        canvas = UI::CreateCanvas("Canvas");
        GameObject* area = UI::CreateObject("Touch Area", &canvas->transform());
        area->AddComponent<Image>();
        static_cast<RectTransform&>(area->transform()).Stretch();
        touch = area->AddComponent<CameraTouchController>();

        GameObject* zone = UI::CreateObject("Joystick", &canvas->transform());
        zone->AddComponent<Image>();
        auto& zoneRect = static_cast<RectTransform&>(zone->transform());
        // Anchors from 0 to 0.5 with a zero size delta make the zone exactly the lower-left
        // quarter of the canvas.
        zoneRect.SetAnchors({0.0f, 0.0f}, {0.5f, 0.5f});
        zoneRect.SetSizeDelta({0.0f, 0.0f});
        GameObject* back = UI::CreateObject("Background", &zone->transform());
        background = &static_cast<RectTransform&>(back->transform());
        // Anchored to the zone's lower-left corner, so its anchored position can be compared
        // directly with a touch point. It starts at (150, 150), away from the points the tests
        // press, which makes the floating visible.
        background->Place({0.0f, 0.0f}, {150.0f, 150.0f}, {2 * kRadius, 2 * kRadius});
        GameObject* knob = UI::CreateObject("Handle", &back->transform());
        auto& handle = static_cast<RectTransform&>(knob->transform());
        handle.Place({0.5f, 0.5f}, {0.0f, 0.0f}, {64.0f, 64.0f});
        joystick = zone->AddComponent<TarvoJoystick>();
        joystick->SetBackground(background);
        joystick->SetHandle(&handle);

        GameObject* player = GameObject::Create("Player");
        brain = player->AddComponent<PlayerKuboBrain>();
        brain->SetJoystick(joystick);
        Step();
    }

    // Background centre on screen (the zone starts at the screen's lower-left corner).
    Vector2 BackgroundCenter() const { return background->anchoredPosition(); }

    // Press, MoveTo and Release share pointer 0, so they have to be called in that order to form
    // one gesture.
    void Press(const Vector2& point) {
        EventSystem::InjectPointerDown(0, point);
        Step();
    }
    void MoveTo(const Vector2& point) {
        EventSystem::InjectPointerMove(0, point);
        Step();
    }
    void Release(const Vector2& point) {
        EventSystem::InjectPointerUp(0, point);
        Step();
    }

    GameObject* canvas = nullptr;
    CameraTouchController* touch = nullptr;
    RectTransform* background = nullptr;
    TarvoJoystick* joystick = nullptr;
    PlayerKuboBrain* brain = nullptr;
};

}  // namespace

// The background moves under the finger, so the press itself reads as no push. Only movement away
// from that point counts: 64 pixels of the 128 radius give 0.5. Letting go returns the axes to
// exactly zero but leaves the background in place.
TEST_F(ControlsTest, TheJoystickFloatsToTheTouchAndAnswersFromThere) {
    const Vector2 touchPoint{300.0f, 400.0f};
    Press(touchPoint);
    EXPECT_NEAR(BackgroundCenter().x, touchPoint.x, 0.5f);
    EXPECT_NEAR(BackgroundCenter().y, touchPoint.y, 0.5f);
    EXPECT_NEAR(joystick->Horizontal(), 0.0f, 1e-4f);

    MoveTo(touchPoint + Vector2(kRadius * 0.5f, 0.0f));
    EXPECT_NEAR(joystick->Horizontal(), 0.5f, 1e-3f);
    EXPECT_NEAR(joystick->Vertical(), 0.0f, 1e-3f);

    Release(touchPoint + Vector2(kRadius * 0.5f, 0.0f));
    EXPECT_EQ(joystick->Horizontal(), 0.0f);
    EXPECT_EQ(joystick->Vertical(), 0.0f);
    // The stick stays where it was last placed.
    EXPECT_NEAR(BackgroundCenter().x, touchPoint.x, 0.5f);
}

TEST_F(ControlsTest, TheMoveVectorIsClampedToLengthOne) {
    struct Case {
        Vector2 stick;  // joystick push, in radii
        KeyCode key;    // a key held with it, or Escape for none
        Vector3 expected;
    };
    // Stick and key add up before the limit: 1 from each would be 2 and comes out as 1. A push of
    // (0.6, 0.6) is about 0.85 long and passes unchanged, while (1, 1), about 1.41 long, ends at
    // 0.707 on each axis. The stick's y becomes the move vector's z.
    const Case cases[] = {
        {{1.0f, 0.0f}, KeyCode::RightArrow, {1.0f, 0.0f, 0.0f}},
        {{0.6f, 0.6f}, KeyCode::Escape, {0.6f, 0.0f, 0.6f}},
        {{1.0f, 1.0f}, KeyCode::Escape, {0.70710678f, 0.0f, 0.70710678f}},
        {{0.0f, 0.0f}, KeyCode::Escape, {0.0f, 0.0f, 0.0f}},
    };
    for (const Case& c : cases) {
        const Vector2 start{300.0f, 300.0f};
        Press(start);
        MoveTo(start + c.stick * kRadius);
        Input::SetKey(c.key, true);
        // The key needs a frame to register before the brain reads it, while the stick keeps its
        // push from MoveTo.
        Step();
        brain->OnGetInput();
        const Vector3 move = brain->InputHolder()->moveInputVector;
        EXPECT_NEAR(move.x, c.expected.x, 1e-3f) << c.stick.x << "," << c.stick.y;
        EXPECT_NEAR(move.z, c.expected.z, 1e-3f) << c.stick.x << "," << c.stick.y;
        // Key and stick both go back to rest, or the next case would add this one's input to its
        // own.
        Input::SetKey(c.key, false);
        Release(start);
    }
}

// JumpDown is a flag that the brain raises and the consumer lowers, so two requests before it is
// taken count as one jump. The test lowers it by hand in the place of a state.
TEST_F(ControlsTest, JumpRequestsCarryOverUntilAStateTakesThem) {
    KuboInputHolder& input = *brain->InputHolder();
    brain->GetInputMobile();
    brain->GetInputMobile();
    EXPECT_TRUE(input.JumpDown);
    brain->OnGetInput();  // no key this frame: the pending request stays
    EXPECT_TRUE(input.JumpDown);

    input.JumpDown = false;
    Input::SetKey(KeyCode::Space, true);
    Step();
    brain->OnGetInput();
    EXPECT_TRUE(input.JumpDown);
    input.JumpDown = false;
    Step();  // still held, but it went down in an earlier frame
    brain->OnGetInput();
    EXPECT_FALSE(input.JumpDown);
    Input::SetKey(KeyCode::Space, false);
}

// A camera pitched by 30 degrees has a forward with a z of cos 30, about 0.866. The result keeps
// that length once its y is removed, so it is not normalized back to 1. A brain without a
// reference reports zero.
TEST_F(ControlsTest, ThePlanarDirectionIsTheReferenceForwardWithoutItsUpPart) {
    GameObject* camera = GameObject::Create("Camera");
    camera->transform().SetEulerAngles({30.0f, 0.0f, 0.0f});
    GameObject* looker = GameObject::Create("Looker");
    KuboBrain* withReference = nullptr;
    {
        World::BuildScope scope;  // the reference is set before Awake, as a scene does
        withReference = looker->AddComponent<KuboBrain>();
        withReference->SetExternalRotationReference(&camera->transform());
    }
    withReference->OnGetInput();
    const Vector3 planar = withReference->InputHolder()->ExternalPlanarDirection;
    EXPECT_NEAR(planar.y, 0.0f, 1e-5f);
    EXPECT_NEAR(planar.z, std::cos(30.0f * Mathf::Deg2Rad), 1e-4f);

    brain->OnGetInput();
    EXPECT_EQ(brain->InputHolder()->ExternalPlanarDirection, Vec3::zero);
}

// The axis is the movement since the previous event times the sensitivity. From (30, 0) to (40, 5)
// the delta is (10, 5), which doubles to (20, 10); the later move of 20 pixels gives 40. Axes
// other than the mouse ones, such as Horizontal, come from the engine's input.
TEST_F(ControlsTest, DragDeltasReachTheAxisReaderForOneFrame) {
    touch->m_sensitivity = 2.0f;
    const Vector2 start{600.0f, 1000.0f};  // outside the joystick zone
    Press(start);
    MoveTo(start + Vector2(30.0f, 0.0f));  // past the drag threshold: the drag begins
    MoveTo(start + Vector2(40.0f, 5.0f));  // the controller copies this delta in the same frame's update
    EXPECT_TRUE(touch->isDragging());
    const float x = CameraInput::GetInputAxis("Mouse X");
    EXPECT_NEAR(x, 20.0f, 1e-3f);
    EXPECT_NEAR(CameraInput::GetInputAxis("Mouse Y"), 10.0f, 1e-3f);

    Step();  // no drag event since: zero
    EXPECT_EQ(CameraInput::GetInputAxis("Mouse X"), 0.0f);

    MoveTo(start + Vector2(60.0f, 5.0f));
    EXPECT_NEAR(CameraInput::GetInputAxis("Mouse X"), 40.0f, 1e-3f);
    Release(start + Vector2(60.0f, 5.0f));
    EXPECT_FALSE(touch->isDragging());
    EXPECT_EQ(CameraInput::GetInputAxis("Mouse X"), 0.0f);
    EXPECT_EQ(CameraInput::GetInputAxis("Horizontal"), Input::GetAxis("Horizontal"));
}

// The hook is shared by all touch controllers and the second one took it over on creation.
// Destroying the first must therefore leave the hook installed; it gives way once its current
// owner is gone.
TEST_F(ControlsTest, ADestroyedTouchControllerIsNeverCalledAndTheLastCreatedOwnsTheHook) {
    GameObject* second = GameObject::Create("Second Area");
    second->AddComponent<CameraTouchController>();
    EXPECT_TRUE(CameraInput::IsInstalled());
    Destroy(&touch->gameObject());
    Step();
    EXPECT_TRUE(CameraInput::IsInstalled());  // the newer one stays

    Destroy(second);
    Step();
    // Falls back to the engine's input instead of reading a gone component.
    EXPECT_EQ(CameraInput::GetInputAxis("Mouse X"), Input::GetAxis("Mouse X"));
}
