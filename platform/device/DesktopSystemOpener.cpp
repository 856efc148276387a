#include "platform/device/DesktopSystemOpener.h"

#include "platform/common/PlatformLog.h"

#include <algorithm>
#include <cctype>

bool IsOpenableWebAddress(const std::string& url) {
    // "https:" followed by an authority: "https:/etc/x" or "https:///x" name no web host.
    constexpr std::string_view scheme = "https://";
    if (url.size() <= scheme.size() || url[scheme.size()] == '/') {
        return false;
    }
    for (size_t i = 0; i < scheme.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(url[i])) != scheme[i]) {
            return false;
        }
    }
    return std::none_of(url.begin(), url.end(), [](char c) {
        // Unsigned, so bytes of 0x80 and above, such as those of UTF-8 letters, pass instead of
        // comparing as negative where char is signed.
        const auto byte = static_cast<unsigned char>(c);
        return byte <= 0x20 || byte == 0x7f;
    });
}

DesktopSystemOpener::DesktopSystemOpener(std::shared_ptr<IProcessLauncher> launcher, std::string opener,
                                         std::vector<std::string> wifiSettingsCommand)
    : m_launcher(std::move(launcher)), m_opener(std::move(opener)),
      m_wifiSettingsCommand(std::move(wifiSettingsCommand)) {}

bool DesktopSystemOpener::OpenURL(const std::string& url) {
    if (!IsOpenableWebAddress(url)) {
        PlatformLog::Warning("Refused to open a web address that is not https: \"" + PlatformLog::Escaped(url) + "\"");
        return false;
    }
    PlatformLog::Info("Opening " + url);
    return m_launcher && m_launcher->Launch({m_opener, url});
}

void DesktopSystemOpener::OpenWifiSettings() {
    ++m_wifiRequests;
    PlatformLog::Info("Wi-Fi settings screen requested");
    if (m_launcher && !m_wifiSettingsCommand.empty()) {
        m_launcher->Launch(m_wifiSettingsCommand);
    }
}
