/*
 * Turns a triangle list into a Bullet mesh shape. SetMesh filters the triangles and marks the
 * shape for rebuilding; CreateShape then packs scaled copies into member buffers that the shape
 * goes on reading. Bounds come straight from the vertices and the transform, without the Bullet
 * shape.
 */
#include "engine/physics/MeshCollider.h"

#include "engine/core/Debug.h"
#include "engine/physics/PhysicsConvert.h"

#include <btBulletCollisionCommon.h>

#include <glm/common.hpp>

MeshCollider::MeshCollider() = default;
MeshCollider::~MeshCollider() = default;

void MeshCollider::SetMesh(std::vector<Vector3> vertices, std::vector<uint32_t> indices) {
    if (indices.size() % 3 != 0) {
        Debug::LogError("MeshCollider: index count is not a multiple of three; the last triangle is dropped");
        // The loop below reads three indices at a time, so i + 2 must stay in range: 7 indices
        // become 6.
        indices.resize(indices.size() - indices.size() % 3);
    }
    std::vector<uint32_t> kept;
    kept.reserve(indices.size());
    for (size_t i = 0; i < indices.size(); i += 3) {
        if (indices[i] < vertices.size() && indices[i + 1] < vertices.size() && indices[i + 2] < vertices.size()) {
            kept.insert(kept.end(), {indices[i], indices[i + 1], indices[i + 2]});
        } else {
            Debug::LogError("MeshCollider: a triangle refers to a missing vertex and is dropped");
        }
    }
    m_vertices = std::move(vertices);
    m_indices = std::move(kept);
    MarkShapeDirty();
}

Bounds MeshCollider::bounds() const {
    if (m_vertices.empty()) {
        return Bounds(transform().position(), Vector3(0.0f));
    }
    Vector3 low = transform().TransformPoint(m_vertices.front());
    Vector3 high = low;
    // Every vertex is transformed, so the box stays tight when the object is rotated, at a cost
    // that grows with the mesh.
    for (const Vector3& vertex : m_vertices) {
        const Vector3 world = transform().TransformPoint(vertex);
        low = glm::min(low, world);
        high = glm::max(high, world);
    }
    return Bounds::FromMinMax(low, high);
}

std::unique_ptr<btCollisionShape> MeshCollider::CreateShape(const Vector3& lossyScale) const {
    if (m_indices.empty()) {
        // Nothing to collide with; an empty compound is a valid shape that never hits.
        return std::make_unique<btCompoundShape>();
    }
    // The scale is baked into the vertices; the shape is rebuilt when it changes.
    auto& packedVertices = m_packedVertices;
    auto& packedIndices = m_packedIndices;
    packedVertices.clear();
    for (const Vector3& vertex : m_vertices) {
        const Vector3 scaled = vertex * lossyScale;
        packedVertices.insert(packedVertices.end(), {scaled.x, scaled.y, scaled.z});
    }
    packedIndices.assign(m_indices.begin(), m_indices.end());
    // Bullet keeps pointers into these buffers instead of copying them, and the mesh shape does
    // not own the array. All three are members so that they outlive this call; refilling the
    // buffers changes what an existing shape reads.
    m_meshData = std::make_unique<btTriangleIndexVertexArray>(
        static_cast<int>(packedIndices.size() / 3), packedIndices.data(), static_cast<int>(3 * sizeof(int)),
        static_cast<int>(m_vertices.size()), packedVertices.data(), static_cast<int>(3 * sizeof(float)));
    return std::make_unique<btBvhTriangleMeshShape>(m_meshData.get(), true);
}
