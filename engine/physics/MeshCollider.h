#pragma once
// A static triangle mesh collider (terrain, slides): vertices in the object's space, three indices per triangle.

#include "engine/physics/Collider.h"

#include <cstdint>
#include <vector>

class btTriangleIndexVertexArray;

class MeshCollider : public Collider {
public:
    MeshCollider();
    ~MeshCollider() override;

    // Indices that are out of range or not a multiple of three are dropped with a logged error.
    void SetMesh(std::vector<Vector3> vertices, std::vector<uint32_t> indices);
    const std::vector<Vector3>& vertices() const { return m_vertices; }
    const std::vector<uint32_t>& indices() const { return m_indices; }

    Bounds bounds() const override;

protected:
    std::unique_ptr<btCollisionShape> CreateShape(const Vector3& lossyScale) const override;

private:
    std::vector<Vector3> m_vertices;
    std::vector<uint32_t> m_indices;
    // Bullet reads the triangles from these; rebuilt with the shape.
    mutable std::vector<float> m_packedVertices;
    mutable std::vector<int> m_packedIndices;
    mutable std::unique_ptr<btTriangleIndexVertexArray> m_meshData;
};
