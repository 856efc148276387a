#pragma once
// The look of one egg: its mesh and the material it draws with.

#include "engine/render/Material.h"

#include <memory>

class Mesh;

struct MeshInfo {
    std::shared_ptr<const Mesh> m_mesh;
    Material m_mat;
};
