#pragma once
// The drawable components of the running engine, kept as they are enabled and disabled.

#include "engine/core/Engine.h"

#include <algorithm>
#include <vector>

class MeshRenderer;
class TrailRenderer;
class ParticleSystem;
class Light;

class RenderRegistry final : public EngineService {
public:
    static RenderRegistry& Get();
    // Null when nothing was ever registered in the running engine (or there is none).
    static RenderRegistry* Find();

    const std::vector<MeshRenderer*>& meshRenderers() const { return m_meshRenderers; }
    const std::vector<TrailRenderer*>& trails() const { return m_trails; }
    const std::vector<ParticleSystem*>& particleSystems() const { return m_particleSystems; }
    const std::vector<Light*>& lights() const { return m_lights; }

    // Called from OnEnable and OnDisable, so no entry outlives its component.
    template <typename T>
    void Add(T* item) {
        List<T>().push_back(item);
    }
    template <typename T>
    void Remove(T* item) {
        std::erase(List<T>(), item);
    }

private:
    template <typename T>
    std::vector<T*>& List();

    std::vector<MeshRenderer*> m_meshRenderers;
    std::vector<TrailRenderer*> m_trails;
    std::vector<ParticleSystem*> m_particleSystems;
    std::vector<Light*> m_lights;
};

template <>
inline std::vector<MeshRenderer*>& RenderRegistry::List<MeshRenderer>() {
    return m_meshRenderers;
}
template <>
inline std::vector<TrailRenderer*>& RenderRegistry::List<TrailRenderer>() {
    return m_trails;
}
template <>
inline std::vector<ParticleSystem*>& RenderRegistry::List<ParticleSystem>() {
    return m_particleSystems;
}
template <>
inline std::vector<Light*>& RenderRegistry::List<Light>() {
    return m_lights;
}

// Registers on enable and unregisters on disable; used by every drawable component.
template <typename T>
void RegisterDrawable(T* item, bool enabled) {
    if (enabled) {
        RenderRegistry::Get().Add(item);
    } else if (RenderRegistry* registry = RenderRegistry::Find()) {
        registry->Remove(item);
    }
}
