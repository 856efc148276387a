#pragma once
// A UI event: listeners authored with the scene (persistent) and listeners added by code.
// Invoke calls the persistent ones first, then the others, each in the order added;
// RemoveAllListeners removes only the listeners added by code.

#include "engine/core/Event.h"

template <typename... Args>
class UIEvent {
public:
    using Listener = typename Event<Args...>::Listener;

    ListenerToken AddListener(Listener listener) { return m_runtime.AddListener(std::move(listener)); }
    // Tied to owner, as Event::AddListener(owner, listener).
    ListenerToken AddListener(const Object& owner, Listener listener) {
        return m_runtime.AddListener(owner, std::move(listener));
    }
    bool RemoveListener(ListenerToken token) { return m_runtime.RemoveListener(token); }
    void RemoveAllListeners() { m_runtime.RemoveAllListeners(); }

    // The scene's wiring: survives RemoveAllListeners.
    ListenerToken AddPersistentListener(Listener listener) { return m_persistent.AddListener(std::move(listener)); }
    bool RemovePersistentListener(ListenerToken token) { return m_persistent.RemoveListener(token); }
    size_t GetPersistentEventCount() const { return m_persistent.ListenerCount(); }

    bool HasListeners() const { return m_persistent.HasListeners() || m_runtime.HasListeners(); }
    size_t ListenerCount() const { return m_persistent.ListenerCount() + m_runtime.ListenerCount(); }

    void Invoke(Args... args) const {
        m_persistent.Invoke(args...);
        m_runtime.Invoke(args...);
    }

private:
    Event<Args...> m_persistent;
    Event<Args...> m_runtime;
};
