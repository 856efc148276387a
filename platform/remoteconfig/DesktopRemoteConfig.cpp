#include "platform/remoteconfig/DesktopRemoteConfig.h"

#include "platform/common/MainThreadTimers.h"
#include "platform/remoteconfig/RemoteConfigFile.h"

DesktopRemoteConfig::DesktopRemoteConfig(std::optional<std::filesystem::path> file, std::function<bool()> isOnline,
                                         double latencySeconds)
    : m_file(std::move(file)), m_isOnline(std::move(isOnline)), m_latencySeconds(latencySeconds) {}

bool DesktopRemoteConfig::SourceReachable() const { return (!m_isOnline || m_isOnline()) && m_file; }

FetchOutcome DesktopRemoteConfig::Fetch() {
    // An empty m_isOnline counts as online. The check comes before the file, so being offline
    // fails even with a file given.
    if (m_isOnline && !m_isOnline()) {
        return std::string("the network is unreachable (offline)");
    }
    if (!m_file) {
        return std::string("no configuration server: the device is offline (start with --remote-config FILE)");
    }
    return RemoteConfigFile::Read(*m_file);
}

void DesktopRemoteConfig::Schedule(std::function<void()> work) {
    MainThreadTimers::After(m_latencySeconds, std::move(work));
}
