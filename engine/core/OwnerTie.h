#pragma once
// Ties a listener, callback or stored pointer to an owner object's life: it holds while the owner lives.

#include "engine/core/Object.h"

#include <memory>

class OwnerTie {
public:
    // Tied to nothing: always holds.
    OwnerTie() = default;
    // Null ties to nothing.
    explicit OwnerTie(const Object* owner) : m_life(owner ? owner->Life() : nullptr) {}
    explicit OwnerTie(const Object& owner) : m_life(owner.Life()) {}

    bool Holds() const { return !m_life || m_life->alive; }
    bool IsTied() const { return m_life != nullptr; }

private:
    // Shared with the owner and its Refs; outlives the owner, so it can tell "gone".
    std::shared_ptr<const ObjectLife> m_life;
};
