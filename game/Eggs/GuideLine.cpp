/*
 * Recomputes both lifted end points and fits the bar between them; SetDes does this at once, so
 * the line is in place without waiting for the next late update.
 */
#include "game/Eggs/GuideLine.h"

#include "engine/core/Transform.h"

void GuideLine::SetDes(Transform* st, Transform* ed) {
    m_start = st;
    m_end = ed;
    LateUpdate();
}

void GuideLine::LateUpdate() {
    const Transform* start = m_start.get();
    const Transform* end = m_end.get();
    if (!start || !end) {
        return;
    }
    m_points[0] = start->position() + Vector3(0.0f, kStartLift, 0.0f);
    m_points[1] = end->position() + Vector3(0.0f, kEndLift, 0.0f);
    Transform* line = m_line.get();
    if (!line) {
        return;
    }
    const Vector3 along = m_points[1] - m_points[0];
    const float length = glm::length(along);
    line->SetPosition((m_points[0] + m_points[1]) * 0.5f);
    // Ends that coincide give no direction to normalize, so the bar keeps its last rotation.
    if (length > 1e-4f) {
        line->SetRotation(Quat::LookRotation(along / length, Vector3(0.0f, 1.0f, 0.0f)));
    }
    // Ends 6 units apart give a z scale of 6 around the midpoint set above.
    line->SetLocalScale(Vector3(m_width, 1.0f, length));
}
