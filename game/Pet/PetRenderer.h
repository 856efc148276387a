#pragma once
// One pet model: takes a pet's look (mesh, material, trail) and shows the extra effect of the higher rarities.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <functional>
#include <memory>
#include <string>

class Mesh;
class MeshFilter;
class MeshRenderer;
class TrailRenderer;
struct Material;
struct PetItem;

class PetRenderer : public Component {
public:
    static constexpr int kEffectFromRarity = 3;

    // From the prefab.
    Ref<MeshRenderer> m_renderer;
    Ref<MeshFilter> m_filter;
    Ref<TrailRenderer> m_trail;
    Ref<GameObject> m_particle;  // optional
    // Resolve the names a pet record carries; an unknown name gives the resolver's own fallback.
    std::function<std::shared_ptr<const Mesh>(const std::string&)> m_meshes;
    std::function<Material(const std::string&)> m_materials;

    void AssignPet(const PetItem& pet);
};
