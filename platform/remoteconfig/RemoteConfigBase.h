#pragma once
// Fetched and activated values, status and delivery shared by both remote-configuration
// stand-ins; they differ only in where the fetched values come from.

#include "platform/remoteconfig/IRemoteConfig.h"

#include <map>
#include <memory>
#include <variant>

using RemoteValues = std::map<std::string, nlohmann::json>;
// The fetched values, or why the fetch failed.
using FetchOutcome = std::variant<RemoteValues, std::string>;

class RemoteConfigBase : public IRemoteConfig, public std::enable_shared_from_this<RemoteConfigBase> {
public:
    void FetchAsync(std::chrono::seconds cacheExpiration, std::function<void(const FetchTask&)> onComplete) override;
    ConfigInfo info() const override { return m_info; }
    void ActivateAsync(std::function<void(bool changed)> onActivated) override;
    bool Contains(const std::string& key) const override;
    std::vector<std::string> Keys() const override;
    RemoteValue GetValue(const std::string& key) const override;

protected:
    // Main thread, when the fetch answers.
    virtual FetchOutcome Fetch() = 0;
    // Runs the fetch's answer on the main thread after the stand-in's latency.
    virtual void Schedule(std::function<void()> work) = 0;
    // False when there is nothing to ask (no network, no server): a failed fetch is then the expected outcome.
    virtual bool SourceReachable() const { return true; }

private:
    void Complete(const std::function<void(const FetchTask&)>& onComplete);

    ConfigInfo m_info;
    std::optional<RemoteValues> m_fetched;
    RemoteValues m_activated;
    std::string m_lastUnreachable;  // the unreachable source's failure last logged
};
