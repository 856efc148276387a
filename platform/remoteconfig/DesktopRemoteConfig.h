#pragma once
// Remote configuration on the desktop: each fetch reads the local file given with
// --remote-config after a latency; with no file, or offline, the fetch fails as it does without
// a network.

#include "platform/remoteconfig/RemoteConfigBase.h"

#include <filesystem>
#include <optional>

class DesktopRemoteConfig : public RemoteConfigBase {
public:
    DesktopRemoteConfig(std::optional<std::filesystem::path> file, std::function<bool()> isOnline,
                        double latencySeconds = 0.5);

protected:
    FetchOutcome Fetch() override;
    void Schedule(std::function<void()> work) override;
    bool SourceReachable() const override;

private:
    const std::optional<std::filesystem::path> m_file;
    const std::function<bool()> m_isOnline;
    const double m_latencySeconds;
};
