#pragma once
// Objects showing a primitive mesh: a MeshFilter and a MeshRenderer of one colour.

#include "engine/math/Color.h"
#include "engine/render/Mesh.h"

#include <string>

class GameObject;
class Transform;

GameObject* CreatePrimitive(PrimitiveType type, std::string name, const Color& color = Color::white,
                            Transform* parent = nullptr);
