#pragma once
// A line on the ground between two moving ends, drawn as a thin stretched bar; it follows its ends every frame.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Math.h"

#include <array>

class Transform;

class GuideLine : public Component {
public:
    static constexpr float kStartLift = 0.05f;
    static constexpr float kEndLift = 0.5f;

    // From the prefab: the bar drawn between the points (its mesh is one unit long along z).
    Ref<Transform> m_line;
    Ref<Transform> m_start;
    Ref<Transform> m_end;
    float m_width = 0.35f;

    void SetDes(Transform* st, Transform* ed);
    void LateUpdate() override;

    const std::array<Vector3, 2>& points() const { return m_points; }

private:
    std::array<Vector3, 2> m_points{};
};
