#pragma once
// The pets as meshes painted from the look table: small round creatures with a face, in three body shapes.
// Each is about 0.6 high, centred on X and Z, standing on y = 0 and facing +Z.

#include "engine/render/Mesh.h"

#include <memory>
#include <string>

namespace PetModels {
// The mesh a pet record names ("pet_mesh_<n>"); an unreadable name gives the first pet's mesh.
std::shared_ptr<const Mesh> ForName(const std::string& meshName);
// Pet n: the shape follows n, the body colour n / 3.
std::shared_ptr<const Mesh> Build(int index);
}  // namespace PetModels
