#pragma once
// A pool of components that the registry prepares before its first frame.

#include "utilities/Pool/PoolCore.h"

class IComponentPool {
public:
    virtual ~IComponentPool() = default;
    virtual void InitPool(Transform& parent, PoolCloneMap& clones) = 0;
    virtual uint64_t key() const = 0;
};
