#pragma once
// An object showing a built mesh with a material of the look table: the one way models become objects.

#include "engine/math/Math.h"
#include "engine/render/Mesh.h"

#include <memory>
#include <string>
#include <string_view>

class GameObject;
class Transform;

namespace ModelObject {
GameObject* Create(std::string name, std::shared_ptr<const Mesh> mesh, std::string_view material, Transform* parent,
                   const Vector3& localPosition = Vector3(0.0f));
}  // namespace ModelObject
