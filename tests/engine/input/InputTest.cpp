/*
 * Checks how input events turn into the state a frame sees. The Set calls report a change, the
 * next Step applies it, and the Get calls then describe that frame, so each test sets, steps and
 * reads in that order. Down and up are edges that last a single frame, while held state stays
 * until it is changed. Fingers are numbered from 0 and the mouse has the id -1; finger 0 and the
 * mouse share mouse button 0.
 */
#include "engine/input/Input.h"
#include "tests/support/EngineFixture.h"

using InputTest = EngineFixture;

TEST_F(InputTest, AKeyIsDownForExactlyTheFrameItWentDown) {
    Input::SetKey(KeyCode::Space, true);
    EXPECT_FALSE(Input::GetKey(KeyCode::Space));  // applied at the next input phase
    Step();
    EXPECT_TRUE(Input::GetKey(KeyCode::Space));
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space));
    Step();
    EXPECT_TRUE(Input::GetKey(KeyCode::Space));
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Space));
    Input::SetKey(KeyCode::Space, false);
    Step();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Space));
    EXPECT_FALSE(Input::GetKey(KeyCode::Space));
    Step();
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::Space));
}

TEST_F(InputTest, AQuickTapBetweenTwoFramesReadsAsDownAndUpInTheNextFrameWithoutBeingHeld) {
    Input::SetKey(KeyCode::Space, true);
    // Press and release both arrive before the step. Keeping just the latest state would lose the
    // tap, so both edges must be remembered.
    Input::SetKey(KeyCode::Space, false);
    Step();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space));
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Space));
    EXPECT_FALSE(Input::GetKey(KeyCode::Space));
    // This and the axis go by what is held, so a tap that is already over does not move them.
    EXPECT_FALSE(Input::anyKey());
    EXPECT_EQ(Input::GetAxisRaw("Horizontal"), 0.0f);
    Step();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Space));
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::Space));
    EXPECT_FALSE(Input::GetKey(KeyCode::Space));
}

TEST_F(InputTest, AReleaseAndPressBackWithinOneFrameReadsAsUpAndDownWhileStillHeld) {
    Input::SetKey(KeyCode::Space, true);
    Step();
    Input::SetKey(KeyCode::Space, false);
    // The key ends as it began, held, so only the remembered edges show that it was let go in
    // between.
    Input::SetKey(KeyCode::Space, true);
    Step();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Space));
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space));
    EXPECT_TRUE(Input::GetKey(KeyCode::Space));
    Step();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Space));
    EXPECT_TRUE(Input::GetKey(KeyCode::Space));
}

TEST_F(InputTest, AQuickMouseClickBetweenTwoFramesReadsAsButtonDownAndUp) {
    // The mouse and the first finger must give the same result. The second step in each pass
    // clears the edges before the next pointer is tried.
    for (const int pointer : {Input::kMousePointerId, 0}) {
        SCOPED_TRACE(pointer);
        Input::SetPointer(pointer, Vector2(40, 40), true);
        Input::SetPointer(pointer, Vector2(40, 40), false);
        Step();
        EXPECT_TRUE(Input::GetMouseButtonDown(0));
        EXPECT_TRUE(Input::GetMouseButtonUp(0));
        EXPECT_FALSE(Input::GetMouseButton(0));
        Step();
        EXPECT_FALSE(Input::GetMouseButtonDown(0));
        EXPECT_FALSE(Input::GetMouseButtonUp(0));
    }
}

TEST_F(InputTest, KeyAxesAreRawAtOnceAndSmoothedOverTime) {
    Input::SetKey(KeyCode::D, true);
    Step(0.1);
    EXPECT_EQ(Input::GetAxisRaw("Horizontal"), 1.0f);
    // The smoothed value climbs by 3 per second, so 0.1 s gives 0.3, while the raw value is at 1
    // at once.
    EXPECT_NEAR(Input::GetAxis("Horizontal"), 0.3f, 1e-4f);
    // Another 0.5 s would take it to 1.8, so it is held at 1.
    Frames(5, 0.1);
    EXPECT_EQ(Input::GetAxis("Horizontal"), 1.0f);

    // Reversing starts from zero, releasing falls back at the gravity.
    Input::SetKey(KeyCode::D, false);
    Input::SetKey(KeyCode::LeftArrow, true);
    Step(0.1);
    // The old value of 1 is dropped and the axis moves 0.3 the other way in the same frame.
    // Without that reset it would read 0.7.
    EXPECT_NEAR(Input::GetAxis("Horizontal"), -0.3f, 1e-4f);
    Input::SetKey(KeyCode::LeftArrow, false);
    Step(0.05);
    // With no key held it returns to zero at 3 per second as well: -0.3 + 0.05 * 3 = -0.15.
    EXPECT_NEAR(Input::GetAxis("Horizontal"), -0.15f, 1e-4f);
    Step(0.1);
    // A further 0.1 s would carry it to 0.15 on the other side, so it stops at zero.
    EXPECT_EQ(Input::GetAxis("Horizontal"), 0.0f);

    // Opposite keys cancel.
    Input::SetKey(KeyCode::W, true);
    Input::SetKey(KeyCode::S, true);
    Step();
    EXPECT_EQ(Input::GetAxisRaw("Vertical"), 0.0f);
}

TEST_F(InputTest, MouseAxesReportTheMotionOfTheFrame) {
    Input::SetMousePosition(Vector2(100, 100));
    Step();
    // The first position has nothing before it to be compared with, so it counts as no motion.
    EXPECT_EQ(Input::GetAxis("Mouse X"), 0.0f);
    Input::SetMousePosition(Vector2(130, 80));
    Step();
    // The motion is scaled by 0.1: 30 to the right reads as 3, and a drop of 20 in y as -2.
    EXPECT_NEAR(Input::GetAxis("Mouse X"), 3.0f, 1e-5f);
    EXPECT_NEAR(Input::GetAxisRaw("Mouse Y"), -2.0f, 1e-5f);
    EXPECT_EQ(Input::mousePosition(), Vector2(130, 80));
    Step();
    EXPECT_EQ(Input::GetAxis("Mouse X"), 0.0f);
}

TEST_F(InputTest, AnUnknownAxisReadsZeroWithOneError) {
    EXPECT_EQ(Input::GetAxis("Jump"), 0.0f);
    EXPECT_EQ(Input::GetAxisRaw("Jump"), 0.0f);
    // Both reads asked for the same name, and it is reported once, not once per read.
    EXPECT_EQ(Debug::Count("\"Jump\""), 1);
}

TEST_F(InputTest, TouchesHaveTheirPhasesAndTheMouseButtonFollowsThePointer) {
    Input::SetPointer(0, Vector2(10, 10), true);
    // The mouse presses the button but is not listed as a touch, which is why the count below is
    // 1.
    Input::SetPointer(-1, Vector2(50, 50), true);
    Step();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    Input::SetPointer(0, Vector2(20, 10), true);
    Input::SetPointer(1, Vector2(300, 300), true);
    Step();
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(10, 0));
    EXPECT_EQ(Input::GetTouch(1).fingerId, 1);
    // The ended touch stays listed for this frame so that its last phase can be seen. The step
    // after it removes the touch and leaves finger 1.
    Input::SetPointer(0, Vector2(20, 10), false);
    Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    // No report came for finger 1 since the last step, so it is still down and has not moved.
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Stationary);
    Step();
    EXPECT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(5).fingerId, 0);  // out of range: an empty touch
    // Finger 0 is gone, but the mouse pressed at the start is still down.
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_FALSE(Input::GetMouseButton(7));
}

TEST_F(InputTest, TheFirstFingerPressesTheMouseButtonLikeAPhone) {
    Input::SetPointer(1, Vector2(300, 300), true);
    Step();
    EXPECT_FALSE(Input::GetMouseButton(0));  // only the first finger stands for the mouse
    Input::SetPointer(0, Vector2(10, 20), true);
    Step();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    // The first finger also sets the mouse position; finger 1 at (300, 300) does not.
    EXPECT_EQ(Input::mousePosition(), Vector2(10, 20));
    Step();
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_FALSE(Input::GetMouseButtonDown(0));

    // With the mouse held as well, the button stays down until both let go.
    Input::SetPointer(-1, Vector2(50, 50), true);
    Input::SetPointer(0, Vector2(10, 20), false);
    // The mouse goes down and the finger up within one frame, so the button passes from one to the
    // other and stays held.
    Step();
    EXPECT_TRUE(Input::GetMouseButton(0));
    Input::SetPointer(-1, Vector2(50, 50), false);
    Step();
    // Neither pointer is down any more, so the button is released now.
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
}
