#pragma once
// One wing model: the mesh and surfaces a wing item shows on its wearer's wing holder.

#include "engine/math/Math.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

#include <memory>
#include <vector>

struct SO_WingsData {
    std::shared_ptr<const Mesh> m_mesh;
    // Only the first is drawn; the wing renderer has one surface.
    std::vector<Material> m_materials;
    // The model's local pose while its wearer sits on it in the slide mode.
    Vector3 m_overrideScale{1.0f};
    Vector3 m_overrideRot{0.0f};
    Vector3 m_overridePos{0.0f};
};
