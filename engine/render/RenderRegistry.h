#pragma once
// The drawable components of the running engine, kept as they are enabled and disabled.

#include "engine/core/EngineService.h"

#include <tuple>
#include <vector>

class MeshRenderer;
class TrailRenderer;
class ParticleSystem;
class Light;
class SpriteRenderer;
class BlobShadow;

class RenderRegistry final : public EngineService {
public:
    static RenderRegistry& Get();
    // Null when nothing was ever registered in the running engine (or there is none).
    static RenderRegistry* Find();

    const std::vector<MeshRenderer*>& meshRenderers() const { return std::get<std::vector<MeshRenderer*>>(m_lists); }
    const std::vector<TrailRenderer*>& trails() const { return std::get<std::vector<TrailRenderer*>>(m_lists); }
    const std::vector<ParticleSystem*>& particleSystems() const {
        return std::get<std::vector<ParticleSystem*>>(m_lists);
    }
    const std::vector<Light*>& lights() const { return std::get<std::vector<Light*>>(m_lists); }
    const std::vector<SpriteRenderer*>& spriteRenderers() const {
        return std::get<std::vector<SpriteRenderer*>>(m_lists);
    }

    const std::vector<BlobShadow*>& blobShadows() const { return std::get<std::vector<BlobShadow*>>(m_lists); }

    // Called from OnEnable and OnDisable, so no entry outlives its component.
    template <typename T>
    void Add(T* item) {
        std::get<std::vector<T*>>(m_lists).push_back(item);
    }
    template <typename T>
    void Remove(T* item) {
        std::erase(std::get<std::vector<T*>>(m_lists), item);
    }

private:
    // In the order enabled.
    std::tuple<std::vector<MeshRenderer*>, std::vector<TrailRenderer*>, std::vector<ParticleSystem*>,
               std::vector<Light*>, std::vector<SpriteRenderer*>, std::vector<BlobShadow*>>
        m_lists;
};

// Registers on enable and unregisters on disable; used by every drawable component.
template <typename T>
void RegisterDrawable(T* item, bool enabled) {
    if (enabled) {
        RenderRegistry::Get().Add(item);
    } else if (RenderRegistry* registry = RenderRegistry::Find()) {
        registry->Remove(item);
    }
}
