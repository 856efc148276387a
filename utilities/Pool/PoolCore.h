#pragma once
// The pool logic shared by object and component pools: idle copies handed out oldest first,
// growing by one copy whenever none is idle, never shrinking.

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "utilities/Pool/PoolKeys.h"

#include <algorithm>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <vector>

// Identity key of every copy ever made -> identity key of the pool that made it.
using PoolCloneMap = std::map<uint64_t, uint64_t>;

namespace PoolDetail {
inline GameObject& ObjectOf(GameObject& object) { return object; }
inline GameObject& ObjectOf(Component& component) { return component.gameObject(); }
}  // namespace PoolDetail

template <typename T>
class PoolCore {
public:
    // Builds one copy under the given parent.
    using Template = std::function<T*(Transform* parent)>;

    Template poolObject;
    int count = 0;
    std::vector<Ref<T>> actives;
    std::deque<Ref<T>> deactives;

    uint64_t key() const { return m_key; }

    // Makes count copies in advance.
    void InitPool(Transform& container, PoolCloneMap& dicClones) {
        for (int i = 0; i < count; ++i) {
            SpawnClone(container, dicClones);
        }
    }

    T* SpawnClone(Transform& container, PoolCloneMap& dicClones) {
        T* clone = nullptr;
        if (poolObject) {
            Instantiate(
                [&](Transform* parent) -> GameObject* {
                    clone = poolObject(parent);
                    return clone ? &PoolDetail::ObjectOf(*clone) : nullptr;
                },
                &container);
        }
        if (clone == nullptr) {
            return nullptr;
        }
        PoolDetail::ObjectOf(*clone).SetActive(false);
        clone->transform().SetLocalScale(Vector3(1.0f));
        deactives.emplace_back(clone);
        dicClones[clone->GetInstanceID()] = m_key;
        return clone;
    }

    // The copy comes back inactive: the caller places and activates it.
    T* Get(Transform& container, PoolCloneMap& dicClones) {
        // Copies destroyed from outside are dropped rather than handed out.
        while (!deactives.empty() && !deactives.front()) {
            deactives.pop_front();
        }
        if (deactives.empty() && SpawnClone(container, dicClones) == nullptr) {
            return nullptr;
        }
        Ref<T> clone = deactives.front();
        deactives.pop_front();
        actives.push_back(clone);
        return clone.get();
    }

    // Callers return each copy once.
    void Return(T& clone) {
        PoolDetail::ObjectOf(clone).SetActive(false);
        const auto it = std::find(actives.begin(), actives.end(), &clone);
        if (it != actives.end()) {
            actives.erase(it);
        }
        deactives.emplace_back(&clone);
    }

    // Last handed out first.
    void ReturnAll() {
        for (size_t i = actives.size(); i-- > 0;) {
            if (T* clone = actives[i].get()) {
                Return(*clone);
            } else {
                actives.erase(actives.begin() + static_cast<std::ptrdiff_t>(i));
            }
        }
    }

private:
    uint64_t m_key = PoolKeys::Next();
};
