/*
 * Checks how cameras answer to stored settings, to climbing and to touch drags. Each test attaches
 * the component under test to a fresh object, raises the setting, event or drag by hand, and reads
 * the result from the camera's axes, its framing distance or the shared camera input. The
 * pull-back depends on stepped time, so its step counts are part of what is checked.
 */
#include "engine/camera/Camera.h"
#include "engine/camera/CameraInput.h"
#include "engine/camera/FollowCamera.h"
#include "engine/camera/FramingBody.h"
#include "engine/camera/LookAim.h"
#include "engine/ui/PointerEventData.h"
#include "game/Camera/CamFOVSwapper.h"
#include "game/Camera/CameraSensSetter.h"
#include "game/Camera/FollowTargetTouchController.h"
#include "tests/game/states/ClimbRig.h"

namespace {

class CamerasTest : public ClimbFixture {
protected:
    // Camera input is reached through static calls and not through an object of the test, so it is
    // uninstalled before the base fixture is torn down and cannot carry over into the next test.
    void TearDown() override {
        CameraInput::UninstallAll();
        ClimbFixture::TearDown();
    }
    FollowCamera* MakeCamera(float distance) {
        GameObject* object = GameObject::Create("FollowCam");
        auto* cam = object->AddComponent<FollowCamera>();
        cam->GetFramingBody().CameraDistance = distance;
        return cam;
    }
    static float Speed(FollowCamera* cam, bool vertical) {
        return vertical ? cam->GetLookAim().VerticalAxis.MaxSpeed : cam->GetLookAim().HorizontalAxis.MaxSpeed;
    }
};

}  // namespace

// The speeds are proportional to the setting: 0.2 times it horizontally and 0.112 times it
// vertically, so 5 gives 1.0 and 0.56, and 10 gives 2.0 and 1.12.
TEST_F(CamerasTest, TheLookSpeedsFollowTheStoredSensitivityAndItsChanges) {
    DataController::SetSetting_Sensitivity(5.0f);
    FollowCamera* first = MakeCamera(10.0f);
    first->gameObject().AddComponent<CameraSensSetter>();
    EXPECT_FLOAT_EQ(Speed(first, false), 1.0f);
    EXPECT_FLOAT_EQ(Speed(first, true), 0.56f);

    DataController::SetSetting_Sensitivity(10.0f);
    EXPECT_FLOAT_EQ(Speed(first, false), 2.0f);
    EXPECT_FLOAT_EQ(Speed(first, true), 1.12f);

    // The last setter created takes the settings' slot.
    FollowCamera* second = MakeCamera(10.0f);
    second->gameObject().AddComponent<CameraSensSetter>();
    DataController::SetSetting_Sensitivity(0.0f);
    EXPECT_FLOAT_EQ(Speed(second, false), 0.0f);
    // The first camera keeps the speed of 2 from the earlier setting, which shows that it no
    // longer hears changes.
    EXPECT_FLOAT_EQ(Speed(first, false), 2.0f);
}

TEST_F(CamerasTest, TheCameraPullsBackOverASecondOfClimbingAndReturnsFromWhereverItGot) {
    ClimbRig rig;
    FollowCamera* cam = nullptr;
    {
        World::BuildScope scope;  // wakes the swapper after its set-up
        cam = MakeCamera(10.0f);
        cam->gameObject().AddComponent<CamFOVSwapper>()->Configure(rig.climb, cam, 20.0f);
    }
    FramingBody& frame = cam->GetFramingBody();
    StepPhysics();
    // The state event is raised directly, so no real climb is needed to start the tween.
    rig.climb->OnStateChanged().Invoke(true);
    // At 0.02 seconds a step, fifty steps make the full second and two more let the tween settle
    // exactly on 20.
    for (int i = 0; i < 52; ++i)
        StepPhysics();
    EXPECT_FLOAT_EQ(frame.CameraDistance, 20.0f);

    rig.climb->OnStateChanged().Invoke(false);
    for (int i = 0; i < 21; ++i)
        StepPhysics();  // 0.4 s of the way back
    const float partway = frame.CameraDistance;
    EXPECT_GT(partway, 10.0f);
    EXPECT_LT(partway, 20.0f);
    rig.climb->OnStateChanged().Invoke(true);  // climbing again before it got back
    StepPhysics(2);
    // Two steps are only a small part of the way. A tween restarted from 10 would fall below the
    // partway distance, and one that jumped to 20 would break the upper bound.
    EXPECT_GT(frame.CameraDistance, partway);
    EXPECT_LT(frame.CameraDistance, partway + 2.0f) << "the new tween must start from the partly changed distance";
    rig.climb->OnStateChanged().Invoke(false);
    for (int i = 0; i < 52; ++i)
        StepPhysics();
    EXPECT_FLOAT_EQ(frame.CameraDistance, 10.0f);
}

TEST_F(CamerasTest, DragsTurnTheCameraThroughTheRigsAxesForOneFrameEach) {
    GameObject* area = GameObject::Create("TouchArea");
    auto* touch = area->AddComponent<FollowTargetTouchController>();
    touch->m_sensitivity = 2.0f;
    PointerEventData drag;
    drag.delta = Vector2(3.0f, -1.0f);
    touch->OnBeginDrag(drag);
    // The begin and drag calls carry the same delta, yet 3 * 2 = 6 is expected and not 12, so only
    // OnDrag may add to the axis.
    touch->OnDrag(drag);
    StepPhysics();
    EXPECT_FLOAT_EQ(CameraInput::GetInputAxis("Mouse X"), 6.0f);
    EXPECT_FLOAT_EQ(CameraInput::GetInputAxis("Mouse Y"), -2.0f);
    StepPhysics();
    EXPECT_FLOAT_EQ(CameraInput::GetInputAxis("Mouse X"), 0.0f);  // no new drag this frame
    touch->OnDrag(drag);
    StepPhysics();
    // No step follows the end of the drag: the axis, still holding 6 from the last frame, must
    // drop to zero at once.
    touch->OnEndDrag(drag);
    EXPECT_FLOAT_EQ(CameraInput::GetInputAxis("Mouse X"), 0.0f);
}
