/*
 * Makes an object and gives it the shared primitive mesh and a material of the given colour, the
 * pair needed to show it.
 */
#include "engine/render/Primitives.h"

#include "engine/core/GameObject.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

GameObject* CreatePrimitive(PrimitiveType type, std::string name, const Color& color, Transform* parent) {
    GameObject* object = GameObject::Create(std::move(name), parent);
    object->AddComponent<MeshFilter>(Mesh::Primitive(type));
    object->AddComponent<MeshRenderer>(Material{color});
    return object;
}
