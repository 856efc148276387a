/*
 * Keeps a process-wide list of cameras and converts points between world space and the pixels of
 * the target texture or screen. The conversions and the aspect share pixelSize, so they agree on
 * what a pixel is. WorldToScreenPoint goes through the view and projection matrices;
 * ScreenToWorldPoint inverts that with the tangent of the half field of view, and ScreenPointToRay
 * joins two of its results.
 */
#include "engine/camera/Camera.h"

#include "engine/render/RenderTexture.h"

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>

Camera::Camera() { s_cameras.push_back(this); }

Camera::~Camera() { std::erase(s_cameras, this); }

// Stays off 0 and 180 degrees, where the half-angle's tangent is zero or unbounded and the
// projection breaks down.
void Camera::SetFieldOfView(float degrees) { m_fieldOfView = std::clamp(degrees, 1e-3f, 179.0f); }

Vector2 Camera::pixelSize() const {
    if (m_targetTexture) {
        return {static_cast<float>(m_targetTexture->width), static_cast<float>(m_targetTexture->height)};
    }
    return {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
}

float Camera::aspect() const {
    const Vector2 size = pixelSize();
    return size.x / size.y;
}

bool Camera::TakeRenderRequests() {
    const bool any = m_renderRequests > 0;
    m_renderRequests = 0;
    return any;
}

Camera* Camera::main() {
    // One tagged camera, or one camera at all, is the answer whatever the scene order.
    Camera* tagged = nullptr;
    Camera* any = nullptr;
    int taggedCount = 0;
    int enabledCount = 0;
    for (Camera* camera : s_cameras) {
        if (!camera->IsAlive() || !camera->isActiveAndEnabled()) {
            continue;
        }
        ++enabledCount;
        any = camera;
        if (camera->gameObject().CompareTag("MainCamera")) {
            ++taggedCount;
            tagged = camera;
        }
    }
    if (taggedCount == 1) {
        return tagged;
    }
    // With at most one enabled camera, `any` is that camera, or null when there is none.
    if (enabledCount <= 1) {
        return any;
    }
    // s_cameras is in construction order, so a choice among several follows the order of
    // FindObjectsOfType instead.
    Camera* first = nullptr;
    for (Camera* camera : FindObjectsOfType<Camera>()) {
        if (!camera->isActiveAndEnabled()) {
            continue;
        }
        if (camera->gameObject().CompareTag("MainCamera")) {
            return camera;
        }
        first = first ? first : camera;
    }
    return first;
}

// The view space looks down -Z (the usual GL convention), so the engine's +Z forward is flipped.
glm::mat4 Camera::worldToCameraMatrix() const {
    const Transform& t = transform();
    const glm::mat4 cameraToWorld = glm::translate(glm::mat4(1.0f), t.position()) * glm::mat4_cast(t.rotation());
    return glm::scale(glm::mat4(1.0f), Vector3(1.0f, 1.0f, -1.0f)) * glm::inverse(cameraToWorld);
}

glm::mat4 Camera::projectionMatrix() const {
    return glm::perspective(glm::radians(m_fieldOfView), aspect(), m_near, m_far);
}

Vector3 Camera::WorldToScreenPoint(const Vector3& worldPoint) const {
    const glm::vec4 view = worldToCameraMatrix() * glm::vec4(worldPoint, 1.0f);
    const glm::vec4 clip = projectionMatrix() * view;
    const float depth = -view.z;
    // A point level with the camera has w = 0 and no projection, so its pixels are reported as 0,
    // 0.
    if (clip.w == 0.0f) {
        return {0.0f, 0.0f, depth};
    }
    const Vector2 ndc = Vector2(clip) / clip.w;
    const Vector2 screen = pixelSize();
    const Vector2 pixels = (ndc * 0.5f + Vector2(0.5f)) * screen;
    return {pixels.x, pixels.y, depth};
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screenPoint) const {
    const Vector2 screen = pixelSize();
    const Vector2 ndc = Vector2(screenPoint) / screen * 2.0f - Vector2(1.0f);
    const float tanHalf = std::tan(glm::radians(m_fieldOfView) * 0.5f);
    // tanHalf times depth is half the view's height there: at 90 degrees and depth 10 that is 10,
    // so ndc.y 0.5 lies 5 up.
    const Vector3 local(ndc.x * tanHalf * aspect() * screenPoint.z, ndc.y * tanHalf * screenPoint.z, screenPoint.z);
    // The division takes the object's scale back out, matching worldToCameraMatrix, which uses
    // position and rotation only.
    return transform().TransformPoint(local / transform().lossyScale());
}

Ray Camera::ScreenPointToRay(const Vector3& screenPoint) const {
    const Vector3 nearPoint = ScreenToWorldPoint(Vector3(screenPoint.x, screenPoint.y, m_near));
    // One unit deeper on the same pixel, so the difference gives a nonzero direction.
    const Vector3 farPoint = ScreenToWorldPoint(Vector3(screenPoint.x, screenPoint.y, m_near + 1.0f));
    return Ray(nearPoint, farPoint - nearPoint);
}
