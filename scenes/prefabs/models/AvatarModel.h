#pragma once
// The player's avatar from rounded primitives: a body, a head with a face, and arms and legs on pivots at the
// shoulders and hips, so a pose can swing them. It stands on its root's origin, about 2.4 high, facing +Z.

#include "engine/math/Math.h"

#include <string>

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

// A skin's look on the avatar: a colour set of the look table ("avatar.<set>.body", ".limb", ".shoe", ".gear")
// and a shape (what the head wears), by the skin catalogue's names; empty names give the default avatar.
struct AvatarStyle {
    std::string colours;
    std::string shape;
};

namespace AvatarModel {
inline constexpr float kShoulderHeight = 1.42f;
inline constexpr float kHipHeight = 0.62f;
inline constexpr float kArmLength = 0.68f;

AvatarParts Build(Transform& parent, const char* name = "Avatar");
// Rebuilds the parts' meshes in a look; meshes are shared between avatars of the same look.
void Dress(const AvatarParts& parts, const AvatarStyle& style);
}  // namespace AvatarModel
