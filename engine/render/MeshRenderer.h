#pragma once
// Draws the object's MeshFilter mesh with a material.

#include "engine/core/Component.h"
#include "engine/render/Material.h"

class MeshFilter;

class MeshRenderer : public Component {
public:
    MeshRenderer() = default;
    explicit MeshRenderer(Material material) : m_material(std::move(material)) {}

    const Material& material() const { return m_material; }
    Material& material() { return m_material; }
    void SetMaterial(Material material) { m_material = std::move(material); }
    void SetColor(const Color& color) { m_material.color = color; }

    // The filter beside it, or null.
    MeshFilter* filter() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    Material m_material;
};
