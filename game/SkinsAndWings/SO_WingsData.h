#pragma once
// One wing model: the mesh and surfaces a wing item shows on its wearer's wing holder.

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

#include <memory>
#include <vector>

struct SO_WingsData {
    std::shared_ptr<const Mesh> m_mesh;
    // Only the first is drawn; the wing renderer has one surface.
    std::vector<Material> m_materials;
};
