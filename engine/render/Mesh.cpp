/*
 * Holds triangle data ready for drawing and makes meshes from primitives or raw triangles. The
 * constructor is where every new mesh gets its bounds, trimmed indices and id, so FromTriangles
 * and MeshBuilder only supply vertices and indices.
 */
#include "engine/render/Mesh.h"

#include "engine/render/MeshBuilder.h"

#include <array>
#include <atomic>

namespace {
// Incremented before use, so ids start at 1; atomic, so meshes made on different threads still get
// different ones.
std::atomic<uint64_t> g_lastMeshId{0};
}

Mesh::Mesh(std::vector<MeshVertex> vertices, std::vector<uint32_t> indices)
    : m_vertices(std::move(vertices)), m_indices(std::move(indices)), m_id(++g_lastMeshId) {
    // Starting from a real vertex keeps the origin out of the bounds of a mesh that lies away from
    // it.
    if (!m_vertices.empty()) {
        m_min = m_max = m_vertices.front().position;
    }
    for (const MeshVertex& vertex : m_vertices) {
        m_min = glm::min(m_min, vertex.position);
        m_max = glm::max(m_max, vertex.position);
    }
    // Drop a trailing partial triangle and any index past the vertices, so drawing never reads out of range.
    m_indices.resize(m_indices.size() - m_indices.size() % 3);
    for (uint32_t& index : m_indices) {
        if (index >= m_vertices.size()) {
            index = 0;
        }
    }
}

std::shared_ptr<const Mesh> Mesh::Primitive(PrimitiveType type) {
    // Listed in the order of PrimitiveType, whose value is the index; at() throws for a value
    // outside it.
    static const std::array<std::shared_ptr<const Mesh>, 7> primitives = {
        MeshBuilder::Box(),   MeshBuilder::Sphere(), MeshBuilder::Capsule(), MeshBuilder::Cylinder(),
        MeshBuilder::Plane(), MeshBuilder::Cone(),   MeshBuilder::Ramp(),
    };
    return primitives.at(static_cast<size_t>(type));
}

std::shared_ptr<const Mesh> Mesh::FromTriangles(const std::vector<Vector3>& positions,
                                                const std::vector<uint32_t>& triangles) {
    std::vector<MeshVertex> vertices;
    std::vector<uint32_t> indices;
    vertices.reserve(triangles.size());
    // Seven entries give triangles at 0 and 3, and the seventh is ignored.
    for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
        if (triangles[i] >= positions.size() || triangles[i + 1] >= positions.size() ||
            triangles[i + 2] >= positions.size()) {
            continue;
        }
        const Vector3 a = positions[triangles[i]];
        const Vector3 b = positions[triangles[i + 1]];
        const Vector3 c = positions[triangles[i + 2]];
        const Vector3 cross = glm::cross(b - a, c - a);
        const float length = glm::length(cross);
        // A triangle without area has no direction, and dividing by zero would give NaN, so it
        // faces up.
        const Vector3 normal = length > 0.0f ? cross / length : Vector3(0.0f, 1.0f, 0.0f);
        for (const Vector3& p : {a, b, c}) {
            // Corners are not shared between triangles, so each keeps its own flat normal.
            indices.push_back(static_cast<uint32_t>(vertices.size()));
            vertices.push_back({p, normal, Vector2(p.x, p.z)});
        }
    }
    return std::make_shared<const Mesh>(std::move(vertices), std::move(indices));
}
