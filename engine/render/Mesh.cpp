/*
 * Holds triangles that no method changes once they are built, and answers questions about their
 * shape. Each newly built mesh goes through the constructor, which takes the lists over, draws an
 * id, measures the bounds and tidies the indices. FlatNormal and EnclosesSolid use those bounds,
 * for a tolerance and a centre, and scan the lists afresh on each call. Primitive and
 * FromTriangles hand out shared read-only meshes.
 */
#include "engine/render/Mesh.h"

#include "engine/render/MeshBuilder.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <numeric>
#include <unordered_map>

namespace {
std::atomic<uint64_t> g_lastMeshId{0};
}

Mesh::Mesh(std::vector<MeshVertex> vertices, std::vector<uint32_t> indices)
    : m_vertices(std::move(vertices)), m_indices(std::move(indices)), m_id(++g_lastMeshId) {
    if (!m_vertices.empty()) {
        // Seeded from a real vertex, as starting at zero would stretch the box of a mesh far from
        // the origin. An empty mesh keeps zero bounds.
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

bool Mesh::HasVertexColors() const {
    return std::any_of(m_vertices.begin(), m_vertices.end(),
                       [](const MeshVertex& vertex) { return vertex.color != Color::white; });
}

std::optional<Vector3> Mesh::FlatNormal() const {
    if (m_vertices.empty() || m_indices.empty()) {
        return std::nullopt;
    }
    const Vector3 normal = m_vertices.front().normal;
    if (glm::length(normal) < 1e-6f) {
        return std::nullopt;
    }
    const Vector3 across = glm::normalize(normal);
    const Vector3 origin = m_vertices.front().position;
    // Off the plane by more than a rounding of the mesh's own size.
    const float tolerance = 1e-5f * std::max(glm::length(m_max - m_min), 1.0f);
    // Normals must match exactly, while positions may stray by the tolerance: 5e-4 for a mesh with
    // a diagonal of 50, and 1e-5 for a diagonal of 1 or less.
    for (const MeshVertex& vertex : m_vertices) {
        if (vertex.normal != normal || std::abs(glm::dot(vertex.position - origin, across)) > tolerance) {
            return std::nullopt;
        }
    }
    return normal;
}

bool Mesh::EnclosesSolid() const {
    if (m_indices.empty()) {
        return false;
    }
    // Corners closer than this are one: pieces computed face by face land a rounding apart.
    constexpr float kWeld = 1.0f / 4096.0f;
    const Vector3 centre = (m_min + m_max) * 0.5f;
    std::unordered_map<uint64_t, uint32_t> points;
    std::vector<uint32_t> pointOf(m_vertices.size());
    for (size_t i = 0; i < m_vertices.size(); ++i) {
        const Vector3 cell = glm::round((m_vertices[i].position - centre) / kWeld);
        // The signed step keeps negative cells well defined, and the mask leaves 21 bits an axis,
        // so three fit in one key. That spans 2^20 cells each way, 256 units from the centre.
        const auto part = [](float value) { return static_cast<uint64_t>(static_cast<int64_t>(value)) & 0x1FFFFF; };
        const uint64_t key = part(cell.x) | part(cell.y) << 21 | part(cell.z) << 42;
        // A cell seen before returns its earlier number; a new one takes the next, so the numbers
        // have no gaps and can index piece.
        pointOf[i] = points.try_emplace(key, static_cast<uint32_t>(points.size())).first->second;
    }
    // Every edge is walked as often one way as the other, and each piece (triangles joined by edges)
    // encloses a volume on the fronts' back side.
    std::unordered_map<uint64_t, int> turns;
    std::vector<uint32_t> piece(points.size());
    std::iota(piece.begin(), piece.end(), 0u);
    const auto root = [&piece](uint32_t point) {
        while (piece[point] != point) {
            point = piece[point] = piece[piece[point]];
        }
        return point;
    };
    for (size_t i = 0; i < m_indices.size(); i += 3) {
        for (size_t corner = 0; corner < 3; ++corner) {
            const uint32_t from = pointOf[m_indices[i + corner]];
            const uint32_t to = pointOf[m_indices[i + (corner + 1) % 3]];
            if (from == to) {
                continue;
            }
            const uint64_t low = std::min(from, to);
            const uint64_t high = std::max(from, to);
            // Neighbours wound alike walk a shared edge in opposite directions: 3 to 7 adds 1, 7
            // to 3 takes it away. An open border leaves a remainder.
            turns[low << 32 | high] += from < to ? 1 : -1;
            piece[root(from)] = root(to);
        }
    }
    for (const auto& [edge, balance] : turns) {
        if (balance != 0) {
            return false;
        }
    }
    // Six times each piece's volume (measured from a corner of its own), and the sum of its terms' sizes:
    // a sheet doubled back on itself encloses nothing and has no outside.
    struct Volume {
        Vector3 origin{0.0f};
        double volume = 0.0;
        double size = 0.0;
    };
    std::unordered_map<uint32_t, Volume> volumes;
    for (size_t i = 0; i < m_indices.size(); i += 3) {
        // The first corner stands for the whole triangle, since the edge walk has joined all
        // three.
        const auto [found, first] = volumes.try_emplace(root(pointOf[m_indices[i]]));
        Volume& piece = found->second;
        if (first) {
            piece.origin = m_vertices[m_indices[i]].position;
        }
        const Vector3 a = m_vertices[m_indices[i]].position - piece.origin;
        const Vector3 b = m_vertices[m_indices[i + 1]].position - piece.origin;
        const Vector3 c = m_vertices[m_indices[i + 2]].position - piece.origin;
        // Six times the signed volume of the tetrahedron between the origin and this triangle,
        // positive where the front faces away from the origin. A unit cube adds up to 6.
        const double term = glm::dot(a, glm::cross(b, c));
        piece.volume += term;
        piece.size += std::abs(term);
    }
    for (const auto& [point, piece] : volumes) {
        // Measuring against the size makes the test independent of scale. A piece wound inside out
        // is negative and fails, and so does one whose terms are all zero.
        if (piece.volume <= 1e-3 * piece.size) {
            return false;
        }
    }
    return true;
}

std::shared_ptr<const Mesh> Mesh::Primitive(PrimitiveType type) {
    // Built on the first call. The order must follow PrimitiveType, whose value is the index; at
    // throws for a value outside the list.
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
        const Vector3 normal = length > 0.0f ? cross / length : Vector3(0.0f, 1.0f, 0.0f);
        for (const Vector3& p : {a, b, c}) {
            indices.push_back(static_cast<uint32_t>(vertices.size()));
            // Corners are not shared, so each face keeps its own flat normal. Texture coordinates
            // are taken from above: (3, 5, 2) gets (3, 2).
            vertices.push_back({p, normal, Vector2(p.x, p.z)});
        }
    }
    return std::make_shared<const Mesh>(std::move(vertices), std::move(indices));
}
