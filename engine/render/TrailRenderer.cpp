/*
 * Lays points along the object's path while it is enabled and emitting, and drops each once it has
 * lived for `time` seconds.
 */
#include "engine/render/TrailRenderer.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderRegistry.h"

#include <algorithm>

float TrailRenderer::AgeFraction(const Point& point) const {
    if (time <= 0.0f) {
        return 1.0f;
    }
    return std::clamp(static_cast<float>((Time::timeAsDouble() - point.birth) / time), 0.0f, 1.0f);
}

void TrailRenderer::LateUpdate() {
    const double now = Time::timeAsDouble();
    // Points are appended in birth order, so the front is the oldest and the loop can stop at the
    // first one still young enough.
    while (!m_points.empty() && now - m_points.front().birth >= time) {
        m_points.pop_front();
    }
    if (!m_emitting) {
        return;
    }
    const Vector3 here = transform().position();
    if (m_points.empty() || glm::distance(m_points.back().position, here) >= minVertexDistance) {
        m_points.push_back({here, now});
    }
}

void TrailRenderer::OnEnable() { RegisterDrawable(this, true); }

void TrailRenderer::OnDisable() {
    RegisterDrawable(this, false);
    m_points.clear();
}
