/*
 * Values pass through two stages: a successful fetch parks its answer, and activation moves it
 * into the map that the lookups read. Until then lookups keep giving the previously activated
 * values. Subclasses decide the answer through Fetch and its moment through Schedule.
 */
#include "platform/remoteconfig/RemoteConfigBase.h"

#include "platform/common/MainThreadTimers.h"
#include "platform/common/PlatformLog.h"

void RemoteConfigBase::FetchAsync(std::chrono::seconds, std::function<void(const FetchTask&)> onComplete) {
    // Every fetch asks the source afresh, so the cache age plays no part here.
    m_info.lastFetchStatus = LastFetchStatus::Pending;
    // The scheduled work owns nothing: if this object is gone when the answer is due, no fetch is
    // made and onComplete is never called.
    const std::weak_ptr<RemoteConfigBase> weak = weak_from_this();
    Schedule([weak, onComplete = std::move(onComplete)] {
        if (const auto self = weak.lock()) {
            self->Complete(onComplete);
        }
    });
}

void RemoteConfigBase::Complete(const std::function<void(const FetchTask&)>& onComplete) {
    const bool reachable = SourceReachable();
    FetchOutcome outcome = Fetch();
    FetchTask task{true, false};
    if (auto* values = std::get_if<RemoteValues>(&outcome)) {
        m_fetched = std::move(*values);
        m_info = ConfigInfo{LastFetchStatus::Success, {}};
    } else {
        // A failure leaves m_fetched alone, so values from an earlier fetch can still be
        // activated.
        const std::string& reason = std::get<std::string>(outcome);
        m_info = ConfigInfo{LastFetchStatus::Failure, reason};
        task.isFaulted = true;
        if (reachable) {
            PlatformLog::Error("[RemoteConfig] fetch failed: " + reason);
        } else if (reason != m_lastUnreachable) {
            // Without a network or a server every fetch fails and the game runs on the stored values: expected, so
            // a warning, and the same one is not repeated.
            PlatformLog::Warning("[RemoteConfig] fetch failed: " + reason);
            m_lastUnreachable = reason;
        }
    }
    if (onComplete) {
        onComplete(task);
    }
}

void RemoteConfigBase::ActivateAsync(std::function<void(bool changed)> onActivated) {
    bool changed = false;
    if (m_fetched) {
        changed = *m_fetched != m_activated;
        m_activated = std::move(*m_fetched);
        // A moved-from optional still holds a value; without the reset a second activation would
        // install the leftover map.
        m_fetched.reset();
    }
    // The values are already swapped here; only the report waits for the timer, and it captures
    // nothing of this object.
    MainThreadTimers::After(0.0, [onActivated = std::move(onActivated), changed] {
        if (onActivated) {
            onActivated(changed);
        }
    });
}

bool RemoteConfigBase::Contains(const std::string& key) const { return m_activated.contains(key); }

std::vector<std::string> RemoteConfigBase::Keys() const {
    std::vector<std::string> keys;
    for (const auto& entry : m_activated) {
        keys.push_back(entry.first);
    }
    return keys;
}

RemoteValue RemoteConfigBase::GetValue(const std::string& key) const {
    const auto found = m_activated.find(key);
    if (found == m_activated.end()) {
        return {};
    }
    return RemoteValue{found->second, ValueSource::RemoteValue};
}
