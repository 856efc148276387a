#pragma once
// A weak handle to a movement state seen through one of its interfaces: empty once the state is destroyed.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

template <typename Interface>
class StateRef {
public:
    StateRef() = default;
    template <typename State>
    StateRef(State* state) : m_state(state), m_interface(state) {}  // NOLINT: implicit, like Ref

    // The component seen through the interface, or empty when it does not implement it.
    static StateRef FromComponent(Component* component) {
        StateRef ref;
        if (auto* typed = dynamic_cast<Interface*>(component)) {
            ref.m_state = component;
            ref.m_interface = typed;
        }
        return ref;
    }

    // The first component on root or below it, inactive ones included, that implements the interface.
    static StateRef FindInChildren(const GameObject& root) {
        for (Component* component : root.GetComponentsInChildren<Component>(true)) {
            if (StateRef found = FromComponent(component)) {
                return found;
            }
        }
        return {};
    }

    Interface* get() const { return m_state ? m_interface : nullptr; }
    Interface* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }

private:
    Ref<Component> m_state;
    Interface* m_interface = nullptr;
};
