/*
 * Holds object pools and component pools in two maps by key, with one clones map shared by both.
 * Each copy's id leads there to the key of the pool that made it, which is how Return finds the
 * way back.
 */
#include "utilities/Pool/ObjectPool.h"

void ObjectPool::AddPool(std::shared_ptr<Pool> pool) {
    const uint64_t key = pool->key();
    pools[key] = std::move(pool);
}

void ObjectPool::AddComponentPool(std::shared_ptr<IComponentPool> pool) {
    const uint64_t key = pool->key();
    behaviourPools[key] = std::move(pool);
}

void ObjectPool::Start() {
    // Pools added after this point are not filled in advance; they grow on demand.
    for (auto& [key, pool] : behaviourPools) {
        pool->InitPool(transform(), clones);
    }
    for (auto& [key, pool] : pools) {
        pool->InitPool(transform(), clones);
    }
}

GameObject* ObjectPool::Get(Pool& pool) { return pool.Get(transform(), clones); }

void ObjectPool::Return(GameObject& clone) {
    const auto it = clones.find(clone.GetInstanceID());
    if (it == clones.end()) {
        return;
    }
    // Searches object pools only; component copies go back through the template Return.
    if (Pool* pool = GetPool(it->second)) {
        pool->Return(clone);
    }
}

Pool* ObjectPool::GetPool(uint64_t hash) const {
    const auto it = pools.find(hash);
    return it == pools.end() ? nullptr : it->second.get();
}

IComponentPool* ObjectPool::GetComponentPool(uint64_t hash) const {
    const auto it = behaviourPools.find(hash);
    return it == behaviourPools.end() ? nullptr : it->second.get();
}
