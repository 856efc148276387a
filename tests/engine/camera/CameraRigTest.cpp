/*
 * Tests the camera side of the engine: the source of the look axes, the rig that places a camera
 * behind its target, the choice of the main camera, and the mapping between world and screen. Most
 * tests set values on a rig or camera, run a step where the result is worked out per frame, and
 * compare with positions found by hand. The installed axis reader is shared by the whole process,
 * so the fixture clears it before and after each test. The screen is fixed at 720 by 1280, on
 * which the expected pixels depend.
 */
#include "engine/camera/Camera.h"
#include "engine/camera/CameraInput.h"
#include "engine/camera/FollowCamera.h"
#include "engine/camera/FramingBody.h"
#include "engine/camera/LookAim.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/RenderTexture.h"
#include "tests/support/EngineFixture.h"

#include <map>
#include <string>

class CameraRigTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        CameraInput::UninstallAll();
        Screen::SetSize(720, 1280);
    }
    void TearDown() override {
        // Readers installed by the tests capture local variables by reference, so none may stay
        // installed for the next test.
        CameraInput::UninstallAll();
        EngineFixture::TearDown();
    }
};

namespace {
void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Has no behaviour of its own; it only serves as the owner of a reader, whose life ends with it.
class TouchArea : public Component {};
}  // namespace

TEST_F(CameraRigTest, TheAxisReaderFallsBackToInputAndTheLastInstalledOneWins) {
    Input::SetMousePosition(Vector2(0, 0));
    // The first step settles the pointer at the origin, so the next one sees a movement of exactly
    // 50 pixels, read as 5.0 on the axis.
    Step();
    Input::SetMousePosition(Vector2(50, 0));
    Step();
    EXPECT_NEAR(CameraInput::GetInputAxis("Mouse X"), 5.0f, 1e-5f);

    const auto first = CameraInput::Install([](std::string_view name) { return name == "Mouse X" ? 1.0f : 0.0f; });
    const auto second = CameraInput::Install([](std::string_view name) { return name == "Mouse X" ? 2.0f : 0.0f; });
    EXPECT_EQ(CameraInput::GetInputAxis("Mouse X"), 2.0f);
    CameraInput::Uninstall(first);  // stale: the newer reader stays
    EXPECT_EQ(CameraInput::GetInputAxis("Mouse X"), 2.0f);
    CameraInput::Uninstall(second);
    EXPECT_FALSE(CameraInput::IsInstalled());
    // No step has run since the pointer moved, so the fallback still gives that frame's 5.0.
    EXPECT_NEAR(CameraInput::GetInputAxis("Mouse X"), 5.0f, 1e-5f);
}

TEST_F(CameraRigTest, AReaderOwnedByADestroyedComponentIsNeverCalled) {
    auto* area = GameObject::Create("Touch")->AddComponent<TouchArea>();
    int calls = 0;
    // The second argument ties the reader to the component. Without an owner it stays until it is
    // uninstalled.
    CameraInput::Install([&](std::string_view) { return static_cast<float>(++calls); }, area);
    EXPECT_EQ(CameraInput::GetInputAxis("Mouse Y"), 1.0f);
    Destroy(&area->gameObject());
    Step();
    // With the owner gone the axis comes from the input again, where the pointer hasn't moved. The
    // unchanged count shows that the reader wasn't tried first.
    EXPECT_EQ(CameraInput::GetInputAxis("Mouse Y"), 0.0f);
    EXPECT_EQ(calls, 1);
}

TEST_F(CameraRigTest, TheFollowCameraKeepsItsDistanceBehindTheTargetAlongTheAim) {
    GameObject* target = GameObject::Create("Kubo");
    GameObject* rigObject = GameObject::Create("Rig");
    auto* rig = rigObject->AddComponent<FollowCamera>();
    rig->SetFollow(&target->transform());
    GameObject* cameraObject = GameObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    Camera* camera = cameraObject->AddComponent<Camera>();
    // The body is held by reference, so later changes to it take effect at the next step without
    // being set on the rig again.
    FramingBody& body = rig->GetFramingBody();
    body.CameraDistance = 8.0f;
    body.TargetOffset = Vector3(0, 2, 0);
    rig->FieldOfView = 50.0f;

    target->transform().SetPosition(Vector3(10, 0, 5));
    Step();
    // The target at (10, 0, 5) plus the offset (0, 2, 0), then 8 back along the forward z axis,
    // gives (10, 2, -3). One step is enough, so the rig doesn't lag behind.
    ExpectNear(camera->transform().position(), {10, 2, -3});
    EXPECT_FLOAT_EQ(camera->fieldOfView(), 50.0f);

    target->transform().SetPosition(Vector3(0, 30, 0));
    body.CameraDistance = 4.0f;  // code changes the distance, e.g. while climbing
    Step();
    // The same sum with the new distance: (0, 30 + 2, 0 - 4). The long jump is also covered in one
    // step.
    ExpectNear(camera->transform().position(), {0, 32, -4});
    ExpectNear(camera->transform().forward(), {0, 0, 1});
}

TEST_F(CameraRigTest, TheLookAimTurnsByTheReaderTimesItsMaximumSpeeds) {
    GameObject* target = GameObject::Create("Kubo");
    GameObject* rigObject = GameObject::Create("Rig");
    Camera* camera = rigObject->AddComponent<Camera>();
    auto* rig = rigObject->AddComponent<FollowCamera>();
    rig->SetFollow(&target->transform());
    rig->GetFramingBody().TargetOffset = Vector3(0.0f);
    LookAim& aim = rig->GetLookAim();
    aim.HorizontalAxis.MaxSpeed = 1.0f;
    aim.VerticalAxis.MaxSpeed = 0.56f;

    std::map<std::string, float> axes{{"Mouse X", 90.0f}, {"Mouse Y", 0.0f}};
    CameraInput::Install([&](std::string_view name) { return axes[std::string(name)]; });
    Step();
    // The axis value times the maximum speed is added to the angle: 90 * 1.0 = 90 degrees. The
    // view then points along x, and the camera sits 10 behind the target at -10.
    EXPECT_FLOAT_EQ(aim.HorizontalAxis.Value, 90.0f);
    ExpectNear(camera->transform().forward(), {1, 0, 0});
    ExpectNear(camera->transform().position(), {-10, 0, 0});

    // Dragging up looks up; the pitch stops at its limit and the yaw wraps.
    axes = {{"Mouse X", 100.0f}, {"Mouse Y", 50.0f}};
    Step();
    // The pitch moves by 50 * 0.56 = 28 degrees, negative for looking up. The yaw reaches 90 + 100
    // = 190, which wraps to -170.
    EXPECT_NEAR(aim.VerticalAxis.Value, -28.0f, 1e-4f);
    EXPECT_NEAR(aim.HorizontalAxis.Value, -170.0f, 1e-4f);
    axes = {{"Mouse X", 0.0f}, {"Mouse Y", 1000.0f}};
    Step();
    // A further 560 degrees upwards stops at -70. The forward vector then has a height of sin 70,
    // about 0.94, hence the bound of 0.9 below.
    EXPECT_FLOAT_EQ(aim.VerticalAxis.Value, -70.0f);
    EXPECT_GT(camera->transform().forward().y, 0.9f);
}

TEST_F(CameraRigTest, MainCameraFollowsSceneOrderWhenSeveralCouldBeIt) {
    GameObject* parent = GameObject::Create("Parent");
    Camera* later = GameObject::Create("Later")->AddComponent<Camera>();
    // Made after the other one, but first in the scene's order as a child of the first root.
    Camera* earlier = GameObject::Create("Earlier", &parent->transform())->AddComponent<Camera>();
    // With no tag on either, the first camera in scene order is taken. A tagged one goes before
    // all untagged ones, and among several tagged ones scene order decides again.
    EXPECT_EQ(Camera::main(), earlier);
    later->gameObject().SetTag("MainCamera");
    EXPECT_EQ(Camera::main(), later);
    earlier->gameObject().SetTag("MainCamera");
    EXPECT_EQ(Camera::main(), earlier);
    earlier->gameObject().SetActive(false);
    EXPECT_EQ(Camera::main(), later);
    Destroy(&later->gameObject());
    Step();
    // One camera is destroyed and the other sits on an inactive object, so there is no main
    // camera, and callers must expect null.
    EXPECT_EQ(Camera::main(), nullptr);
}

TEST_F(CameraRigTest, MainCameraProjectsAndCastsRaysThroughTheScreen) {
    EXPECT_EQ(Camera::main(), nullptr);
    Camera* other = GameObject::Create("Other")->AddComponent<Camera>();
    EXPECT_EQ(Camera::main(), other);
    GameObject* object = GameObject::Create("Main Camera");
    object->SetTag("MainCamera");
    Camera* camera = object->AddComponent<Camera>();
    EXPECT_EQ(Camera::main(), camera);
    camera->SetEnabled(false);
    // A disabled camera is passed over even with the tag, which lets the untagged one step in.
    EXPECT_EQ(Camera::main(), other);
    camera->SetEnabled(true);

    object->transform().SetPosition(Vector3(0, 0, -10));
    const Vector3 centre = camera->WorldToScreenPoint(Vector3(0, 0, 0));
    // The point straight ahead lands in the middle of the 720 by 1280 screen, and z carries its
    // distance from the camera, here 10.
    ExpectNear(centre, {360, 640, 10});
    // The point lies 30 degrees above the view axis, half of a vertical field of view of 60, so it
    // falls on the top edge. Screen y therefore grows upwards.
    const Vector3 upper = camera->WorldToScreenPoint(Vector3(0, 10.0f * std::tan(glm::radians(30.0f)), 0));
    EXPECT_NEAR(upper.y, 1280.0f, 1e-2f);
    // A point behind the camera gives a negative z, which is how a caller can tell that its x and
    // y are not in view.
    EXPECT_LT(camera->WorldToScreenPoint(Vector3(0, 0, -20)).z, 0.0f);

    const Ray ray = camera->ScreenPointToRay(Vector3(360, 1280, 0));
    ExpectNear(ray.direction, Vec3::Normalize(Vector3(0, std::tan(glm::radians(30.0f)), 1)));
    // The z passed in is the distance from the camera; going to the world and back must return the
    // same pixel and the same 7.
    const Vector3 back = camera->ScreenToWorldPoint(Vector3(100, 200, 7));
    ExpectNear(camera->WorldToScreenPoint(back), {100, 200, 7}, 1e-2f);
}

TEST_F(CameraRigTest, ACameraWithATargetTextureFramesItAndRendersOnRequest) {
    Camera* camera = GameObject::Create("Shot Camera")->AddComponent<Camera>();
    EXPECT_FLOAT_EQ(camera->aspect(), 720.0f / 1280.0f);
    auto texture = std::make_shared<RenderTexture>(512, 256, "shot");
    // From here on the size comes from the texture and not from the screen: 512 / 256 gives an
    // aspect of 2.
    camera->SetTargetTexture(texture);
    EXPECT_EQ(camera->pixelSize(), Vector2(512, 256));
    EXPECT_FLOAT_EQ(camera->aspect(), 2.0f);
    // Screen points are the texture's pixels: the centre of the view is its centre.
    camera->transform().SetPosition(Vector3(0, 0, -10));
    ExpectNear(camera->WorldToScreenPoint(Vector3(0, 0, 0)), {256, 128, 10});

    EXPECT_FALSE(camera->TakeRenderRequests());
    camera->Render();
    camera->Render();
    // Render only notes a request. Taking the requests answers whether there were some and sets
    // the count back to zero, so the second take is false.
    EXPECT_EQ(camera->pendingRenderRequests(), 2);
    EXPECT_TRUE(camera->TakeRenderRequests());  // one picture for both requests
    EXPECT_FALSE(camera->TakeRenderRequests());

    // A degenerate size is kept drawable.
    const RenderTexture empty(0, -4);
    // Both sides are raised to at least 1: the width from 0 and the height from -4.
    EXPECT_EQ(empty.width, 1);
    EXPECT_EQ(empty.height, 1);
}
