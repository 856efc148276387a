#pragma once
// Opens web addresses on the desktop with the system's opener (xdg-open), started without a
// shell; the Wi-Fi settings screen is a configured program, or a logged request when none is set.

#include "platform/device/IProcessLauncher.h"
#include "platform/device/ISystemOpener.h"

#include <memory>
#include <vector>

class DesktopSystemOpener : public ISystemOpener {
public:
    explicit DesktopSystemOpener(std::shared_ptr<IProcessLauncher> launcher, std::string opener = "xdg-open",
                                 std::vector<std::string> wifiSettingsCommand = {});

    bool OpenURL(const std::string& url) override;
    void OpenWifiSettings() override;

    int wifiSettingsRequests() const { return m_wifiRequests; }

private:
    const std::shared_ptr<IProcessLauncher> m_launcher;
    const std::string m_opener;
    const std::vector<std::string> m_wifiSettingsCommand;
    int m_wifiRequests = 0;
};
