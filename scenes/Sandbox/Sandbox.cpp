/*
 * Builds a playable test scene, a capsule that walks among boxes and a button that counts its
 * clicks, and holds the walker that drives the capsule. Each frame the walker turns input into a
 * wanted move and a heading; the character motor then calls it back for rotation and velocity, and
 * the camera is placed from the same heading. The world and the button are independent of each
 * other.
 */
#include "scenes/Sandbox/Sandbox.h"

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/KinematicCharacterMotor.h"
#include "engine/render/Light.h"
#include "engine/render/Primitives.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UI.h"

#include <fmt/format.h>

namespace Sandbox {
namespace {
constexpr float kGravity = -25.0f;
// Used for the camera's starting pose and again in LateUpdate, so the view does not jump on the
// first frame.
constexpr Vector3 kCameraOffset{0.0f, 5.0f, -8.0f};
constexpr float kCameraPitch = 20.0f;

// Walks the capsule on WASD or the arrows relative to where it faces, turns it with horizontal
// pointer drags, and keeps the camera behind it.
class SandboxWalker : public Component, public ICharacterController {
public:
    explicit SandboxWalker(KinematicCharacterMotor& motor) : m_motor(&motor) {}

    void Update() override {
        // The move is replaced each frame, while the heading below adds up over time. Both are
        // only stored here; the motor's callbacks use them.
        m_move = Vector2(Input::GetAxisRaw("Horizontal"), Input::GetAxisRaw("Vertical"));
        if (Input::GetMouseButton(0)) {
            m_yaw += Input::GetAxis("Mouse X") * kTurnRate;
        }
        // Touch movement comes as raw distance, so it is scaled to match the mouse axis before the
        // turn rate applies. Every finger adds its share.
        for (int i = 0; i < Input::touchCount(); ++i) {
            m_yaw += Input::GetTouch(i).deltaPosition.x * InputSystem::kPointerAxisScale * kTurnRate;
        }
    }

    void LateUpdate() override {
        if (Camera* camera = Camera::main()) {
            // Turning the offset with the heading keeps the camera behind the capsule: at yaw 0 it
            // is 8 units back along -Z, at yaw 90 it is 8 units back along -X.
            const Quaternion facing = Quat::Euler(Vector3(0.0f, m_yaw, 0.0f));
            camera->transform().SetPosition(transform().position() + facing * kCameraOffset);
            camera->transform().SetRotation(Quat::Euler(Vector3(kCameraPitch, m_yaw, 0.0f)));
        }
    }

    // The heading overwrites the motor's rotation, so nothing else can turn the body for long.
    void UpdateRotation(Quaternion& rotation, float) override { rotation = Quat::Euler(Vector3(0.0f, m_yaw, 0.0f)); }

    void UpdateVelocity(Vector3& velocity, float dt) override {
        Vector3 wish = Quat::Euler(Vector3(0.0f, m_yaw, 0.0f)) * Vector3(m_move.x, 0.0f, m_move.y);
        // Two keys at once give (1, 1), which is 1.41 long; shortening it to 1 stops diagonal
        // walking from being faster. Shorter moves keep their length.
        if (Vec3::Magnitude(wish) > 1.0f) {
            wish = Vec3::Normalize(wish);
        }
        wish *= kWalkSpeed;
        const GroundingReport& ground = m_motor->GroundingStatus;
        if (ground.IsStableOnGround) {
            // The move is bent along the slope and given back its full length, so the pace is the
            // same uphill and on the flat. The old velocity is dropped, including any falling
            // speed.
            velocity = m_motor->GetDirectionTangentToSurface(wish, ground.GroundNormal) * Vec3::Magnitude(wish);
        } else {
            // In the air the sideways speed follows the input at once and only the vertical speed
            // carries over. A step of 0.02 s takes 25 x 0.02 = 0.5 off it.
            velocity = Vector3(wish.x, velocity.y + kGravity * dt, wish.z);
        }
    }

    // The controller interface asks for these hooks; the walker needs none of them and lets every
    // collider block it.
    void BeforeCharacterUpdate(float) override {}
    void PostGroundingUpdate(float) override {}
    void AfterCharacterUpdate(float) override {}
    bool IsColliderValidForCollisions(Collider*) override { return true; }
    void OnGroundHit(Collider*, const Vector3&, const Vector3&, HitStabilityReport&) override {}
    void OnMovementHit(Collider*, const Vector3&, const Vector3&, HitStabilityReport&) override {}
    void ProcessHitStabilityReport(Collider*, const Vector3&, const Vector3&, const Vector3&, const Quaternion&,
                                   HitStabilityReport&) override {}
    void OnDiscreteCollisionDetected(Collider*) override {}

private:
    // Not owned: the motor is a component on the same player object.
    KinematicCharacterMotor* m_motor;
    Vector2 m_move{0.0f};
    // In degrees, and never wrapped; the rotation comes out the same past 360.
    float m_yaw = 0.0f;
};

GameObject* SolidBox(const std::string& name, const Color& color, const Vector3& position, const Vector3& size,
                     float yaw) {
    GameObject* box = CreatePrimitive(PrimitiveType::Box, name, color);
    box->transform().SetPosition(position);
    box->transform().SetLocalScale(size);
    box->transform().SetEulerAngles({0.0f, yaw, 0.0f});
    // The collider's size is multiplied by the object's scale, so 1 makes it fit the mesh. Passing
    // the real size would count it twice: a 1.5 box would get a 2.25 collider.
    box->AddComponent<BoxCollider>()->SetSize(Vector3(1.0f));
    return box;
}

void BuildWorld() {
    GameObject* camera = GameObject::Create("Main Camera");
    camera->SetTag("MainCamera");
    camera->AddComponent<Camera>()->SetFarClipPlane(5000.0f);
    camera->transform().SetPosition(kPlayerStart + kCameraOffset);
    camera->transform().SetEulerAngles({kCameraPitch, 0.0f, 0.0f});

    GameObject* sun = GameObject::Create("Sun");
    sun->transform().SetEulerAngles({50.0f, -30.0f, 0.0f});
    sun->AddComponent<Light>();

    GameObject* ground = CreatePrimitive(PrimitiveType::Plane, "Ground", kGroundColor);
    ground->transform().SetLocalScale({4.0f, 1.0f, 4.0f});
    // The plane is 10 x 10 units at scale 1; a thin box below it carries the collision.
    GameObject* floor = GameObject::Create("Ground Collider");
    // One unit thick and centred at -0.5, so its top lies level with the plane at height 0; 40 x
    // 40 matches the plane at scale 4.
    floor->transform().SetPosition({0.0f, -0.5f, 0.0f});
    floor->AddComponent<BoxCollider>()->SetSize({40.0f, 1.0f, 40.0f});

    const Vector3 boxes[] = {{0.0f, 0.75f, 0.0f}, {3.0f, 0.5f, 2.0f}, {-3.5f, 0.5f, 3.0f}};
    for (const Vector3& position : boxes) {
        SolidBox("Box", kBoxColor, position, Vector3(position.y * 2.0f), 30.0f);
    }

    GameObject* player = GameObject::Create("Player");
    player->transform().SetPosition(kPlayerStart);
    auto* motor = player->AddComponent<KinematicCharacterMotor>();
    // Radius 0.5, height 2, centre 1 unit up, so the player's origin is at its feet. The visible
    // body is raised by the same 1 unit to cover the capsule.
    motor->SetCapsuleDimensions(0.5f, 2.0f, 1.0f);
    // The walker takes the motor in its constructor and the motor then needs the walker as its
    // controller, so the motor has to be added first.
    motor->SetCharacterController(player->AddComponent<SandboxWalker>(*motor));
    GameObject* body = CreatePrimitive(PrimitiveType::Capsule, "Body", kCapsuleColor, &player->transform());
    body->transform().SetLocalPosition({0.0f, 1.0f, 0.0f});
}

void BuildTitle(Transform& canvas) {
    GameObject* titleObject = UI::CreateObject("Title", &canvas);
    dynamic_cast<RectTransform&>(titleObject->transform()).Place(Vector2(0.0f), {360.0f, 1190.0f}, {700.0f, 90.0f});
    auto* title = titleObject->AddComponent<Text>();
    title->SetText("<b>sky</b>truss <rainb>sandbox</rainb>");
    title->SetFontSize(60.0f);
    title->SetRaycastTarget(false);
}

void BuildButton() {
    GameObject* canvas = UI::CreateCanvas("Canvas");
    BuildTitle(canvas->transform());
    GameObject* buttonObject = UI::CreateObject("Click Button", &canvas->transform());
    // The reference canvas is 1280 high, with y up from the bottom.
    const Vector2 centre(kButtonPosition.x + kButtonSize.x * 0.5f, 1280.0f - kButtonPosition.y - kButtonSize.y * 0.5f);
    // The button's position is its top-left corner measured down from the top, while Place wants
    // the centre measured up from the bottom. A corner at 100 with a height of 200 gives 1280 -
    // 100 - 100 = 1080. The cast throws if the object has no RectTransform.
    dynamic_cast<RectTransform&>(buttonObject->transform()).Place(Vector2(0.0f), centre, kButtonSize);
    buttonObject->AddComponent<Image>()->SetColor(kButtonColor);
    auto* button = buttonObject->AddComponent<Button>();

    GameObject* labelObject = UI::CreateObject("Click Counter", &buttonObject->transform());
    dynamic_cast<RectTransform&>(labelObject->transform()).Stretch();
    auto* label = labelObject->AddComponent<Text>();
    label->SetText(ClickLabel(0));
    label->SetColor(kLabelColor);
    label->SetFontSize(56.0f);
    // The label covers the whole button, so it is left out of pointer tests and presses land on
    // the button's image.
    label->SetRaycastTarget(false);

    // Shared so that the count outlives this function: the listener keeps it alive, and copies of
    // the listener still count together.
    auto clicks = std::make_shared<int>(0);
    const Ref<Text> labelRef(label);
    button->onClick.AddListener([clicks, labelRef] {
        // The count goes up only while the label is there; without it a click does nothing.
        if (labelRef) {
            labelRef->SetText(ClickLabel(++*clicks));
        }
    });
}
}  // namespace

// Used for the first text and after each click, so both have the same form: 0 gives "Clicks: 0".
std::string ClickLabel(int clicks) { return fmt::format("Clicks: {}", clicks); }

void Build() {
    BuildWorld();
    BuildButton();
}
}  // namespace Sandbox
