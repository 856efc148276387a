#pragma once
// A contact between a moving character and a solid collider, as sent to OnCollisionEnter/Exit.

#include "engine/math/Math.h"

class Collider;
class GameObject;
class Transform;

struct Collision {
    GameObject& gameObject() const;
    Transform& transform() const;

    // The other collider of the contact (never null while the callback runs).
    Collider* collider = nullptr;
    // Where the two touched, and the other collider's surface normal there, pointing at the receiver.
    Vector3 point{0.0f};
    Vector3 normal{0.0f, 1.0f, 0.0f};
};
