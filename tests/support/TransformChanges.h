/*
 * Supplies one shared table of named transform changes that a test can loop over, calling `apply`
 * on a transform and using `name` to say which change failed. The table is built on the first call
 * and handed out by const reference.
 */
#pragma once
// Every way to change a transform's local pose, each named for the failure message: for tests that
// check what must follow every change (stamps, cached world poses).

#include "engine/core/Transform.h"
#include "engine/math/Math.h"

#include <functional>
#include <string>
#include <vector>

struct TransformChange {
    std::string name;
    std::function<void(Transform&)> apply;
};

// Most entries set fixed values, so a second use on the same transform may change nothing:
// SetLocalPosition gives (4, 0, 0) both times. Start from a pose that differs from the entry's. A
// new way to change the pose needs an entry here, or the looping tests will not cover it.
inline const std::vector<TransformChange>& EveryTransformChange() {
    static const std::vector<TransformChange> changes = {
        {"SetLocalPosition", [](Transform& t) { t.SetLocalPosition(Vector3(4, 0, 0)); }},
        {"SetPosition", [](Transform& t) { t.SetPosition(Vector3(0, 4, 0)); }},
        {"SetLocalRotation", [](Transform& t) { t.SetLocalRotation(Quat::Euler(Vector3(0, 30, 0))); }},
        {"SetRotation", [](Transform& t) { t.SetRotation(Quat::Euler(Vector3(10, 0, 0))); }},
        {"SetLocalEulerAngles", [](Transform& t) { t.SetLocalEulerAngles(Vector3(0, 0, 45)); }},
        {"SetEulerAngles", [](Transform& t) { t.SetEulerAngles(Vector3(0, 90, 0)); }},
        {"SetLocalScale", [](Transform& t) { t.SetLocalScale(Vector3(2)); }},
        {"SetPositionAndRotation",
         [](Transform& t) { t.SetPositionAndRotation(Vector3(1), Quat::Euler(Vector3(0, 5, 0))); }},
        {"SetForward", [](Transform& t) { t.SetForward(Vector3(1, 0, 0)); }},
        {"Translate", [](Transform& t) { t.Translate(Vector3(0, 0, 1)); }},
        {"Translate world", [](Transform& t) { t.Translate(Vector3(0, 0, 1), true); }},
        {"Rotate", [](Transform& t) { t.Rotate(Vector3(0, 10, 0)); }},
        {"Rotate world", [](Transform& t) { t.Rotate(Vector3(0, 10, 0), true); }},
        {"RotateAround", [](Transform& t) { t.RotateAround(Vector3(0), Vector3(0, 1, 0), 20); }},
        {"LookAt", [](Transform& t) { t.LookAt(Vector3(5, 5, 5)); }},
    };
    return changes;
}
