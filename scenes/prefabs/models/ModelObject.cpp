/*
 * Makes a named object under a parent, places it in the parent's space, and gives it the mesh and
 * a renderer whose material is looked up by name in the look table.
 */
#include "scenes/prefabs/models/ModelObject.h"

#include "engine/core/GameObject.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "utilities/Look/Look.h"

namespace ModelObject {
GameObject* Create(std::string name, std::shared_ptr<const Mesh> mesh, std::string_view material, Transform* parent,
                   const Vector3& localPosition) {
    GameObject* object = GameObject::Create(std::move(name), parent);
    object->transform().SetLocalPosition(localPosition);
    object->AddComponent<MeshFilter>(std::move(mesh));
    object->AddComponent<MeshRenderer>(Look::MaterialOf(material));
    return object;
}
}  // namespace ModelObject
