#pragma once
// Builds the primitive meshes out of quads, rings and caps.

#include "engine/render/Mesh.h"

namespace MeshBuilder {
std::shared_ptr<const Mesh> Box();
std::shared_ptr<const Mesh> Sphere(int segments = 24, int rings = 16);
std::shared_ptr<const Mesh> Capsule(int segments = 24, int rings = 8);
std::shared_ptr<const Mesh> Cylinder(int segments = 24);
std::shared_ptr<const Mesh> Plane();
std::shared_ptr<const Mesh> Cone(int segments = 24);
std::shared_ptr<const Mesh> Ramp();
}  // namespace MeshBuilder
