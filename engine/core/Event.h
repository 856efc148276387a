#pragma once
// Multicast event: listeners in the order added, invoked over a snapshot, removable by token.

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

using ListenerToken = uint64_t;

template <typename... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;

    ListenerToken AddListener(Listener listener) {
        const ListenerToken token = ++m_lastToken;
        m_listeners.push_back({token, std::move(listener)});
        return token;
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
    bool HasListeners() const { return !m_listeners.empty(); }
    size_t ListenerCount() const { return m_listeners.size(); }

    // Listeners added or removed during the call take effect from the next Invoke.
    void Invoke(Args... args) const {
        if (m_listeners.empty()) {
            return;
        }
        const std::vector<Entry> snapshot = m_listeners;
        for (const Entry& entry : snapshot) {
            entry.listener(args...);
        }
    }

    void operator()(Args... args) const { Invoke(std::forward<Args>(args)...); }

private:
    struct Entry {
        ListenerToken token;
        Listener listener;
    };
    std::vector<Entry> m_listeners;
    ListenerToken m_lastToken = 0;
};
