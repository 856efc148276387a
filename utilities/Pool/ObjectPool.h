#pragma once
// Registry of pools: prepares them before its first frame and routes returned copies to their pool.

#include "engine/core/Component.h"
#include "utilities/Pool/ComponentPool.h"
#include "utilities/Pool/Pool.h"

#include <memory>

class ObjectPool : public Component {
public:
    PoolCloneMap clones;
    // Filled by the user, keyed by each pool's key().
    std::map<uint64_t, std::shared_ptr<Pool>> pools;
    std::map<uint64_t, std::shared_ptr<IComponentPool>> behaviourPools;

    // Adds a pool under its own key.
    void AddPool(std::shared_ptr<Pool> pool);
    void AddComponentPool(std::shared_ptr<IComponentPool> pool);

    void Start() override;

    GameObject* Get(Pool& pool);
    // Nothing for an object that no pool of this registry made.
    void Return(GameObject& clone);
    virtual void ReturnAll() {}
    virtual Pool* GetPool(uint64_t hash) const;
    virtual IComponentPool* GetComponentPool(uint64_t hash) const;

    template <typename T>
    T* Get(ComponentPool<T>& pool) {
        return pool.Get(transform(), clones);
    }
    template <typename T>
    void Return(T& clone) {
        const auto it = clones.find(clone.GetInstanceID());
        if (it == clones.end()) {
            return;
        }
        if (auto* pool = dynamic_cast<ComponentPool<T>*>(GetComponentPool(it->second))) {
            pool->Return(clone);
        }
    }
};
