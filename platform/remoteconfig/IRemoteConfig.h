#pragma once
// The remote-configuration service: fetch (answered on the main thread), the last fetch's
// status, activation of the fetched values, and typed reads of the activated ones.

#include "platform/remoteconfig/RemoteValue.h"

#include <chrono>
#include <functional>
#include <string>
#include <vector>

enum class LastFetchStatus { Pending, Success, Failure };

struct ConfigInfo {
    LastFetchStatus lastFetchStatus = LastFetchStatus::Pending;
    std::string failureReason;
};

// What a finished fetch hands its continuation.
struct FetchTask {
    bool isCompleted = false;
    bool isFaulted = false;
};

class IRemoteConfig {
public:
    virtual ~IRemoteConfig() = default;
    virtual void FetchAsync(std::chrono::seconds cacheExpiration, std::function<void(const FetchTask&)> onComplete) = 0;
    virtual ConfigInfo info() const = 0;
    // onActivated gets whether the activated set changed.
    virtual void ActivateAsync(std::function<void(bool changed)> onActivated) = 0;
    virtual bool Contains(const std::string& key) const = 0;
    virtual std::vector<std::string> Keys() const = 0;
    virtual RemoteValue GetValue(const std::string& key) const = 0;
};
