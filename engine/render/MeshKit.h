#pragma once
// Builds one mesh out of painted pieces (boxes, beams, extruded outlines, lathed profiles, lattice towers,
// other meshes), each with its own colour and placement, so a model is a few calls and one draw.

#include "engine/render/Mesh.h"

#include <glm/mat4x4.hpp>

#include <memory>
#include <vector>

// A square tower of storeys: a post at each corner, a ring of bars at every storey and a cross brace on each face.
struct LatticeSpec {
    float width = 4.0f;  // outer side of the square, post faces included
    float storeyHeight = 10.0f;
    int storeys = 1;
    float post = 0.35f;  // side of a corner post
    float bar = 0.25f;   // side of a ring bar and a brace
    // Storey i is painted paints[i % size]; empty paints white.
    std::vector<Color> paints;
};

class MeshKit {
public:
    // Placement of the pieces that follow (local to the mesh); identity by default.
    MeshKit& At(const glm::mat4& place);
    MeshKit& At(const Vector3& position, const Quaternion& rotation = Quaternion(1, 0, 0, 0),
                const Vector3& scale = Vector3(1.0f));

    MeshKit& Box(const Vector3& centre, const Vector3& size, const Color& color);
    // A square beam of the given side from one point to another.
    MeshKit& Beam(const Vector3& from, const Vector3& to, float side, const Color& color);
    // A simple outline in the XY plane (counter-clockwise seen from -Z, as a left-handed world looks at it),
    // extruded from z = 0 to z = depth with caps. The caps are fans: outlines should be convex or star-shaped
    // around their first point.
    MeshKit& Extrude(const std::vector<Vector2>& outline, float depth, const Color& color);
    // Turns a profile of (radius, y) points, bottom to top, round the Y axis; smooth normals along the profile.
    MeshKit& Lathe(const std::vector<Vector2>& profile, int segments, const Color& color);
    MeshKit& Sphere(const Vector3& centre, float radius, const Color& color, int segments = 12);
    // A ring round the Y axis: the tube's centre line has radius ringRadius.
    MeshKit& Torus(float ringRadius, float tubeRadius, const Color& color, int segments = 24, int sides = 10);
    // Grows along +Y from the placement's origin, centred in X and Z.
    MeshKit& Lattice(const LatticeSpec& spec);
    // Another mesh, placed and tinted.
    MeshKit& Merge(const Mesh& mesh, const Color& tint = Color::white);

    size_t vertexCount() const { return m_vertices.size(); }
    std::shared_ptr<const Mesh> Build() const;

private:
    uint32_t Add(const Vector3& position, const Vector3& normal, const Vector2& uv, const Color& color);
    void Quad(const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& d, const Color& color);
    void Triangle(uint32_t a, uint32_t b, uint32_t c);

    std::vector<MeshVertex> m_vertices;
    std::vector<uint32_t> m_indices;
    glm::mat4 m_place{1.0f};
    glm::mat3 m_normalPlace{1.0f};
    // A mirroring placement turns the winding round; triangles are flipped back so fronts stay fronts.
    bool m_mirrored = false;
};
