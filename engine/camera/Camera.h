#pragma once
// A perspective view into the scene, looking along its transform's forward (+Z).

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Math.h"
#include "engine/math/Ray.h"

#include <glm/mat4x4.hpp>

#include <memory>
#include <vector>

struct RenderTexture;

class Camera : public Component {
public:
    Camera();
    ~Camera() override;

    // Vertical field of view in degrees.
    float fieldOfView() const { return m_fieldOfView; }
    void SetFieldOfView(float degrees);
    float nearClipPlane() const { return m_near; }
    void SetNearClipPlane(float distance) { m_near = distance; }
    float farClipPlane() const { return m_far; }
    void SetFarClipPlane(float distance) { m_far = distance; }
    Color backgroundColor() const { return m_background; }
    void SetBackgroundColor(const Color& color) { m_background = color; }
    // Width over height of the target texture, else of the screen.
    float aspect() const;
    // The pixels it draws to: its target texture's, else the screen's. Screen points of the
    // conversions below are in these pixels.
    Vector2 pixelSize() const;

    // Where the camera draws: a texture, or the screen when none.
    const std::shared_ptr<RenderTexture>& targetTexture() const { return m_targetTexture; }
    void SetTargetTexture(std::shared_ptr<RenderTexture> texture) { m_targetTexture = std::move(texture); }
    // Asks for one picture of the camera at the next draw, whether or not it is enabled.
    void Render() { ++m_renderRequests; }
    int pendingRenderRequests() const { return m_renderRequests; }
    // For the drawer: takes the pending requests (they make one picture) and tells whether there were any.
    bool TakeRenderRequests();

    // The first enabled camera tagged "MainCamera", else the first enabled camera; null when none.
    // Looks through the cameras that exist, and walks the scene only when the order decides.
    static Camera* main();
    // Every camera that exists, in the order made (ask IsAlive of each): no walk of the scene.
    static const std::vector<Camera*>& all() { return s_cameras; }

    glm::mat4 projectionMatrix() const;
    glm::mat4 worldToCameraMatrix() const;
    // Pixels (origin bottom-left) to a ray from the near plane through that point.
    Ray ScreenPointToRay(const Vector3& screenPoint) const;
    // x, y in screen pixels, z the distance in front of the camera (negative behind it).
    Vector3 WorldToScreenPoint(const Vector3& worldPoint) const;
    Vector3 ScreenToWorldPoint(const Vector3& screenPoint) const;

private:
    float m_fieldOfView = 60.0f;
    float m_near = 0.3f;
    float m_far = 1000.0f;
    Color m_background{0.19f, 0.3f, 0.47f, 1.0f};
    std::shared_ptr<RenderTexture> m_targetTexture;
    int m_renderRequests = 0;
    // Every camera object in the process; each removes itself when destroyed, so none dangles.
    inline static std::vector<Camera*> s_cameras;
};
