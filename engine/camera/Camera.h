#pragma once
// A perspective view into the scene, looking along its transform's forward (+Z).

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Math.h"
#include "engine/physics/Ray.h"

#include <glm/mat4x4.hpp>

class Camera : public Component {
public:
    // Vertical field of view in degrees.
    float fieldOfView() const { return m_fieldOfView; }
    void SetFieldOfView(float degrees);
    float nearClipPlane() const { return m_near; }
    void SetNearClipPlane(float distance) { m_near = distance; }
    float farClipPlane() const { return m_far; }
    void SetFarClipPlane(float distance) { m_far = distance; }
    Color backgroundColor() const { return m_background; }
    void SetBackgroundColor(const Color& color) { m_background = color; }
    // Width over height of the screen.
    float aspect() const;

    // The first enabled camera tagged "MainCamera", else the first enabled camera; null when none.
    static Camera* main();

    glm::mat4 projectionMatrix() const;
    glm::mat4 worldToCameraMatrix() const;
    // Screen pixels (origin bottom-left) to a ray from the near plane through that point.
    Ray ScreenPointToRay(const Vector3& screenPoint) const;
    // x, y in screen pixels, z the distance in front of the camera (negative behind it).
    Vector3 WorldToScreenPoint(const Vector3& worldPoint) const;
    Vector3 ScreenToWorldPoint(const Vector3& screenPoint) const;

private:
    float m_fieldOfView = 60.0f;
    float m_near = 0.3f;
    float m_far = 1000.0f;
    Color m_background{0.19f, 0.3f, 0.47f, 1.0f};
};
