#pragma once
// Authoring aid: lays a group of objects out in a line or in rings around a centre.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <vector>

enum class FORMATION_ROTATION { NONE = 0, LOOK_FORWARD = 1, LOOK_BACK = 2 };
enum class FORMATION_TYPE { CIRCLE = 0, HORIZONTAL = 1 };

class DEV_FORMATION : public Component {
public:
    std::vector<Ref<Transform>> childTransforms;
    int baseChildCircle = 8;  // places on the first ring; each next ring doubles
    float offsetCircle = 1.0f;
    bool CENTER_CHILD = true;
    FORMATION_ROTATION rotationType = FORMATION_ROTATION::NONE;
    FORMATION_TYPE formationType = FORMATION_TYPE::CIRCLE;

    // Sets world positions (and rotations, as rotationType says).
    void DEV_FORMATION_GROUP_POS();
    void DEV_FORMATION_GROUP_TWEEN() {}

private:
    void LayOutHorizontal();
    void LayOutCircle();
    void Face(Transform& child, const Vector3& outward) const;
};
