/*
 * Places the listed children in a row along x or on rings in the xz plane, and turns them if
 * asked. The public method picks the layout, and both layouts leave the turning to Face. A missing
 * child still uses up its place, so the others do not shift.
 */
#include "utilities/DEV/DEV_FORMATION.h"

#include "engine/core/Transform.h"

#include <cmath>
#include <numbers>

void DEV_FORMATION::DEV_FORMATION_GROUP_POS() {
    if (childTransforms.empty()) {
        return;
    }
    if (formationType == FORMATION_TYPE::HORIZONTAL) {
        LayOutHorizontal();
    } else {
        LayOutCircle();
    }
}

void DEV_FORMATION::LayOutHorizontal() {
    for (size_t i = 0; i < childTransforms.size(); ++i) {
        if (Transform* child = childTransforms[i].get()) {
            child->SetPosition(Vector3(offsetCircle * static_cast<float>(i), 0.0f, 0.0f));
            Face(*child, Vector3(0.0f, 0.0f, 1.0f));
        }
    }
}

void DEV_FORMATION::LayOutCircle() {
    size_t next = 0;
    if (CENTER_CHILD) {
        if (Transform* centre = childTransforms[0].get()) {
            centre->SetPosition(Vector3(0.0f));
        }
        next = 1;
    }
    // At least one place, since a capacity of 0 would divide by zero below and doubling would
    // never raise it.
    int capacity = std::max(1, baseChildCircle);
    float radius = offsetCircle;
    int slot = 0;
    for (; next < childTransforms.size(); ++next) {
        // With 8 places and an offset of 1, the first 8 go to radius 1, the next 16 to radius 2.
        if (slot >= capacity) {
            capacity *= 2;
            slot = 0;
            radius += offsetCircle;
        }
        const float angle = 2.0f * std::numbers::pi_v<float> / static_cast<float>(capacity) * static_cast<float>(slot);
        const Vector3 place(radius * std::cos(angle), 0.0f, radius * std::sin(angle));
        if (Transform* child = childTransforms[next].get()) {
            child->SetPosition(place);
            Face(*child, place);
        }
        ++slot;
    }
}

void DEV_FORMATION::Face(Transform& child, const Vector3& outward) const {
    const Vector3 flat(outward.x, 0.0f, outward.z);
    // A zero offset leaves no outward direction, and normalizing a zero vector would yield NaN.
    if (rotationType == FORMATION_ROTATION::NONE || glm::length(flat) <= 0.00001f) {
        return;
    }
    const Vector3 direction = rotationType == FORMATION_ROTATION::LOOK_FORWARD ? flat : -flat;
    child.SetRotation(Quat::LookRotation(glm::normalize(direction), Vector3(0.0f, 1.0f, 0.0f)));
}
