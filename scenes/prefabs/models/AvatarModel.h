#pragma once
// The player's avatar from rounded primitives: a body, a head with a face, and arms and legs on pivots at the
// shoulders and hips, so a pose can swing them. It stands on its root's origin, about 2.4 high, facing +Z.

#include "engine/math/Math.h"

class GameObject;
class Transform;

struct AvatarParts {
    GameObject* root = nullptr;
    Transform* body = nullptr;
    Transform* head = nullptr;
    Transform* armLeft = nullptr;
    Transform* armRight = nullptr;
    Transform* legLeft = nullptr;
    Transform* legRight = nullptr;
    // At the ends of the arms, for the trails of a fall.
    Transform* handLeft = nullptr;
    Transform* handRight = nullptr;
};

namespace AvatarModel {
inline constexpr float kShoulderHeight = 1.42f;
inline constexpr float kHipHeight = 0.62f;
inline constexpr float kArmLength = 0.68f;

AvatarParts Build(Transform& parent, const char* name = "Avatar");
}  // namespace AvatarModel
