#pragma once
// Triangles to draw: vertices with normals and texture coordinates, and the primitives scenes use.

#include "engine/math/Math.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

struct MeshVertex {
    Vector3 position{0.0f};
    Vector3 normal{0.0f, 1.0f, 0.0f};
    Vector2 uv{0.0f};
    // Multiplies the material's colour, so one mesh can carry several paints.
    Color color = Color::white;
};

enum class PrimitiveType { Box, Sphere, Capsule, Cylinder, Plane, Cone, Ramp };

class Mesh {
public:
    Mesh(std::vector<MeshVertex> vertices, std::vector<uint32_t> indices);

    // Unit-sized like the usual engine primitives, centred on the origin: box 1 x 1 x 1, sphere of
    // diameter 1, capsule and cylinder 2 high and 1 wide, plane 10 x 10 facing up, cone 1 high with a
    // base of diameter 1, ramp a 1 x 1 x 1 wedge rising towards +Z. Shared, made once per run.
    static std::shared_ptr<const Mesh> Primitive(PrimitiveType type);
    // A static mesh from positions and triangles (clockwise seen from the front), with flat normals.
    static std::shared_ptr<const Mesh> FromTriangles(const std::vector<Vector3>& positions,
                                                     const std::vector<uint32_t>& triangles);

    const std::vector<MeshVertex>& vertices() const { return m_vertices; }
    const std::vector<uint32_t>& indices() const { return m_indices; }
    int triangleCount() const { return static_cast<int>(m_indices.size() / 3); }
    Vector3 boundsMin() const { return m_min; }
    Vector3 boundsMax() const { return m_max; }
    // Whether the triangles shut every piece of the mesh round its inside with their fronts (the side the
    // normals of a counter-clockwise turn point to) outwards, so from outside a piece its faces turned away
    // are behind the others and need no drawing. Corners meet by position, as pieces with flat faces keep a
    // vertex per face. Looks at every triangle: ask once per mesh.
    bool EnclosesSolid() const;
    // Whether any vertex carries a colour other than white (white multiplies the material's by nothing).
    bool HasVertexColors() const;
    // The normal all vertices share when they also lie in one plane across it: such a mesh is lit alike
    // all over. Looks at every vertex: ask once per mesh.
    std::optional<Vector3> FlatNormal() const;
    // Unique per mesh for the whole run: the key of its GPU buffers.
    uint64_t id() const { return m_id; }

private:
    std::vector<MeshVertex> m_vertices;
    std::vector<uint32_t> m_indices;
    Vector3 m_min{0.0f};
    Vector3 m_max{0.0f};
    uint64_t m_id = 0;
};
