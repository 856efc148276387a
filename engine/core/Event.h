#pragma once
// Multicast event: listeners in the order added, invoked over a snapshot, removable by token or tied to an owner.

#include "engine/core/Object.h"
#include "engine/core/OwnerTie.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

using ListenerToken = uint64_t;

template <typename... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;

    ListenerToken AddListener(Listener listener) { return Add(OwnerTie(), std::move(listener)); }

    // Tied to owner: never called once the owner is destroyed, and dropped from then on, so the listener
    // may use the owner freely (capture `this`).
    ListenerToken AddListener(const Object& owner, Listener listener) {
        return Add(OwnerTie(owner), std::move(listener));
    }

    bool RemoveListener(ListenerToken token) {
        for (auto it = m_listeners.begin(); it != m_listeners.end(); ++it) {
            if (it->token == token) {
                m_listeners.erase(it);
                return true;
            }
        }
        return false;
    }

    void RemoveAllListeners() { m_listeners.clear(); }
    bool HasListeners() const { return ListenerCount() > 0; }
    size_t ListenerCount() const {
        return static_cast<size_t>(
            std::count_if(m_listeners.begin(), m_listeners.end(), [](const Entry& entry) { return entry.Live(); }));
    }

    // Listeners added or removed during the call take effect from the next Invoke; one whose owner is
    // destroyed during the call is skipped at once.
    void Invoke(Args... args) const {
        DropDeadOwners();
        if (m_listeners.empty()) {
            return;
        }
        const std::vector<Entry> snapshot = m_listeners;
        for (const Entry& entry : snapshot) {
            if (entry.Live()) {
                entry.listener(args...);
            }
        }
    }

    void operator()(Args... args) const { Invoke(std::forward<Args>(args)...); }

private:
    struct Entry {
        ListenerToken token;
        Listener listener;
        OwnerTie owner;
        bool Live() const { return owner.Holds(); }
    };

    ListenerToken Add(OwnerTie owner, Listener listener) {
        DropDeadOwners();
        const ListenerToken token = ++m_lastToken;
        m_listeners.push_back({token, std::move(listener), std::move(owner)});
        return token;
    }

    // Frees what a dead owner's listeners hold; lookups already skip them.
    void DropDeadOwners() const {
        std::erase_if(m_listeners, [](const Entry& entry) { return !entry.Live(); });
    }

    // Mutable only so that dead owners' listeners can be let go of from a const Invoke.
    mutable std::vector<Entry> m_listeners;
    ListenerToken m_lastToken = 0;
};
