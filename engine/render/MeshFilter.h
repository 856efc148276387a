/*
 * Holds a shared, read-only mesh that can be given at construction or swapped later; a filter
 * built without one holds null until SetMesh is called.
 */
#pragma once
// The mesh an object shows; its MeshRenderer draws it.

#include "engine/core/Component.h"
#include "engine/render/Mesh.h"

#include <memory>

class MeshFilter : public Component {
public:
    MeshFilter() = default;
    explicit MeshFilter(std::shared_ptr<const Mesh> mesh) : m_mesh(std::move(mesh)) {}

    const std::shared_ptr<const Mesh>& mesh() const { return m_mesh; }
    void SetMesh(std::shared_ptr<const Mesh> mesh) { m_mesh = std::move(mesh); }

private:
    std::shared_ptr<const Mesh> m_mesh;
};
