#pragma once
// Idle copies of one component template; the copy's object is what gets switched off and on.

#include "utilities/Pool/IComponentPool.h"
#include "utilities/Pool/PoolCore.h"

template <typename T>
class ComponentPool : public PoolCore<T>, public IComponentPool {
public:
    void InitPool(Transform& parent, PoolCloneMap& clones) override { PoolCore<T>::InitPool(parent, clones); }
    uint64_t key() const override { return PoolCore<T>::key(); }
};
